// The Endoskeleton: its wait before rising, the time it stays awake, the flashlight it takes while awake
// (nothing while it is still waking, counted over the whole visit), its drop and attack, and the window
// it waits for while another riser is up.
#include "risers_fixture.h"

namespace rostertest {
namespace {

using game::anim::Endoskeleton;
using game::anim::Grislow;

// The tests write Mode, Frame and LeewayFrames straight into the live object, so each one begins
// at the phase it is about instead of playing through the long wait first.
class EndoskeletonNight : public RisersNight {
 protected:
  // Starts a fresh night and puts the riser straight into its awake phase with some of its light
  // allowance already spent. Returns null if the night has no Endoskeleton, so callers assert on
  // the result before using it.
  game::oEndoskeleton* awake(int level, double leeway_used = 0) {
    night({{Endoskeleton, level}});
    game::oEndoskeleton* e = endo();
    if (!e) return nullptr;
    e->Mode = "Active";
    e->Frame = 0;
    // The sprite frame that a natural waking ends on, so the forced state matches the real one.
    e->SpriteFrame = 3;
    e->LeewayFrames = leeway_used;
    return e;
  }
};

TEST_F(EndoskeletonNight, ItRisesAfterFiftyLessTwoALevelTimesItsRandomValueInSeconds) {
  struct Case {
    int level;
    double random_value;
    double seconds;
  };
  // The wait is (50 - 2 x level) x RandomValue seconds: level 1 at 1.2 gives 48 x 1.2 = 57.6 s,
  // and level 20 at 0.8 gives 10 x 0.8 = 8 s.
  for (const Case& c : {Case{1, 1.0, 48}, Case{1, 1.2, 57.6}, Case{20, 0.8, 8}, Case{20, 1.25, 12.5}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " random " << c.random_value);
    night({{Endoskeleton, c.level}});
    game::oEndoskeleton* e = endo();
    ASSERT_NE(e, nullptr);
    e->RandomValue = c.random_value;
    // Restarts the clock along with the new random value, so the frames counted below are the
    // whole wait. The longest case is 3456 frames, inside the limit of 5000.
    e->Frame = 0;
    long n = 0;
    ASSERT_TRUE(run_until([&] { return e->Mode == "Readying"; }, 5000, &n));
    EXPECT_NEAR(n, c.seconds * 60, 2);
  }
}

TEST_F(EndoskeletonNight, LeftAloneItStaysUpOneHundredTwentyPlusThreeALevelFramesThenSinks) {
  for (int level : {1, 20}) {
    SCOPED_TRACE(level);
    night({{Endoskeleton, level}});
    game::oEndoskeleton* e = endo();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(endo_body(), nullptr);
    EXPECT_DOUBLE_EQ(endo_body()->y, e->hidden_y()) << "hidden below the window until it rises";
    e->Mode = "Readying";
    e->Frame = 0;
    ASSERT_TRUE(run_until([&] { return e->Mode == "Active"; }, 400));
    EXPECT_LT(endo_body()->y, e->BaseY + 5) << "up in the window once awake";
    EXPECT_EQ(e->SpriteFrame, 3);
    long n = 0;
    // Counted from the first awake frame: 123 frames at level 1 and 180 at level 20, with the
    // light off throughout.
    ASSERT_TRUE(run_until([&] { return e->Mode != "Active"; }, 400, &n));
    EXPECT_EQ(e->Mode, "Returning");
    EXPECT_NEAR(n, 120 + 3 * level, 1);
    ASSERT_TRUE(run_until([&] { return e->Mode == "Down"; }, 30));
    EXPECT_EQ(e->SpriteFrame, 0) << "its eyes close before it sinks";
    // Two stretches of five frames are compared; at a steady speed they would be equal and the
    // check would fail.
    const double y0 = endo_body()->y;
    run(5);
    const double y5 = endo_body()->y;
    run(5);
    EXPECT_GT(endo_body()->y - y5, y5 - y0) << "the fall speeds up";
    run(240);
    EXPECT_NEAR(endo_body()->y, e->hidden_y(), 1);
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(EndoskeletonNight, TheLightItTakesAwakeIsThirtyToFifteenFramesByLevelTimesThePower) {
  // Leeway already used, then one frame of light: it drops exactly when the total reaches the leeway
  // (29.25 at level 1, 15 at level 20), each frame of light counting the flashlight's power.
  struct Case {
    int level;
    double power, used;
    bool drops;
  };
  // The allowance is 30 - 0.75 x level. At level 1 with power 1, 28.3 + 1 = 29.3 passes 29.25 and
  // drops it, while 28.2 + 1 = 29.2 does not. At level 20, 14 + 1 lands exactly on 15 and still
  // drops it, so the limit is inclusive.
  for (const Case& c : {Case{1, 1, 28.3, true}, Case{1, 1, 28.2, false}, Case{20, 1, 14, true},
                        Case{20, 1, 13.9, false}, Case{20, 2, 13, true}, Case{20, 2, 12.9, false},
                        Case{1, 2, 27.3, true}, Case{1, 2, 27.2, false}, Case{1, 1.5, 27.8, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " power " << c.power << " used " << c.used);
    game::oEndoskeleton* e = awake(c.level, c.used);
    ASSERT_NE(e, nullptr);
    // Set after awake(), which starts a new night for each case.
    cam()->FlashlightPower = c.power;
    light(true);
    run(1);
    ASSERT_TRUE(global::Flashlight);
    EXPECT_DOUBLE_EQ(e->LeewayFrames, c.used + c.power);
    EXPECT_EQ(e->Mode, c.drops ? "Kill" : "Active");
  }
}

TEST_F(EndoskeletonNight, LightWhileItWakesCostsNothingAndTheLeewayLastsTheWholeVisit) {
  night({{Endoskeleton, 20}});
  game::oEndoskeleton* e = endo();
  ASSERT_NE(e, nullptr);
  e->Mode = "Readying";
  e->Frame = 0;
  // With 12 carried over, the third lit frame once awake would reach 15; the count must therefore
  // be back at 0 when it becomes active.
  e->LeewayFrames = 12;  // left from an earlier visit
  light(true);
  long n = 0;
  ASSERT_TRUE(run_until([&] { return e->Mode != "Readying"; }, 400, &n));
  ASSERT_EQ(e->Mode, "Active") << "lit all through its waking, it woke as usual";
  // More than 60 lit frames is over four times the allowance of 15, so any counting during the
  // waking would have dropped it.
  EXPECT_GT(n, 60);
  EXPECT_EQ(e->LeewayFrames, 0);
  // Ten frames of light, a long pause, then five more: the fifteenth frame of the visit drops it.
  run(10);
  EXPECT_EQ(e->LeewayFrames, 10);
  light(false);
  run(60);
  EXPECT_EQ(e->Mode, "Active");
  EXPECT_EQ(e->LeewayFrames, 10) << "nothing counts while the light is off, and nothing is forgiven";
  light(true);
  run(4);
  EXPECT_EQ(e->Mode, "Active");
  run(1);
  EXPECT_EQ(e->Mode, "Kill");
}

TEST_F(EndoskeletonNight, DroppedItFallsOutOfSightAndAttacksThirtyOneFramesLater) {
  // 14 used of 15 at level 20, so the single lit frame below is enough to drop it.
  game::oEndoskeleton* e = awake(20, 14);
  ASSERT_NE(e, nullptr);
  light(true);
  run(1);
  ASSERT_EQ(e->Mode, "Kill");
  // Kept as an id and looked up again each time, because the body is gone by the end and a pointer
  // to it would dangle.
  const rt::InstanceId body = e->Body;
  const long killed_at = frame();
  light(false);  // too late: the drop goes on
  run(20);
  ASSERT_NE(game::office_part(body), nullptr);
  EXPECT_GT(game::office_part(body)->y, e->BaseY + 40) << "falling out of the window";
  ASSERT_TRUE(run_until([&] { return !attacks().empty(); }, 40));
  EXPECT_EQ(attacks()[0], (Outcome{Endoskeleton, 0, killed_at + 31, false}));
  EXPECT_EQ(game::office_part(body), nullptr) << "its body went with the attack";
}

TEST_F(EndoskeletonNight, ItHoldsAtItsThresholdWhileGrislowIsUpAndRisesOnceItIsDown) {
  night({{Endoskeleton, 20}, {Grislow, 20}});
  game::oEndoskeleton* e = endo();
  game::oGrislow* g = grislow();
  ASSERT_NE(e, nullptr);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(hoist_grislow());
  // Patience is in seconds; the 5 s of level 20 would run out during the 10.5 s below and Grislow
  // would leave the window by itself.
  g->Patience = 1000;
  e->RandomValue = 1;
  e->Frame = 0;
  // At level 20 with a random value of 1 the threshold is 10 s, or 600 frames. The extra 30 frames
  // show that the count stops there.
  run(10 * 60 + 30);
  EXPECT_EQ(e->Mode, "Down");
  EXPECT_NEAR(e->Frame, 600, 2) << "held at the threshold, not counting on";
  g->Mode = "Reset";
  g->Patience = 1000;
  run(2);
  EXPECT_EQ(e->Mode, "Readying");
  EXPECT_LE(e->Frame, 2) << "it rose at once";
}

TEST_F(EndoskeletonNight, AtLevelZeroItNeverRises) {
  night({});
  game::oEndoskeleton* e = endo();
  ASSERT_NE(e, nullptr);
  e->RandomValue = 0.75;
  // By the formula, level 0 would give 50 x 0.75 = 37.5 s, so 60 s is long enough to catch a rise.
  // Frame staying near 0 shows that the clock does not build up either.
  run(60 * 60);
  EXPECT_EQ(e->Mode, "Down");
  EXPECT_LE(e->Frame, 1);
}

}  // namespace
}  // namespace rostertest
