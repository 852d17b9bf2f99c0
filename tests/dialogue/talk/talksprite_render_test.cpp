// Talk sprites drawn through a real GL context, over a white backdrop: the band under the box even for
// an actor without art, and two actors in the middle of a switch above an open dialogue box.
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/box/text_box.h"
#include "dialogue/talk/talksprite.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "screen_reader.h"

namespace {

// Paints the whole room white behind everything, so what the actors paint shows.
class oWhiteBackdrop : public rt::Instance {
  NG_OBJECT(oWhiteBackdrop, rt::Instance)
  void on_draw() override {
    rt::draw_set_colour(rt::c_white);
    rt::draw_rectangle(0, 0, 640, 360, false);
  }
};

bool black(int c) {
  return testkit::red(c) < 25 && testkit::green(c) < 25 && testkit::blue(c) < 25;
}
bool white(int c) {
  return testkit::red(c) > 230 && testkit::green(c) > 230 && testkit::blue(c) > 230;
}

class RenderedTalksprites : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    rt::register_type<oWhiteBackdrop>();
    h->goto_room(testkit::plain_room());
    rt::instance_create_depth<oWhiteBackdrop>(0, 0, 1000);
  }
  game::oTalksprite* actor(const char* art) {
    auto* t = rt::instance_create_depth<game::oTalksprite>(960, 0, 50);
    t->sprite_index = rt::sprite_find(art);
    return t;
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(RenderedTalksprites, AnActorWithoutArtStillDrawsTheBandThatSinksAsItLeaves) {
  auto* t = actor("sNOTHING");
  h->run(80);
  testkit::Screen s = testkit::grab("talksprite_band.png");
  EXPECT_TRUE(white(s.colour(320, 200))) << "no art above the band";
  EXPECT_EQ(s.count(0, 234, 640, 360, black), 640 * 126) << "the band from 232 down, full width";
  t->x = 480;  // the frame moves it to 464: the band starts 129 x 144 / 320 lower, at 290
  h->run(1);
  testkit::Screen away = testkit::grab("talksprite_band_sinking.png");
  EXPECT_TRUE(white(away.colour(320, 285)));
  EXPECT_TRUE(black(away.colour(320, 300)));
}

TEST_F(RenderedTalksprites, TwoActorsMidSwitchStandAboveTheOpenBox) {
  auto* t = actor("sTalksprites_Brevin");
  t->SecondarySprite = rt::sprite_find("sTalksprites_Marrit");
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text(*box, "Test");
  h->run(60);
  t->switch_chars(3, 1);
  h->run(6);
  ASSERT_GT(t->CharOffset, 100);
  ASSERT_LT(t->CharOffset, 540);
  testkit::Screen s = testkit::grab("talksprites_switching.png");
  const int primary = static_cast<int>(320 + t->CharOffset), secondary = primary - 640;
  EXPECT_FALSE(white(s.colour(primary, 112))) << "the primary's head";
  EXPECT_FALSE(white(s.colour(secondary, 112))) << "the secondary's head";
  EXPECT_TRUE(white(s.colour((primary + secondary) / 2, 112))) << "the gap between them";
  EXPECT_TRUE(white(s.colour(320, 300))) << "the open box over the band";
}

}  // namespace
