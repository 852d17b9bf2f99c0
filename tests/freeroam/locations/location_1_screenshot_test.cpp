// Location 1 rendered through the GL back end on the offscreen driver, the guard placed with the test aid
// FreeRoamStart and the opening left out: the start, the stage, the arcade, the boarded room before and
// after its boards break, the Dazuvodezo come down, and a corridor after the mask in its escape colours.
// Each view is made of the palette row's colours, most of all four of them, and is no flat fill. With
// NG_KEEP_SCREENSHOTS=DIR the views are saved to look at.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/upright_pictures.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/platform.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using game::oCamera3DMaze;

class Location1Shots : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::platform::force_system_type(rt::platform::System::Linux);
    rt::Harness::Options o;
    o.gl = true;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  void TearDown() override {
    h.reset();
    global::FreeRoamStart.clear();
    global::SalvagesCurrent.clear();
    rt::platform::force_system_type(std::nullopt);
    rt::remove_tree(dir);
  }

  std::string dir = rt::make_temp_dir("ng-location1-shots-");
  std::unique_ptr<rt::Harness> h;
};

void break_boards() {
  const int boards = rt::sprite_find("sMazeDecor_Boards");
  for (game::oMazeWall_Flat* f : rt::instances_of<game::oMazeWall_Flat>())
    if (f->Sprite.id == boards) rt::instance_destroy(f);
}

TEST_F(Location1Shots, EachViewIsDrawnInItsPaletteRowAndReadable) {
  struct Case {
    const char* name;
    double x, y, heading, pitch;
    std::function<void()> before;  // in the room, before the first step
    int row;                       // the palette row the view is recoloured by
  } cases[] = {
      {"start", 976, 80, 270, 10, nullptr, 0},
      {"stage", 976, 560, 270, 0, nullptr, 0},
      {"arcade", 300, 430, 160, 5, nullptr, 0},
      {"boards_before", 1696, 492, 270, 0, nullptr, 0},
      {"boards_after", 1696, 492, 270, 0, break_boards, 0},
      {"dazuvodezo", 976, 930, 270, -10, [] { global::SalvagesCurrent = {10, 11, 12}; }, 0},
      {"corridor_after_mask", 1580, 500, 0, 0,
       [] {
         rt::instance_first<oCamera3DMaze>()->CurrentPalette = 14;
         break_boards();
       },
       14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global::FreeRoamStart = {c.x, c.y, c.heading};
    h->goto_room("MinigameMaze_1");
    auto* cam = rt::instance_first<oCamera3DMaze>();
    ASSERT_NE(cam, nullptr);
    cam->PlayOpening = false;
    cam->CameraRotationV = cam->CameraRotationVTarget = c.pitch;
    if (c.before) c.before();
    h->run(90);  // the letterbox opens, a lowered Dazuvodezo settles
    const testkit::Screen s = testkit::grab(std::string("location1_") + c.name + ".png");
    const game::PaletteRow& colours = game::kPalettes[static_cast<size_t>(c.row)];
    std::array<int, 4> seen{};
    int other = 0;
    for (int y = 0; y < 360; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const int col = s.colour(x, y);
        const auto it = std::find(colours.begin(), colours.end(), col);
        if (it != colours.end())
          ++seen[static_cast<size_t>(it - colours.begin())];
        else
          ++other;
      }
    int used = 0;
    for (int k = 0; k < 4; ++k) used += seen[static_cast<size_t>(k)] > 300;
    EXPECT_GE(used, 3) << "the view mixes the row's shades";
    EXPECT_LT(other, (640 * 360 / 4) / 20) << "nothing drawn outside the row's colours";
    EXPECT_GT(s.colours(0, 0, 640, 360), 2);
  }
}

}  // namespace
