// The final boss's chain of microgames.
#include "bosses/grumwald/grumwald_manager.h"

#include <algorithm>
#include <cmath>

#include "bosses/grumwald/grumwald.h"
#include "bosses/grumwald/grumwald_game_over.h"
#include "bosses/grumwald/title_card.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/music.h"
#include "foundation/palettes.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/test_objects.h"
#include "foundation/ui_functions.h"
#include "office/screens/jumpscare.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

// Runs a fight as a repeating cycle: an interlude in the home room, a room change, a timed
// microgame, then back home. on_draw_end is the engine; it advances Frame and MicrogameTimer by
// the current speed, asks for the room, creates the microgame's object a call later and ends the
// turn at zero. end_microgame settles lives, level, speed and SpecialFlag, and choose_microgame
// turns that state into the next entry, the last stage or game over. The interlude, command and
// timer bar go onto GrumwaldSurface, which on_gui lays over the room's own picture through a
// shader that drops the key green.
int BeartrapsToGenerate = 0;

}  // namespace global

namespace game {

namespace {

constexpr const char* kDifficultyPath = "src/bosses/grumwald/data/grumwald_difficulties.json";
constexpr const char* kHomeRoom = "GrumwaldHome";
constexpr const char* kGameOverRoom = "Grumwald_GameOver";
constexpr const char* kMazeRoom = "Grumwald_3DMaze";
constexpr const char* kOfficeRoom = "Grumwald_Office";
constexpr const char* kMonitorRoom = "Grumwald_MonitorMinigame";
constexpr const char* kJumpscareGroup = "FinalBossJumpscare";
constexpr int kKeyF2 = rt::vk::f1 + 1;
constexpr int kMaxLevel = 2;
constexpr double kLastStageSpeedup = 3;
constexpr int kLastStageMusicFrames = 30, kLastStageMusicFramesLost = 150;
constexpr double kGameOverHold = 120;  // the cycle frame the game-over interlude holds at
constexpr double kMusicGain = 0.6;
constexpr double kMonitorX = 160, kMonitorY = 36, kMonitorScale = 2;
constexpr double kJumpscareDepth = -10;
constexpr double kCommandTop = -360;  // the command leaves the screen here

const rt::SpriteRef sGrumwald_Curtain{"sGrumwald_Curtain"};
const rt::SpriteRef sGrumwald_Pizza{"sGrumwald_Pizza"};
const rt::SpriteRef sGrumwald_Horse{"sGrumwald_Horse"};
const rt::SpriteRef sGrumwald_PizzaBig{"sGrumwald_PizzaBig"};
const rt::SpriteRef sGrumwald_Heart{"sGrumwald_Heart"};
const rt::SpriteRef sGrumwald_Numbers{"sGrumwald_Numbers"};
const rt::SpriteRef sGrumwald_Transition{"sGrumwald_Transition"};
const rt::SpriteRef sGrumwald_SpinHead{"sGrumwald_SpinHead"};
const rt::SpriteRef sGrumwald_MicrogamePopup{"sGrumwald_MicrogamePopup"};
const rt::SpriteRef sGrumwaldTimer{"sGrumwaldTimer"};
const rt::SpriteRef sJumpscare_Grumwald{"sJumpscare_Grumwald"};
const rt::SpriteRef sMicrogameBorder{"sMicrogameBorder"};
const rt::SoundRef mus_BossGrumwald{"mus_BossGrumwald"};
const rt::SoundRef mus_BossGrumwald_Phase2{"mus_BossGrumwald_Phase2"};
const rt::SoundRef sfxCoilwickSlash{"sfxCoilwickSlash"};
const rt::SoundRef sfxCartoonHitSlip{"sfxCartoonHitSlip"};
const rt::SoundRef sfxCoffeeWarning{"sfxCoffeeWarning"};

const tables::Names kDifficultyNames = {"Easy", "Normal", "Hard", "Lunatic", "Endless"};

const tables::Registry<ChainStart>& difficulties() {
  // Loaded on the first call and kept. register_grumwald_manager makes that call, so the file is
  // read at registration and not in the middle of a fight.
  static const auto t = tables::load_by_id<ChainStart>(
      kDifficultyPath, kDifficultyNames, true, ChainStart{}, [](tables::Row& row, int) {
        ChainStart c;
        c.speed = row.number("speed", 1);
        c.level = row.integer("level", 0, kMaxLevel);
        c.offset = row.integer("offset", 0, 1000);
        c.endless = row.flag("endless");
        c.max_microgames = row.integer("max_microgames", 1, 100000, 20);
        return c;
      });
  return t;
}

// The key colour is left out (shDiscardGreen) or turned white (shGreenToWhite, the palettes' own).
const std::string kDiscardGreenFragment = R"(
uniform sampler2D u_BaseTexture;
uniform float u_Tolerance;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  vec3 d = abs(texel.rgb - vec3(0.0, 1.0, 0.0));
  if (texel.a > 0.0 && max(d.r, max(d.g, d.b)) <= u_Tolerance) discard;
  out_Colour = texel * v_Colour;
}
)";

