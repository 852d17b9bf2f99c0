// The game binary run headless on a save folder of its own with an input script, its --dump read back.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace minitest {

// Runs the binary with these arguments (after --headless --quiet --save-dir) and the script written to
// the save folder; the parsed dump, or a discarded value when the output is no JSON.
inline nlohmann::json run_binary(const std::string& dir, const std::string& args,
                                 const std::string& script_text) {
  std::string script = dir + "/input.txt";
  std::ofstream(script) << script_text;
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --save-dir " + dir + " " + args +
                    " --input " + script + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return nullptr;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace minitest
