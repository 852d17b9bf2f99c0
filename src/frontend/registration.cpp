// Every content table and object type of the menus, one line each.
#include "frontend/registration.h"

#include "frontend/title_menu.h"

namespace game {

void register_frontend() {
  register_title_menu();
}

}  // namespace game
