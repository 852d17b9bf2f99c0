// The reveal's timeline, its two visual modes and the squash spring of the figure.
#include "run/endings/mirabey_endscene.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/import_media.h"
#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "run/endings/art/ultimate_ending_art.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

const rt::SoundRef sfxFifthEndingReveal{"sfxFifthEndingReveal"};
const rt::SoundRef sfxWindyAmbience{"sfxWindyAmbience"};
const rt::SoundRef sfxPFGAppear{"sfxPFGAppear"};
const rt::SpriteRef sGrumwald_Fidget{"sGrumwald_Fidget"};
const rt::SpriteRef sNOTHING{"sNOTHING"};

constexpr const char* kTalk = "MirabeyEndscene";
constexpr const char* kFidgetGroup = "FinalBossJumpscare";
constexpr double kRevealPriority = 30, kRevealPitch = 0.5, kAppearPriority = 10, kWindPriority = 10;
constexpr double kWindTalkGain = 0.5, kWindFadeMs = 2000;
constexpr double kFadeInFrames = 240;
constexpr double kOffsetShare = 10;  // the flicker offsets close a tenth of the way a frame
constexpr int kAnimFrames = 3, kAnimLength = 20, kFidgetLength = 2;
constexpr double kFigureX = 320, kFloorY = 240;  // the figure squashes about its feet at y 240
constexpr double kBackgroundX = 328, kBackgroundY = 2;
constexpr int kGuardFramesStart = 3, kGuardFramesEach = 2;
constexpr double kSquishImpulse = 0.05, kSpringStiffness = 0.2, kSpringDamping = 0.5;

// The floored modulo keeps the step within 0 to 2 while Frame is still negative: frame -1 gives
// floor(-0.05) = -1, which wraps to 2, and frame 45 gives 2.
int animation_step(int frame) {
  return static_cast<int>(
      rt::imod_floor(static_cast<long long>(std::floor(frame / double(kAnimLength))), kAnimFrames));
}

}  // namespace

// Sets only the speed; on_draw's spring turns it into a stretch or squash. A call during an
// earlier swing keeps the present Squish and replaces its speed. shown() uses n unchecked as a
// picture offset.
void oMirabeyEndscene::switch_mirabey_sprite(int n) {
  CurMirabey = n;
  SquishSpeed = n == 0 ? kSquishImpulse : -kSquishImpulse;
}

void oMirabeyEndscene::on_create() {
  rt::World::get().app_surface_auto_draw = true;
  rt::texturegroup_load(kUltimateEndingGroup);
  rt::texturegroup_load(kFidgetGroup);
  GuardSprites = import_guard_sprites("Conversation");
}

std::vector<oMirabeyEndscene::Layer> oMirabeyEndscene::shown() const {
  // The sign flips every two frames: frames 0 and 1 give +1, frames 2 and 3 give -1.
  const double sign = rt::imod_floor(static_cast<long long>(std::floor(Frame / 2.0)), 2) == 0 ? 1 : -1;
  const double offset_a = MainOffset * sign, offset_b = SecondaryOffset * sign;
  // Shifting y by the lost or gained height pins the feet: Squish 1.1 gives y -24, and -24 + 240 *
  // 1.1 = 240.
  const double figure_y = (1 - Squish) * kFloorY;
  const int step = animation_step(Frame);
  std::vector<Layer> out;
  if (VisualMode == 0) {
    // The width is the inverse of the height, so the figure keeps its area as it squashes.
    out.push_back({sMirabeyCutscene, step + kAnimFrames * CurMirabey, kFigureX + offset_b, figure_y,
                   1 / Squish, Squish, 1});
    out.push_back({sGrumwald_Fidget, static_cast<int>(std::floor(Frame / double(kFidgetLength))), offset_a, 0,
                   1, 1, std::clamp(Alpha, 0.0, 1.0)});
  } else if (VisualMode == 1) {
    // A negative guard number is treated as guard 0, which keeps the frame index below out of the
    // background frames.
    const int g = std::max(global::Guard, 0);
    out.push_back({GuardSprites, step, kBackgroundX, kBackgroundY, 1, 1, 1});
    out.push_back({GuardSprites, kGuardFramesStart + kGuardFramesEach * g + CurMirabey, kFigureX, figure_y,
                   1 / Squish, Squish, 1});
  }
  return out;
}

void oMirabeyEndscene::on_draw() {
  if (Frame == 0) {
    rt::audio_play_sound(sfxFifthEndingReveal, kRevealPriority, false, 1, 0, kRevealPitch);
    rt::audio_sound_gain(sfxWindyAmbience, 0, 0);
  }
  // The layers are taken before the offsets, Alpha and Squish move, so a change made below shows
  // on the next draw.
  const std::vector<Layer> layers = shown();
  if (Frame > kRevealFrame) {
    // Each draw closes a tenth of what remains: MainOffset goes 0, 64, 121.6 and SecondaryOffset
    // 640, 576, 518.4.
    MainOffset += (kFlickerWidth - MainOffset) / kOffsetShare;
    SecondaryOffset -= SecondaryOffset / kOffsetShare;
  }
  for (const Layer& l : layers) {
    if (l.sprite < 0) continue;
    rt::draw_sprite_ext(l.sprite, l.frame, l.x, l.y, l.xscale, l.yscale, 0, rt::c_white, l.alpha);
  }
  // The timeline tests exact frames, so Frame must pass through each value once; a larger step
  // would skip the event.
  if (Frame == kRevealFrame) {
    rt::audio_stop_sound(sfxFifthEndingReveal);
    rt::audio_play_sound(sfxPFGAppear, kAppearPriority, false);
    rt::audio_play_sound(sfxWindyAmbience, kWindPriority, true);
  }
  if (Frame == kTalkFrame) {
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, depth - 1);
    box->TextBoxSprite = sNOTHING;
    game_text(*box, kTalk);
    rt::audio_sound_gain(sfxWindyAmbience, kWindTalkGain, kWindFadeMs);
  }
  // Alpha waits out the 60 lead-in frames, then reaches 1 at about frame 240. It goes on growing,
  // hence the clamp in shown().
  if (Frame >= 0) Alpha += 1 / kFadeInFrames;
  Frame += 1;
  // The position moves before the speed is damped and pulled toward 1. An impulse of 0.05 gives
  // Squish 1.05, then 1.07, then 1.073 as the speed drops to 0.02 and 0.003.
  Squish += SquishSpeed;
  SquishSpeed += kSpringDamping * ((1 - Squish) * kSpringStiffness - SquishSpeed);
}

void oMirabeyEndscene::on_clean_up() {
  // The scene lowered the wind's gain, so it is raised back to full for later use.
  rt::audio_sound_gain(sfxWindyAmbience, 1, kWindFadeMs);
  if (GuardSprites >= 0) rt::sprite_delete(GuardSprites);
  GuardSprites = -1;
}

void register_mirabey_endscene() {
  rt::register_type<oMirabeyEndscene>();
}

}  // namespace game
