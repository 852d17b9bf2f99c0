// The scene catalogue's registry and the frame every scene is built in.
#include "scenes/game_text.h"

#include <algorithm>
#include <unordered_map>

#include "dialogue/box/scene_helpers.h"
#include "dialogue/box/text_box.h"
#include "foundation/game_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "runtime/log.h"

namespace game {

namespace {

std::unordered_map<std::string, SceneBuilder>& scenes() {
  static std::unordered_map<std::string, SceneBuilder> s;
  return s;
}

// False only on the first location while a scrap is carried, before the ultimate route and outside
// developer mode.
bool can_take_mask() {
  const auto& carried = global::SalvagesCurrent;
  const bool scrap = std::any_of(carried.begin(), carried.end(), is_scrap_animatronic);
  const bool later_night = !global::Night.is_custom() && global::Night.number >= 2;
  return !scrap || ultimate_route_unlocked() || later_night || global::DevMode;
}

}  // namespace

void register_scene(const std::string& key, SceneBuilder build) {
  if (!scenes().emplace(key, std::move(build)).second)
    rt::show_debug_message("game_text: the scene \"" + key + "\" is registered twice; the first stands");
}

bool scene_exists(const std::string& key) {
  return scenes().count(key) > 0;
}

void game_text(oTextBox& box, const std::string& key) {
  box.add_page("", "");
  box.CanTakeMask = can_take_mask();
  auto it = scenes().find(key);
  if (it != scenes().end()) {
    const SceneBuilder build = it->second;  // a scene may register others while it builds
    build(box);
  }
  box.add_page("", "");
}

}  // namespace game
