// Runs the game binary of the build with command-line arguments, for tests that play it as a player
// would: its exit code and what it printed.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

namespace gametest {

// The binary's exit code and standard output for those arguments (standard error is dropped).
inline std::pair<int, std::string> run_game(const std::string& args) {
  const std::string cmd = std::string(NG_GAME_BINARY) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, ""};
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  const int status = pclose(p);
  return {WEXITSTATUS(status), out};
}

}  // namespace gametest
