// Pictures made in code for a sprite without an art file: used in place of the generic placeholder,
// refused when they do not fit the sprite, and made again when the maker comes after a first use.
#include <gmock/gmock.h>

#include "gfx_fixture.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"

using namespace gfxtest;

namespace {

// Registers a 4x3 sprite of two frames with no art file. The misfit cases below each differ from
// this size in one number.
int test_sprite(const char* name) {
  rt::SpriteInfo info;
  info.name = name;
  info.width = 4;
  info.height = 3;
  info.frames = 2;
  return rt::sprites::add(info);
}

std::vector<rt::gfx::Image> frames_of(int w, int h, int n, int colour) {
  return std::vector<rt::gfx::Image>(static_cast<size_t>(n), rt::gfx::Image(w, h, rt::gfx::rgba(colour)));
}

TEST_F(NullDrawTest, GeneratedArtStandsInForThePlaceholder) {
  int s = test_sprite("sGfxTestDrawn");
  rt::sprite_set_generated_art("sGfxTestDrawn", [](const rt::SpriteInfo& i) {
    auto f = frames_of(i.width, i.height, i.frames, 0x0000FF);
    // One pixel sets frame 1 apart from frame 0, so frames swapped or repeated would show.
    f[1].at(0, 0) = rt::gfx::rgba(0x00FF00);
    return f;
  });
  EXPECT_EQ(rt::sprite_frame_pixels(s, 0)->at(2, 1), rt::gfx::rgba(0x0000FF));
  EXPECT_EQ(rt::sprite_frame_pixels(s, 1)->at(0, 0), rt::gfx::rgba(0x00FF00));
}

TEST_F(NullDrawTest, GeneratedArtThatDoesNotFitIsRefused) {
  struct Case {
    const char* name;
    int w, h, n;
  };
  // Against 4x3 with two frames, these are too wide, too short and one frame too few.
  for (const Case& c :
       {Case{"sGfxTestWide", 5, 3, 2}, Case{"sGfxTestShort", 4, 2, 2}, Case{"sGfxTestFewer", 4, 3, 1}}) {
    int s = test_sprite(c.name);
    // The case is captured by value because the maker runs when pixels are asked for, not here.
    rt::sprite_set_generated_art(c.name,
                                 [c](const rt::SpriteInfo&) { return frames_of(c.w, c.h, c.n, 0x0000FF); });
    // This first request runs the maker. Its frames are refused, yet the caller still gets an
    // image of the declared width, not null.
    const rt::gfx::Image* px = rt::sprite_frame_pixels(s, 0);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(px->w, 4) << c.name;
    EXPECT_NE(px->at(2, 1), rt::gfx::rgba(0x0000FF)) << c.name << ": the generic placeholder";
    EXPECT_THAT(rt::debug_lines(),
                testing::Contains(std::string("sprite ") + c.name +
                                  ": its generated art does not fit the manifest; using a placeholder"));
  }
}

TEST_F(NullDrawTest, AMakerGivenAfterAFirstUseReplacesThePlaceholder) {
  int s = test_sprite("sGfxTestLate");
  // The first use, with no maker known, yields the placeholder. Its pixel value is copied, since
  // the image may be replaced below.
  uint32_t before = rt::sprite_frame_pixels(s, 0)->at(2, 1);
  rt::sprite_set_generated_art("sGfxTestLate", [](const rt::SpriteInfo& i) {
    return frames_of(i.width, i.height, i.frames, 0x123456);
  });
  EXPECT_NE(before, rt::gfx::rgba(0x123456));
  // Asking again must run the new maker and not return the placeholder made earlier.
  EXPECT_EQ(rt::sprite_frame_pixels(s, 0)->at(2, 1), rt::gfx::rgba(0x123456));
}

}  // namespace
