// The guards: the four built-in guards and one addon guard per folder in "addons" of the save area, their
// names and their count, and the addons unit's start-up.
#pragma once

#include <string>
#include <vector>

namespace game {

constexpr int kBuiltInGuardCount = 4;
// The built-in guards' names, guard 0 first.
const std::vector<std::string>& built_in_guard_names();

// The folders matching pattern ("*" any run of characters, "?" one character) directly inside folder of
// the save area: directories only, sorted by name, so that a guard index names the same guard on every
// machine. Also sets global::GuardNames to the built-in names followed by every folder found.
std::vector<std::string> get_folders(const std::string& folder = "addons", const std::string& pattern = "*");
// Whether name matches a pattern of "*" and "?" wildcards (every other character stands for itself).
bool folder_name_matches(const std::string& name, const std::string& pattern);

// The addons unit's start-up: the four built-in guards (names and count), then the description table,
// which is built from them.
void generate_custom_guards();

// Registers the guard globals for reflection.
void register_guards();

}  // namespace game

namespace global {

// The guard names: the built-in ones first, then one per addon guard folder; global::Guard indexes them.
extern std::vector<std::string> GuardNames;
// 4 + the number of addon guard folders.
extern int GuardAmount;

}  // namespace global