int shader_named(const char* name) {
  return rt::shader_find(name);
}

void draw_surface_through(int surf, const char* shader, double x = 0, double y = 0, double xscale = 1,
                          double yscale = 1) {
  // A missing surface draws nothing, and returning before shader_set leaves no shader active.
  if (!rt::surface_exists(surf)) return;
  const int sh = shader_named(shader);
  rt::shader_set(sh);
  if (std::string_view(shader) == "shDiscardGreen") {
    const int tol = rt::shader_get_uniform(sh, "u_Tolerance");
    // The tolerance is kept in 0 to 255 steps while the shader compares colours from 0 to 1, hence
    // the division.
    if (tol >= 0) rt::shader_set_uniform_f(tol, kKeyGreenTolerance / 255.0);
  }
  rt::draw_surface_ext(surf, x, y, xscale, yscale, 0, kWhite, 1);
  rt::shader_reset();
}

double ease(double value, double target, double share) {
  // Covers a fixed share of the remaining distance per call, so it closes in without landing: from
  // 0 to 3 at 0.2 it gives 0.6, then 1.08. The share is not scaled by MicrogameSpeed.
  return value + (target - value) * share;
}

bool in_window(double frame, double from, double to) {
  return frame >= from && frame < to;
}

// The game-over and last-stage entries, made when they are chosen.
MicrogameEntry game_over_entry() {
  MicrogameEntry e;
  e.command = " ";
  e.room = kGameOverRoom;
  e.seconds = {oGrumwaldManager::kNoTurn};
  e.object = oNOTHING::static_type().name;
  return e;
}

MicrogameEntry last_stage_entry() {
  MicrogameEntry e;
  e.command = "SURVIVE!";
  e.room = "Office";
  e.seconds = {oGrumwaldManager::kNoTurn};
  e.object = oGrumwald::static_type().name;
  return e;
}

}  // namespace

const ChainStart& chain_start(int difficulty) {
  const auto& t = difficulties();
  // A difficulty outside the table falls back to Easy, so the caller always gets an entry.
  return t.at(difficulty >= 0 && difficulty < t.size() ? difficulty : difficulty::kEasy);
}

// ---- the chain ----

double oGrumwaldManager::wait() const {
  // Measured in units of Frame, so at a higher MicrogameSpeed the same wait passes in fewer draws.
  // The answer changes with SpecialFlag and FailMode, both of which can change during a cycle.
  if (SpecialFlag == special::kNone) return kWait;
  return FailMode ? kWaitSpecialLost : kWaitSpecial;
}

// Resets one cycle only; lives, level, speed, the microgame count and FailMode carry over. It
// clears SpecialFlag, so callers must set a new flag after it.
void oGrumwaldManager::initialize() {
  Frame = 0;
  Pulse = 0;
  PulseTimer = 30;
  HorseOffset = 0;
  TransitionPosition = 1;
  TransitionSpeed = 0;
  TextSize = 0;
  TextOffset = 0;
  TextOffsetSpeed = 0;
  MicrogameTimer = kNoTurn;
  SpecialFlag = special::kNone;
  SpecialPopupPos = -640;
}

