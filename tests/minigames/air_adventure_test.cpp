// Air Adventure as a host runs it, and FLOAT! on the stand-in manager: the clicks that flap and those
// that do not, the pause, the crash at the screen's edges, the pairs' scoring and spacing, the trophy;
// and the turn's launch, levels, flap and loss.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/game_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/air/air_adventure.h"

namespace minitest {
namespace {

using game::oAA_BB;
using game::oAA_Wall;
using game::oMicrogame_AirAdventure;
using game::oMinigame_AirAdventure;

constexpr int kSpace = 32;  // the confirm slot's default key

// Counts queued toasts, not the unlocked flag, so a trophy announced twice gives 2 where the flag
// alone would look the same.
int trophy_toasts(game::Trophy t) {
  return static_cast<int>(std::count_if(global::TrophyQueue.begin(), global::TrophyQueue.end(),
                                        [&](const auto& e) { return e.TrophyID == static_cast<int>(t); }));
}

// A game's entry in a table by game index, 0 where the table is shorter.
double entry(const std::vector<double>& table, size_t game) {
  return game < table.size() ? table[game] : 0;
}

// A cloud pair as made: its place in scroll coordinates and the opening between its columns.
struct Pair {
  double at, opening;
};
// The newest pair among the columns.
Pair newest_pair() {
  // Relies on instances_of listing columns in creation order and on a pair being made lower column
  // first, so the last entry is the upper one. It needs at least one pair, because the unsigned
  // size() - 2 would wrap on a shorter list.
  std::vector<oAA_Wall*> w = rt::instances_of<oAA_Wall>();
  const oAA_Wall& upper = *w[w.size() - 1];
  const oAA_Wall& lower = *w[w.size() - 2];
  // A column is 96 high, so upper.y + 96 is the upper column's bottom edge, and the opening runs
  // from there down to the lower column's y.
  return {lower.XPosition, lower.y - (upper.y + 96)};
}
// The pairs in creation order, the starting column left out.
std::vector<Pair> pairs() {
  std::vector<Pair> out;
  std::vector<oAA_Wall*> w = rt::instances_of<oAA_Wall>();
  // Spawner marks the lower column of a pair, and the entry after it is its upper one. Writing i +
  // 1 < size() keeps w[i + 1] in range and also copes with an empty list, where size() - 1 would
  // wrap.
  for (size_t i = 0; i + 1 < w.size(); ++i)
    if (w[i]->Spawner) out.push_back({w[i]->XPosition, w[i]->y - (w[i + 1]->y + 96)});
  return out;
}

// The helpers leave the game in a known state between frames: open() has run one frame and not
// flapped, click() has run exactly the frame that saw the button down. The frame counts in the
// tests depend on this, so an extra run in a helper shifts them.
class AirAdventure : public MinigameTest {
 protected:
  // A game opened, its first frame run, the pointer in the window.
  oMinigame_AirAdventure* open() {
    auto* g = make_game<oMinigame_AirAdventure>();
    h->mouse(80, 72);
    h->run(1);
    return g;
  }
  // A left click in the window: down for one frame, which runs, then up.
  void click() {
    h->mouse(80, 72);
    h->button_down();
    h->run(1);
    h->button_up();
  }
  // The starting column taken away, so BB may fall past y 96 at the left edge.
  static void clear_start() {
    for (oAA_Wall* w : rt::instances_of<oAA_Wall>())
      if (w->XPosition == 0) rt::instance_destroy(w);
  }
};

// The button goes down before the game exists, so its first frame sees a press that belongs to the
// host. Two frames later WaitFrames has reached 0 and a fresh click counts.
TEST_F(AirAdventure, TheOpeningClickDoesNotFlapAndTheNextOneDoes) {
  start();
  h->mouse(80, 72);
  h->button_down();
  auto* g = make_game<oMinigame_AirAdventure>();
  h->run(1);  // the host's click is still down as the game's first frame runs
  h->button_up();
  h->run(1);
  EXPECT_FALSE(g->Started);
  EXPECT_EQ(g->WaitFrames, 0);
  EXPECT_EQ(starts("sfxBitPlace"), 0);
  ASSERT_NE(g->bb(), nullptr);
  EXPECT_EQ(g->bb()->y, 96) << "BB waits on the starting column";
  click();
  EXPECT_TRUE(g->Started);
  // A flap sets the speed to -2.5, BB moves by it, and gravity is added last. One frame therefore
  // gives y 96 - 2.5 = 93.5 and a speed of -2.35; with gravity applied before the move, y would be
  // 93.65.
  EXPECT_DOUBLE_EQ(g->BBSpeed, -2.5 + 0.15);
  EXPECT_DOUBLE_EQ(g->bb()->y, 96 - 2.5);
  EXPECT_EQ(starts("sfxBitPlace"), 1);
  // A click outside the window flaps nothing.
  h->run(5);
  // Taken just before the outside click, so that the one frame may add gravity and nothing else. A
  // flap would have reset the speed to -2.35.
  const double speed = g->BBSpeed;
  h->mouse(400, 300);
  h->button_down();
  h->run(1);
  h->button_up();
  EXPECT_DOUBLE_EQ(g->BBSpeed, speed + 0.15);
  EXPECT_EQ(starts("sfxBitPlace"), 1);
}

TEST_F(AirAdventure, TheConfirmKeyPausesOnlyAfterTheFirstFlapAndThePauseFreezesTheFlight) {
  start();
  auto* g = open();
  h->tap(kSpace);
  h->run(1);
  EXPECT_FALSE(g->Paused) << "no pause before the first flap";
  click();
  h->run(3);
  h->tap(kSpace);
  h->run(1);
  ASSERT_TRUE(g->Paused);
  // Read after the frame that set the pause, since that is the state that has to hold through the
  // 31 frames that follow.
  const double y = g->bb()->y, travelled = g->DistanceTravelled, speed = g->BBSpeed;
  const double cloud = rt::instances_of<oAA_Wall>().back()->x;
  click();  // a click while paused flaps nothing either
  h->run(30);
  EXPECT_EQ(g->bb()->y, y);
  EXPECT_EQ(g->DistanceTravelled, travelled);
  EXPECT_EQ(g->BBSpeed, speed);
  EXPECT_EQ(rt::instances_of<oAA_Wall>().back()->x, cloud);
  EXPECT_EQ(g->bb()->image_index, 3);
  h->tap(kSpace);
  h->run(1);
  EXPECT_FALSE(g->Paused);
  // The frame that lifts the pause already flies, so the distance is one further on, not equal.
  EXPECT_EQ(g->DistanceTravelled, travelled + 1);
}

TEST_F(AirAdventure, BBCrashesAboveTheTopAndBelow160ButNotOnThem) {
  struct Case {
    double y;
    // Both limits are inclusive: 0 and 160 survive, and a hundredth of a pixel beyond either one
    // crashes.
    bool crashes;
  } cases[] = {{-0.01, true}, {0, false}, {80, false}, {160, false}, {160.01, true}};
  start();
  for (const Case& c : cases) {
    // A crash would carry over into the next case, so each one gets a game of its own.
    close_games();
    auto* g = open();
    click();
    clear_start();
    clear_sounds();
    g->bb()->y = c.y;
    // With no speed the frame's move adds nothing, and the crash test sees exactly the y of the
    // case.
    g->BBSpeed = 0;
    h->run(1);
    EXPECT_EQ(g->Dead, c.crashes) << c.y;
    EXPECT_EQ(starts("sfxBitExplosion"), c.crashes ? 1 : 0) << c.y;
    if (c.crashes) {
      // The crash replaces the speed with -3 and the same frame's gravity follows, which leaves
      // -2.85.
      EXPECT_DOUBLE_EQ(g->BBSpeed, -3 + 0.15) << "the last hop";
    }
  }
}

TEST_F(AirAdventure, ACrashFallsFor120FramesAlsoWhilePausedThenANewAttemptWaits) {
  start();
  auto* g = open();
  click();
  g->Score = 7;
  g->Multiplier = 3;
  // Any y above the top will do, as the edge test alone causes the crash on the next frame.
  g->bb()->y = -1;
  h->run(1);
  ASSERT_TRUE(g->Dead);
  h->tap(kSpace);
  h->run(1);
  EXPECT_TRUE(g->Paused);
  const double y = g->bb()->y;
  h->run(10);
  EXPECT_NE(g->bb()->y, y) << "the fall goes on while paused";
  EXPECT_TRUE(g->bb()->image_index == 5 || g->bb()->image_index == 6);
  // The crash frame itself is not counted. The pause frame, the 10 and these 108 make 1 + 10 + 108
  // = 119.
  h->run(108);
  EXPECT_EQ(g->DeathFrames, 119) << "counted from the frame after the crash";
  EXPECT_TRUE(g->Dead);
  h->run(1);
  EXPECT_EQ(g->DeathFrames, 120);
  // Reaching 120 does not reset anything yet; the new attempt is set up one frame later.
  h->run(1);
  EXPECT_FALSE(g->Dead);
  EXPECT_FALSE(g->Started);
  EXPECT_FALSE(g->Paused);
  EXPECT_EQ(g->Score, 0);
  EXPECT_EQ(g->Multiplier, 1);
  EXPECT_EQ(g->bb()->y, 96);
  EXPECT_EQ(rt::instance_number<oAA_BB>(), 1);
  // Three pairs of two columns and the single starting column make 7. A higher number would mean
  // the old attempt's clouds had stayed behind.
  EXPECT_EQ(rt::instance_number<oAA_Wall>(), 7) << "the starting column and three pairs";
}

TEST_F(AirAdventure, TheTenthPairPaysOneRaisesTheMultiplierAndTheEleventhPaysTwo) {
  start();
  auto* g = open();
  click();
  clear_sounds();
  g->Score = 9;
  // Setting the flag by hand scores a pair without flying to it, and leaves the columns themselves
  // alone.
  g->Passing = true;  // a column has just slid past the left edge
  h->run(1);
  EXPECT_EQ(g->Score, 10);
  // The tenth pair is paid at the old multiplier, 1, before it rises to 2. The eleventh is paid 2,
  // which brings the total below to 3.
  EXPECT_EQ(global::TokensPerMinigame[1], 1);
  EXPECT_EQ(g->Multiplier, 2);
  EXPECT_EQ(starts("sfxBitBoost"), 1);
  EXPECT_GT(g->BonusFrames, 0) << "MULTIPLIER UP! shows";
  EXPECT_EQ(entry(global::HiScores, 1), 10);
  EXPECT_EQ(entry(global::HiScoresOverall, 1), 10);
  g->Passing = true;
  h->run(1);
  EXPECT_EQ(g->Score, 11);
  EXPECT_EQ(global::TokensPerMinigame[1], 3);
  EXPECT_EQ(starts("sfxBitBoost"), 1);
  // The frame that raised the multiplier already counts toward the notice. That one, the eleventh
  // pair's and these 117 make 119, and the next frame is the 120th.
  h->run(117);
  EXPECT_GT(g->BonusFrames, 0);
  h->run(1);
  EXPECT_EQ(g->BonusFrames, 0) << "120 frames of the notice";
}

TEST_F(AirAdventure, ThirtyPairsUnlockTheTrophyOnce) {
  start();
  auto* g = open();
  // The second round reaches 30 again in a new attempt of the same game, so a toast queued per
  // attempt would show up as a count of 2.
  for (int attempt = 0; attempt < 2; ++attempt) {
    click();
    g->Score = 29;
    g->Passing = true;
    h->run(1);
    ASSERT_EQ(g->Score, 30) << attempt;
    // Makes the next frame begin a new attempt, without the wait that follows a crash.
    g->Initialize = true;
    h->run(1);
  }
  EXPECT_EQ(trophy_toasts(game::Trophy::AirAdventureScore), 1);
}

TEST_F(AirAdventure, EachPairIsCountedOnceAsItLeavesTheScreen) {
  start();
  auto* g = open();
  click();
  clear_start();
  // BB held in the middle of the first opening, where nothing can hit it.
  std::vector<Pair> ahead = pairs();
  ASSERT_EQ(ahead.size(), 3u);
  // Index 0 is the first pair's lower column only because clear_start() has taken away the
  // starting column, which was created before it.
  auto* lower = rt::instances_of<oAA_Wall>()[0];
  ASSERT_TRUE(lower->Spawner);
  const double middle = lower->y - ahead[0].opening / 2;
  const int scored = g->Score;
  // The loop also ends on a crash. Otherwise a new attempt would start after the death wait and
  // reset both Dead and the score, hiding what happened.
  while (g->DistanceTravelled < 128 + 32 + 16 && !g->Dead) {
    // Position and speed are both put back before every frame, so gravity never builds up and BB
    // stays within reach of the middle.
    g->bb()->y = middle;
    g->BBSpeed = 0;
    h->run(1);
  }
  EXPECT_FALSE(g->Dead);
  EXPECT_EQ(g->Score, scored + 1);
  EXPECT_EQ(pairs().size(), 3u) << "the next pair was made as the first went";
}

TEST_F(AirAdventure, OpeningsNarrowTo48AtPair33AndTheSpacingTo72FromPair144) {
  start();
  auto* g = open();
  std::vector<Pair> made = pairs();
  // 150 pairs are needed because the last case compares pair 149 with the one after it. No frame
  // runs meanwhile, so nothing scrolls away and newest_pair() sees each pair just made.
  while (made.size() < 150) {
    g->create_cloud_pair();
    made.push_back(newest_pair());
  }
  struct Case {
    int pair;        // from 1
    double opening;  // of this pair
    // Openings follow 64 - 0.5 * (pair - 1) down to 48: pair 32 has 48.5 and pair 33 has 48. From
    // pair 33 the gap is 128 - 0.5 * (pair - 33) rounded down, with 72 as its floor: pair 34 gives
    // 127.5, so 127, and pair 144 gives 72.5, so 72.
    double gap;      // to the next
  } cases[] = {{1, 64, 128},  {2, 63.5, 128}, {32, 48.5, 128}, {33, 48, 128}, {34, 48, 127},
               {35, 48, 127}, {36, 48, 126},  {143, 48, 73},   {144, 48, 72}, {149, 48, 72}};
  EXPECT_EQ(made[0].at, 128);
  EXPECT_EQ(made[1].at, 256);
  EXPECT_EQ(made[2].at, 384);
  for (const Case& c : cases) {
    const size_t i = static_cast<size_t>(c.pair - 1);
    EXPECT_DOUBLE_EQ(made[i].opening, c.opening) << c.pair;
    EXPECT_DOUBLE_EQ(made[i + 1].at - made[i].at, c.gap) << c.pair;
  }
  for (const oAA_Wall* w : rt::instances_of<oAA_Wall>()) {
    // The starting column belongs to no pair and is not bound by these limits.
    if (w->XPosition == 0) continue;
    if (w->Spawner)
      EXPECT_LE(w->y, 136) << "at least 8 px of the lower column show";
    else
      EXPECT_GE(w->y + 96, 4) << "at least 4 px of the upper column show";
  }
}

TEST_F(AirAdventure, ClosingTheGameTakesBBAndTheCloudsAlong) {
  start();
  open();
  // Without columns to begin with, the zero after closing would prove nothing.
  ASSERT_GT(rt::instance_number<oAA_Wall>(), 0);
  close_games();
  EXPECT_EQ(rt::instance_number<oAA_Wall>(), 0);
  EXPECT_EQ(rt::instance_number<oAA_BB>(), 0);
}

// ---- FLOAT! ----

class FloatTurn : public MicrogameTest {};

TEST_F(FloatTurn, LeftAloneItRisesFallsAndLosesWithTheTimeCut) {
  start_stage();
  turn("oMicrogame_AirAdventure");
  auto* g = game<oMicrogame_AirAdventure>();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->Started) << "launched at once";
  EXPECT_TRUE(global::MicrogameWin);
  const double launch_y = g->bb()->y;
  EXPECT_LT(launch_y, 96);
  h->run(10);
  // The launch speed of 3.5 loses 0.15 a frame and lasts about 23 frames, so after ten more BB is
  // still on its way up.
  EXPECT_LT(g->bb()->y, launch_y) << "still rising";
  ASSERT_TRUE(h->run_until([&] { return g->Dead; }, 200));
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0) << "the crash cuts the turn";
  EXPECT_GT(manager->Frames, 30);
  run_out();
  EXPECT_FALSE(manager->Result);
  EXPECT_LE(manager->Frames, 3.5 * 60);
}

