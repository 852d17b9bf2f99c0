// The location camera on the GPU (SDL's offscreen driver) and through the game binary: a marker drawn at
// a world point lands where world_to_screen says for this view, with +z up and the guard's right on the
// right; a sound on the right is heard on the right; the test room's overlay in a location's colours;
// the billboard's marker; the developer's screenshot; and a scripted mouse line turns the view alike with
// and without a screenshot.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/game_manager.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/camera/billboard_sprite.h"
#include "freeroam/location_globals.h"
#include "game_binary.h"
#include "maze_rig.h"
#include "runtime/gfx/vertex.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "screen_reader.h"

namespace {

using namespace mazetest;

constexpr int kRed = 0x0000FF;

// Draws one red quad facing the camera around a world point, after the camera set the view.
class oMarkerPainter : public rt::Instance {
  NG_OBJECT(oMarkerPainter, rt::Instance)
 public:
  double px = 0, py = 0, pz = 0;
  void on_draw() override {
    const rt::Matrix m = rt::matrix_get(rt::matrix_view);
    const double s = 2;
    auto corner = [&](int buf, double a, double b) {
      rt::vertex_position_3d(buf, px + (a * m[0] + b * m[1]) * s, py + (a * m[4] + b * m[5]) * s,
                             pz + (a * m[8] + b * m[9]) * s);
      rt::vertex_colour(buf, kRed, 1);
    };
    const int buf = rt::vertex_create_buffer();
    rt::vertex_begin(buf, global::VertexFormat);
    corner(buf, -1, -1), corner(buf, 1, -1), corner(buf, 1, 1);
    corner(buf, -1, -1), corner(buf, 1, 1), corner(buf, -1, 1);
    rt::vertex_end(buf);
    rt::vertex_submit(buf, rt::pr_trianglelist, rt::kNoTexture);
    rt::vertex_delete_buffer(buf);
  }
};

// The centre of the red pixels, in GUI space.
bool red_centre(const testkit::Screen& s, double& gx, double& gy) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x)
      if ((s.px[static_cast<size_t>(y) * s.w + x] & 0xFFFFFF) == kRed) sx += x + 0.5, sy += y + 0.5, ++n;
  if (n == 0) return false;
  gx = sx / n * 640 / s.w;
  gy = sy / n * 360 / s.h;
  return true;
}

class CameraRender : public MazeRigGl {
 protected:
  void SetUp() override {
    MazeRigGl::SetUp();
    rt::register_type<oMarkerPainter>();
  }
  bool drawing() const { return rt::surface_exists(global::UISurface); }
  // The camera with the letterbox open.
  oCamera3DMaze* open_camera(double x, double y, double h) {
    place_camera(x, y, h);
    camera->TransitionFrames = 0;
    camera->TransitionPercent = 0;
    return camera;
  }
};

