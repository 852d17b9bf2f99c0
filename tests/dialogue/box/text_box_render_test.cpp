// The dialogue box drawn through a real GL context: the test scene's question page with its name box,
// its letters and the choice panel, in a room of the world pass and on the title screen's UI surface.
#include <memory>

#include "box_support.h"
#include "plain_room.h"
#include "runtime/gfx/frame.h"
#include "screen_reader.h"

namespace boxtest {
namespace {

bool white(int c) {
  return testkit::red(c) > 230 && testkit::green(c) > 230 && testkit::blue(c) > 230;
}
bool black(int c) {
  return testkit::red(c) < 25 && testkit::green(c) < 25 && testkit::blue(c) < 25;
}

class RenderedBox : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    const std::string room = GetParam();
    h->goto_room(room == "PlainTestRoom" ? testkit::plain_room() : room);
  }
  void press(int key) {
    h->press(key);
    h->run(1);
    h->release(key);
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_P(RenderedBox, TheQuestionPageShowsItsNameLettersAndChoices) {
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text(*box, "Test");
  h->run(1);
  for (int i = 0; i < 4; ++i) press(kSpace);  // pages 1 and 2, shown whole and left
  ASSERT_EQ(box->TextPage, 3);
  press(kSpace);  // page 3 whole
  h->run(40);     // the box, the name box and the choice panel settle
  testkit::Screen s = testkit::grab(std::string("text_box_") + GetParam() + ".png");

  EXPECT_TRUE(white(s.colour(320, 231))) << "the light edge above the text box";
  EXPECT_TRUE(white(s.colour(320, 300))) << "the text box itself is light";
  EXPECT_GT(s.count(16, 248, 620, 340, black), 80) << "black letters on it";
  EXPECT_TRUE(black(s.colour(6, 205))) << "the name box is dark";
  EXPECT_GT(s.count(14, 190, 60, 222, white), 20) << "its name in white";
  EXPECT_TRUE(black(s.colour(8, 120))) << "the choice panel";
  EXPECT_GT(s.count(40, 12, 100, 40, white), 20) << "\"Buy\"";
  EXPECT_GT(s.count(40, 44, 100, 72, white), 20) << "\"Sell\"";
  EXPECT_GT(s.count(12, 20, 30, 34, white), 10) << "the hand on the first choice";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RenderedBox, ::testing::Values("PlainTestRoom", "TitleScreenMap"));

}  // namespace
}  // namespace boxtest
