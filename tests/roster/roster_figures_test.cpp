// The roster's placeholder art: figures in each ID's colour and the camera sheets painted from their table.
#include <gtest/gtest.h>

#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

// Counts the pixels whose full value equals rgba(colour), so a shaded or blended pixel is left
// out. Both corners of the box are inclusive, and the box is clipped to the picture: the 1 << 20
// defaults therefore mean the whole image.
int count_colour(const rt::gfx::Image& img, int colour, int x0 = 0, int y0 = 0, int x1 = 1 << 20,
                 int y1 = 1 << 20) {
  int n = 0;
  for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x)
      n += img.at(x, y) == rt::gfx::rgba(colour);
  return n;
}

// The box is columns 50 to 129 and rows 20 to 179, so the two side counts, 0 to 49 and 130 to 199,
// meet it without sharing a column.
TEST(RosterFigures, AFigureStandsInItsBoxInItsIdsColourAndTheLabelJoinsNameAndCaption) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  rt::gfx::Image img(200, 200, 0);
  game::paint_roster_figure(img, {50, 20, 129, 179}, game::anim::Zibbet, "Dining Area");
  int colour = game::animatronic_row(game::anim::Zibbet)->colour;
  // The box is 80 by 160, or 12800 pixels; integer division by 6 makes the bar 2133, so the colour
  // must fill about a sixth of it.
  EXPECT_GT(count_colour(img, colour, 50, 20, 129, 179), 80 * 160 / 6);
  EXPECT_EQ(count_colour(img, colour, 0, 0, 49, 199), 0) << "nothing left of the box";
  EXPECT_EQ(count_colour(img, colour, 130, 0, 199, 199), 0) << "nothing right of the box";
  EXPECT_EQ(game::roster_label(game::anim::Zibbet, "Dining Area"), "Zibbet - Dining Area");
  // An empty caption drops the " - " separator as well.
  EXPECT_EQ(game::roster_label(game::anim::Vimsy, ""), "Vimsy");
}

TEST(RosterFigures, EveryCameraSheetRowNamesAFrameOfItsSpriteAndABoxInsideThePicture) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  std::vector<std::string> names = game::camera_art_names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    // A negative id means the name is unknown, and the assertion stops the test before that id is
    // used for a lookup.
    int id = rt::sprite_find(name);
    ASSERT_GE(id, 0) << name << " is in the camera table but in no manifest";
    const rt::SpriteInfo* info = rt::sprite_info(id);
    ASSERT_NE(info, nullptr);
    std::vector<rt::gfx::Image> frames = game::make_camera_art(*info);
    // The sheet must give one image for each frame the sprite declares, since callers index it by
    // frame number.
    ASSERT_EQ(static_cast<int>(frames.size()), info->frames) << name;
  }
}

TEST(RosterFigures, TheSharedCameraSheetShowsEachListedFrameInItsOwnersColour) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  const rt::SpriteInfo* sheet = rt::sprite_info(rt::sprite_find("sCameraAnimatronics"));
  ASSERT_NE(sheet, nullptr);
  std::vector<rt::gfx::Image> frames = game::make_camera_art(*sheet);
  struct Case {
    int frame, id;
  };
  // The frame numbers index the sheet directly, so it has to hold at least 28 images for frame 27.
  for (Case c : {Case{6, game::anim::Zibbet}, Case{9, game::anim::Vimsy}, Case{27, game::anim::Coilwick}}) {
    int colour = game::animatronic_row(c.id)->colour;
    EXPECT_GT(count_colour(frames[static_cast<size_t>(c.frame)], colour), 500) << "frame " << c.frame;
  }
  // An assertion ends the test at the first pixel that is not clear, instead of reporting
  // thousands of them.
  for (uint32_t p : frames[0].px) ASSERT_EQ(rt::gfx::pixel_alpha(p), 0) << "a frame without a row is clear";
}

}  // namespace
