// The menu's pages and texts, built from the page table and the run's state each time a page opens.
#include "frontend/menu/menu_pages.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "frontend/menu/options/option_pages.h"
#include "roster/animatronic_table.h"
#include "roster/descriptions.h"
#include "run/upgrades.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

// Turns a page name into the entries and texts the menu shows: rows come from JSON tables, are
// filtered by the run's globals and the current room, and are then joined by option rows or custom
// guard names. build_menu_page is the general entry point and hands the two review pages to
// builders of their own. Only the tables are kept between calls, so a page shows the globals as
// they stood when it was built and must be built again to show a change. The remaining lookups
// turn difficulties, resume places and the end of a night into text or a room name.
constexpr const char* kTitleRoom = "TitleScreenMap";
constexpr int kBuiltInGuards = 4;
// The IDs the unlock list sets when a run reaches its credits, and when a run on Hard does.
constexpr int kCreditsReached = 56, kHardCreditsReached = 68;
// The platformer boss's phases are IDs of their own from this one on.
constexpr int kFirstBossPhaseId = 50;
constexpr int kSalvagePhases = 4;

struct PageRow {
  std::vector<std::string> entries;
  std::string desc;
};

const tables::Registry<PageRow>& page_table() {
  static const tables::Registry<PageRow> pages =
      tables::load_keyed<PageRow>("src/frontend/data/menu_pages.json", [](tables::Row& row) {
        return PageRow{row.texts("entries"), row.text("desc")};
      });
  return pages;
}

const tables::Registry<std::string>& difficulty_table() {
  static const tables::Registry<std::string> rows = tables::load_keyed<std::string>(
      "src/frontend/data/difficulties.json", [](tables::Row& row) { return row.text("desc"); });
  return rows;
}

const tables::Registry<std::string>& place_table() {
  static const tables::Registry<std::string> rows = tables::load_keyed<std::string>(
      "src/frontend/data/resume_places.json", [](tables::Row& row) { return row.text("text"); });
  return rows;
}

const tables::Registry<std::string>& phase_table() {
  static const tables::Registry<std::string> rows = tables::load_keyed<std::string>(
      "src/frontend/data/salvage_phases.json", [](tables::Row& row) { return row.text("text"); });
  return rows;
}

// The size test runs before the index, so an id past the end of a short list counts as locked. A
// negative id is not tested for; the callers pass positive constants.
bool unlocked(int id) {
  return id < static_cast<int>(global::UnlockedAnimatronics.size()) && global::UnlockedAnimatronics[id];
}

bool anything_unlocked() {
  return std::any_of(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(),
                     [](bool b) { return b; });
}

bool in_title_room() {
  return rt::room_name() == kTitleRoom;
}

// Whether a page's entry stays, by the conditions the run and the room set.
bool entry_shown(const std::string& page, const std::string& entry) {
  // Conditions match on the exact label, so a label renamed in the page table but not here loses
  // its condition and always shows.
  if (page == "Title") {
    if (entry == "Continue") return global::CanContinue;
    if (entry == "Custom Night") return anything_unlocked() || global::DevMode;
    if (entry == "Extras") return unlocked(kCreditsReached) || global::DevMode;
  }
  if (page == "Pause" && entry == "Restart Night") return !in_salvage_location();
  // With more than four guards this entry has to stay: the custom guards are appended behind the
  // table's entries and the menu knows them by position, index 4 and up, so a gap would shift
  // them.
  if (page == "New Game" && entry == "Kasimo")
    return unlocked(kHardCreditsReached) || global::GuardAmount > 4;
  if (page == "Difficulty" && entry == "Lunatic") return unlocked(kHardCreditsReached);
  if (page == "Options" && entry == "Delete Save Data") return in_title_room();
  return true;
}

// The salvage location is asked first and wins over a numbered night. On other nights the index
// into AILevels is the id, so levels {0, 5, 0, 2} give ids 1 and 3.
std::vector<int> active_animatronics() {
  if (in_salvage_location()) return global::SalvagesCurrent;
  if (numbered_night()) return global::AllTimeSalvages;
  std::vector<int> ids;
  for (int id = 0; id < static_cast<int>(global::AILevels.size()); ++id)
    if (global::AILevels[id] > 0) ids.push_back(id);
  return ids;
}

const std::string& phase_text(int phase) {
  // The function returns a reference, so the fallback must outlive the call; hence a static empty
  // string.
  static const std::string none;
  const std::string* t = phase_table().find("Phase" + std::to_string(phase));
  return t ? *t : none;
}

std::string salvage_phases_text() {
  std::string text;
  // A BossPhase of 2 gives two lines, one of 6 still stops after the fourth, and 0 gives empty
  // text.
  for (int phase = 1; phase <= std::min(global::BossPhase, kSalvagePhases); ++phase) {
    if (!text.empty()) text += "\n";
    text += "PHASE " + std::to_string(phase) + ": " + phase_text(phase);
  }
  return text;
}

