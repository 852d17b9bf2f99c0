// The salvage boss fight's controller: its start, its step (the flashlight, the move, the siphon's lights
// and drain, the summons of wires), its phases and the defeat, the zap and the strike, and its drawing.
#include "bosses/salvage/salvage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bosses/salvage/salvage_closer_window.h"
#include "bosses/salvage/salvage_item_grabber.h"
#include "bosses/salvage/salvage_summoner.h"
#include "bosses/salvage/salvage_table.h"
#include "bosses/salvage/threats/salvage_dangler.h"
#include "bosses/salvage/threats/salvage_head.h"
#include "bosses/salvage/threats/salvage_jumpscarer.h"
#include "bosses/salvage/threats/salvage_tangler.h"
#include "bosses/salvage/threats/salvage_vent_crawler.h"
#include "dialogue/phone/boss_callers.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "frontend/custom_night_ids.h"
#include "office/monitor/monitor.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/shop_item.h"
#include "office/shop/shop_catalogue.h"
#include "roster/animatronic_table.h"
#include "roster/strikers/carnivelle.h"
#include "roster/strikers/gnawley.h"
#include "roster/strikers/toy_tobbin.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

using salvage::has_breaker;
using salvage::kDefeatPhase;
using salvage::kDoorway;
using salvage::place;

// Timers lowered by this count seconds at 60 steps a second; PoweroutTimer and SiphonCooldown
// count whole steps instead.
constexpr double kFrame = 1.0 / 60;
// As a MoveTimer this means he stays put: taking a frame off infinity leaves infinity, so move()
// waits until a zap or a foiled jumpscare writes a finite value.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kSiphonCooldown = 300;                              // frames after a zap before another siphon
// The head appears at 1344 - 512 = 832 on the left or 1344 + 512 = 1856 on the right.
constexpr double kHeadX = 1344, kHeadY = 672, kHeadSpread = 512;  // office wall coordinates
constexpr int kHallLeft = 4, kHallRight = 5;                      // the cameras before the doors
constexpr int kPhaseCameraFrames = 5;                             // boss frames per camera
constexpr double kGarblePerDangler = 0.25;
// The HP bar: its place, its five segments.
constexpr double kBarX = 223, kBarY = 321, kSegmentX = 231, kSegmentStep = 39, kSegmentWidth = 37;
// Five segments of 20 make a full bar of 100 HP.
constexpr double kSegmentTop = 23, kSegmentBottom = 28, kSegmentHP = 20;
constexpr int kSegments = 5;

const rt::SpriteRef sCameras_Salvage{"sCameras_Salvage"};
const rt::SpriteRef sBossSalvage_HPBar{"sBossSalvage_HPBar"};
const rt::SpriteRef sDazuvodezoWarning{"sDazuvodezoWarning"};
const rt::SoundRef sfxSalvageGarble{"sfxSalvageGarble"};
const rt::SoundRef sfxSalvageStatic{"sfxSalvageStatic"};
const rt::SoundRef sfxSalvageClatter{"sfxSalvageClatter"};
const rt::SoundRef sfxFizzlewickMove{"sfxFizzlewickMove"};
const rt::SoundRef sfxVentSqueak{"sfxVentSqueak"};
const rt::SoundRef sfxPowerOn{"sfxPowerOn"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};
const rt::SoundRef sfxNOTHING{"sfxNOTHING"};

// Null when there is no camera controller, so callers test the result.
oCamera* controller() {
  return rt::instance_first<oCamera>();
}

int difficulty() {
  return global::Difficulty;
}

// Camera 4 reads door 0 and camera 5 door 1. Other cameras would index outside the pair, so
// callers ask is_hall first.
bool door_closed_at(int hall) {
  return global::Doors[static_cast<size_t>(hall - kHallLeft)] != 0;
}

bool is_hall(int cam) {
  return cam == kHallLeft || cam == kHallRight;
}

