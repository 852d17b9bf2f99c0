// The night controller's handlers: night start (create), the AI schedule (begin step), the night step and
// 6 AM, the office view and HUD (draw events and GUI) and the clean-up.
#include "office/night/night_controller.h"

#include "bosses/grumwald/grumwald_ending_scare.h"
#include "bosses/grumwald/grumwald_manager.h"
#include "office/screens/jumpscare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "bosses/platformer/merrytide_drawer.h"
#include "bosses/salvage/salvage.h"
#include "bosses/salvage/salvage_opener.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/pause.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/trophies.h"
#include "foundation/type_links.h"
#include "foundation/ui_functions.h"
#include "frontend/custom_night_ids.h"
#include "office/night/ai_schedule.h"
#include "office/night/night_pictures.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/passive_items.h"
#include "office/view/office_view.h"
#include "roster/animatronic_table.h"
#include "roster/platformer/cast.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "roster/strikers/carnivelle.h"
#include "roster/strikers/gnawley.h"
#include "roster/strikers/toy_tobbin.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kSummonedPicturesMs = 4;  // a frame's share of uploading a summoned animatronic's pictures

// Fixed keys of the developer skip.
constexpr int kKeyF = 70, kKeyB = 66;

const rt::SoundRef sfxDoor{"sfxDoor"};
const rt::SoundRef sfxMonitor{"sfxMonitor"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxFan{"sfxFan"};
// The fan's own loop: switching the fan off stops it, and no other play of the same sound.
rt::SoundId fan_loop = -1;
const rt::SoundRef sfxMaskOn{"sfxMaskOn"};
const rt::SoundRef sfxMaskOff{"sfxMaskOff"};
const rt::SoundRef sfxFlashlightOn{"sfxFlashlightOn"};
const rt::SoundRef sfxFlashlightOff{"sfxFlashlightOff"};
const rt::SoundRef sfxError{"sfxError"};
const rt::SoundRef sfxClockTicking{"sfxClockTicking"};
const rt::SoundRef sfxAmbience{"sfxAmbience"};
const rt::SoundRef sfxVevozLose{"sfxVevozLose"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};
const rt::SoundRef mus_BossSalvage{"mus_BossSalvage"};
const rt::SoundRef musNight[6] = {rt::SoundRef{"musNight1"}, rt::SoundRef{"musNight2"},
                                  rt::SoundRef{"musNight3"}, rt::SoundRef{"musNight4"},
                                  rt::SoundRef{"musNight5"}, rt::SoundRef{"musNight6"}};
const rt::SoundRef musNightCustom[6] = {rt::SoundRef{"musNightCustom1"}, rt::SoundRef{"musNightCustom2"},
                                        rt::SoundRef{"musNightCustom3"}, rt::SoundRef{"musNightCustom4"},
                                        rt::SoundRef{"musNightCustom5"}, rt::SoundRef{"musNightCustom6"}};

// The strikes at 6 AM of every instance of T that exists as the question begins.
template <class T>
int strikes_at_6AM() {
  int strikes = 0;
  rt::with<T>([&](T* striker) {
    if (striker->jumpscare_at_6AM()) ++strikes;
  });
  return strikes;
}

void play(int sound, double priority = 10) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

bool named(int sound, const char* name) {
  return sound >= 0 && rt::audio_get_name(sound) == name;
}

// The office tools' lock timers, one frame further down.
void count_locks_down() {
  auto down = [](double v) { return std::max(v - 1, 0.0); };
  game::ToolsRecord t = global::Tools;
  t.Camera = down(t.Camera);
  t.Doors = {down(t.Doors[0]), down(t.Doors[1])};
  t.Fan = down(t.Fan);
  t.Mask = down(t.Mask);
  t.Flashlight = down(t.Flashlight);
  global::Tools = t;
}

}  // namespace

// ---- Night start ----

