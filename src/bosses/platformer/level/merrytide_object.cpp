/*
 * Records an object's creation place, clears its draw offset and stops its own animation.
 */
#include "bosses/platformer/level/merrytide_object.h"

namespace game {

void oMerrytideObject::on_create() {
  OriginalX = x;
  OriginalY = y;
  XOffset = 0;
  YOffset = 0;
  image_speed = 0;
}

}  // namespace game
