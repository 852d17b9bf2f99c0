// The office of the boss's microgames: its controller stands in for the night controller, resets the
// office on every visit, runs the tools with their locks and sounds, drains power with no factor, keeps
// the clock at midnight, eases the view by the chain's speed and freezes the tools on a jumpscare.
#include <cmath>
#include <string>

#include "bosses/grumwald/grumwald_office_camera.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "grumwald_support.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "office/view/office_box.h"
#include "office/view/office_view.h"
#include "roster/animatronic_table.h"
#include "run/upgrade_ids.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace grumtest {
namespace {

using game::oCamera_GrumwaldOffice;

// Each test calls boot() itself and then enter(), because what the globals hold before the visit
// is often the point of the test.
class GrumwaldOffice : public GrumwaldTest {
 protected:
  // Starts a visit and runs its first frame, so every check after it sees a controller that has
  // already stepped once. If the office is already the current room, it goes by way of
  // GrumwaldHome, so the second visit is a real room change too.
  void enter() {
    if (h->room() == "Grumwald_Office") {
      h->goto_room("GrumwaldHome");
      h->run(1);
    }
    h->goto_room("Grumwald_Office");
    h->run(1);
    ASSERT_NE(cam(), nullptr);
    // Sounds of the boot and of the entry are dropped here, so starts() counts only what the test
    // itself causes in this visit.
    rt::audio::clear_trace();
  }
  static oCamera_GrumwaldOffice* cam() { return rt::instance_first<oCamera_GrumwaldOffice>(); }
  // The key comes from the player's settings, so the tests press whatever is bound to the slot.
  static int key(int slot) { return game::setting(game::settings_page::kKeys, slot); }
  // A slot's key tapped: down in the next frame, up in the one after; both run.
  void use(int slot) {
    // A call costs exactly two frames. The exact sums for power and temperature below count them
    // in.
    h->tap(key(slot));
    h->run(2);
  }
};

TEST_F(GrumwaldOffice, EveryLookupOfTheNightControllerFindsItAndNoneOfTheNightsOwnWorkRuns) {
  boot();
  global::Night = 3;  // a numbered night's schedule would raise levels in the begin step
  global::Route = game::route::kSlacker;
  // With all levels at zero, a single raise by a schedule shows up in the loop below.
  global::AILevels.assign(game::anim::kRosterCount, 0);
  enter();
  EXPECT_EQ(rt::instance_first<game::oCamera>(), cam());
  EXPECT_EQ(rt::instance_number<game::oCamera>(), 1);
  // A marker value: 600 frames would use up 40 many times over if anything counted it down.
  cam()->StareFrames = 40;
  h->run(600);
  for (int id = 0; id < game::anim::kRosterCount; ++id) ASSERT_EQ(global::AILevels[id], 0) << id;
  EXPECT_FALSE(cam()->OnetimersScheduled) << "the night controller's begin step never ran";
  EXPECT_EQ(global::Timer, 0) << "no clock";
  EXPECT_EQ(game::clock_text(global::Timer), "12:00 AM");
  EXPECT_EQ(cam()->StareFrames, 40) << "the stare is never counted down here";
  EXPECT_EQ(rt::room_name(), "Grumwald_Office") << "no 6 AM, no results";
  // The harness reaches its fields through the night controller's name.
  const std::string dump = h->dump({"oCamera.CamAlpha", "oCamera.StareFrames", "oCamera.Freeze"});
  // The 40 is the StareFrames value set above, found under the parent's name although the instance
  // is the boss's own controller.
  EXPECT_NE(dump.find("40"), std::string::npos) << dump;
}

TEST_F(GrumwaldOffice, EachVisitStartsTheOfficeOverWithTheMaskPictureOfTheRun) {
  // Both cases boot a fresh game. The harness is dropped at the end of each pass, so nothing
  // carries over from one mask picture to the other.
  for (bool glasses : {false, true}) {
    SCOPED_TRACE(glasses);
    boot();
    global::Upgrades.clear();
    if (glasses) global::Upgrades.push_back(static_cast<int>(game::Upgrade::CoolGlasses));
    // Every value from here to the cupcake meter is one that a fresh office would not have, so
    // each check below fails if the entry leaves its field alone.
    global::Power = 12;
    global::Temperature = 33;
    global::Tokens = 9;
    global::Timer = 200;
    global::Doors = {1, 1};
    global::CamUp = 1;
    global::Tools.Camera = 500;
    global::CupcakeMeter = 0.7;
    enter();
    EXPECT_EQ(cam()->MaskImage, glasses ? 1 : 0);
    EXPECT_EQ(global::Tokens, 0);
    EXPECT_EQ(global::Timer, 0);
    EXPECT_EQ(global::Doors[0] + global::Doors[1], 0);
    EXPECT_EQ(global::CamUp, 0);
    EXPECT_EQ(global::Tools.Camera, 0);
    EXPECT_EQ(global::CupcakeMeter, 0);
    EXPECT_NEAR(global::Power, 100, 1e-9) << "nothing drew power in the first frame";
    // Not compared with exactly 0, because enter() has run one frame and the room warms while the
    // fan is off.
    EXPECT_LT(global::Temperature, 0.1);
    EXPECT_EQ(global::Brightness, 0.5);
    h.reset();
  }
}

TEST_F(GrumwaldOffice, TheRightDoorAndTheHeldFlashlightForTenSecondsCostTwoUnitsOfDrainWithNoFactor) {
  boot(2);
  global::Night = game::NightValue::Custom();  // a rematch: no refunds there either
  enter();
  use(game::slot::RightDoor);
  ASSERT_EQ(global::Doors[1], 1);
  EXPECT_EQ(starts("sfxDoor"), 1);
  // Read with the door already shut, so the door's drain before this point stays out of the
  // difference.
  const double before = global::Power;
  h->press(key(game::slot::Flashlight));
  h->run(600);
  EXPECT_TRUE(global::Flashlight);
  EXPECT_EQ(global::Usage, 2);
  // Two tools at 1/180 of a unit per frame each: 600 * 2 / 180 = 6.667. The tolerance is far below
  // one frame's share (about 0.006), so the flashlight must count from the first of the 600
  // frames.
  EXPECT_NEAR(before - global::Power, 600 * 2 / 180.0, 1e-6);
  EXPECT_EQ(starts("sfxFlashlightOn"), 1);
  h->release(key(game::slot::Flashlight));
  h->run(1);
  EXPECT_FALSE(global::Flashlight);
  EXPECT_EQ(starts("sfxFlashlightOff"), 1);
  EXPECT_EQ(game::clock_text(global::Timer), "12:00 AM");
}

TEST_F(GrumwaldOffice, ALockedToolPlaysTheErrorSoundAndChangesNothing) {
  struct Case {
    const char* tool;
    int slot;
    // Lambdas without captures fit this plain function pointer. Each sets a lock of 120 frames,
    // far longer than the two frames use() takes.
    void (*lock)();
    const char* own_sound;
  } cases[] = {
      {"left door", game::slot::LeftDoor, [] { global::Tools.Doors[0] = 120; }, "sfxDoor"},
      {"right door", game::slot::RightDoor, [] { global::Tools.Doors[1] = 120; }, "sfxDoor"},
      {"monitor", game::slot::Monitor, [] { global::Tools.Camera = 120; }, "sfxMonitor"},
      {"fan", game::slot::Fan, [] { global::Tools.Fan = 120; }, "sfxFan"},
      {"mask", game::slot::Mask, [] { global::Tools.Mask = 120; }, "sfxMaskOn"},
      {"flashlight", game::slot::Flashlight, [] { global::Tools.Flashlight = 120; }, "sfxFlashlightOn"},
  };
  boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    enter();
    // The lock has to come after enter(), since entering clears the tools' locks. Entering again
    // for each case also empties the sound trace, so one error sound is expected each time and not
    // a running total.
    c.lock();
    use(c.slot);
    EXPECT_EQ(starts("sfxError"), 1);
    EXPECT_EQ(starts(c.own_sound), 0);
    EXPECT_EQ(global::Doors[0] + global::Doors[1] + global::CamUp + global::Fan + global::MaskDown, 0);
    EXPECT_FALSE(global::Flashlight);
    EXPECT_EQ(global::Usage, 0);
    EXPECT_NEAR(global::Power, 100, 1e-9);
  }
  // Once the lock has run down the same key works.
  h->run(120);
  use(game::slot::Fan);
  EXPECT_EQ(global::Fan, 1);
  EXPECT_EQ(starts("sfxBump"), 1);
  EXPECT_EQ(starts("sfxFan"), 1);
}