void oGrumwaldManager::shuffle_list() {
  rt::shuffle(MicrogameList);
}

void oGrumwaldManager::on_create() {
  rt::rng::randomize();  // a seeded run draws the reseed from its own engine, so it repeats
  initialize();
  // on_gui draws the application surface itself in the rooms that need it, so the automatic copy
  // would show it a second time.
  rt::World::get().app_surface_auto_draw = false;
  MicrogameList = microgames();
  shuffle_list();
  MicrogameNumber = 0;
  CreateObject = false;
  MaxLives = 4;
  Lives = MaxLives;
  AlertSoundTimer = 0;
  global::MicrogameWin = true;
  const ChainStart& start = chain_start(global::Difficulty);
  global::MicrogameLevel = start.level;
  global::MicrogameSpeed = start.speed;
  MaxMicrogames = start.max_microgames;
  MicrogameOffset = start.offset;
  Endless = start.endless;
  if (global::BossPhase == 2) {  // set only by the scene that starts at the last stage
    // The count and flag are put where a finished chain would leave them, so choose_microgame
    // below picks the last stage.
    MicrogameNumber = MaxMicrogames;
    Lives = 1;
    SpecialFlag = special::kLastStage;
  }
  FailMode = false;
  choose_microgame();
  // The change to the second track fades the first to zero; without this reset a new fight could
  // start with silent music.
  rt::audio_sound_gain(mus_BossGrumwald, 1, 0);
  rt::audio_sound_gain(mus_BossGrumwald_Phase2, 1, 0);
  play_music(mus_BossGrumwald, kMusicGain);
}

void oGrumwaldManager::choose_microgame() {
  // Checked before the last stage, so losing the last life always wins over it.
  if (Lives <= 0) {
    chosen_ = game_over_entry();
    rt::texturegroup_load(kJumpscareGroup);
    alarm[0] = kScoreAlarmFrames;
    // The count already includes the turn just lost: if the eighth ends the fight, MicrogameNumber
    // is 8 and the score 7. on_alarm records the same figure as the high score.
    add_to_scoreboard(MicrogameNumber - 1);
  } else if (SpecialFlag == special::kLastStage) {
    chosen_ = last_stage_entry();
    if (!boss_fight_night()) {  // so that the night controller in Office runs the final boss
      global::Route = route::kUltimate;
      global::Night = kLastNight;
    }
    // The lives left are handed to the office through this global, as the chain's own count is not
    // passed along.
    global::BeartrapsToGenerate = Lives;
    global::NightSpeedup = kLastStageSpeedup;
  } else if (MicrogameList.empty()) {  // a broken table (reported at start-up): straight to the last stage
    SpecialFlag = special::kLastStage;
    // With the flag set, the nested call takes the branch above, so this goes one level deep at
    // most. It also keeps an empty list away from the modulo below.
    choose_microgame();
    return;
  } else {
    // Only the first kTurns entries of the shuffled list are in play, and the count wraps round
    // them: with 10 in play, number 12 takes entry 2. The others wait for another shuffle.
    const int count = std::min(static_cast<int>(MicrogameList.size()), kTurns);
    chosen_ = MicrogameList[static_cast<size_t>(MicrogameNumber % count)];
  }
  ChosenCommand = chosen_.command;
  ChosenRoom = chosen_.room;
  ChosenObject = chosen_.object;
}

