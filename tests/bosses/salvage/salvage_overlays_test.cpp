// The salvage fight's two overlays through the real frame loop: the summon banner's drop, warnings, dip
// and rise, its surface kept and freed, and its faces in the layout for their number (read back from the
// banner's own surface); the claw that takes every held item, beartraps too, and carries their icons out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bosses/salvage/salvage_scene_tables.h"
#include "bosses/salvage/salvage_support.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/shop_item.h"
#include "office/shop/items/snowcone.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace salvagetest {
namespace {

using game::oShopItem;
using game::salvage::banner_layout;

int started(const std::string& name) {
  int n = 0;
  for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
  return n;
}

oSalvage_Summoner* banner(std::vector<int> ids) {
  auto* b = rt::instance_create_depth<oSalvage_Summoner>(0, 0, 0);
  b->Summons = std::move(ids);
  return b;
}

class SalvageOverlays : public SalvageFight {
 public:
  // The fight started with its opening banners gone.
  void quiet_start(bool gl = false) {
    start({}, gl);
    rt::instance_destroy_all<oSalvage_Summoner>();
    rt::audio::clear_trace();
  }
};

TEST_F(SalvageOverlays, TheBannerDropsInWarnsThreeTimesDipsAndRisesAwayAfterFrame150) {
  quiet_start();
  const rt::InstanceId id = banner({2, 5})->id();
  EXPECT_EQ(started("sfxSalvage_Summon"), 1);
  std::vector<int> warned_at;
  std::vector<double> offset;  // after each frame's post-draw
  int warnings = 0;
  while (auto* b = static_cast<oSalvage_Summoner*>(rt::World::get().find_by_id(id))) {
    const int frame = b->Frame;
    h->run(1);
    if (started("sfxCoffeeWarning") > warnings) {
      warnings = started("sfxCoffeeWarning");
      warned_at.push_back(frame);
    }
    if (rt::instance_exists(id)) offset.push_back(b->Offset);
    ASSERT_LT(offset.size(), 200u);
  }
  EXPECT_EQ(warned_at, (std::vector<int>{0, 45, 90}));
  ASSERT_EQ(offset.size(), 151u) << "shown for frames 0 to 150, gone in the next";
  EXPECT_LT(offset[0], -160) << "from above the screen";
  EXPECT_NEAR(offset[100], 0, 0.5) << "dropped in";
  EXPECT_NEAR(offset[119], 0, 0.5);
  EXPECT_GT(offset[120], offset[119] + 10) << "a small dip before it rises";
  EXPECT_LT(offset[150], -150) << "risen away";
}

TEST_F(SalvageOverlays, TheBannersSurfaceIsMadeAgainWhenLostAndFreedWithTheBanner) {
  quiet_start();
  oSalvage_Summoner* b = banner({7});
  const rt::InstanceId id = b->id();
  h->run(1);
  ASSERT_TRUE(rt::surface_exists(b->Surf));
  EXPECT_EQ(rt::surface_get_width(b->Surf), 480);
  EXPECT_EQ(rt::surface_get_height(b->Surf), 176);
  rt::gfx::lose_surfaces();
  ASSERT_FALSE(rt::surface_exists(b->Surf));
  h->run(1);
  ASSERT_TRUE(rt::surface_exists(b->Surf)) << "made again";
  const int surf = b->Surf;
  rt::instance_destroy(id);
  EXPECT_FALSE(rt::surface_exists(surf)) << "freed with the banner";
}

// The pixels of the banners' surfaces that differ between two banners in the same frame, against the
// boxes of the n faces of the layout.
struct FaceDiff {
  int outside = 0;            // differing pixels outside every face's box
  std::vector<int> in_boxes;  // differing pixels in each face's box
};
FaceDiff diff_faces(int a, int b, int n) {
  int w = 0, hgt = 0, w2 = 0, h2 = 0;
  const std::vector<uint32_t> pa = rt::gfx::surface_read(a, w, hgt), pb = rt::gfx::surface_read(b, w2, h2);
  FaceDiff d;
  const std::vector<game::salvage::BannerPoint>& layout = banner_layout(n);
  d.in_boxes.assign(layout.size(), 0);
  if (pa.empty() || pa.size() != pb.size()) return d;
  for (int y = 0; y < hgt; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if ((pa[i] & 0xFFFFFF) == (pb[i] & 0xFFFFFF)) continue;
      bool inside = false;
      for (size_t f = 0; f < layout.size(); ++f)
        if (x >= layout[f].x - 1 && x <= layout[f].x + 48 && y >= layout[f].y - 1 && y <= layout[f].y + 48) {
          ++d.in_boxes[f];
          inside = true;
        }
      d.outside += !inside;
    }
  return d;
}

TEST_F(SalvageOverlays, EachFaceOfABannerSitsInTheLayoutForItsNumberAndARepeatedFaceShowsAgain) {
  quiet_start(true);
  // Past frame 45 the static rests at a quarter, the same in every banner of a frame.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    oSalvage_Summoner* a = banner(std::vector<int>(static_cast<size_t>(n), 6));
    oSalvage_Summoner* b = banner(std::vector<int>(static_cast<size_t>(n), 11));
    h->run(47);
    const FaceDiff d = diff_faces(a->Surf, b->Surf, n);
    ASSERT_EQ(d.in_boxes.size(), static_cast<size_t>(n));
    EXPECT_EQ(d.outside, 0) << "nothing but the faces tells the two apart";
    for (int f = 0; f < n; ++f) EXPECT_GT(d.in_boxes[static_cast<size_t>(f)], 300) << "face " << f;
    rt::instance_destroy_all<oSalvage_Summoner>();
  }
  // The controller's queue used up: its last entry comes again, and the banner shows it in both places.
  boss()->SummonQueue = {4, 7};
  boss()->CurrentCharacter = 0;
  boss()->activate_characters(3);
  std::vector<oSalvage_Summoner*> made = rt::instances_of<oSalvage_Summoner>();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->Summons, (std::vector<int>{4, 7, 7}));
  oSalvage_Summoner* other = banner({4, 9, 9});
  h->run(47);
  const FaceDiff d = diff_faces(made[0]->Surf, other->Surf, 3);
  EXPECT_EQ(d.outside, 0);
  EXPECT_EQ(d.in_boxes[0], 0) << "the same first face";
  EXPECT_GT(d.in_boxes[1], 300);
  EXPECT_GT(d.in_boxes[2], 300);
}

