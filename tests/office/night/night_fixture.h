// Shared fixture of the night tests: the real game booted on a save folder of its own, the run set up by
// the test, then room Office entered; the office tools worked through their default keys.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace nighttest {

// The office tools' action slots.
enum Tool { kMonitor = 6, kMask = 7, kLeftDoor = 8, kRightDoor = 9, kFlashlight = 10, kFan = 11 };

// Runs the game binary headless (seed 7) on a save folder with the arguments and returns its dump of the
// names; on a failed run, the exit code and the output.
inline nlohmann::json run_binary(const std::string& dir, const std::string& args, const std::string& dump) {
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --seed 7 --save-dir " + dir + " " +
                    args + " --dump " + dump + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return nullptr;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  if (WEXITSTATUS(status) != 0) return {{"exit", WEXITSTATUS(status)}, {"out", out}};
  return nlohmann::json::parse(out, nullptr, false);
}

// The key a tool's action slot holds.
inline int key(int slot) {
  return game::setting(game::settings_page::kKeys, slot);
}

class NightTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-night-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots the game, lets prepare set up the run (night, difficulty, upgrades...), then enters Office.
  void start(const std::function<void()>& prepare = {}, uint64_t seed = 1) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.seed = seed;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::Difficulty = 1;
    if (prepare) prepare();
    h->goto_room("Office");
    ASSERT_NE(cam(), nullptr);
  }

  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  // Input takes effect from the next frame on.
  void tap(Tool t) { h->tap(key(t)); }
  void press(Tool t) { h->press(key(t)); }
  void release(Tool t) { h->release(key(t)); }
  // Taps the tool and runs the frame that sees the press.
  void use(Tool t) {
    tap(t);
    h->run(1);
  }

  // Names of the sounds started since the last clear of the audio trace, but for the wall clock's tick.
  static std::vector<std::string> started_sounds() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name != "sfxClockTicking") out.push_back(r.name);
    return out;
  }

  nlohmann::json save_file(const std::string& name) const {
    std::optional<std::string> b = rt::files::read_file(dir + "/" + name);
    if (!b) return nullptr;
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
  nlohmann::json run_file() const { return save_file(game::run_file_name()); }
  nlohmann::json records_file() const { return save_file(game::records_file_name()); }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace nighttest