void oCamera::on_create() {
  rt::World::get().app_surface_auto_draw = false;  // the controller presents the composed screen
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  load_night_pictures();  // what the title card has not uploaded yet, before the night's first frame
  decide_boss_mode();
  // The controller's other fields start at their defaults (night_controller.h): every night has a new one.
  CameraX = x;
  CameraY = y;
  CameraXTo = x;
  CameraYTo = y - 32;
  if (!global::Night.is_custom() && BossMode != boss_mode::kFinalStage) global::NightSpeedup = 1;
  reset_night_state();  // after the night's length is known: the clock's start depends on it
  DrainRate = BossMode == boss_mode::kFinalStage ? 2 : rt::lerp(global::NightSpeedup, 1, 0.25);
  if (BossMode != boss_mode::kFinalStage) {
    rt::audio_resume_all();
    rt::audio_stop_all();  // the final stage keeps the boss's music
  }
  start_music();
  InfinitePowerCutoffTime = cheat_on(Cheat::InfinitePower) ? std::numeric_limits<double>::infinity() : 0;
  TokenBoxValue = global::Tokens;

  start_boss_night();
  if (numbered_night()) global::AILevels.assign(anim::kRosterCount, 0);  // the schedule raises them
  TimeOffset = owns_upgrade(Upgrade::HeadStartPlus) ? -30 : owns_upgrade(Upgrade::HeadStart) ? -15 : 0;
  if (owns_upgrade(Upgrade::LateStart)) global::Timer += 30 / global::NightSpeedup;  // Late Start: 12:30 AM
  apply_upgrades();
  if (BossMode == boss_mode::kNone || BossMode == boss_mode::kFinalStage) spawn_starter_items();

  MaskImage = owns_upgrade(Upgrade::CoolGlasses) ? 1 : 0;
  bool unmuffled = owns_upgrade(Upgrade::AllEars) || owns_upgrade(Upgrade::CoolGlasses);
  Muffler = rt::AudioEffect::lowpass(unmuffled ? 9999 : 600, 0.7071);
  // The guard's reflection and mask art; the addon guards' own pictures join them with the addon loader.
  FaceSprites = rt::sprite_find("sGuardReflection");
  MaskSprite = rt::sprite_find("sMask");
  BossTimer = global::SavedBossTime;
  if (sfxClockTicking >= 0) rt::audio_sound_gain(sfxClockTicking, 1, 0);
}

void oCamera::decide_boss_mode() {
  BossMode = boss_mode::kNone;
  if (global::Night.is_custom() || global::Night == kLastNight) {
    if (global::Route == route::kGood) BossMode = boss_mode::kPlatformer;
    if (global::Route == route::kEvil) BossMode = boss_mode::kSalvage;
    if (global::Route == route::kUltimate) BossMode = boss_mode::kFinalStage;
  }
  if (BossMode == boss_mode::kFinalStage)
    rt::instance_destroy_all<oPauser>();  // the last stage cannot be paused
}

void oCamera::start_music() {
  int track = sfxNOTHING;
  double gain = 1;
  if (global::Night.is_custom() && !boss_fight_night()) {
    // An ordinary custom night plays without the run's upgrades and salvages (in memory only).
    global::Upgrades.clear();
    global::AllTimeSalvages.clear();
    int twenties = get_total_ai_levels() / 20;
    int tier = twenties < 5    ? 0
               : twenties < 10 ? 1
               : twenties < 20 ? 2
               : twenties < 30 ? 3
               : twenties < 40 ? 4
                               : 5;
    track = musNightCustom[tier];
    if (global::CustomNightMusic) {
      track = *global::CustomNightMusic;
      if (named(track, "mus_BossGrumwald") || named(track, "mus_BossNightmare_Main")) gain = 0.3;
    }
    if (cheat_on(Cheat::CamRadar)) global::Upgrades.push_back(static_cast<int>(Upgrade::CamRadarPlus));
  } else if (numbered_night() && BossMode == boss_mode::kNone) {
    track = musNight[std::clamp(global::Night.number, 1, kLastNight) - 1];
  }
  global::Music = track >= 0 && track != sfxNOTHING ? play_music(track, gain) : -1;
  if (!named(track, "mus_BossSalvage") && sfxAmbience >= 0) rt::audio_play_sound(sfxAmbience, 10, true, 0.3);
}