// The order matters: the life is settled first, initialize then wipes the cycle and its flag, the
// count goes up, and only then is the new flag set for choose_microgame to read.
void oGrumwaldManager::end_microgame() {
  if (!global::MicrogameWin) {
    Lives = std::max(Lives - 1, 0);
    FailMode = true;
  }
  initialize();
  rt::room_goto(kHomeRoom);
  if (rt::surface_exists(global::UISurface)) rt::surface_free(global::UISurface);
  global::UISurface = -1;  // made again in the next room
  ++MicrogameNumber;
  // The offset shifts when levels and speed-ups fall due, but the end of the chain is tested on
  // MicrogameNumber alone, so it does not shorten the chain.
  const int m = MicrogameNumber + MicrogameOffset;
  if (Endless) {
    // With no offset, level 0 and speed 1, turns 5, 10 and 15 raise the speed to 1.1, 1.2 and 1.3,
    // and turn 20 goes to level 1 at speed 1. At the top level this test fails, and multiples of
    // 20 become ordinary speed-ups.
    if (m % 20 == 0 && global::MicrogameLevel < kMaxLevel) {
      shuffle_list();
      ++global::MicrogameLevel;
      global::MicrogameSpeed = 1;
      SpecialFlag = special::kLevelUp;
    } else if (m % 5 == 0) {
      global::MicrogameSpeed += 0.1;
      SpecialFlag = special::kSpeedUp;
    }
  } else if (MicrogameNumber == MaxMicrogames) {
    global::MicrogameLevel = 0;
    global::MicrogameSpeed = 1;
    SpecialFlag = special::kLastStage;
    // After a lost turn the new music waits longer, which leaves time for the falling heart.
    // Without lives there is no last stage to play it for.
    if (Lives > 0) alarm[1] = FailMode ? kLastStageMusicFramesLost : kLastStageMusicFrames;
  } else if (m % 10 == 0 && global::MicrogameLevel < kMaxLevel) {
    shuffle_list();
    ++global::MicrogameLevel;
    SpecialFlag = special::kLevelUp;
  } else if (m % 5 == 0) {
    global::MicrogameSpeed += 0.1;
    SpecialFlag = special::kSpeedUp;
  }
  // A fight that is over shows no popup and uses the plain wait, even if the losing turn was also
  // a milestone.
  if (Lives <= 0) SpecialFlag = special::kNone;
  choose_microgame();
}

void oGrumwaldManager::on_alarm(int index) {
  if (index == 0) {
    // The jumpscare counts the death and leads to the game-over room.
    rt::instance_create_depth<oJumpscare_Grumwald>(0, 0, kJumpscareDepth);
    const int score = MicrogameNumber - 1;
    global::ThisBossHiScore = score;
    // The size checks skip the record when the table has no row or column for it, a negative
    // difficulty counts as the first column, and a lower score never replaces a higher one.
    if (global::BossHiScores.size() > static_cast<size_t>(boss_record::kFinalBoss)) {
      auto& row = global::BossHiScores[boss_record::kFinalBoss];
      const size_t d = static_cast<size_t>(std::max(global::Difficulty, 0));
      if (d < row.size() && score > row[d]) row[d] = score;
    }
  } else if (index == 1) {
    rt::audio_sound_gain(mus_BossGrumwald, 0, 500);
    play_music(mus_BossGrumwald_Phase2, kMusicGain);
  }
}

void oGrumwaldManager::on_key_press(int key) {
  if (key == kKeyF2 && global::DevMode) rt::game_restart();
}

void oGrumwaldManager::on_destroy() {
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);  // no muffling of the mask outlives the fight
}

void oGrumwaldManager::on_clean_up() {
  if (rt::surface_exists(GrumwaldSurface)) rt::surface_free(GrumwaldSurface);
  GrumwaldSurface = -1;
}

// ---- drawing ----

void oGrumwaldManager::on_draw_begin() {
  // Cleared to transparent, and the UI surface with it, before the frame's drawing so that nothing
  // of the last frame shows through.
  rt::draw_clear_alpha(0, 0);
  if (rt::surface_exists(global::UISurface)) {
    rt::surface_set_target(global::UISurface);
    rt::draw_clear_alpha(0, 0);
    rt::surface_reset_target();
  }
}

