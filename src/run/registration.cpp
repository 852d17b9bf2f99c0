// Every content table and object type of the run unit, one line each.
#include "run/registration.h"

#include "foundation/save_data.h"
#include "run/cheat_prompter.h"
#include "run/closer/art/closer_art.h"
#include "run/closer/closer_routes.h"
#include "run/closer/ending_corabel.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "run/closer/ending_pfg_text.h"
#include "run/credits/camera_credits.h"
#include "run/endings/art/ending_art.h"
#include "run/endings/art/ultimate_ending_art.h"
#include "run/endings/ending_argument_cutscene.h"
#include "run/endings/mirabey_endscene.h"
#include "run/endings/nightmare_endscene.h"
#include "run/endings/salvage_endscene.h"
#include "run/endscreen/art/endscreen_art.h"
#include "run/endscreen/demo_endscreen.h"
#include "run/endscreen/end_screen.h"
#include "run/endscreen/results_window.h"
#include "run/endscreen/ultimate_endscreen.h"
#include "run/folder/art/folder_art.h"
#include "run/folder/tillwick_cutscene.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/sheet/salvage_sheet.h"
#include "run/upgrade_ids.h"
#include "run/upgrades.h"

namespace game {

// Fills the run unit's data tables and registers its object types in one straight pass, with no
// result returned and no branch between steps. The upgrade table goes first, and some screens have
// their art registered by a separate call here while others do it inside their own.
void register_run() {
  // Must run before anything reads an upgrade record. The ID check below compares with the
  // constant kUpgradeCount, not the loaded rows: 0 and 41 pass, -1 and 42 fail.
  load_upgrade_table();
  // The run file's upgrade list names rows of the upgrade table.
  set_id_table("_Upgrades", [](int id) { return id >= 0 && id < kUpgradeCount; });
  register_cheat_prompter();
  register_midnight_cutscene();
  register_camera_credits();
  register_ending_art();
  register_nightmare_endscene();
  register_salvage_endscene();
  // Registers its own art, including the font strip, so no separate art call stands here.
  register_salvage_sheet();
  register_endscreen_art();
  register_end_screen();
  register_ultimate_endscreen();
  register_demo_endscreen();
  register_results_window();
  load_closer_routes();
  register_closer_art();
  register_ending_pfg_grumwald();
  register_ending_corabel();
  register_ending_pfg_text();
  register_ultimate_ending_art();
  register_mirabey_endscene();
  register_ending_argument_cutscene();
  register_folder_art();
  // Also reads the folder's texts; its log leaves use the salvage sheet's font.
  register_tillwick_cutscene();
}

}  // namespace game
