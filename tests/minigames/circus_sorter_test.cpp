// Circus Sorter as a host runs it, and SORT! on the stand-in manager: the spawn schedule and its
// shrinking gaps, the wandering and the turn at the edges, the grab and the drag, right and wrong sorts,
// the countdown and its flash, the mascots' hops, the game over and its restart; and the turn won by
// sorting every robot or lost by a wrong sort.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/sorter/circus_sorter.h"
#include "minigames/sorter/sorter_robot.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"

namespace minitest {
namespace {

using game::oCS_Wumbit;
using game::oMicrogame_CircusSorter;
using game::oMinigame_CircusSorter;

constexpr int kSpace = 32;  // the confirm slot's default key

std::vector<oCS_Wumbit*> robots() {
  std::vector<oCS_Wumbit*> out;
  rt::with<oCS_Wumbit>([&](oCS_Wumbit* r) { out.push_back(r); });
  return out;
}

void remove_robots() {
  rt::instance_destroy(oCS_Wumbit::static_type());
}

class CircusSorter : public MinigameTest {
 protected:
  // A game opened and unpaused by the confirm key, with no robot coming on its own.
  oMinigame_CircusSorter* open() {
    auto* g = make_game<oMinigame_CircusSorter>();
    h->run(1);
    EXPECT_TRUE(g->Paused) << "it opens paused";
    h->tap(kSpace);
    h->run(1);
    EXPECT_FALSE(g->Paused);
    remove_robots();
    hold_back(*g);
    return g;
  }
  // The schedule kept from spawning for the rest of the test.
  static void hold_back(oMinigame_CircusSorter& g) { g.SpawnTimer = 1; }
  // A robot of a kind, placed and moving as asked.
  static oCS_Wumbit* robot(oMinigame_CircusSorter& g, bool wumbit, double x, double y, double xs = 0,
                           double ys = 0) {
    oCS_Wumbit* r = g.spawn_baby(-1, 0);
    r->set_kind(wumbit);
    r->x = x;
    r->y = y;
    r->XSpeed = xs;
    r->YSpeed = ys;
    return r;
  }
  // Grabs a robot by its middle, then moves the pointer by (dx, dy) with the button held: two frames.
  void grab_and_move(const oCS_Wumbit& r, double dx, double dy) {
    double px = r.x + 8, py = r.y + 8;
    h->mouse(px, py);
    h->button_down();
    h->run(1);
    h->mouse(px + dx, py + dy);
    h->run(1);
  }
  // A grab, a drag out to one side, and the frame the robot sees it there.
  void sort_out(const oCS_Wumbit& r, int side) {
    grab_and_move(r, side < 0 ? 20 - r.x : 136 - r.x, 0);
    h->run(1);
    h->button_up();
    h->run(1);
  }
};

// Every spawn of a long game: the frame it came on, the phase it came in and its robots' start.
struct Spawn {
  long frame = 0;
  int phase = 0;
  std::vector<std::pair<double, double>> robots;  // (y, XSpeed)
};

TEST_F(CircusSorter, TheScheduleBringsItsRobotsPerPhaseAndThenShrinksTheGapsToTwentyFrames) {
  start();
  auto* g = open();
  g->SpawnTimer = 0;
  g->BabiesMade = 0;
  std::vector<Spawn> spawns;
  // Phases 0 to 6 take 5680 frames, phase 7's gaps down to 20 another 2500.
  for (long f = 0; f < 8300; ++f) {
    int phase = static_cast<int>(std::floor(g->BabiesMade / 8));
    h->run(1);
    std::vector<oCS_Wumbit*> made = robots();
    if (!made.empty()) {
      Spawn s{f, phase, {}};
      for (oCS_Wumbit* r : made) s.robots.push_back({r->y, r->XSpeed});
      spawns.push_back(s);
    }
    remove_robots();
  }
  ASSERT_FALSE(g->Dead);
  std::map<int, int> per_phase;
  for (const Spawn& s : spawns) per_phase[s.phase] += static_cast<int>(s.robots.size());
  const int expected[] = {8, 12, 16, 16, 16, 16, 20};
  for (int p = 0; p < 7; ++p) EXPECT_EQ(per_phase[p], expected[p]) << "phase " << p;
  EXPECT_EQ(spawns.front().frame, 0) << "the first comes on the first running frame";

  // The gaps: 100 (60 in phase 3, 90 in phase 5) up to phase 7, then 100, 99, 97 ... 21, 20, 20.
  std::vector<long> late;
  for (size_t i = 1; i < spawns.size(); ++i) {
    long gap = spawns[i].frame - spawns[i - 1].frame;
    int phase = spawns[i].phase;
    if (phase < 7) {
      EXPECT_EQ(gap, phase == 3 ? 60 : phase == 5 ? 90 : 100) << "spawn " << i << " in phase " << phase;
    } else {
      late.push_back(gap);
    }
  }
  std::vector<long> want = {100, 99};
  for (long gap = 97; gap >= 21; gap -= 2) want.push_back(gap);
  want.push_back(20);
  want.push_back(20);
  ASSERT_GE(late.size(), want.size());
  late.resize(want.size());
  EXPECT_EQ(late, want);

  // What each phase sends: sides by the spawn count, directions by the phase.
  for (const Spawn& s : spawns) {
    std::multiset<double> ys, speeds;
    for (auto [y, xs] : s.robots) {
      ys.insert(y);
      speeds.insert(xs);
    }
    bool top = s.robots.front().first == 16;
    if (s.phase == 1 && top) {
      EXPECT_EQ(*speeds.begin(), -*speeds.rbegin()) << "two going opposite ways";
    }
    if (s.phase == 1 && !top) {
      EXPECT_NE(*speeds.begin(), 0) << "one going sideways";
    }
    if (s.phase == 4) {
      EXPECT_EQ(ys, (std::multiset<double>{16, 120})) << "one from each belt";
    }
    if (s.phase >= 7 || (s.phase == 6 && top)) {
      EXPECT_EQ(speeds, (std::multiset<double>{-0.25, 0, 0.25})) << "phase " << s.phase;
    }
    if (s.phase != 4) {
      EXPECT_EQ(ys.count(s.robots.front().first), ys.size()) << "one belt";
    }
  }
  // Phase 3 alternates the belts with every half step.
  std::vector<double> phase3;
  for (const Spawn& s : spawns)
    if (s.phase == 3) phase3.push_back(s.robots.front().first);
  ASSERT_EQ(phase3.size(), 16u);
  for (size_t i = 0; i < phase3.size(); ++i) EXPECT_EQ(phase3[i], i % 2 ? 120 : 16) << "half step " << i;
}

TEST_F(CircusSorter, OnlyRunningFramesCountTowardTheNextSpawn) {
  start();
  auto* g = open();
  g->SpawnTimer = 0;
  h->run(1);
  EXPECT_EQ(robots().size(), 1u);
  remove_robots();
  h->run(50);
  h->tap(kSpace);  // paused for 200 frames
  h->run(200);
  EXPECT_TRUE(robots().empty());
  h->tap(kSpace);
  h->run(49);
  EXPECT_TRUE(robots().empty());
  h->run(1);
  EXPECT_EQ(robots().size(), 1u) << "100 running frames after the first";
}

TEST_F(CircusSorter, ARobotDroppedInsideWandersOnFromWhereItWasDroppedWithItsOldVelocity) {
  start();
  auto* g = open();
  oCS_Wumbit* r = robot(*g, true, 60, 60, 0.25, -0.25);
  grab_and_move(*r, 20, 10);
  const double dropped_x = r->x, dropped_y = r->y;
  EXPECT_NEAR(dropped_x, 80.25, 1e-9) << "the pointer's offset is kept";
  EXPECT_TRUE(r->Grabbed);
  h->button_up();
  h->run(1);
  h->run(1);
  EXPECT_FALSE(r->Grabbed);
  EXPECT_NEAR(r->x, dropped_x + 0.25, 1e-9);
  EXPECT_NEAR(r->y, dropped_y - 0.25, 1e-9);
}

TEST_F(CircusSorter, ARobotGoingStraightOnlyGoesUpAndDownTurningAtTheBelts) {
  start();
  auto* g = open();
  oCS_Wumbit* r = g->spawn_baby(-1, 0);
  double low = r->y, high = r->y;
  for (int i = 0; i < 470; ++i) {
    h->run(1);
    EXPECT_EQ(r->x, 72);
    low = std::min(low, r->y);
    high = std::max(high, r->y);
  }
  EXPECT_GT(low, 16 - 1e-9);
  EXPECT_LE(high, 120);
  EXPECT_GT(high, 119) << "it reached the bottom belt and turned back";
  EXPECT_LT(r->YSpeed, 0);
}

TEST_F(CircusSorter, ARobotThatWandersToAnEdgeIsTurnedBackAndNeverSorted) {
  struct Case {
    double x, xspeed;
  } cases[] = {{41, -0.25}, {103.5, 0.25}, {40.25, -0.25}, {104, 0.25}};
  for (const Case& c : cases) {
    start();
    auto* g = open();
    oCS_Wumbit* r = robot(*g, false, c.x, 60, c.xspeed, 0);
    const rt::InstanceId r_id = r->id();
    double low = r->x, high = r->x;
    for (int i = 0; i < 100; ++i) {
      h->run(1);
      low = std::min(low, r->x);
      high = std::max(high, r->x);
    }
    EXPECT_TRUE(rt::instance_exists(r_id)) << "from " << c.x;
    EXPECT_FALSE(g->Dead);
    EXPECT_EQ(g->Score, 0);
    EXPECT_GT(low, 40);
    EXPECT_LE(high, 104);
    EXPECT_EQ(r->XSpeed, -c.xspeed) << "turned back";
  }
}

TEST_F(CircusSorter, TheCountdownRunsWhileTheRobotIsHeldAndNotWhilePaused) {
  start();
  auto* g = open();
  oCS_Wumbit* r = robot(*g, true, 70, 60);
  grab_and_move(*r, 0, 0);
  h->run(30);
  EXPECT_EQ(r->Timer, 480 - 32);
  EXPECT_TRUE(r->Grabbed);
  h->tap(kSpace);
  h->run(1);
  ASSERT_TRUE(g->Paused);
  h->run(30);
  EXPECT_EQ(r->Timer, 480 - 33) << "the pause freezes it";
}

TEST_F(CircusSorter, AClickThatLiftsThePauseGrabsTheRobotUnderItInTheSameFrame) {
  start();
  auto* g = make_game<oMinigame_CircusSorter>();
  h->run(1);
  ASSERT_TRUE(g->Paused);
  oCS_Wumbit* r = robot(*g, true, 70, 60);
  h->mouse(78, 68);
  h->button_down();
  h->run(1);
  EXPECT_FALSE(g->Paused);
  EXPECT_EQ(g->GrabbedBaby, r);
  EXPECT_TRUE(r->Grabbed);
  EXPECT_EQ(starts("sfxBitPlace"), 1);
}

TEST_F(CircusSorter, TheGrabTakesTheRobotNearestAMiddleUnderThePointerAndClampsItsHeight) {
  start();
  auto* g = open();
  oCS_Wumbit* a = robot(*g, true, 60, 60);
  oCS_Wumbit* b = robot(*g, false, 66, 66);
  // (74, 72) touches both; its point 8 up and left is (66, 64), nearer b's origin.
  h->mouse(74, 72);
  h->button_down();
  h->run(1);
  EXPECT_EQ(g->GrabbedBaby, b);
  EXPECT_FALSE(a->Grabbed);
  h->mouse(74, 0);
  h->run(1);
  EXPECT_EQ(b->y, 16) << "held no higher than the top belt";
  h->mouse(74, 200);
  h->run(1);
  EXPECT_EQ(b->y, 119) << "nor lower than the bottom one";
  h->button_up();
  h->run(1);
  EXPECT_EQ(g->GrabbedBaby, nullptr);
  // A press beside every robot grabs nothing and plays nothing.
  clear_sounds();
  h->mouse(150, 40);
  h->button_down();
  h->run(1);
  EXPECT_EQ(g->GrabbedBaby, nullptr);
  EXPECT_EQ(starts("sfxBitPlace"), 0);
}

TEST_F(CircusSorter, ARightSortScoresPaysAndMakesItsMascotHop) {
  struct Case {
    bool wumbit;
    int side;
  } cases[] = {{true, -1}, {false, 1}};
  for (const Case& c : cases) {
    start();
    global::TokensPerMinigame.assign(11, 0);
    global::HiScores.assign(11, 0);
    auto* g = open();
    oCS_Wumbit* r = robot(*g, c.wumbit, 70, 60);
    const rt::InstanceId r_id = r->id();
    oCS_Wumbit* other = robot(*g, !c.wumbit, 70, 100);
    const rt::InstanceId other_id = other->id();
    sort_out(*r, c.side);
    EXPECT_FALSE(rt::instance_exists(r_id));
    EXPECT_TRUE(rt::instance_exists(other_id));
    EXPECT_FALSE(g->Dead);
    EXPECT_EQ(g->Score, 1);
    EXPECT_EQ(global::TokensPerMinigame[6], 1);
    EXPECT_EQ(global::HiScores[6], 1);
    EXPECT_EQ(starts("sfxBitCollect"), 1) << "add_tokens' coin";
    EXPECT_TRUE(c.side < 0 ? g->BabyHappy : g->DoravelHappy);
    EXPECT_FALSE(c.side < 0 ? g->DoravelHappy : g->BabyHappy);
    EXPECT_LT(c.side < 0 ? g->BabyHeight : g->DoravelHeight, 0) << "up in the air";
  }
}

TEST_F(CircusSorter, AHopFromThreeBouncesAbout19AndAHalf9And2AndAHalfPixelsThenSettles) {
  start();
  auto* g = open();
  g->BabySpeed = -3;
  g->BabyHappy = true;
  std::vector<double> peaks;
  double peak = 0;
  int settled_at = 0;
  for (int f = 1; f <= 200 && !settled_at; ++f) {
    h->run(1);
    if (g->BabyHeight < peak) peak = g->BabyHeight;
    if (g->BabyHeight >= 0 || g->BabyHeight + g->BabySpeed >= 0) {
      if (peak < 0) peaks.push_back(-peak);
      peak = 0;
    }
    if (!g->BabyHappy) settled_at = f;
  }
  EXPECT_EQ(peaks, (std::vector<double>{19.5, 9, 2.5}));
  EXPECT_GT(settled_at, 0);
  EXPECT_EQ(g->DoravelHeight, 0);
}

TEST_F(CircusSorter, AWrongSortOrARunOutCountdownEndsTheGameWithTheJumpscareOfItsKind) {
  struct Case {
    bool wumbit;
    bool wrong_sort;  // else its countdown runs out
    int jumpscare;
  } cases[] = {{false, true, 1}, {true, true, 0}, {true, false, 0}, {false, false, 1}};
  for (const Case& c : cases) {
    start();
    global::TokensPerMinigame.assign(11, 0);
    auto* g = open();
    g->JumpscareType = 1 - c.jumpscare;
    oCS_Wumbit* r = robot(*g, c.wumbit, 70, 60);
    oCS_Wumbit* bystander = robot(*g, true, 70, 100);
    const rt::InstanceId bystander_id = bystander->id();
    if (c.wrong_sort) {
      sort_out(*r, c.wumbit ? 1 : -1);
    } else {
      r->Timer = 3;
      h->run(3);
    }
    EXPECT_TRUE(g->Dead);
    EXPECT_EQ(g->JumpscareType, c.jumpscare);
    EXPECT_EQ(global::TokensPerMinigame[6], 0);
    EXPECT_FALSE(rt::instance_exists(bystander_id)) << "every robot goes";
    EXPECT_EQ(starts("sfxBitExplosion"), 1);
    EXPECT_LT(g->JumpscareOffset, 144);
  }
}

TEST_F(CircusSorter, TheJumpscareLastsThreeSecondsThenTheGameStartsOverPaused) {
  start();
  auto* g = open();
  g->Score = 7;
  g->BabiesMade = 20;
  oCS_Wumbit* r = robot(*g, true, 70, 60);
  r->Timer = 1;
  h->run(1);
  ASSERT_TRUE(g->Dead);
  h->tap(kSpace);  // the pause key does not cut it short
  h->run(179);
  EXPECT_TRUE(g->Dead);
  EXPECT_EQ(g->DeathFrames, 180);
  EXPECT_LT(std::abs(g->JumpscareOffset), 1);
  h->run(1);
  EXPECT_FALSE(g->Dead);
  EXPECT_TRUE(g->Paused);
  EXPECT_EQ(g->Score, 0);
  EXPECT_EQ(g->BabiesMade, 0);
  EXPECT_EQ(g->JumpscareOffset, 144);
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
}

TEST_F(CircusSorter, ARobotFlashesInItsLastFiveSecondsFasterAsItsTimeRunsOut) {
  struct Case {
    int timer;
    bool flashing;
  } cases[] = {{480, false}, {360, false}, {359, false}, {300, true}, {299, false}, {249, true},
               {200, false}, {120, true},  {119, false}, {60, true},  {59, false},  {49, true},
               {10, false},  {9, true},    {1, true},    {0, false}};
  start();
  auto* g = open();
  oCS_Wumbit* r = robot(*g, true, 70, 60);
  for (const Case& c : cases) {
    r->Timer = c.timer;
    EXPECT_EQ(r->flashing(), c.flashing) << "with " << c.timer << " frames left";
  }
}

TEST_F(CircusSorter, TheTrophyComesTheMomentTheScoreReaches128) {
  struct Case {
    int before;
    bool trophy;
  } cases[] = {{126, false}, {127, true}};
  for (const Case& c : cases) {
    start();
    const size_t t = static_cast<size_t>(game::Trophy::CircusSorterScore);
    global::UnlockedTrophies[t] = false;
    auto* g = open();
    g->Score = c.before;
    sort_out(*robot(*g, true, 70, 60), -1);
    EXPECT_EQ(global::UnlockedTrophies[t], c.trophy) << "from " << c.before;
    EXPECT_EQ(global::HiScoresOverall[6], c.before + 1);
  }
}

TEST_F(CircusSorter, InTheOfficeAwayFromTheGamesItStaysPausedAndRightSortsPayTokens) {
  start("Office");
  global::Upgrades.clear();
  auto* g = make_game<oMinigame_CircusSorter>();
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kShop;
  h->run(1);
  h->tap(kSpace);
  h->run(1);
  EXPECT_TRUE(g->Paused);
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kGames;
  h->run(3);
  EXPECT_TRUE(g->Paused) << "back on the games it waits for the confirm key";
  h->tap(kSpace);
  h->run(1);
  ASSERT_FALSE(g->Paused) << "CamUp " << global::CamUp << " system " << global::MonitorSystem;
  remove_robots();
  hold_back(*g);
  double tokens = global::Tokens;
  oCS_Wumbit* r = robot(*g, true, 70, 60);
  const rt::InstanceId r_id = r->id();
  // The grab, the drag out to the left and the sort, with the monitor kept on the games.
  // The window where the games page puts it (313, 37, scale 2), clear of the page's list of games.
  const double moves[][2] = {{78, 68}, {28, 68}, {28, 68}};
  h->button_down();
  for (const auto& m : moves) {
    global::CamUp = 1;
    global::MonitorSystem = game::monitor_system::kGames;
    global::MinigameWindowX = 313;
    global::MinigameWindowY = 37;
    global::MinigameWindowScale = 2;
    h->mouse(313 + 2 * m[0], 37 + 2 * m[1]);
    h->run(1);
  }
  h->button_up();
  EXPECT_FALSE(rt::instance_exists(r_id));
  ASSERT_FALSE(g->Paused);
  EXPECT_EQ(g->Score, 1);
  EXPECT_EQ(global::Tokens, tokens + 1);
}

TEST_F(CircusSorter, ClosingTheGameTakesItsRobotsWithIt) {
  start();
  auto* g = open();
  robot(*g, true, 70, 60);
  robot(*g, false, 80, 60);
  close_games();
  EXPECT_TRUE(robots().empty());
}

// ---- SORT! ----

class SortTurn : public MicrogameTest {
 protected:
  // Drags a robot from its middle out to its own side (or to the wrong one), in the stage's window: the
  // grab, the drag and the frame it is sorted in, with the button still held.
  void drag_out(const oCS_Wumbit& r, bool wrong_side) {
    int side = (r.wumbit() != wrong_side) ? -1 : 1;
    h->mouse(gui_x(r.x + 8), gui_y(r.y + 8));
    h->button_down();
    h->run(1);
    h->mouse(gui_x(side < 0 ? 16 : 140), gui_y(r.y + 8));
    h->run(2);
  }
  void let_go() {
    h->button_up();
    h->run(1);
  }
};

TEST_F(SortTurn, AtLevelTwoFourRobotsComeAtOnceAndTheTurnIsWonTheFrameTheLastIsSorted) {
  start_stage();
  turn("oMicrogame_CircusSorter", 2, 1.5);
  auto* g = game<oMicrogame_CircusSorter>();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(g->Paused);
  EXPECT_FALSE(global::MicrogameWin);
  std::vector<oCS_Wumbit*> made = robots();
  ASSERT_EQ(made.size(), 4u);
  for (oCS_Wumbit* r : made) {
    EXPECT_GE(r->x, 72 - 32 - 1);
    EXPECT_LE(r->x, 72 + 32 + 1);
    EXPECT_EQ(std::abs(r->XSpeed), 0.375) << "a quarter pixel at the chain's speed";
    EXPECT_EQ(std::abs(r->YSpeed), 0.375);
    EXPECT_EQ(r->TickdownSpeed, 1.5);
  }
  h->run(30);
  EXPECT_EQ(robots().size(), 4u) << "no more come";
  for (size_t i = 0; i < made.size(); ++i) {
    clear_sounds();
    const bool wumbit = made[i]->wumbit();
    drag_out(*made[i], false);
    if (i == 0) {
      // The hop starts at -3 times the speed and falls back by 0.25 times its square a frame.
      EXPECT_EQ(wumbit ? g->BabyHeight : g->DoravelHeight, -4.5);
      EXPECT_EQ(wumbit ? g->BabySpeed : g->DoravelSpeed, -4.5 + 0.5625);
    }
    if (i + 1 < made.size()) {
      EXPECT_FALSE(global::MicrogameWin);
      EXPECT_EQ(starts("sfxBitBoost"), 0);
    }
    let_go();
  }
  EXPECT_EQ(g->Score, 4);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_EQ(starts("sfxBitBoost"), 1) << "once, on the frame of the fourth";
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  run_out();
  EXPECT_TRUE(manager->Result);
}

TEST_F(SortTurn, AWrongSortEndsTheTurnLostWithTheExplosion) {
  start_stage();
  turn("oMicrogame_CircusSorter", 2);
  auto* g = game<oMicrogame_CircusSorter>();
  std::vector<oCS_Wumbit*> made = robots();
  ASSERT_EQ(made.size(), 4u);
  drag_out(*made[0], true);
  let_go();
  EXPECT_TRUE(g->Dead);
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  run_out();
  EXPECT_FALSE(manager->Result);
}

TEST_F(SortTurn, LeftAloneTheRobotsOutlastTheTurnWhichIsLost) {
  start_stage();
  turn("oMicrogame_CircusSorter", 0);
  ASSERT_NE(game<oMicrogame_CircusSorter>(), nullptr);
  EXPECT_EQ(robots().size(), 2u);
  int frames = run_out();
  EXPECT_EQ(frames, 240) << "four seconds at level 0";
  EXPECT_FALSE(manager->Result);
  EXPECT_TRUE(robots().empty()) << "the turn's end takes the robots";
}

}  // namespace
}  // namespace minitest