void oGrumwaldManager::on_draw_end() {
  if (!rt::surface_exists(GrumwaldSurface)) {
    const bool no_depth = rt::surface_get_depth_disable();
    // The surface is made without a depth buffer; the previous setting is put back so that
    // surfaces made elsewhere are unaffected.
    rt::surface_depth_disable(true);
    GrumwaldSurface = rt::surface_create(kUiWidth, kUiHeight);
    rt::surface_depth_disable(no_depth);
  }
  rt::surface_set_target(GrumwaldSurface);
  rt::draw_clear_alpha(0, 0);
  const double s = global::MicrogameSpeed;
  // Read once for the whole call: draw_interlude may clear FailMode, and the steps after it must
  // still see the same wait in this frame.
  const double w = wait();
  // The interlude goes on for 30 units past the room change, so the opening transition is seen
  // over the new room.
  if (Frame < w + 30) draw_interlude(w);
  draw_command();
  animate(w);
  // The flag is raised further down, after this test, so the object is created on the call after
  // the room was asked for and not in the room being left.
  if (CreateObject) {
    CreateObject = false;
    if (rt::TypeInfo* t = rt::find_type(ChosenObject)) {
      rt::World::get().create(*t, 0, 0, 0);
      rt::show_debug_message("Created object " + ChosenObject);
    } else {
      rt::show_debug_message("No object type named " + ChosenObject + " to create for \"" + ChosenCommand +
                             "\"");
    }
  }
  // The command and the transition.
  if (Frame >= w + 15) {
    // The upward pull grows each frame from a small push down: at speed 1 the speeds 1, 0, -1, -2
    // give offsets 1, 1, 0, -2, so the command dips before it flies off.
    TextOffsetSpeed -= s * s;
    TextOffset = std::max(TextOffset + TextOffsetSpeed, kCommandTop);
  } else if (Frame >= w) {
    // This branch runs for several frames, and the test lets only the first of them ask for the
    // room and set the timer.
    if (rt::room_name() == kHomeRoom && !rt::World::get().room_change_pending()) {
      MicrogameTimer = chosen_.seconds_at(global::MicrogameLevel);
      rt::room_goto(ChosenRoom);
      CreateObject = true;
    }
    TextOffsetSpeed = 2 * s;
    TransitionSpeed += 0.005 * s * s;
    TransitionPosition = std::min(TransitionPosition + TransitionSpeed, 1.0);
    TextSize = ease(TextSize, 3, 0.2);
  } else if (Frame >= w - 30) {
    TextOffset = 0;
    TextOffsetSpeed = 0;
    // Aims slightly past 0 so that the eased value really gets to the closed position and does not
    // stop just short of it.
    TransitionPosition = ease(TransitionPosition, -0.02, 0.2);
    TransitionSpeed = 0.05 * s;
    if (Frame >= w - 15) TextSize = ease(TextSize, 3, 0.2);
  }
  Frame += s;
  // Speed shortens the turn: 5 seconds take 300 frames at speed 1 and 200 at 1.5. Stopping at
  // exactly 0 makes the comparison below reliable.
  MicrogameTimer = std::max(MicrogameTimer - s / 60, 0.0);
  if (MicrogameTimer == 0 && Frame > w) end_microgame();
  draw_timer_bar();
  // Drawn after everything else on the overlay, so it covers the interlude. The jumpscare object
  // itself only supplies the picture number.
  if (rt::Instance* j = rt::instance_find<oJumpscare_Grumwald>(0))
    rt::draw_sprite(sJumpscare_Grumwald, j->image_index, 0, 0);
  // Takes back the step just added, so the interlude stands still near 120 while alarm 0 brings on
  // the jumpscare.
  if (Lives <= 0 && Frame > kGameOverHold) Frame -= s;
  rt::surface_reset_target();
}

void oGrumwaldManager::animate(double) {
  const double s = global::MicrogameSpeed;
  const bool even = static_cast<long long>(std::floor(Frame / 30)) % 2 == 0;
  // The target changes sides every 30 units of Frame, which makes the horses, hearts and digits
  // rock in time with the pulse.
  HorseOffset = ease(HorseOffset, even ? -48 : 48, 0.2);
  Pulse -= Pulse / 10;
  PulseTimer -= s;
  // The beat comes every 30 units and so follows the speed, while the fade between beats is a
  // tenth per draw. Just after a beat the pulsing pieces are drawn at 1.25 times their size.
  if (PulseTimer <= 0) {
    Pulse = 1;
    PulseTimer = 30;
  }
  if (Frame < 30) TransitionPosition -= TransitionPosition / 5;
}

