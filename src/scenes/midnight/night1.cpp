// The night-1 call, from its page table.
#include "scenes/midnight/night1.h"

#include <algorithm>

#include "dialogue/box/text_box.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/midnight_pages.h"
#include "scenes/midnight/page_table.h"

namespace game {

namespace {

const midnight::PageTable& pages() {
  static const midnight::PageTable t("src/scenes/midnight/data/night1.json");
  return t;
}

void night1(oTextBox& box) {
  pages().play(box);
  // Added after play, so it lands on the page past the table's last. It precedes
  // close_conversation, so BB is in the list before the wipe starts. Difficulty is read when that
  // page is shown, and the search keeps a BB already listed from being added twice.
  midnight::on_next_page(box, [](oTextBox&) {
    auto& all = global::AllTimeSalvages;
    if (global::Difficulty < difficulty::kLunatic && std::find(all.begin(), all.end(), anim::BB) == all.end())
      all.push_back(anim::BB);
  });
  midnight::close_conversation(box);
}

}  // namespace

void register_night1_call() {
  pages();
  register_midnight_scene("Midnight_Night1", night1);
}

}  // namespace game
