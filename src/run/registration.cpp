// Every content table and object type of the run unit, one line each.
#include "run/registration.h"

#include "foundation/save_data.h"
#include "run/cheat_prompter.h"
#include "run/credits/camera_credits.h"
#include "run/endings/art/ending_art.h"
#include "run/endings/art/ultimate_ending_art.h"
#include "run/endings/ending_argument_cutscene.h"
#include "run/endings/mirabey_endscene.h"
#include "run/endings/nightmare_endscene.h"
#include "run/endings/salvage_endscene.h"
#include "run/folder/art/folder_art.h"
#include "run/folder/scary_grumwald_stand_in.h"
#include "run/folder/tillwick_cutscene.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/sheet/salvage_sheet.h"
#include "run/upgrade_ids.h"
#include "run/upgrades.h"

namespace game {

void register_run() {
  load_upgrade_table();
  // The run file's upgrade list names rows of the upgrade table.
  set_id_table("_Upgrades", [](int id) { return id >= 0 && id < kUpgradeCount; });
  register_cheat_prompter();
  register_midnight_cutscene();
  register_camera_credits();
  register_ending_art();
  register_nightmare_endscene();
  register_salvage_endscene();
  register_salvage_sheet();
  register_ultimate_ending_art();
  register_mirabey_endscene();
  register_ending_argument_cutscene();
  register_folder_art();
  register_tillwick_cutscene();
  register_scary_grumwald_stand_in();
}

}  // namespace game
