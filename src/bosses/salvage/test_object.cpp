// The two leftover fists.
#include "bosses/salvage/test_object.h"

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The rest points lie 48 pixels to either side of x 320.
constexpr double kRestX[2] = {368, 272}, kRestY = 360;
constexpr double kIdleRadius = 8, kIdleStep = 3;
constexpr double kShake = 10;
constexpr int kShakeDraws = 5;
constexpr double kGlideX = -16, kGlideY = -8, kTurn = 15, kEase = 0.2;

const rt::SpriteRef sFists{"sFists"};

}  // namespace

void oTestObject::on_draw() {
  const bool right = rt::mouse_check_button(rt::mb::right), left = rt::mouse_check_button(rt::mb::left);
  for (int f = 0; f < 2; ++f) {
    const double side = f == 0 ? 1 : -1;  // the second fist is the first mirrored
    // The angle advances during a punch as well, so the idle circle resumes further round than
    // where it stopped.
    Timer[f] += kIdleStep;
    // Both buttons held, or neither, leave both fists idle.
    const bool punching = right != left && (f == 0 ? right : left);
    double x = kRestX[f], y = kRestY;
    int frame = 0;
    if (punching) {
      ++Punch[f];
      frame = 1;
      // Each draw covers a fifth of what is left: the right fist glides by -3.2, then -5.76,
      // toward -16. The side's sign turns the left fist's glide the other way, so both move
      // inward.
      GlideX[f] += (kGlideX * side - GlideX[f]) * kEase;
      GlideY[f] += (kGlideY - GlideY[f]) * kEase;
      Turn[f] += (kTurn * side - Turn[f]) * kEase;
      x += GlideX[f];
      y += GlideY[f];
      if (Punch[f] <= kShakeDraws) {
        // Punch is already 1 on the first draw, so the shake runs 10, 8, 6, 4, 2 and then stops.
        const double shake = kShake * (kShakeDraws - Punch[f] + 1) / kShakeDraws;
        x += rt::random_range(-shake, shake);
        y += rt::random_range(-shake, shake);
      }
    } else {
      // Letting go drops the glide and turn at once, and the next punch shakes afresh.
      Punch[f] = 0;
      GlideX[f] = GlideY[f] = Turn[f] = 0;
      x += kIdleRadius * rt::dcos(Timer[f]);
      y += kIdleRadius * rt::dsin(Timer[f]);
    }
    rt::draw_sprite_ext(sFists, frame, x, y, side, 1, Turn[f], rt::c_white, 1);
  }
}

void register_test_object() {
  rt::register_type<oTestObject>();
}

}  // namespace game
