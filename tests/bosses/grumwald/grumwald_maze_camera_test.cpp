// The boss's 3D room and its camera through the real frame loop: the first view and the room's greys,
// the camera found as the location camera and alone of its kind, the locker's hold on the nearest point,
// the low wall that forces a crouch, the mouse at each sensitivity, and the steps' sound and loudness.
#include <cmath>
#include <string>

#include "bosses/grumwald/grumwald_maze_camera.h"
#include "bosses/grumwald/maze_camera_locker.h"
#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/settings.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/maze/partial_walls.h"
#include "grumwald_support.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace grumtest {
namespace {

using game::o3DMaze_CameraLocker;
using game::oCamera3DMaze;
using game::oCamera3DMaze_Grumwald;

double wrapped(double a, double b) {
  return std::remainder(a - b, 360.0);
}

class GrumwaldMaze : public GrumwaldTest {
 protected:
  void SetUp() override {
    GrumwaldTest::SetUp();
    boot();
    h->goto_room("Grumwald_3DMaze");
    h->run(1);
    camera = rt::instance_first<oCamera3DMaze_Grumwald>();
    ASSERT_NE(camera, nullptr);
    rt::audio::clear_trace();
  }
  static int key(int slot) { return game::input_binding(slot); }
  static void sensitivity(int s) {
    global::Settings[game::settings_page::kGameplay][game::kMouseSensitivity] = s;
  }
  // A point the locker can hold the camera on.
  static game::oInteractionPoint* point_at(double px, double py, double height) {
    auto* p = rt::instance_create_depth<game::oInteractionPoint>(px, py, 0);
    p->Height = height;
    return p;
  }

