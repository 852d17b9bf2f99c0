// Location 2 through the GL back end on the offscreen driver, from the guard's own camera: the start, the
// carousel, BB by the locked door, a boarded corridor and, after the mask, a chaser's corridor in the
// darkened location. Each frame is recoloured by the camera's palette row, so it holds the row's colours
// and little else; the pictures that matter fill the middle of the view. With NG_KEEP_SCREENSHOTS=DIR the
// frames are saved to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze_rig.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "screen_reader.h"

namespace {

using game::oCamera3DMaze;

class Location2Shots : public mazetest::MazeRigGl {
 protected:
  void SetUp() override {
    MazeRigGl::SetUp();
    global::Guard = 0;
    global::FreeRoamStart.clear();
    h.goto_room("MinigameMaze_2");
  }
  void TearDown() override { global::FreeRoamStart.clear(); }
  void read_through() {
    for (int f = 0; f < 6000 && rt::instance_exists<game::oTextBox>(); ++f) {
      if (rt::instance_first<game::oTextBox>()->fully_typed()) h.tap(game::input_binding(game::slot::Confirm));
      h.run(1);
    }
  }
  // Enters the location anew with the guard put at (x, y) by the test aid, closes the opening, then
  // turns the view toward the direction (degrees, 0 toward +x) and the pitch given (the opening turns it
  // toward -x first).
  void view(double x, double y, double toward, double pitch = 0) {
    global::FreeRoamStart = {x, y, toward - 180};
    h.goto_room("MinigameMaze_2");
    h.run(1);
    rt::instance_destroy_all<game::oTextBox>();  // the opening, not read here
    oCamera3DMaze* c = rt::instance_first<oCamera3DMaze>();
    c->CameraRotationH = c->CameraRotationHTarget = toward - 180;
    c->CameraRotationV = c->CameraRotationVTarget = pitch;
    c->LockOnTarget = rt::noone;
    h.run(45);  // the zones, the doors and the palette settle
  }
  // Pixels of the frame's middle (above the overlay's strip) by the palette row's colours.
  struct Count {
    std::array<int, 4> of_row{};
    int other = 0;
    int total = 0;
  };
  static Count count(const testkit::Screen& s, int row) {
    Count n;
    const game::PaletteRow& colours = game::kPalettes[static_cast<size_t>(row)];
    for (int y = 60; y < 300; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const int c = s.colour(x, y);
        const auto it = std::find(colours.begin(), colours.end(), c);
        if (it != colours.end())
          ++n.of_row[static_cast<size_t>(it - colours.begin())];
        else
          ++n.other;
        ++n.total;
      }
    return n;
  }
  // How many of the row's colours cover more than a hundredth of the middle.
  static int used(const Count& n) {
    int k = 0;
    for (int c : n.of_row) k += c > n.total / 100;
    return k;
  }
};

struct Shot {
  const char* name;
  double x, y, toward, pitch;
};

TEST_F(Location2Shots, EachViewIsDrawnInTheLocationsPaletteRow) {
  const oCamera3DMaze* c = rt::instance_first<oCamera3DMaze>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->CurrentPalette, 1);
  const double sx = c->x, sy = c->y;  // the room's own start
  const Shot shots[] = {
      {"location2_start", sx, sy, 180, 0},                 // the dining hall toward -x, the guide ahead
      {"location2_carousel", 32 * 28, 32 * 21 + 16, 90, 6},  // from the south
      {"location2_bb_locked_door", 500, 560, 112, 0},
      {"location2_boarded_corridor", 32 * 27 + 16, 32 * 24 + 16, 0, 0},
      {"location2_arcade", 32 * 7, 32 * 6, 90, 4},
      {"location2_backstage_boards", 32 * 43 + 16, 32 * 18, 90, 0},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.name);
    view(s.x, s.y, s.toward, s.pitch);
    const Count n = count(testkit::grab(std::string(s.name) + ".png"), 1);
    EXPECT_GE(used(n), 3) << "the view is drawn, not a blank frame";
    EXPECT_LT(n.other, n.total / 50) << "nothing outside the row's colours";
  }
}

TEST_F(Location2Shots, AfterTheMaskTheBoardedCorridorIsOpenAndTheLocationDarkened) {
  view(32 * 27 + 16, 32 * 24 + 16, 0, 0);
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text(*box, "TakeMask");
  read_through();
  h.run(45);
  const oCamera3DMaze* c = rt::instance_first<oCamera3DMaze>();
  const int row = c->CurrentPalette;
  EXPECT_EQ(row, 14) << "the darkened location's own row";
  const Count n = count(testkit::grab("location2_chaser_corridor.png"), row);
  EXPECT_LT(n.other, n.total / 50) << "nothing outside the row's colours";
  EXPECT_GE(used(n), 3) << "the corridor is drawn, not a blank frame";
}

}  // namespace
