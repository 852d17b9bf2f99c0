// The monitor's pictures drawn in code: each fits its manifest entry, and their transparent and opaque
// parts are where the monitor's drawing order needs them. With NG_KEEP_SCREENSHOTS=DIR the sheets are
// saved there as PNG files.
#include <cstdlib>

#include "office/monitor/art/monitor_art.h"
#include "office/monitor/monitor_support.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace monitortest {
namespace {

using rt::gfx::Image;
using rt::gfx::pixel_alpha;

std::vector<Image> art(const std::string& name) {
  const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
  if (!info) {
    ADD_FAILURE() << name << " is not in the manifest";
    return {};
  }
  return game::make_monitor_art(*info);
}

void keep(const std::string& name, const std::vector<Image>& frames) {
  const char* dir = std::getenv("NG_KEEP_SCREENSHOTS");
  if (!dir || frames.empty()) return;
  for (size_t f = 0; f < frames.size(); ++f)
    rt::gfx::save_png(std::string(dir) + "/" + name + "_" + std::to_string(f) + ".png", frames[f]);
}

// Opaque and transparent pixels of a rectangle (inclusive corners).
int opaque(const Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += pixel_alpha(img.at(x, y)) == 255;
  return n;
}
int clear(const Image& img, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += pixel_alpha(img.at(x, y)) == 0;
  return n;
}
int area(int x0, int y0, int x1, int y1) {
  return (x1 - x0 + 1) * (y1 - y0 + 1);
}

class MonitorArt : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<rt::Harness>(game::boot());
    ASSERT_TRUE(h->boot()) << h->error();
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(MonitorArt, EveryPictureFitsItsManifestEntryAndTheLoaderUsesIt) {
  for (const std::string& name : game::monitor_art_names()) {
    SCOPED_TRACE(name);
    int id = rt::sprite_find(name);
    ASSERT_GE(id, 0);
    std::vector<Image> frames = art(name);
    ASSERT_EQ(static_cast<int>(frames.size()), rt::sprite_get_number(id));
    for (size_t f = 0; f < frames.size(); ++f) {
      EXPECT_EQ(frames[f].w, rt::sprite_get_width(id));
      EXPECT_EQ(frames[f].h, rt::sprite_get_height(id));
      // The loader hands out these pictures, not the generic placeholder.
      const Image* loaded = rt::sprite_frame_pixels(id, static_cast<double>(f));
      ASSERT_NE(loaded, nullptr);
      EXPECT_EQ(loaded->px, frames[f].px);
    }
    keep(name, frames);
  }
}

TEST_F(MonitorArt, TheFrameLeavesEachSystemsControlsAndPagesVisible) {
  std::vector<Image> frames = art("sCameraUI");
  ASSERT_EQ(frames.size(), 4u);
  const Image& cams = frames[0];
  // The feed is open, the map around the buttons is painted, each button's place is open.
  EXPECT_EQ(clear(cams, 240, 32, 639, 331), area(240, 32, 639, 331));
  EXPECT_EQ(opaque(cams, 10, 46, 14, 50), 25);
  for (int n = 1; n <= 8; ++n) {
    game::MapSpot b = game::camera_button_spot(n);
    int x0 = static_cast<int>(b.x), y0 = static_cast<int>(b.y);
    int x1 = x0 + game::kCamButtonWidth - 1, y1 = y0 + game::kCamButtonHeight - 1;
    EXPECT_EQ(clear(cams, x0, y0, x1, y1), area(x0, y0, x1, y1)) << n;
    EXPECT_EQ(opaque(cams, x0 - 2, y0, x0 - 2, y1), y1 - y0 + 1) << n;  // the map beside it
  }
  // Every frame: the tabs open, the title field opaque (its text is painted over it).
  for (size_t f = 0; f < frames.size(); ++f) {
    for (int tx : {4, 62, 120, 178}) EXPECT_EQ(clear(frames[f], tx, 306, tx + 57, 325), 58 * 20) << f;
    EXPECT_EQ(opaque(frames[f], 88, 21, 236, 39), area(88, 21, 236, 39)) << f;
  }
  // The other systems: their pages' windows open, the heater's place on the vent map, and on the games
  // page the handheld window reaching above and below the page.
  for (int f : {1, 2, 3}) EXPECT_EQ(clear(frames[f], 6, 44, 633, 301), area(6, 44, 633, 301)) << f;
  EXPECT_EQ(clear(frames[1], 264, 305, 378, 324), area(264, 305, 378, 324));
  EXPECT_EQ(clear(frames[3], 312, 36, 633, 325), area(312, 36, 633, 325));
  EXPECT_EQ(opaque(frames[2], 312, 36, 633, 40), area(312, 36, 633, 40));
}

TEST_F(MonitorArt, EachCameraShowsARoomOfItsOwnAndTheLastPictureIsTheBarePanel) {
  std::vector<Image> views = art("sCameraViews");
  ASSERT_EQ(views.size(), 9u);
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b) {
      int same = 0;
      for (size_t i = 0; i < views[a].px.size(); i += 7) same += views[a].px[i] == views[b].px[i];
      EXPECT_LT(same, static_cast<int>(views[a].px.size() / 7 / 4)) << a + 1 << " and " << b + 1;
    }
  for (uint32_t p : views[8].px) ASSERT_EQ(p, rt::gfx::rgba(game::kPanelColour));
}

}  // namespace
}  // namespace monitortest