TEST_F(SalvageOverlays, TheClawTakesEveryHeldItemBeartrapsTooAndCarriesTheirIconsOut) {
  quiet_start();
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_Snowcone>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  h->run(40);  // into their slots
  std::vector<int> icons;
  std::vector<double> xs;
  for (const oShopItem* i : rt::instances_of<oShopItem>()) {
    icons.push_back(i->icon_frame());
    xs.push_back(i->x);
  }
  ASSERT_EQ(icons.size(), 3u);
  rt::audio::clear_trace();
  enter_phase(5);
  oBossSalvage_ItemGrabber* g = rt::instance_first<oBossSalvage_ItemGrabber>();
  ASSERT_NE(g, nullptr);
  const rt::InstanceId id = g->id();
  EXPECT_DOUBLE_EQ(g->x, -400);
  EXPECT_DOUBLE_EQ(g->y, 6);
  EXPECT_EQ(started("sfxSalvage_WireDrop"), 1);
  // Where the claw stood as each frame began (it grabs before it moves on in that frame).
  double previous = g->x, before = g->x;
  while (!g->ItemsGrabbed) {
    ASSERT_EQ(rt::instances_of<oShopItem>().size(), 3u) << "nothing taken before the claw passes -160";
    previous = before;
    before = g->x;
    h->run(1);
    ASSERT_LT(g->Frame, 60);
  }
  EXPECT_LE(previous, -160);
  EXPECT_GT(before, -160) << "the first frame it is past -160";
  EXPECT_TRUE(rt::instances_of<oShopItem>().empty()) << "beartraps too";
  EXPECT_EQ(started("sfxScoop"), 1);
  EXPECT_EQ(g->ItemArray, icons);
  ASSERT_EQ(g->ItemOffsets.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(g->ItemOffsets[i], xs[i] - before);
  EXPECT_DOUBLE_EQ(g->ItemShift, 0.1 + g->ItemShiftSpeed) << "the coil sprang from a tenth";

  // It holds on, pulls back at frame 60 and is gone once left of -400.
  ASSERT_TRUE(h->run_until([&] { return g->Frame > 60; }, 60));
  EXPECT_EQ(started("sfxSalvage_WireShoot"), 1);
  EXPECT_DOUBLE_EQ(g->Target, -400);
  double last_x = g->x;
  ASSERT_TRUE(h->run_until(
      [&] {
        if (!rt::instance_exists(id)) return true;
        last_x = g->x;
        return false;
      },
      120));
  EXPECT_LT(last_x, -400);

  // With the traps gone, his strike gets through.
  boss()->salvage_jumpscare(1);
  EXPECT_EQ(count<game::oJumpscare>(), 1);
}

// Rendered: the icons ride with the claw in their coils, each where its offset puts it.
TEST_F(SalvageOverlays, TheClawCarriesTheTakenIconsAtTheirOffsets) {
  quiet_start(true);
  h->mouse(320, 300);  // off the row: no item outlined
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_Snowcone>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  h->run(40);
  enter_phase(5);
  oBossSalvage_ItemGrabber* g = rt::instance_first<oBossSalvage_ItemGrabber>();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(h->run_until([&] { return g->Frame >= 45; }, 50));
  ASSERT_TRUE(g->ItemsGrabbed);
  h->run(1);
  const testkit::Screen carrying = testkit::grab("salvage_claw_carrying.png");
  const double x = g->x, top = g->y + 5 * g->ItemShift - 8;
  // The same moment without the icons: the claw has all but stopped, so only they tell the two apart.
  const std::vector<int> icons = g->ItemArray;
  g->ItemArray.clear();
  h->run(1);
  const testkit::Screen bare = testkit::grab("salvage_claw_bare.png");
  EXPECT_NEAR(g->x, x, 0.5);
  auto differing = [&](double x0, double y0, double x1, double y1) {
    int n = 0;
    for (int yy = static_cast<int>(y0); yy < y1; ++yy)
      for (int xx = static_cast<int>(x0); xx < x1; ++xx) n += carrying.colour(xx, yy) != bare.colour(xx, yy);
    return n;
  };
  for (size_t i = 0; i < icons.size(); ++i) {
    const double left = g->ItemOffsets[i] + x;
    EXPECT_GT(differing(left, std::max(top, 0.0), left + 32, top + 32), 250) << "icon " << i;
  }
}

}  // namespace
}  // namespace salvagetest
