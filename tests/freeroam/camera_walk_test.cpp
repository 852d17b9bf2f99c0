// The location guard's body through the real frame loop: the speeds held input settles at, walls that
// stop it without letting it through, the crouch-only passage, noise, footsteps and the bob, and the eye
// heights an addon guard asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/settings.h"
#include "maze_rig.h"
#include "runtime/input.h"

namespace {

using namespace mazetest;
using game::slot::Left;
using game::slot::Right;
using game::slot::Sneak;
using game::slot::Sprint;
using game::slot::Up;

constexpr double kWalk = 0.85 * 0.5 / 0.15;  // 2.83
const double kRootTwo = std::sqrt(2.0);

using CameraWalk = MazeRig;

TEST_F(CameraWalk, HeldInputSettlesAtItsSpeedTowardTheFacing) {
  struct Case {
    const char* what;
    std::vector<int> held;
    double speed;
    double dir_x, dir_y;  // where the guard goes, facing +x (heading 180)
  };
  const Case cases[] = {
      {"walking forward", {Up}, kWalk, 1, 0},
      {"crouched", {Up, Sneak}, kWalk / 2, 1, 0},
      {"sprinting", {Up, Sprint}, kWalk * 2, 1, 0},
      {"forward and right", {Up, Right}, kWalk * kRootTwo, 1 / kRootTwo, 1 / kRootTwo},
      {"sprinting forward and left", {Up, Left, Sprint}, kWalk * 2 * kRootTwo, 1 / kRootTwo, -1 / kRootTwo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place_camera(1000, 1000, 180);
    for (int s : c.held) hold(s);
    // The speed approaches its limit gradually, so it is read only after enough frames to lie
    // within 0.01 of it.
    h.run(120);
    EXPECT_NEAR(speed(), c.speed, 0.01);
    // Dividing by the speed leaves a unit vector, so the direction is checked apart from how fast
    // the guard goes.
    EXPECT_NEAR(camera->SpeedX / speed(), c.dir_x, 1e-6);
    EXPECT_NEAR(camera->SpeedY / speed(), c.dir_y, 1e-6);
    // Inputs outlive the camera, so they are released before the next case; otherwise a held Sneak
    // or Sprint would change its speed.
    for (int s : c.held) hold(s, false);
    h.run(1);
    rt::instance_destroy(camera);
    h.run(1);
  }
}

TEST_F(CameraWalk, ASprintIntoAOneCellWallStopsAtItsFaceWithoutEnteringIt) {
  struct Case {
    const char* what;
    double heading;  // the guard faces heading + 180
    double wall_x, wall_y;
  };
  const Case cases[] = {
      {"toward +x", 180, 1200, 1000},
      {"toward -x", 0, 800, 1000},
      {"toward +y", 90, 1000, 1200},
      {"toward -y", 270, 1000, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* w = wall(c.wall_x, c.wall_y);
    place_camera(1000, 1000, c.heading);
    hold(Up);
    hold(Sprint);
    // The wall is 200 units off and a sprint covers about 5.7 a frame, so 90 frames leave plenty
    // of time pressed against it.
    for (int f = 0; f < 90; ++f) {
      h.run(1);
      // Checked after each frame, since a guard that entered the wall and came out again would
      // look right at the end.
      ASSERT_FALSE(rt::place_meeting<game::oMazeWall>(*camera, camera->x, camera->y)) << "frame " << f;
    }
    // Beside the wall's face: one more unit toward it would touch.
    const double gap =
        std::max({rt::bbox_left(*w) - rt::bbox_right(*camera), rt::bbox_left(*camera) - rt::bbox_right(*w),
                  rt::bbox_top(*w) - rt::bbox_bottom(*camera), rt::bbox_top(*camera) - rt::bbox_bottom(*w)});
    // Only the side on which the boxes are apart gives a positive number, and the maximum picks
    // it. With the wall's face at 1184 and the guard's right edge at 1183 the gap is 1; a negative
    // maximum would mean overlap on both axes.
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 1.5);
    hold(Up, false);
    hold(Sprint, false);
    h.run(1);
    rt::instance_destroy(camera);
    rt::instance_destroy(w);
    h.run(1);
  }
}

TEST_F(CameraWalk, InsideACrouchPassageTheGuardStaysLowSlowAndQuietAndOnlyPlainWallsStopIt) {
  // A passage of hanging walls from x 144 to 464, closed by a plain wall from 464.
  for (double x = 160; x <= 448; x += 32) wall<game::oMazeWall_Partial>(x, 96);
  wall(480, 96);
  // Starts already under the hanging walls, so crouching has to come from the place itself.
  place_camera(176, 96, 180);
  hold(Up);  // the sneak input is not held
  // At 1.417 a frame this covers less than 57 units, so the speed is read well before the plain
  // wall can stop the guard.
  h.run(40);
  EXPECT_TRUE(camera->crouching());
  EXPECT_NEAR(speed(), kWalk / 2, 0.01) << "a crouching guard's 0.25";
  EXPECT_EQ(camera->Loudness, 32);
  h.run(200);
  EXPECT_TRUE(camera->crouching());
  EXPECT_NEAR(rt::bbox_right(*camera), 464, 1) << "through the hanging walls up to the plain one";
  // The default sneaking height is 16 and the eye eases down to it, hence a bound just above
  // instead of an exact value.
  EXPECT_LT(camera->HeightOffset, 17) << "at the sneaking eye height";
}

TEST_F(CameraWalk, AnUprightGuardIsStoppedByAHangingWallUnlessItSneaks) {
  struct Case {
    bool sneaking;
    bool gets_under;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.sneaking ? "sneaking" : "upright");
    auto* w = wall<game::oMazeWall_Partial>(300, 96);
    place_camera(200, 96, 180);
    hold(Up);
    hold(Sneak, c.sneaking);
    h.run(120);
    // The hanging wall starts at 284. A stopped guard keeps its whole box west of that, while a
    // sneaking one travels about 160 units and brings even its left edge past it.
    EXPECT_EQ(rt::bbox_left(*camera) > rt::bbox_left(*w), c.gets_under) << "x " << camera->x;
    hold(Up, false);
    hold(Sneak, false);
    h.run(1);
    rt::instance_destroy(camera);
    rt::instance_destroy(w);
    h.run(1);
  }
}

TEST_F(CameraWalk, LoudnessFollowsTheSpeedOnlyWhileADirectionIsHeld) {
  place_camera(1000, 1000, 180);
  // Emptied so that the footstep count covers only the frames with Sprint held alone.
  rt::audio::clear_trace();
  hold(Sprint);
  h.run(40);
  EXPECT_EQ(camera->Loudness, 0) << "standing with the sprint input held";
  EXPECT_EQ(footsteps(), 0);
  hold(Up);
  h.run(2);
  // Two frames are far fewer than the 40 or more given to a settling speed, so loudness must
  // switch with the inputs. The levels expected here quadruple as the pace doubles: 32 crouched,
  // 128 walking, 512 sprinting.
  EXPECT_EQ(camera->Loudness, 512);
  hold(Sprint, false);
  h.run(2);
  EXPECT_EQ(camera->Loudness, 128);
  hold(Up, false);
  h.run(2);
  EXPECT_EQ(camera->Loudness, 0);
}

TEST_F(CameraWalk, FootstepsFallEveryTwentyMovingFramesWithOrWithoutTheBob) {
  for (const int bobbing : {1, 0}) {
    SCOPED_TRACE(bobbing ? "bobbing" : "no bob");
    global::Settings[game::settings_page::kGameplay][game::kViewBobbing] = bobbing;
    place_camera(1000, 1000, 180);
    h.run(1);
    rt::audio::clear_trace();
    hold(Up);
    double highest = 0;
    for (int f = 0; f < 100; ++f) {
      h.run(1);
      // Subtracting the eased eye height leaves the bob alone; the maximum is kept because the bob
      // rises and falls.
      highest = std::max(highest, camera->CameraZ - camera->HeightOffset);
    }
    EXPECT_EQ(footsteps(), 5);
    if (bobbing)
      EXPECT_GT(highest, 3);
    else
      EXPECT_EQ(highest, 0) << "the eye never bobs";
    // Stopped halfway up the bob: it finishes its half cycle without a step, and rests at 0.
    h.run(5);
    hold(Up, false);
    rt::audio::clear_trace();
    // Longer than the twenty frames between steps, so a counter that kept running after the
    // release would be heard.
    h.run(30);
    EXPECT_EQ(footsteps(), 0);
    EXPECT_EQ(camera->Frame, 0);
    rt::instance_destroy(camera);
    h.run(1);
  }
}

TEST_F(CameraWalk, AnAddonGuardsHeightsAreClampedAndPitchItsSteps) {
  struct Case {
    const char* properties;
    double height, sneak_height;
  };
  // The upright height is held to 16 to 80 and the sneaking one to 8 to 24. A missing or
  // non-numeric entry falls back to 48 or 16 on its own, and unreadable text gives both defaults.
  const Case cases[] = {
      {R"({"player_height": 90, "player_sneak_height": 30})", 80, 24},
      {R"({"player_height": 12, "player_sneak_height": 2})", 16, 8},
      {R"({"player_height": 40})", 40, 16},
      {R"({"player_height": "tall", "player_sneak_height": null})", 48, 16},
      {"not a properties file", 48, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properties);
    // Has to precede the camera: the heights are checked right after it is placed, before a frame
    // runs.
    guard_properties(c.properties);
    place_camera(1000, 1000, 180);
    EXPECT_EQ(camera->CustomHeight, c.height);
    EXPECT_EQ(camera->CustomSneakHeight, c.sneak_height);
    h.run(60);
    EXPECT_NEAR(camera->HeightOffset, c.height, 0.01) << "the eye eases to the upright height";
    rt::audio::clear_trace();
    hold(Up);
    h.run(60);
    hold(Up, false);
    // Every step's pitch is 0.5 to 0.6 times 48 / the upright height.
    int steps = 0;
    for (const auto& r : rt::audio::trace()) {
      if (!r.start || r.name != "sfxBump") continue;
      ++steps;
      // A tall guard steps lower and a short one higher: height 80 gives 0.30 to 0.36, height 16
      // gives 1.5 to 1.8. The 1e-9 only absorbs rounding.
      EXPECT_GE(r.pitch, 0.5 * 48 / c.height - 1e-9);
      EXPECT_LE(r.pitch, 0.6 * 48 / c.height + 1e-9);
      EXPECT_EQ(r.gain, 0.5) << "at the walking speed";
    }
    // Sixty moving frames at one step every twenty. The count also keeps the loop above from
    // passing on an empty trace.
    EXPECT_EQ(steps, 3);
    h.run(30);
    rt::instance_destroy(camera);
    h.run(1);
  }
}

TEST_F(CameraWalk, TheArrowKeysRaiseAndLowerTheEyeFiveUnitsFromItsHeight) {
  place_camera(1000, 1000, 180);
  h.press(rt::vk::up);
  h.run(90);
  // The default upright height of 48 plus 5; the lowered eye below is 48 less 5.
  EXPECT_NEAR(camera->HeightOffset, 53, 0.01);
  h.release(rt::vk::up);
  h.press(rt::vk::down);
  h.run(90);
  EXPECT_NEAR(camera->HeightOffset, 43, 0.01);
}

}  // namespace
