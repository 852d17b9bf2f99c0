// The window walker: the walk's length and the doorway's grace by level, the turn at a shut door (on the
// arrival frame or any frame of the grace), the stand after a turn, and the five-part body on the wall.
#include <cmath>

#include "named_ids.h"
#include "office/view/office_box.h"
#include "roster/contract_fixture.h"
#include "roster/door_attackers/withered_tobbin.h"
#include "runtime/gfx/sprite_registry.h"

namespace rostertest {
namespace {

using game::oWitheredTobbin;

class WitheredTobbin : public RosterNight {
 protected:
  void start_at(int level) {
    NightSetup s;
    s.levels[anim::WitheredTobbin] = level;
    start(s);
    ASSERT_NE(walker(), nullptr);
  }
  oWitheredTobbin* walker() { return first<oWitheredTobbin>(); }
  // Runs until the office frame n has run.
  void run_to(long n) { run(n - frame()); }
};

TEST_F(WitheredTobbin, WithTheDoorsOpenItWalksToTheRightDoorAndAttacksOnceTheGraceIsPast) {
  // At level 10 it walks 1 unit a frame: 1040 frames to the doorway, then the counter must pass 135.
  start_at(10);
  run_to(1040);
  EXPECT_EQ(walker()->Frame, oWitheredTobbin::kDoorway);
  EXPECT_EQ(walker()->Direction, 1) << "the night's first walk goes to the right";
  run_to(1176);
  EXPECT_TRUE(attacks().empty());
  EXPECT_EQ(walker()->KillTimer, 136);
  run(1);
  EXPECT_EQ(first_attack(), (Outcome{anim::WitheredTobbin, 1, 1177, false}));
  EXPECT_TRUE(died());
}

TEST_F(WitheredTobbin, TheCrossingAndTheGraceShortenWithTheLevel) {
  // A crossing of 1040 units at 0.5 -> 1.5 units a frame, then a grace of 180 -> 90 frames.
  struct Case {
    int level;
    long walk_frames;
    double grace;
  } cases[] = {{1, 1891, 175.5}, {10, 1040, 135}, {20, 694, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    start_at(c.level);
    run(1);
    EXPECT_DOUBLE_EQ(walker()->grace(), c.grace);
    run_to(c.walk_frames - 1);
    EXPECT_LT(walker()->Frame, oWitheredTobbin::kDoorway);
    run(1);
    EXPECT_GE(walker()->Frame, oWitheredTobbin::kDoorway);
    // The counter is checked before it grows: the attack comes with the first count past the grace.
    long attack_frame = c.walk_frames + static_cast<long>(std::floor(c.grace)) + 2;
    run_to(attack_frame);
    EXPECT_EQ(first_attack(), (Outcome{anim::WitheredTobbin, 1, attack_frame, false}));
  }
}

TEST_F(WitheredTobbin, ADoorShutBeforeItArrivesTurnsItOnTheArrivalFrameThenItStandsAndWalksTheWholeWidth) {
  start_at(10);
  global::Doors[1] = 1;
  double tokens = global::Tokens;
  run_to(1040);
  EXPECT_EQ(walker()->Direction, 1);
  run(1);  // the first frame at the doorway
  EXPECT_EQ(walker()->Direction, -1);
  EXPECT_EQ(walker()->Frame, oWitheredTobbin::kWalkStart);
  EXPECT_EQ(walker()->Delay, 60);
  EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
  EXPECT_TRUE(attacks().empty());

  run_to(1101);  // 60 frames standing
  EXPECT_EQ(walker()->Frame, oWitheredTobbin::kWalkStart);
  EXPECT_EQ(walker()->Delay, 0);
  run(1);
  EXPECT_EQ(walker()->Frame, oWitheredTobbin::kWalkStart + 1);
  // The whole width again, to the left door, which is open.
  run_to(1101 + 1040);
  EXPECT_EQ(walker()->Frame, oWitheredTobbin::kDoorway);
  EXPECT_TRUE(attacks().empty());
  // The turn's frame counted at the doorway too: the next doorway's grace is one frame shorter.
  run_to(1101 + 1040 + 136);
  EXPECT_EQ(first_attack(), (Outcome{anim::WitheredTobbin, -1, 1101 + 1040 + 136, false}));
}

TEST_F(WitheredTobbin, ADoorShutAtAnyFrameOfTheGraceTurnsIt) {
  // At level 10 the doorway frames are 1041 to 1177, the last the one it would strike in.
  for (long shut_at : {1041L, 1100L, 1176L, 1177L}) {
    SCOPED_TRACE(shut_at);
    start_at(10);
    run_to(shut_at - 1);
    global::Doors[1] = 1;
    run(1);
    EXPECT_EQ(walker()->Direction, -1);
    EXPECT_EQ(walker()->Frame, oWitheredTobbin::kWalkStart);
    EXPECT_TRUE(attacks().empty());
  }
  // One frame later is too late.
  start_at(10);
  run_to(1177);
  global::Doors[1] = 1;
  EXPECT_EQ(first_attack(), (Outcome{anim::WitheredTobbin, 1, 1177, false}));
}

TEST_F(WitheredTobbin, AtLevelZeroItStandsButTheDoorwayStillHoldsIt) {
  start_at(0);
  run(300);
  EXPECT_EQ(walker()->Frame, oWitheredTobbin::kWalkStart);
  // Already at the doorway when its level drops: the grace runs out all the same.
  walker()->Frame = oWitheredTobbin::kDoorway;
  run(181);
  EXPECT_TRUE(attacks().empty());
  run(1);
  EXPECT_EQ(first_attack(), (Outcome{anim::WitheredTobbin, 1, 300 + 182, false}));
}

// The rig: the torso walks the wall's centre line, the head, jaw and arms hang from it turned by its
// angle, everything mirrored for a walk to the left.
TEST_F(WitheredTobbin, ItsFivePartsHangBehindTheWallAsOneFigure) {
  start_at(0);
  oWitheredTobbin* w = walker();
  struct Part {
    rt::InstanceId id;
    const char* sprite;
    double draw_depth;
  } parts[] = {{w->ArmFront, "sWitheredTobbin_ArmFront", -1},
               {w->Head, "sWitheredTobbin_Head", -1},
               {w->Jaw, "sWitheredTobbin_Jaw", -2},
               {w->Torso, "sWitheredTobbin_Torso", -3},
               {w->ArmBack, "sWitheredTobbin_ArmBack", -4}};
  auto part = [](rt::InstanceId id) {
    return static_cast<game::oOfficeSprite*>(rt::World::get().find_any_by_id(id));
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.sprite);
    game::oOfficeSprite* s = part(p.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sprite_index, rt::sprite_find(p.sprite));
    EXPECT_EQ(s->DrawDepth, p.draw_depth);
    EXPECT_EQ(s->layer, rt::World::get().layer_id(game::kLayerBehindWall));
  }

  // Frame 0 walking right: the torso leans 29 degrees into the walk (the image turned clockwise), the
  // head's offset (20, -70) turned with it.
  w->Frame = 0;
  run(1);
  game::oOfficeSprite* torso = part(w->Torso);
  game::oOfficeSprite* head = part(w->Head);
  EXPECT_DOUBLE_EQ(torso->x, 1344);
  EXPECT_DOUBLE_EQ(torso->y, 724);
  EXPECT_NEAR(torso->image_angle, 29, 1e-9);
  EXPECT_EQ(torso->image_xscale, 1);
  double a = 29 * M_PI / 180;
  EXPECT_NEAR(head->x, 1344 + 20 * std::cos(a) + 70 * std::sin(a), 1e-9);
  EXPECT_NEAR(head->y, 724 + 20 * std::sin(a) - 70 * std::cos(a), 1e-9);
  EXPECT_NEAR(head->image_angle, -20, 1e-9);
  EXPECT_DOUBLE_EQ(part(w->Jaw)->x, head->x);
  EXPECT_DOUBLE_EQ(part(w->Jaw)->y, head->y);
  EXPECT_NEAR(part(w->ArmBack)->image_angle - part(w->ArmFront)->image_angle, -15, 1e-9);

  // The same pose walking left is its mirror image about the torso's line.
  w->Direction = -1;
  run(1);
  EXPECT_DOUBLE_EQ(torso->x, 1344);
  EXPECT_NEAR(torso->image_angle, -29, 1e-9);
  EXPECT_EQ(torso->image_xscale, -1);
  EXPECT_NEAR(head->x, 1344 - 20 * std::cos(a) - 70 * std::sin(a), 1e-9);
  for (const Part& p : parts) EXPECT_EQ(part(p.id)->image_xscale, -1) << p.sprite;

  // Near the far end of the walk right (x 1574 at the doorway).
  global::AILevels[anim::WitheredTobbin] = 0;
  w->Direction = 1;
  w->Frame = oWitheredTobbin::kDoorway - 1;
  run(1);
  EXPECT_DOUBLE_EQ(torso->x, 1344 + 459 / 2.0);
  // The body goes with the walker.
  rt::instance_destroy(w);
  run(1);
  for (const Part& p : parts) EXPECT_EQ(part(p.id), nullptr) << p.sprite;
}

}  // namespace
}  // namespace rostertest
