// The doors' slide toward their key's state: the steps of a full close and open, the doors' numbers from
// their places, the lower leaf that mirrors the door, the laser doors that hold them open, and the door key
// worked through the game binary.
#include <fstream>

#include "office/night/night_fixture.h"
#include "office/props/props_fixture.h"
#include "runtime/gfx/sprite_registry.h"

namespace propstest {
namespace {

// The y of a door after each of the next steps.
std::vector<double> slide(rt::Harness& h, game::oDoor& d, int steps) {
  std::vector<double> ys;
  for (int k = 0; k < steps; ++k) {
    h.run(1);
    ys.push_back(d.y);
  }
  return ys;
}

TEST_F(PropsTest, TheRoomHasALeftAndARightDoorNumberedFromWhereTheyStand) {
  start();
  std::vector<game::oDoor*> doors = rt::instances_of<game::oDoor>();
  ASSERT_EQ(doors.size(), 2u);
  EXPECT_EQ(doors[0]->DoorNum, 0);  // the left one is placed first
  EXPECT_LT(doors[0]->x, 1000);
  EXPECT_EQ(doors[1]->DoorNum, 1);
  for (game::oDoor* d : doors) {
    EXPECT_EQ(d->DrawDepth, 999);
    EXPECT_EQ(d->BaseY, d->ystart);
    EXPECT_EQ(rt::sprite_get_height(d->sprite_index), 256);
    EXPECT_FALSE(d->Bounce);
    EXPECT_EQ(d->BounceFloor, 128);
    EXPECT_EQ(rt::World::get().layer(d->layer)->name, game::kLayerBehindWall);
  }
}

// The numbers follow from a BaseY of 494: eight steps of 30 bring the door to 254, and the ninth
// moves only the remaining 16, since it stops at 494 - 256 = 238.
TEST_F(PropsTest, ADoorClosesInNineStepsAndOpensTheSameWay) {
  start();
  game::oDoor* d = door(0);
  ASSERT_NE(d, nullptr);
  // Placed closed, the doors slide open at night start, 30 a step.
  EXPECT_EQ(slide(*h, *d, 9), (std::vector<double>{464, 434, 404, 374, 344, 314, 284, 254, 238}));
  EXPECT_EQ(d->y, d->BaseY - 256);
  EXPECT_EQ(d->y, d->open_y());
  // A key state of 1 means closed. From 238 the door comes down by 30 a step to 478, then by 16 to
  // 494, and the tenth sample shows that it rests there without overshooting.
  global::Doors[0] = 1;
  std::vector<double> ys = slide(*h, *d, 10);
  EXPECT_EQ(ys, (std::vector<double>{268, 298, 328, 358, 388, 418, 448, 478, 494, 494}));
  EXPECT_EQ(door(1)->y, door(1)->open_y()) << "the other door stays open";
}

TEST_F(PropsTest, TheLowerLeafMirrorsTheDoorSoTheLeavesMeetWhenClosed) {
  start();
  game::oDoor* d = door(1);
  game::oOfficeSprite* leaf = d->LowerLeaf.get();
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->layer, d->layer);
  EXPECT_EQ(leaf->image_index, 1);
  EXPECT_EQ(leaf->DrawDepth, 999);
  // Four steps open the door by 120, then the key is set before the fifth, so the door turns round
  // part-way and is closed after the eighth; the last four steps check the leaves at rest.
  for (int k = 0; k < 12; ++k) {
    if (k == 4) global::Doors[1] = 1;
    h->run(1);
    EXPECT_EQ(leaf->x, d->x);
    // Both sides are the distance opened: with the door 30 above BaseY, the leaf must be 30 below
    // its own closed place at BaseY + 256.
    EXPECT_EQ(leaf->y - (d->BaseY + 256), d->BaseY - d->y) << "step " << k;
  }
  EXPECT_EQ(leaf->y, d->y + 256) << "closed: the upper leaf's lower edge is the lower leaf's top";
  // The id is taken while the leaf still exists, because after the door is destroyed only the id
  // may be used to ask about it.
  const rt::InstanceId leaf_id = leaf->id();
  rt::instance_destroy(d);
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(leaf_id)) << "the leaf goes with its door";
}

