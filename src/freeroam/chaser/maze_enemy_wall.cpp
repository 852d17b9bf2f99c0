/*
 * Gives the marker its default picture on creation, keeping one already set.
 */
#include "freeroam/chaser/maze_enemy_wall.h"

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMazeEnemyWall{"sMazeEnemyWall"};
}  // namespace

void oMazeEnemyWall::on_create() {
  if (sprite_index < 0) sprite_index = sMazeEnemyWall;
}

}  // namespace game
