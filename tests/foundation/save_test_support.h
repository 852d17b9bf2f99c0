// Shared fixture of the save-file tests: a save folder of its own, fixture files written into it, and
// boots of the real game on that folder.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace savetest {

// The messages of a damaged run file and a damaged records file, as the player reads them.
inline const char* const kRunMessage =
    "ERR: Your run data appears to be corrupted. You may need to start a new save file.";
inline const char* const kRecordsMessage =
    "ERR: Your save data appears to be corrupted. You may need to reset your data.";

class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-save-"); }
  void TearDown() override {
    game_.reset();
    rt::remove_tree(dir);
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string run_path() const { return path(game::run_file_name()); }
  std::string records_path() const { return path(game::records_file_name()); }

  static std::string bytes_of(const std::string& p) { return rt::files::read_file(p).value_or("<missing>"); }
  static void write_bytes(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // A save file as the game writes it: the JSON text and one zero byte.
  static void write_json(const std::string& p, const nlohmann::json& j) { write_bytes(p, j.dump() + '\0'); }
  // The JSON of a save file written by the game (the text before its zero byte).
  static nlohmann::json read_json(const std::string& p) {
    std::string b = bytes_of(p);
    return nlohmann::json::parse(b.substr(0, b.find('\0')));
  }

  // Boots the game on this folder (start-up units and the first room), replacing an earlier boot.
  rt::Harness& launch(uint64_t seed = 1, const std::string& date = "2025-03-05") {
    game_.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.seed = seed;
    o.date = date;
    game_ = std::make_unique<rt::Harness>(game::boot(), o);
    EXPECT_TRUE(game_->boot()) << game_->error();
    return *game_;
  }

  // Runs the game binary with the arguments (and --save-dir this folder); its exit code and everything
  // it printed, standard error included.
  std::pair<int, std::string> run_binary(const std::string& args) const {
    std::string cmd = std::string(NG_GAME_BINARY) + " --save-dir " + dir + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "popen failed"};
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
  }

  static int count_lines_starting(const std::string& prefix) {
    int n = 0;
    for (const auto& l : rt::debug_lines()) n += l.rfind(prefix, 0) == 0;
    return n;
  }

  std::string dir;

 private:
  std::unique_ptr<rt::Harness> game_;
};

// A run file in the middle of a run: every value away from its default.
inline nlohmann::json sample_run() {
  nlohmann::json j = {{"_Night", 3},
                      {"_StartRoom", rt::rooms::index_of("MidnightCutscnes")},
                      {"_Difficulty", 2},
                      {"_Guard", 2},
                      {"_Salvages", {0, 1, 2, 3, 16, 14, 9}},
                      {"_Masks", {true, false, true, false}},
                      {"_Scraps", {false, true, false, false}},
                      {"_Minigames", {true, true, false, false, false}},
                      {"_Paycheck", 41.25},
                      {"_PaycheckTotal", 130.5},
                      {"_CanContinue", true},
                      {"_Upgrades", {4, 12}},
                      {"_Deaths", {2, 0, 1, 0, 0, 0}},
                      {"_Route", 3},
                      {"_RunTime", 1234.75}};
  return j;
}

}  // namespace savetest
