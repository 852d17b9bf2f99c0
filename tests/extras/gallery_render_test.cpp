// The character gallery rendered through a real GL context: the grid's silhouettes and badges, a
// subtitle under the portrait, a replay mid-lunge, entry 55's black page and the zoomed view mode.
#include <gtest/gtest.h>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "gallery_support.h"
#include "runtime/gfx/frame.h"
#include "runtime/input.h"
#include "screen_reader.h"

namespace {

namespace anim = game::anim;
using extras_test::GalleryRoom;
using testkit::blue;
using testkit::green;
using testkit::red;

class GalleryScreens : public GalleryRoom {
 protected:
  bool want_gl() const override { return true; }
  void SetUp() override {
    GalleryRoom::SetUp();
    if (!rt::gfx::using_gl()) GTEST_SKIP() << "no GL context on the offscreen driver";
  }
};

bool badge_red(int c) {
  return red(c) > 180 && green(c) < 80 && blue(c) < 90;
}
bool white(int c) {
  return red(c) > 235 && green(c) > 235 && blue(c) > 235;
}
bool black(int c) {
  return red(c) < 12 && green(c) < 12 && blue(c) < 12;
}
int brightness(int c) {
  return red(c) + green(c) + blue(c);
}

// The badge's corner of a tile whose cell is at (x, y), wobble included.
int badge_pixels(const testkit::Screen& s, double x, double y) {
  return s.count(static_cast<int>(x) + 18, static_cast<int>(y) - 2, static_cast<int>(x) + 50,
                 static_cast<int>(y) + 16, badge_red);
}

TEST_F(GalleryScreens, TheGridShowsFacesSilhouettesAndBadgesOnlyUpToVanillaNum) {
  for (int id : {0, 2, 3}) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
  global::UnlockedTrophies[static_cast<size_t>(game::Trophy::EveryChallenge)] = true;  // Marvane alone
  auto& notifs = global::ExtrasNotifs.AnimatronicsNotifs;
  std::fill(notifs.begin(), notifs.end(), true);
  notifs[3] = false;
  ASSERT_NO_FATAL_FAILURE(open_grid());
  h->mouse(-50, -50);
  run(2);
  const testkit::Screen s = testkit::grab("gallery_grid.png");
  double x0, y0, x1, y1, x3, y3;
  grid()->cell_of(0, x0, y0);
  grid()->cell_of(1, x1, y1);
  grid()->cell_of(3, x3, y3);
  EXPECT_GT(badge_pixels(s, x0, y0), 30) << "a new unlocked entry";
  EXPECT_EQ(badge_pixels(s, x3, y3), 0) << "an entry already viewed";
  EXPECT_EQ(badge_pixels(s, x1, y1), 0) << "a locked entry";
  // A locked ID is a dark silhouette, far darker than an unlocked face.
  EXPECT_LT(brightness(s.colour(x1 + 24, y1 + 24)) * 2, brightness(s.colour(x0 + 24, y0 + 26)));
  // Marvane's tile (gallery index 72, above VanillaNum 70) shows no badge though his flag is set.
  grid()->YOffset = grid()->content_height() - 330;
  run(2);
  const testkit::Screen bottom = testkit::grab("gallery_grid_bottom.png");
  double xm, ym;
  grid()->cell_of(game::gallery::kMarvane, xm, ym);
  ASSERT_LT(ym + 48, 360);
  EXPECT_EQ(badge_pixels(bottom, xm, ym), 0);
  EXPECT_GT(bottom.colours(static_cast<int>(xm) + 4, static_cast<int>(ym) + 4, static_cast<int>(xm) + 44,
                           static_cast<int>(ym) + 44),
            3)
      << "his face is shown";
}

TEST_F(GalleryScreens, ALineBeingPlayedShowsItsSubtitleOutlinedUnderThePortrait) {
  global::UnlockedAnimatronics[anim::ZeduzAdis] = true;
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::ZeduzAdis));
  click_voice_button(0);  // the first phone call, a long clip
  h->mouse(600, 20);
  run(20);
  const testkit::Screen s = testkit::grab("gallery_subtitle.png");
  // White letters in a black rim around y 300 under the portrait's centre.
  EXPECT_GT(s.count(250, 270, 610, 302, white), 40);
  EXPECT_GT(s.count(250, 270, 610, 302, black), 80);
  EXPECT_EQ(s.count(360, 305, 610, 330, white), 0) << "the text ends at y 300";
}

TEST_F(GalleryScreens, AReplayLungesAtTheScreenFromItsEdge) {
  global::UnlockedAnimatronics[anim::Tobbin] = true;
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  h->mouse(600, 20);
  run(2);
  const testkit::Screen before = testkit::grab("gallery_before_replay.png");
  click_jumpscare_button(0, 2);  // from the left, below the screen
  run(8);
  const testkit::Screen mid = testkit::grab("gallery_replay.png");
  int changed = 0;
  for (int y = 60; y < 360; y += 4)
    for (int x = 0; x < 640; x += 4) changed += mid.colour(x, y) != before.colour(x, y);
  EXPECT_GT(changed, 2000) << "the body covers much of the screen";
}

TEST_F(GalleryScreens, EntryFiftyFivesDescriptionIsBlackWithHisFidget) {
  global::UnlockedAnimatronics[anim::PsychoFoeGrumwald] = true;
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::PsychoFoeGrumwald));
  h->mouse(600, 20);
  run(2);
  const testkit::Screen s = testkit::grab("gallery_entry55.png");
  EXPECT_TRUE(black(s.colour(600, 40)));
  EXPECT_TRUE(black(s.colour(620, 340)));
  EXPECT_GT(s.colours(200, 40, 500, 320), 3) << "the fidget";
  click_tab(1);
  run(30);
  const testkit::Screen notes = testkit::grab("gallery_entry55_notes.png");
  EXPECT_FALSE(black(notes.colour(600, 40))) << "the room's background is back";
}

TEST_F(GalleryScreens, ViewModeCentresAndZoomsThePortrait) {
  global::UnlockedAnimatronics[anim::Tobbin] = true;
  ASSERT_NO_FATAL_FAILURE(open_grid());
  ASSERT_NO_FATAL_FAILURE(open_entry(anim::Tobbin));
  h->mouse(600, 20);
  run(2);
  const testkit::Screen normal = testkit::grab("gallery_entry.png");
  click(430, 180);
  run(40);
  h->mouse(320, 180);
  rt::input::wheel(1);
  run(20);
  const testkit::Screen zoomed = testkit::grab("gallery_zoomed.png");
  // The panel has gone: its white text window no longer stands at the left.
  EXPECT_GT(normal.count(20, 60, 180, 160, white), 2000);
  EXPECT_LT(zoomed.count(20, 60, 180, 160, white), 100);
  // The portrait fills more of the screen than before.
  const int body = normal.colour(430, 180);
  EXPECT_EQ(zoomed.colour(320, 180), body) << "centred";
  auto figure = [&](const testkit::Screen& s) {
    return s.count(0, 0, 640, 360, [&](int p) { return p == body; });
  };
  EXPECT_GT(figure(zoomed), figure(normal));
}

}  // namespace
