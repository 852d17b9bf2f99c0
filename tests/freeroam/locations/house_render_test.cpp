// The house in the woods rendered through the GL back end on the offscreen driver, the guard put at each
// view: the start, both floors and the stairs between them, the box shut and open, the woods. Every view
// is recoloured by the location's palette row and filled by the house (not the black behind it). With
// NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze_rig.h"
#include "scenes/game_text.h"
#include "scenes/stairs_arcade_lock_scenes.h"
#include "screen_reader.h"

namespace {

using game::oInteraction_Animatronic;

// Heading of a guard facing along +x, +y, -x or -y (the guard looks toward heading + 180).
constexpr double kEast = 180, kSouth = 90, kWest = 0, kNorth = 270;
constexpr int kPaletteRow = 3;

class HouseShot : public mazetest::MazeRigGl {
 protected:
  void SetUp() override {
    MazeRigGl::SetUp();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  void TearDown() override { global::FreeRoamStart.clear(); }
  // Enters the house with the guard put at the place by the test aid (none: the room's start).
  void enter(std::vector<double> start = {}) {
    global::FreeRoamStart = std::move(start);
    h.goto_room("MinigameMaze_4");
    h.run(1);
    camera = rt::instance_first<mazetest::oCamera3DMaze>();
    ASSERT_NE(camera, nullptr);
  }
  void close_boxes() {
    for (int f = 0; f < 6000 && rt::instance_exists<game::oTextBox>(); ++f) {
      h.run(1);
      auto* b = rt::instance_first<game::oTextBox>();
      if (b && b->fully_typed() && b->current_delay() <= 0) {
        h.tap(game::input_binding(game::slot::Confirm));
        h.run(1);
      }
    }
  }
  // The guard put at (x, y) facing the heading by the test aid; the opening closed unread, the view is
  // turned back to that heading, level, and settles.
  testkit::Screen view(const std::string& name, double x, double y, double heading) {
    enter({x, y, heading});
    rt::instance_destroy_all<game::oTextBox>();  // the opening, unread
    h.run(60);
    camera->CameraRotationH = camera->CameraRotationHTarget = heading;
    camera->CameraRotationV = camera->CameraRotationVTarget = 0;
    h.run(12);
    return testkit::grab("house_" + name + ".png");
  }
  // Pixels (every other one) of each of the row's four colours, and those black.
  struct Census {
    std::array<int, 4> row{};
    int black = 0, other = 0;
  };
  static Census census(const testkit::Screen& s) {
    const game::PaletteRow& colours = game::kPalettes[kPaletteRow];
    Census c;
    for (int y = 0; y < 360; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const int col = s.colour(x, y);
        const auto it = std::find(colours.begin(), colours.end(), col);
        if (it != colours.end())
          ++c.row[static_cast<size_t>(it - colours.begin())];
        else if (col == 0)
          ++c.black;
        else
          ++c.other;
      }
    return c;
  }
};

TEST_F(HouseShot, TheStartLooksIntoTheWoodsTowardTheHouseWithTheGuideAhead) {
  enter();
  h.run(90);  // the opening letterbox has opened
  const Census n = census(testkit::grab("house_start.png"));
  const int all = (640 / 2) * (360 / 2);
  for (int k = 0; k < 4; ++k) EXPECT_GT(n.row[static_cast<size_t>(k)], 100) << "colour " << k << " of row 3";
  EXPECT_LT(n.black, all / 10) << "the house fills the view";
}

TEST_F(HouseShot, EveryViewIsTheHouseInTheLocationsFourColours) {
  struct Case {
    const char* name;
    double x, y, heading;
  };
  const Case cases[] = {
      {"woods", 200, 180, kEast},             {"front", 736, 180, kSouth},
      {"living_room", 600, 640, kNorth + 30}, {"kitchen", 1200, 640, kNorth - 20},
      {"hall_to_stairs", 1100, 768, kEast},   {"stairs_foot", 1392, 768, kSouth},
      {"back_bedroom", 1000, 1000, kSouth},   {"upper_hall", 2500, 352, kWest},
      {"stairs_head", 1664, 416, kNorth},     {"box_room", 1776, 220, kNorth},
      {"children", 2300, 200, kEast},         {"main_bedroom", 1800, 560, kNorth + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Census n = census(view(c.name, c.x, c.y, c.heading));
    const int all = (640 / 2) * (360 / 2);
    for (int k = 0; k < 4; ++k) EXPECT_GT(n.row[static_cast<size_t>(k)], 100) << "colour " << k << " of row 3";
    EXPECT_LT(n.other, all / 50) << "nothing outside the row's colours";
    EXPECT_LT(n.black, all / 10) << "the house fills the view";
  }
}

TEST_F(HouseShot, TheBoxOpensOnTheWallWhenTheWordIsFound) {
  const testkit::Screen shut = view("box_shut", 1744, 200, kNorth);
  h.run(1);
  // The word found: the box's own scene.
  game::game_text(*rt::instance_create_depth<game::oTextBox>(0, 0, 0), "Box_Cracked");
  close_boxes();
  oInteraction_Animatronic* figure = nullptr;
  for (oInteraction_Animatronic* s : rt::instances_of<oInteraction_Animatronic>())
    if (s->AnimatronicID == game::kBoxFigure) figure = s;
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->x, game::kBoxFigureX) << "out beside the box";
  camera->CameraRotationH = camera->CameraRotationHTarget = kNorth;
  h.run(12);
  const testkit::Screen open = testkit::grab("house_box_open.png");
  int changed = 0;
  for (int y = 100; y < 300; y += 2)
    for (int x = 200; x < 440; x += 2) changed += shut.colour(x, y) != open.colour(x, y);
  EXPECT_GT(changed, 200) << "the open box shows on the wall ahead";
}

}  // namespace
