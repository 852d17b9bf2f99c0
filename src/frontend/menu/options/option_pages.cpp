// The value pages' rows and texts, read from the settings' own option lists and the action slots.
#include "frontend/menu/options/option_pages.h"

#include "foundation/input_slots.h"
#include "foundation/settings.h"

namespace game {

namespace {

// Derives an option page's rows, column texts and value stepping from the settings' definitions
// and the input slots, so a row index means the same thing in all of them. Rows are added by page
// name, while the other functions take the page's number. A value page stores an index into a
// setting's choices and the key page stores key codes; setting_entry hands out either one for
// writing.
bool value_page(int options_menu) {
  return options_menu == settings_page::kGraphics || options_menu == settings_page::kAudio ||
         options_menu == settings_page::kGameplay;
}

int page_of(const std::string& page) {
  if (page == "Remap Controls") return settings_page::kKeys;
  if (page == "Graphics") return settings_page::kGraphics;
  if (page == "Audio") return settings_page::kAudio;
  if (page == "Gameplay") return settings_page::kGameplay;
  return -1;
}

}  // namespace

int& setting_entry(int page, int row) {
  auto& s = global::Settings;
  const SettingsRecord& d = default_settings_record();
  if (s.size() < d.size()) s.resize(d.size());
  auto& entries = s[static_cast<size_t>(page)];
  const auto& defaults = d[static_cast<size_t>(page)];
  // Missing rows are filled in order: with two stored entries, asking for row 4 appends defaults
  // 2, 3 and 4, or 0 past the defaults' end. Use the returned reference at once, since later
  // growth can move the entries.
  while (entries.size() <= static_cast<size_t>(row))
    entries.push_back(entries.size() < defaults.size() ? defaults[entries.size()] : 0);
  return entries[static_cast<size_t>(row)];
}

void add_option_rows(const std::string& page, std::vector<std::string>& entries) {
  const int p = page_of(page);
  if (p < 0) return;
  std::vector<std::string> rows;
  if (p == settings_page::kKeys) {
    for (int slot = 0; slot < kInputSlotCount; ++slot) rows.push_back(input_slot_label(slot));
  } else {
    for (const SettingOption& o : setting_options(p)) rows.push_back(o.label);
  }
  entries.insert(entries.begin(), rows.begin(), rows.end());
}

int option_row_count(int options_menu) {
  if (options_menu == settings_page::kKeys) return kInputSlotCount;
  if (value_page(options_menu)) return static_cast<int>(setting_options(options_menu).size());
  return 0;
}

std::string option_column_text(int options_menu, int row) {
  if (row < 0 || row >= option_row_count(options_menu)) return "";
  if (options_menu == settings_page::kKeys) return cur_key_name(row);
  const auto& choices = setting_options(options_menu)[static_cast<size_t>(row)].choices;
  const int v = setting(options_menu, row);
  // A stored value outside the choices shows as empty text.
  return v >= 0 && v < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(v)] : "";
}

bool step_option_value(int options_menu, int row, int dir) {
  if (!value_page(options_menu) || row < 0 || row >= option_row_count(options_menu) || dir == 0) return false;
  const int n = static_cast<int>(setting_options(options_menu)[static_cast<size_t>(row)].choices.size());
  if (n <= 0) return false;
  const int v = setting(options_menu, row);
  // C++ keeps the dividend's sign in a remainder, so n is added before the second one: with three
  // choices, stepping -1 from 0 gives (-1 + 3) % 3 = 2.
  setting_entry(options_menu, row) = ((v + dir) % n + n) % n;
  return true;
}

}  // namespace game
