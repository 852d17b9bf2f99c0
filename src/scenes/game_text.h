// The scene catalogue: its key table gives every key with the family of scenes it belongs to; scenes are
// builders registered under their keys, and game_text frames the scene of a key between the empty
// opening and closing pages in a dialogue box. A key of a family not built yet opens no scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class oTextBox;

// A scene: it appends its pages, page actions and choices to the box it runs in.
using SceneBuilder = std::function<void(oTextBox&)>;

// Registers the scene of a key; a key registered again keeps its first scene, and a key the key table
// does not hold is refused, each with a debug line.
void register_scene(const std::string& key, SceneBuilder build);
// True when a scene is registered under the key (matched exactly).
bool scene_exists(const std::string& key);
// Every key of the key table, in its order.
std::vector<std::string> catalogue_keys();
// The family of a key of the table; "" for any other text.
std::string scene_family(const std::string& key);
// True for a key of the table whose scene is not built yet: it opens as a key without a scene.
bool scene_pending(const std::string& key);
// Reads the key table (once per process).
void load_scene_keys();
// Appends page 0, the key's scene (nothing for a key without one) and the closing page to the box.
void game_text(oTextBox& box, const std::string& key);

}  // namespace game