void add_animatronic(MenuPage& page, int id) {
  // An id without a description adds neither entry nor text. Both lists must grow together,
  // because the menu finds a text by its entry's index.
  if (id < 0 || id >= static_cast<int>(global::Descriptions.size())) return;
  page.entries.push_back(global::Descriptions[id][0]);
  page.texts.push_back(global::Descriptions[id][1]);
}

void add_back(MenuPage& page) {
  page.entries.emplace_back("Back");
  page.texts.emplace_back();
}

}  // namespace

// Each table is a function-local static filled on its first call, so calling all four here moves
// the file reading ahead of the first page.
void load_menu_tables() {
  page_table();
  difficulty_table();
  place_table();
  phase_table();
}

MenuPage build_menu_page(const std::string& asked) {
  // goto_menu makes the same swap for CurMenu. The two must agree, or the filters here would judge
  // a different page from the one the menu believes it shows.
  const std::string name = asked == "Title" && !in_title_room() ? "Pause" : asked;
  if (name == "Review Animatronics") return review_animatronics_page();
  if (name == "Review Upgrades") return review_upgrades_page();
  const PageRow* row = page_table().find(name);
  // Only the row falls back: name keeps the unknown value, so the filters and option rows below
  // still go by what was asked.
  if (!row) row = page_table().find("Null");
  MenuPage page;
  if (!row) return page;
  page.desc = row->desc;
  for (const std::string& entry : row->entries)
    if (entry_shown(name, entry)) page.entries.push_back(entry);
  // This goes after the filter and puts its rows in front, which makes an entry's index equal to
  // its setting or slot number.
  add_option_rows(name, page.entries);
  // The smaller of the guard count and the name list bounds the loop, so neither can run past the
  // other. Six guards with six names add entries 4 and 5.
  if (name == "New Game")
    for (int k = kBuiltInGuards; k < std::min<int>(global::GuardAmount, global::GuardNames.size()); ++k)
      page.entries.push_back(without_brackets(global::GuardNames[k]));
  return page;
}

MenuPage review_animatronics_page() {
  MenuPage page;
  if (boss_fight_night() && global::BossPhase > 0) {
    if (global::Route == route::kGood) {
      // Phases reached so far are listed ahead of the active animatronics: a BossPhase of 3 adds
      // ids 50, 51 and 52.
      for (int p = 0; p < global::BossPhase; ++p) add_animatronic(page, kFirstBossPhaseId + p);
    } else if (global::Route == route::kEvil) {
      page.entries.emplace_back("Salvage");
      page.texts.push_back(salvage_phases_text());
    }
  }
  for (int id : active_animatronics()) add_animatronic(page, id);
  add_back(page);
  return page;
}

MenuPage review_upgrades_page() {
  MenuPage page;
  for (int id : global::Upgrades) {
    UpgradeRecord u = get_upgrades(id);
    page.entries.push_back(u.Name);
    page.texts.push_back(u.Desc);
  }
  add_back(page);
  return page;
}

bool is_review_page(const std::string& name) {
  return name == "Review Animatronics" || name == "Review Upgrades";
}

int option_page_number(const std::string& name) {
  // The order matters: the index is stored in OptionsMenu, compared with the settings page
  // numbers, and used as the cursor row on "Options" when a sub-page is left.
  static const char* const kPages[] = {"Remap Controls", "Graphics", "Audio", "Gameplay"};
  for (int i = 0; i < 4; ++i)
    if (name == kPages[i]) return i;
  return -1;
}

bool is_option_page(const std::string& name) {
  // "Delete Save Data" counts as an option page but has number -1, so it gets no value column and
  // confirm treats it as a plain page.
  return option_page_number(name) >= 0 || name == "Delete Save Data";
}

const std::string& difficulty_name(int difficulty) {
  static const std::string none;
  if (difficulty < 0 || difficulty >= difficulty_table().size()) return none;
  return difficulty_table().key_at(difficulty);
}

const std::string& difficulty_description(int difficulty) {
  static const std::string none;
  if (difficulty < 0 || difficulty >= difficulty_table().size()) return none;
  return difficulty_table().at(difficulty);
}

std::string continue_line() {
  // The lookup can give null, so the room is tested before its name is read.
  const rt::RoomDef* room = rt::rooms::by_index(global::StartRoom);
  const std::string* place = room ? place_table().find(room->name) : nullptr;
  std::string night = global::Night.is_custom() ? "Custom" : std::to_string(global::Night.number);
  return "Night " + night + " - " + difficulty_name(global::Difficulty) + " - " + (place ? *place : "");
}

std::string quit_destination() {
  if (!global::Night.is_custom()) return kTitleRoom;
  return global::Route == route::kSlacker ? "CustomNightMenu" : "Extras";
}

}  // namespace game
