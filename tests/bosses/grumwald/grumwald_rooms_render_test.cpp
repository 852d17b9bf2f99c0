// The boss's office and 3D rooms rendered through GL on the offscreen driver, with the fight's own
// manager composing the screen: the office with its HUD, then with the monitor up, the manager's overlay
// upright over both; the 3D room in its four greys, turned to the figure a talking turn places.
#include <cstdlib>
#include <set>
#include <string>

#include "bosses/grumwald/grumwald_maze_camera.h"
#include "bosses/grumwald/grumwald_office_camera.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "gl_harness.h"
#include "grumwald_support.h"
#include "minigames/micro/microgame.h"
#include "office/night/night_state.h"
#include "runtime/gfx/frame.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace grumtest {
namespace {

class GrumwaldRoomsRender : public GrumwaldTest {
 protected:
  void boot_gl() {
    rt::register_type<oStandInTurn>();
    ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir));
    global::Night = 6;
    global::Route = game::route::kUltimate;
    global::Difficulty = 0;
    h->goto_room("GrumwaldHome");
  }
  // A fight whose every turn is the stand-in in that room, for that many seconds.
  void fight_in(const std::string& room, const std::string& object, double seconds) {
    start_fight();
    for (auto& e : manager->MicrogameList) {
      e.command = "LOOK!";
      e.room = room;
      e.object = object;
      e.seconds = {seconds};
    }
    manager->choose_microgame();
    ASSERT_LE(run_until_room(room), 400);
  }
  void run_until_time_left(double seconds) {
    ASSERT_TRUE(h->run_until([&] { return manager->MicrogameTimer <= seconds; }, 1000));
  }
  // Pixels that differ between two frames in a box.
  static int changed(const testkit::Screen& a, const testkit::Screen& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += a.colour(x, y) != b.colour(x, y);
    return n;
  }
};

TEST_F(GrumwaldRoomsRender, TheOfficeShowsItsHudAndTheOverlayStandsUprightWithTheMonitorDownAndUp) {
  for (bool monitor_up : {false, true}) {
    SCOPED_TRACE(monitor_up);
    boot_gl();
    fight_in("Grumwald_Office", "oStandInTurn", 6);
    ASSERT_NE(rt::instance_first<game::oCamera_GrumwaldOffice>(), nullptr);
    h->mouse(320, 180);
    if (monitor_up) {
      h->tap(game::setting(game::settings_page::kKeys, game::slot::Monitor));
      h->run(2);
      ASSERT_EQ(global::CamUp, 1);
    }
    run_until_time_left(3);
    const std::string tag = monitor_up ? "monitor_up" : "monitor_down";
    const testkit::Screen before = testkit::grab(("grumwald_office_" + tag + ".png").c_str());
    if (monitor_up) {
      EXPECT_LT(rt::instance_first<game::oCamera_GrumwaldOffice>()->CamAlpha, 1);
    } else {
      EXPECT_GT(before.colours(0, 0, 120, 40), 2) << "the office bar with the clock and the night";
      EXPECT_GT(before.count(49, 344, 169, 350, [](int c) { return c != 0; }), 500) << "the full power meter";
      EXPECT_GT(before.colours(100, 60, 540, 300), 8) << "the office in 3D";
    }
    // The manager's timer bar comes in from the left: on the left of the screen, mirrored or not.
    run_until_time_left(0.8);
    const testkit::Screen after = testkit::grab(("grumwald_office_" + tag + "_timer.png").c_str());
    // (Along the HUD's bar, clear of the meters on the right, which may move meanwhile.)
    EXPECT_GT(changed(before, after, 0, 336, 250, 352), 1000) << "the bar at the bottom left";
    EXPECT_LT(changed(before, after, 390, 336, 480, 352), 50) << "nothing of it on the right";
    h.reset();
  }
}

TEST_F(GrumwaldRoomsRender, TheMazeRoomShowsInItsGreysTurnedToTheTalkingTurnsFigure) {
  boot_gl();
  fight_in("Grumwald_3DMaze", "oMicrogame_Quiz", 8);
  auto* camera = rt::instance_first<game::oCamera3DMaze_Grumwald>();
  ASSERT_NE(camera, nullptr);
  h->run(60);
  ASSERT_TRUE(camera->locked());
  const auto* figure = rt::instance_first<game::oInteraction_Animatronic>();
  ASSERT_NE(figure, nullptr);
  EXPECT_NEAR(
      std::remainder(
          camera->CameraRotationH - rt::point_direction(figure->x, figure->y, camera->x, camera->y), 360),
      0, 1);
  const testkit::Screen s = testkit::grab("grumwald_maze_quiz.png");
  std::set<int> greys;
  for (int g : game::kPalettes[game::oCamera3DMaze_Grumwald::kGreys]) greys.insert(g & 0xFFFFFF);
  const int off = s.count(0, 0, 640, 360, [&](int c) { return !greys.count(c & 0xFFFFFF); });
  EXPECT_LT(off, 640 * 360 / 50) << "the room and the box in the four greys";
  const int lightest = game::kPalettes[game::oCamera3DMaze_Grumwald::kGreys][0] & 0xFFFFFF;
  EXPECT_GT(s.count(220, 40, 420, 230, [&](int c) { return (c & 0xFFFFFF) == lightest; }), 400)
      << "the figure in the middle of the view";
}

}  // namespace
}  // namespace grumtest
