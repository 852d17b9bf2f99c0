// The scene catalogue: scenes are builders registered under their keys, and game_text frames the scene
// of a key between the empty opening and closing pages in a dialogue box.
#pragma once

#include <functional>
#include <string>

namespace game {

class oTextBox;

// A scene: it appends its pages, page actions and choices to the box it runs in.
using SceneBuilder = std::function<void(oTextBox&)>;

// Registers the scene of a key; a key registered again keeps its first scene, with a debug line.
void register_scene(const std::string& key, SceneBuilder build);
// True when a scene is registered under the key (matched exactly).
bool scene_exists(const std::string& key);
// Appends page 0, the key's scene (nothing for a key without one) and the closing page to the box.
void game_text(oTextBox& box, const std::string& key);

}  // namespace game
