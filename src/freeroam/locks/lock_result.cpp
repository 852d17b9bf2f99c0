/*
 * Replaces the open dialogue with one new box, clearing first so the loop cannot destroy the new
 * box.
 */
#include "freeroam/locks/lock_result.h"

#include "dialogue/box/text_box.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

void open_lock_result(const std::string& scene) {
  for (oTextBox* b : rt::instances_of<oTextBox>()) rt::instance_destroy(b);
  game_text(*rt::instance_create_depth<oTextBox>(0, 0, 0), scene);
}

}  // namespace game
