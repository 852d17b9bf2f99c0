// What the option sub-pages of the title and pause menu show beside the page table's entries: the
// rows of the value pages and of the remap page, and the value or key column drawn next to them.
#pragma once

#include <string>
#include <vector>

namespace game {

// Puts an option page's rows before the entries the page table gives it: the setting labels of
// "Graphics", "Audio" and "Gameplay", the slot labels of "Remap Controls". Other pages are left alone.
void add_option_rows(const std::string& page, std::vector<std::string>& entries);
// The number of rows a page's column covers: the settings of a value page, the slots of the remap page.
int option_row_count(int options_menu);
// The text beside a row: the value text of a setting, the key name of a slot ("" outside the rows).
std::string option_column_text(int options_menu, int row);
// A stored setting (a key code on the key page), made first from its default when a short record (an
// old file) lacks it.
int& setting_entry(int page, int row);
// Steps a value page's setting by dir (+1 or -1), wrapping over its values. False outside the rows.
bool step_option_value(int options_menu, int row, int dir);

}  // namespace game