// An empty name gives -1, which play(), say() and phone_add() all skip, so table rows may leave a
// clip blank.
rt::SoundId sound(const std::string& name) {
  return name.empty() ? -1 : rt::audio_get_index(name);
}

void play(rt::SoundId s, double gain = 1, double priority = 10) {
  if (s >= 0) rt::audio_play_sound(s, priority, false, gain);
}

// A line of the boss, heard from the office as the threats' lines are.
void say(rt::SoundId s, double mix) {
  if (s >= 0) reverb_sound(s, 0, 0, false, 0.5, 1, mix);
}

rt::SoundId random_line(const std::string& key) {
  const std::vector<std::string>& clips = salvage::voice_lines(key);
  return clips.empty() ? -1 : sound(rt::choose(clips));
}

// The phone of the fight: it plays its queued clips one after another.
oZeduzAdi_Salvage* phone() {
  return rt::instance_first<oZeduzAdi_Salvage>();
}

void phone_add(oZeduzAdi_Salvage* p, rt::SoundId clip, bool reverb = false) {
  if (p && clip >= 0) p->add_soundclip(clip, reverb);
}

// sfxNOTHING as the current sound marks an idle phone; having no phone counts as idle too.
bool phone_busy() {
  const oZeduzAdi_Salvage* p = phone();
  return p && p->CurrentSound != sfxNOTHING;
}

void destroy_threats() {
  rt::instance_destroy_all<oSalvageHead>();
  rt::instance_destroy_all<oSalvage_VentCrawler>();
  rt::instance_destroy_all<oSalvage_Dangler>();
}

template <class T>
void try_6AM_strikes() {
  rt::with<T>([](T* striker) { striker->jumpscare_at_6AM(); });
}

// The distance the walk compares: the button points with their x halved.
double walk_distance(int a, int b) {
  const salvage::Place &p = place(a), &q = place(b);
  // Points 60 apart across and 40 apart down count as hypot(30, 40) = 50.
  return std::hypot((p.x - q.x) / 2, p.y - q.y);
}

}  // namespace

// ---- Start ----

void oSalvage::on_create() {
  const int d = difficulty();
  // Difficulty 0 gives AI 5 and AIPercent 0.25, difficulty 1 gives 10 and 0.5, difficulty 3 gives
  // 20 and 1. AIPercent is the weight in the lerps that set his waits and summon times.
  AI = (1 + (d - 1) * 0.5) * 10;
  AIPercent = AI / 20;
  TargetCam = rt::choose({kHallLeft, kHallRight});
  // Zero at difficulty 1, -0.15 at 0 and 0.3 at 3; phase_transition scales a row's rate_per_drain
  // by it.
  DifficultyDrain = 0.15 * (d - 1);
  HPDrainRate = salvage::phase_row(1).rate;
  // Must come before activate_characters, which raises levels and never lowers them, so that the
  // roster starts from nothing.
  std::fill(global::AILevels.begin(), global::AILevels.end(), 0);

  for (oCamButtonShopItem* b : rt::instances_of<oCamButtonShopItem>())
    if (b->Text == shop_item::kDistortionClock || b->Text == shop_item::kRewindClock) rt::instance_destroy(b);

  oZeduzAdi_Salvage* p = phone();
  if (!p) p = rt::instance_create_depth<oZeduzAdi_Salvage>(0, 0, 0);
  // Plays the introductory call on a first attempt alone. The test has to read BossPhase before it
  // is set to 1 below.
  if (global::BossPhase < 1) {
    const bool masked = !global::SalvagedMasks.empty() && global::SalvagedMasks[0];
    const salvage::PhaseRow& first = salvage::phase_row(1);
    for (const std::string& clip : masked ? first.call_masked : first.call) phone_add(p, sound(clip));
  }
  global::BossPhase = 1;  // a retry starts over at phase 1 too

  // The scrap animatronics belong to the story nights' scenes; a rematch summons whatever was set.
  static const int kScraps[] = {anim::Coilwick, anim::Sinnet, anim::Junkabelle, anim::MoltenTobbin};
  SummonQueue.clear();
  for (int id : global::AllTimeSalvages)
    if (global::Night.is_custom() ||
        std::find(std::begin(kScraps), std::end(kScraps), id) == std::end(kScraps))
      SummonQueue.push_back(id);
  // Needs the finished SummonQueue, since an empty one makes the call return without doing
  // anything.
  activate_characters(salvage::phase_row(1).summons);
  if (oCamera* c = controller()) c->spawn_starter_items();
  Phase = 1;
  // Starts the loop silent; on_step raises its gain with the number of danglers.
  garble_ = rt::audio_play_sound(sfxSalvageGarble, 10, true, 0);
}

