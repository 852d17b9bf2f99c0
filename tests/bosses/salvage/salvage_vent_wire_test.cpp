// The salvage boss's wire in the vents: its moves down the map with the one sideways turn, the tangle it
// starts from the office, and its vanishing when it is ensnared; and the whole of it as the game binary
// plays it on Hard with the developer's skips.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "bosses/salvage/salvage_support.h"
#include "foundation/save_data.h"
#include "game_binary.h"
#include "office/monitor/vents.h"
#include "office/night/night_state.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

using Path = std::vector<std::array<int, 2>>;

// Drives the wire one move at a time, so a test never has to wait out its random delays. A helper
// places a wire in row -1 with a wait so long that it stays put, and a second helper cuts that
// wait to zero and runs one step, which is one move down or sideways. The tests then read its
// cell, its path and the number of tangles. The binary test at the end covers the same wire from
// outside, through scripted keys and dumped fields, with each longer run repeating the inputs of
// the one before.
class SalvageVentWire : public SalvageFight {
 public:
  oSalvage_VentCrawler* wire(int column, int shift_row) {
    auto* w = rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0);
    w->VentX = column;
    w->Path = {{column, -2}, {column, -1}};
    w->YShiftPoint = shift_row;
    w->WaitTime = 1e9;
    return w;
  }
  // Its next move, in the coming step.
  void step_on(oSalvage_VentCrawler* w) {
    // The move draws a new wait, so the zero has to be set again for each further move.
    w->WaitTime = 0;
    h->run(1);
  }
};

// Three moves down lead from row -1 to row 2 and the turn costs one more, hence four. With column
// 2 and shift row 0 the wire goes down to (2, 0), sideways to (1, 0), then down through (1, 1) to
// (1, 2).
TEST_F(SalvageVentWire, ItTurnsSidewaysOnceAtItsShiftRowTowardTheMiddleAndReachesTheOfficeInFourMoves) {
  struct Case {
    int column, shift_row;
    Path path;
  } cases[] = {
      {-2, -1, {{-2, -2}, {-2, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}}},
      {2, -1, {{2, -2}, {2, -1}, {1, -1}, {1, 0}, {1, 1}, {1, 2}}},
      {2, 0, {{2, -2}, {2, -1}, {2, 0}, {1, 0}, {1, 1}, {1, 2}}},
      {-2, 1, {{-2, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 1}, {-1, 2}}},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << ", shift row " << c.shift_row);
    // The last case ended with a tangle running; left there, it would fail the zero count before
    // the first move.
    rt::instance_destroy_all<oSalvage_Jumpscarer>();
    oSalvage_VentCrawler* w = wire(c.column, c.shift_row);
    for (int move = 1; move <= 4; ++move) {
      // Checked before each move, so the last check falls after three moves, when the wire stands
      // in row 1, one short of the office.
      EXPECT_EQ(count<oSalvage_Jumpscarer>(), 0) << "no tangle before the office, move " << move;
      step_on(w);
    }
    EXPECT_EQ(w->Path, c.path);
    EXPECT_EQ(w->VentY, 2);
    // Row -2 lies above the starting row and the wire never moves up, so the shift row cannot
    // match again.
    EXPECT_EQ(w->YShiftPoint, -2) << "it never turns again";
    EXPECT_EQ(count<oSalvage_Jumpscarer>(), 1) << "the office reached: the tangle";
    rt::instance_destroy(w);
  }
}

// The sideways turn uses up the move, so the row stays -1. If both sides are equally likely, 24
// wires miss one of them about once in eight million runs.
TEST_F(SalvageVentWire, FromTheMiddleColumnItTurnsToEitherSide) {
  start();
  std::set<int> sides;
  for (int n = 0; n < 24; ++n) {
    oSalvage_VentCrawler* w = wire(0, -1);
    step_on(w);
    EXPECT_EQ(w->VentY, -1);
    EXPECT_EQ(std::abs(w->VentX), 1);
    sides.insert(w->VentX);
    rt::instance_destroy(w);
  }
  EXPECT_EQ(sides, (std::set<int>{-1, 1}));
}

TEST_F(SalvageVentWire, PastTheOfficeEveryMoveStartsATangleWhenNoneRuns) {
  start();
  // Shift row -2 is already behind the wire, so it goes straight down and three moves reach row 2.
  oSalvage_VentCrawler* w = wire(0, -2);
  for (int move = 0; move < 3; ++move) step_on(w);
  ASSERT_EQ(w->VentY, 2);
  ASSERT_EQ(count<oSalvage_Jumpscarer>(), 1);
  // The id tells the same tangle still running from a new one put in its place, which the count
  // alone would not show.
  const rt::InstanceId first = rt::instance_first<oSalvage_Jumpscarer>()->id();
  step_on(w);
  EXPECT_EQ(count<oSalvage_Jumpscarer>(), 1) << "one runs: no second";
  EXPECT_EQ(rt::instance_first<oSalvage_Jumpscarer>()->id(), first);
  rt::instance_destroy_all<oSalvage_Jumpscarer>();
  h->run(1);
  step_on(w);
  EXPECT_EQ(w->VentY, 4);
  EXPECT_EQ(count<oSalvage_Jumpscarer>(), 1) << "another once it is over";
}