TEST_F(GrumwaldOffice, TheFanCoolsTheRoomAndReachingTheTopHeatKillsNoOne) {
  boot();
  enter();
  // Just under the top, so that the 60 frames surely reach it. The exact comparison that follows
  // shows the value stops there and does not run past it.
  global::Temperature = 39.995;
  h->run(60);
  EXPECT_EQ(global::Temperature, game::kHottest);
  EXPECT_FALSE(rt::instance_exists<game::oJumpscare>());
  EXPECT_FALSE(cam()->Freeze);
  use(game::slot::Fan);
  // With the two frames of use() this makes 60 frames of cooling at 2/60 a frame, so the room ends
  // 2 degrees under the top.
  h->run(58);
  EXPECT_NEAR(global::Temperature, game::kHottest - 60 * 2 / 60.0, 1e-6);
  // Less than one frame of cooling (about 0.033), so without a floor the very next frame would go
  // below 0.
  global::Temperature = 0.01;
  h->run(5);
  EXPECT_EQ(global::Temperature, 0) << "no colder than the office's floor of 0";
  // The same key switches the fan off again, and its running sound has to end with it.
  use(game::slot::Fan);
  EXPECT_EQ(global::Fan, 0);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxFan")));
}

TEST_F(GrumwaldOffice, TheMaskMufflesTheRoomAndPutsTheMufflerBackWhenItGoes) {
  boot();
  enter();
  use(game::slot::Mask);
  ASSERT_EQ(global::MaskDown, 1);
  EXPECT_EQ(starts("sfxMaskOn"), 1);
  EXPECT_TRUE(rt::audio_bus_get_effect(rt::audio_bus_main, 0) == cam()->Muffler);
  EXPECT_EQ(cam()->Muffler.params().cutoff, 600);
  // Takes the effect away from outside. One frame later it is back, so the controller keeps the
  // slot filled while the mask is down and does not set it only once.
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
  h->run(1);
  EXPECT_TRUE(rt::audio_bus_get_effect(rt::audio_bus_main, 0) == cam()->Muffler);
  use(game::slot::Monitor);
  EXPECT_EQ(global::CamUp, 0) << "no monitor behind the mask";
  use(game::slot::Mask);
  EXPECT_EQ(global::MaskDown, 0);
  // Slot 0 of the main bus must be empty again, or the rooms after this one would stay muffled.
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0));
  EXPECT_EQ(starts("sfxMaskOff"), 1);
}

