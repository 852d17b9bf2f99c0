// The placeholder pictures of the suit-spot visitors and the mask threats, and the rigs' table: every rig
// part names a sprite that is painted, in its owner's colour, and the three suit-spot figures fill the
// middle of their picture.
#include <gtest/gtest.h>

#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/suitspot/art/suitspot_art.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

int count_colour(const rt::gfx::Image& img, int colour) {
  int n = 0;
  for (uint32_t p : img.px) n += p == rt::gfx::rgba(colour);
  return n;
}

std::vector<rt::gfx::Image> pictures_of(const std::string& name) {
  const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
  if (!info) return {};
  return rt::sprite_make_generated_art(*info);
}

TEST(SuitSpotArt, EveryRigPartNamesAPaintedSpriteInItsOwnersColour) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const std::vector<std::string> painted = game::suitspot_art_names();
  const std::vector<std::string> keys = game::rig_keys();
  ASSERT_EQ(keys.size(), 9u) << "five parts of Withered Zibbet, four of Zidav";
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const game::RigPart& part = game::rig_part(key);
    const int owner = key.rfind("WitheredZibbet/", 0) == 0 ? game::anim::WitheredZibbet : game::anim::Zidav;
    ASSERT_GE(rt::sprite_find(part.sprite), 0) << part.sprite << " is in no manifest";
    EXPECT_NE(std::find(painted.begin(), painted.end(), part.sprite), painted.end());
    const std::vector<rt::gfx::Image> frames = pictures_of(part.sprite);
    ASSERT_EQ(frames.size(), 1u);
    const rt::gfx::Image& img = frames.front();
    EXPECT_GT(count_colour(img, game::animatronic_colour(owner)), img.w * img.h / 3);
    // A root stands at its flat point; every other part hangs from a part of its own rig.
    if (part.parent.empty()) {
      EXPECT_GT(part.dx, 1000);
    } else {
      EXPECT_FALSE(game::rig_part(key.substr(0, key.find('/') + 1) + part.parent).sprite.empty());
    }
  }
  EXPECT_TRUE(game::rig_part("Zidav/Tail").sprite.empty()) << "an unknown part is empty";
}

TEST(SuitSpotArt, TheSuitSpotFiguresStandInTheMiddleOfTheirPictureInTheirColours) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  struct Case {
    const char* sprite;
    int colour;
  };
  for (const Case& c : {Case{"sGoldenTobbin", game::animatronic_colour(game::anim::GoldenTobbin)},
                        Case{"sShadowTobbin", game::animatronic_colour(game::anim::ShadowTobbin)},
                        Case{"sKlonkle", 0x3cc8f0}}) {
    SCOPED_TRACE(c.sprite);
    const std::vector<rt::gfx::Image> frames = pictures_of(c.sprite);
    ASSERT_EQ(frames.size(), 1u);
    const rt::gfx::Image& img = frames.front();
    EXPECT_EQ(img.w, 448);
    EXPECT_EQ(img.h, 512);
    EXPECT_GT(count_colour(img, c.colour), 5000);
    for (int y = 0; y < img.h; ++y)
      for (int x : {0, img.w - 1}) ASSERT_EQ(rt::gfx::pixel_alpha(img.at(x, y)), 0) << "clear at the sides";
  }
}

}  // namespace
