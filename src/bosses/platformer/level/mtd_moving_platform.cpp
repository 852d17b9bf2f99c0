#include "bosses/platformer/level/mtd_moving_platform.h"

#include "bosses/platformer/level/level_space.h"
#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_MovingPlatform{"sMTD_MovingPlatform"};
}  // namespace

void oMTD_MovingPlatform::on_create() {
  oMTD_Wall::on_create();
  sprite_index = sMTD_MovingPlatform;
  CheckNeighbors = false;
  // The path settings keep their defaults, or what a layout room placed: a level file gives its own
  // after creation.
  Timer = 0;
}

void oMTD_MovingPlatform::on_begin_step() {
  const mtd::Offset o = mtd::sine_path(MovementDirection, MovementRange, BaseTimer + Timer);
  mtd::carry_and_push(*this, OriginalX + o.x, OriginalY + o.y, oMTD_PhysicsObject::static_type());
  Timer += 1;
}

}  // namespace game
