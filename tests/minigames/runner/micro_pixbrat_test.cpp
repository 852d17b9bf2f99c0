// PLATFORM! on the stand-in manager: its screens by level, the jump by key or click, walls that only
// waste time, the wrap to the first screen, the loss at once by a fall or a hazard, the win by the
// trophy, and the same share of the turn's time at a faster chain.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "minigames/microgame_stage.h"
#include "minigames/runner/micro_pixbrat.h"
#include "minigames/runner/pixbrat_levels.h"
#include "minigames/runner/pixbrat_tiles.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace minitest {
namespace {

using game::oMicrogame_Pixbrat;
using game::PixbratLevel;

// Drives single turns of PLATFORM! frame by frame and checks how each starts, goes on and ends. A
// test takes the live game from play(), sets its fields or sends input, steps the harness, then
// reads the game, the shared global::MicrogameWin and the manager's timer and Result. Ending a
// turn destroys the game object, so later checks look it up again instead of using the old
// pointer. Tests that play several turns destroy the manager in between and run a frame to begin
// afresh.
constexpr const char* kObject = "oMicrogame_Pixbrat";

class Platform : public MicrogameTest {
 protected:
  void SetUp() override {
    MicrogameTest::SetUp();
    start_stage();
  }
  oMicrogame_Pixbrat* play(int level, double speed = 1) {
    turn(kObject, level, speed);
    return game<oMicrogame_Pixbrat>();
  }
  static int confirm() { return game::input_binding(game::slot::Confirm); }
  // A plain floor with the given walls at floor height.
  static PixbratLevel floor_with_wall(int column) {
    // Cells are 32 units wide and high, indexed by row and then column: row 4 is the floor at y
    // 128, row 3 the space the runner passes through at y 96.
    PixbratLevel l;
    for (auto& c : l[4]) c.type = &game::oPixbrat_Floor::static_type();
    l[3][static_cast<size_t>(column)].type = &game::oPixbrat_Wall::static_type();
    return l;
  }
};

TEST_F(Platform, ItStartsAtTwiceTheChainsSpeedWithOneLifeNoCountdownAndItsLevelsTwoScreens) {
  struct Case {
    int level;
    double speed;
    const char* first;
    const char* second;
  } cases[] = {{0, 1, "P0-1", "P0-2"}, {1, 1.5, "P1-1", "P1-2"}, {2, 2, "P2-1", "P2-2"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    // Set to true beforehand, so that the false expected below proves that starting the turn
    // resets it.
    global::MicrogameWin = true;
    clear_sounds();
    oMicrogame_Pixbrat* g = play(k.level, k.speed);
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(global::MicrogameWin);
    EXPECT_EQ(g->Speed, 2 * k.speed);
    EXPECT_EQ(g->Lives, 1);
    EXPECT_EQ(g->StartupFrames, 0);
    ASSERT_EQ(g->LevelQueue.size(), 2u);
    auto cells = [](const char* key) {
      for (const auto& s : game::pixbrat_screens())
        if (s.key == key) return s.cells;
      return PixbratLevel{};
    };
    EXPECT_EQ(g->LevelQueue[0], cells(k.first));
    EXPECT_EQ(g->LevelQueue[1], cells(k.second));
    EXPECT_EQ(starts("sfxBitBoost"), 1);
    h->run(2);
    EXPECT_GT(g->x, 0) << "running at once";
    EXPECT_EQ(starts("sfxBitCountdown"), 0);
    for (const auto& r : rt::audio::trace()) EXPECT_NE(r.name, "mus_Pixbrat");
    rt::instance_destroy(g);
    rt::instance_destroy(manager);
    h->run(1);
  }
}

TEST_F(Platform, AClickJumpsAsTheConfirmKeyDoesAndPressesInTheAirDoNothing) {
  for (bool click : {false, true}) {
    SCOPED_TRACE(click ? "click" : "key");
    oMicrogame_Pixbrat* g = play(0);
    h->run(2);
    // Both ways let one frame run with the press in effect. The mouse release is only seen by the
    // next frame.
    auto press = [&] {
      if (click) {
        h->button_down();
        h->run(1);
        h->button_up();
      } else {
        h->tap(confirm());
        h->run(1);
      }
    };
    press();
    EXPECT_LT(g->YVelocity, 0);
    EXPECT_LT(g->y, 96);
    h->run(3);
    const double before = g->YVelocity;
    press();
    // The velocity changes by one frame of gravity alone, 0.1 times the speed 2 squared, or 0.4. A
    // second jump would have thrown it back upward.
    EXPECT_NEAR(g->YVelocity, before + 0.1 * 2 * 2, 1e-9);
    rt::instance_destroy(g);
    rt::instance_destroy(manager);
    h->run(2);
  }
}

TEST_F(Platform, RunningIntoAWallOnlyWastesTime) {
  oMicrogame_Pixbrat* g = play(0);
  // The first screen is already built by now, so changing the queue has no effect on it until
  // generate_level lays the tiles out again.
  g->LevelQueue = {floor_with_wall(3), floor_with_wall(3)};
  g->generate_level(0);
  h->run(250);  // of the turn's 300
  ASSERT_EQ(game<oMicrogame_Pixbrat>(), g);
  EXPECT_EQ(g->Lives, 1);
  EXPECT_EQ(g->StuckOnWallCounter, 0);
  EXPECT_FALSE(g->blinked_out());
  // The wall in column 3 begins at 3 * 32 = 96, and the runner's front is 24 past x, so he stands
  // pressed against it at x 72.
  EXPECT_EQ(g->x + 24, 96);
}

TEST_F(Platform, LeavingTheSecondScreenWithoutTheTrophyBringsTheFirstBack) {
  oMicrogame_Pixbrat* g = play(0);
  const double speed = g->Speed;
  g->Level = 1;
  g->generate_level(1);
  g->x = 304.5;
  g->y = 96;
  h->run(1);
  EXPECT_EQ(g->Level, 2);
  // Level keeps counting up while the index wraps over the queue's two screens: 2 gives 0.
  EXPECT_EQ(g->screen_index(), 0);
  EXPECT_EQ(g->Speed, speed) << "no speed-up";
  // The first screen's gap at column 6.
  bool gap = true;
  for (game::oPixbrat_Floor* f : rt::instances_of<game::oPixbrat_Floor>())
    gap &= !(f->x == 192 && f->y == 128);
  EXPECT_TRUE(gap);
}

TEST_F(Platform, AFallOrAHazardEndsTheTurnAtOnceAsLost) {
  for (bool fall : {true, false}) {
    SCOPED_TRACE(fall ? "fall" : "hazard");
    clear_sounds();
    oMicrogame_Pixbrat* g = play(1);
    h->run(1);
    // Shows that plenty of time was left, so the timer of at most 1 below comes from the loss and
    // not from time running down.
    ASSERT_GT(manager->MicrogameTimer, 4);
    if (fall)
      g->y = 170;
    else
      rt::instance_create_depth<game::oPixbrat_SpikeTrap3>(g->x, g->y, 0);
    h->run(1);
    EXPECT_EQ(game<oMicrogame_Pixbrat>(), nullptr) << "gone without shrinking";
    EXPECT_EQ(rt::instance_first<game::oPixbrat_Object>(), nullptr);
    EXPECT_LE(manager->MicrogameTimer, 1);
    EXPECT_FALSE(global::MicrogameWin);
    EXPECT_EQ(starts("sfxBitPunish"), 1);
    EXPECT_EQ(starts("sfxBitFail"), 1);
    run_out();
    EXPECT_FALSE(manager->Result);
    rt::instance_destroy(manager);
    h->run(1);
  }
}

TEST_F(Platform, TheTrophyWinsAndTheWindowShrinksAway) {
  oMicrogame_Pixbrat* g = play(0);
  g->Level = 1;
  g->generate_level(1);
  auto* trophy = rt::instance_first<game::oPixbrat_Trophy>();
  ASSERT_NE(trophy, nullptr);
  // Overlaps the trophy at once, and with no vertical speed the runner is still on it when the
  // frame checks for contact.
  g->x = trophy->x - 4;
  g->y = trophy->y;
  g->YVelocity = 0;
  h->run(1);
  EXPECT_TRUE(g->Completed);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1);
  EXPECT_EQ(rt::instance_first<game::oPixbrat_Object>(), nullptr);
  // Taken while the game still exists: it is destroyed during the 40 frames below, after which g
  // must not be read.
  const rt::InstanceId id = g->id();
  h->run(40);
  EXPECT_EQ(rt::World::get().find_by_id(id), nullptr);
  run_out();
  EXPECT_TRUE(manager->Result);
}

// Plays level 0 by jumping at the same places whatever the speed: a jump's path on the screen does not
// depend on it. The frames until the trophy.
int play_level_0(MicrogameTest& t, double speed) {
  t.turn(kObject, 0, speed);
  oMicrogame_Pixbrat* g = t.game<oMicrogame_Pixbrat>();
  // Over the gap in column 6 on the first screen; up onto the blocks of the second, then higher.
  const double jumps[2][2] = {{170, -1}, {84, 178}};
  int frames = 0;
  // Marks each jump as used. Without it the runner would jump again on landing, since x is still
  // past the take-off point.
  bool done[2][2] = {};
  while (frames < 1000 && !g->Completed && t.game<oMicrogame_Pixbrat>()) {
    const int s = g->screen_index();
    // A jump whose place is passed in the air waits for the landing; a place of -1 means no jump.
    for (int j = 0; j < 2; ++j)
      if (jumps[s][j] >= 0 && !done[s][j] && g->x >= jumps[s][j] && g->on_ground()) {
        done[s][j] = true;
        t.h->tap(game::input_binding(game::slot::Confirm));
      }
    t.h->run(1);
    ++frames;
  }
  EXPECT_TRUE(t.game<oMicrogame_Pixbrat>() && g->Completed) << "at speed " << speed;
  return frames;
}

TEST_F(Platform, AtAFasterChainTheTimeNeededStaysTheSameShareOfTheTimeAllowed) {
  const double allowed = game::find_microgame(kObject)->seconds_at(0) * 60;
  const int at_1 = play_level_0(*this, 1);
  EXPECT_LT(at_1, allowed) << "level 0 fits its turn";
  h->run(60);  // the window shrinks away
  ASSERT_EQ(game<oMicrogame_Pixbrat>(), nullptr);
  rt::instance_destroy(manager);
  h->run(1);
  const int at_15 = play_level_0(*this, 1.5);
  // At 1.5 the turn allows 300 / 1.5 = 200 frames, so a run of 240 frames at speed 1 should take
  // about 160, a share of 0.8 both times.
  const double share_1 = at_1 / allowed, share_15 = at_15 / (allowed / 1.5);
  EXPECT_NEAR(share_15, share_1, 0.02);
}

}  // namespace
}  // namespace minitest
