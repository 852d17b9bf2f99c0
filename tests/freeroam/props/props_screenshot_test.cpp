// One of every prop rendered through the GL back end on the offscreen driver from the guard's eye height,
// in four views around the eye, recoloured by the location palette's row 3: every prop shows where it
// stands, and each frame holds only the row's four colours and the black behind. With
// NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <memory>
#include <string>

#include "foundation/block_script.h"
#include "foundation/palettes.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/maze_fixture.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/math.h"
#include "screen_reader.h"

namespace proptest {

// The eye at the guard's height in the middle of the room, looking along its heading (0 east, 90 north),
// with the location camera's 3D state.
class oPropsEye : public rt::Instance {
  NG_OBJECT(oPropsEye, rt::Instance)
  static constexpr double kEyeZ = 48;
  double Heading = 90;
  void on_create() override {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    rt::gpu_set_texrepeat(true);
    rt::World::get().set_runs_first(this, rt::Ev::Draw);
  }
  rt::Matrix view() const {
    const double t = Heading * rt::kPi / 180;
    return rt::matrix_build_lookat(x, y, kEyeZ, x + 200 * std::cos(t), y - 200 * std::sin(t), 40, 0, 0, -1);
  }
  static rt::Matrix projection() {
    return rt::matrix_build_projection_perspective_fov(70, -640.0 / 360, 1, 32000);
  }
  void on_draw() override {
    rt::draw_clear(rt::c_black);
    rt::matrix_set(rt::matrix_view, view());
    rt::matrix_set(rt::matrix_projection, projection());
  }
};

namespace {

struct Placed {
  const char* type;
  double x, y, sx, sy, angle;
  double probe_z;  // a point on one of its faces: the height, and an offset from its position
  double probe_dx, probe_dy;
  rt::ValueStruct fields = {};
};

// Four groups around the eye at (512, 512), each turned to show its front: north, west, south and east.
struct View {
  double heading;
  std::vector<Placed> props;
};

const View kViews[] = {
    {90,
     {{"oMazeProp_Bed", 380, 250, 1, 1, 180, 20, 0, 40},
      {"oMazeProp_BedThin", 520, 250, 1, 1, 180, 20, 0, 40},
      {"oMazeProp_Chair", 300, 330, 1, 1, 180, 24, 0, 0},
      {"oMazeProp_CircusControls", 660, 290, 1, 1, 0, 16, 0, 24}}},
    {180,
     {{"oMazeProp_Fridge", 250, 420, 1, 1, 90, 40, 16, 0},
      {"oMazeProp_Oven", 250, 512, 1, 1, 90, 20, 16, 0},
      {"oMazeProp_PartsBox", 280, 600, 1, 1, 0, 16, 16, 0}}},
    {270,
     {{"oMazeProp_TavikTV", 330, 760, 1, 1, 180, 28, 10, -16},
      {"oMazeProp_KitchenCounter", 430, 760, 2, 1, 0, 20, 0, -16},
      {"oMazeProp_KitchenCupboard", 430, 760, 2, 1, 0, 96, 0, -16},
      {"oMazeProp_Dresser", 530, 760, 1, 1, 180, 40, 0, -16, {{"Size", rt::Value(2.0)}}},
      {"oMazeProp_PuppetBox", 620, 760, 1, 1, 0, 24, 0, -16},
      {"oMazeProp_Stairs", 700, 800, 2, 2, 0, 12, 0, -32}}},
    {0,
     {{"oMazeDoorway", 780, 380, 1, 1, 270, 48, 0, 28},
      {"oMaze_Window", 780, 500, 1, 1, 270, 92, 0, 0, {{"Bottom", rt::Value(16.0)}}},
      {"oMazeProp_Sofa", 760, 640, 1, 1, 90, 12, -24, 0},
      {"oMazeProp_HouseRoof", 1000, 512, 3, 3, 90, 134, -40, 20}}},
};

// The views rendered from the eye at (512, 512) in a room of the size given, under a palette row: each
// frame holds only the row's colours and the black behind, and every prop shows a face at its probe.
void shoot(const char* name, int row, double size, const View* views, size_t count) {
  rt::register_type<oPropsEye>();
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";

  rt::RoomDef room;
  room.name = name;
  room.defined = true;
  room.width = room.height = static_cast<int>(size);
  room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  auto put = [&](const std::string& type, double x, double y, double sx, double sy, double angle,
                 rt::ValueStruct fields) {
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
  for (size_t i = 0; i < count; ++i)
    for (const Placed& p : views[i].props) put(p.type, p.x, p.y, p.sx, p.sy, p.angle, p.fields);
  put("oPropsEye", 512, 512, 1, 1, 0, {});
  rt::rooms::define(room);
  h->goto_room(room.name);
  auto* r = rt::instance_create_depth<game::oScreenRecolorer>(0, 0, 0);
  r->Palettes = game::palette_copy(20);
  r->CurrentPalette = row;
  auto* eye = rt::instance_first<oPropsEye>();
  ASSERT_NE(eye, nullptr);

  const game::PaletteRow& colours = game::kPalettes[static_cast<size_t>(row)];
  auto in_row = [&](int c) { return std::find(colours.begin(), colours.end(), c) != colours.end(); };
  for (size_t i = 0; i < count; ++i) {
    const View& v = views[i];
    SCOPED_TRACE(testing::Message() << "heading " << v.heading);
    eye->Heading = v.heading;
    h->run(2);
    const testkit::Screen s = testkit::grab(std::string(name) + "_row" + std::to_string(row) + "_heading" +
                                            std::to_string(static_cast<int>(v.heading)) + ".png");
    int other = 0;
    for (int y = 0; y < 360; y += 2)
      for (int x = 0; x < 640; x += 2) {
        const int c = s.colour(x, y);
        other += !in_row(c) && c != 0;
      }
    EXPECT_LT(other, (640 * 360 / 4) / 50) << "nothing drawn outside the four base colours";
    for (const Placed& p : v.props) {
      SCOPED_TRACE(p.type);
      const auto at = game::world_to_screen(p.x + p.probe_dx, p.y + p.probe_dy, p.probe_z, eye->view(),
                                            oPropsEye::projection());
      ASSERT_GT(at[0], 4);
      ASSERT_LT(at[0], 636);
      ASSERT_GT(at[1], 4);
      ASSERT_LT(at[1], 356);
      const int x = static_cast<int>(at[0]), y = static_cast<int>(at[1]);
      EXPECT_GT(s.count(x - 3, y - 3, x + 3, y + 3, in_row), 12) << "its face at (" << x << ", " << y << ")";
    }
  }
}

TEST(PropsShot, EveryPropStandsRecognisablyInTheRowsColoursFromTheGuardsEye) {
  shoot("MazePropsShot", 3, 1280, kViews, std::size(kViews));
}

// The hall of the set pieces: the carousel and the elevator's entrance to the north, both stages to the
// west, the module down its hall to the south, the cabinets (the playable one lit) with speakers,
// monitors and a gift box to the east.
const View kHall[] = {
    {90,
     {{"oMazeProp_Carousel", 380, 330, 1, 1, 0, 8, 0, 32},
      {"oMazeProp_Elevator", 560, 250, 1, 1, 270, 60, 0, -78}}},
    {180,
     {{"oMazeProp_PiratesCove", 250, 400, 1, 1, 0, 90, -79, 0},
      {"oMazeProp_JollockStage", 260, 660, 1, 1, 0, 16, 80, 0}}},
    {270,
     {{"oMazeProp_ControlModule", 512, 1000, 1, 1, 0, 20, 40, -64},
      {"oMazeProp_ControlModule", 512, 1000, 1, 1, 0, 140, -72, -250}}},
    {0,
     {{"oMazeProp_ArcadeCabinet", 780, 430, 1, 1, 270, 74, -16, 0,
       {{"TextureSprite", rt::Value(std::string("sMazeTex_ArcadeCabinet_Tobbin"))}}},
      {"oMazeProp_ArcadeCabinet", 780, 462, 1, 1, 270, 74, -16, 0,
       {{"TextureSprite", rt::Value(std::string("sMazeTex_ArcadeCabinet_Zibbet"))}}},
      {"oMazeProp_ArcadeCabinet", 780, 494, 1, 1, 270, 74, -16, 0,
       {{"TextureSprite", rt::Value(std::string("sMazeTex_ArcadeCabinet_Vimsy"))}, {"Playable", rt::Value(true)}}},
      {"oMazeProp_ArcadeCabinet", 780, 526, 1, 1, 270, 74, -16, 0,
       {{"TextureSprite", rt::Value(std::string("sMazeTex_ArcadeCabinet_Skarvo"))}}},
      {"oMazeProp_ArcadeCabinet", 780, 558, 1, 1, 270, 74, -16, 0},
      {"oMazeProp_ArcadeCabinet", 780, 590, 1, 1, 270, 74, -16, 0},
      {"oMazeProp_Speaker", 780, 380, 1, 1, 270, 24, -16, 0},
      {"oMazeProp_Speaker", 780, 640, 1, 1, 270, 24, -16, 0},
      {"oMazeProp_Monitor", 700, 400, 1, 1, 270, 16, -16, 0},
      {"oMazeProp_MonitorTiny", 700, 620, 2, 2, 270, 16, -16, 0},
      {"oMazeProp_GiftBox", 690, 512, 1, 1, 0, 20, -16, 0}}},
};

TEST(PropsShot, TheSetPiecesHallStandsRecognisablyUnderRowFour) {
  shoot("MazeSetPiecesShot", 4, 1600, kHall, std::size(kHall));
}

}  // namespace

}  // namespace proptest