TEST_F(PropsTest, LaserDoorsHoldBothDoorsOpenWhateverTheirKeysSay) {
  start();
  // Nine steps open the doors fully, so both start closing from rest and are 120 below their open
  // place when the laser doors appear.
  h->run(10);
  global::Doors = {1, 1};
  h->run(4);
  ASSERT_GT(door(0)->y, door(0)->open_y());
  rt::instance_create_layer<game::oLaserDoor>(832, 742, game::kLayerOnWall);
  rt::instance_create_layer<game::oLaserDoor>(1856, 742, game::kLayerOnWall);
  // Each pass runs a step that moves both doors, so the starting height is read anew: the left
  // door goes from 120 to 90 below open, then the right one from 90 to 60.
  for (int n : {0, 1}) {
    const double before = door(n)->y;
    h->run(1);
    EXPECT_EQ(door(n)->y, std::max(before - 30, door(n)->open_y()));
  }
  h->run(10);
  for (int n : {0, 1}) EXPECT_EQ(door(n)->y, door(n)->open_y());
  EXPECT_EQ(global::Doors, (std::array<int, 2>{1, 1})) << "the key state itself is left alone";
  EXPECT_EQ(global::Usage, 0) << "closed doors under laser doors draw no power";
  rt::instance_destroy_all<game::oLaserDoor>();
  h->run(1);
  EXPECT_EQ(door(0)->y, door(0)->open_y() + 30) << "without the laser doors a closed door comes down again";
}

TEST_F(PropsTest, ALaserDoorFadesInOverThirtyStepsThenShimmers) {
  start();
  auto* l = rt::instance_create_layer<game::oLaserDoor>(832, 742, game::kLayerOnWall);
  EXPECT_EQ(l->image_alpha, 0);
  double alpha = 0;
  for (int t = 0; t < 200; ++t) {
    h->run(1);
    // The wave advances two degrees a step, so it repeats every 180 steps and swings between 0.9
    // and 1. During the fade the alpha covers a fifth of the gap to it each step (0.19 after the
    // first, from a target of 0.95); from step 30 on it is the target itself.
    const double target = 0.95 + 0.05 * std::sin(2 * t * M_PI / 180);
    alpha = t < 30 ? alpha + (target - alpha) / 5 : target;
    ASSERT_NEAR(l->image_alpha, alpha, 1e-12) << "step " << t;
    if (t >= 30) {
      ASSERT_GE(l->image_alpha, 0.9 - 1e-12);
      ASSERT_LE(l->image_alpha, 1 + 1e-12);
    }
  }
  EXPECT_EQ(l->Timer, 200);
  EXPECT_NEAR(game::laser_door_shimmer(45), 1.0, 1e-12);
  EXPECT_NEAR(game::laser_door_shimmer(135), 0.9, 1e-12);
  EXPECT_NEAR(game::laser_door_shimmer(180), game::laser_door_shimmer(0), 1e-12);
}

// ---- through the game binary ----

TEST_F(PropsTest, TheLeftDoorKeyClosesAndOpensTheLeftDoorInTheGame) {
  start();
  const std::string input = dir + "/doors.txt";
  std::ofstream(input) << "300 tap #" << door_key(0) << "\n320 tap #" << door_key(0) << "\n";
  h.reset();  // the binary uses the save folder alone
  struct Check {
    int frames;
    // Here -256 is fully open and 0 closed. The taps come at 300 and 320, so 299 and 319 look just
    // before each one, and 311 and 331 look after the nine steps of a full slide.
    double below_base;  // y - BaseY
  } checks[] = {{299, -256}, {311, 0}, {319, 0}, {331, -256}};
  // Each check runs the binary anew with the same script and only a different frame count.
  for (const Check& c : checks) {
    nlohmann::json d = nighttest::run_binary(
        dir, "--room Office --set Night=3 --input " + input + " --frames " + std::to_string(c.frames),
        "oDoor.y,oDoor.BaseY,oDoor.DoorNum,Doors");
    ASSERT_TRUE(d.is_object() && !d.contains("exit")) << "frames " << c.frames << ": " << d.dump();
    EXPECT_EQ(d["oDoor.DoorNum"], 0);
    EXPECT_EQ(d["oDoor.y"].get<double>() - d["oDoor.BaseY"].get<double>(), c.below_base)
        << "frame " << c.frames;
  }
}

}  // namespace
}  // namespace propstest
