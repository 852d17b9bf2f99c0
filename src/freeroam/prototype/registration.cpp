// Every object type of the top-down prototype, one line each, and their pictures.
#include "freeroam/prototype/registration.h"

#include "freeroam/prototype/art/prototype_art.h"
#include "freeroam/prototype/minigame_enemy.h"
#include "freeroam/prototype/minigame_player.h"
#include "freeroam/prototype/minigame_wall.h"

namespace game {

void register_prototype() {
  rt::register_type<oMinigameWall>();
  rt::register_type<oMinigamePlayer>();
  rt::register_type<oMinigameEnemy>();
  register_prototype_art();
}

}  // namespace game