  oCamera3DMaze_Grumwald* camera = nullptr;
};

TEST_F(GrumwaldMaze, TheFirstViewFacesTheQuizFigureAndBothRowsOfTheFinderInTheRoomsGreys) {
  EXPECT_EQ(rt::instance_first<oCamera3DMaze>(), camera) << "the location camera's lookups find it";
  EXPECT_EQ(rt::instance_number<game::oCamera3DMaze_Cursor>(), 1) << "it carries the aiming cursor";
  EXPECT_EQ(camera->CameraRotationH, 90);
  EXPECT_EQ(camera->CameraRotationV, 0);
  EXPECT_EQ(camera->CurrentPalette, 6);
  EXPECT_EQ(camera->palette_row(), (std::vector<int>{0xEDEDED, 0x8C8C8C, 0x505050, 0x181818}));
  EXPECT_EQ(camera->CustomHeight, 48);
  EXPECT_EQ(camera->CustomSneakHeight, 16);
  EXPECT_LT(camera->ProjMat[0], 0) << "the picture is mirrored sideways";
  struct Spot {
    double x, y, z;
  } spots[] = {{160, 160, 40}, {240, 80, 24}, {336, 80, 24}, {144, 240, 24}, {432, 240, 24}};
  for (const Spot& s : spots) {
    SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
    const auto at = game::world_to_screen(s.x, s.y, s.z, camera->ViewMat, camera->ProjMat);
    EXPECT_GT(at[0], 0);
    EXPECT_LT(at[0], 640);
    EXPECT_GT(at[1], 0);
    EXPECT_LT(at[1], 360);
  }
  // Nothing of the locations' own work: no pause object, no music, no opening scene.
  EXPECT_FALSE(rt::instance_exists<game::oTextBox>());
  h->run(30);
  EXPECT_FALSE(rt::instance_exists<game::oTextBox>());
  EXPECT_EQ(rt::room_name(), "Grumwald_3DMaze");
}

TEST_F(GrumwaldMaze, ASecondCameraOfEitherKindRemovesItselfAtCreation) {
  auto* second = rt::instance_create_depth<oCamera3DMaze_Grumwald>(200, 0, 0);
  auto* location = rt::instance_create_depth<oCamera3DMaze>(200, 0, 0);
  EXPECT_FALSE(second->alive());
  EXPECT_FALSE(location->alive());
  h->run(1);
  EXPECT_EQ(rt::instance_number<oCamera3DMaze>(), 1);
  EXPECT_EQ(rt::instance_first<oCamera3DMaze>(), camera);
}

TEST_F(GrumwaldMaze, TheLockerTurnsTheViewToTheNearestPointInAFewFramesAndStopsWalking) {
  point_at(160, 160, 80);
  point_at(480, 260, 48);  // farther from the guard
  rt::instance_create_depth<o3DMaze_CameraLocker>(0, 0, 0);
  h->run(1);  // the locker's first step comes after the camera's
  const double x = camera->x, y = camera->y;
  const double aim = rt::point_direction(160, 160, x, y);
  h->press(key(game::slot::Up));
  h->press(key(game::slot::Sneak));
  h->run(20);
  EXPECT_EQ(camera->LockX, 160);
  EXPECT_EQ(camera->LockY, 160);
  EXPECT_EQ(camera->LockZ, 80);
  EXPECT_LT(std::abs(wrapped(camera->CameraRotationH, aim)), 1) << "turned within a few frames";
  EXPECT_EQ(camera->x, x);
  EXPECT_EQ(camera->y, y);
  EXPECT_FALSE(camera->crouching()) << "no sneaking while held";
  // The arrows only nudge the view; the lock pulls it back.
  h->press(rt::vk::right);
  h->run(10);
  h->release(rt::vk::right);
  EXPECT_GT(std::abs(wrapped(camera->CameraRotationH, aim)), 2);
  h->run(60);
  EXPECT_LT(std::abs(wrapped(camera->CameraRotationH, aim)), 0.5);
  h->release(key(game::slot::Up));
  h->release(key(game::slot::Sneak));
  // With the locker gone and no dialogue box the lock goes, and the guard walks again.
  rt::instance_destroy_all<o3DMaze_CameraLocker>();
  h->run(1);
  EXPECT_FALSE(camera->locked());
  h->press(key(game::slot::Up));
  h->run(10);
  EXPECT_GT(rt::point_distance(x, y, camera->x, camera->y), 5);
}

TEST_F(GrumwaldMaze, WithNoPointInTheRoomTheLockerLocksNothing) {
  rt::instance_create_depth<o3DMaze_CameraLocker>(0, 0, 0);
  h->run(5);
  EXPECT_FALSE(camera->locked());
}

TEST_F(GrumwaldMaze, ALowWallForcesACrouchAndLetsTheGuardPassUnderIt) {
  // A hanging wall across the way ahead (the view at heading 90 looks toward +y).
  for (double wx = 224; wx <= 352; wx += 32) rt::instance_create_depth<game::oMazeWall_Partial>(wx, 64, 0);
  const double near_face = 48;
  h->press(key(game::slot::Up));
  h->run(90);
  EXPECT_LT(camera->y, near_face) << "upright he bumps into it";
  EXPECT_FALSE(camera->crouching());
  h->press(key(game::slot::Sneak));
  ASSERT_TRUE(h->run_until(
      [&] { return rt::place_meeting<game::oMazeWallParent>(*camera, camera->x, camera->y); }, 120));
  h->release(key(game::slot::Sneak));
  h->run(2);
  EXPECT_TRUE(camera->crouching()) << "under the wall he stays crouched without the key";
  EXPECT_LT(camera->HeightOffset, 40) << "the eye goes down toward the sneaking height";
  ASSERT_TRUE(h->run_until([&] { return camera->y > 88; }, 300)) << "and comes out on the other side";
  h->run(10);
  EXPECT_FALSE(camera->crouching());
}

TEST_F(GrumwaldMaze, TheMouseTurnsByItsOffsetScaledBySensitivityAndNotAtAllAtZero) {
  struct Case {
    int setting;
    double m;
  } cases[] = {{0, 0}, {2, 0.5}, {4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    sensitivity(c.setting);
    camera->CameraRotationHTarget = camera->CameraRotationH = 90;
    camera->CameraRotationVTarget = camera->CameraRotationV = 0;
    // GUI (330, 190) is the display's (660, 380): 20 right of the window's centre and 20 below.
    h->mouse(330, 190);
    h->run(1);
    EXPECT_NEAR(camera->CameraRotationHTarget, 90 - c.m * 20 / 6, 1e-9);
    EXPECT_NEAR(camera->CameraRotationVTarget, c.m * 20 / 6, 1e-9);
    EXPECT_EQ(rt::display_mouse_get_x(), 640) << "the pointer is put back";
    h->run(20);
    if (c.m == 0) {
      EXPECT_EQ(camera->CameraRotationH, 90);
    }
  }
}

TEST_F(GrumwaldMaze, WalkingBobsTheEyeMakesNoiseAndStepsOnTheTopOfTheBob) {
  h->press(key(game::slot::Up));
  h->run(10);
  EXPECT_EQ(camera->Loudness, 512 * 0.5 * 0.5);
  EXPECT_EQ(starts("sfxBump"), 1) << "the step at the bob's top, frame 10";
  EXPECT_GT(camera->CameraZ, camera->HeightOffset);
  h->press(key(game::slot::Sprint));
  h->run(20);
  EXPECT_EQ(camera->Loudness, 512);
  EXPECT_EQ(starts("sfxBump"), 2);
  h->release(key(game::slot::Up));
  h->release(key(game::slot::Sprint));
  h->run(30);
  EXPECT_EQ(camera->Loudness, 0);
  EXPECT_EQ(camera->Frame, 0) << "the bob finishes its swing and rests";
}

}  // namespace
}  // namespace grumtest
