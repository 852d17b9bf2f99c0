// The watchers' placeholder pictures: the sticky note naming Skrindle's camera, the phantoms and
// Fizzlewick in their owners' colours, and the foregrounds of Fizzlewick's cameras.
#include <gtest/gtest.h>

#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "roster/watchers/art/watchers_art.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"

namespace {

// Only pixels that equal the packed colour exactly are counted; a blended or shaded edge does not
// add to the number.
int count_colour(const rt::gfx::Image& img, int colour) {
  int n = 0;
  for (uint32_t p : img.px) n += p == rt::gfx::rgba(colour);
  return n;
}

// Any alpha above zero counts, so half-transparent pixels are included.
int count_opaque(const rt::gfx::Image& img) {
  int n = 0;
  for (uint32_t p : img.px) n += rt::gfx::pixel_alpha(p) > 0;
  return n;
}

class WatchersArt : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  // Paints a sprite's frames from the watchers' own painters first and falls back to the general
  // camera art when they have none for it. An unknown name fails the test and gives an empty list,
  // so callers must check the size before they index.
  std::vector<rt::gfx::Image> frames_of(const std::string& name) {
    const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
    EXPECT_NE(info, nullptr) << name;
    if (!info) return {};
    std::vector<rt::gfx::Image> frames = rt::gfx::paint::paint_from(game::watchers_art(), *info);
    if (frames.empty()) frames = game::make_camera_art(*info);
    EXPECT_EQ(static_cast<int>(frames.size()), info->frames) << name;
    return frames;
  }
  rt::Harness h{game::boot()};
};

TEST_F(WatchersArt, TheStickyNoteReadsTheCameraOnFramesOneToEightAndIsBlankWhenIdle) {
  EXPECT_EQ(game::sticky_note_text(3), "CAM 3");
  EXPECT_EQ(game::sticky_note_text(0), "");
  EXPECT_EQ(game::sticky_note_text(11), "");
  std::vector<rt::gfx::Image> note = frames_of("sSkrindleStickyNote");
  ASSERT_EQ(note.size(), 12u);
  const int ink = 0x202020;
  for (int f = 1; f <= 8; ++f) {
    EXPECT_GT(count_colour(note[static_cast<size_t>(f)], ink), 20) << f;
    // Frame 1 is the reference the others are compared with, so it is not compared with itself.
    if (f > 1) {
      EXPECT_NE(note[static_cast<size_t>(f)].px, note[1].px) << "frame " << f << " names its own camera";
    }
  }
  // No ink means no text, while more than 1600 opaque pixels show that the paper itself is still
  // drawn.
  EXPECT_EQ(count_colour(note[11], ink), 0);
  EXPECT_GT(count_opaque(note[11]), 40 * 40) << "still a note on the wall";
}

TEST_F(WatchersArt, CameraFiguresShowTheirOwnersColourAndTheForegroundsNone) {
  // The frame range includes both ends.
  struct Case {
    std::string sprite;
    int from, to, id;
  } cases[] = {{"sCameras_Phantoms", 0, 5, game::anim::Phantoms},
               {"sJunkabelle", 0, 0, game::anim::Junkabelle},
               {"sFizzlewick", 0, 8, game::anim::Fizzlewick},
               {"sRufflin", 0, 0, game::anim::Rufflin},
               {"sCameras_NightmareBB", 0, 1, game::anim::NightmareBB}};
  for (const Case& c : cases) {
    std::vector<rt::gfx::Image> frames = frames_of(c.sprite);
    int colour = game::animatronic_row(c.id)->colour;
    // The second bound keeps a sprite with too few frames from being read past its end; frames_of
    // has already reported the wrong count.
    for (int f = c.from; f <= c.to && f < static_cast<int>(frames.size()); ++f)
      EXPECT_GT(count_colour(frames[static_cast<size_t>(f)], colour), 500) << c.sprite << " " << f;
  }
  std::vector<rt::gfx::Image> wick = frames_of("sFizzlewick");
  ASSERT_EQ(wick.size(), 13u);
  int colour = game::animatronic_row(game::anim::Fizzlewick)->colour;
  // Frames 5 to 8 stand on cameras 2, 3, 7, 8, whose foregrounds are frames 9 to 12: each covers some
  // of the figure and leaves the rest to be seen.
  for (int f = 9; f <= 12; ++f) {
    const rt::gfx::Image& fg = wick[static_cast<size_t>(f)];
    // Four frames back is the figure for the same camera: 9 pairs with 5 on camera 2, and 12 with
    // 8 on camera 8.
    const rt::gfx::Image& figure = wick[static_cast<size_t>(f - 4)];
    EXPECT_EQ(count_colour(fg, colour), 0) << f;
    int covered = 0, seen = 0;
    // One index serves both pictures, so they must have the same size. Pixels outside the figure
    // are passed over, and the rest split into hidden and visible.
    for (size_t i = 0; i < fg.px.size(); ++i) {
      if (rt::gfx::pixel_alpha(figure.px[i]) == 0) continue;
      (rt::gfx::pixel_alpha(fg.px[i]) > 0 ? covered : seen) += 1;
    }
    EXPECT_GT(covered, 300) << f;
    EXPECT_GT(seen, 3000) << f;
  }
}

}  // namespace