void oGrumwaldManager::draw_interlude(double w) {
  const double p = 1 + Pulse / 4;
  const double half_p = rt::lerp(1, p, 0.5);
  rt::draw_set_alpha(1);
  rt::draw_sprite_ext(sGrumwald_Curtain, 1, 320, 180, 1, 1, 0, rgb(0x666666), 1);
  for (int gx = 0; gx < 8; ++gx)
    for (int gy = 0; gy < 5; ++gy) {
      // Odd rows sit half a cell to the left. The scroll wraps after 128, exactly one cell, so the
      // pattern repeats without a jump.
      const double x = 128.0 * gx - 64.0 * (gy % 2) + std::fmod(Frame, 128.0) - 128;
      const double y = 128.0 * gy;
      rt::draw_sprite_ext(sGrumwald_Pizza, 0, x, y, 0.75, 0.75, std::round((x + y) / -15) * 15, rgb(0x3D3D3D), 1);
    }
  for (int back = 1; back >= 0; --back)
    for (int hx = 0; hx < 8; ++hx) {
      // The wrap moves the row by 392 px, two horses and not one. Neighbours bob in opposite
      // directions, so each horse must take the place of one with the same parity or the row would
      // visibly jump.
      const double d = 196.0 * hx - 2 * std::fmod(2 * Frame, 196.0);
      const double y = 200 + (hx % 2 == 0 ? -HorseOffset : HorseOffset);
      if (back)
        rt::draw_sprite_ext(sGrumwald_Horse, 0, 640 - d, y, -0.5, 0.5, 0, rgb(0x888888), 1);
      else
        rt::draw_sprite_ext(sGrumwald_Horse, 0, d, y, 1, 1, 0, rgb(0xDDDDDD), 1);
    }
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(0.5);
  rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
  rt::draw_set_alpha(1);
  rt::draw_sprite_ext(sGrumwald_Curtain, 0, 320, 160 - 4 * Pulse, 1, 1, 0, kWhite, 1);
  rt::draw_sprite_ext(sGrumwald_PizzaBig, 0, 320, 180, half_p, half_p, Frame, kWhite, 1);
  for (int i = 0; i < Lives; ++i) {
    // Spaced by MaxLives and not by Lives, so with four the hearts stay 90 degrees apart and a
    // lost one leaves a gap.
    const double a = Frame + 360.0 / MaxLives * i;
    rt::draw_sprite_ext(sGrumwald_Heart, 0, 320 + rt::lengthdir_x(160 * half_p, a),
                        180 + rt::lengthdir_y(160 * half_p, a), p, p, HorseOffset / 2, kWhite, 1);
  }
  for (const auto& [cx, cy] : {std::pair{0, 0}, {640, 0}, {0, 360}, {640, 360}})
    rt::draw_sprite_ext(sGrumwald_PizzaBig, 0, cx, cy, 0.5, 0.5, -Frame, rgb(0x808080), 1);
  // The count: two digits, three once an endless chain passes 99.
  const int n = std::max(MicrogameNumber, 0);
  if (n > 99) {
    // Only the last three digits are shown: 1234 reads 234. Both layouts are centred on x 320.
    const int digits[3] = {n / 100 % 10, n / 10 % 10, n % 10};
    for (int i = 0; i < 3; ++i)
      rt::draw_sprite_ext(sGrumwald_Numbers, digits[i], 272 + 48 * i, 40, 0.5, 0.5, HorseOffset / 3, kWhite, 1);
  } else {
    rt::draw_sprite_ext(sGrumwald_Numbers, n / 10, 296, 40, 0.5, 0.5, HorseOffset / 3, kWhite, 1);
    rt::draw_sprite_ext(sGrumwald_Numbers, n % 10, 344, 40, 0.5, 0.5, HorseOffset / 3, kWhite, 1);
  }
  if (FailMode) {
    rt::draw_set_colour(rt::c_black);
    // The black covers all the scenery drawn above, so a lost turn shows only the centre piece,
    // the hearts and any popup.
    rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
    // Cleared after the black is drawn, so this frame keeps the dark background while the new room
    // is being asked for.
    if (Frame >= w) FailMode = false;
  }
  // The centre piece.
  if (Frame == 0) {
    // Replaces everything drawn so far with the key colour, which on_gui's shader then discards.
    rt::draw_clear_alpha(kKeyGreen, 1);  // the room shows through on this one frame
  } else if (Frame > w - 30 || Frame <= 30) {
    // Near the end of the wait the pictures run forward, one every 5 units up to 10. At the start
    // they run backward: 10 just after 0, 5 at 15 and 0 at 30.
    const double f = Frame > w - 30 ? std::min(std::floor((Frame - (w - 30)) / 5), 10.0)
                                    : std::floor(11 * (30 - Frame) / 30);
    // At position 0 the picture sits in the centre at normal size; towards 1 it rises and grows to
    // 15 by 25 times, which takes it past the screen's edges.
    rt::draw_sprite_ext(sGrumwald_Transition, f, 320, rt::lerp(180, -700, TransitionPosition),
                        rt::lerp(1, 15, TransitionPosition), rt::lerp(1, 25, TransitionPosition), 0, kWhite, 1);
  } else if (FailMode) {
    const double scale = Frame < 60 ? p : 1;
    rt::draw_sprite_ext(sGrumwald_SpinHead, 0, 320, 180, scale, scale, 0, kWhite, 1);
  } else {
    rt::draw_sprite_ext(sGrumwald_SpinHead, std::floor(Frame / 2), 320, 180, p, p, 0, kWhite, 1);
  }
  SpecialPopupPos = std::clamp(SpecialPopupPos, -320.0, 960.0);
  if (FailMode) draw_fail_hearts();
  if (SpecialFlag != special::kNone) draw_popup(w);
}

