// What the player sees of the platformer boss night, rendered: the raised handheld on the title, a level
// card, and the office with the handheld lowered, its close-up of the guard and the jaw half shut.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bosses/platformer/platformer_support.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "office/night/night_state.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace platformertest {
namespace {

namespace screen = game::merrytide_screen;
using testkit::grab;
using testkit::Screen;

bool lightest(int c) {
  return shade(c) == 0;
}
bool darkest(int c) {
  return shade(c) == 3;
}

class PlatformerScreen : public PlatformerNight {
 public:
  // The night's fade-in from black over, the handheld raised and its slide over.
  void raise() {
    h->run(180);
    tap(game::slot::Monitor);
    h->run(40);
  }
};

TEST_F(PlatformerScreen, TheRaisedHandheldShowsTheTitleAndALevelCard) {
  start({"Custom", 1, 1}, {}, true);
  remove_cast();
  game::oMerrytideDrawer* d = rt::instance_first<game::oMerrytideDrawer>();
  ASSERT_NE(d, nullptr);
  d->Screen = screen::kTitle;
  d->Timer = 0;
  d->FadeVal = 0;
  raise();
  Screen title = grab("platformer_title.png");
  // The handheld's screen at twice its size from (160, 36): the light sky, the dark title box.
  EXPECT_GT(title.count(160, 36, 480, 60, lightest), 4000) << "the sky over the title";
  EXPECT_GT(title.count(200, 70, 440, 150, darkest), 8000) << "the title's box";

  d->Level = 2;
  d->Screen = screen::kLevelOpen;
  d->Timer = 60;
  h->run(1);
  Screen card = grab("platformer_card.png");
  EXPECT_GT(card.count(160, 36, 480, 130, darkest), 25000) << "a dark card";
  EXPECT_GT(card.count(170, 138, 270, 160, lightest), 60) << "\"LEVEL 2\"";
  EXPECT_GT(card.count(170, 186, 400, 208, lightest), 150) << "\"BUNNYHOP MOUNTAIN\"";
  EXPECT_EQ(card.count(170, 170, 400, 184, lightest), 0) << "nothing between the lines";
}

TEST_F(PlatformerScreen, LoweredTheOfficeShowsTheCloseUpOfTheGuardAndTheJawHalfShut) {
  start({"Custom", 1, 1}, {}, true);
  remove_cast();
  empty_level();
  game::oMerrytideDrawer* d = rt::instance_first<game::oMerrytideDrawer>();
  ASSERT_NE(d, nullptr);
  rt::instance_create_depth<oMTD_Guard>(d->x, d->y, 0);
  h->run(220);  // the night's fade-in from black over
  Screen open = grab("platformer_office_open.png");
  global::Temperature = 38;
  heat()->GrumwaldLevel = (38.0 - 35) / 5 - heat()->RiseRate / 300;  // as if risen from 35
  h->run(1);
  Screen jaw = grab("platformer_office_jaw.png");
  ASSERT_NEAR(controller()->JawLevel, 0.6, 0.01);
  // The close-up: an 80x80 piece of the level (its light sky) at the bottom centre, in its frame.
  EXPECT_GT(open.count(290, 280, 350, 340, lightest), 2500) << "the level in the close-up";
  // The jaw's teeth hang down to y 130 and rise from 230 (s = 230 at 0.6): the middle stays clear.
  auto teeth = [](const Screen& s, int y) {
    int n = 0;
    for (int x = 220; x < 420; x += 2) n += testkit::red(s.colour(x, y)) > 150 && testkit::green(s.colour(x, y)) > 120;
    return n;
  };
  EXPECT_GT(teeth(jaw, 112), 30) << "the upper teeth";
  EXPECT_GT(teeth(jaw, 246), 30) << "the lower teeth";
  EXPECT_LT(teeth(jaw, 180), 5) << "the gap between the halves";
  EXPECT_LT(teeth(open, 112) + teeth(open, 246), 5) << "no jaw below 35 degrees";
}

}  // namespace
}  // namespace platformertest
