// The talk sprites: the damped bounce a new expression starts, the entry and the leave, the switch
// between two actors with its spring, and the imported sprite freed when an actor ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dialogue/talk/talksprite.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Steps talk sprites through a booted game and checks the numbers their motion yields, without
// looking at pixels. A test makes an actor in the plain room with actor(), lets it come to rest
// where it needs that, sets a field or calls switch_chars, then advances the harness and reads the
// actor back. Time passes through h.run alone, so the frame counts are part of what is asserted,
// and a wait that is too short would mix the entry motion into the result.
class Talksprites : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
  }
  // An actor as the conversations make one: at (960, 0), depth 50, with an art and a first expression.
  game::oTalksprite* actor(const char* art = "sTalksprites_Brevin", int image = 0) {
    auto* t = rt::instance_create_depth<game::oTalksprite>(960, 0, 50);
    t->sprite_index = rt::sprite_find(art);
    t->Image = image;
    return t;
  }
  // The heights of the next frames.
  std::vector<double> heights(game::oTalksprite* t, int frames) {
    // y is read after its frame has run, so element 0 is the height one frame after the call and
    // element 19 that of the twentieth.
    std::vector<double> out;
    for (int i = 0; i < frames; ++i) {
      h.run(1);
      out.push_back(t->y);
    }
    return out;
  }
  rt::Harness h{game::boot()};
};

TEST_F(Talksprites, ANewExpressionBouncesFirstSevenPixelsDownThenSettlesAfterTwentyOneFrames) {
  auto* t = actor();
  // Forty frames outlast the 21 of a bounce, so one still running from creation is over and the
  // heights below belong to the new expression.
  h.run(40);
  ASSERT_EQ(t->y, -8) << "rests at the creation height - 8";
  t->Image = 3;
  h.run(1);  // the frame that takes the expression restarts the bounce
  EXPECT_EQ(t->CurrentImage, 3);
  const std::vector<double> y = heights(t, 25);
  EXPECT_EQ(y[0], -8);
  EXPECT_NEAR(y[1], -8 + 7.07, 0.01) << "the first dip";
  // y grows downward, so the largest value is the deepest dip, -8 + 7.07 = -0.93, and the smallest
  // is the swing upward past the rest.
  EXPECT_NEAR(*std::max_element(y.begin(), y.end()), -8 + 7.07, 0.01);
  EXPECT_LT(*std::min_element(y.begin(), y.end()), -8 - 1) << "it swings back past the rest";
  EXPECT_NE(y[19], -8) << "still moving in frame 20";
  for (int i = 20; i < 25; ++i)
    EXPECT_NEAR(y[i], -8, 1e-9) << "settled from frame 21 on (frame " << i + 1 << ")";
}

TEST_F(Talksprites, TheSameExpressionAgainDoesNotBounce) {
  auto* t = actor("sTalksprites_Brevin", 2);
  h.run(40);
  // Assigning the value it already has must leave the actor at rest, hence the exact comparison of
  // the heights and of BounceFrame.
  t->Image = 2;
  for (double y : heights(t, 10)) EXPECT_EQ(y, -8);
  EXPECT_EQ(t->BounceFrame, 900);
}

TEST_F(Talksprites, AnActorEntersTowardTheMiddleOfTheRoom) {
  auto* t = actor();
  h.run(1);
  // The first step is (960 - 320) / 10 = 64, giving 896. At a tenth of the remaining way per
  // frame, 121 frames leave about 0.002 pixels.
  EXPECT_DOUBLE_EQ(t->x, 960 - 64) << "a tenth of the way to 320";
  h.run(120);
  EXPECT_NEAR(t->x, rt::World::get().room().width / 2, 0.01);
}

