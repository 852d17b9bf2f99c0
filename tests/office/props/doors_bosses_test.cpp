// The bosses' hooks in the doors: the final boss's claw holding its own door up (and only its own), and a
// closing door bouncing off the salvage boss's head. Both are the game's own, under children that keep
// still (the claw: its push and pull are left to the test) or only count their slams (the head).
#include "bosses/grumwald/grumwald_claw.h"
#include "bosses/salvage/threats/salvage_head.h"
#include "office/props/props_fixture.h"

// The final boss's door claw, held where the test puts it.
class oStillClaw : public game::oGrumwaldAttack_Claw {
  NG_OBJECT(oStillClaw, game::oGrumwaldAttack_Claw)
  void on_step() override {}
};

// The salvage boss's head, counting the slams it is dealt and leaving its door's bounce to the test.
class oSalvageHeadCounter : public game::oSalvageHead {
  NG_OBJECT(oSalvageHeadCounter, game::oSalvageHead)
  int Slams = 0;
  void on_step() override {}
  void on_clean_up() override {}
  void slam() override { ++Slams; }
};

namespace propstest {
namespace {

void register_bosses() {
  rt::register_type<oStillClaw>();
  rt::register_type<oSalvageHeadCounter>();
}

class DoorBossTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    register_bosses();
    start();
    h->run(10);  // both doors open
  }
};

TEST_F(DoorBossTest, AnActiveClawHoldsItsOwnDoorUpAndCountsItClosed) {
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    const int mine = (1 + side) / 2, other = 1 - mine;
    global::Doors = {0, 0};
    h->run(10);
    auto* claw = rt::instance_create_depth<oStillClaw>(0, 0, 0);
    claw->Side = side;
    claw->YOffset = 40;
    // The other door answers its key as usual.
    global::Doors[static_cast<size_t>(other)] = 1;
    h->run(1);
    EXPECT_EQ(global::Doors[static_cast<size_t>(mine)], 1);
    EXPECT_EQ(door(mine)->y, door(mine)->open_y() + 40);
    EXPECT_EQ(door(other)->y, door(other)->open_y() + 30);
    claw->YOffset = 150;  // the guard's mashing pushes it down
    global::Doors[static_cast<size_t>(mine)] = 0;
    h->run(1);
    EXPECT_EQ(door(mine)->y, door(mine)->open_y() + 150);
    EXPECT_EQ(global::Doors[static_cast<size_t>(mine)], 1);
    // Let go: a fifth of the way to closed each step, whatever the key says.
    claw->Active = false;
    global::Doors[static_cast<size_t>(mine)] = 0;
    double y = door(mine)->y;
    for (int k = 0; k < 3; ++k) {
      h->run(1);
      y += (door(mine)->BaseY - y) / 5;
      EXPECT_DOUBLE_EQ(door(mine)->y, y);
    }
    EXPECT_EQ(global::Doors[static_cast<size_t>(mine)], 0);
    // Once the claw is gone the door follows its key again.
    rt::instance_destroy(claw);
    h->run(1);
    EXPECT_DOUBLE_EQ(door(mine)->y, y - 30);
    global::Doors = {0, 0};
  }
}

TEST_F(DoorBossTest, AClosingDoorBouncesOffTheHeadOncePerBounce) {
  auto* head = rt::instance_create_depth<oSalvageHeadCounter>(0, 0, 0);
  game::oDoor* d = door(1);
  d->Bounce = true;
  d->BounceFloor = 128;
  global::Doors[1] = 1;
  // 30, 60, 90, 120 below open: still coming down.
  for (int k = 1; k <= 4; ++k) {
    h->run(1);
    ASSERT_EQ(d->y - d->open_y(), 30 * k);
    ASSERT_EQ(global::Doors[1], 1);
  }
  h->run(1);  // 150: past the floor
  EXPECT_EQ(d->y - d->open_y(), 150);
  EXPECT_EQ(global::Doors[1], 0);
  EXPECT_EQ(d->BounceFrames, 30);
  EXPECT_EQ(head->Slams, 1);
  // A tenth of the way back up each step for 30 steps, then the usual opening.
  double y = d->y;
  for (int k = 0; k < 30; ++k) {
    h->run(1);
    y += (d->open_y() - y) / 10;
    ASSERT_DOUBLE_EQ(d->y, y) << "step " << k;
  }
  EXPECT_EQ(d->BounceFrames, 0);
  h->run(1);
  EXPECT_EQ(d->y, std::max(y - 30, d->open_y()));
  EXPECT_EQ(head->Slams, 1);
  // Closed again: another bounce, another slam; the left door never bounces.
  global::Doors = {1, 1};
  h->run(6);
  EXPECT_EQ(head->Slams, 2);
  EXPECT_EQ(global::Doors[1], 0);
  EXPECT_EQ(global::Doors[0], 1);
  EXPECT_EQ(door(0)->y, door(0)->open_y() + 180);
}

TEST_F(DoorBossTest, WithoutBounceOrBelowTheFloorTheDoorShutsAsUsual) {
  auto* head = rt::instance_create_depth<oSalvageHeadCounter>(0, 0, 0);
  struct Case {
    bool bounce;
    double floor;
  } cases[] = {{false, 128}, {true, 999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    game::oDoor* d = door(0);
    d->Bounce = c.bounce;
    d->BounceFloor = c.floor;
    global::Doors[0] = 1;
    h->run(12);
    EXPECT_EQ(d->y, d->BaseY);
    EXPECT_EQ(global::Doors[0], 1);
    global::Doors[0] = 0;
    h->run(12);
  }
  EXPECT_EQ(head->Slams, 0);
}

}  // namespace
}  // namespace propstest
