// The guards' names and count: the four built-in guards and one addon guard per folder in "addons" of the
// save area, found by a folder listing that every unit may use.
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

// Registers the guard globals for reflection.
void register_guard_folders();

}  // namespace game

namespace global {

// The guard names: the built-in ones first, then one per addon guard folder; global::Guard indexes them.
extern std::vector<std::string> GuardNames;
// 4 + the number of addon guard folders.
extern int GuardAmount;

}  // namespace global
