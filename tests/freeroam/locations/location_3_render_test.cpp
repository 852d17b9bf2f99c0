// Location 3 on the GPU (SDL's offscreen driver): the game binary's screenshot of the room in its own
// colours, which are the base colours themselves, and the views of the start, the keypad's wall, the gag
// poster and a boarded shortcut, each filled edge to edge by the location's walls, floor and ceiling. With
// NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/palettes.h"
#include "game_binary.h"
#include "location_3_rig.h"
#include "runtime/files.h"
#include "runtime/gfx/image.h"
#include "screen_reader.h"

namespace {

using namespace location3test;

// How many pixels of each base colour, of black and of any other colour a picture holds.
struct Tally {
  std::array<int, 4> base{};
  int black = 0, other = 0, all = 0;
};
template <class ColourAt>
Tally tally(int w, int h, ColourAt colour_at) {
  Tally t;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = colour_at(x, y);
      const auto it = std::find(game::kBaseColours.begin(), game::kBaseColours.end(), c);
      if (it != game::kBaseColours.end())
        ++t.base[static_cast<size_t>(it - game::kBaseColours.begin())];
      else if (c == 0)
        ++t.black;
      else
        ++t.other;
      ++t.all;
    }
  return t;
}

TEST(Location3Binary, TheHarnessScreenshotOfTheRoomShowsTheBaseColoursThemselves) {
  EXPECT_EQ(game::kPalettes[2], game::kBaseColours) << "the location's palette row is the identity";
  const std::string dir = rt::make_temp_dir("ng-location3-");
  const std::string shot = dir + "/shot.png";
  const auto [rc, out] = gametest::run_game("--headless --gl --frames 90 --room MinigameMaze_3 --save-dir " + dir +
                                            " --screenshot " + shot + " --dump oCamera3DMaze.CurrentPalette");
  ASSERT_EQ(rc, 0) << out;
  EXPECT_NE(out.find("\"oCamera3DMaze.CurrentPalette\":2"), std::string::npos) << out;
  std::string err;
  const auto img = rt::gfx::load_image_file(shot, err);
  ASSERT_TRUE(img) << err;
  const Tally t = tally(img->w, img->h, [&](int x, int y) { return rt::gfx::pixel_colour(img->at(x, y)); });
  EXPECT_EQ(t.other, 0) << "every pixel is one of the four base colours";
  for (int k = 0; k < 4; ++k) EXPECT_GT(t.base[static_cast<size_t>(k)], t.all / 200) << "base colour " << k;
  EXPECT_LT(t.black, t.all / 20) << "the room fills the view";
  if (const char* keep = std::getenv("NG_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(shot, std::string(keep) + "/location3_harness.png",
                               std::filesystem::copy_options::overwrite_existing);
  rt::remove_tree(dir);
}

class Location3Shot : public Location3Rig {
 protected:
  Location3Shot() : Location3Rig(true) {}
};

TEST_F(Location3Shot, EachViewIsFilledByTheLocationInItsBaseColours) {
  struct View {
    const char* name;
    double x, y, heading, pitch;
  };
  const View views[] = {
      {"location3_start.png", 560, 64, kLookSouth, 0},
      {"location3_keypad_wall.png", 208, 304, kLookSouth, 12},
      {"location3_gag_poster.png", 136, 688, kLookWest, 4},
      {"location3_boarded_shortcut.png", 896, 200, kLookSouth, 0},
  };
  enter();
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    camera->x = v.x;
    camera->y = v.y;
    camera->CameraRotationH = camera->CameraRotationHTarget = v.heading;
    camera->CameraRotationV = camera->CameraRotationVTarget = v.pitch;
    h.run(30);
    const testkit::Screen s = testkit::grab(v.name);
    const Tally t = tally(640, 360, [&](int x, int y) { return s.colour(x, y); });
    EXPECT_LT(t.other, t.all / 100) << "the base colours only";
    EXPECT_LT(t.black, t.all / 50) << "walls, floor and ceiling fill the view";
    for (int k = 0; k < 4; ++k) EXPECT_GT(t.base[static_cast<size_t>(k)], t.all / 200) << "base colour " << k;
  }
}

}  // namespace
