// Meeting pages on the screen, rendered through a real GL context: a page over a salvage sheet, and
// the song of Rader Avo with its spinning letters and the break its text forces. With
// NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "location_stand_ins.h"
#include "plain_room.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"

namespace {

using game::oTextBox;

// A sheet that shows where it stands: a pale card rising from the bottom of the screen.
class oRenderSheet : public rt::Instance {
  NG_OBJECT(oRenderSheet, rt::Instance)
  void on_draw() override {
    rt::draw_set_colour(0xF0F0F0);
    // Only x moves the card. Its top and bottom are fixed at 40 and 300, whatever y the instance
    // has.
    rt::draw_rectangle(x - 140, 40, x + 140, 300, false);
    // The draw colour stays set after this instance is done, so it is put back to white for
    // whatever draws next.
    rt::draw_set_colour(rt::c_white);
  }
};

// Fixture that boots the game with drawing turned on and reads back the finished screen. Each test
// gets its own harness and a plain room, so that what it counts comes from the box and what the
// test itself adds.
class MeetingRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    // SetUp runs before every test, but a static is set up once per process, so the type is
    // registered a single time.
    static const bool once = (rt::register_type<oRenderSheet>(), true);
    (void)once;
    h->goto_room(testkit::plain_room());
    h->run(1);
    // Globals outlive the harness, so what an earlier test left in them is cleared here.
    global::Guard = 0;
    global::SalvagesCurrent.clear();
  }
  oTextBox* open(const std::string& key) {
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text(*box, key);
    return box;
  }
  void reach(oTextBox* box, int page) {
    while (box->TextPage < page) {
      h->run(1);
      if (box->fully_typed()) {
        h->tap(game::input_binding(game::slot::Confirm));
        h->run(1);
      }
    }
    // The target page is only waited for and not confirmed, so the box is still on it when the
    // screen is read.
    for (int f = 0; f < 400 && !box->fully_typed(); ++f) h->run(1);
    h->run(20);  // the box has eased into place
  }
  std::vector<uint32_t> screen(int& w, int& hgt, const char* name) {
    std::vector<uint32_t> px = rt::gfx::screen_read(w, hgt);
    if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
      rt::gfx::save_screenshot(std::string(dir) + "/" + name);
    return px;
  }
  static int count(const std::vector<uint32_t>& px, int w, int hgt, double x0, double y0, double x1,
                   double y1, const std::function<bool(uint32_t)>& test) {
    // Areas are given on a screen 640 wide and scaled to the real one: at a width of 1280, x from
    // 200 to 440 becomes 400 to 880. The same scale serves both directions, and the result counts
    // real pixels, so it grows with the screen.
    const double s = w / 640.0;
    int n = 0;
    for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s) && y < hgt; ++y)
      for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s) && x < w; ++x)
        n += test(px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]);
    return n;
  }
  std::unique_ptr<rt::Harness> h;
};

// Plain average of the three low bytes. The order of the colour channels does not matter, and the
// top byte is ignored. The card's 0xF0F0F0 gives 240.
int lum(uint32_t p) {
  return static_cast<int>((p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255)) / 3;
}

TEST_F(MeetingRender, AMeetingPageStandsOverTheSalvageSheet) {
  // Depth 256 puts the sheet behind the box, which is made at depth 0.
  rt::instance_create_depth<oRenderSheet>(320, 360, 256);
  oTextBox* box = open("Withered Skarvo");
  reach(box, 2);
  int w = 0, hgt = 0;
  const std::vector<uint32_t> px = screen(w, hgt, "meeting_over_sheet.png");
  ASSERT_GT(w, 0);
  auto pale = [](uint32_t p) { return lum(p) > 225; };
  auto dark = [](uint32_t p) { return lum(p) < 90; };
  // The window lies wholly inside the card, which spans x 180 to 460 here. At a width of 640 it
  // holds 240 x 100 = 24000 pixels, of which over 16000 must be pale.
  EXPECT_GT(count(px, w, hgt, 200, 60, 440, 160, pale), 200 * 80) << "the sheet shows above the box";
  EXPECT_GT(count(px, w, hgt, 40, 250, 600, 340, dark), 300) << "the page's letters over the box";
  EXPECT_LT(count(px, w, hgt, 200, 250, 440, 340, pale), 240 * 90) << "the box covers the sheet's foot";
}

TEST_F(MeetingRender, RaderAvosSongSpinsItsLettersAndBreaksItsLines) {
  oTextBox* box = open("Rader Avo");
  reach(box, 4);
  const game::PageLayout& layout = box->Layout[4];
  const auto mark = std::find(layout.letter.begin(), layout.letter.end(), "»");
  ASSERT_NE(mark, layout.letter.end());
  const size_t m = static_cast<size_t>(mark - layout.letter.begin());
  // Makes sure there are letters before the mark, so that m - 1 below is a valid index with a
  // line's worth of words behind it.
  ASSERT_GT(m, 5u);
  EXPECT_EQ(layout.y.front(), layout.y[m - 1]) << "the words before the mark share a line";
  EXPECT_GT(layout.y[m + 1], layout.y[m - 1]) << "the words after it start the next";
  // Going back to the left as well as down tells a new line from a letter that is merely set
  // lower.
  EXPECT_LT(layout.x[m + 1], layout.x[m - 1]);
  for (size_t l = 0; l < layout.letter.size(); ++l) EXPECT_EQ(box->Styles[4].effect[l], "Spin") << l;
  int w = 0, hgt = 0;
  const std::vector<uint32_t> first = screen(w, hgt, "rader_avo_song.png");
  h->run(7);
  const std::vector<uint32_t> later = rt::gfx::screen_read(w, hgt);
  int moved = 0;
  const double s = w / 640.0;
  for (int y = static_cast<int>(250 * s); y < static_cast<int>(340 * s); ++y)
    for (int x = static_cast<int>(40 * s); x < static_cast<int>(600 * s); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      // Counts a pixel only when it crosses between dark and not dark, so slight changes of shade
      // do not pass for movement.
      moved += (lum(first[i]) < 90) != (lum(later[i]) < 90);
    }
  EXPECT_GT(moved, 100) << "spinning letters turn from frame to frame";
}

}  // namespace