void oCamera::start_boss_night() {
  if (BossMode == boss_mode::kPlatformer) {
    place_platformer_cast();  // before the roster placement, and before the rematch's level below
    global::Brightness = 0.8;
    oMerrytideDrawer* drawer = rt::instance_create_depth<oMerrytideDrawer>(x, y, depth - 1);
    rt::instance_deactivate(drawer);  // woken when the handheld is first raised
    if (global::BossPhase > 1 || global::Night.is_custom()) {
      global::BossPhase = std::max(global::BossPhase, 1);
      if (global::BossPhase > 1) global::Brightness = 0.5;
      // A resumed or rematch night starts at its level: the card's last frame, so no call and no story.
      rt::instance_activate(drawer->id());
      drawer->Level = global::BossPhase;
      drawer->Screen = merrytide_screen::kLevelOpen;
      drawer->Timer = oMerrytideDrawer::kLevelStartFrame;
      if (global::Difficulty > difficulty::kLunatic) drawer->PeacefulMode = true;
      for (oNightmareSkarvo* s : rt::instances_of<oNightmareSkarvo>()) s->AI = 10;
    }
  }
  if (BossMode == boss_mode::kSalvage) rt::instance_create_depth<oSalvageOpener_Manager>(0, 0, 0);
}

void oCamera::apply_upgrades() {
  if (owns_upgrade(Upgrade::OverchargePlus))
    global::Power += 25;
  else if (owns_upgrade(Upgrade::Overcharge))
    global::Power += 10;
  // Power Hour; the infinite-power cheat, when on, already gives more.
  if (owns_upgrade(Upgrade::PowerHour))
    InfinitePowerCutoffTime = std::max(InfinitePowerCutoffTime, 60 / global::NightSpeedup);
  if (owns_upgrade(Upgrade::SuperfanPlus))
    FanSpeed = 5;
  else if (owns_upgrade(Upgrade::Superfan))
    FanSpeed = 2;
  if (owns_upgrade(Upgrade::GillicksLoanPlusPlus))
    MinTokens = -std::numeric_limits<double>::infinity();
  else if (owns_upgrade(Upgrade::GillicksLoanPlus))
    MinTokens = -30;
  else if (owns_upgrade(Upgrade::GillicksLoan))
    MinTokens = -15;
  if (owns_upgrade(Upgrade::PowerACPlus))
    MinTemperature = -40;
  else if (owns_upgrade(Upgrade::PowerAC))
    MinTemperature = -20;
  if (owns_upgrade(Upgrade::RetinaBurnerPlus))
    FlashlightPower = 2;
  else if (owns_upgrade(Upgrade::RetinaBurner))
    FlashlightPower = 1.5;
}

void oCamera::spawn_starter_items() {
  if (owns_upgrade(Upgrade::Spawnkiller)) rt::instance_create_depth<oShopItem_DeathCoin>(0, 0, 0);
  if (owns_upgrade(Upgrade::TastyInvestment)) {
    rt::instance_create_depth<oShopItem_GoldenCupcake>(0, 0, 0)->Value = 15;
  } else if (owns_upgrade(Upgrade::EarlyInvestmentPlusPlus)) {
    global::Tokens += 30;
  } else if (owns_upgrade(Upgrade::EarlyInvestmentPlus)) {
    global::Tokens += 15;
  } else if (owns_upgrade(Upgrade::EarlyInvestment)) {
    global::Tokens += 5;
  }
}

void oCamera::start_salvage_fight() {
  rt::instance_create_depth<oSalvage>(0, 0, 0);
  global::Music = play_music(mus_BossSalvage, 1);
}

// ---- The AI schedule, before any animatronic acts ----

void oCamera::on_begin_step() {
  if (BossMode != boss_mode::kNone) return;  // boss nights have no schedule and no one-timers
  if (!global::Night.is_custom()) {
    int night = global::Night.number;
    // Night 1 cools the office until 2 AM: with the fan off it warms by a fifth of the usual pace.
    if (night == 1 && global::Timer / 60 < 2) global::Temperature -= 1.0 / 150;
    // A minute's entries apply in each of its frames; ai_set never lowers, so again changes nothing.
    for (const ScheduleEntry& e : scheduled_at(night, schedule_minute())) {
      if (!e.exact) {
        ai_set(e.id, e.level);
      } else if (e.id >= 0 && e.id < static_cast<int>(global::AILevels.size())) {
        global::AILevels[static_cast<size_t>(e.id)] = e.level;
      }
    }
  }
  if (!OnetimersScheduled) schedule_onetimers();
}

// ---- The night step ----

