// The game-over screen as the player sees it at frame 200, from a screenshot of the game binary: the
// death screen, the time and the tip in red, and the options with the selected one solid.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "office/screens/death_support.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/math.h"

namespace deathtest {
namespace {

class Screenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = rt::make_temp_dir("ng-gameover-shot-");
    std::string file = dir + "/gameover.png";
    std::string cmd = std::string(NG_GAME_BINARY) + " --headless --frames 200 --save-dir " + dir +
                      " --room GameOver --set Jumpscare=3 --set TimeOfDeath=193.57 --screenshot " + file +
                      " --at-frame 200 >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::string err;
    auto img = rt::gfx::load_image_file(file, err);
    ASSERT_TRUE(img) << err;
    shot = *img;
    scale = shot.w / 640;
    ASSERT_GE(scale, 1);
    ASSERT_EQ(shot.h, 360 * scale);
  }
  void TearDown() override { rt::remove_tree(dir); }

  // Pixels of the GUI rows y0 to y1 whose colour passes the test.
  template <class F>
  int count_in_rows(int y0, int y1, F test) const {
    int n = 0;
    for (int y = y0 * scale; y < (y1 + 1) * scale; ++y)
      for (int x = 0; x < shot.w; ++x) n += test(rt::gfx::pixel_colour(shot.at(x, y)));
    return n;
  }
  static bool solid_red(int c) {
    return rt::colour_get_red(c) > 220 && rt::colour_get_green(c) < 30 && rt::colour_get_blue(c) < 30;
  }
  static bool half_red(int c) {
    int r = rt::colour_get_red(c);
    return r > 100 && r < 160 && rt::colour_get_green(c) < 30 && rt::colour_get_blue(c) < 30;
  }
  static bool any_red(int c) { return rt::colour_get_red(c) > 90 && rt::colour_get_green(c) < 40; }

  std::string dir;
  rt::gfx::Image shot;
  int scale = 1;
};

TEST_F(Screenshot, ShowsTheDeathScreenTheRedTextsAndTheSelectedOption) {
  EXPECT_GT(count_in_rows(12, 24, solid_red), 60) << "the time line at the top";
  EXPECT_GT(count_in_rows(216, 229, solid_red), 200) << "the tip";
  EXPECT_GT(count_in_rows(270, 282, solid_red), 40) << "Retry Night, selected, solid";
  EXPECT_EQ(count_in_rows(290, 302, solid_red), 0);
  EXPECT_GT(count_in_rows(290, 302, half_red), 40) << "Quit to Menu at half";
  EXPECT_EQ(count_in_rows(310, 322, any_red), 0) << "Quit Game two away, invisible";
  // The killer's death screen: its dark figure, darkened at the edges by the overlay's vignette.
  auto figure = [](int c) {
    return rt::colour_get_red(c) > 35 && rt::colour_get_red(c) < 80 && rt::colour_get_green(c) > 15 &&
           rt::colour_get_green(c) < 50 && std::abs(rt::colour_get_green(c) - rt::colour_get_blue(c)) < 6;
  };
  EXPECT_GT(count_in_rows(240, 320, figure), 4000 * scale * scale);
  // The death screen is a placeholder here: its white label keeps to the bottom-left corner, clear of the
  // time, the tip and the options.
  auto white = [](int c) {
    return rt::colour_get_red(c) > 200 && rt::colour_get_green(c) > 200 && rt::colour_get_blue(c) > 200;
  };
  int label = 0, across = 0;
  for (int y = 0; y < shot.h; ++y)
    for (int x = 0; x < shot.w; ++x) {
      if (!white(rt::gfx::pixel_colour(shot.at(x, y)))) continue;
      ++label;
      across += y < 240 * scale || x >= 250 * scale;
    }
  EXPECT_GT(label, 0) << "the placeholder is labelled";
  EXPECT_EQ(across, 0) << "the label keeps below the tip and left of the options";
  int corner = rt::gfx::pixel_colour(shot.at(2, 2));
  EXPECT_LT(rt::colour_get_red(corner) + rt::colour_get_green(corner) + rt::colour_get_blue(corner), 20)
      << "the corners stay dark";
}

}  // namespace
}  // namespace deathtest