// ---- Step ----

void oSalvage::on_step() {
  oCamera* c = controller();
  const double flashlight = c ? c->FlashlightPower : 1;
  // At flashlight power 1 this takes 1/3 times HPDrainRate off his HP per second and 1.5 extra
  // seconds off his wait, so he moves on 2.5 times as fast. The phase check is held back here and
  // happens when he next walks.
  if (global::Flashlight && global::CamUp && CurrentCam >= 1 && global::Cam == CurrentCam) {
    lose_hp(flashlight / 180, false);
    MoveTimer -= flashlight / 60 * 1.5;
  }
  // These additions work against the 1/60 taken off below: a call in phase 1 leaves a third of the
  // normal pace, a call in later phases or a closed door leaves half. The call is tested first, so
  // the two slowdowns don't add up.
  if (phone_busy())
    MoveTimer += Phase == 1 ? 1.0 / 90 : 1.0 / 120;
  else if (is_hall(CurrentCam) && door_closed_at(CurrentCam))
    MoveTimer += 1.0 / 120;

  // move() can reach walk(), phase_transition() and defeat(), which may destroy this controller.
  // That is why the next line checks before anything else is touched.
  if (MoveTimer <= 0) move();
  if (!alive()) return;  // beaten by this move: the fight is over

  // Looking at a flagged camera clears its warning, except on the camera being siphoned, which
  // keeps it until the zap.
  auto flagged = std::find(BreakerWarnings.begin(), BreakerWarnings.end(), global::Cam);
  if (flagged != BreakerWarnings.end() && global::Cam != SiphonCam) BreakerWarnings.erase(flagged);

  if (Powerout) {
    if (PoweroutTimer > 0 && PoweroutTimer <= 60) {
      // The lower bound rises with the timer, from near 0 to 1 over 60 steps; at step 15 the value
      // lies between 0.25 and 1.5.
      global::Brightness = rt::random_range(rt::lerp(0, 1, PoweroutTimer / 60.0), 1.5);
      if (PoweroutTimer == 30) global::Brightness = 1;
    }
  } else if (PoweroutTimer > 0 && PoweroutTimer <= 30) {
    // when_zapped zeroes the timer, so the lights flicker for half a second after the power
    // returns and then settle at the base value.
    global::Brightness = rt::random_range(0.5, 2);
    if (PoweroutTimer == 30) global::Brightness = global::BaseBrightness;
  }
  if (SiphonCam != 0) {
    // Per second of siphoning the player loses 2/3 of a unit of power and the boss regains half a
    // point of HP.
    global::Power -= 1.0 / 90;
    HP += 1.0 / 120;
  }

  // The summon timers run down in all phases, so entering phase 3 or 4 gives the matching timer a
  // fresh value; otherwise the first wires would come immediately.
  if (WireSummonTimer <= 0 && (Phase == 3 || Phase == 4)) summon_crawlers();
  VentWarningTimer = (VentWarningTimer + 1) % 60;
  if (DanglerSummonTimer <= 0 && Phase >= 4) summon_danglers();

  ++PoweroutTimer;
  WireSummonTimer -= kFrame;
  DanglerSummonTimer -= kFrame;
  MoveTimer -= kFrame;
  if (SiphonCooldown > 0) --SiphonCooldown;
  if (global::CamUp) global::Power += 1.0 / 360;  // the monitor costs half its power in this fight
  if (global::Power <= 0) start_salvage_tangle();
  // Runs only while his HP stands exactly at the maximum, and closes a tenth of the remaining gap
  // per step.
  if (HP == MaxHP) global::Brightness += (global::BaseBrightness - global::Brightness) / 10;
  Recolor = false;  // the office keeps its white tint through the fight
  if (CurrentCam >= 1) depth = place(CurrentCam).depth;

  const double garble = kGarblePerDangler * static_cast<double>(rt::instance_number<oSalvage_Dangler>());
  // The loop is started again if something stopped it, such as a stop of all audio.
  if (!rt::audio_is_playing(garble_)) garble_ = rt::audio_play_sound(sfxSalvageGarble, 10, true, garble);
  rt::audio_sound_gain(garble_, garble, 0);
}

