// Every content table and object type of the foundation, one line each, and the units' globals.
#include "foundation/registration.h"

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/discord_tracker.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/pause.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/touch_buttons.h"
#include "foundation/touch_layouts.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "foundation/warning_screen.h"
#include "runtime/instance.h"

namespace game {

// Fills the foundation's content tables first, then registers its types and globals with the
// runtime. Units with a register function of their own are called through it, while single types
// are registered here directly. A new foundation type has to be reached from this function, either
// way.
void register_foundation() {
  load_trophy_titles();
  load_input_tables();
  load_music_loops();
  load_presence_tables();

  register_input_slots();
  register_sound_helpers();
  register_game_manager();
  register_discord_tracker();
  register_warning_screen();
  register_fonts();
  register_ui_functions();
  // This exposes globals and adds no object type; it leaves their values alone, since
  // run_predicates_init is what resets them.
  register_run_predicates();
  register_guard_folders();

  rt::register_type<oSoundPlayer>();
  rt::register_type<oLoopingMusicPlayer>();
  rt::register_type<oLoopingMusicPlayer_Grumwald>();
  rt::register_type<oNotificationWindow>();
  // Addon dialogue scripts fade their scenes with it.
  rt::register_type<oFadeMachine>().open_to_scripts(rt::kScriptCreate, {"Alpha", "FadeSeconds", "FadeBox"});
  rt::register_type<oTrophyPopup>();
  register_block_script();
  register_compositing_types();
  // Adds both oPauser and oPersistentPauser, so neither needs a line here.
  register_pause();
  register_touch_buttons();
  register_touch_layouts();
}

}  // namespace game