TEST_F(FloatTurn, TheLaunchScrollAndGravityFollowTheSpeed) {
  struct Case {
    double speed;
  } cases[] = {{1}, {1.5}, {2}};
  start_stage();
  for (const Case& c : cases) {
    // Removes the previous case's game and manager, so that game<>() finds the turn just opened.
    // The third speed test and the level test below both depend on it.
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    turn("oMicrogame_AirAdventure", 0, c.speed);
    auto* g = game<oMicrogame_AirAdventure>();
    const double s = c.speed;
    // Speeds grow with s and gravity with s squared, which keeps the height of a hop the same and
    // only shortens its time. At s = 2 the launch gives -7 + 0.6 = -6.4 and y 89.
    EXPECT_DOUBLE_EQ(g->BBSpeed, -3.5 * s + 0.15 * s * s) << s;
    EXPECT_DOUBLE_EQ(g->bb()->y, 96 - 3.5 * s) << s;
    EXPECT_DOUBLE_EQ(g->DistanceTravelled, s) << s;
    // A click anywhere flaps, outside the window too.
    h->mouse(5, 5);
    h->button_down();
    h->run(1);
    h->button_up();
    // The flap replaces the speed whatever it was, so the launch leaves no trace: -5 + 0.6 = -4.4
    // at s = 2.
    EXPECT_DOUBLE_EQ(g->BBSpeed, -2.5 * s + 0.15 * s * s) << s;
  }
}

