// The building viewer in its room: the starting view, the warps with their fog and sounds, flight that
// drifts on after a warp, climbing without limits, mouse look that re-centres the mouse only while the
// cursor is locked and the window focused, the guide's key names following a remap at once, and the way
// back to the extras exactly 60 frames after the back key.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "frontend/viewer/camera_main_building.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using game::oCameraMainBuilding;
namespace slot = game::slot;

class BuildingViewer : public ::testing::Test {
 protected:
  virtual bool gl() const { return false; }
  void SetUp() override {
    dir = rt::make_temp_dir("ng-viewer-");
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl();
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    rt::audio::clear_trace();
    h->goto_room("MainLocationMap");
    frame = 0;
  }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  // Runs the room until its frame n (from 1) has run.
  void run_to(long n) {
    ASSERT_GE(n, frame);
    h->run(n - frame);
    frame = n;
  }
  // A key tapped so that it is pressed in the room's frame n.
  void tap_in(int key, long n) {
    run_to(n - 1);
    h->tap(key);
    run_to(n);
  }
  static oCameraMainBuilding* cam() { return rt::instance_first<oCameraMainBuilding>(); }
  static int key_of(int s) { return game::input_binding(s); }
  static size_t starts_of(const std::string& name) {
    size_t n = 0;
    for (const auto& r : rt::audio::trace()) n += r.kind == rt::audio::TraceKind::Start && r.name == name;
    return n;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
  long frame = 0;
};

class BuildingViewerOnScreen : public BuildingViewer {
 protected:
  bool gl() const override { return true; }
};

TEST_F(BuildingViewer, StartsAtTheFirstWarpsViewAndFogWithoutItsSound) {
  run_to(2);
  ASSERT_EQ(h->room(), "MainLocationMap");
  ASSERT_NE(cam(), nullptr);
  EXPECT_EQ(cam()->x, 900);
  EXPECT_EQ(cam()->y, 580);
  EXPECT_EQ(cam()->HeightOffset, 126);
  EXPECT_NEAR(cam()->CameraRotationH, 220, 1e-9);
  EXPECT_NEAR(cam()->CameraRotationV, 30, 1e-9);
  EXPECT_EQ(global::FogStart, 0);
  EXPECT_EQ(global::Fog, 640);
  EXPECT_EQ(starts_of("sfxCamSwitch"), 0u);
  // The look-at point lies 128 ahead along heading + 180, 30 degrees below the horizontal.
  EXPECT_NEAR(cam()->CameraXTo, 900 - 128 * std::cos(220 * M_PI / 180) * std::cos(M_PI / 6), 1e-6);
  EXPECT_NEAR(cam()->CameraYTo, 580 + 128 * std::sin(220 * M_PI / 180) * std::cos(M_PI / 6), 1e-6);
  EXPECT_NEAR(cam()->CameraZTo, 126 - 64, 1e-6);
  // The bars open and the guide slides in from off the screen.
  EXPECT_LT(cam()->TransitionAmount, 1);
  EXPECT_GT(cam()->GuideOffset, -240);
  EXPECT_LT(cam()->GuideOffset, 0);
  EXPECT_EQ(cam()->Width, 1600);
  EXPECT_EQ(cam()->Height, 900);
}

TEST_F(BuildingViewer, EachWarpKeyTakesItsViewAndFogAndAllButTheFourthAreHeard) {
  struct Case {
    int n;
    double x, y, heading, fog_start, fog_end;
    bool heard;
  } cases[] = {
      {3, 940, 90, 150, 96, 280, true},   {4, 80, 310, 200, 0, 640, false},
      {1, 900, 580, 220, 0, 640, true},   {2, 844, 664, 310, 64, 704, true},
      {5, 36, 580, 145, 0, 640, true},    {6, 800, 850, 300, 32, 480, true},
      {7, 1400, 870, -40, 64, 640, true}, {8, 1290, 340, 135, 0, 480, true},
  };
  long n = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE("warp " + std::to_string(c.n));
    const size_t before = starts_of("sfxCamSwitch");
    n += 5;
    tap_in(key_of(slot::Cam1 + c.n - 1), n);
    EXPECT_EQ(cam()->x, c.x);
    EXPECT_EQ(cam()->y, c.y);
    EXPECT_EQ(cam()->HeightOffset, 126);
    EXPECT_EQ(cam()->CameraRotationH, c.heading) << "heading set at once, not eased";
    EXPECT_EQ(cam()->CameraRotationHTarget, c.heading);
    EXPECT_EQ(cam()->CameraRotationV, 30);
    EXPECT_EQ(global::FogStart, c.fog_start);
    EXPECT_EQ(global::Fog, c.fog_end);
    EXPECT_EQ(starts_of("sfxCamSwitch") - before, c.heard ? 1u : 0u);
  }
}

TEST_F(BuildingViewer, ThreeWarpKeysTogetherLeaveTheLastInTableOrder) {
  run_to(3);
  for (int n : {6, 2, 4}) h->tap(key_of(slot::Cam1 + n - 1));
  run_to(4);
  EXPECT_EQ(cam()->x, 800);
  EXPECT_EQ(cam()->y, 850);
  EXPECT_EQ(global::Fog, 480);
}

