// The final boss's screens rendered through GL on the offscreen driver, read back by pixel: the room
// through the key-green overlay on an interlude's first frame, an interlude with hearts and a pop-up, the
// command at its largest over the new room, a handheld microgame in its border, and the monologue's bear.
#include <string>

#include "bosses/grumwald/prefight_dialoguer.h"
#include "bosses/grumwald/scary_grumwald.h"
#include "dialogue/box/text_box.h"
#include "foundation/compositing.h"
#include "foundation/palettes.h"
#include "foundation/ui_functions.h"
#include "gl_harness.h"
#include "grumwald_support.h"
#include "run/folder/tillwick_cutscene.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace grumtest {
namespace {

using testkit::blue;
using testkit::green;
using testkit::red;

// A room's own picture: the whole world in magenta.
class oMagentaWorld : public rt::Instance {
  NG_OBJECT(oMagentaWorld, rt::Instance)
  void on_draw() override {
    // Sets its own colour and alpha, so the picture does not depend on what was drawn before it.
    rt::draw_set_colour(kMagenta);
    rt::draw_set_alpha(1);
    rt::draw_rectangle(0, 0, 640, 360, false);
  }

 public:
  static constexpr int kMagenta = game::rgb(0xFF00FF);
};

// The colour tests use ranges and not exact values, so small shifts from blending or filtering do
// not matter.
bool is_magenta(int c) {
  return red(c) > 200 && green(c) < 60 && blue(c) > 200;
}
// The limits on green keep out reds below and near-whites above; the low blue keeps out white and
// magenta.
bool is_gold(int c) {
  return red(c) > 200 && green(c) > 150 && green(c) < 210 && blue(c) < 90;
}
// The low blue matters: without it the magenta world would count as hearts.
bool is_heart_red(int c) {
  return red(c) > 170 && green(c) < 40 && blue(c) < 70;
}
bool is_white(int c) {
  return red(c) > 240 && green(c) > 240 && blue(c) > 240;
}

class GrumwaldRender : public GrumwaldTest {
 protected:
  // The two test types are registered before the boot and the run's globals are set after it. If
  // the boot fails, the function returns before it touches the harness again.
  void boot_gl() {
    rt::register_type<oStandInTurn>();
    rt::register_type<oMagentaWorld>();
    ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir));
    global::Night = 6;
    global::Route = 4;
    global::Difficulty = 0;
    h->goto_room("GrumwaldHome");
  }
};

TEST_F(GrumwaldRender, TheRoomShowsThroughTheFirstFrameOfAnInterludeAndNotAfter) {
  boot_gl();
  // Stands in for the room's own picture: wherever magenta shows on the screen, nothing has
  // covered the room.
  rt::instance_create_depth<oMagentaWorld>(0, 0, 100);
  start_fight();
  rt::instance_destroy_all<game::oGrumwaldPrefightDialoguer>();  // it would clear the room's picture
  h->run(1);
  testkit::Screen first = testkit::grab("grumwald_first_frame.png");
  // The box holds 240 * 160 = 38400 pixels, and more than 34560 of them must be magenta. The tenth
  // left over allows for parts of the overlay that reach into the middle.
  EXPECT_GT(first.count(200, 100, 440, 260, is_magenta), 240 * 160 * 9 / 10)
      << "the key green is left out, so the room fills the middle";
  h->run(59);
  testkit::Screen later = testkit::grab("grumwald_interlude.png");
  // Not one pixel may be left, on the whole screen, 60 frames into the interlude.
  EXPECT_EQ(later.count(0, 0, 640, 360, is_magenta), 0) << "the backdrop covers the room";
  EXPECT_GT(later.count(0, 0, 640, 360, is_heart_red), 400) << "four hearts";
}

TEST_F(GrumwaldRender, AnInterludeAfterTheFifthShowsTheHeartsAndTheSpeedUpPopUp) {
  boot_gl();
  start_fight();
  // Four turns are already counted, so the one ended here is the fifth, which brings the pop-up.
  manager->MicrogameNumber = 4;
  manager->end_microgame();
  h->run(150);  // the pop-up has slid to the middle, before it leaves
  testkit::Screen s = testkit::grab("grumwald_popup.png");
  EXPECT_GT(s.count(200, 150, 440, 210, is_gold), 2000) << "the pop-up's gold panel in the middle";
  EXPECT_GT(s.count(0, 0, 640, 360, is_heart_red), 400) << "the hearts round the big pizza";
  // A flat background would give only a colour or two; more than three means that something is
  // drawn there.
  EXPECT_GT(s.colours(280, 20, 360, 60), 3) << "the count at the top";
}

