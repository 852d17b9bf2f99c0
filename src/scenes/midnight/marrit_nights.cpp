// Marrit's four conversations, from their page tables.
#include "scenes/midnight/marrit_nights.h"

#include <array>

#include "dialogue/box/text_box.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "run/upgrade_ids.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/midnight/page_table.h"

namespace game {

namespace {

// The strip and tune her entrances and exits use; the closings below stop the tune by this same
// name, so the two must stay together.
const midnight::Actor kMarrit{"sTalksprites_Marrit", "musMidnight_Marrit"};

// Nights 2 to 5.
const midnight::PageTable& pages(int night) {
  // A function-local static: the first call for a night builds all four tables, and later calls
  // read no data.
  static const std::array<midnight::PageTable, 4> t = {
      midnight::PageTable("src/scenes/midnight/data/marrit_night2.json"),
      midnight::PageTable("src/scenes/midnight/data/marrit_night3.json"),
      midnight::PageTable("src/scenes/midnight/data/marrit_night4.json"),
      midnight::PageTable("src/scenes/midnight/data/marrit_night5.json"),
  };
  // Night 2 is entry 0 and night 5 entry 3; the index is not checked, so callers must pass 2 to 5.
  return t[static_cast<size_t>(night - 2)];
}

void marrit_night(oTextBox& box, int night) {
  pages(night).play(box, kMarrit);
  midnight::close_conversation(box, kMarrit.music);
}

void marrit_night5(oTextBox& box) {
  // Her first page fixes the route, whatever follows.
  midnight::on_next_page(box, [](oTextBox&) { global::Route = route::kEvil; });
  // The route action has to be put on before this call: play appends the pages, and an action
  // added after it would land on the page that follows them.
  pages(5).play(box, kMarrit);
  if (owns_upgrade(Upgrade::TillwicksFiles))
    money_route_split(box, false, true);
  else
    midnight::close_conversation(box, kMarrit.music, "SalvageResults");
}

}  // namespace

void register_marrit_nights() {
  // Asking for one night here loads all four tables at registration, before a conversation is
  // built.
  pages(2);
  register_midnight_scene("Midnight_Night2_Marrit", [](oTextBox& box) { marrit_night(box, 2); });
  register_midnight_scene("Midnight_Night3_Marrit", [](oTextBox& box) { marrit_night(box, 3); });
  register_midnight_scene("Midnight_Night4_Marrit", [](oTextBox& box) { marrit_night(box, 4); });
  register_midnight_scene("Midnight_Night5_Marrit", marrit_night5);
}

}  // namespace game