// Difficulties 0, 1, 2 and 3 give levels 8, 11, 13 and 16.
int oSalvage::summon_level() {
  return rt::iround(rt::lerp(8, 16, difficulty() / 3.0));
}

// A greedy step: it takes the neighbour nearest the target without planning the route beyond it.
// Equal distances keep the earlier neighbour in the table, and a place with no neighbours returns
// itself.
int oSalvage::next_camera(int cam, int target) {
  const std::vector<int>& n = place(cam).neighbours;
  int best = n.empty() ? cam : n.front();
  for (int option : n)
    if (walk_distance(option, target) < walk_distance(best, target)) best = option;
  return best;
}

void oSalvage::move() {
  fuzz_up(CurrentCam);
  // A dead end counts only when it is also where he was heading; passing through on the way
  // elsewhere leads to walk().
  const bool dead_end = place(CurrentCam).neighbours.size() == 1 && CurrentCam == TargetCam;
  // Three outcomes at a dead end: an open door lets his head into the doorway, a usable breaker
  // starts a siphon, and anything else (closed door, cooldown, phase 1) sends him walking to a new
  // target.
  if (dead_end && is_hall(CurrentCam) && !door_closed_at(CurrentCam)) {
    const int side = CurrentCam == kHallLeft ? -1 : 1;
    CurrentCam = kDoorway;
    MoveTimer = kInfinity;
    auto* head =
        rt::instance_create_layer<oSalvageHead>(kHeadX + kHeadSpread * side, kHeadY, kLayerBehindWall);
    head->Side = side;
    // Maps side -1 to doorway 0 and side 1 to doorway 1.
    head->Doorway = (side + 1) / 2;
    head->Timer = rt::lerp(4, 2, AIPercent);
    head->image_alpha = 0;
    simple_sound(sfxSalvageStatic, 200 * side, 0, false);
  } else if (dead_end && has_breaker(CurrentCam) && !Powerout && SiphonCooldown <= 0 && Phase > 1) {
    siphon();
  } else {
    walk();
  }
}

void oSalvage::siphon() {
  VentWarningTimer = 0;
  SiphonCam = CurrentCam;
  // The siphon has no end of its own here: he holds still and the drain in on_step goes on until
  // when_zapped clears SiphonCam.
  MoveTimer = kInfinity;
  Powerout = true;
  PoweroutTimer = 0;
  play(sfxSalvageClatter);
  // Remembered before the new target replaces it, so that draw_target won't pick this breaker
  // again straight away. The hall chosen next is where he heads once the zap frees him.
  LastAttackPoint = TargetCam;
  TargetCam = rt::choose({kHallLeft, kHallRight});
  BreakerWarnings = {3, 6, 7, 8};
}

