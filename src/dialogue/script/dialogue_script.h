// The dialogue-script language of addon guards: JSON lists of lines turned into pages of the dialogue
// box being filled, with page commands that reach only what the object registry lets scripts touch.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

class oTextBox;

// The record the after-night conversations give their scripts, from the route as it stands now.
nlohmann::json midnight_scene_data();

// Plays the member of the current guard's file (relative to its folder) as a script, or the fallback
// with the debug line "Dialogue could not be played" when the file or the member is missing.
void read_custom_dialogue(oTextBox& box, const std::string& file, const std::string& member = "DIALOGUE",
                          const nlohmann::json& fallback = nlohmann::json(),
                          const nlohmann::json& data = nlohmann::json::object());
// Applies each line of a script in order; anything but a list counts as an empty script.
void read_script(oTextBox& box, const nlohmann::json& lines,
                 const nlohmann::json& data = nlohmann::json::object());
// Applies one line: a page, a flag of the next or last page, a choice, a command list or a branch.
void handle_line(oTextBox& box, const nlohmann::json& line, const nlohmann::json& data);
// Runs one page command in the box; a malformed or refused one does nothing but write a debug line.
void handle_func(oTextBox& box, const nlohmann::json& command);
// A built-in script: "qve" or "tillwick"; an empty one for other names.
const nlohmann::json& builtin_script(const std::string& name);
// Reads the built-in scripts (once per process).
void load_dialogue_scripts();

}  // namespace game
