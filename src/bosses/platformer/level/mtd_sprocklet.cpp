/*
 * Each step probes for a wall and then for ground ahead, turning Direction at either, and only
 * then moves, so a turn takes effect in the same step.
 */
#include "bosses/platformer/level/mtd_sprocklet.h"

#include <cmath>

#include "bosses/platformer/level/level_space.h"
#include "bosses/platformer/level/mtd_puff.h"
#include "bosses/platformer/level/mtd_respawner.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/world.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Sprocklet{"sMTD_Sprocklet"};
constexpr double kStepsPerFrame = 4;  // pixels walked per picture
}  // namespace

void oMTD_Sprocklet::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_Sprocklet;
  Direction = -1;
  Speed = 0.5;
}

void oMTD_Sprocklet::on_step() {
  rt::TypeInfo& ground = oMTD_WallParent::static_type();
  // The ledge probe looks the way it was walking even when the wall test has just turned it.
  const int facing = Direction;
  if (mtd::meeting(*this, x + Speed * Direction, y, ground)) {
    mtd::approach(*this, Direction, 0, ground, std::ceil(Speed) + 1);
    Direction = -Direction;
  }
  // One body width ahead, a pixel down: no ground there is a ledge.
  const rt::Mask m = rt::instance_mask(*this);
  const double body = m.valid ? m.right - m.left : 0;
  if (!mtd::meeting(*this, x + facing * body, y + 1, ground)) Direction = -Direction;
  x += Direction * Speed;
  image_xscale = Direction;
  walked_ += std::abs(Speed);
  // At Speed 0.5 the picture changes every 8 steps: walked_ 4 gives 1, walked_ 8 gives 2, which
  // fmod brings back to 0.
  image_index = std::fmod(std::floor(walked_ / kStepsPerFrame), 2);
}

void oMTD_Sprocklet::on_destroy() {
  oMTD_Respawner::leave(*this);  // a new one walks left
  rt::instance_create_depth<oMTD_Puff>(x, y, depth);
}

}  // namespace game
