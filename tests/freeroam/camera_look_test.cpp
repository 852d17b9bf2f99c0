// The location guard's look through the real frame loop: the mouse's offset from the window's centre at
// each sensitivity, a move made while locked, touch-look, the lock's turn toward its point with the sheet
// and shop offsets, the arrow keys, and a second camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/settings.h"
#include "foundation/touch_buttons.h"
#include "freeroam/shop/shop_menu.h"
#include "maze_rig.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/input.h"
#include "runtime/math.h"

namespace {

using namespace mazetest;

using game::oShopMenu;

// a - b wrapped into -180..180.
double wrapped(double a, double b) {
  return std::remainder(a - b, 360.0);
}

class CameraLook : public MazeRig {
 protected:
  void SetUp() override {
    MazeRig::SetUp();
  }
  void sensitivity(int s) { global::Settings[game::settings_page::kGameplay][game::kMouseSensitivity] = s; }
  // A dialogue box that waits on its page, as a scene at a spot holds the camera.
  game::oTextBox* hold_box() {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    box->add_page("", "");  // the opening page, which passes by itself
    box->add_page("Wait.", "");
    box->add_page("", "");
    return box;
  }
  // Locks the camera on a point 128 units toward +y of it, at height 48.
  void lock_south() {
    camera->LockOnTarget = camera->id();
    camera->LockX = camera->x;
    camera->LockY = camera->y + 128;
    camera->LockZ = 48;
  }
};

TEST_F(CameraLook, TheMouseTurnsByItsOffsetFromTheCentreAtEverySensitivity) {
  struct Case {
    int setting;
    double k;  // 0.1 at 0 %, 1 at 100 %, 1.9 at 200 %
  };
  for (const Case c : {Case{0, 0.1}, Case{2, 0.55}, Case{4, 1}, Case{8, 1.9}}) {
    SCOPED_TRACE(c.setting);
    sensitivity(c.setting);
    place_camera(1000, 1000, 30);
    h.run(1);
    // GUI (330, 190) is the display's (660, 380) in the 1280x720 window: 20 right of the centre, 20 below.
    h.mouse(330, 190);
    h.run(1);
    EXPECT_NEAR(camera->CameraRotationHTarget, 30 - c.k * 20 / 6, 1e-9) << "right turns right";
    EXPECT_NEAR(camera->CameraRotationVTarget, c.k * 20 / 6, 1e-9) << "down looks down";
    EXPECT_EQ(rt::display_mouse_get_x(), 640) << "the pointer is put back";
    EXPECT_EQ(rt::display_mouse_get_y(), 360);
    const double after = camera->CameraRotationHTarget;
    h.run(3);
    EXPECT_EQ(camera->CameraRotationHTarget, after) << "once";
    rt::instance_destroy(camera);
    h.run(1);
  }
}

TEST_F(CameraLook, TheViewEasesAFifthOfTheWayAndThePitchStopsAt89) {
  place_camera(1000, 1000, 0);
  h.run(1);
  h.mouse(320, 360);  // 360 pixels down: 60 degrees a move
  h.run(1);
  EXPECT_NEAR(camera->CameraRotationV, 12, 1e-9);
  h.mouse(320, 360);
  h.run(1);
  EXPECT_EQ(camera->CameraRotationVTarget, 89);
  h.run(120);
  EXPECT_NEAR(camera->CameraRotationV, 89, 1e-6);
}

TEST_F(CameraLook, AMouseMoveMadeWhileLockedTurnsOnceAtTheFirstFreeFrame) {
  place_camera(1000, 1000, 90);
  auto* box = hold_box();
  lock_south();
  h.run(2);
  h.mouse(350, 180);  // 60 display pixels right of the centre
  h.run(30);
  EXPECT_NEAR(camera->CameraRotationHTarget, camera->CameraRotationH, 1e-9) << "the lock steers";
  EXPECT_EQ(rt::display_mouse_get_x(), 700) << "the pointer waits off the centre";
  rt::instance_destroy(box);
  h.run(1);  // the step finds no box and lets go
  EXPECT_EQ(camera->LockOnTarget, rt::noone);
  const double freed = camera->CameraRotationHTarget;
  h.run(1);
  EXPECT_NEAR(camera->CameraRotationHTarget, freed - 10, 1e-9) << "the whole move as one step";
  h.run(3);
  EXPECT_NEAR(camera->CameraRotationHTarget, freed - 10, 1e-9);
}

TEST_F(CameraLook, ALockHoldsThoughItsInstanceIsGoneAndIgnoresMovement) {
  place_camera(1000, 1000, 90);
  hold_box();
  lock_south();
  camera->LockOnTarget = 987654;  // no such instance
  hold(game::slot::Up);
  hold(game::slot::Sneak);
  h.run(30);
  EXPECT_EQ(camera->LockOnTarget, 987654);
  EXPECT_EQ(camera->x, 1000);
  EXPECT_EQ(camera->y, 1000);
  EXPECT_EQ(camera->Loudness, 0);
  EXPECT_FALSE(camera->crouching()) << "the sneak input counts only while free";
}

TEST_F(CameraLook, TheLockSettlesOnItsPointTurnedByTheSheetOrTheShop) {
  struct Case {
    const char* what;
    bool sheet;
    bool sheet_deleted;
    int sheet_page;
    bool shop;
    double heading;  // the point lies toward +y: the guard faces it at heading 90
  };
  const Case cases[] = {
      {"no overlay", false, false, 0, false, 90},
      {"the salvage sheet's offer page", true, false, 0, false, 65},
      {"the sheet's description page", true, false, 1, false, 90},
      {"a sheet on its way out", true, true, 0, false, 90},
      {"the shop menu", false, false, 0, true, 120},
      {"the shop over a sheet", true, false, 0, true, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place_camera(1000, 1000, 250);
    auto* box = hold_box();
    lock_south();
    game::oSalvageSheet* sheet = nullptr;
    if (c.sheet) {
      sheet = rt::instance_create_depth<game::oSalvageSheet>(0, 0, 0);
      sheet->Delete = c.sheet_deleted;
      sheet->PageMode = c.sheet_page;
    }
    if (c.shop) rt::instance_create_depth<oShopMenu>(0, 0, 0);
    // The sheet may be gone after the run (one on its way out): look it up by its id, not its pointer.
    const rt::InstanceId sheet_id = sheet ? sheet->id() : rt::noone;
    h.run(150);
    if (auto* still = static_cast<game::oSalvageSheet*>(rt::World::get().find_by_id(sheet_id))) {
      still->Delete = c.sheet_deleted;
      still->PageMode = c.sheet_page;
    }
    h.run(1);
    EXPECT_NEAR(wrapped(camera->CameraRotationH, c.heading), 0, 0.01);
    // The point, 120 units from the box's edge, 12 below 1.25 times the eye height.
    EXPECT_NEAR(camera->CameraRotationV, rt::radtodeg(std::atan2(12, 120)), 0.01);
    EXPECT_EQ(camera->CameraRotationHTarget, camera->CameraRotationH) << "free look resumes from here";
    rt::instance_destroy_all<oShopMenu>();
    rt::instance_destroy_all<game::oSalvageSheet>();
    rt::instance_destroy(box);
    rt::instance_destroy(camera);
    h.run(1);
  }
}

TEST_F(CameraLook, TheArrowKeysTurnTheViewEvenWhileLocked) {
  place_camera(1000, 1000, 200);
  auto* box = hold_box();
  lock_south();
  h.run(120);
  ASSERT_NEAR(wrapped(camera->CameraRotationH, 90), 0, 0.01);
  h.press(rt::vk::right);
  h.run(30);
  EXPECT_GT(wrapped(camera->CameraRotationH, 90), 5) << "the Right arrow grows the heading: the view turns left";
  h.release(rt::vk::right);
  h.run(120);
  EXPECT_NEAR(wrapped(camera->CameraRotationH, 90), 0, 0.05) << "the lock pulls it back";
  rt::instance_destroy(box);
  h.run(2);
  h.press(rt::vk::left);
  h.run(10);
  EXPECT_LT(wrapped(camera->CameraRotationH, 90), -5) << "free, the Left arrow turns it right";
}

TEST_F(CameraLook, OnATouchSystemAFingerOffTheButtonsTurnsTheView) {
  rt::platform::force_system_type(rt::platform::System::Android);
  place_camera(1000, 1000, 0);
  auto* button = rt::instance_create_depth<game::obj_mobile_button_cams>(400, 300, 0);
  h.run(2);
  // A finger on a touch button does not look.
  rt::input::touch(0, (rt::bbox_left(*button) + rt::bbox_right(*button)) / 2,
                   (rt::bbox_top(*button) + rt::bbox_bottom(*button)) / 2, true);
  h.run(1);
  EXPECT_EQ(camera->camera_touch_id, -1);
  rt::input::touch(0, 0, 0, false);
  h.run(1);
  // A finger elsewhere: nothing in the frame it lands, then its travel in the window's pixels.
  rt::input::touch(1, 300, 200, true);
  h.run(1);
  EXPECT_EQ(camera->camera_touch_id, 1);
  EXPECT_EQ(camera->CameraRotationHTarget, 0);
  rt::input::touch(1, 310, 195, true);
  h.run(1);
  EXPECT_NEAR(camera->CameraRotationHTarget, -20 * 0.2, 1e-9);
  EXPECT_NEAR(camera->CameraRotationVTarget, -10 * 0.2, 1e-9);
  rt::input::touch(1, 0, 0, false);
  h.run(1);
  EXPECT_EQ(camera->camera_touch_id, -1);
  h.mouse(400, 300);
  h.run(1);
  EXPECT_NEAR(camera->CameraRotationHTarget, -4, 1e-9) << "the mouse does not look on a touch system";
}

TEST_F(CameraLook, ASecondCameraDestroysItselfAndTheFirstKeepsRunning) {
  place_camera(1000, 1000, 0);
  const rt::InstanceId first = camera->id();
  rt::instance_create_depth<oCamera3DMaze>(50, 50, 0);
  h.run(1);
  EXPECT_EQ(rt::instances_of<oCamera3DMaze>().size(), 1u);
  EXPECT_EQ(rt::instance_first<oCamera3DMaze>()->id(), first);
}

}  // namespace
