// The concept-art page and the music player drawn through GL on the offscreen driver: the list's "new"
// badges beside unlocked rows only, the selected piece shown in its box, the progress bar filled as far
// as the track has played, and the stage lit only while a track plays.
#include <gtest/gtest.h>

#include <memory>

#include "extras/conceptart/concept_art_gallery.h"
#include "extras/music/music_player.h"
#include "gl_harness.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using testkit::blue;
using testkit::green;
using testkit::red;

class ExtrasPagesPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = rt::make_temp_dir("ng-extras-gl-");
    ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir));
    h->goto_room("Extras");
    h->run(40);
  }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  // Opens the page of the tile whose middle is at (x, y) and lets it slide in.
  void open(double x, double y) {
    h->click(x, y);
    h->run(60);
  }
  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

bool badge_red(int c) {
  return red(c) > 180 && green(c) < 90 && blue(c) < 90;
}

TEST_F(ExtrasPagesPicture, BadgesStandBesideUnlockedRowsAndTheSelectedPieceFillsItsBox) {
  open(320, 122);
  auto* page = rt::instance_first<game::oExtras_ConceptArtGallery>();
  ASSERT_NE(page, nullptr);
  page->switch_page(8);  // 800 x 600, fitted to 404 x 303 around (430, 180)
  h->run(60);
  const testkit::Screen s = testkit::grab("concept_art.png");
  const auto badge_at = [&](int row) {
    return s.count(189, 33 + 14 * (row - 1), 198, 41 + 14 * (row - 1), badge_red);
  };
  EXPECT_GT(badge_at(1), 10) << "an unlocked piece not yet seen";
  EXPECT_EQ(badge_at(6), 0) << "a locked row";
  EXPECT_EQ(badge_at(8), 0) << "the piece just seen";
  // The sheet's rim, 3 pixels of dark brown, just inside the fitted box's left and right edges.
  const auto rim = [](int c) { return red(c) < 110 && red(c) > 50 && blue(c) < 70; };
  EXPECT_GT(s.count(228, 100, 232, 260, rim), 100);
  EXPECT_GT(s.count(628, 100, 632, 260, rim), 100);
  EXPECT_EQ(s.count(236, 100, 240, 260, rim), 0) << "the sheet's paper inside the rim";
}

TEST_F(ExtrasPagesPicture, TheBarFillsAsFarAsTheTrackHasPlayedAndTheStageLightsWhileItPlays) {
  open(520, 268);
  auto* page = rt::instance_first<game::oExtras_MusicPlayer>();
  ASSERT_NE(page, nullptr);
  const auto black = [](int c) { return red(c) < 40 && green(c) < 40 && blue(c) < 40; };
  h->run(1);
  const testkit::Screen idle = testkit::grab("music_idle.png");
  // (The bar's box has a dark left edge up to x 301.)
  EXPECT_EQ(idle.count(302, 343, 632, 344, black), 0) << "nothing plays: an empty bar";
  // The lamps over the stage and the curtains: dark while nothing plays.
  EXPECT_LT(red(idle.colour(300, 44)), 100);
  EXPECT_LT(red(idle.colour(236, 150)), 110);

  h->click(100, 93);  // a track of 150 seconds
  h->run(2);
  rt::audio_sound_set_track_position(page->MusicPlaying, 75);
  h->run(1);
  const testkit::Screen half = testkit::grab("music_half.png");
  EXPECT_NEAR(half.count(302, 343, 632, 344, black), 165 - 4, 3) << "half of the bar's 330 pixels";
  EXPECT_GT(red(half.colour(300, 44)), 200) << "a lamp lit";
  EXPECT_GT(red(half.colour(236, 150)), 150) << "the curtains lit";
}

}  // namespace
