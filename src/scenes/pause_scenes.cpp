// The dialogue pause menu.
#include "scenes/pause_scenes.h"

#include <string>

#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "roster/descriptions.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

constexpr const char* kLinesPath = "src/scenes/data/pause_scenes.json";
const char* const kViewKey = "View_Salvage_";
// The sheet keys run from View_Salvage_0 to View_Salvage_6; the digit is the key's 14th letter.
constexpr int kSheetKeys = 7;
constexpr size_t kDigitAt = 13;
constexpr double kSheetX = 160;
constexpr int kNameAndMechanics = 1;

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "pause menu");
  return l;
}

void pause_scene(oTextBox& box) {
  box.add_page(lines()("Pause"), "");
  box.add_option("Resume", "Resume");
  if (!global::SalvagesCurrent.empty()) box.add_option("View Salvages", "View_Salvages");
  box.add_option("Quit Game", "Quit_Game");
}

// The list of the visit's salvages, each a choice opening its sheet, then the way back.
void salvage_list(oTextBox& box) {
  box.add_page(lines()("ViewSalvages"), "");
  const auto& salvages = global::SalvagesCurrent;
  for (size_t i = 0; i < salvages.size(); ++i) {
    // Only the first seven have a sheet key; a later one would open a scene that is not there.
    if (static_cast<int>(i) >= kSheetKeys) {
      rt::show_debug_message("pause menu: salvage " + std::to_string(i) + " of the visit has no sheet key");
      break;
    }
    box.add_option(display_name(salvages[i]), kViewKey + std::to_string(i));
  }
  box.add_option("Back", "Pause");
}

void view_salvage(oTextBox& box, const std::string& key) {
  box.SalvageNum = key[kDigitAt] - '0';
  box.set_hide(box.TextPageNumber, true);
  box.add_function([key](oTextBox& b) {
    const auto& salvages = global::SalvagesCurrent;
    if (b.SalvageNum < 0 || static_cast<size_t>(b.SalvageNum) >= salvages.size())
      return skip_action(key, "the visit has no salvage " + std::to_string(b.SalvageNum));
    show_salvage_sheet(salvages[static_cast<size_t>(b.SalvageNum)], kNameAndMechanics, kSheetX);
  });
  box.add_page(" ", "");
  box.add_function([](oTextBox&) { delete_salvage_sheets(); });
  salvage_list(box);
}

void quit_warning(oTextBox& box) {
  box.add_page(lines()("QuitGame"), "");
  box.add_option("Quit", "Quit");
  box.add_option("Back", "Pause");
}

}  // namespace

void register_pause_scenes() {
  lines();
  register_scene("Pause", pause_scene);
  register_scene("Resume", [](oTextBox&) {});
  register_scene("View_Salvages", salvage_list);
  for (int i = 0; i < kSheetKeys; ++i) {
    const std::string key = kViewKey + std::to_string(i);
    register_scene(key, [key](oTextBox& box) { view_salvage(box, key); });
  }
  register_scene("Quit_Game", quit_warning);
  // The closing page ends the game.
  register_scene("Quit", [](oTextBox& box) { box.add_function([](oTextBox&) { rt::game_end(); }); });
}

}  // namespace game