TEST_F(SalvageVentWire, ItWaitsItsDrawnTimeAtEachCell) {
  start();
  oSalvage_VentCrawler* w = wire(2, -2);
  w->Speed = 1;
  for (int n = 0; n < 20; ++n) {
    w->set_wait_time();
    EXPECT_GE(w->WaitTime, 0.9);
    EXPECT_LE(w->WaitTime, 1.1);
  }
  // At 60 steps a second, 30 steps use 0.5 and leave 0.005, so the 31st takes the wait below zero.
  // The odd 0.005 keeps rounding from shifting that step.
  w->WaitTime = 0.505;  // runs out in the 31st step; the move comes in the step after
  h->run(31);
  EXPECT_EQ(w->VentY, -1);
  h->run(1);
  EXPECT_EQ(w->VentY, 0);
  EXPECT_GE(w->WaitTime, 0.9 - 1e-9) << "a new wait is drawn from its speed";
}

TEST_F(SalvageVentWire, EnsnaredItHitsTheBossOnceAndVanishesInThirtyFramesWhereItWas) {
  start();
  oSalvage_VentCrawler* w = wire(0, 0);
  // The wire is gone after the thirtieth frame and its pointer must not be used then, so it is
  // looked up by id.
  const rt::InstanceId id = w->id();
  const double hp = boss()->HP;
  // Three frames of wait: a wire still free to move would have left row -1 long before the check
  // at frame 29.
  w->WaitTime = 0.05;  // it would move in a few steps
  w->destroy_crawler();
  w->destroy_crawler();
  EXPECT_NEAR(hp - boss()->HP, boss()->HPDrainRate, 1e-9) << "once";
  h->run(29);
  ASSERT_NE(rt::World::get().find_by_id(id), nullptr);
  EXPECT_EQ(w->VanishFrame, 29);
  EXPECT_EQ(w->VentY, -1) << "caught where it was";
  h->run(1);
  EXPECT_EQ(rt::World::get().find_by_id(id), nullptr);
}

// ---- the game binary ----

nlohmann::json run_game(const std::string& dir, const std::string& args) {
  const auto [status, out] = gametest::run_game("--headless --seed 7 --save-dir " + dir + " " + args);
  EXPECT_EQ(status, 0) << out;
  // The dump is taken from the last line that opens with a brace, after any log lines; with no
  // such line the whole output is parsed. Bad JSON gives a discarded value instead of an
  // exception.
  const size_t start = out.rfind("\n{");
  return nlohmann::json::parse(start == std::string::npos ? out : out.substr(start + 1), nullptr, false);
}

TEST(SalvageVentWireBinary, OnHardThreeSkipsBringPhaseThreeAndAClickOnTheWiresHeadTakesItAway) {
  const std::string dir = rt::make_temp_dir("ng-salvage-wire-");
  const std::string night =
      "--room Office --set Night=6 --set Route=3 --set Difficulty=2 --set BossPhase=1 --set DevMode=true ";
  // Each line is a frame, an action and a key: F is held from frame 2 to 10 around all three taps
  // of B.
  const std::string skips = "2 press F\n4 tap B\n6 tap B\n8 tap B\n10 release F\n";
  auto script = [&](const std::string& text) {
    const std::string file = dir + "/input.txt";
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game starts.
    std::ofstream(file) << text;
    return " --input " + file;
  };
  const std::string dump =
      " --dump oSalvage.HP,oSalvage.Phase,oSalvage_VentCrawler.VentX,oSalvage_VentCrawler.VentY";

  nlohmann::json skipped = run_game(dir, night + "--frames 12" + script(skips) + dump);
  EXPECT_EQ(skipped["oSalvage.Phase"], 3) << skipped.dump();
  EXPECT_NEAR(skipped["oSalvage.HP"].get<double>(), 44, 1e-9);
  EXPECT_TRUE(skipped["oSalvage_VentCrawler.VentX"].is_null()) << "no wire yet";

  nlohmann::json wire = run_game(dir, night + "--frames 80" + script(skips) + dump);
  ASSERT_TRUE(wire["oSalvage_VentCrawler.VentX"].is_number()) << "a second later: " << wire.dump();
  // The click below relies on the next run, with the same seed and opening inputs, sending the
  // wire down this same column.
  const int column = wire["oSalvage_VentCrawler.VentX"];
  EXPECT_TRUE(column == -2 || column == 0 || column == 2) << column;
  EXPECT_EQ(wire["oSalvage_VentCrawler.VentY"], -1);

  // The monitor up on the vent map, then a click on the wire's head cell.
  const game::VentSpot head = game::vent_cell_spot(column, -1);
  const std::string clicked = skips + "82 tap S\n84 tap W\n140 click left " +
                              std::to_string(static_cast<int>(head.x)) + " " +
                              std::to_string(static_cast<int>(head.y)) + "\n";
  nlohmann::json hit = run_game(dir, night + "--frames 142" + script(clicked) + dump);
  EXPECT_NEAR(hit["oSalvage.HP"].get<double>(), 43.35, 1e-9) << hit.dump();
  EXPECT_TRUE(hit["oSalvage_VentCrawler.VentX"].is_number()) << "vanishing";
  // Frame 172 is 32 frames after the click, past the thirty of the vanishing. The hit points stay
  // at 43.35, so the click cost 0.65 once.
  nlohmann::json gone = run_game(dir, night + "--frames 172" + script(clicked) + dump);
  EXPECT_TRUE(gone["oSalvage_VentCrawler.VentX"].is_null()) << gone.dump();
  EXPECT_NEAR(gone["oSalvage.HP"].get<double>(), 43.35, 1e-9);
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace salvagetest
