// The after-night catalogue's frame and its try-addon step.
#include "scenes/game_text_midnight.h"

#include <unordered_map>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/box/text_box.h"
#include "dialogue/script/dialogue_script.h"
#include "foundation/tables.h"
#include "runtime/log.h"

namespace game {

namespace {

// Fills a text box with the conversation of an after-night key. The key table tells where an
// addon's file would lie, a map holds the registered built-in builders, and game_text_midnight
// tries the file before the builder. Both tables are function-local statics, so they exist from
// their first use whichever code asks first. A builder has to be registered before its key is
// shown; with neither file nor builder the box gets just its two empty pages.
constexpr const char* kKeysPath = "src/scenes/data/midnight_keys.json";

struct MidnightKey {
  bool spoiler = false;  // its file lies under SPOILERS/
};

const tables::Registry<MidnightKey>& spoiler_keys() {
  static const auto t = tables::load_keyed<MidnightKey>(
      kKeysPath, [](tables::Row& row) { return MidnightKey{row.flag("spoiler")}; });
  return t;
}

std::unordered_map<std::string, SceneBuilder>& midnight_scenes() {
  static std::unordered_map<std::string, SceneBuilder> s;
  return s;
}

}  // namespace

void register_midnight_scene(const std::string& key, SceneBuilder build) {
  if (!midnight_scenes().emplace(key, std::move(build)).second)
    rt::show_debug_message("game_text_midnight: the scene \"" + key +
                           "\" is registered twice; the first stands");
}

std::string midnight_dialogue_file(const std::string& key) {
  const auto* k = spoiler_keys().find(key);
  if (!k) return "";
  return std::string(k->spoiler ? "/SPOILERS" : "") + "/dialogue/cutscene_" + key + ".txt";
}

void game_text_midnight(oTextBox& box, const std::string& key, bool try_addon) {
  box.initialize();
  box.add_page("", "");
  const std::string file = try_addon ? midnight_dialogue_file(key) : "";
  // A key outside the table gives an empty file name, which skips the addon step but still lets a
  // registered builder run.
  if (!file.empty() && can_play_dialogue(file)) {
    read_custom_dialogue(box, file, "DIALOGUE", nlohmann::json::array(), midnight_scene_data());
    box.add_page("", "");
    return;
  }
  auto it = midnight_scenes().find(key);
  if (it != midnight_scenes().end()) {
    // A copy is run because a builder that registers another scene could rehash the map and
    // invalidate the iterator.
    const SceneBuilder build = it->second;
    build(box);
  }
  box.add_page("", "");
}

std::vector<std::string> midnight_keys() {
  std::vector<std::string> out;
  for (int i = 0; i < spoiler_keys().size(); ++i) out.push_back(spoiler_keys().key_at(i));
  return out;
}

void load_midnight_keys() {
  spoiler_keys();
}

}  // namespace game
