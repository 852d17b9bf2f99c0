// Each shipped level, played from its file by its recorded input, from the guard's start to the goal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bosses/platformer/level/level_files.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_checkpoint.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level_replay.h"
#include "runtime/collision.h"
#include "runtime/world.h"

namespace {

using replay::LevelReplay;

TEST_F(LevelReplay, EachShippedLevelIsBeatenByItsRecordedInputWithoutADeath) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string text = replay::recorded_input(n);
    ASSERT_FALSE(text.empty()) << "no recorded input for level " << n;
    const replay::Outcome o = play(n, replay::parse(text), 6000);
    EXPECT_TRUE(o.goal) << "the guard got to x " << o.max_x << " in " << o.frames << " frames";
    EXPECT_EQ(o.deaths, 0) << "first death at frame " << o.first_death;
    EXPECT_EQ(o.outside_zones, 0) << "the camera has a zone wherever the guard goes";
  }
}

// What makes a level playable: one guard, one goal, checkpoints, camera zones of a screen or more; and the
// five together use every type a level file may make.
TEST_F(LevelReplay, EachShippedLevelHasOneGuardOneGoalCheckpointsAndZonesOfAScreenAtLeast) {
  std::set<std::string> used;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    game::level_files::load_level(n);
    EXPECT_EQ(rt::instance_number<game::oMTD_Guard>(), 1);
    EXPECT_EQ(rt::instance_number<game::oMTD_CutsceneZone>(), 1);
    EXPECT_GE(rt::instance_number<game::oMTD_Checkpoint>(), 1);
    ASSERT_GE(rt::instance_number<game::oMTD_CamZone>(), 1);
    for (const game::oMTD_CamZone* z : rt::instances_of<game::oMTD_CamZone>()) {
      EXPECT_GE(rt::bbox_right(*z) - rt::bbox_left(*z), 160);
      EXPECT_GE(rt::bbox_bottom(*z) - rt::bbox_top(*z), 144);
    }
    for (const game::oMerrytideObject* o : rt::instances_of<game::oMerrytideObject>()) used.insert(o->type().name);
  }
  for (const char* t : {"oMTD_Guard", "oMTD_Wall", "oMTD_Bridge", "oMTD_Spike", "oMTD_SpikeSB", "oMTD_SpikeBlock",
                        "oMTD_MovingSpike", "oMTD_MovingPlatform", "oMTD_FallingPlatform", "oMTD_Sprocklet",
                        "oMTD_Hoppail", "oMTD_Checkpoint", "oMTD_CutsceneZone", "oMTD_CamZone"})
    EXPECT_TRUE(used.count(t)) << t << " is in no level";
}

TEST_F(LevelReplay, TheGuardStandingStillAtEachLevelsStartLivesThirtySeconds) {
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const replay::Outcome o = play(n, {}, 30 * 60);
    EXPECT_EQ(o.deaths, 0) << "died at frame " << o.first_death;
    EXPECT_EQ(o.frames, 30 * 60);
  }
}

// ---- Finding an input that beats a level (not a test: run by hand to record one) ----
//
// NG_FIND_LEVEL=N build/test_bosses --gtest_also_run_disabled_tests --gtest_filter=*FindsAnInput*
// A greedy search: hold right; at each death try a jump (pressed at one of the frames before it, held a
// while) or a pause, the first that gets well past the place of the death stays.

struct Event {
  long frame;
  bool press;
  char key;
};

std::string script_text(const std::vector<Event>& events) {
  std::multimap<long, std::string> lines;
  for (const Event& e : events)
    lines.emplace(e.frame, std::to_string(e.frame) + (e.press ? " press " : " release ") +
                               (e.key == ' ' ? std::string("Space") : std::string(1, e.key)));
  std::string out;
  for (const auto& [f, l] : lines) out += l + "\n";
  return out;
}

TEST_F(LevelReplay, DISABLED_FindsAnInputThatBeatsALevel) {
  const char* which = std::getenv("NG_FIND_LEVEL");
  if (!which) GTEST_SKIP() << "set NG_FIND_LEVEL";
  const int n = std::atoi(which);
  std::vector<Event> events = {{1, true, 'D'}};
  long committed = 1;
  for (int round = 0; round < 60; ++round) {
    replay::Outcome base = play(n, replay::parse(script_text(events)), 5000, true);
    if (base.goal) {
      std::printf("FOUND level %d:\n%s", n, script_text(events).c_str());
      if (const char* out = std::getenv("NG_FIND_OUT")) std::ofstream(out) << script_text(events);
      return;
    }
    const long d = base.first_death > 0 ? base.first_death : base.max_x_frame + 1;
    std::printf("round %d: death at %ld, x %.0f\n", round, d, base.max_x);
    bool found = false;
    double best_x = base.max_x;
    std::vector<Event> best;
    long best_commit = committed;
    auto attempt = [&](std::vector<Event> cand, long commit) {
      const replay::Outcome o = play(n, replay::parse(script_text(cand)), 5000, true);
      const double x = o.goal ? 1e9 : o.max_x;
      if (x > best_x + 1) {
        best_x = x, best = cand, best_commit = commit;
        if (o.goal || x > base.max_x + 48) found = true;
      }
    };
    for (long j = d - 1; j > std::max(committed, d - 70) && !found; --j) {
      for (int hold : {1, 3, 6, 10, 16, 24, 40}) {
        std::vector<Event> cand = events;
        cand.push_back({j, true, ' '});
        cand.push_back({j + hold, false, ' '});
        attempt(cand, j + hold);
        if (found) break;
      }
    }
    for (long j = d - 1; j > std::max(committed, d - 90) && !found; j -= 3) {
      for (int wait : {10, 20, 30, 45, 60, 90, 120}) {
        std::vector<Event> cand = events;
        cand.push_back({j, false, 'D'});
        cand.push_back({j + wait, true, 'D'});
        attempt(cand, j + wait);
        if (found) break;
      }
    }
    if (best.empty()) {
      std::printf("stuck at level %d:\n%s", n, script_text(events).c_str());
      FAIL();
    }
    events = best;
    committed = best_commit;
  }
  FAIL() << "no input found";
}

}  // namespace