void oCamera::on_step() {
  // An animatronic summoned on a night it was not due has its pictures go up in the frames after.
  upload_night_pictures(kSummonedPicturesMs);
  if (!Freeze) read_tools();
  bool laser_doors = rt::instance_exists<oLaserDoor>();
  global::Usage = global::CamUp + (laser_doors ? 0 : global::Doors[0] + global::Doors[1]) +
                  (global::Flashlight ? 1 : 0) + global::Fan;
  move_power();
  move_temperature();
  // Once the last stage's ending plays the night is won: the heat no longer kills.
  if (global::Temperature == kHottest && !jumpscare_showing() && !rt::instance_exists<oGrumwald_EndingScare>())
    jumpscare(BossMode == boss_mode::kPlatformer ? anim::Nightmare : anim::HeatDeath, 0);
  if (BossMode != boss_mode::kPlatformer && BossMode != boss_mode::kSalvage) global::Timer += kFrame;
  if (global::Power <= 0 && global::Power > kPowerOut) powerdown();
  count_locks_down();
  if (global::Power <= 0)
    global::Brightness = std::min(global::Brightness + 0.01, 1.0);  // darkness closes in
  check_6AM();
  if (StareFrames > -180) StareFrames -= 1;
  developer_skip();
  if (global::CupcakeMeter < 1) global::CupcakeMeter = std::max(global::CupcakeMeter - 0.002, 0.0);
}

void oCamera::read_tools() {
  const bool platformer = BossMode == boss_mode::kPlatformer;
  const bool laser_doors = rt::instance_exists<oLaserDoor>();
  for (int side = 0; side < 2; ++side) {
    if (platformer || !input_check_pressed(side == 0 ? slot::LeftDoor : slot::RightDoor)) continue;
    size_t s = static_cast<size_t>(side);
    if (global::Tools.Doors[s] == 0 && !laser_doors) {
      global::Doors[s] = !global::Doors[s];
      simple_sound(sfxDoor, side == 0 ? -400 : 400, 0, false);
    } else {
      error();
    }
  }

  if (input_check_pressed(slot::Monitor) && !global::MaskDown) {
    if (global::Tools.Camera != 0) {
      error();
    } else if (platformer) {
      HandheldUp = !HandheldUp;
      play(sfxMonitor);
      if (HandheldUp) rt::instance_activate_object<oMerrytideDrawer>();
    } else {
      global::CamUp = !global::CamUp;
      CamAlpha = 1;
      play(sfxMonitor);
    }
  }
  if (!global::CamUp) {
    // The monitor always opens on the cameras and the last camera.
    global::MonitorSystem = "Cameras";
    global::Cam = global::SavedCam;
  }

  if (!platformer && input_check_pressed(slot::Fan)) {
    if (global::Tools.Fan == 0) {
      play(sfxBump);
      global::Fan = !global::Fan;
      if (global::Fan) fan_loop = simple_sound(sfxFan, 64, -128, true, 1);
    } else {
      error();
    }
  }
  if (!global::Fan && fan_loop >= 0 && rt::audio_is_playing(fan_loop)) rt::audio_stop_sound(fan_loop);

  if (input_check_pressed(slot::Mask) && !global::CamUp && !HandheldUp) {
    if (global::Tools.Mask != 0) {
      error();
    } else if (!global::MaskDown) {
      global::MaskDown = 1;
      play(sfxMaskOn);
      rt::audio_bus_set_effect(rt::audio_bus_main, 0, Muffler);
    } else {
      global::MaskDown = 0;
      rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
      play(sfxMaskOff);
    }
  }
  // A pause empties the muffler's slot; a worn mask gets it back once the office runs again.
  if (global::MaskDown && !(rt::audio_bus_get_effect(rt::audio_bus_main, 0) == Muffler)) {
    const oPauser* pauser = rt::instance_first<oPauser>();
    if (pauser && !pauser->Paused) rt::audio_bus_set_effect(rt::audio_bus_main, 0, Muffler);
  }

  const bool flashlight_free = global::Tools.Flashlight == 0;
  global::Flashlight = input_check(slot::Flashlight) && flashlight_free && !HandheldUp;
  if (input_check_pressed(slot::Flashlight))
    play(flashlight_free ? sfxFlashlightOn : sfxError);
  else if (input_check_released(slot::Flashlight) && flashlight_free)
    play(sfxFlashlightOff);

  // Once per game minute the clock on the wall ticks.
  if (rt::imod_floor(rt::saturate<long long>(rt::round_even(global::Timer * 60)), 60) == 1)
    simple_sound(sfxClockTicking, 500, 0, false, 0.5, 1, rt::random_range(0.9, 1.1));
}

