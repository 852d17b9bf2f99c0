// FIND ME!'s table type.
#include "minigames/maze/zorbel.h"

namespace game {

void register_zorbel() {
  rt::register_type<obj_zorbel>();
}

}  // namespace game
