// Grislow: the time it waits to be fed (only while hoisted), the candy let go of before it is up, the
// right colour paying and the wrong one killing, patience running out, the colour it wants never being
// on Vespereen's side, and the bowls that give candy only while it takes part.
#include <set>

#include "foundation/type_links.h"
#include "risers_fixture.h"
#include "roster/haunts/vespereen.h"
#include "runtime/input.h"

namespace rostertest {
namespace {

using game::anim::Grislow;
using game::anim::Vespereen;

// Vespereen until it is part of the game: a roster object on a side wall.
class GrislowNight : public RisersNight {
 protected:
  // A new night with Grislow alone, run until it hangs in the window. Returns null if it never
  // gets there, so callers assert on the result first.
  game::oGrislow* hoisted(int level) {
    night({{Grislow, level}});
    if (!hoist_grislow()) return nullptr;
    return grislow();
  }
  // A candy of that colour as a bowl gives it, let go of at once.
  game::oGrislowCandy* drop_candy(int color) {
    // Made directly, without a bowl or a pressed button, so the candy counts as released as soon
    // as it runs.
    auto* c = rt::instance_create_depth<game::oGrislowCandy>(
        320, 180, 10, [color](game::oGrislowCandy* k) { k->Color = color; });
    return c;
  }
};

TEST_F(GrislowNight, ItWaitsNineAndThreeQuarterSecondsAtLevelOneAndFiveAtTwentyOnlyWhileHoisted) {
  struct Case {
    int level;
    double seconds;
  };
  // Patience is 10 - level / 4 seconds: 9.75 s (585 frames) at level 1 and 5 s (300 frames) at
  // level 20.
  for (const Case& c : {Case{1, 9.75}, Case{20, 5}}) {
    SCOPED_TRACE(c.level);
    game::oGrislow* g = hoisted(c.level);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->Patience, c.seconds, 1.5 / 60) << "the climb took none of it";
    long n = 0;
    ASSERT_TRUE(run_until([&] { return g->Mode != "Hoist"; }, 2000, &n));
    // A right candy leads to this same mode, so it is the attack below that shows this fall came
    // from running out of patience.
    EXPECT_EQ(g->Mode, "Fall1");
    EXPECT_NEAR(n, c.seconds * 60, 1);
    ASSERT_TRUE(run_until([&] { return !attacks().empty(); }, 600)) << "unfed, it drops back and attacks";
    EXPECT_EQ(attacks()[0].id, Grislow);
  }
}

TEST_F(GrislowNight, ACandyLetGoOfBeforeItIsHoistedFallsAndFades) {
  night({{Grislow, 20}});
  game::oGrislow* g = grislow();
  ASSERT_NE(g, nullptr);
  g->Mode = "Wait";
  // Waiting with no patience left makes it start its climb on the next frame.
  g->Patience = 0;
  ASSERT_TRUE(run_until([&] { return g->Mode == "Clench"; }, 300));
  // The colour it wants, so if the candy were judged by mistake it would show as a token paid and
  // a mode other than Hoist.
  game::oGrislowCandy* c = drop_candy(g->DesiredCandy);
  // The reference turns false once the candy is destroyed, which lets the test watch it disappear
  // without touching a dead object.
  rt::Ref<game::oGrislowCandy> ref(c);
  const double tokens = global::Tokens;
  run(2);
  ASSERT_TRUE(ref);
  const double y = ref->y;
  run(1);
  ASSERT_TRUE(ref);
  EXPECT_LT(ref->Alpha, 1);
  EXPECT_GT(ref->y, y) << "falling";
  ASSERT_TRUE(run_until([&] { return g->Mode == "Hoist"; }, 300));
  ASSERT_TRUE(run_until([&] { return !ref; }, 20)) << "gone once faded";
  EXPECT_EQ(g->Mode, "Hoist") << "a candy already falling is not judged";
  EXPECT_EQ(global::Tokens, tokens);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(GrislowNight, TheRightColourPaysAndItWaitsAgainTheWrongOneKillsWithPatienceLeft) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right colour" : "wrong colour");
    game::oGrislow* g = hoisted(10);
    ASSERT_NE(g, nullptr);
    const double tokens = global::Tokens;
    // The colours are 0 and 1, so 1 - DesiredCandy is always the other one.
    rt::Ref<game::oGrislowCandy> candy(drop_candy(right ? g->DesiredCandy : 1 - g->DesiredCandy));
    run(2);
    EXPECT_FALSE(candy) << "judged the first frame after it was let go of";
    if (!right) {
      // At level 10 it has 7.5 s of patience and only two frames have passed, so this attack can
      // only come from the wrong colour.
      ASSERT_EQ(attacks().size(), 1u);
      EXPECT_EQ(attacks()[0].id, Grislow);
      continue;
    }
    EXPECT_EQ(g->Mode, "Fall1");
    EXPECT_EQ(global::Tokens, tokens + 1);
    EXPECT_GT(g->Patience, 0);
    ASSERT_TRUE(run_until([&] { return g->Mode == "Wait"; }, 600));
    EXPECT_TRUE(attacks().empty());
    EXPECT_GT(g->Patience, 0) << "a new wait";
  }
}