void oGrumwaldManager::draw_fail_hearts() {
  // Lives has already been lowered, so the loop draws one heart more than are left and the last is
  // the one just lost. With 3 left they stand at 200, 280, 360 and 440.
  for (int i = 0; i <= Lives; ++i) {
    double x = 320 + 80 * (i - 1.5), y = 300;
    if (i == Lives) {  // the lost heart shakes, then falls
      if (Frame >= 30) {
        // The shake reaches up to 60 px at Frame 30 and dies down to none at 90, where the fall
        // takes over: 20 units later the heart is 200 px lower.
        const double reach = std::max(90 - Frame, 0.0);
        x += static_cast<double>(rt::irandom(static_cast<long long>(reach))) * random_sign();
        y += static_cast<double>(rt::irandom(static_cast<long long>(reach))) * random_sign();
      }
      if (Frame > 90) y += 0.5 * (Frame - 90) * (Frame - 90);
    }
    rt::draw_sprite(sGrumwald_Heart, 0, x, y);
  }
  // Frame advances by the speed and can step over an exact value, so a window is tested. The check
  // for a sound already playing keeps the following frames from starting it again.
  if (in_window(Frame, 30, 35) && !rt::audio_is_playing(sfxCoilwickSlash)) {
    rt::audio_play_sound(sfxCoilwickSlash, 10, false);
    if (Lives <= 0) rt::audio_stop_sound(mus_BossGrumwald);
  }
  if (in_window(Frame, 90, 95) && !rt::audio_is_playing(sfxCartoonHitSlip))
    rt::audio_play_sound(sfxCartoonHitSlip, 10, false);
}

