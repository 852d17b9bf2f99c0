// The game binary's frame times: the file's lines, and a night played through the GL path that never
// stops to make a picture once a room has shown its first frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/harness.h"

namespace {

struct FrameTime {
  long frame = 0;
  double cpu_ms = 0, work_ms = 0;
  std::string room;
};

struct TimedRun {
  int code = -1;
  std::vector<FrameTime> frames;
  std::vector<std::string> bad_lines;
};

// Runs the game binary headless with a fresh save folder and the input script, and reads its frame times.
TimedRun run_timed(const std::string& args, const std::string& input_script) {
  std::string dir = rt::make_temp_dir("ng-frame-times-");
  std::string input = dir + "/input.txt", times = dir + "/times.txt";
  std::ofstream(input) << input_script;
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --save-dir " + dir + " --input " +
                    input + " --frame-times " + times + " " + args + " >/dev/null 2>&1";
  TimedRun r;
  r.code = WEXITSTATUS(std::system(cmd.c_str()));
  std::ifstream in(times);
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    FrameTime t;
    std::string extra;
    if (ls >> t.frame >> t.cpu_ms >> t.work_ms >> t.room && !(ls >> extra))
      r.frames.push_back(t);
    else
      r.bad_lines.push_back(line);
  }
  rt::remove_tree(dir);
  return r;
}

// The rooms in the order the run shows them.
std::vector<std::string> rooms_shown(const std::vector<FrameTime>& frames) {
  std::vector<std::string> out;
  for (const FrameTime& t : frames)
    if (out.empty() || out.back() != t.room) out.push_back(t.room);
  return out;
}

TEST(FrameTimes, AHeadlessRunWritesOneLineAFrameWithItsRoom) {
  TimedRun r = run_timed("--frames 40 --room NightOpening", "");
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.bad_lines, std::vector<std::string>{});
  ASSERT_EQ(r.frames.size(), 40u);
  for (size_t k = 0; k < r.frames.size(); ++k) {
    const FrameTime& t = r.frames[k];
    SCOPED_TRACE("frame " + std::to_string(t.frame));
    EXPECT_EQ(t.frame, static_cast<long>(k) + 1);
    EXPECT_EQ(t.room, "NightOpening");
    EXPECT_GE(t.cpu_ms, 0);
    // One thread's CPU time cannot outrun the wall clock over the same span.
    EXPECT_LE(t.cpu_ms, t.work_ms + 0.5);
  }
}

TEST(FrameTimes, AFileThatCannotBeWrittenIsABadArgument) {
  std::string cmd = std::string(NG_GAME_BINARY) +
                    " --headless --frames 2 --frame-times /nonexistent-folder/times.txt >/dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2);
}

// The title card, the office with the monitor raised through every page, the heater held until the heat
// passes 30 and kills, the game over and its retry (scripts/night_through_a_death.txt), drawn through GL
// on the offscreen driver. The bound is on the main thread's CPU time: that is what making, packing and
// uploading a picture costs, while the frame's wall time also waits for the rasteriser's threads and for
// a CPU shared with other tests (bench/frame_stalls.cpp gives both figures on a quiet machine).
TEST(FrameTimes, ANightThroughADeathAndARetryNeverStopsToMakePictures) {
  std::ifstream in(std::string(NG_SOURCE_DIR) + "/scripts/night_through_a_death.txt");
  std::stringstream script;
  script << in.rdbuf();
  ASSERT_FALSE(script.str().empty());
  TimedRun r = run_timed("--gl --frames 2300 --room NightOpening", script.str());
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.bad_lines, std::vector<std::string>{});
  ASSERT_EQ(r.frames.size(), 2300u);
  ASSERT_EQ(rooms_shown(r.frames), (std::vector<std::string>{"NightOpening", "Office", "GameOver", "Office"}))
      << "the script no longer reaches a heat death and a retry";

#ifdef NG_SANITIZE_BUILD
  constexpr double kBoundMs = 150;  // the sanitizers make every frame two to three times dearer
#else
  constexpr double kBoundMs = 50;
#endif
  std::string last_room;
  for (const FrameTime& t : r.frames) {
    bool first_of_room = t.room != last_room;
    last_room = t.room;
    if (first_of_room) continue;
    EXPECT_LE(t.cpu_ms, kBoundMs) << "frame " << t.frame << " in " << t.room;
  }
}

}  // namespace