TEST_F(BuildingViewer, FlyingSettlesAtItsTopSpeedAndDriftsOnAfterAWarp) {
  run_to(2);
  const double heading = cam()->CameraRotationH;
  h->press(key_of(slot::Up));
  run_to(200);
  // Forward is along heading + 180; the damping settles the speed at 1 / 0.15.
  const double speed = std::hypot(cam()->SpeedX, cam()->SpeedY);
  EXPECT_NEAR(speed, 0.85 / 0.15, 1e-6) << "the speed as kept after this frame's damping";
  EXPECT_NEAR(cam()->SpeedX, -std::cos(heading * M_PI / 180) * speed, 1e-6);
  EXPECT_NEAR(cam()->SpeedY, std::sin(heading * M_PI / 180) * speed, 1e-6);
  // A second direction adds its own push: sideways is along heading + 90.
  h->press(key_of(slot::Right));
  run_to(400);
  EXPECT_NEAR(std::hypot(cam()->SpeedX, cam()->SpeedY), speed * std::sqrt(2), 1e-6);
  h->release(key_of(slot::Up));
  h->release(key_of(slot::Right));
  tap_in(key_of(slot::Cam1 + 4), 401);
  EXPECT_NE(cam()->SpeedX, 0) << "the warp keeps the velocity";
  const double wx = cam()->x, wy = cam()->y;
  run_to(402);
  EXPECT_NE(cam()->x, wx);
  EXPECT_NE(cam()->y, wy);
  // Nothing stops it: the eye passes through the walls, far out of the building.
  h->press(key_of(slot::Down));
  run_to(1400);
  EXPECT_GT(std::hypot(cam()->x - 36, cam()->y - 580), 3000);
}

TEST_F(BuildingViewer, ClimbingAndSinkingGoFourAFrameWithoutLimits) {
  run_to(2);
  h->press(key_of(slot::Sneak));
  run_to(52);
  EXPECT_EQ(cam()->HeightOffset, 126 - 4 * 50) << "below the floor";
  h->release(key_of(slot::Sneak));
  h->press(key_of(slot::Sprint));
  run_to(152);
  EXPECT_EQ(cam()->HeightOffset, 126 + 4 * 50) << "above the roof";
  EXPECT_EQ(game::cur_key_name(slot::Sprint), "Space") << "the key the guide names climbs";
}