void oSalvage::draw_target() {
  const bool doors_only = Phase == 1 || Phase >= 5;
  // Ends because both lists hold at least two different cameras and a single one is ruled out.
  do {
    TargetCam = doors_only ? rt::choose({kHallLeft, kHallRight}) : rt::choose({4, 5, 3, 6, 7, 8});
  } while (TargetCam == LastAttackPoint);
}

void oSalvage::walk() {
  if (CurrentCam == TargetCam) {  // also where he gives up on a closed door
    draw_target();
    Running = false;
  }
  CurrentCam = next_camera(CurrentCam, TargetCam);
  fuzz_up(CurrentCam);

  // At AIPercent 0.5 the base is 6 seconds; arriving at a breaker makes it 7.8, so the wait falls
  // between 6.24 and 9.36 before dividing by MoveSpeed. During a blackout the base is halved.
  double base = rt::lerp(8, 4, AIPercent);
  if (Powerout) base /= 2;
  if (has_breaker(CurrentCam)) base *= 1.3;
  MoveTimer = rt::random_range(0.8 * base, 1.2 * base) / MoveSpeed;
  // Cleared before the running wait is applied, so he rushes through cameras at half a second
  // apiece but takes a normal wait at his target.
  if (CurrentCam == TargetCam) Running = false;
  if (Running) MoveTimer = 0.5;

  // Heard from where the camera's button stands on the monitor, the buttons of another page lying lower.
  const salvage::Place &at = place(CurrentCam), &office = place(kDoorway);
  const double lowered = system_shown(monitor_system::kCameras) ? 0 : 360;
  const double dx = at.x - office.x, dy = at.y + lowered - office.y;
  // Within 50 units of the office the volume is 0.75, and at 250 it is 0.35 with the last argument
  // at 0.325. The floor of 50 also prevents a division by zero.
  const double v = 0.25 + 25 / std::max(std::hypot(dx, dy), 50.0);
  reverb_sound(sfxFizzlewickMove, 10 * dx, 10 * dy, false, v, 1, 0.5 - v / 2);
  // Damage from the flashlight turns into a phase change here. It stays the last call because a
  // defeat may destroy this controller.
  phase_transition();
}

void oSalvage::summon_crawlers() {
  VentWarningTimer = 0;
  // The random quarter matters for fractional amounts: 1.5 can give 1 or 2, while 2 stays at 2.
  // The floor of 1 guarantees a wire.
  const int n = rt::iround(std::max(WireSummonAmount + rt::random_range(-0.25, 0.25), 1.0));
  std::vector<int> columns = {-2, 0, 2};
  rt::shuffle(columns);
  for (int i = 0; i < n; ++i) {
    // Up to three crawlers get different columns from the shuffled list; further ones go round it
    // again.
    const int column = columns[static_cast<size_t>(i) % columns.size()];
    auto* wire = rt::instance_create_depth<oSalvage_VentCrawler>(x, y, depth);
    wire->VentX = column;
    wire->Path = {{column, -2}, {column, -1}};
    wire->Speed = rt::lerp(8.5, 6.5, AIPercent);
    wire->set_wait_time();
  }
  play(sfxVentSqueak, 0.75);
  WireSummonTimer = rt::random_range(0.8, 1.2) * rt::lerp(18, 14, AIPercent) / SummonSpeed;
}

