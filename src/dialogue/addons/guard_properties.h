// A guard's property files (properties.txt, SPOILERS/spoiler_properties.txt in its addon folder), read
// anew at every call so that an edited file shows at once, and the keys the game reads with their forms
// and defaults (data/guard_properties.json). A value of another form than its key's counts as missing.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/save_data.h"

namespace game {

// n as a decimal text, with a leading "0" below 10 ("09", "10").
std::string int_to_suffix(int n);

// The member key of the guard's properties file (the spoiler file when spoiler is set), as parsed;
// nothing when the file, the key, or an object at the file's top is missing. A file that does not parse
// shows "ERROR trying to parse " + its full path once per launch, a debug line at every later read.
std::optional<nlohmann::json> get_guard_property(const std::string& key, int guard = global::Guard,
                                                 bool spoiler = false);
// The same with the caller's default for a missing member.
nlohmann::json get_guard_property(const std::string& key, const nlohmann::json& fallback, int guard,
                                  bool spoiler = false);
// Whether save folder + "addons/" + the current guard's full name + file (which starts with "/") is a
// readable file; it is not opened.
bool can_play_dialogue(const std::string& file);

// The keys of the table, each read from its own file with its form checked. An unknown key writes a
// debug line and gives 0, false, "" or nothing.
// A number key, clamped to its range ("player_height" 100 gives 80).
double guard_number(const std::string& key, int guard = global::Guard);
bool guard_flag(const std::string& key, int guard = global::Guard);
std::string guard_text(const std::string& key, int guard = global::Guard);
// A dialogue script (a list); nothing sends the scene to its own lines.
std::optional<nlohmann::json> guard_script(const std::string& key, int guard = global::Guard);
// The "music_player" rows, a list (empty when missing).
nlohmann::json guard_songs(int guard = global::Guard);
// The built-in sound and gain a theme key stands for while the guard names no song of its own.
struct ThemeDefault {
  int sound = -1;
  double gain = 1;
};
ThemeDefault theme_default(const std::string& key);

// The upright and crouched eye heights in the salvage locations, clamped.
double player_height(int guard = global::Guard);
double player_sneak_height(int guard = global::Guard);
// Which of the five remarks on the guard's height the greeting scene makes: 0 (short) to 4 (tall).
int height_remark(int guard = global::Guard);

// A damaged addon file: its message box once per file per launch, a debug line at every later time.
void report_broken_file(const std::string& path, const std::string& message);
// Forgets the files reported, as a new launch does.
void forget_reported_files();
// Reads the key table (once; the dialogue unit's registration calls it).
void load_guard_properties();

}  // namespace game