TEST_F(GrumwaldOffice, TheViewSettlesByTheChainsSpeedFasterAtOnePointTwo) {
  EXPECT_NEAR(oCamera_GrumwaldOffice::view_ease(1), 1.0 / 15, 1e-12);
  EXPECT_NEAR(oCamera_GrumwaldOffice::frozen_ease(1), 0.2, 1e-12);
  double gaps[2] = {0, 0};
  const double speeds[2] = {1, 1.2};
  for (int i = 0; i < 2; ++i) {
    boot();
    // Set after the boot and before the visit, so the whole visit runs at this speed.
    global::MicrogameSpeed = speeds[i];
    enter();
    h->mouse(640, 180);  // the right edge: a quarter turn
    const double target = cam()->x - 128;
    // The gap is measured before any frame runs with the new mouse position; it is the starting
    // value of the decay checked below.
    const double start = std::abs(cam()->CameraXTo - target);
    h->run(20);
    gaps[i] = std::abs(cam()->CameraXTo - target);
    // Each frame leaves 14/15 of the gap at speed 1. After 20 frames about 0.25 of it remains; at
    // 1.2 it is as if 24 frames had passed, and about 0.19 remains.
    EXPECT_NEAR(gaps[i], start * std::pow(14.0 / 15.0, speeds[i] * 20), start * 0.02) << speeds[i];
    h.reset();
  }
  // The expected ratio is about 0.19 / 0.25 = 0.76, so the bound of 0.9 leaves room for the 2%
  // tolerance above.
  EXPECT_LT(gaps[1], gaps[0] * 0.9);
}

