// Every content table and shader of the dialogue unit, one line each.
#include "dialogue/registration.h"

#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "dialogue/tips.h"

namespace game {

void register_dialogue() {
  load_tips();
  load_guard_properties();
  register_guard_media();
}

}  // namespace game