void oSalvage::summon_danglers() {
  const int n = rt::iround(std::max(WireSummonAmount + rt::random_range(-0.25, 0.25), 1.0));
  long long angle = rt::irandom_range(-90, 90);
  double delay = 0;
  for (int i = 0; i < n; ++i) {
    auto* wire = rt::instance_create_depth<oSalvage_Dangler>(x, y, depth);
    wire->Timer = rt::lerp(10, 8, AIPercent);
    wire->image_angle = static_cast<double>(angle);
    wire->Frame = delay;
    wire->Tutorialize = !FirstWireSummoned;
    FirstWireSummoned = true;
    // Turns the next wire 30 to 90 degrees from the last, kept within -90 to 89. From 60 with a
    // turn of 50: (60 + 90 + 50) mod 180 - 90 = -70, the same line as 110.
    angle = rt::imod_floor(angle + 90 + rt::irandom_range(30, 90), 180) - 90;
    // Later wires start further below zero, 0.25 to 0.5 at a time, which staggers them.
    delay -= static_cast<double>(rt::irandom_range(15, 30)) / 60;
  }
  DanglerSummonTimer = rt::random_range(0.8, 1.2) * rt::lerp(16, 14, AIPercent) / SummonSpeed;
}

// ---- Summons, phases and hits ----

void oSalvage::activate_characters(int count, bool show) {
  if (SummonQueue.empty()) return;
  const int level = summon_level();
  std::vector<int> summoned;
  for (int n = 0; n < count; ++n) {
    // Past the end of the queue the last character is used again, so the index stays valid however
    // many are asked for.
    const size_t at = std::min(static_cast<size_t>(std::max(CurrentCharacter, 0)), SummonQueue.size() - 1);
    const int id = SummonQueue[at];
    if (id >= 0 && id < static_cast<int>(global::AILevels.size())) {
      int& ai = global::AILevels[static_cast<size_t>(id)];
      // Keeps a level that is already higher.
      ai = std::max(ai, level);
    }
    summoned.push_back(id);
    ++CurrentCharacter;
  }
  if (!show) return;
  rt::instance_create_depth<oSalvage_Summoner>(0, 0, 0)->Summons = std::move(summoned);
}

void oSalvage::phase_transition() {
  // A phase lasts a fifth of his HP: at 79% the ceiling of 3.95 is 4, giving kDefeatPhase - 4, and
  // at zero or below the result is kDefeatPhase. The min holds that limit when a hit takes HP
  // under zero.
  const int q = std::min(kDefeatPhase, kDefeatPhase - static_cast<int>(std::ceil(HP / MaxHP * 5)));
  // Phases never go backwards, so HP regained by siphoning doesn't undo one.
  if (q <= Phase) return;
  Phase = q;
  global::BossPhase = q;
  global::Timer = std::clamp((q - 1) * 60.0, 0.0, 359.0);
  TargetGreen = 200 - 20 * (q - 1);
  Recolor = true;

  const salvage::PhaseRow& row = salvage::phase_row(q);
  rt::SoundId clip = row.boss_clip.empty() ? static_cast<rt::SoundId>(sfxNOTHING) : sound(row.boss_clip);
  if (SayDeathcoinLine) {
    const std::vector<std::string>& lines = salvage::voice_lines("Deathcoin");
    // The line advances with each use and stays on the last one when the list runs out.
    if (!lines.empty())
      clip = sound(lines[std::min(static_cast<size_t>(TimesDeathcoined), lines.size() - 1)]);
    ++TimesDeathcoined;
    SayDeathcoinLine = false;
  }

  const int d = difficulty();
  const int summons = row.summons + row.summons_per_difficulty * d;
  switch (q) {
    case 2:
      activate_characters(summons);
      // Sends him to one of these cameras at running pace as the phase opens.
      Running = true;
      TargetCam = rt::choose({6, 8, 7, 3});
      break;
    case 3:
      WireSummonTimer = 1;
      activate_characters(summons);
      break;
    case 4:
      DanglerSummonTimer = 5;
      activate_characters(summons);
      break;
    case 5: {
      WireSummonAmount += 1;
      DanglerSummonTimer = 1;
      WireSummonTimer = 3;
      // Doubling MoveSpeed halves the waits walk() draws; SummonSpeed shortens the time between
      // summons in the same way.
      MoveSpeed *= 2;
      SummonSpeed *= 1.5;
      activate_characters(summons);
      for (oCamButtonShopItem* b : rt::instances_of<oCamButtonShopItem>())
        if (b->Text != shop_item::kPickles && b->Text != shop_item::kLumber) rt::instance_destroy(b);
      if (rt::instance_exists<oShopItem>())
        rt::instance_create_depth<oBossSalvage_ItemGrabber>(-400, 6, depth);
      break;
    }
    default:
      break;
  }
  if (q < kDefeatPhase) {
    HPDrainRate = row.rate + row.rate_per_drain * DifficultyDrain;
    play_phone_call(q, clip);
  } else {
    defeat();
  }
}

