// A frame of Puppet Patrol: the rules in the step (pause, a new kid, the flashlight, the request, the
// clocks, the records), the picks the kids report, and the draw: the dark playground, the light layer
// that shows the colours only under the radar bar and the flashlight, and the panel.
#include "minigames/puppet/puppet_patrol.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "minigames/puppet/art/patrol_art.h"
#include "minigames/puppet/puppet_kids.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The draw for a crying kid runs from 0 to 25, so it comes up once in 26. 32 frames between kids
// is also a whole number of the 16 and 32 frame animation cycles, so setting Frame back at each
// new kid makes no jump in them.
constexpr int kLanes = 11, kSpawnFrames = 32, kCryingOdds = 25, kCryingDraw = 7, kCrying = 3, kColours = 3;
// Kids start 96 to either side of 80, at 176 or -16. The left start is exactly kGoneLeft in
// puppet_kids.cpp, whose test is strict; a larger reach would remove left-hand kids as soon as
// they came.
constexpr double kSpawnReach = 96, kLaneStep = 8;
// The flashlight's pointer device, its growth a frame and the battery's drain, charge, lock and size.
constexpr int kFlashlightDevice = 1;
// A full battery lasts 160 frames of light, and from empty it needs 243 frames of charging to
// reach the unlock mark of 80.
constexpr double kGrow = 0.5, kDrain = 1, kCharge = 0.33, kUnlock = 80, kFullPower = 160;
constexpr double kLightX = 80, kLightY = 56;
constexpr int kRadarWidth = 8, kRadarCycle = 480;
constexpr int kRightPause = 32, kWrongPause = 64, kStreakBonusAt = 5;
constexpr double kBubbleDrop = 32, kTrophyScore = 30, kTrophySeconds = 30;
// The panel: the battery bar, the score, the Dazuvodezo, the bubble and the kid in it.
constexpr double kBarLeft = 76, kBarTop = 132, kBarBottom = 139, kScoreX = 76, kScoreY = 117;
constexpr double kPuppetY = 144, kBubbleX = 32, kBubbleY = 144, kWantedX = 56, kWantedY = 127;

const rt::SpriteRef sPP_Background{"sPP_Background"};
const rt::SpriteRef sPP_Kids{"sPP_Kids"};
const rt::SpriteRef sPP_Puppet{"sPP_Puppet"};
const rt::SpriteRef sPP_SpeechBubble{"sPP_SpeechBubble"};
const rt::SoundRef sfxBitCrunch{"sfxBitCrunch"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

// A negative sound index plays nothing.
void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

// Gives 0 and 1 in turn, each for the given number of frames: with 8, frames 0 to 7 give 0, 8 to
// 15 give 1, and 16 gives 0 again.
int two_step(int frame, int every) {
  return frame / every % 2;
}

// Both passes place the kids identically, so the lit picture lands exactly on the dark one.
// Direction serves as the horizontal scale, which mirrors kids walking left.
void draw_kids(bool lit) {
  for (oPP_Kids* kid : rt::instances_of<oPP_Kids>())
    rt::draw_sprite_ext(sPP_Kids, lit ? kid->lit_frame() : kid->unlit_frame(), std::round(kid->x),
                        kid->y + kid->YOffset, kid->Direction, 1, 0, rt::c_white, 1);
}

}  // namespace

void oMinigame_PuppetPatrol::on_create() {
  // The first frame makes a screen of its own.
  if (rt::surface_exists(global::MinigameSurface)) rt::surface_free(global::MinigameSurface);
  global::MinigameSurface = -1;
  SpawnHeightArray.resize(kLanes);
  std::iota(SpawnHeightArray.begin(), SpawnHeightArray.end(), 1);
  rt::instance_create_depth<oPP_Background>(0, 0, depth);
}

// The kids and the playground are instances of their own, so they have to be removed along with
// the game.
void oMinigame_PuppetPatrol::on_destroy() {
  rt::instance_destroy_all<oPP_Kids>();
  rt::instance_destroy_all<oPP_Background>();
}

void oMinigame_PuppetPatrol::on_clean_up() {
  if (rt::surface_exists(Surf)) rt::surface_free(Surf);
  Surf = -1;
}

