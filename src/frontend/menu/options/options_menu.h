// The option pages' share of the title and pause menu: stepping values, waiting for a key to remap,
// leaving a sub-page, the options' actions and the value or key column beside the entries.
#pragma once

#include <string>

namespace game {

class oTitleMenu;

// Left and right on a value page's row: the value steps with wrap-around, the switch sound plays and
// the settings are in force at once (the window changes only on "Graphics"). Together they cancel.
void take_option_value(oTitleMenu& menu);
// While the remap page waits for a key, judges the first key pressed this frame. True when one was
// judged: that key is used up, and neither back nor confirm may act on it in this frame.
bool take_remap_key(oTitleMenu& menu);
// The back key on an option sub-page: "Options" with the cursor on that page's own entry ("Delete
// Save Data" on the first), then the records file is written.
void leave_option_page(oTitleMenu& menu);
// Whether confirm acts on the entry selected on an option sub-page or a review page.
bool option_entry_takes_confirm(const oTitleMenu& menu);
// Runs an action of the option pages; false when the action belongs to the rest of the menu.
bool run_option_action(oTitleMenu& menu, const std::string& action);
// Draws the value or key column of the page shown (nothing on other pages or while remapping).
void draw_option_column(const oTitleMenu& menu);

// "Restore Defaults" on "Options": every setting to its default and in force, the window left as it
// is; the records file, where the settings live, is written and the run file left alone.
void restore_default_settings();
// "Restore Defaults" on the remap page: the key bindings alone, stored the same way.
void restore_default_keys();
// "Yes" on "Delete Save Data": every run and records value back to its default but the settings, then
// both files written together.
void delete_save_data();

}  // namespace game
