// Withered Skarvo: the light it takes only once its body shows, on the window, with the monitor down; the
// exposure it allows against the light it needs (driven off with tokens, or the retreat ending in the
// attack); and the wait that each riser up at the window holds.
#include "risers_fixture.h"

namespace rostertest {
namespace {

using game::anim::Endoskeleton;
using game::anim::Grislow;
using game::anim::WitheredSkarvo;

class WitheredSkarvoNight : public RisersNight {
 protected:
  // Its wait over at the start: it rises in the first frame, the pointer on the window.
  game::oWitheredSkarvo* rising(int level, std::map<int, int> others = {}) {
    others[WitheredSkarvo] = level;
    night(others);
    game::oWitheredSkarvo* s = skarvo();
    if (!s) return nullptr;
    s->Mode = "Wait";
    s->Timer = 0;
    hold_pointer(1344, 600);
    return s;
  }
  // Runs until its body shows (the Timer below -1).
  bool until_body_shows(game::oWitheredSkarvo* s) {
    return run_until([&] { return s->Timer < -1; }, 200);
  }
};

TEST_F(WitheredSkarvoNight, ItsHandRisesSlamsAndClenchesAndTheBodyShowsSixtyFramesAfterTheRise) {
  game::oWitheredSkarvo* s = rising(10);
  ASSERT_NE(s, nullptr);
  run(1);
  ASSERT_EQ(s->Mode, "Rise");
  long n = 0;
  ASSERT_TRUE(run_until([&] { return s->Mode == "Fall"; }, 100, &n));
  EXPECT_NEAR(n, 37, 1);
  ASSERT_TRUE(run_until([&] { return s->Mode == "Clench"; }, 100, &n));
  EXPECT_NEAR(n, 6, 1);
  game::oOfficeSprite* hand = game::office_part(s->Arm);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->image_index, 1) << "gripping the sill";
  EXPECT_DOUBLE_EQ(s->BodyY, game::oWitheredSkarvo::kRestBodyY) << "the body still hidden";
  ASSERT_TRUE(until_body_shows(s));
  EXPECT_NEAR(frame(), 61, 1);
  run(60);
  EXPECT_LT(s->BodyY, 1);
  EXPECT_NEAR(s->Exposure, 1, 2.0 / 60);
}

TEST_F(WitheredSkarvoNight, LightCountsNothingBeforeTheBodyShowsOffTheWindowOrWithTheMonitorUp) {
  struct Case {
    const char* what;
    double pointer_x;
    bool after_body_shows, monitor_up, counts;
  };
  for (const Case& c :
       {Case{"before the body shows", 1344, false, false, false},
        Case{"pointer off the window", 1344 + 260, true, false, false},
        Case{"monitor up", 1344, true, true, false}, Case{"on the window", 1344 - 250, true, false, true}}) {
    SCOPED_TRACE(c.what);
    game::oWitheredSkarvo* s = rising(20);
    ASSERT_NE(s, nullptr);
    hold_pointer(c.pointer_x, 600);
    ASSERT_TRUE(run_until([&] { return s->Mode == "Clench"; }, 100));
    if (c.after_body_shows) {
      ASSERT_TRUE(until_body_shows(s));
    }
    light(true);
    for (int k = 0; k < 10; ++k) {
      if (c.monitor_up) global::CamUp = 1;
      run(1);
    }
    EXPECT_EQ(s->Tolerance < 1, c.counts) << s->Tolerance;
  }
}

// At level 20 it needs 3.5 seconds of light within 8 of exposure; at level 1, 2.55 within 17.5.
struct Visit {
  int level;
  double light, exposure;
};
constexpr Visit kVisits[] = {{20, 3.5, 8}, {1, 2.55, 17.5}};

TEST_F(WitheredSkarvoNight, GivenItsLightInTimeItIsDrivenOffAndPays) {
  // Light started as late as still can be enough drives it off.
  for (const Visit& c : kVisits) {
    SCOPED_TRACE(c.level);
    game::oWitheredSkarvo* s = rising(c.level);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(until_body_shows(s));
    const double late = c.exposure - c.light - 0.25;
    ASSERT_TRUE(run_until([&] { return s->Exposure >= late; }, 2000));
    const double tokens = global::Tokens;
    light(true);
    long n = 0;
    ASSERT_TRUE(run_until([&] { return s->Mode == "Die"; }, 2000, &n));
    EXPECT_NEAR(n, c.light * 60, 2);
    EXPECT_LE(s->Tolerance, 0);
    EXPECT_FALSE(s->will_kill());
    EXPECT_EQ(global::Tokens, tokens + 1);
    light(false);
    ASSERT_TRUE(run_until([&] { return s->Mode == "Wait"; }, 300));
    EXPECT_TRUE(attacks().empty());
    EXPECT_GT(s->Timer, 0) << "a new wait";
  }
}

TEST_F(WitheredSkarvoNight, WhenTheLightCanNoLongerBeGivenItRetreatsAndAttacks) {
  for (const Visit& c : kVisits) {
    SCOPED_TRACE(c.level);
    game::oWitheredSkarvo* s = rising(c.level);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(until_body_shows(s));
    const double tokens = global::Tokens;
    ASSERT_TRUE(run_until([&] { return s->Mode == "Die"; }, 2000));
    EXPECT_NEAR(s->Exposure, c.exposure - c.light, 1.5 / 60)
        << "no light at all: gone when too little time is left";
    EXPECT_TRUE(s->will_kill());
    EXPECT_TRUE(attacks().empty()) << "the retreat comes first";
    light(true);  // too late to count
    ASSERT_TRUE(run_until([&] { return !attacks().empty(); }, 300));
    EXPECT_EQ(attacks()[0].id, WitheredSkarvo);
    EXPECT_EQ(attacks()[0].side, 0);
    EXPECT_EQ(global::Tokens, tokens);
  }
}

TEST_F(WitheredSkarvoNight, EachRiserUpAtTheWindowHoldsItsWaitAndTwoRaiseIt) {
  struct Case {
    bool endoskeleton_up, grislow_up;
    double timer_after_a_second;
  };
  for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(testing::Message() << "endoskeleton " << c.endoskeleton_up << " grislow " << c.grislow_up);
    game::oWitheredSkarvo* s = rising(20, {{Endoskeleton, 20}, {Grislow, 20}});
    ASSERT_NE(s, nullptr);
    s->Timer = 1000;  // kept waiting while the others get up
    if (c.grislow_up) {
      ASSERT_TRUE(hoist_grislow());
      grislow()->Patience = 1000;
    }
    if (c.endoskeleton_up) {
      endo()->Mode = "Active";
      endo()->Frame = -1000;  // stays up
    }
    s->Timer = 0;
    run(60);
    EXPECT_EQ(s->Mode, "Wait");
    EXPECT_NEAR(s->Timer, c.timer_after_a_second, 1e-6);
  }
}

TEST_F(WitheredSkarvoNight, WithTheWindowFreeItRisesAndGrislowThenWaitsForIt) {
  game::oWitheredSkarvo* s = rising(20, {{Grislow, 20}});
  ASSERT_NE(s, nullptr);
  run(1);
  ASSERT_EQ(s->Mode, "Rise");
  game::oGrislow* g = grislow();
  g->Mode = "Wait";
  g->Patience = 0;
  run(30);
  EXPECT_EQ(g->Mode, "Wait") << "Grislow keeps away while Withered Skarvo is up";
}

}  // namespace
}  // namespace rostertest
