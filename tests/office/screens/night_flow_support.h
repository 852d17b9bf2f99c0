// A booted game for the tests of the night title card and the night results, the game binary for the
// command-line checks, and readings of the audio trace.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace nightflow {

using Sets = std::vector<std::pair<std::string, std::string>>;

// The game booted into a room with globals set before the room starts.
inline std::unique_ptr<rt::Harness> enter(const std::string& room, const Sets& sets = {}, bool gl = false) {
  rt::Harness::Options o;
  o.room = room;
  o.sets = sets;
  o.gl = gl;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  EXPECT_TRUE(h->boot()) << h->error();
  return h;
}

// The game binary with a fresh save folder: its exit code and the JSON it dumps.
struct BinaryRun {
  int code = -1;
  nlohmann::json dump;
};
inline BinaryRun run_binary(const std::string& args, const std::string& input_script = "") {
  std::string dir = rt::make_temp_dir("ng-flow-");
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --save-dir " + dir + " " + args;
  if (!input_script.empty()) {
    std::string file = dir + "/input.txt";
    if (FILE* f = std::fopen(file.c_str(), "w")) {
      std::fputs(input_script.c_str(), f);
      std::fclose(f);
    }
    cmd += " --input " + file;
  }
  cmd += " 2>/dev/null";
  BinaryRun r;
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    r.code = WEXITSTATUS(pclose(p));
  }
  r.dump = nlohmann::json::parse(out, nullptr, false);
  rt::remove_tree(dir);
  return r;
}

// The sounds that started since the trace was last cleared, by asset name.
inline std::vector<rt::audio::TraceRecord> starts_of(const std::string& name) {
  std::vector<rt::audio::TraceRecord> out;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == name) out.push_back(r);
  return out;
}
// The names of every sound that started since the trace was last cleared.
inline std::vector<std::string> started_names() {
  std::vector<std::string> out;
  for (const auto& r : rt::audio::trace())
    if (r.start) out.push_back(r.name);
  return out;
}

}  // namespace nightflow