TEST_F(GrislowNight, ItNeverWantsTheBowlOnVespereensSide) {
  boot();
  struct Case {
    int vespereen_level, side;
    std::set<int> wanted;
  };
  // Colour 0 is the left bowl and colour 1 the right one, so Vespereen on side 1 leaves only 0 and
  // on side -1 only 1. At level 0 its side rules out nothing and both colours must turn up.
  for (const Case& c : {Case{1, 1, {0}}, Case{1, -1, {1}}, Case{0, 1, {0, 1}}}) {
    SCOPED_TRACE(testing::Message() << "vespereen level " << c.vespereen_level << " side " << c.side);
    night({{Grislow, 20}, {Vespereen, c.vespereen_level}});
    game::oVespereen* v = rt::instance_first<game::oVespereen>();
    ASSERT_NE(v, nullptr);
    v->Side = c.side;
    game::oGrislow* g = grislow();
    ASSERT_NE(g, nullptr);
    std::set<int> wanted;
    // Each pass forces a new climb, and with it a new choice of colour. Forty passes give both
    // colours room to appear in the level 0 case, and a forbidden one room to show itself in the
    // others.
    for (int k = 0; k < 40; ++k) {
      g->Mode = "Wait";
      g->Patience = 0;
      run(1);
      ASSERT_EQ(g->Mode, "Rise");
      wanted.insert(g->DesiredCandy);
    }
    EXPECT_EQ(wanted, c.wanted);
  }
}

TEST_F(GrislowNight, TheBowlsGiveACandyOfTheirColourOnlyWhileItTakesPart) {
  struct Case {
    int level;
    double x, y;
    int candies, color;
  };
  // The first three cases point at a bowl, near x 643 or x 2034; the last points between them, so
  // a press there must give nothing even though Grislow takes part.
  for (const Case& c : {Case{0, 643, 650, 0, 0}, Case{5, 643, 650, 1, 0}, Case{5, 2034, 683, 1, 1},
                        Case{5, 900, 650, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.x);
    night({{Grislow, c.level}});
    ASSERT_EQ(count<game::oCandyBowl>(), 2);
    hold_pointer(c.x, c.y);
    run(1);
    for (game::oCandyBowl* b : rt::instances_of<game::oCandyBowl>())
      EXPECT_EQ(b->sprite_index >= 0, c.level > 0) << "shown only while it takes part";
    h->button_down();
    run(1);
    h->button_up();
    // Counted right after the release with no frame run in between, so the candy has had no time
    // to fall or fade.
    EXPECT_EQ(count<game::oGrislowCandy>(), c.candies);
    if (c.candies) {
      EXPECT_EQ(first<game::oGrislowCandy>()->Color, c.color);
    }
  }
}

TEST_F(GrislowNight, ACandyFollowsThePointerWhileHeldAndGoesWithItsBowlsWhenGrislowGoes) {
  game::oGrislow* g = hoisted(5);
  ASSERT_NE(g, nullptr);
  // The pointer stays over the left bowl for the press, while the mouse position set next is what
  // the held candy follows.
  hold_pointer(643, 650);
  h->mouse(200, 100);
  h->button_down();
  run(1);
  ASSERT_EQ(count<game::oGrislowCandy>(), 1);
  h->mouse(400, 250);
  run(3);
  game::oGrislowCandy* c = first<game::oGrislowCandy>();
  EXPECT_TRUE(c->Grabbed);
  EXPECT_NEAR(c->x, 400, 1);
  EXPECT_NEAR(c->y, 250, 1);
  EXPECT_EQ(g->Mode, "Hoist") << "not judged while held";
  // The bowls go at once with their owner, but the held candy outlives it. After the release it
  // must still fade away by itself, with no Grislow left to judge it.
  rt::instance_destroy(g);
  EXPECT_EQ(count<game::oCandyBowl>(), 0);
  h->button_up();
  run(20);
  EXPECT_EQ(count<game::oGrislowCandy>(), 0) << "the held candy fell and faded";
  EXPECT_TRUE(attacks().empty());
}

}  // namespace
}  // namespace rostertest
