// The option pages' input, actions and column, run by the title and pause menu in its own step and
// drawing.
#include "frontend/menu/options/options_menu.h"

#include <algorithm>

#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "frontend/menu/menu_pages.h"
#include "frontend/menu/options/key_remap.h"
#include "frontend/menu/options/option_pages.h"
#include "frontend/menu/title_menu.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Works directly on the menu object's fields: CurMenu names the page, OptionsMenu holds its
// number, and SelectedOption doubles as the setting or slot row. Remapping goes from the remap
// page to a waiting page and back, with RemapKey carrying the slot across. Changed values go
// straight into the global settings, while the files are written on leaving a sub-page, on a
// restore and on deleting the save data. The menu must offer a pressed key to the remap wait
// before its own back and confirm handling.
constexpr const char* kRemapWait = "Remap In Progress";
// The column's left edge and the list's first row and row height.
constexpr double kColumnX = 16, kListTop = 16, kRowHeight = 40;

const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxError{"sfxError"};
const rt::SoundRef sfxBitExplosion{"sfxBitExplosion"};

void play(rt::SoundId sound, double priority) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

const std::string& selected_entry(const oTitleMenu& m) {
  static const std::string none;
  // A negative index becomes a huge unsigned number, so the single bound below covers both ends.
  const auto i = static_cast<size_t>(m.SelectedOption);
  return i < m.CurrentOptions.size() ? m.CurrentOptions[i] : none;
}

// Opens a page as every page change of the menu does: the shown one slides out as the new one slides in.
void change_page(oTitleMenu& m, const std::string& page, int cursor) {
  // The copies come first because goto_menu replaces the entries and the description.
  m.PreviousOptions = m.CurrentOptions;
  m.PreviousDesc = m.CurrentDesc;
  m.goto_menu(page, cursor);
  m.SetXOffset = 120;
  m.PreviousSetXOffset = 0;
}

bool on_value_page(const oTitleMenu& m) {
  return m.OptionsMenu == settings_page::kGraphics || m.OptionsMenu == settings_page::kAudio ||
         m.OptionsMenu == settings_page::kGameplay;
}

bool on_remap_page(const oTitleMenu& m) {
  return m.CurMenu == "Remap Controls";
}

}  // namespace

void take_option_value(oTitleMenu& m) {
  // OptionsMenu can outlast the page that set it, so the page name is checked as well.
  if (m.Transitioning || m.Lock || !on_value_page(m) || !is_option_page(m.CurMenu)) return;
  const int dir = (input_check_pressed(slot::Right) ? 1 : 0) - (input_check_pressed(slot::Left) ? 1 : 0);
  // With neither key or both pressed, dir is 0 and the step reports false, so no sound plays and
  // nothing is applied again.
  if (!step_option_value(m.OptionsMenu, m.SelectedOption, dir)) return;
  play(sfxCamSwitch, 10);
  apply_settings(m.OptionsMenu == settings_page::kGraphics);
}

bool take_remap_key(oTitleMenu& m) {
  if (m.CurMenu != kRemapWait) return false;
  // RemapKey indexes the stored bindings below, so a value outside the slots falls back to slot 0.
  if (m.RemapKey < 0 || m.RemapKey >= kInputSlotCount) m.RemapKey = 0;
  const int key = remap_key_pressed();
  if (key < 0) return false;
  const RemapVerdict verdict = judge_remap_key(m.RemapKey, key);
  if (verdict == RemapVerdict::Refused) {
    play(sfxError, 5);
    return true;
  }
  play(sfxClick, 5);
  // A cancelled wait skips only this write and still returns to the page. The new binding reaches
  // the file when the remap page is left.
  if (verdict == RemapVerdict::Taken) setting_entry(settings_page::kKeys, m.RemapKey) = key;
  change_page(m, "Remap Controls", m.RemapKey);
  return true;
}

void leave_option_page(oTitleMenu& m) {
  m.goto_menu("Options", std::max(0, option_page_number(m.CurMenu)));
  save_permanent_data();
}

bool option_entry_takes_confirm(const oTitleMenu& m) {
  const std::string& selected = selected_entry(m);
  if (selected == "Back" || selected == "Restore Defaults") return true;
  // Confirm does nothing on a value row, where left and right make the change; on the remap page
  // it starts the wait for a key.
  return on_remap_page(m) && m.SelectedOption < option_row_count(settings_page::kKeys);
}

bool run_option_action(oTitleMenu& m, const std::string& action) {
  const bool sub_page = is_option_page(m.CurMenu);
  // Slot rows are told by position before any label is compared, so a slot's label is never taken
  // for an action.
  if (on_remap_page(m) && m.SelectedOption < option_row_count(settings_page::kKeys)) {
    // The remap page stays the previous page, sliding out while the prompt slides in.
    m.RemapKey = m.SelectedOption;
    m.goto_menu(kRemapWait, 0);
  } else if (action == "Restore Defaults") {
    if (on_remap_page(m)) {
      restore_default_keys();
    } else {
      restore_default_settings();
    }
  } else if (action == "Back" && sub_page) {
    // Unlike the back key, this entry puts the cursor on the first row of "Options".
    m.goto_menu("Options", 0);
    save_permanent_data();
  } else if (m.CurMenu == "Delete Save Data" && action == "Yes") {
    play(sfxBitExplosion, 10);
    delete_save_data();
    // The title room starts over, from black, reading the emptied run back.
    rt::room_restart();
  } else if (m.CurMenu == "Delete Save Data" && action == "No") {
    m.goto_menu("Options", 0);
  } else {
    return false;
  }
  return true;
}

void draw_option_column(const oTitleMenu& m) {
  const int rows = option_row_count(m.OptionsMenu);
  // During the remap wait OptionsMenu still holds the remap page's number, so it is the name test
  // that hides the column.
  if (rows == 0 || !is_option_page(m.CurMenu)) return;
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  for (int row = 0; row < rows; ++row) {
    rt::draw_set_alpha(row == m.SelectedOption ? 1 : 0.5);
    // The column comes in from the left while the entries come in from the right. Both use the
    // same row height and YOffset, which keeps a value level with its label: row 2 sits at 16 + 80
    // = 96 before scrolling.
    rt::draw_text(kColumnX - m.SetXOffset, kListTop + kRowHeight * row - m.YOffset,
                  option_column_text(m.OptionsMenu, row));
  }
  rt::draw_set_alpha(1);
}

void restore_default_settings() {
  default_settings();
  apply_settings(false);
  save_permanent_data();
}

void restore_default_keys() {
  const auto& defaults = default_settings_record()[settings_page::kKeys];
  // Writing through setting_entry lets a record shorter than the defaults grow as it is filled.
  for (int s = 0; s < static_cast<int>(defaults.size()); ++s)
    setting_entry(settings_page::kKeys, s) = defaults[static_cast<size_t>(s)];
  apply_settings(false);
  save_permanent_data();
}

void delete_save_data() {
  // This must be a copy, taken before the reset. It goes back before the save below, so the
  // records file receives the player's settings and not the defaults.
  const SettingsRecord kept = global::Settings;
  initialize_save_data();
  global::Settings = kept;
  apply_settings(false);
  save_together([] {
    create_save();
    save_permanent_data();
  });
}

}  // namespace game
