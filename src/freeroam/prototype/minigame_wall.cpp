/*
 * Gives a wall its default picture on creation if its sprite index is negative.
 */
#include "freeroam/prototype/minigame_wall.h"

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMinigameWall{"sMinigameWall"};
}  // namespace

void oMinigameWall::on_create() {
  if (sprite_index < 0) sprite_index = sMinigameWall;
}

}  // namespace game
