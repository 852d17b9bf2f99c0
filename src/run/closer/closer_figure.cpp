// The closing figures' shared drawing and motion.
#include "run/closer/closer_figure.h"

#include <algorithm>

#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr double kDarkWidth = 640, kDarkHeight = 320;
// The multiplier is redrawn each frame, so the flicker fades with the darkness: at timer 15 half
// the range is left, an alpha from 0.25 to 1.
constexpr double kFlickerLow = 0.5, kFlickerHigh = 2.5;
constexpr double kFaceFadeFrames = 120;

}  // namespace

void closer_darkness(double& timer, bool fadeout) {
  // An arrival stops here once the clock reads 31; a fade-out passes, since it must count down
  // from there.
  if (timer > kCloserFadeFrames && !fadeout) return;
  const double r = rt::random_range(kFlickerLow, kFlickerHigh);
  // From timer -30 down even the lowest multiplier gives 0.5 x 2 = 1, so the black is solid just
  // as closer_face_alpha starts to drop.
  const double alpha = std::clamp(r * (1 - timer / kCloserFadeFrames), 0.0, 1.0);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(alpha);
  rt::draw_rectangle(0, 0, kDarkWidth, kDarkHeight, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  timer += fadeout ? -1 : 1;
}

double closer_face_alpha(double timer) {
  return std::clamp(1 + (timer + kCloserFadeFrames) / kFaceFadeFrames, 0.0, 1.0);
}

void closer_spring(double& squeeze, double& speed) {
  // The speed is updated first and used at once: from squeeze 1.1 at rest it becomes -0.00625, and
  // the squeeze 1.09375.
  speed += ((1 - squeeze) / 4 - speed) / 4;
  squeeze += speed;
}

void draw_closer_picture(int sprite, int picture, double squeeze, double alpha, double dx) {
  // A squeeze of 0 would divide by nothing: a figure squashed flat draws nothing.
  if (squeeze == 0) return;
  rt::draw_sprite_ext(sprite, picture, kCloserX + dx, kCloserY, squeeze, 1 / squeeze, 0, rt::c_white, alpha);
}

}  // namespace game