TEST_F(BuildingViewer, TheMouseLooksAndIsRecentredOnlyWhileTheCursorIsLockedAndTheWindowFocused) {
  run_to(20);
  // The display's centre, and the GUI point over it: the headless window shows GUI space at scale 2, so
  // 20 GUI pixels are 40 of the display.
  const double cx = rt::display_get_width() / 2.0, cy = rt::display_get_height() / 2.0;
  const double gx = 320, gy = 180;
  struct Step {
    const char* what;
    int toggle_key;  // slot pressed before the move, -1 none
    bool focus;
    bool looks;
  } steps[] = {
      {"locked and focused", -1, true, true},
      {"focus lost", -1, false, false},
      {"focus back", -1, true, true},
      {"cursor freed", slot::Flashlight, true, false},
      {"cursor locked again", slot::Flashlight, true, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    rt::input::focus(s.focus);
    if (s.toggle_key >= 0) h->tap(key_of(s.toggle_key));
    run_to(frame + 1);
    h->mouse(gx + 20, gy - 10);
    const double h0 = cam()->CameraRotationHTarget, v0 = cam()->CameraRotationVTarget;
    run_to(frame + 1);
    if (s.looks) {
      // Sensitivity 4 of 8 is one degree for every four pixels off the centre.
      EXPECT_NEAR(cam()->CameraRotationHTarget, h0 - 10, 1e-9);
      EXPECT_NEAR(cam()->CameraRotationVTarget, v0 - 5, 1e-9);
      EXPECT_EQ(rt::display_mouse_get_x(), cx);
      EXPECT_EQ(rt::display_mouse_get_y(), cy);
      EXPECT_EQ(rt::mouse_gui_x(), gx) << "the re-centred mouse is the harness's mouse too";
    } else {
      EXPECT_EQ(cam()->CameraRotationHTarget, h0);
      EXPECT_EQ(cam()->CameraRotationVTarget, v0);
      EXPECT_EQ(rt::display_mouse_get_x(), cx + 40) << "left where it was";
    }
    h->mouse(gx, gy);
    run_to(frame + 1);
  }
}

TEST_F(BuildingViewer, MouseLookFollowsTheSensitivitySettingAndThePitchStopsShortOfStraightUp) {
  struct Case {
    int sensitivity;
    double turn;  // heading change for 40 pixels right
  } cases[] = {{0, 0}, {2, 5}, {8, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE("sensitivity " + std::to_string(c.sensitivity));
    global::Settings[game::settings_page::kGameplay][game::kMouseSensitivity] = c.sensitivity;
    const double h0 = cam() ? cam()->CameraRotationHTarget : 220;
    h->mouse(320 + 20, 180);  // 40 display pixels right of the centre
    run_to(frame + 1);
    EXPECT_NEAR(cam()->CameraRotationHTarget, h0 - c.turn, 1e-9);
  }
  global::Settings[game::settings_page::kGameplay][game::kMouseSensitivity] = 8;
  for (int k = 0; k < 10; ++k) {
    h->mouse(320, 180 - 75);  // 150 display pixels above the centre
    run_to(frame + 1);
  }
  EXPECT_EQ(cam()->CameraRotationVTarget, -89);
  run_to(frame + 60);
  EXPECT_NEAR(cam()->CameraRotationV, -89, 1e-3) << "eased a fifth of the way a frame";
}

TEST_F(BuildingViewer, TheTogglesFlipWithABumpAndTheGuideSlidesOutAndBack) {
  run_to(60);
  EXPECT_NEAR(cam()->GuideOffset, 0, 1e-3);
  tap_in(key_of(slot::Fan), 61);
  EXPECT_FALSE(cam()->ShowGuide);
  EXPECT_EQ(starts_of("sfxBump"), 1u);
  run_to(120);
  EXPECT_NEAR(cam()->GuideOffset, -120, 1e-3);
  tap_in(key_of(slot::Flashlight), 121);
  EXPECT_TRUE(cam()->Perspective);
  EXPECT_EQ(starts_of("sfxBump"), 2u);
  tap_in(key_of(slot::Fan), 122);
  EXPECT_TRUE(cam()->ShowGuide);
  run_to(180);
  EXPECT_NEAR(cam()->GuideOffset, 0, 1e-3);
}

TEST_F(BuildingViewer, TheGuideNamesTheCurrentKeysAndARemapShowsAtOnce) {
  run_to(2);
  const std::vector<std::string> defaults = {"CONTROLS:",
                                             "",
                                             "Move: W, A, S, D",
                                             "Go Up: Space",
                                             "Go Down: Shift",
                                             "Lock/Unlock Cursor: Z",
                                             "Toggle Guide: X",
                                             "Cam Warps: 1-8",
                                             "",
                                             "Back to Extras: Esc"};
  EXPECT_EQ(game::viewer_guide_lines(), defaults);
  global::Settings[game::settings_page::kKeys][slot::Sprint] = 'Q';
  global::Settings[game::settings_page::kKeys][slot::Cam1 + 7] = '9';
  std::vector<std::string> remapped = defaults;
  remapped[3] = "Go Up: Q";
  remapped[7] = "Cam Warps: 1-9";
  EXPECT_EQ(game::viewer_guide_lines(), remapped);
  // The climb follows the remapped key too.
  h->press('Q');
  run_to(12);
  EXPECT_EQ(cam()->HeightOffset, 126 + 40);
}

TEST_F(BuildingViewer, HoldingTheBackKeyLeavesForTheExtrasSixtyFramesAfterItsFirstFrame) {
  run_to(9);
  h->press(key_of(slot::Back));
  run_to(10);  // leaving begins in frame 10
  EXPECT_TRUE(cam()->Transitioning);
  EXPECT_EQ(starts_of("sfxBump"), 1u);
  run_to(39);
  h->release(key_of(slot::Back));
  EXPECT_EQ(starts_of("sfxBump"), 1u) << "holding on while leaving does nothing more";
  EXPECT_TRUE(cam()->Perspective) << "the cursor is freed while the bars close";
  // Flying and warps still work on the way out.
  tap_in(key_of(slot::Cam1 + 2), 40);
  EXPECT_EQ(cam()->x, 940);
  run_to(68);
  EXPECT_EQ(h->room(), "MainLocationMap");
  EXPECT_EQ(cam()->TransitionFrame, 59);
  EXPECT_NEAR(cam()->TransitionAmount, 1, 1e-4);
  run_to(69);  // the 60th frame of leaving ends with the change of room
  EXPECT_EQ(h->room(), "Extras") << "frame 70 runs in the extras, sixty frames after frame 10";
  EXPECT_EQ(cam(), nullptr);
}

TEST_F(BuildingViewerOnScreen, TheGuideReadsLightOnItsBlackPanelOverTheBuilding) {
  ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  run_to(30);
  const testkit::Screen s = testkit::grab("viewer_guide.png");
  auto light = [](int c) {
    return testkit::red(c) > 200 && testkit::green(c) > 200 && testkit::blue(c) > 200;
  };
  auto black = [](int c) { return c == 0; };
  // The ten lines of text fill the top of the panel; below them the panel is plain black.
  EXPECT_GT(s.count(0, 0, 120, 140, light), 500);
  EXPECT_EQ(s.count(0, 160, 120, 360, black), 120 * 200);
  // Beside it, the world: the dining hall in many colours.
  EXPECT_GT(s.colours(200, 40, 640, 320), 20);
}

}  // namespace