void oSalvage::play_phone_call(int phase, rt::SoundId boss_clip) {
  oZeduzAdi_Salvage* p = phone();
  if (!p) return;
  // The old call is cut first so that the boss's line, then the caller's clips, are heard for the
  // new phase without waiting.
  p->cut();
  phone_add(p, boss_clip, true);
  for (const std::string& clip : salvage::phase_row(phase).call) phone_add(p, sound(clip));
}

void oSalvage::defeat() {
  if (global::Tokens < 0) {
    if (global::UnlockedAnimatronics.size() > static_cast<size_t>(anim::Gillick))
      global::UnlockedAnimatronics[anim::Gillick] = true;
    jumpscare(anim::Gillick, 0);
  }
  // These strikers get their chance before the teardown, because the fight is won only if no
  // jumpscare results.
  try_6AM_strikes<oGnawley>();
  try_6AM_strikes<oBaby>();
  try_6AM_strikes<oToyTobbin>();
  if (rt::instance_exists<oJumpscare>()) return;   // the fight is lost to that strike
  rt::instance_destroy_all<oAnimatronicParent>();  // this controller with the rest
  rt::instance_destroy_all<oZeduzAdi_Salvage>();
  rt::instance_destroy_all<oShopItem>();
  rt::audio_stop_all();
  rt::instance_create_depth<oSalvageCloser_Window>(0, 0, 0);
}

void oSalvage::lose_hp(double amount, bool check) {
  if (!alive()) return;
  // HPDrainRate scales all damage, so the same hit costs him a different amount in different
  // phases.
  HP -= amount * HPDrainRate;
  if (check) phase_transition();
  // Small amounts shake the bar at random within 0.8; larger ones push it by twice their size, so
  // 5.5 gives a speed of 11.
  HPBarSpeed = amount < 1 ? rt::random_range(-0.8, 0.8) : amount * 2;
}

void oSalvage::when_zapped() {
  if (!alive()) return;
  const bool was_siphoning = Powerout;
  // Also replaces the infinite wait of a siphon, so he moves on the next step.
  MoveTimer = 0;
  BreakerWarnings.clear();
  SiphonCam = 0;
  block_tokens();
  SiphonCooldown = kSiphonCooldown;
  rt::SoundId voice;
  if (was_siphoning) {
    Powerout = false;
    PoweroutTimer = 0;
    play(sfxPowerOn);
    play(sfxMetalImpact, 0.75);
    voice = random_line("ZappedSiphon");
    // The 1 / HPDrainRate cancels the scaling in lose_hp and adds exactly one HP: at rate 2 this
    // takes 5 * 2 + 1 = 11, and the dead-end hit below takes 2 * 2 + 1 = 5.
    lose_hp(5 + 1 / HPDrainRate);
  } else {
    TargetCam = rt::choose({kHallLeft, kHallRight});
    voice = random_line("ZappedDeadEnd");
    lose_hp(2 + 1 / HPDrainRate);
  }
  if (alive()) say(voice, 0.5);  // a zap that beat him leaves the defeat its silence
}