TEST_F(Talksprites, LeavingRightAfterCreationDriftsRightThenIsGoneBelowMinus320) {
  auto* t = actor();
  t->Enter = false;
  // The actor ends inside the loop, so its pointer may be read only while this ID still exists.
  const rt::InstanceId id = t->id();
  double furthest = 0;
  int frames = 0;
  while (rt::instance_exists(id) && frames < 200) {
    furthest = std::max(furthest, t->x);
    EXPECT_GE(t->x, -320) << "still there at frame " << frames;
    h.run(1);
    ++frames;
  }
  EXPECT_FALSE(rt::instance_exists(id));
  EXPECT_EQ(furthest, 960 + 55) << "10 + 9 + ... + 1 to the right first";
  // At n = 62 x is 960 + 620 - 1891 = -311, still in range; at n = 63 it is 960 + 630 - 1953 =
  // -363.
  EXPECT_EQ(frames, 63) << "x = 960 + 10n - n(n - 1) / 2 first drops below -320 at n = 63";
}

TEST_F(Talksprites, SwitchingActorsKeepsTheSilentOnesExpressionAndSwingsThem640Pixels) {
  struct Case {
    int first;        // the primary's expression before the switch
    int image, side;  // the switch
    int primary, secondary, speaking;
  };
  // Side 1 gives the new image 2 to the secondary while the primary keeps 4. Side 0 gives 5 to the
  // primary, and the secondary shows 3, the expression from before the switch.
  for (const Case& c : {Case{4, 2, 1, 4, 2, 1}, Case{3, 5, 0, 5, 3, 0}}) {
    rt::instance_destroy_all<game::oTalksprite>();
    auto* t = actor("sTalksprites_Brevin", c.first);
    t->SecondarySprite = rt::sprite_find("sTalksprites_Marrit");
    h.run(30);
    t->switch_chars(c.image, c.side);
    h.run(1);
    EXPECT_EQ(t->primary_frame(), c.primary) << "switch_chars(" << c.image << ", " << c.side << ")";
    EXPECT_EQ(t->secondary_frame(), c.secondary) << "switch_chars(" << c.image << ", " << c.side << ")";
    EXPECT_EQ(t->CharacterSpeaking, c.speaking);
    h.run(80);
    EXPECT_NEAR(t->CharOffset, 640.0 * c.side, 0.5) << "the speaker ends in the middle";
  }
}

TEST_F(Talksprites, TheSpringSwingsBothWaysAndBack) {
  auto* t = actor();
  h.run(30);
  t->switch_chars(1, 1);
  double most = 0;
  // The overshoot passes within a few frames, so the peak is sampled after each one; the final
  // value alone would not show it.
  for (int i = 0; i < 80; ++i) {
    h.run(1);
    most = std::max(most, t->CharOffset);
  }
  EXPECT_GT(most, 640) << "a soft spring overshoots";
  EXPECT_LT(most, 700);
  t->switch_chars(0, 0);
  h.run(80);
  EXPECT_NEAR(t->CharOffset, 0, 0.5);
  // The secondary stands 640 to the left of the primary, so with the primary in the middle it is
  // at 320 + 0 - 640 = -320.
  EXPECT_NEAR(t->x + t->CharOffset - 640, -320, 1) << "the secondary is off to the left again";
}

TEST_F(Talksprites, AnImportedSpriteIsDeletedWhenTheActorEnds) {
  for (bool by_room : {false, true}) {
    auto* t = actor();
    // A duplicate gives the actor a sprite of its own, so deleting it leaves the registered art
    // for others.
    const int sprite = rt::sprite_duplicate(rt::sprite_find("sTalksprites_GuardIntros"));
    t->Sprite = sprite;
    t->sprite_index = sprite;
    h.run(1);
    ASSERT_TRUE(rt::sprite_exists(sprite));
    if (by_room)
      h.goto_room(testkit::plain_room());
    else
      rt::instance_destroy(t);
    h.run(1);
    EXPECT_FALSE(rt::sprite_exists(sprite)) << (by_room ? "left with its room" : "destroyed");
  }
}

}  // namespace
