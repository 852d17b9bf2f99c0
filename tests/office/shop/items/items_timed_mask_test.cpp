// The AR Mask: switched on it takes a worn mask off and counts as the mask itself; the real mask stays
// locked while it works; its overlay eases in, blinks over the last 5 timer units and goes with the item.
#include "office/shop/items/items_fixture.h"
#include "roster/monitor_costs/dazuvodezo.h"

#include "foundation/settings.h"
#include "runtime/gfx/surface.h"

namespace itemstest {
namespace {

using game::oMarriMask;
using game::oShopItem_ARMask;

int mask_key() {
  return game::setting(game::settings_page::kKeys, 7);
}

class ARMask : public ItemsTest {};

TEST_F(ARMask, TakesAWornMaskOffAndLocksTheRealOneUntilItEnds) {
  start_at_speed(6);
  auto* item = hold<oShopItem_ARMask>();
  h->tap(mask_key());
  h->run(2);
  ASSERT_EQ(global::MaskDown, 1);
  rt::audio::clear_trace();
  click_slot(0);
  ASSERT_TRUE(item->Active);
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_EQ(started_sounds(), (std::vector<std::string>{"sfxMaskOff", "sfxClick", "sfxDigitalBootup"}));
  ASSERT_EQ(count<oMarriMask>(), 1);
  EXPECT_TRUE(game::wearing_mask());

  // Every press of the mask key is refused while it works.
  for (int k = 0; k < 3; ++k) {
    rt::audio::clear_trace();
    h->tap(mask_key());
    h->run(2);
    EXPECT_EQ(global::MaskDown, 0);
    EXPECT_EQ(started("sfxError"), 1);
    h->run(100);
  }
  ASSERT_GT(frames_until_gone(item->id(), 400), 0);
  EXPECT_EQ(count<oMarriMask>(), 0);
  EXPECT_FALSE(game::wearing_mask());
  // The lock runs out within two frames; then the real mask goes on again.
  h->run(2);
  h->tap(mask_key());
  h->run(2);
  EXPECT_EQ(global::MaskDown, 1);
}

TEST_F(ARMask, TheOverlayEasesInThenBlinksEveryQuarterUnitOverTheLastFive) {
  start_at_speed(1);
  rt::instance_destroy_all<game::oDazuvodezo>();  // no music box to wind: the night outlasts its music

  auto* item = hold<oShopItem_ARMask>();
  click_slot(0);
  oMarriMask* m = rt::instance_first<oMarriMask>();
  ASSERT_NE(m, nullptr);
  EXPECT_LT(m->OverlaySize, oMarriMask::kStartSize);
  h->run(60);
  EXPECT_NEAR(m->OverlaySize, 1, 0.01);
  EXPECT_NEAR(m->Alpha, 1, 0.01);
  EXPECT_EQ(m->Timer, 61);  // one a frame from the frame after the click
  // Run to 5 units left: the overlay is still on.
  while (item->Timer > 5) h->run(1);
  // Then on and off in runs of a quarter unit: 15 frames at normal speed.
  std::vector<int> runs;
  double last = m->Alpha;
  int run = 0;
  const rt::InstanceId id = item->id();
  while (rt::instance_exists(id)) {
    h->run(1);
    if (!rt::instance_exists(id)) break;
    ASSERT_TRUE(m->Alpha == 0 || m->Alpha == 1) << m->Alpha;
    if (m->Alpha == last) {
      ++run;
    } else {
      runs.push_back(run);
      run = 1;
      last = m->Alpha;
    }
  }
  ASSERT_GE(runs.size(), 18u);
  for (size_t k = 1; k < runs.size(); ++k) EXPECT_EQ(runs[k], 15) << k;
}

class ARMaskRender : public ItemsGlTest {
 protected:
  // The cyan of the overlay's corner marks at a GUI point: green and blue well above red.
  static int cyan_at(double gx, double gy) {
    int w = 0, h = 0;
    std::vector<uint32_t> px = rt::gfx::screen_read(w, h);
    const uint32_t p = px.at(static_cast<size_t>(gy * h / 360) * w + static_cast<size_t>(gx * w / 640));
    const int r = p & 255, g = (p >> 8) & 255, b = (p >> 16) & 255;
    return std::min(g, b) - r;
  }
};

TEST_F(ARMaskRender, TheOfficeShowsTheOverlayWhileTheMarkerExists) {
  start();
  h->run(60);                             // the office has faded in from the dark
  const int without = cyan_at(612, 310);  // on the lower right corner mark
  auto* m = rt::instance_create_depth<oMarriMask>(0, 0, 0);
  m->Alpha = 1;
  m->OverlaySize = 1;
  h->run(1);
  EXPECT_GT(cyan_at(612, 310), without + 60);
  rt::instance_destroy(m);
  h->run(1);
  EXPECT_LT(cyan_at(612, 310), without + 20);
}

}  // namespace
}  // namespace itemstest
