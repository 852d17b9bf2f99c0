// Every scene family of the catalogue, one line each.
#include "scenes/registration.h"

#include "scenes/game_text_midnight.h"
#include "scenes/guard_intro.h"
#include "scenes/test_scenes.h"

namespace game {

void register_scenes() {
  register_test_scenes();
  register_guard_intro();
  load_midnight_keys();
}

}  // namespace game
