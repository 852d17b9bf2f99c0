// The scene catalogue's registry and the frame every scene is built in.
#include "scenes/game_text.h"

#include <algorithm>
#include <unordered_map>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/game_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "runtime/log.h"

namespace game {

namespace {

// Keeps two tables: the keys read from data, and the builders that register_scene adds under those
// keys. A key in the first but not in the second is pending. game_text looks up the builder and
// runs it at once on the box, so a builder must be registered before its key is opened.
constexpr const char* kKeysPath = "src/scenes/data/scene_keys.json";

const tables::Registry<std::string>& key_table() {
  static const auto t =
      tables::load_keyed<std::string>(kKeysPath, [](tables::Row& row) { return row.text("family"); });
  return t;
}

std::unordered_map<std::string, SceneBuilder>& scenes() {
  static std::unordered_map<std::string, SceneBuilder> s;
  return s;
}

// False only on the first location while a scrap is carried, before the ultimate route and outside
// developer mode.
bool can_take_mask() {
  const auto& carried = global::SalvagesCurrent;
  const bool scrap = std::any_of(carried.begin(), carried.end(), is_scrap_animatronic);
  // A custom night does not count as later, whatever its number: with a scrap carried, night 2
  // gives true, while a custom night gives false unless the ultimate route or DevMode lifts it.
  const bool later_night = !global::Night.is_custom() && global::Night.number >= 2;
  return !scrap || ultimate_route_unlocked() || later_night || global::DevMode;
}

}  // namespace

void register_scene(const std::string& key, SceneBuilder build) {
  if (!key_table().find(key)) {
    rt::show_debug_message("game_text: \"" + key + "\" is not a key of the catalogue; its scene is refused");
    return;
  }
  // emplace leaves an existing entry alone, which is how the first builder stands.
  if (!scenes().emplace(key, std::move(build)).second)
    rt::show_debug_message("game_text: the scene \"" + key + "\" is registered twice; the first stands");
}

bool scene_exists(const std::string& key) {
  return scenes().count(key) > 0;
}

std::vector<std::string> catalogue_keys() {
  std::vector<std::string> out;
  for (int i = 0; i < key_table().size(); ++i) out.push_back(key_table().key_at(i));
  return out;
}

std::string scene_family(const std::string& key) {
  const std::string* f = key_table().find(key);
  return f ? *f : "";
}

bool scene_pending(const std::string& key) {
  return key_table().find(key) && !scene_exists(key);
}

void load_scene_keys() {
  key_table();
}

void game_text(oTextBox& box, const std::string& key) {
  box.add_page("", "");
  // Set before the builder runs, because builders read it to choose their pages.
  box.CanTakeMask = can_take_mask();
  auto it = scenes().find(key);
  if (it != scenes().end()) {
    const SceneBuilder build = it->second;  // a scene may register others while it builds
    build(box);
  }
  // Also added for a key without a scene, which then has just the two empty pages. Actions that a
  // builder queued after its last page land here.
  box.add_page("", "");
}

}  // namespace game
