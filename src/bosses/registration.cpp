// Every content table and object type of the boss fights, one line each.
#include "bosses/registration.h"

#include "bosses/salvage/art/salvage_art.h"
#include "bosses/salvage/salvage.h"
#include "bosses/salvage/salvage_opener.h"
#include "bosses/salvage/salvage_table.h"

namespace game {

void register_bosses() {
  salvage::load_salvage_tables();
  register_salvage();
  register_salvage_opener();
  register_salvage_art();
}

}  // namespace game
