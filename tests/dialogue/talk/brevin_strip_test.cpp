// Brevin's placeholder strip: six frames, each a face of its own and each with its number, both where a
// player sees them while the dialogue box is up (an actor stands 8 pixels above the top of its picture,
// and the box covers the screen from y 232).
#include <gtest/gtest.h>

#include <vector>

#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

constexpr int kRowsAboveTheBox = 232 + 8;
constexpr int kTagRight = 70;  // the number's tag stands left of this, the face right of it

// Pixels that differ between two frames in the rows a player sees, in columns lo to hi.
int differing(const rt::gfx::Image& a, const rt::gfx::Image& b, int lo, int hi) {
  int n = 0;
  for (int y = 0; y < std::min(kRowsAboveTheBox, a.h); ++y)
    for (int x = lo; x < std::min(hi, a.w); ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

TEST(BrevinsStrip, EachOfItsSixFramesShowsItsOwnFaceAndNumberAboveTheBox) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find("sTalksprites_Brevin"));
  ASSERT_NE(info, nullptr);
  const std::vector<rt::gfx::Image> frames = rt::sprite_make_generated_art(*info);
  ASSERT_EQ(frames.size(), 6u);
  for (size_t i = 0; i < frames.size(); ++i)
    for (size_t j = i + 1; j < frames.size(); ++j) {
      SCOPED_TRACE("frames " + std::to_string(i) + " and " + std::to_string(j));
      EXPECT_GT(differing(frames[i], frames[j], kTagRight, frames[i].w), 150) << "the faces";
      EXPECT_GT(differing(frames[i], frames[j], 0, kTagRight), 40) << "the numbers";
    }
}

}  // namespace
