// The golden bear's monologue scene.
#include "bosses/grumwald/scary_grumwald.h"

#include <algorithm>

#include "dialogue/box/text_box.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// Draws the scene and advances its motion in one GUI event, so positions shown are those left by
// the frame before. The bear and the masks slide by the same easing but keep separate distances.
// The entrance clock runs only while the bear slides in, and run_entrance() sets the eyes from it
// until the clock passes its end.
const rt::SpriteRef sNOTHING{"sNOTHING"};
const rt::SpriteRef sScaryGrumwald{"sScaryGrumwald"};
const rt::SpriteRef sScaryGrumwald_Eyes{"sScaryGrumwald_Eyes"};
const rt::SpriteRef sScaryGrumwuld_Heads{"sScaryGrumwuld_Heads"};
const rt::SoundRef musGrumwaldIntro{"musGrumwaldIntro"};

constexpr double kStep = 1.0 / 60;
constexpr double kTolerance = 1e-6;  // the entrance clock counts in sixtieths
constexpr int kNoEyes = 4, kEyesAside = 3;
constexpr double kFirstNod = 5, kLastNod = 4;
constexpr double kQuickFade = 5;

// The four masks: x from their shift, y and the lag of their bob.
struct MaskPlace {
  double x, y, lag;
};
constexpr MaskPlace kMasks[4] = {{10, 45, 0}, {166, 8, 30}, {330, 61, 60}, {477, 14, 90}};

}  // namespace

void oScaryGrumwald::on_create() {
  // The box takes the depth this instance was created with, since kDepth is set only afterwards.
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, depth);
  box->TextBoxSprite = sNOTHING;
  game_text(*box, "GrumwaldMonologue");
  depth = kDepth;
  rt::audio_stop_all();
}

void oScaryGrumwald::run_entrance() {
  // The tolerance matters at the end: a sum of 3.9999999 must count as 4, or the next frame would
  // already be past the limit above and the music would never start.
  const double t = EntranceFrame + kTolerance;
  if (EntranceFrame > kEntranceSeconds + kTolerance) return;
  if (t < 2) {
    Eyes = kNoEyes;
  } else if (!nodded_) {
    // The flag makes the nod a single push; later frames fall through to the timed branches.
    nodded_ = true;
    Eyes = 1;
    EyeOffsetSpeed = kFirstNod;
  } else if (t < 2.7) {
    // The eyes change once the nod's downward motion is spent.
    if (EyeOffsetSpeed <= 0) Eyes = 0;
  } else if (t < 2.8) {
    Eyes = 1;
  } else if (t < 2.9) {
    Eyes = 0;
  } else if (t < 3) {
    Eyes = 1;
  } else if (t < kEntranceSeconds) {
    Eyes = 0;
  } else if (!music_started_) {
    music_started_ = true;
    Eyes = 2;
    EyeOffsetSpeed = kLastNod;
    rt::audio_play_sound(musGrumwaldIntro, 10, true);
  }
}

void oScaryGrumwald::on_gui() {
  // The sign flips every two frames, so a distant head flickers between both sides and merges at
  // the centre as the offset shrinks. The masks take the opposite side.
  const double sign = (Frame / 2) % 2 == 0 ? -1 : 1;
  const double head_x = 320 + FadeOffset * sign;
  const double head_y = 120 + 2 * rt::dsin(Frame) + EyeOffset;
  const double shift = FadeOffsetHeads * -sign;
  rt::draw_set_alpha(1);
  for (int i = 0; i < 4; ++i) {
    const MaskPlace& m = kMasks[i];
    rt::draw_sprite(sScaryGrumwuld_Heads, i, shift + m.x, m.y + 4 * rt::dsin(Frame - m.lag));
  }
  rt::draw_sprite(sScaryGrumwald, 1, head_x, 196 + 4 * rt::dsin(Frame + 30) + EyeOffset / 4);
  rt::draw_sprite(sScaryGrumwald, 0, head_x, head_y);
  // Called before the eyes are drawn, so a change shows in the same frame.
  run_entrance();
  if (Eyes >= 0 && Eyes <= 2) {
    rt::draw_sprite(sScaryGrumwald_Eyes, Eyes, head_x - 24, head_y - 8);
    rt::draw_sprite(sScaryGrumwald_Eyes, Eyes, head_x + 24, head_y - 8);
  } else if (Eyes == kEyesAside) {
    rt::draw_sprite(sScaryGrumwald_Eyes, 0, head_x - 48, head_y - 8);
    rt::draw_sprite(sScaryGrumwald_Eyes, 0, head_x + 16, head_y - 8);
  }
  if (FadeIn) {
    // Sliding in covers a share of what is left: 450 / 15 = 30 pixels first, then 28.
    FadeOffset -= FadeOffset / FadeSpeed;
    EntranceFrame += kStep;
  } else {
    // The added 10 gets the slide moving from an offset of 0.
    FadeOffset += (10 + FadeOffset) / FadeSpeed;
  }
  if (ShowMasks)
    FadeOffsetHeads -= FadeOffsetHeads / FadeSpeed;
  else
    FadeOffsetHeads += (10 + FadeOffsetHeads) / FadeSpeed;
  // A damped spring: the speed is pulled against the offset. A push of 5 moves the head down 3.75,
  // then 2.34, before it swings back.
  EyeOffsetSpeed = rt::lerp(EyeOffsetSpeed, -0.5 * EyeOffset, 0.25);
  EyeOffset += EyeOffsetSpeed;
  ++Frame;
  if (rt::keyboard_check_pressed(rt::vk::shift)) {
    FadeIn = !FadeIn;
    FadeSpeed = kQuickFade;
  }
  // The outward slide grows with its own distance, so it needs an upper limit.
  FadeOffset = std::clamp(FadeOffset, 0.0, 450.0);
  FadeOffsetHeads = std::clamp(FadeOffsetHeads, 0.0, 640.0);
}

void register_scary_grumwald() {
  rt::register_type<oScaryGrumwald>();
}

}  // namespace game
