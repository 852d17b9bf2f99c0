// Jollock Vimsy, the death roll's prize.
#include "roster/onetimers/jollock_vimsy.h"

namespace game {

bool oJollockVimsy::strike_if_armed() {
  if (!alive() || !WillKill) return false;
  return attack(0);
}

void register_jollock_vimsy() {
  rt::register_type<oJollockVimsy>();
}

}  // namespace game
