/*
 * Runs the scare as an animation counted in frames. The start sets position and sizes once, each
 * step eases them toward fixed targets and fires the timed events by frame number, and the draw
 * only reads the result. The shake is worked out from the frame count, so it keeps no state.
 */
#include "freeroam/chaser/minigame_jumpscare.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sJumpscareEndo{"sJumpscareEndo"};
const rt::SpriteRef sEndoDeathJaw{"sEndoDeathJaw"};
const rt::SoundRef sfxJumpscareNormal{"sfxJumpscareNormal"};
const rt::SoundRef sfxGnashfall{"sfxGnashfall"};

constexpr double kCentreX = 320, kCentreY = 180;
constexpr double kScreamPriority = 99, kBitePriority = 50;

}  // namespace

void oMinigameJumpscare::on_create() {
  // Silence comes first: stopping the sounds after jump_origin would cut the scream it starts.
  rt::audio_stop_all();
  jump_origin(0, -1);
}

void oMinigameJumpscare::jump_origin(double side, double vertical) {
  OriginX = side;
  JumpX = kCentreX + kCentreX * side;
  JumpY = kCentreY - 540 * vertical;
  SizeBody = 0.25;
  SizeHead = 0.01;
  Frame = 0;
  rt::audio_play_sound(sfxJumpscareNormal, kScreamPriority, false);
}

void oMinigameJumpscare::on_step() {
  JumpX += (kCentreX - JumpX) / 5;
  JumpY += (kCentreY - JumpY) / 5;
  // The added constants move the resting sizes past the targets: the body nears 1.3 and the head
  // 1.66.
  SizeBody += (1.25 - SizeBody) / 10 + 0.005;
  SizeHead += (1.5 - SizeHead) / 16 + 0.01;
  Frame += 1;
  // The closing speeds up: 1, 2.25, 3.81 and so on, until the cap holds it at 360 on frame 80.
  if (Frame >= kJawsFrom) JawOffset = std::min(kJawsShut, JawOffset + JawOffset / 4 + 1);
  if (Frame == kBiteFrame) rt::audio_play_sound(sfxGnashfall, kBitePriority, false);
  if (Frame == kGreyFrame)
    if (oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>(); cam && !cam->Palettes.empty())
      cam->CurrentPalette = static_cast<int>(cam->Palettes.size()) - 1;
}

double oMinigameJumpscare::shake() const {
  const double vibration = Frame / 5 + 1;
  // At frame 3 the factor is 1 and vibration 1.6, giving 10 pixels; at frame 4 it is 0.
  const double frame_val = 1 - rt::fmod_floor(std::floor(Frame), 3);  // 1, 0, -1 in turn
  return rt::round_even(frame_val * 2 / vibration * 80) / 10 + std::sqrt(Frame) * OriginX * 2;
}

void oMinigameJumpscare::on_post_draw() {
  set_target_to_ui();
  const double offset = shake();
  rt::draw_set_alpha(1);
  rt::draw_sprite_ext(sJumpscareEndo, 0, JumpX + offset, JumpY, SizeBody, SizeBody, 0, rt::c_white, 1);
  rt::draw_sprite_ext(sJumpscareEndo, 1, JumpX, JumpY, SizeHead, SizeHead, offset, rt::c_white, 1);
  rt::draw_sprite_ext(sEndoDeathJaw, 0, kCentreX, -kJawsShut + JawOffset, 1, 1, 0, rt::c_white, 1);
  // The same picture flipped upside down, rising from 720 to 360 while the upper jaw drops from
  // -360 to 0.
  rt::draw_sprite_ext(sEndoDeathJaw, 0, kCentreX, 2 * kJawsShut - JawOffset, 1, -1, 0, rt::c_white, 1);
  rt::surface_reset_target();
}

}  // namespace game
