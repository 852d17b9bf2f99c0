// The test hall rendered through the GL back end on the offscreen driver and recoloured by the location
// palette's rows 0 and 3: every wall type, a door half open, flats, a garland, posters, the floor and a
// vent. The pictures are all in the four base colours, so the recoloured frame holds only the row's four
// colours (and the black behind the walls). With NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "foundation/palettes.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/doors.h"
#include "maze_fixture.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/math.h"
#include "screen_reader.h"

namespace mazetest {

// The eye over the hall: the 3D state of the location camera, and a view from the south end looking
// north along the hall.
class oHallEye : public rt::Instance {
  NG_OBJECT(oHallEye, rt::Instance)
  void on_create() override {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    rt::gpu_set_texrepeat(true);
    rt::World::get().set_runs_first(this, rt::Ev::Draw);
  }
  void on_draw() override {
    rt::draw_clear(rt::c_black);
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(x, y, 56, x, y - 200, 40, 0, 0, -1));
    rt::matrix_set(rt::matrix_projection,
                   rt::matrix_build_projection_perspective_fov(70, -640.0 / 360, 1, 32000));
  }
};

namespace {

class HallShot : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::register_type<oHallEye>();
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  void TearDown() override { h.reset(); }

  void build_hall(int palette_row) {
    rt::RoomDef room;
    room.name = "MazeTestHall" + std::to_string(palette_row);
    room.defined = true;
    room.width = room.height = 1024;
    room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
    auto put = [&](const std::string& type, double x, double y, double sx = 1, double sy = 1, double angle = 0,
                   rt::ValueStruct fields = {}) {
      rt::PlacedInstance p;
      p.type = type;
      p.x = x;
      p.y = y;
      p.image_xscale = sx;
      p.image_yscale = sy;
      p.image_angle = angle;
      p.layer = "Instances";
      p.fields = std::move(fields);
      room.instances.push_back(p);
    };
    // Floor tiles under the whole hall, the ceiling over it.
    for (int fx = 0; fx < 12; ++fx)
      for (int fy = 0; fy < 16; ++fy) put("oMazeFloor", 336 + 32 * fx, 336 + 32 * fy);
    put("oMazeCeiling", 0, 0);
    // The west side: the wall blocks, south to north.
    const char* west[] = {"oMazeWall",       "oMazeWall_Dark",  "oMazeWall_Window",        "oMazeWall_Shelf",
                          "oMazeWall_Table", "oMazeWall_Stage", "oMazeWall_OfficeTable",   "oMazeWall_Partial",
                          "oMazeWall_PartialBottom"};
    for (int k = 0; k < 9; ++k) put(west[k], 368, 800 - 48 * k);
    // The east side: walls with posters, a sign, a boarded flat, a tiled strip and a vent duct.
    for (int k = 0; k < 9; ++k) put("oMazeWall", 656, 800 - 48 * k);
    put("oMazeSign_Poster", 639, 760, 1, 1, 90, {{"Sprite", rt::Value("sMazeDecor_PosterTobbin")}, {"Height", rt::Value(40.0)}});
    put("oMazeSign_Poster", 639, 664, 1, 1, 90, {{"Sprite", rt::Value("sMazeDecor_PosterVimsy")}, {"Height", rt::Value(40.0)}});
    put("oMazeWall_Flat_Loop", 639, 568, 3, 1, 90, {{"Sprite", rt::Value("sMazeWall_Tiles")}, {"Top", rt::Value(96.0)}});
    put("oMazeSign", 600, 520, 1, 1, 0, {{"Sprite", rt::Value("sMazeDecor_StandeeTobbin")}, {"FacePlayer", rt::Value(true)}});
    put("oMazeWall_Flat", 512, 380, 1, 1, 0, {{"Sprite", rt::Value("sMazeDecor_Boards")}});
    put("oMazeWall_Vent", 600, 450, 1, 2);
    put("oMazeVent", 460, 700, 1, 1);
    put("oMazeFloorDecoration", 520, 760);
    // A garland across the hall and a door half open in the middle of it.
    put("oMazeSign_Looping", 512, 600, 8, 1, 0, {{"Sprite", rt::Value("sMazeDecor_Stars")}, {"Height", rt::Value(80.0)}});
    put("oMazeDoor", 470, 640);
    put("oCamera3DMaze", 480, 700);  // near the door, so it swings
    put("oHallEye", 512, 900);
    rt::rooms::define(room);
    h->goto_room(room.name);
    // The guard stands near the door so that it swings; the hall's own eye shows the view, without the
    // guard's overlay.
    rt::instance_first<game::oCamera3DMaze>()->visible = false;
    auto* r = rt::instance_create_depth<game::oScreenRecolorer>(0, 0, 0);
    r->Palettes = game::palette_copy(20);
    r->CurrentPalette = palette_row;
    // Ten drawn frames take the door half way (1 - (14/15)^10 of 90 degrees).
    h->run(10);
  }

  std::unique_ptr<rt::Harness> h;
};

TEST_F(HallShot, TheHallRecolouredByRowsZeroAndThreeShowsOnlyTheRowsColours) {
  for (int row : {0, 3}) {
    SCOPED_TRACE(row);
    build_hall(row);
    auto* door = rt::instance_first<game::oMazeDoor>();
    ASSERT_NE(door, nullptr);
    EXPECT_GT(door->image_angle, 40);
    EXPECT_LT(door->image_angle, 50) << "half open";
    const testkit::Screen s = testkit::grab("maze_hall_row" + std::to_string(row) + ".png");
    const game::PaletteRow& colours = game::kPalettes[static_cast<size_t>(row)];
    std::array<int, 4> seen{};
    int black = 0, other = 0;
    for (int y = 0; y < 360; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const int c = s.colour(x, y);
        const auto it = std::find(colours.begin(), colours.end(), c);
        if (it != colours.end())
          ++seen[static_cast<size_t>(it - colours.begin())];
        else if (c == 0)
          ++black;
        else
          ++other;
      }
    for (int k = 0; k < 4; ++k) EXPECT_GT(seen[static_cast<size_t>(k)], 200) << "colour " << k << " of the row";
    EXPECT_LT(other, (640 * 360 / 4) / 50) << "nothing drawn outside the four base colours";
    EXPECT_LT(black, (640 * 360 / 4) / 2) << "the hall fills most of the view";
  }
}

}  // namespace
}  // namespace mazetest