void oSalvage::salvage_jumpscare(int side) {
  if (!alive()) return;
  // With either protection the strike is called off: his threats go, and he runs towards camera 1.
  // The zero timer ends the infinite wait from his stand in the doorway.
  if (rt::instance_exists<oShopItem_Beartrap>() || cheat_on(Cheat::JumpscareImmunity)) {
    destroy_threats();
    for (oDoor* door : rt::instances_of<oDoor>()) {
      door->Bounce = false;
      door->BounceFloor = 999;
    }
    TargetCam = 1;
    Running = true;
    MoveTimer = 0;
    beartrap_notif(anim::Salvage);
    return;
  }
  jumpscare(anim::Salvage, side, Phase);
}

// ---- Drawing ----

void oSalvage::on_draw() {
  const int breaker = place(SiphonCam).breaker_frame;
  if (Powerout && SiphonCam != 0 && global::Cam == SiphonCam && breaker >= 0)
    rt::draw_sprite(sCameras_Salvage, breaker, global::CamX, global::CamY);
  if (CurrentCam < 1 || global::Cam != CurrentCam) return;
  const double jitter = global::Flashlight ? rt::random_range(-1.5, 1.5) : 0;
  // Five frames per camera, one per phase: camera 4 in phase 3 draws 3 * 5 + 2 = 17. The clamp
  // keeps a later phase from running into the next camera's frames.
  const int phase = std::clamp(Phase, 1, kPhaseCameraFrames);
  rt::draw_sprite(sCameras_Salvage, (CurrentCam - 1) * kPhaseCameraFrames + (phase - 1),
                  global::CamX + jitter, global::CamY);
}

void oSalvage::on_post_draw() {
  // On and off for half a unit of the night's timer each.
  const bool flash =
      Powerout && rt::imod_floor(static_cast<long long>(std::floor(global::Timer * 2)), 2) == 0;
  set_target_to_ui();
  const double bar = kBarY + HPBarOffset;
  rt::draw_sprite(sBossSalvage_HPBar, 0, kBarX, bar);
  rt::draw_set_colour(flash ? rt::c_red : rt::c_black);
  // At 50 HP two segments are full and the third is 37 * 10 / 20 = 18.5 wide. Negative HP gives a
  // count below zero, so nothing is drawn.
  const int full = static_cast<int>(std::floor(HP / kSegmentHP));
  for (int b = 0; b < kSegments; ++b) {
    const double left = kSegmentX + kSegmentStep * b;
    if (b < full) {
      rt::draw_rectangle(left, bar + kSegmentTop, left + kSegmentWidth, bar + kSegmentBottom, false);
      continue;
    }
    if (b == full) {
      const double width = kSegmentWidth * std::fmod(HP, kSegmentHP) / kSegmentHP;
      if (width > 0) rt::draw_rectangle(left, bar + kSegmentTop, left + width, bar + kSegmentBottom, false);
    }
    break;
  }
  rt::draw_set_colour(rt::c_white);
  if (flash) rt::draw_sprite(sDazuvodezoWarning, 1, 220, 336);
  rt::surface_reset_target();
  // A damped spring advanced per draw: an offset of 10 at rest gives a speed of -1 and then an
  // offset of 9, until the bar settles at kBarY.
  HPBarSpeed = rt::lerp(HPBarSpeed, -HPBarOffset * 0.5, 0.2);
  HPBarOffset += HPBarSpeed;
}

void oSalvage::on_destroy() {
  destroy_threats();
  // A tangle outlives no boss: its strike would fall after the fight is over.
  rt::instance_destroy_all<oSalvage_Jumpscarer>();
  rt::instance_destroy_all<oSalvage_Tangler>();
  if (oCamera* c = controller()) c->TintColor = rt::c_white;
  // The garble loops, so it would go on sounding after the controller is gone.
  rt::audio_stop_sound(garble_);
}

// Skips a controller that is no longer alive, so callers get null once he is beaten.
oSalvage* salvage_boss() {
  for (oSalvage* s : rt::instances_of<oSalvage>())
    if (s->alive()) return s;
  return nullptr;
}

void register_salvage() {
  rt::register_type<oSalvage>();
}

}  // namespace game