TEST_F(FloatTurn, EachLevelStartsWithANarrowerOpeningAndCloserPairs) {
  struct Case {
    int level;
    // Each level takes 4 off the first opening and 16 off the first gap.
    double opening, gap;
  } cases[] = {{0, 64, 128}, {1, 60, 112}, {2, 56, 96}};
  start_stage();
  for (const Case& c : cases) {
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    turn("oMicrogame_AirAdventure", c.level);
    std::vector<Pair> p = pairs();
    ASSERT_EQ(p.size(), 3u) << c.level;
    EXPECT_EQ(p[0].at, 128) << c.level;
    EXPECT_DOUBLE_EQ(p[0].opening, c.opening) << c.level;
    EXPECT_DOUBLE_EQ(p[1].at - p[0].at, c.gap) << c.level;
  }
}

TEST_F(FloatTurn, TheConfirmKeyFlapsOnceTheWaitIsOverAndAPairPaysOneTokenAlone) {
  start_stage();
  // Pressed before the turn exists, so that its first frame already finds the key down. The
  // release then gets a frame of its own, which makes the tap a new press.
  h->press(kSpace);
  turn("oMicrogame_AirAdventure");
  auto* g = game<oMicrogame_AirAdventure>();
  EXPECT_EQ(starts("sfxBitPlace"), 0) << "the key held as the turn opens";
  h->release(kSpace);
  h->run(1);
  h->tap(kSpace);
  h->run(1);
  EXPECT_EQ(starts("sfxBitPlace"), 1);
  EXPECT_FALSE(g->Paused) << "the key never pauses the turn";
  // The same set-up raises the multiplier and shows the notice in the hosted game; here the tenth
  // pair must only add to the score.
  g->Score = 9;
  g->Passing = true;
  h->run(1);
  EXPECT_EQ(g->Score, 10);
  EXPECT_EQ(g->Multiplier, 1);
  EXPECT_EQ(g->BonusFrames, 0);
  EXPECT_EQ(starts("sfxBitBoost"), 0);
  EXPECT_EQ(global::TokensPerMinigame[1], 0);
  EXPECT_EQ(entry(global::HiScores, 1), 0);
}

}  // namespace
}  // namespace minitest
