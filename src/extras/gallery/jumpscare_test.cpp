// The jumpscare replay's lunge, shake and fade.
#include "extras/gallery/jumpscare_test.h"

#include <algorithm>
#include <cmath>

#include "extras/gallery/animatronic_gallery.h"
#include "minigames/screen/pick_me.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Moves one jumpscare's art with simple easing, then fades it and destroys the instance. The first
// step reads Side and SideVertical to place the art, so they must be set before it runs. Later
// steps only advance the numbers that on_draw() turns into a picture. The sprite decides the form:
// the Grumwald one plays as a full-screen animation in the viewer, the others as a body and a
// head.
const rt::SpriteRef sJumpscareSalvage{"sJumpscareSalvage"};
const rt::SpriteRef sJumpscare_Grumwald{"sJumpscare_Grumwald"};

// The lunge: toward the screen's centre a fifth of the way a frame; the body toward 1.25 and the head
// toward 1.5 of their size, each with a little push so that they never stall.
constexpr double kCentreX = 320, kCentreY = 180, kEase = 5;
constexpr double kBodyTarget = 1.25, kBodyEase = 10, kBodyPush = 0.005;
constexpr double kHeadTarget = 1.5, kHeadEase = 16, kHeadPush = 0.01;
constexpr double kStartBody = 0.25, kStartHead = 0.01, kTilt = 15;
// How long each kind lives and fades (the final boss's full-screen scare plays longer), in frames.
constexpr int kLife = 90, kBossLife = 120, kFadeFrames = 30;
constexpr int kBossLastFrame = 45;

}  // namespace

void oJumpscareTest::on_create() {
  JumpscareID = 0;
  Side = 0;
  SideVertical = -1;
  Frame = 0;
  OriginX = 0;
  JumpX = 640;
  JumpY = 720;
  JumpAngle = 0;
  SizeBody = 0;
  SizeHead = 0.01;
  Alpha = 1;
}

void oJumpscareTest::jump_origin(int side, int vertical) {
  OriginX = side;
  // Sides -1, 0 and 1 give x 0, 320 and 640; verticals -1, 0 and 1 give y 720, 180 and -360.
  JumpX = kCentreX + kCentreX * side;
  JumpY = kCentreY - 540.0 * vertical;
  JumpAngle = kTilt * side;
  SizeBody = kStartBody;
  SizeHead = kStartHead;
  Frame = 0;
}

int oJumpscareTest::last_frame() const {
  return sprite_index == sJumpscare_Grumwald ? kBossLife : kLife;
}

void oJumpscareTest::on_step() {
  if (Frame == 0) jump_origin(Side, SideVertical);
  // From 640 the art moves to 576, then 524.8, slower each frame.
  JumpX += (kCentreX - JumpX) / kEase;
  JumpY += (kCentreY - JumpY) / kEase;
  // The push shifts the resting sizes above the targets: the body settles toward 1.3 and the head
  // toward 1.66.
  SizeBody += (kBodyTarget - SizeBody) / kBodyEase + kBodyPush;
  SizeHead += (kHeadTarget - SizeHead) / kHeadEase + kHeadPush;
  const int last = last_frame();
  // For a life of 90 this runs on frames 61 to 90, thirty steps that bring Alpha to about 0 just
  // as the replay ends.
  if (Frame > last - kFadeFrames) Alpha -= 1.0 / kFadeFrames;
  if (Frame >= last) {
    rt::instance_destroy(this);
    return;
  }
  Frame += 1;
  if (!rt::instance_exists<oExtras_AnimatronicGallery>() && !rt::instance_exists<oMicrogame_Extras>())
    rt::instance_destroy(this);
}

double oJumpscareTest::shake() const {
  const double f = Frame;
  // The first factor cycles through 1, 0, -1 while the divisor grows: without a side, frame 3
  // gives 10 and frame 5 gives -8. The root term adds a slow drift toward the starting side, 18
  // pixels at frame 81.
  return std::round((1 - Frame % 3) * 2 / (f / 5 + 1) * 80) / 10 + std::sqrt(f) * OriginX * 2;
}

void oJumpscareTest::draw_art(double s) const {
  const bool salvage = sprite_index == sJumpscareSalvage;
  // Salvage art shares body image 0 and has one head per number; other sets store pairs, so number
  // 3 is body 6 and head 7.
  const int head = salvage ? JumpscareID : 2 * JumpscareID + 1, body = salvage ? 0 : 2 * JumpscareID;
  rt::draw_sprite_ext(sprite_index, body, JumpX + s, JumpY, SizeBody, SizeBody, JumpAngle, rt::c_white,
                      Alpha);
  rt::draw_sprite_ext(sprite_index, head, JumpX, JumpY, SizeHead, SizeHead, s + JumpAngle, rt::c_white,
                      Alpha);
}

void oJumpscareTest::on_draw() {
  const double s = shake();
  const auto* viewer = rt::instance_first<oExtras_AnimatronicGallery>();
  if (viewer && rt::surface_exists(viewer->OverGUISurf) && rt::surface_set_target(viewer->OverGUISurf)) {
    if (sprite_index == sJumpscare_Grumwald)
      rt::draw_sprite_ext(sprite_index, std::min(Frame / 2, kBossLastFrame), 0, 0, 1, 1, 0, rt::c_white,
                          Alpha);
    else
      draw_art(s);
    rt::surface_reset_target();
  }
  if (rt::instance_exists<oMicrogame_Extras>()) draw_art(s);
}

void register_jumpscare_test() {
  rt::register_type<oJumpscareTest>();
}

}  // namespace game