TEST_F(GrumwaldRender, TheCommandAtItsLargestStandsWhiteAndOutlinedOverTheNewRoom) {
  boot_gl();
  start_fight();
  // Every entry gets the same command and length, so it does not matter which one the manager
  // picks.
  for (auto& e : manager->MicrogameList) {
    e.command = "MATCH!";
    e.seconds = {6};
  }
  manager->choose_microgame();
  ASSERT_LE(run_until_room("GrumwaldMinigames"), 400);
  // Created only after the room change, so that it belongs to the new room and lies under the
  // command.
  rt::instance_create_depth<oMagentaWorld>(0, 0, 100);
  // The checks hold only for a moment: the command changes size as it plays, and these 12 frames
  // bring it to about 3.
  h->run(12);
  testkit::Screen s = testkit::grab("grumwald_command.png");
  EXPECT_NEAR(manager->TextSize, 3, 0.2);
  EXPECT_GT(s.count(120, 120, 520, 240, is_white), 1500) << "the command, three times its size";
  EXPECT_GT(s.count(120, 120, 520, 240, [](int c) { return c == 0; }), 500) << "its black outline";
  // The strip below the command has 640 * 60 pixels, and more than five sixths of them must show
  // the room.
  EXPECT_GT(s.count(0, 300, 640, 360, is_magenta), 640 * 50) << "over the new room";
}

TEST_F(GrumwaldRender, AHandheldMicrogameShowsInItsBorderAtTwiceItsSize) {
  boot_gl();
  start_fight();
  // The room and object are replaced in every entry too, so any pick leads to the same handheld
  // game.
  for (auto& e : manager->MicrogameList) {
    e.command = "MATCH!";
    e.room = "Grumwald_MonitorMinigame";
    e.object = "oMicrogame_HarePairs";
    e.seconds = {9};
  }
  manager->choose_microgame();
  ASSERT_LE(run_until_room("Grumwald_MonitorMinigame"), 400);
  h->run(60);
  testkit::Screen s = testkit::grab("grumwald_handheld.png");
  EXPECT_EQ(global::MinigameWindowX, 160);
  EXPECT_EQ(global::MinigameWindowY, 36);
  EXPECT_EQ(global::MinigameWindowScale, 2);
  // The box starts 10 pixels inside the window's corner at (160, 36), so the border cannot add
  // colours to the count.
  EXPECT_GT(s.colours(170, 46, 470, 314), 2) << "the game's picture in the window";
  // Ends 10 pixels short of the window's left edge, so only the border is counted.
  EXPECT_GT(s.colours(0, 0, 150, 360), 1) << "the border round it";
}

TEST_F(GrumwaldRender, TheMonologuesBearFloatsInTheMiddleWithItsMasks) {
  boot_gl();
  h->goto_room("TillwickRoom");
  rt::instance_destroy_all<game::oTillwickCutscene>();  // the folder has been closed
  rt::instance_destroy_all<game::oTextBox>();
  auto* bear = rt::instance_create_depth<game::oScaryGrumwald>(0, 0, 0);
  // Creating the bear may open a box of its own, so the boxes are cleared a second time; one left
  // open would cover part of the picture.
  rt::instance_destroy_all<game::oTextBox>();
  // With no dialogue running, the test switches on the fade and the masks itself, and the 300
  // frames give them time to appear.
  bear->FadeIn = true;
  bear->ShowMasks = true;
  h->run(300);
  testkit::Screen s = testkit::grab("grumwald_monologue.png");
  // The box is 120 by 120, so 3000 gold pixels are about a fifth of it.
  EXPECT_GT(s.count(260, 80, 380, 200, is_gold), 3000) << "the golden head in the middle";
  EXPECT_GT(s.colours(0, 0, 640, 120), 4) << "the masks along the top";
}

}  // namespace
}  // namespace grumtest
