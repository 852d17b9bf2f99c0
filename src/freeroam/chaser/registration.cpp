// Every object type of the endoskeleton chase, one line each, and their pictures.
#include "freeroam/chaser/registration.h"

#include "freeroam/chaser/art/chaser_art.h"
#include "freeroam/chaser/enemy_spawn_point.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/chaser/maze_enemy_wall.h"
#include "freeroam/chaser/minigame_jumpscare.h"
#include "freeroam/chaser/minigame_patrol_point.h"

namespace game {

void register_chaser() {
  rt::register_type<oEnemySpawnPoint>();
  rt::register_type<oMinigamePatrolPoint>();
  rt::register_type<oMazeEnemyWall>();
  rt::register_type<oMazeEnemy>();
  rt::register_type<oMinigameJumpscare>();
  register_chaser_art();
}

}  // namespace game