void oGrumwaldManager::draw_popup(double w) {
  const double s = global::MicrogameSpeed;
  AlertSoundTimer -= s;
  // At speed 1 this allows at most three warnings, 60 units apart at w - 210, w - 150 and w - 90;
  // the next would fall after w - 50.
  if (AlertSoundTimer <= 0 && Frame >= w - 210 && Frame <= w - 50) {
    rt::audio_play_sound(sfxCoffeeWarning, 10, false);
    AlertSoundTimer = 60;
  }
  if (Frame >= w - 210) SpecialPopupPos = ease(SpecialPopupPos, 320, 0.1);
  // The easing leaves the popup almost exactly at 320, where the distance alone would hardly move
  // it. The added 1 pushes it to the right, and the growing distance then speeds it off the
  // screen.
  if (Frame >= w - 90) SpecialPopupPos += (SpecialPopupPos - 320) / 4 + 1;
  const double p = 1 + Pulse / 4;
  // Flags count from 1 and pictures from 0; kNone never gets here because draw_interlude tests for
  // it.
  rt::draw_sprite_ext(sGrumwald_MicrogamePopup, SpecialFlag - 1, SpecialPopupPos, 180, p, p, 0, kWhite, 1);
}

void oGrumwaldManager::draw_command() const {
  draw_title_card(ChosenCommand, TextSize, 180 + TextOffset);
}

void oGrumwaldManager::draw_timer_bar() const {
  if (MicrogameTimer > 2.5) return;
  // One piece for every half second left: 2.5 seconds give 5, which is the base and four pieces of
  // 128 px with the tip last. At half a second or less only the base remains, with its own
  // picture.
  const int v = static_cast<int>(std::ceil(2 * MicrogameTimer));
  for (int i = 1; i <= v - 1; ++i) rt::draw_sprite(sGrumwaldTimer, i == v - 1 ? 3 : 2, 128.0 * i, 360);
  rt::draw_sprite(sGrumwaldTimer, v == 1 ? 0 : 1, 0, 360);
}

void oGrumwaldManager::on_gui() {
  // Nothing is drawn between these two calls; the plain draws below then use UISurface without an
  // existence test of their own.
  set_target_to_ui();
  rt::surface_reset_target();
  const std::string& room = rt::room_name();
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  if (room == kMazeRoom) {
    rt::shader_set(shader_named("shRecolor"));
    set_recolour(kPalettes[6]);
    rt::draw_surface_ext(global::UISurface, 0, 0, 1, 1, 0, kWhite, 1);
    rt::shader_reset();
    draw_surface_through(global::UISurface, "shGreenToWhite");
  } else if (room == kOfficeRoom || room == "Office") {
    rt::draw_surface_ext(global::UISurface, 0, 0, 1, 1, 0, kWhite, 1);
    // A second pass over the same surface, this time with the key green turned white.
    draw_surface_through(global::UISurface, "shGreenToWhite");
  } else if (room == kMonitorRoom) {
    // Published so that code working with the minigame's window has the same place and scale as
    // the drawing below; the two must agree.
    global::MinigameWindowX = kMonitorX;
    global::MinigameWindowY = kMonitorY;
    global::MinigameWindowScale = kMonitorScale;
    if (rt::surface_exists(global::MinigameSurface))
      rt::draw_surface_ext(global::MinigameSurface, kMonitorX, kMonitorY, kMonitorScale, kMonitorScale, 0, kWhite,
                           1);
    rt::draw_sprite(sMicrogameBorder, 0, 0, 0);
  } else {
    // Other rooms, the home room among them, get the application surface drawn by hand with the UI
    // over it.
    const int app = rt::application_surface();
    if (rt::surface_exists(app)) rt::draw_surface_ext(app, 0, 0, 1, 1, 0, kWhite, 1);
    rt::draw_surface_ext(global::UISurface, 0, 0, 1, 1, 0, kWhite, 1);
  }
  // Our surfaces come out upright in every room, so the overlay is never mirrored.
  draw_surface_through(GrumwaldSurface, "shDiscardGreen");
}

void register_grumwald_manager() {
  difficulties();
  // draw_surface_through looks the shader up by this name on every use, so it has to be registered
  // before the first overlay is drawn.
  rt::shader_register("shDiscardGreen", "", kDiscardGreenFragment);
  rt::register_type<oGrumwaldManager>();
  NG_GLOBAL(BeartrapsToGenerate);
}

}  // namespace game
