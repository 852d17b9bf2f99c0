// The warning screen on pixels: a headless screenshot through the offscreen driver shows the red
// hand-lettered title and the black wrapped text in their places on the notice, with the gaps between
// the paragraphs kept.
#include "runtime/gfx/image.h"
#include "startup_test_support.h"

using namespace startuptest;

namespace {

struct Shot {
  rt::gfx::Image img;
  bool ok = false;
};

Shot warning_screenshot(const std::string& extra) {
  std::string dir = rt::make_temp_dir("ng-startup-shot-");
  std::string file = dir + "/warning.png";
  int rc = 0;
  run_binary("--headless --frames " + std::to_string(kFirstWarningFrame + kSettled) + " --save-dir " + dir +
                 " --quiet --screenshot " + file + " " + extra,
             rc);
  Shot s;
  std::string err;
  if (auto img = rt::gfx::load_image_file(file, err); rc == 0 && img) {
    s.img = std::move(*img);
    s.ok = true;
  }
  rt::remove_tree(dir);
  return s;
}

bool red(uint32_t p) {
  return (p & 255) > 180 && ((p >> 8) & 255) < 70 && ((p >> 16) & 255) < 70;
}
bool ink(uint32_t p) {
  return (p & 255) < 70 && ((p >> 8) & 255) < 70 && ((p >> 16) & 255) < 70;
}

// Pixels matching in the rectangle x0..x1, y0..y1 (inclusive).
template <class F>
int count(const rt::gfx::Image& img, int x0, int y0, int x1, int y1, F f) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += f(img.at(x, y));
  return n;
}

// The notice's inside, where only text is dark.
constexpr int kSheetLeft = 186, kSheetRight = 454;

TEST(WarningScreenPicture, TitleAndWrappedTextStandInTheirPlaces) {
  Shot s = warning_screenshot("");
  if (!s.ok) GTEST_SKIP() << "no offscreen GL";
  const rt::gfx::Image& img = s.img;
  ASSERT_EQ(img.w, 640);
  ASSERT_EQ(img.h, 360);
  EXPECT_GT(count(img, 240, 40, 400, 62, red), 150) << "the title, in red";
  EXPECT_EQ(count(img, 0, 63, 639, 359, red), 0) << "nothing else is red";
  EXPECT_EQ(count(img, 0, 0, 639, 39, red), 0);
  // Each paragraph in its slot, centred within the wrap width 224 (x 208 to 431).
  struct Slot {
    int y0, y1;
  };
  for (Slot p : {Slot{78, 172}, Slot{190, 252}, Slot{270, 300}, Slot{319, 330}})
    EXPECT_GT(count(img, 208, p.y0, 431, p.y1, ink), 150) << "text at y " << p.y0;
  for (Slot gap : {Slot{174, 188}, Slot{254, 268}, Slot{302, 317}})
    EXPECT_EQ(count(img, kSheetLeft, gap.y0, kSheetRight, gap.y1, ink), 0)
        << "the gap above y " << gap.y1 + 1;
  EXPECT_EQ(count(img, kSheetLeft, 64, 206, 335, ink), 0) << "no line overruns the wrap width on the left";
  EXPECT_EQ(count(img, 433, 64, kSheetRight, 335, ink), 0) << "nor on the right";
}

TEST(WarningScreenPicture, TheFinalRouteShowsTheTwoThreatLinesOnly) {
  Shot s = warning_screenshot("--set Night=6 --set Route=4 --set CanContinue=true");
  if (!s.ok) GTEST_SKIP() << "no offscreen GL";
  const rt::gfx::Image& img = s.img;
  EXPECT_GT(count(img, 240, 40, 400, 62, red), 150);
  EXPECT_GT(count(img, 208, 78, 431, 90, ink), 150) << "the threat";
  EXPECT_EQ(count(img, kSheetLeft, 94, kSheetRight, 317, ink), 0) << "where the warning stood is empty";
  EXPECT_GT(count(img, 208, 319, 431, 330, ink), 150) << "the signature";
}

}  // namespace
