// The stage family's pictures: the cove's curtain opening on Skarvo frame by frame and the empty cove, the
// doorway eyes in their owners' colours, and Tobbin's camera pictures, one figure each.
#include <gtest/gtest.h>

#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "roster/stage/art/stage_art.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

// Matches the full pixel value over the whole image, so blended edges and shading do not count
// towards a figure.
int count_colour(const rt::gfx::Image& img, int colour) {
  int n = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) n += img.at(x, y) == rt::gfx::rgba(colour);
  return n;
}

// Each test gets its own fixture object, and so its own harness, booted before the test body runs.
class StageArt : public ::testing::Test {
 protected:
  // A failed assertion here makes the framework skip the test body, so no sprite is looked up
  // after a failed boot.
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  // Paints a sprite's frames with the maker that fits it: the doorway eyes have their own, other
  // names go to the camera art. It returns a value, so it can't use ASSERT; an unknown sprite
  // records a failure and gives an empty list, which the callers' size checks then stop on.
  std::vector<rt::gfx::Image> frames_of(const char* sprite) {
    const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(sprite));
    EXPECT_NE(info, nullptr) << sprite;
    return info ? (std::string(sprite) == "sHallwayEyes" ? game::make_hallway_eyes(*info)
                                                         : game::make_camera_art(*info))
                : std::vector<rt::gfx::Image>{};
  }
  rt::Harness h{game::boot()};
};

TEST_F(StageArt, TheCurtainOpensOnSkarvoFrameByFrameAndTheLastCoveIsEmpty) {
  std::vector<rt::gfx::Image> sheet = frames_of("sCameraAnimatronics");
  // The curtain frames run from 12 to 16, so index 16 needs at least 17 images.
  ASSERT_GE(sheet.size(), 17u);
  const int skarvo = game::animatronic_colour(game::anim::Skarvo);
  // Holds the count from the frame before. Frame 0 sets it, then frames 1 to 3 must each show
  // strictly more of his colour than the last; frame 4 is the empty cove and must show none.
  int shown = -1;
  for (int k = 0; k < game::kCoveFrames; ++k) {
    const rt::gfx::Image& frame = sheet[static_cast<size_t>(game::kCoveFirstFrame + k)];
    int seen = count_colour(frame, skarvo);
    if (k == 0) {
      EXPECT_LT(seen, 200) << "the closed curtain hides him";
    } else if (k < 4) {
      EXPECT_GT(seen, shown) << "more of him at frame " << k;
    } else {
      EXPECT_EQ(seen, 0) << "nobody in the cove";
    }
    shown = seen;
    // The camera's own picture shows above the pelmet: the corner is clear.
    EXPECT_EQ(rt::gfx::pixel_alpha(frame.at(4, 4)), 0) << k;
  }
}

TEST_F(StageArt, TheDoorwayEyesGlowInTheirOwnersColours) {
  std::vector<rt::gfx::Image> eyes = frames_of("sHallwayEyes");
  ASSERT_EQ(eyes.size(), 2u);
  for (int f = 0; f < 2; ++f) {
    // Frame 0 belongs to Zibbet and frame 1 to Vimsy. Testing for the other's colour too catches
    // swapped frames, which a count of glowing pixels alone would miss.
    const int mine = game::animatronic_colour(f == 0 ? game::anim::Zibbet : game::anim::Vimsy);
    const int other = game::animatronic_colour(f == 0 ? game::anim::Vimsy : game::anim::Zibbet);
    const rt::gfx::Image& img = eyes[static_cast<size_t>(f)];
    // Two eyes a quarter in from either side, each with a white core.
    for (int x : {img.w / 4, img.w - img.w / 4})
      EXPECT_EQ(img.at(x, static_cast<int>(img.h * 0.35)), rt::gfx::rgba(0xFFFFFF)) << f;
    // Counts the glow, which is the owner's colour mixed with white at 0.35, so searching for the
    // plain colour would not find it. The comparison uses the pixel's colour without its alpha.
    auto tinted = [&](int colour) {
      int n = 0;
      const int glow = rt::gfx::paint::mix_colour(colour, 0xFFFFFF, 0.35);
      for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) n += rt::gfx::pixel_colour(img.at(x, y)) == glow;
      return n;
    };
    EXPECT_GT(tinted(mine), 20) << f;
    EXPECT_EQ(tinted(other), 0) << f;
  }
}

TEST_F(StageArt, TobbinsSixCameraPicturesEachShowHisFigure) {
  std::vector<rt::gfx::Image> pictures = frames_of("sCameras_Tobbin");
  ASSERT_EQ(pictures.size(), 6u);
  const int tobbin = game::animatronic_colour(game::anim::Tobbin);
  // Each picture is checked by itself, so one without the figure can't be hidden by the others,
  // and the index in the message tells which it was.
  for (size_t f = 0; f < pictures.size(); ++f) EXPECT_GT(count_colour(pictures[f], tobbin), 2000) << f;
}

}  // namespace
