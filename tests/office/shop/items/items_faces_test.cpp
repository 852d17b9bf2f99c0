// The face sheets of the animatronics: every ID's face in its colour with its name written across it
// (squeezed to fit when it is long), and the greyed sheet the same without the colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "office/shop/items/art/items_art.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

using rt::gfx::Image;

// Light text pixels (every channel above the floor) in the lower rows of a face, where its name is written.
int name_pixels(const Image& img, int floor = 200) {
  int n = 0;
  for (int y = img.h / 2; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const uint32_t p = img.at(x, y);
      const int c = rt::gfx::pixel_colour(p);
      n += rt::gfx::pixel_alpha(p) > 200 && (c & 0xFF) > floor && ((c >> 8) & 0xFF) > floor &&
           ((c >> 16) & 0xFF) > floor;
    }
  return n;
}

// How wide the light text of the lower rows runs, in pixels.
int name_width(const Image& img) {
  int lo = img.w, hi = -1;
  for (int y = img.h / 2; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const uint32_t p = img.at(x, y);
      const int c = rt::gfx::pixel_colour(p);
      if (rt::gfx::pixel_alpha(p) > 200 && (c & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 &&
          ((c >> 16) & 0xFF) > 200) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
  return hi - lo + 1;
}

bool same(const Image& a, const Image& b) {
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (a.at(x, y) != b.at(x, y)) return false;
  return true;
}

TEST(FaceSheets, EveryIdsFaceIsInItsColourWithItsNameAndNoTwoNamesLookAlike) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const rt::SpriteInfo* sheet = rt::sprite_info(game::sCustomNightFaces);
  ASSERT_NE(sheet, nullptr);
  std::vector<Image> faces = game::make_items_art(*sheet);
  ASSERT_EQ(static_cast<int>(faces.size()), sheet->frames);
  for (int id = 0; id < game::anim::kCount && id < sheet->frames; ++id) {
    const Image& f = faces[static_cast<size_t>(id)];
    EXPECT_EQ(rt::gfx::pixel_colour(f.at(f.w / 2, 8)), game::animatronic_colour(id))
        << "the forehead of " << id;
    EXPECT_GT(name_pixels(f), 8) << game::animatronic_table_name(id);
  }
  // The writing follows the name, not the number: a long name runs across the face, a short one does not.
  EXPECT_GT(name_width(faces[game::anim::Endoskeleton]), name_width(faces[game::anim::BB]) + 20);
  EXPECT_GE(name_width(faces[game::anim::Endoskeleton]), sheet->width * 3 / 4) << "squeezed to the width";
  // Two IDs that share a colour are told apart by their names.
  for (int a = 0; a < game::anim::kCount; ++a)
    for (int b = a + 1; b < game::anim::kCount; ++b)
      if (game::animatronic_colour(a) == game::animatronic_colour(b)) {
        EXPECT_FALSE(same(faces[static_cast<size_t>(a)], faces[static_cast<size_t>(b)])) << a << " " << b;
      }
}

TEST(FaceSheets, TheInactiveSheetIsGreyedButKeepsTheName) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  std::vector<Image> faces = game::make_items_art(*rt::sprite_info(game::sCustomNightFacesInactive));
  ASSERT_GT(faces.size(), 1u);
  const Image& f = faces[1];
  const int c = rt::gfx::pixel_colour(f.at(f.w / 2, 8));
  EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
  EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
  EXPECT_GT(name_pixels(f, 160), 8) << "the name in the lightest grey";
}

}  // namespace
