// The story pictures on the screen, rendered through a real GL context: a hidden slide show leaves the
// screen as it was, a shown one covers it; the slash card's letters turn its picture red where they
// cross it. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <memory>

#include "location_stand_ins.h"
#include "plain_room.h"
#include "runtime/gfx/frame.h"
#include "scenes/pictures/coilwick_slash_cutscene.h"
#include "scenes/pictures/qve_cutscene.h"
#include "screen_reader.h"

namespace {

using game::oCoilwickSlashCutscene;
using game::oQVECutscene;
using testkit::blue;
using testkit::green;
using testkit::red;

class StoryPicturesRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    h->goto_room(testkit::plain_room());
    h->run(1);
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(StoryPicturesRender, AHiddenSlideShowLeavesTheScreenAndAShownOneCoversIt) {
  const testkit::Screen before = testkit::grab("slides_before.png");
  auto* q = rt::instance_create_depth<oQVECutscene>(0, 0, 0);
  h->run(30);
  const testkit::Screen hidden = testkit::grab("slides_hidden.png");
  int changed = 0;
  for (int y = 10; y < 360; y += 40)
    for (int x = 10; x < 640; x += 40) changed += hidden.colour(x, y) != before.colour(x, y);
  EXPECT_EQ(changed, 0) << "FadeTarget 0: nothing shows";
  q->FadeTarget = 1;
  h->run(130);
  const testkit::Screen shown = testkit::grab("slides_shown.png");
  changed = 0;
  for (int y = 10; y < 360; y += 40)
    for (int x = 10; x < 640; x += 40) changed += shown.colour(x, y) != before.colour(x, y);
  EXPECT_GT(changed, 120) << "the slide fills the screen";
  EXPECT_GT(shown.colours(0, 0, 640, 360), 8) << "a picture, not a fill";
}

TEST_F(StoryPicturesRender, TheSlashCardsLettersRedTheirPictureWhereTheyCrossIt) {
  auto* card = rt::instance_create_depth<oCoilwickSlashCutscene>(0, 0, 0);
  h->run(110);  // the spring at rest, the letters all but still, no cover yet
  ASSERT_LT(card->Alpha, 0);
  const testkit::Screen s = testkit::grab("slash_card.png");
  // The first letter's upright, and the picture away from every letter.
  const int letter = s.colour(67, 150), picture = s.colour(600, 40);
  EXPECT_GT(red(letter), 200);
  EXPECT_LT(green(letter) + blue(letter), 40);
  EXPECT_LT(red(picture), 80) << "the picture itself is not red";
}

}  // namespace