TEST_F(CameraRender, MarkersLandWhereWorldToScreenSaysWithUpUpAndRightOnTheRight) {
  open_camera(500, 500, 30);
  auto* marker = rt::instance_create_depth<oMarkerPainter>(0, 0, 0);
  h.run(2);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  // The guard faces heading + 180 = 210; its right is heading + 90.
  auto ahead = [&](double dist, double side, double z) {
    const double f = 210, r = 120;
    return std::array<double, 3>{500 + dist * rt::dcos(f) + side * rt::dcos(r),
                                 500 - dist * rt::dsin(f) - side * rt::dsin(r), z};
  };
  struct Case {
    const char* what;
    std::array<double, 3> p;
    int side;  // -1 left of the centre, 0 near it, 1 right of it
    int up;    // -1 above, 0 near, 1 below
  };
  const Case cases[] = {
      {"straight ahead at eye height", ahead(200, 0, 48), 0, 0},
      {"to the right", ahead(200, 60, 48), 1, 0},
      {"to the left", ahead(200, -60, 48), -1, 0},
      {"above", ahead(200, 0, 110), 0, -1},
      {"below, to the right", ahead(150, 30, 10), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    marker->px = c.p[0], marker->py = c.p[1], marker->pz = c.p[2];
    h.run(1);
    const auto want = game::world_to_screen(c.p[0], c.p[1], c.p[2], camera->ViewMat, camera->ProjMat);
    double gx = 0, gy = 0;
    ASSERT_TRUE(red_centre(testkit::grab("maze_marker.png"), gx, gy));
    EXPECT_NEAR(gx, want[0], 1);
    EXPECT_NEAR(gy, want[1], 1);
    if (c.side) {
      EXPECT_EQ(gx > 320, c.side > 0) << gx;
    } else {
      EXPECT_NEAR(gx, 320, 2);
    }
    if (c.up) {
      EXPECT_EQ(gy > 180, c.up > 0) << gy;
    }
  }
}

TEST_F(CameraRender, ASoundOnTheGuardsRightIsHeardOnTheRight) {
  for (const double heading : {0.0, 90.0, 235.0}) {
    SCOPED_TRACE(heading);
    open_camera(500, 500, heading);
    h.run(2);  // the draw places the listener
    for (const int side : {1, -1}) {
      rt::audio::reset();  // the listener back at the origin, until the camera's draw places it
      h.run(1);
      const double r = heading + 90;
      rt::audio_play_sound_at(rt::audio_get_index("sndTestTone"), 500 + side * 300 * rt::dcos(r),
                              500 - side * 300 * rt::dsin(r), 0, 5000, 10000, 1, false, 10);
      const auto buf = rt::audio::render_offline(12000);
      double left = 0, right = 0;
      for (size_t i = 0; i + 1 < buf.size(); i += 2) left += buf[i] * buf[i], right += buf[i + 1] * buf[i + 1];
      if (side > 0)
        EXPECT_GT(right, left * 10) << "on the right";
      else
        EXPECT_GT(left, right * 10) << "on the left";
    }
    rt::instance_destroy(camera);
    h.run(1);
  }
}

// The test room with $31.75 earned, the gift and two salvages, in a location's row and in the escape's
// dark row: the earnings box, the gift and the two faces show in that row's colours.
TEST_F(CameraRender, TheTestRoomsOverlayShowsInTheRowInUse) {
  struct Case {
    int row;
    const char* file;
  };
  for (const Case c : {Case{0, "maze_test_room_row0.png"}, Case{14, "maze_test_room_row14.png"}}) {
    SCOPED_TRACE(c.row);
    global::RunEarnings = 31.75;
    h.goto_room("MazeCameraTest");
    h.run(1);
    camera = rt::instance_first<oCamera3DMaze>();
    ASSERT_NE(camera, nullptr) << "the test room places the camera";
    global::HasGift = true;
    global::SalvagesCurrent = {0, 3};
    camera->CurrentPalette = c.row;
    h.run(90);
    if (!drawing()) GTEST_SKIP() << "no GPU";
    EXPECT_EQ(camera->DisplayedEarnings, 31.75);
    const testkit::Screen s = testkit::grab(c.file);
    const game::PaletteRow& row = game::kPalettes[static_cast<size_t>(c.row)];
    auto in_row = [&](int colour) {
      for (int r : row)
        if (std::abs(testkit::red(colour) - testkit::red(r)) < 4 &&
            std::abs(testkit::green(colour) - testkit::green(r)) < 4 &&
            std::abs(testkit::blue(colour) - testkit::blue(r)) < 4)
          return true;
      return false;
    };
    auto lightest = [&](int colour) { return std::abs(testkit::green(colour) - testkit::green(row[0])) < 4 &&
                                             std::abs(testkit::red(colour) - testkit::red(row[0])) < 4; };
    // The money's letters in the lightest colour of the row, on the box.
    EXPECT_GT(s.count(524, 12, 620, 36, lightest), 20) << "the earnings text";
    // The gift at (494, 18) and the faces from x 0 and 48 at the top, in the row's colours.
    EXPECT_GT(s.count(480, 4, 508, 32, in_row), 200) << "the gift";
    EXPECT_GT(s.count(4, 4, 44, 44, in_row), 1000) << "the first face";
    EXPECT_GT(s.count(52, 4, 92, 44, in_row), 1000) << "the second face";
    EXPECT_GT(s.colours(0, 60, 640, 360), 2) << "the walls beyond";
  }
}

TEST_F(CameraRender, TheBillboardsMarkerStandsWhereItsPointProjects) {
  rt::clear_logs();
  h.goto_room("MazeCameraTest");
  h.run(3);
  auto* board = rt::instance_first<game::oBillboardSprite>();
  camera = rt::instance_first<oCamera3DMaze>();
  ASSERT_NE(board, nullptr);
  ASSERT_NE(camera, nullptr);
  const auto want = game::world_to_screen(board->x, board->y, 128, camera->ViewMat, camera->ProjMat);
  EXPECT_NEAR(board->marker()[0], want[0], 1e-9);
  EXPECT_NEAR(board->marker()[1], want[1], 1e-9);
  EXPECT_GT(board->marker()[0], 320) << "the board stands right of the guard's line of sight";
  EXPECT_LT(board->marker()[1], 180) << "128 units up is above the eye";
  int lines = 0;
  for (const std::string& l : rt::debug_lines()) lines += l.rfind("oBillboardSprite: ", 0) == 0;
  EXPECT_EQ(lines, 1) << "a still view prints its point once";
}

TEST_F(CameraRender, TabSavesOnePictureOfTheFinishedFrameInTheSaveFolderBesideEarlierOnes) {
  open_camera(500, 500, 0);
  h.run(2);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  global::DevMode = true;
  std::ofstream(dir + "/" + game::developer_screenshot_name(0)) << "an earlier picture";
  h.tap(rt::vk::tab);
  h.run(4);
  global::DevMode = false;
  std::ifstream earlier(dir + "/" + game::developer_screenshot_name(0));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier picture") << "kept";
  EXPECT_TRUE(std::filesystem::exists(dir + "/" + game::developer_screenshot_name(1)));
  EXPECT_FALSE(std::filesystem::exists(dir + "/" + game::developer_screenshot_name(2))) << "one press, one picture";
  EXPECT_FALSE(std::filesystem::exists(game::developer_screenshot_name(0))) << "nothing in the working folder";
  EXPECT_EQ(camera->ScreenshotsTaken, 1);
  EXPECT_GT(std::filesystem::file_size(dir + "/" + game::developer_screenshot_name(1)), 1000u);
}

// A scripted mouse line is a point of the 1280x720 window at scale 2, whether or not the run draws.
TEST(CameraBinary, AMouseLineTurnsAlikeWithAndWithoutAScreenshot) {
  const std::string dir = rt::make_temp_dir("ng-maze-bin-");
  std::ofstream(dir + "/input.txt") << "3 mouse 350 180\n";
  double turned[2] = {0, 0};
  for (int shot = 0; shot < 2; ++shot) {
    SCOPED_TRACE(shot ? "with a screenshot" : "without");
    std::string args = "--headless --frames 8 --room MazeCameraTest --save-dir " + dir + " --input " + dir +
                       "/input.txt --dump oCamera3DMaze.CameraRotationHTarget";
    if (shot) args += " --screenshot " + dir + "/shot.png";
    const auto [rc, out] = gametest::run_game(args);
    ASSERT_EQ(rc, 0) << out;
    const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(j.is_object()) << out;
    turned[shot] = j["oCamera3DMaze.CameraRotationHTarget"].get<double>();
  }
  EXPECT_NEAR(turned[0], 180 - 60 / 6.0, 1e-9) << "60 display pixels right of the centre at 100 %";
  EXPECT_EQ(turned[0], turned[1]);
  rt::remove_tree(dir);
}

}  // namespace
