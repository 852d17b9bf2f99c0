// Guard names and the addon guard folders.
#include "foundation/guard_folders.h"

#include "runtime/files.h"
#include "runtime/reflect.h"

namespace global {

// Builds the guard name list from the built-in names and the save area's folders that fit a
// wildcard pattern. Each listing replaces the whole list, so repeated calls add no duplicates;
// without a save path only the built-in names remain.
std::vector<std::string> GuardNames;
int GuardAmount = game::kBuiltInGuardCount;

}  // namespace global

namespace game {

const std::vector<std::string>& built_in_guard_names() {
  static const std::vector<std::string> names = {"Jorvel", "Tavik", "Odalie", "Kasimo"};
  return names;
}

bool folder_name_matches(const std::string& name, const std::string& pattern) {
  // Greedy wildcard match with one back-track point: the last "*" seen.
  size_t n = 0, p = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      // The last star takes one more character and the pattern resumes after it. With "abcb"
      // against "*b", the b at index 1 uses up the pattern too early, so the retries move on to
      // the final b.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> get_folders(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> found;
  if (auto path = rt::files::save_path(folder))
    for (const std::string& name : rt::files::list_directories(*path))
      if (folder_name_matches(name, pattern)) found.push_back(name);
  global::GuardNames = built_in_guard_names();
  global::GuardNames.insert(global::GuardNames.end(), found.begin(), found.end());
  return found;
}

void register_guard_folders() {
  NG_GLOBAL(GuardNames);
  NG_GLOBAL(GuardAmount);
}

}  // namespace game
