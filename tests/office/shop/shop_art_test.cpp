// The pictures of the vent map, the shop and the games page drawn in code: each fits its manifest entry
// (or the loader would fall back to the generic placeholder), no frame is blank, and the frames that must
// differ do.
#include <gtest/gtest.h>

#include "office/shop/art/shop_art.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"

namespace shoptest {
namespace {

using rt::gfx::Image;

int visible(const Image& img) {
  int n = 0;
  for (uint32_t p : img.px) n += rt::gfx::pixel_alpha(p) > 0;
  return n;
}

TEST(ShopArt, EveryPictureFitsItsManifestEntryAndShowsSomething) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  ASSERT_FALSE(game::shop_art_names().empty());
  for (const std::string& name : game::shop_art_names()) {
    SCOPED_TRACE(name);
    const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
    ASSERT_NE(info, nullptr) << "not in the manifest";
    std::vector<Image> frames = game::make_shop_art(*info);
    ASSERT_EQ(static_cast<int>(frames.size()), info->frames);
    for (size_t f = 0; f < frames.size(); ++f) {
      EXPECT_EQ(frames[f].w, info->width) << f;
      EXPECT_EQ(frames[f].h, info->height) << f;
      EXPECT_GT(visible(frames[f]), 0) << "frame " << f << " is blank";
    }
    // The frames in use are different pictures (the lure's cell, each crawler, each item's icon, the
    // wire's two bubbles and the items' arrow...); the icon strip, and the outlined one made from it,
    // leave frames 0 and 7 to 9 to no item.
    auto in_use = [&](size_t f) {
      if (name == "sShopItemIcons" || name == "sShopItemIconsOutlined") return f != 0 && (f < 7 || f > 9);
      return true;
    };
    std::vector<size_t> used;
    for (size_t f = 0; f < frames.size(); ++f)
      if (in_use(f)) used.push_back(f);
    for (size_t a = 0; a < used.size(); ++a)
      for (size_t b = a + 1; b < used.size(); ++b)
        EXPECT_NE(frames[used[a]].px, frames[used[b]].px) << "frames " << used[a] << " and " << used[b];
  }
}

}  // namespace
}  // namespace shoptest