// Takes the next lane from the bag and reshuffles only at its start, so eleven kids in a row use
// eleven different lanes. Lane 1 puts the feet at y 16, lane 11 at y 96.
void oMinigame_PuppetPatrol::spawn_kid() {
  if (KidsSpawned == 0) rt::shuffle(SpawnHeightArray);
  const int lane = SpawnHeightArray[static_cast<size_t>(KidsSpawned)];
  KidsSpawned = (KidsSpawned + 1) % kLanes;
  const int colour =
      rt::irandom(kCryingOdds) == kCryingDraw ? kCrying : static_cast<int>(rt::irandom(kColours - 1));
  rt::instance_create_depth<oPP_Kids>(80 + kSpawnReach * Side, kLaneStep * lane + kLaneStep, depth,
                                      [&](oPP_Kids* kid) { kid->Color = colour; });
  // The sides alternate, and each kid works out its direction from the side of x 80 it starts on.
  Side = -Side;
  Frame = 0;
}

// Holding the light widens it by half a pixel a frame, so a full battery reaches a radius of 80
// from nothing. In all other cases, a pause included, the radius halves every frame and the
// battery may charge.
void oMinigame_PuppetPatrol::shine() {
  if (rt::pointer_primary_down(kFlashlightDevice) && Power > 0 && !Recharging && !Paused) {
    FlashlightRadius += kGrow;
    Power -= kDrain;
    // Charging in steps of 0.33 leaves fractions, so the last drain can pass below zero; it is
    // brought back to 0 and the light locks.
    if (Power <= 0) {
      Power = 0;
      Recharging = true;
    }
    return;
  }
  FlashlightRadius /= 2;
  // After a wrong pick the battery gains nothing until the next request opens.
  const bool sulking = Cooldown > 0 && !Happy;
  if (!Paused && !sulking) Power = std::min(Power + kCharge, kFullPower);
  if (Power >= kUnlock) Recharging = false;
}

// Between requests the bubble drops ever faster, its offset going 0, 1, 3, 7, 15. When the wait
// ends a new colour is drawn and the bubble restarts 32 pixels down, then closes a fifth of the
// gap each frame: 32, 25.6, 20.48.
void oMinigame_PuppetPatrol::request() {
  if (Cooldown > 0) {
    SpeechBubbleOffset = SpeechBubbleOffset * 2 + 1;
    if (--Cooldown == 0) {
      DesiredKid = static_cast<int>(rt::irandom(kColours - 1));
      SpeechBubbleOffset = kBubbleDrop;
    }
  } else {
    SpeechBubbleOffset -= SpeechBubbleOffset / 5;
  }
}

void oMinigame_PuppetPatrol::on_step() {
  // Set before anything else, because the steps below and the kids' own step read it.
  Paused = office_pauses_minigames();
  if (Frame >= kSpawnFrames && !Paused) spawn_kid();
  shine();
  request();
  if (!Paused) {
    ++Frame;
    Timer = std::min(Timer + 1.0 / 60, kTrophySeconds);
    RadarX = (RadarX + 1) % kRadarCycle;
  }
  // An attempt has no end at which to record it, so the score is offered to both tables every
  // step.
  raise_score(global::HiScores, minigame::PuppetPatrol, Score);
  raise_score(global::HiScoresOverall, minigame::PuppetPatrol, Score);
  // Timer stops at 30, so this test fails once the time is up. Setting it to 30 after the award
  // also keeps the trophy from being given again in the same game.
  if (Score >= kTrophyScore && Timer < kTrophySeconds) {
    get_trophy(Trophy::PuppetPatrolScore);
    Timer = kTrophySeconds;
  }
}

