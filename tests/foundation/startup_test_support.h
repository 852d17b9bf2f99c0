// Shared rig of the start-up tests: launches of the real game on a save folder of the test's own, with
// fixture files written before the launch, and the ways to read what a launch did.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "foundation/warning_screen.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace startuptest {

// Frames from launch to the first frame the warning screen shows: the first room, the warning
// screen's restart visit, the first room again, then the warning screen.
constexpr long kFirstWarningFrame = 4;
// Frames after which the sliding screen has settled (480 x 0.9^n under half a pixel).
constexpr long kSettled = 80;

class Launch : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-startup-"); }
  void TearDown() override {
    game_.reset();
    rt::remove_tree(dir);
  }

  // Boots the game on this folder (start-up units and the first room), replacing an earlier launch.
  rt::Harness& launch(std::vector<std::pair<std::string, std::string>> sets = {}, bool gl = false) {
    game_.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.sets = std::move(sets);
    o.gl = gl;
    game_ = std::make_unique<rt::Harness>(game::boot(), o);
    EXPECT_TRUE(game_->boot()) << game_->error();
    return *game_;
  }
  // Launches and runs until the warning screen has settled.
  rt::Harness& launch_to_warning(std::vector<std::pair<std::string, std::string>> sets = {},
                                 bool gl = false) {
    rt::Harness& h = launch(std::move(sets), gl);
    h.run(kFirstWarningFrame + kSettled);
    EXPECT_EQ(h.room(), "WarningScreen");
    return h;
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string records_path() const { return path(game::records_file_name()); }
  // A save file as the game writes it: the JSON text, then one zero byte.
  nlohmann::json read_save(const std::string& p) const {
    std::string b = rt::files::read_file(p).value_or("");
    return nlohmann::json::parse(b.substr(0, b.find('\0')), nullptr, false);
  }
  void write_save(const std::string& p, const nlohmann::json& j) const {
    std::ofstream(p, std::ios::binary) << j.dump() << '\0';
  }

  static int managers() {
    return static_cast<int>(rt::World::get().collect(game::oSuperGameManager::static_type(), true).size());
  }
  static game::oSuperGameManager* manager() { return rt::instance_first<game::oSuperGameManager>(); }

  std::string dir;

 private:
  std::unique_ptr<rt::Harness> game_;
};

// Runs the game binary and returns what it printed on stdout; rc gets its exit code.
inline std::string run_binary(const std::string& args, int& rc) {
  std::string cmd = std::string(NG_GAME_BINARY) + " " + args + " 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    rc = -1;
    return out;
  }
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  int status = pclose(p);
  rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace startuptest
