// The puppet's visits: no visit at level 0, the wait and the stay by level, the free look before its face
// turns, the looking it allows summed over a visit, the walls alternating, and a head that stays on the
// wall on every frame of a swing.
#include <cmath>

#include "haunts_rig.h"
#include "roster/haunts/vespereen.h"
#include "runtime/world.h"

namespace rostertest {
namespace {

using game::oVespereen;

class Vespereen : public HauntNight {
 protected:
  oVespereen* v() { return first<oVespereen>(); }
  void start_at(int level, uint64_t seed = 1) {
    night_with({{anim::Vespereen, level}}, seed);
    ASSERT_NE(v(), nullptr);
    look(0, 1);
  }
  // Ends the wait: the next frame starts a descent. That frame is the descent's frame 0.
  void descend_now() {
    v()->Timer = v()->wait_frames() + 1;
    run(1);
    ASSERT_EQ(v()->Mode, "Descend");
  }
  // Runs until the mode changes from the present one; the frames it took (-1 past max).
  long frames_in_mode(long max) {
    std::string mode = v()->Mode;
    for (long n = 1; n <= max; ++n) {
      run(1);
      if (!v() || v()->Mode != mode) return n;
    }
    return -1;
  }
  const rt::Instance* part(rt::InstanceId id) { return rt::World::get().find_any_by_id(id); }
};

TEST_F(Vespereen, AtLevelZeroItsTimerStandsStillAndItNeverComesDown) {
  start_at(0);
  v()->RandomValue = 0.8;
  run(4000);
  EXPECT_EQ(v()->Mode, "Idle");
  EXPECT_EQ(v()->Timer, 0);
  EXPECT_EQ(v()->Torso, rt::noone);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Vespereen, ItWaitsLongerAtLowLevelsScaledByItsRandomValue) {
  // (45 - 1.5 x level) x RandomValue seconds: 43.5 at level 1, 15 at level 20.
  struct Case {
    int level;
    double random_value;
    long frames;
  } cases[] = {{1, 1.0, 2610}, {1, 0.8, 2088}, {20, 1.0, 900}, {20, 1.2, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", RandomValue " << c.random_value);
    start_at(c.level);
    v()->Timer = 0;
    v()->RandomValue = c.random_value;
    long n = frames_in_mode(4000);
    // The timer must pass the wait, and it counts once per frame from 0.
    EXPECT_GE(n, c.frames);
    EXPECT_LE(n, c.frames + 2);
    EXPECT_EQ(v()->Mode, "Descend");
    EXPECT_NE(v()->Torso, rt::noone);
  }
}

TEST_F(Vespereen, ItStaysDownLongerAtHigherLevelsThenIsPulledOutOfSight) {
  struct Case {
    int level;
    long stay;
  } cases[] = {{1, 252}, {20, 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    start_at(c.level);
    descend_now();
    long n = frames_in_mode(1000);
    EXPECT_GE(n, c.stay);
    EXPECT_LE(n, c.stay + 1);
    EXPECT_EQ(v()->Mode, "Return");
    // The yank up passes the top of the walls 37 frames into the return.
    EXPECT_EQ(frames_in_mode(100), 37);
    EXPECT_EQ(v()->Mode, "Idle");
    EXPECT_EQ(v()->Torso, rt::noone);
    EXPECT_EQ(v()->Head, rt::noone);
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(Vespereen, TheHeadStaysOnTheWallOnEveryFrameOfADescent) {
  // The sway's divisor reaches 0 at the swing's start; held at 0.4 the head stays close to the torso.
  for (double st : {0.0, 1.0, 2.0, 5.0}) {
    SCOPED_TRACE(st);
    double hs = oVespereen::head_swing(st, 900);
    EXPECT_TRUE(std::isfinite(hs));
    EXPECT_LE(std::abs(hs), 32 / 0.4 + 20);
  }
  // From a phase of 2 on the sway is damped as before.
  EXPECT_DOUBLE_EQ(oVespereen::head_swing(12, 900),
                   std::cos(4 * 7 * M_PI / 180) * -32 / (1 + 7.0 / 5) + std::sin(900 * M_PI / 180) * 20 / 21);

  start_at(10);
  descend_now();
  for (int f = 0; f < 400 && v()->Head != rt::noone; ++f) {
    const rt::Instance* head = part(v()->Head);
    const rt::Instance* torso = part(v()->Torso);
    ASSERT_NE(head, nullptr);
    ASSERT_TRUE(std::isfinite(head->x) && std::isfinite(head->y)) << "frame " << f;
    EXPECT_LT(std::hypot(head->x - torso->x, head->y - torso->y), 400) << "frame " << f;
    run(1);
  }
}

TEST_F(Vespereen, LookingBeforeItsFaceTurnsCostsNothing) {
  start_at(20);
  v()->Side = -1;
  look(-1);
  ASSERT_LT(std::abs(pointer_x() - 832), 360) << "the view did not turn to the left wall";
  descend_now();
  run(65);
  EXPECT_EQ(v()->HeadState, 1);
  EXPECT_FALSE(v()->LookedAt);
  EXPECT_EQ(v()->Aggro, 0);
  EXPECT_EQ(part(v()->Head)->image_index, 1) << "the face turned away";
  run(1);  // frame 66: the face has turned
  EXPECT_EQ(v()->HeadState, 0);
  EXPECT_TRUE(v()->LookedAt);
  EXPECT_GT(v()->Aggro, 0);
  EXPECT_EQ(part(v()->Head)->image_index, 2) << "the angry face while looked at";
}

TEST_F(Vespereen, TheLookingItAllowsIsSummedOverAVisitAndThenItKillsFromItsWall) {
  // 2.4375 s of looking at level 1 (147 frames), 1.25 s at level 20 (75 frames, or one more where the
  // sum of 75 steps lands a hair under 1); the kill comes on the frame after the anger passes 1.
  struct Case {
    int level;
    long allowed;
  } cases[] = {{1, 147}, {20, 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    start_at(c.level);
    v()->Side = 1;
    look(1);
    descend_now();
    run(66);
    ASSERT_TRUE(v()->LookedAt);
    // Looking, then the monitor up for a while (the anger keeps), then looking again.
    run(c.allowed - 41);
    monitor(true);
    run(30);
    EXPECT_FALSE(v()->LookedAt);
    EXPECT_NEAR(v()->Aggro, (c.allowed - 40) / (c.allowed - 0.5), 0.02);
    monitor(false);
    run(38);
    EXPECT_TRUE(attacks().empty());
    run(4);
    ASSERT_FALSE(attacks().empty());
    EXPECT_EQ(attacks().front().id, anim::Vespereen);
    EXPECT_EQ(attacks().front().side, 1);
    EXPECT_TRUE(died());
  }
}

TEST_F(Vespereen, LookingAtTheOtherWallOrWithTheMonitorUpLeavesItCalm) {
  start_at(20);
  v()->Side = -1;
  look(1);
  descend_now();
  run(200);
  EXPECT_EQ(v()->Aggro, 0);
  look(-1, 10);
  monitor(true);
  run(200);
  EXPECT_EQ(v()->Aggro, 0);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Vespereen, EachVisitIsOnTheOtherWall) {
  start_at(20);
  int first_side = v()->Side;
  for (int visit = 0; visit < 4; ++visit) {
    SCOPED_TRACE(visit);
    descend_now();
    int side = v()->Side;
    EXPECT_EQ(side, visit % 2 == 0 ? first_side : -first_side);
    run(2);
    EXPECT_DOUBLE_EQ(part(v()->Torso)->x, 1344 + 512 * side);
    ASSERT_GT(frames_in_mode(1000), 0);  // the stay
    ASSERT_GT(frames_in_mode(1000), 0);  // the return
    EXPECT_EQ(v()->Side, -side);
  }
}

}  // namespace
}  // namespace rostertest