void oCamera::move_power() {
  if (InfinitePowerCutoffTime > 0) {
    InfinitePowerCutoffTime -= kFrame;
    return;
  }
  global::Power -= DrainRate * global::Usage / 180;
  if (global::Difficulty >= difficulty::kLunatic) return;  // no refund
  if (global::Night == 1)
    global::Power += global::Usage / 180.0 * 0.2;
  else if (global::Night == 2)
    global::Power += global::Usage / 180.0 * 0.1;
}

void oCamera::move_temperature() {
  if (global::Fan)
    global::Temperature -= FanSpeed * 2 / 60;
  else if (BossMode != boss_mode::kPlatformer)
    global::Temperature += 1.0 / 120;
  global::Temperature = std::clamp(global::Temperature, MinTemperature, kHottest);
  if (cheat_on(Cheat::FreezeTemperature)) global::Temperature = std::min(global::Temperature, 0.0);
}

void oCamera::check_6AM() {
  if (global::Timer < kSixAM || Block6AMTransition) return;
  if (sfxVevozLose >= 0 && rt::audio_is_playing(sfxVevozLose)) return;
  if (!jumpscare_showing()) {
    int tanks = rt::instance_number<oShopItem_Beartrap>() + (cheat_on(Cheat::JumpscareImmunity) ? 999 : 0);
    if (global::Tokens < 0) {
      // The debt collector: no beartrap stops it.
      if (global::UnlockedAnimatronics.size() > anim::Gillick)
        global::UnlockedAnimatronics[anim::Gillick] = true;
      jumpscare(anim::Gillick, 0);
      Block6AMTransition = true;
    }
    // Each strike takes a beartrap; asked in this order.
    tanks -= strikes_at_6AM<oGnawley>();
    tanks -= strikes_at_6AM<oBaby>();
    tanks -= strikes_at_6AM<oToyTobbin>();
    if (tanks < 0) Block6AMTransition = true;
  }
  // The final stage's score and ending wait, as the win does, until no jumpscare shows.
  if (BossMode == boss_mode::kFinalStage && !jumpscare_showing()) {
    int score = 21 + rt::instance_number<oShopItem_GrumwaldHeart>();
    if (global::BossHiScores.size() > boss_record::kFinalBoss && global::Difficulty >= 0 &&
        global::Difficulty < static_cast<int>(global::BossHiScores[boss_record::kFinalBoss].size())) {
      double& best = global::BossHiScores[boss_record::kFinalBoss][static_cast<size_t>(global::Difficulty)];
      if (score > best || best == 0) best = score;
    }
    global::ThisBossHiScore = score;
    end_final_stage();
  }
  if (Block6AMTransition) return;
  if (jumpscare_showing())
    get_trophy(Trophy::EndNightMidJumpscare);  // caught in the last moments, and still the night is won
  win_night();
}

void oCamera::end_final_stage() {
  rt::instance_destroy_all<oGrumwaldManager>();
  end_office_processes(true);
  rt::instance_create_depth<oGrumwald_EndingScare>(0, 0, 0);
  Block6AMTransition = true;
}

void oCamera::developer_skip() {
  if (!global::DevMode || !rt::keyboard_check(kKeyF) || !rt::keyboard_check_pressed(kKeyB)) return;
  if (rt::World::get().room_change_pending()) return;  // the night is already over
  if (BossMode == boss_mode::kSalvage) {
    if (oSalvage* boss = salvage_boss()) boss->lose_hp(20, true);
  } else if (BossMode == boss_mode::kFinalStage) {
    end_final_stage();
  } else {
    win_night();
  }
}

// ---- The office view and its HUD ----

void oCamera::on_pre_draw() {
  // The compositor: its view comes before every other draw, its UI surface before every painter, and its
  // composed screen before every other GUI drawing.
  rt::World& w = rt::World::get();
  if (!w.runs_first(this, rt::Ev::PostDraw)) {
    claim_compositor(this);
    w.set_runs_first(this, rt::Ev::Draw);
    w.set_runs_first(this, rt::Ev::Gui);
  }
}

void oCamera::on_draw() {
  set_office_view(*this);
}

void oCamera::on_post_draw() {
  paint_office_ui(*this);
}

void oCamera::on_gui() {
  draw_filtered_screen(TintColor);
}

void oCamera::on_clean_up() {
  free_office_view(*this);
}

void register_night_controller() {
  set_office_listener([]() -> const rt::Instance* { return rt::instance_first<oCamera>(); });
  rt::register_type<oCamera>();
}

}  // namespace game
