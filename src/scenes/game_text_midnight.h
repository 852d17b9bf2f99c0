// The after-night scene catalogue: each conversation may be replaced by the current addon guard's own
// script file, tried before the built-in conversation of its key.
#pragma once

#include <string>
#include <vector>

#include "scenes/game_text.h"

namespace game {

// Registers the built-in conversation of an after-night key; a key registered again keeps its first.
void register_midnight_scene(const std::string& key, SceneBuilder build);
// The guard folder's file that replaces the conversation ("/SPOILERS/dialogue/cutscene_<key>.txt" for
// the spoiler keys, else "/dialogue/cutscene_<key>.txt"); "" for a key of no conversation.
std::string midnight_dialogue_file(const std::string& key);
// Empties the box and fills it with the key's conversation between an empty opening and closing page:
// the guard's script file when try_addon and the file is there, else the built-in conversation.
void game_text_midnight(oTextBox& box, const std::string& key, bool try_addon = true);
// The after-night keys, in the table's order.
std::vector<std::string> midnight_keys();
// Reads the table of after-night keys (once per process).
void load_midnight_keys();

}  // namespace game
