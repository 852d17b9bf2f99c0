// The test scenes "Test" and "Test2".
#include "scenes/test_scenes.h"

#include "dialogue/box/text_box.h"
#include "foundation/tables.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// Fills a text box with pages read from a table under one fixed speaker name, then adds letter
// effects and two options that both lead to the second scene, whose pages end the talk.
constexpr const char* kTextsPath = "src/scenes/data/test_scenes.json";
const char* const kSpeaker = "Name";
// The last page shakes its first letters and spins the rest.
constexpr int kShakingLetters = 18;

const tables::Registry<std::vector<std::string>>& texts() {
  static const auto t = tables::load_keyed<std::vector<std::string>>(
      kTextsPath, [](tables::Row& row) { return row.texts("pages"); });
  return t;
}

// A missing key gives a shared empty list, so the scene simply adds no pages.
const std::vector<std::string>& pages_of(const char* key) {
  static const std::vector<std::string> none;
  const std::vector<std::string>* p = texts().find(key);
  return p ? *p : none;
}

void test_scene(oTextBox& box) {
  for (const std::string& text : pages_of("Test")) box.add_page(text, kSpeaker);
  // Letters 0 to 17 shake and the spin starts at 18, so the ranges don't overlap. Both calls
  // follow the loop, as they concern the last page added.
  box.text_effect(0, kShakingLetters - 1, "Shake");
  box.text_effect(kShakingLetters, oTextBox::kLetterSlots, "Spin");
  box.add_option("Buy", "Test2");
  box.add_option("Sell", "Test2");
}

void test2_scene(oTextBox& box) {
  for (const std::string& text : pages_of("Test2")) box.add_page(text, kSpeaker);
}

}  // namespace

void register_test_scenes() {
  texts();
  register_scene("Test", test_scene);
  register_scene("Test2", test2_scene);
}

}  // namespace game
