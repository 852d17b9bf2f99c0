// Coilwick on his route: moving on unwatched, frozen while watched, pushed back a stage by the flashlight
// (never below the first), held in the doorway by the shut left door until 6 AM, and the attack.
#include "roster/stage/coilwick.h"
#include "../contract_fixture.h"
#include "office/night/night_state.h"

namespace rostertest {
namespace {

using game::CoilwickStage;
constexpr int kMonitor = 6, kFlashlight = 10;

class Coilwick : public RosterNight {
 protected:
  game::oCoilwick* night_at(int level, int stage, double frame, std::vector<ToolStep> tools = {}) {
    NightSetup s;
    s.levels = {{game::anim::Coilwick, level}};
    s.tools = std::move(tools);
    start(s);
    game::oCoilwick* c = first<game::oCoilwick>();
    if (!c) return nullptr;
    static const int cams[] = {8, 1, 2, 4, 4};
    c->Stage = static_cast<CoilwickStage>(stage);
    c->CurrentCam = cams[stage];
    c->Frame = frame;
    return c;
  }
  // The monitor up on a camera, the flashlight held from the first frame.
  static std::vector<ToolStep> lit() { return {ToolStep{1, kFlashlight, ToolStep::Press}}; }
  static void watch(int cam) {
    global::SavedCam = cam;
    global::Cam = cam;
    global::CamUp = 1;
  }
};

TEST_F(Coilwick, UnwatchedHeMovesOnWithHisCounterAt300) {
  game::oCoilwick* c = night_at(20, 0, 0);
  ASSERT_NE(c, nullptr);
  long n = 0;
  while (c->stop() == 0 && n < 5000) {
    run(1);
    ++n;
  }
  EXPECT_EQ(c->stop(), 1);
  EXPECT_EQ(c->CurrentCam, 1);
  EXPECT_EQ(c->Frame, 300);
  // At level 20 the wait is 60 x RandomValue x 12 + 300 frames: 840 to 1200.
  EXPECT_GE(n, 840);
  EXPECT_LE(n, 1201);
}

TEST_F(Coilwick, WatchedWithoutTheFlashlightHeStaysPut) {
  game::oCoilwick* c = night_at(20, 2, 500);
  ASSERT_NE(c, nullptr);
  watch(2);
  run(3000);
  EXPECT_EQ(c->stop(), 2);
  EXPECT_EQ(c->Frame, 500);
}

TEST_F(Coilwick, LitAtTheFirstStageHeStaysThere) {
  game::oCoilwick* c = night_at(20, 0, 40, lit());
  ASSERT_NE(c, nullptr);
  watch(8);
  run(600);
  EXPECT_EQ(c->stop(), 0);
  EXPECT_EQ(c->Frame, 0);
  EXPECT_EQ(c->CurrentCam, 8);
}

TEST_F(Coilwick, LitHigherHeFallsBackOneStageAndRestartsAt300) {
  game::oCoilwick* c = night_at(20, 2, 20, lit());
  ASSERT_NE(c, nullptr);
  watch(2);
  // The vanish rate at level 20 with full flashlight power is 8 a frame: 20, 12, 4, then below 0.
  run(3);
  EXPECT_EQ(c->stop(), 1);
  EXPECT_EQ(c->Frame, 300);
  EXPECT_EQ(c->CurrentCam, 1);
  // Still lit, but on camera 2: he is no longer watched and counts on from 300.
  run(10);
  EXPECT_EQ(c->stop(), 1);
  EXPECT_EQ(c->Frame, 310);
}

TEST_F(Coilwick, TheFlashlightPushesByItsPower) {
  game::oCoilwick* c = night_at(10, 1, 100, lit());
  ASSERT_NE(c, nullptr);
  cam()->FlashlightPower = 2;
  watch(1);
  run(1);
  EXPECT_DOUBLE_EQ(c->Frame, 100 - 9 * 2) << "a rate of 10 -> 8 by level, times the power";
}

TEST_F(Coilwick, TheShutLeftDoorHoldsTheDoorwayUntil6AM) {
  game::oCoilwick* c = night_at(20, 4, 300);
  ASSERT_NE(c, nullptr);
  global::Doors[0] = 1;
  global::Timer = 355;  // five seconds to 6 AM
  run(5 * 60 + 30);
  EXPECT_TRUE(attacks().empty());
  EXPECT_EQ(rt::room_name(), "NightClear");
}

TEST_F(Coilwick, OpeningTheLeftDoorResumesTheCountWhereItStopped) {
  game::oCoilwick* c = night_at(20, 4, 300);
  ASSERT_NE(c, nullptr);
  run(20);
  double counted = c->Frame;
  EXPECT_NEAR(counted, 300 + 20 * c->WaitTime / 300, 1e-9);
  global::Doors[0] = 1;
  run(2000);
  EXPECT_DOUBLE_EQ(c->Frame, counted) << "watching does nothing here either";
  global::Doors[0] = 0;
  const double wait = c->WaitTime;
  const long to_kill = static_cast<long>(std::ceil((wait - counted) / (wait / 300)));
  long n = 0;
  while (c->Stage != CoilwickStage::Kill && n < 1000) {
    run(1);
    ++n;
  }
  EXPECT_NEAR(n, to_kill + 1, 1);
  // In "Kill" the door is not looked at: shut now, it still ends in the attack 61 frames on.
  global::Doors[0] = 1;
  long at = frame();
  run(70);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_EQ(attacks()[0].id, game::anim::Coilwick);
  EXPECT_EQ(attacks()[0].side, -1);
  EXPECT_EQ(attacks()[0].frame, at + 61);
}

TEST_F(Coilwick, AtLevelZeroHeGoesBackToTheStartOfHisRoute) {
  game::oCoilwick* c = night_at(0, 3, 700);
  ASSERT_NE(c, nullptr);
  run(1);
  EXPECT_EQ(c->stop(), 0);
  EXPECT_EQ(c->CurrentCam, 8);
  run(3000);
  EXPECT_EQ(c->stop(), 0);
  EXPECT_LE(c->Frame, 1) << "held at 0, then counted once";
}

TEST_F(Coilwick, HisStageReadsAsANumberOrKill) {
  game::oCoilwick* c = night_at(5, 3, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->get_field("Stage")->number(), 3);
  std::string err;
  ASSERT_TRUE(c->set_field("Stage", rt::Value(std::string("Kill")), &err)) << err;
  EXPECT_EQ(c->Stage, CoilwickStage::Kill);
  EXPECT_EQ(c->get_field("Stage")->str(), "Kill");
  for (const rt::Value& bad : {rt::Value(5.0), rt::Value(1.5), rt::Value(std::string("Doorway"))})
    EXPECT_FALSE(c->set_field("Stage", bad, &err));
  EXPECT_EQ(c->Stage, CoilwickStage::Kill) << "a refused value changes nothing";
}

}  // namespace
}  // namespace rostertest
