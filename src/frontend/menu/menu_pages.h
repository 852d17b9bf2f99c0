// What the title and pause menu shows, worked out from the run and the room: each page's entries and
// description, the review pages' lists, the line under "Continue" and where quitting leads.
#pragma once

#include <string>
#include <vector>

namespace game {

// A page's entry labels (a label is also the key of its action) and its description.
struct MenuPage {
  std::vector<std::string> entries;
  std::string desc;
  // Per-entry texts of a review page (one per entry, "" on "Back"); empty on other pages.
  std::vector<std::string> texts;
};

// Reads the page and text tables (once; registration calls it).
void load_menu_tables();
// The page of that name as the run and the room stand now. "Title" outside the title room is the
// "Pause" page; an unknown name gives the "Null" page.
MenuPage build_menu_page(const std::string& name);
// The review pages: their entries (the active animatronics or the owned upgrades, then "Back").
MenuPage review_animatronics_page();
MenuPage review_upgrades_page();
// The two review pages and the five option sub-pages, by name.
bool is_review_page(const std::string& name);
bool is_option_page(const std::string& name);
// OptionsMenu's value for an option sub-page (0 remap, 1 graphics, 2 audio, 3 gameplay), else -1.
int option_page_number(const std::string& name);

// "Night " + night + " - " + difficulty name + " - " + resume place of global::StartRoom; a difficulty
// or a room without a name leaves its part empty.
std::string continue_line();
// The name of a difficulty (0 to 3), "" for any other value.
const std::string& difficulty_name(int difficulty);
// The short description of a difficulty beside its built-in guard, "" outside 0 to 3.
const std::string& difficulty_description(int difficulty);
// Where "Quit to Menu" leads: the custom-night menu after a custom night, the extras after a boss
// rematch, else the title room.
std::string quit_destination();

}  // namespace game
