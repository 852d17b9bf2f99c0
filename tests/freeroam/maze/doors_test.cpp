// The doors: the swinging door's gap rule through the real frame loop (open under 128, held to 196, shut
// over it), its ease toward 90 degrees, a hidden door that waits, the slab it draws, and a locked door that
// a scene changes in place.
#include <cmath>

#include "freeroam/maze/doors.h"
#include "frontend/diorama/diorama_textures.h"
#include "maze_fixture.h"
#include "runtime/collision.h"

namespace mazetest {
namespace {

using game::oMazeDoor;
using game::oMazeDoor_Unmoving;

// The guard's box 16 square and the door's slab (32 by 4, the hinge at its west end) at angle 0 from
// (300, 300): the gap to a guard straight south of the slab's middle is its y offset less 10.
constexpr double kDoorX = 300, kDoorY = 300;
double guard_y_for_gap(double gap) {
  return kDoorY + 2 + 8 + gap;
}

TEST_F(MazeTest, TheBoxGapIsZeroWhileTheBoxesTouchAndTheStraightDistanceOtherwise) {
  auto* door = place<oMazeDoor>(kDoorX, kDoorY);
  auto* guard = guard_at(kDoorX + 16, guard_y_for_gap(50));
  EXPECT_DOUBLE_EQ(rt::distance_to_instance(*door, *guard), 50);
  guard->y = guard_y_for_gap(-3);
  EXPECT_EQ(rt::distance_to_instance(*door, *guard), 0);
  guard->x = kDoorX + 32 + 8 + 30, guard->y = guard_y_for_gap(40);
  EXPECT_DOUBLE_EQ(rt::distance_to_instance(*guard, *door), 50) << "a corner: 30 across, 40 down";
}

TEST_F(MazeTest, ASwingingDoorOpensUnder128HoldsTo196AndClosesOverItNeverPassing90) {
  auto* guard = guard_at(kDoorX + 16, guard_y_for_gap(300));
  auto* door = place<oMazeDoor>(kDoorX, kDoorY, 1, 1, 30);
  EXPECT_EQ(door->OriginalAngle, 30);
  EXPECT_EQ(door->depth, 80);
  struct Step {
    double gap;
    double target;
  } walk[] = {{300, 0}, {130, 0}, {127, 90}, {150, 90}, {196, 90}, {197, 0}, {160, 0}, {100, 90}};
  for (const Step& s : walk) {
    SCOPED_TRACE(s.gap);
    // The slab turns about its hinge: the guard stands straight south of its box of the moment.
    guard->x = (rt::bbox_left(*door) + rt::bbox_right(*door)) / 2;
    guard->y = rt::bbox_bottom(*door) + 8 + s.gap;
    const double angle = door->image_angle;
    h.run(1);
    EXPECT_EQ(door->RotationTarget, s.target);
    EXPECT_NEAR(door->image_angle, angle + (30 + s.target - angle) / 15, 1e-9);
  }
  guard->y = rt::bbox_bottom(*door);
  h.run(200);
  EXPECT_EQ(door->RotationTarget, 90);
  EXPECT_LT(door->image_angle, 120);
  EXPECT_GT(door->image_angle, 119.99);
}

TEST_F(MazeTest, ADoorInAHiddenZoneNeitherOpensNorClosesUntilItIsDrawnAgain) {
  auto* guard = guard_at(kDoorX + 16, guard_y_for_gap(10));
  auto* door = place<oMazeDoor>(kDoorX, kDoorY);
  door->InZone = false;  // the camera's culling step hides it
  h.run(20);
  EXPECT_FALSE(door->visible);
  EXPECT_EQ(door->image_angle, 0);
  EXPECT_EQ(door->RotationTarget, 0);
  door->InZone = true;
  h.run(1);
  EXPECT_EQ(door->RotationTarget, 90);
  EXPECT_NEAR(door->image_angle, 6, 1e-9);
  (void)guard;
}

TEST_F(MazeTest, TheSlabTurnsAboutItsHingeWithTheFaceAlongItsWidthAndTheEdgeAlongItsHeight) {
  guard_at(-1000, -1000);
  auto* door = place<oMazeDoor_Unmoving>(100, 100, 2, 1, 90);
  record_frame();
  const auto faces = submits_of(tex(game::sMazeDoor)), edges = submits_of(tex(game::sMazeTex_Ceiling));
  ASSERT_EQ(faces.size(), 2u);
  ASSERT_EQ(edges.size(), 2u);
  // At 90 degrees the picture's width (64 units at scale 2) runs north from the hinge: the face from
  // p2 = (right, top) to p1 = (left, top), top = -2.
  const auto& f = faces[0].vertices;
  EXPECT_NEAR(f[0].x, 100 - 2, 1e-9);
  EXPECT_NEAR(f[0].y, 100 - 64, 1e-9);
  EXPECT_NEAR(f[1].x, 100 - 2, 1e-9);
  EXPECT_NEAR(f[1].y, 100, 1e-9);
  EXPECT_EQ(f[0].z, 80);
  EXPECT_EQ(f[1].z, 0);
  EXPECT_EQ(f[1].u, 2);
  EXPECT_EQ(door->image_angle, 90) << "a locked door never turns";
  // Its collision box follows the slab.
  EXPECT_NEAR(rt::bbox_top(*door), 36, 1e-9);
  EXPECT_NEAR(rt::bbox_bottom(*door), 100, 1e-9);
}

TEST_F(MazeTest, ALockedDoorChangedInPlaceKeepsItsFieldsAndSwingsOpenAtOnceWithTheGuardNear) {
  guard_at(kDoorX + 16, guard_y_for_gap(20));
  auto* locked = place<oMazeDoor_Unmoving>(kDoorX, kDoorY, 1, 1, 180);
  locked->InZone = false;
  h.run(5);
  EXPECT_EQ(locked->image_angle, 180);
  const rt::InstanceId id = locked->id();
  EXPECT_TRUE(locked->is<game::oMazeWall>());
  rt::instance_change(locked, oMazeDoor::static_type(), false);
  auto* door = dynamic_cast<oMazeDoor*>(rt::World::get().find_by_id(id));
  ASSERT_NE(door, nullptr);
  EXPECT_FALSE(door->is<game::oMazeWallParent>()) << "out of the wall set now";
  EXPECT_EQ(door->OriginalAngle, 180);
  EXPECT_EQ(door->RotationTarget, 0);
  EXPECT_FALSE(door->InZone);
  EXPECT_EQ(door->TextureFace, tex(game::sMazeDoor));
  EXPECT_EQ(door->sprite_index, game::sMazeDoorSlab);
  door->InZone = true;  // its zone shown again, it is drawn
  h.run(1);
  EXPECT_EQ(door->RotationTarget, 90);
  EXPECT_NEAR(door->image_angle, 186, 1e-9);
}

}  // namespace
}  // namespace mazetest