TEST_F(GrumwaldOffice, AJumpscareFreezesTheToolsWhileTheUsageAndTheDrainGoOn) {
  boot();
  enter();
  global::Temperature = 20;
  use(game::slot::RightDoor);
  use(game::slot::Fan);
  ASSERT_EQ(global::Usage, 2);
  game::jumpscare(game::anim::Tobbin);
  h->run(1);
  ASSERT_TRUE(cam()->Freeze);
  rt::instance_destroy_all<game::oJumpscare>();  // its room change would end the room under the test
  rt::audio::clear_trace();
  // Taken after the frame in which the freeze set in, so only the four key presses below lie
  // between the two readings.
  const double power = global::Power, temperature = global::Temperature;
  use(game::slot::LeftDoor);
  use(game::slot::RightDoor);
  use(game::slot::Monitor);
  use(game::slot::Fan);
  EXPECT_EQ(global::Doors[0], 0);
  EXPECT_EQ(global::Doors[1], 1);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(starts("sfxError") + starts("sfxDoor") + starts("sfxMonitor"), 0)
      << "frozen tools are not refused, just deaf";
  EXPECT_EQ(global::Usage, 2);
  // Four calls of use() are 8 frames, with the door and the fan still drawing: 8 * 2 / 180 =
  // 0.089.
  EXPECT_NEAR(power - global::Power, 8 * 2 / 180.0, 1e-6);
  EXPECT_LT(global::Temperature, temperature) << "the fan runs on";
  // Caught, the guard looks ahead and up.
  h->mouse(640, 180);
  h->run(120);
  // The mouse rests at the right edge, which would otherwise pull the view 128 to the side; the
  // freeze makes it ignore the mouse.
  EXPECT_NEAR(cam()->CameraXTo, cam()->x, 0.5);
  EXPECT_NEAR(cam()->CameraZTo, 275, 0.5);
}

TEST_F(GrumwaldOffice, TheMonitorsFullSlideSwitchesToTheFlatViewAndFadesTheOffice) {
  boot();
  enter();
  h->run(5);
  EXPECT_EQ(cam()->CamAlpha, 1);
  EXPECT_TRUE(global::GoGreen);
  use(game::slot::Monitor);
  ASSERT_EQ(global::CamUp, 1);
  EXPECT_EQ(starts("sfxMonitor"), 1);
  h->run(60);
  EXPECT_TRUE(game::monitor_slide_complete(cam()->CamAnimation));
  EXPECT_EQ(cam()->CamAlpha, 0);
  EXPECT_FALSE(global::GoGreen);
  EXPECT_EQ(global::Usage, 1);
  // Both are moved off their usual values, so the checks below show that lowering the monitor puts
  // back the camera system and the saved camera.
  global::MonitorSystem = "Vents";
  global::Cam = 4;
  use(game::slot::Monitor);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(cam()->CamAlpha, 1);
  EXPECT_EQ(global::MonitorSystem, "Cameras");
  EXPECT_EQ(global::Cam, global::SavedCam);
}

TEST_F(GrumwaldOffice, LeavingTheRoomTakesTheWallFiguresTheMufflerAndTheFanSound) {
  boot();
  enter();
  rt::instance_create_layer<game::oOfficeSprite>(1200, 700, game::kLayerOnWall);
  use(game::slot::Mask);
  use(game::slot::Fan);
  // Makes sure the muffler is really on before leaving; otherwise its absence afterwards would
  // prove nothing.
  ASSERT_TRUE(rt::audio_bus_get_effect(rt::audio_bus_main, 0));
  h->goto_room("GrumwaldHome");
  h->run(1);
  EXPECT_FALSE(rt::instance_exists<game::oOfficeSprite>());
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0));
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxFan")));
  // The surface's handle must read -1 after leaving, so no later drawing takes an old handle for a
  // live surface.
  EXPECT_EQ(global::UISurface, -1);
}

}  // namespace
}  // namespace grumtest
