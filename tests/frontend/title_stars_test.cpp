// The completion stars: how many are filled and empty for the trophies held, when the row shows (with the
// title menu's first page only), their colours on the screen, and the beat they give the route characters.
#include <cmath>

#include "foundation/trophy_ids.h"
#include "runtime/gfx/surface.h"
#include "title_support.h"

namespace {

using namespace titletest;
using game::Trophy;

void hold(const std::vector<Trophy>& trophies) {
  for (Trophy t : trophies) global::UnlockedTrophies.at(static_cast<size_t>(t)) = true;
}

const std::vector<Trophy> kFourRouteEndings = {Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding,
                                               Trophy::EvilEnding};

class TitleStars : public TitleScreen {
 protected:
  // Skips the intro and throws the logo off: the menu stands on its "Title" page from frame 86.
  void to_menu() {
    confirm_in(4);
    confirm_in(61);
  }
};

TEST_F(TitleStars, FilledStarsCountTheEndingsAndTheExtrasAndEmptySlotsTheMissingRouteEndings) {
  struct Case {
    const char* what;
    std::vector<Trophy> held;
    int filled, empty;
  } cases[] = {
      {"none held", {}, 0, 4},
      {"only every challenge", {Trophy::EveryChallenge}, 1, 4},
      {"the four route endings", kFourRouteEndings, 4, 1},
      {"the five endings alone",
       {Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding, Trophy::EvilEnding,
        Trophy::UltimateEnding},
       5,
       0},
      {"all seven",
       {Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding, Trophy::EvilEnding,
        Trophy::UltimateEnding, Trophy::EveryChallenge, Trophy::HundredPercent},
       7,
       0},
      {"two endings and total completion",
       {Trophy::GoodEnding, Trophy::UltimateEnding, Trophy::HundredPercent},
       3,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter([&] { hold(c.held); });
    run_to(1);
    ASSERT_NE(stars(), nullptr);
    EXPECT_EQ(stars()->StarAmount, c.filled);
    EXPECT_EQ(stars()->StarEmptyAmount, c.empty);
  }
}

TEST_F(TitleStars, TheRowFadesInWithTheMenusTitlePageOnlyAndNeverWithoutAFilledStar) {
  struct Case {
    const char* what;
    std::vector<Trophy> held;
    bool shows;
  } cases[] = {{"none held", {}, false}, {"one ending", {Trophy::MoneyEnding}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter([&] { hold(c.held); });
    confirm_in(4);
    run_to(60);
    EXPECT_TRUE(stars()->Show);
    EXPECT_EQ(stars()->Alpha, 0) << "no menu yet: the logo is still up";
    confirm_in(61);
    run_to(85);
    EXPECT_EQ(stars()->Alpha, 0);
    run_to(86);  // the menu opens on its title page
    ASSERT_TRUE(rt::instance_exists<oTitleMenu>());
    run_to(150);
    if (c.shows)
      EXPECT_GT(stars()->Alpha, 0.99);
    else
      EXPECT_EQ(stars()->Alpha, 0);
    if (!c.shows) continue;
    rt::instance_first<oTitleMenu>()->CurMenu = "Options";
    run_to(151);
    EXPECT_NEAR(stars()->Alpha, 0.9 * 0.99, 0.02) << "another page: the row fades out";
    run_to(220);
    EXPECT_LT(stars()->Alpha, 0.01);
    rt::instance_first<oTitleMenu>()->CurMenu = "Title";
    run_to(300);
    EXPECT_GT(stars()->Alpha, 0.99);
  }
}

TEST_F(TitleStars, TheRouteCharactersSquashInTimeWithTheBeatTheEvilOneAgainstTheOthers) {
  // A finished ultimate-route run keeps all three characters.
  enter([] {
    global::Route = game::route::kUltimate;
    global::CanContinue = false;
  });
  auto squish_of = [](int image_index) {
    for (oTitle_SpecialCharacter* c : rt::instances_of<oTitle_SpecialCharacter>())
      if (c->ImageIndex == image_index) return c->Squish;
    ADD_FAILURE() << "no character " << image_index;
    return 0.0;
  };
  // The beat clock starts at -2: the first beat (target 0) runs from frame 3 to 40, the second to 78.
  run_to(38);
  EXPECT_NEAR(squish_of(1), 1.03, 0.002);
  EXPECT_NEAR(squish_of(2), 1.03, 0.002);
  EXPECT_NEAR(squish_of(0), 0.97, 0.002);
  run_to(76);
  EXPECT_NEAR(squish_of(1), 0.97, 0.002);
  EXPECT_NEAR(squish_of(0), 1.03, 0.002);
  EXPECT_GT(stars()->DanceOffset, 0.99) << "the stars bob with the same beat";
}

class TitleStarsOnScreen : public TitleStars {};

TEST_F(TitleStarsOnScreen, TheFirstFiveStarsAreWhiteAndTheSixthAndSeventhPink) {
  enter(
      [] {
        hold(kFourRouteEndings);
        hold({Trophy::UltimateEnding, Trophy::EveryChallenge, Trophy::HundredPercent});
      },
      true);
  to_menu();
  run_to(160);
  ASSERT_GT(stars()->Alpha, 0.99);
  int w = 0, hgt = 0;
  std::vector<uint32_t> px = rt::gfx::surface_read(global::UISurface, w, hgt);
  ASSERT_EQ(w, 640);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE("star " + std::to_string(i));
    const double b = i % 2 == 0 ? -1 : 1;
    const int sx = 27 + 40 * i, sy = static_cast<int>(std::lround(28 + 4 * stars()->DanceOffset * b));
    const uint32_t p = px.at(static_cast<size_t>(sy) * w + sx);
    const int r = p & 255, g = (p >> 8) & 255, bl = (p >> 16) & 255;
    EXPECT_GE(r, 250);
    if (i < 5) {
      EXPECT_GE(g, 250);
      EXPECT_GE(bl, 250);
    } else {
      EXPECT_NEAR(g, 0xB6, 4);
      EXPECT_NEAR(bl, 0xC6, 4);
    }
  }
  // Past the row, the veiled world: no eighth star.
  const uint32_t past = px.at(static_cast<size_t>(28) * w + 27 + 40 * 7);
  EXPECT_LT(past & 255, 40);
}

}  // namespace
