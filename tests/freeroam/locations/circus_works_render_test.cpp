// The circus rental works drawn through the GL back end on the offscreen driver: the start, the control
// module's hall, and the tiled corridor looked up at from below the raised ceiling. Every view is filled
// (floor, walls and ceiling meet, nothing of the black behind them shows through) and holds only the
// fifth palette row's colours. With NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dialogue/box/text_box.h"
#include "foundation/palettes.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze_rig.h"
#include "runtime/gfx/draw.h"
#include "screen_reader.h"

namespace {

using game::oCamera3DMaze;

class CircusWorksShot : public mazetest::MazeRigGl {
 protected:
  void SetUp() override {
    MazeRigGl::SetUp();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  void TearDown() override { global::FreeRoamStart.clear(); }
  // The guard put at (x, y) facing direction `toward` (degrees on the map) by the test start, the opening
  // closed, with pitch v (negative looks up), held until the view and the opening's letterbox have settled.
  testkit::Screen view(const std::string& name, double x, double y, double toward, double v) {
    global::FreeRoamStart = {x, y, toward};
    h.goto_room("MinigameMaze_5");
    h.run(1);
    camera = rt::instance_first<oCamera3DMaze>();
    EXPECT_NE(camera, nullptr);
    if (!camera) return {};
    rt::instance_destroy_all<game::oTextBox>();
    h.run(1);
    // The opening's lock turned the view for a frame; back to the heading asked for.
    camera->CameraRotationH = camera->CameraRotationHTarget = toward - 180;
    camera->CameraRotationV = camera->CameraRotationVTarget = v;
    h.run(45);
    return testkit::grab("circus_works_" + name + ".png");
  }
  // Counts the pixels, every other one, that are black or outside the location's palette row.
  static void census(const testkit::Screen& s, int& black, int& other) {
    const game::PaletteRow& row = game::kPalettes[4];
    black = other = 0;
    for (int y = 0; y < 360; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const int c = s.colour(x, y);
        if (c == 0)
          ++black;
        else if (std::find(row.begin(), row.end(), c) == row.end())
          ++other;
      }
  }

  oCamera3DMaze* camera = nullptr;
};

TEST_F(CircusWorksShot, EveryViewIsFilledInTheFifthRowsColours) {
  struct Case {
    const char* name;
    double x, y, toward, v;
  };
  const Case cases[] = {
      {"start", 352, 96, 270, 0},
      {"module_hall", 688, 560, 270, 0},
      {"corridor_looking_up", 336, 760, 270, -60},
      {"gallery_looking_up", 352, 200, 0, -45},
      {"shop_keeper_under_its_sign", 260, 288, 180, -10},
      {"breaker_room", 200, 700, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testkit::Screen s = view(c.name, c.x, c.y, c.toward, c.v);
    int black = 0, other = 0;
    census(s, black, other);
    EXPECT_LT(black, (640 * 360 / 4) / 100) << "floor, walls and ceiling leave no gap";
    EXPECT_LT(other, (640 * 360 / 4) / 50) << "nothing drawn outside the row's four colours";
  }
}

}  // namespace
