#include "bosses/platformer/level/mtd_moving_spike.h"

#include "bosses/platformer/level/level_space.h"
#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_MovingSpike{"sMTD_MovingSpike"};
}  // namespace

void oMTD_MovingSpike::on_create() {
  oMTD_Spike::on_create();
  sprite_index = sMTD_MovingSpike;
  mask_index = -1;
  // The path settings and Variables keep their defaults, or what a layout room placed: a level file
  // gives its own after creation.
  Timer = 0;
}

void oMTD_MovingSpike::on_step() {
  const mtd::Offset o = mtd::sine_path(MovementDirection, MovementRange, BaseTimer + Timer * TimerSpeed);
  x = OriginalX + o.x;
  y = OriginalY + o.y;
  Timer += 1;
}

}  // namespace game