// Called from the kid's step, which has already checked that a request is open and marked the kid
// as stunned.
void oMinigame_PuppetPatrol::pick(oPP_Kids& kid) {
  play(sfxBitCrunch);
  const bool crying = kid.Color == kCrying;
  // A crying kid counts as right whatever colour was asked for.
  const bool right = crying || kid.Color == DesiredKid;
  kid.RightKid = right;
  if (!right) play(sfxBitFail);
  if (crying) play(sfxBitBoost);
  // Read before this pick is counted, so five right picks must come first: the fifth still pays 1
  // point and the sixth pays 2.
  const int bonus = Streak >= kStreakBonusAt ? 1 : 0;
  // The fifth right pick announces the bonus, unless the boost sound is already playing, as it may
  // be from a crying kid just above.
  if (Streak == kStreakBonusAt - 1 && right && !rt::audio_is_playing(sfxBitBoost)) play(sfxBitBoost);
  // Closing the request at once also limits a press to one kid: lanes are 8 pixels apart but pick
  // boxes 16 high, so two kids can lie under the same point.
  DesiredKid = -1;
  Happy = right;
  Cooldown = right ? kRightPause : kWrongPause;
  if (!right) {
    Streak = 0;
    return;
  }
  // A crying kid pays 3, or 5 with the bonus.
  const int points = crying ? 3 + 2 * bonus : 1 + bonus;
  Score += points;
  add_tokens(points);
  count_game_tokens(minigame::PuppetPatrol, points);
  ++Streak;
}

// Frames come in pairs: 2 and 3 after a right pick, 4 and 5 after a wrong one, 0 and 1 while
// asking, 6 and 7 while asking on a streak of five or more.
int oMinigame_PuppetPatrol::puppet_frame() const {
  if (DesiredKid < 0) return (Happy ? 2 : 4) + two_step(Frame, 8);
  return (Streak >= kStreakBonusAt ? 6 : 0) + two_step(Frame, 16);
}

bool oMinigame_PuppetPatrol::battery_shown() const {
  return !Recharging || two_step(Frame, 8) == 1;
}

void oMinigame_PuppetPatrol::draw_light_layer() {
  // The surface is made on first use and again whenever it no longer exists.
  if (!rt::surface_exists(Surf)) Surf = rt::surface_create(kMinigameScreenWidth, kMinigameScreenHeight);
  if (!rt::surface_set_target(Surf)) return;
  // Starts fully transparent, so the dark playground shows through wherever no light is drawn.
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::draw_set_colour(kHandheldLightest);
  rt::draw_rectangle(RadarX - kRadarWidth, 0, RadarX, kMinigameScreenHeight - 1, false);
  if (FlashlightRadius > 0) rt::draw_circle(kLightX, kLightY, FlashlightRadius, false);
  rt::draw_set_colour(rt::c_white);
  // The lit picture takes the light's coverage as it stands: only its colours are written.
  rt::gpu_set_colourwriteenable(true, true, true, false);
  rt::draw_sprite(sPP_Background, 1, 0, 0);
  draw_kids(true);
  // Alpha writing must be back on before later drawing, which would otherwise inherit the mask.
  rt::gpu_set_colourwriteenable(true, true, true, true);
  rt::surface_reset_target();
  rt::draw_surface(Surf, 0, 0);
}

void oMinigame_PuppetPatrol::on_draw() {
  draw_on_minigame_screen([this] {
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
    rt::draw_sprite(sPP_Background, 0, 0, 0);
    draw_kids(false);
    draw_light_layer();
    rt::draw_sprite(sPP_Background, 2, 0, 0);
    // One pixel for every 2 units of power: 160 fills x 76 to 155. Below 2 the right edge would
    // fall left of the left one, so nothing is drawn.
    if (battery_shown() && std::floor(Power / 2) >= 1) {
      rt::draw_set_colour(kHandheldLightest);
      rt::draw_rectangle(kBarLeft, kBarTop, kBarLeft - 1 + std::floor(Power / 2), kBarBottom, false);
      rt::draw_set_colour(rt::c_white);
    }
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    draw_handheld_text(kScoreX, kScoreY, "Score: " + std::to_string(Score), kHandheldLightest);
    rt::draw_sprite(sPP_Puppet, puppet_frame(), 0, kPuppetY);
    rt::draw_sprite(sPP_SpeechBubble, 0, kBubbleX, kBubbleY + SpeechBubbleOffset);
    // The wanted kid moves with the bubble and uses the two walking frames of its colour, such as
    // 8 and 9 for colour 2.
    if (DesiredKid >= 0)
      rt::draw_sprite(sPP_Kids, 4 * DesiredKid + two_step(Frame, 8), kWantedX, kWantedY + SpeechBubbleOffset);
  });
}

void register_puppet_patrol() {
  register_patrol_art();
  rt::register_type<oMinigame_PuppetPatrol>();
  rt::register_type<oPP_Kids>();
  rt::register_type<oPP_Background>();
}

}  // namespace game
