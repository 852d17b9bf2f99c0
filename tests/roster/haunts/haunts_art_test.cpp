// The haunts' placeholder pictures: each frame the game shows for a state looks different from the
// others (the head's three faces, the cupcake's three, the glitching figure's plain and lit halves), and
// the owner's colour is on each.
#include <gtest/gtest.h>

#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

using rt::gfx::Image;

std::vector<Image> pictures_of(const std::string& name) {
  const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
  if (!info) return {};
  return rt::sprite_make_generated_art(*info);
}

// Pixels that differ between two pictures (or two columns ranges of one), and the pixels of a colour.
int differing(const Image& a, int ax, const Image& b, int bx, int w) {
  int n = 0;
  for (int y = 0; y < std::min(a.h, b.h); ++y)
    for (int x = 0; x < w; ++x) n += a.get(ax + x, y) != b.get(bx + x, y);
  return n;
}
int count_colour(const Image& img, int colour) {
  int n = 0;
  for (uint32_t p : img.px) n += rt::gfx::pixel_colour(p) == colour && (p >> 24) == 255;
  return n;
}

TEST(HauntsArt, EveryStateTheGameShowsHasAPictureOfItsOwn) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  struct Case {
    const char* sprite;
    size_t frames;
    int owner;
  } cases[] = {{"sVespereenHead", 3, game::anim::Vespereen},
               {"sVespereenArm", 2, game::anim::Vespereen},
               {"sCupcake", 3, game::anim::ToyVimsy}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    std::vector<Image> f = pictures_of(c.sprite);
    ASSERT_EQ(f.size(), c.frames);
    for (size_t i = 0; i < f.size(); ++i)
      for (size_t j = i + 1; j < f.size(); ++j)
        EXPECT_GT(differing(f[i], 0, f[j], 0, f[i].w), 40) << "frames " << i << " and " << j;
  }
  EXPECT_GT(count_colour(pictures_of("sCupcake")[0], game::animatronic_colour(game::anim::ToyVimsy)), 100);
  EXPECT_GT(count_colour(pictures_of("sVespereenTorso")[0], game::animatronic_colour(game::anim::Vespereen)),
            100);

  std::vector<Image> plk = pictures_of("sPKLOffice");
  ASSERT_EQ(plk.size(), 1u);
  const Image& tex = plk[0];
  const int half = tex.w / 2;
  EXPECT_GT(differing(tex, 0, tex, half, half), half * tex.h / 4) << "the lit half is another picture";
  int plain = 0, lit = 0;
  for (int y = 0; y < tex.h; ++y)
    for (int x = 0; x < half; ++x) {
      plain += (tex.at(x, y) >> 24) > 0;
      lit += (tex.at(half + x, y) >> 24) > 0;
    }
  EXPECT_GT(plain, half * tex.h / 5) << "the figure fills its half";
  EXPECT_GT(lit, half * tex.h / 8);
}

}  // namespace
