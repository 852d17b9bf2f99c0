// Plays a shipped level in a plain room (no host, no office) from its file, with an input script of the
// harness's form ("FRAME press KEY", "FRAME release KEY"; frame 1 is the level's first), and tells how far
// the guard got.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/game.h"
#include "runtime/harness.h"

namespace replay {

struct Outcome {
  bool goal = false;       // the guard stood in the goal zone, walked in
  int deaths = 0;
  long frames = 0;         // frames played
  long first_death = -1;   // the frame of the first death, or -1
  double max_x = 0;        // the guard's furthest x before its first death
  long max_x_frame = 0;    // the frame it got there
  long outside_zones = 0;  // frames in which the guard stood in no camera zone
};

class LevelReplay : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Loads level n afresh (the keys let go first) and plays the script for at most max_frames; stops at
  // the goal, and when stop_at_death at the first death or after 150 frames without getting further.
  Outcome play(int n, const rt::InputScript& script, long max_frames, bool stop_at_death = false);

  std::unique_ptr<rt::Harness> h;
};

// The recorded input that beats level n, from tests/bosses/platformer/replays/.
std::string recorded_input(int n);
rt::InputScript parse(const std::string& text);

}  // namespace replay
