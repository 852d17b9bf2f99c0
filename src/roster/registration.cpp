// Every content table and object type of the roster, one line each.
#include "roster/registration.h"

#include "foundation/save_data.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "roster/contract.h"
#include "roster/descriptions.h"

namespace game {

void register_roster() {
  load_animatronic_table();
  load_descriptions();
  load_camera_art();
  // The run file's salvage list names rows of the ID table.
  set_id_table("_Salvages", [](int id) { return animatronic_row(id) != nullptr; });

  register_animatronic_data();
  register_roster_contract();
  register_descriptions();
  register_roster_art();
}

}  // namespace game
