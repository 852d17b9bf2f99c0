// The microgame box: typing, pauses, delays and easing that follow its speed, a page start that runs
// only the page's action, no darkening, and a speed put back to 1 by the scene a choice opens.
#include <cmath>

#include "box_support.h"
#include "dialogue/box/text_box_grumwald.h"
#include "foundation/ui_functions.h"

namespace boxtest {
namespace {

class Microgame : public BoxRig {
 protected:
  // A microgame box with a scene framed by empty opening and closing pages, typing at speed.
  game::oTextBox_Grumwald* open_fast(const std::function<void(game::oTextBox&)>& scene, double speed) {
    auto* box = rt::instance_create_depth<game::oTextBox_Grumwald>(0, 0, 0);
    box->add_page("", "");
    scene(*box);
    box->add_page("", "");
    box->TextSpeed = speed;
    return box;
  }
};

TEST_F(Microgame, AtSpeedElevenTenthsAnElevenLetterPageIsTypedAfterTenFrames) {
  auto* box = open_fast([](game::oTextBox& b) { b.add_page("abcdefghijk", "Grumwald"); }, 1.1);
  h.run(1);
  ASSERT_EQ(box->TextPage, 1);
  h.run(9);
  EXPECT_FALSE(box->fully_typed()) << "after 9 typing frames";
  h.run(1);
  EXPECT_TRUE(box->fully_typed()) << "after 10 typing frames";
}

TEST_F(Microgame, ItEasesByTheFixedFractionTakenSpeedTimes) {
  struct Case {
    double speed;
    double share;  // of the remaining distance the text box covers in a frame
  };
  for (const Case& c : {Case{1, 0.2}, Case{1.1, 1 - std::pow(0.8, 1.1)}, Case{3, 1 - 0.512}}) {
    rt::instance_destroy_all<game::oTextBox>();
    auto* box = open_fast([](game::oTextBox& b) { b.add_page("Hello", "Grumwald"); }, c.speed);
    h.run(1);  // onto the named page
    box->CurrentTextboxY = 361;
    box->CurrentNameboxY = 640;
    box->OptionArrowOffset = 1;  // the hand heads for choice 0
    h.run(1);
    EXPECT_NEAR(361 - box->CurrentTextboxY, (361 - 232) * c.share, 1e-9) << "speed " << c.speed;
    EXPECT_NEAR(640 - box->CurrentNameboxY, (640 - 176) * c.share, 1e-9) << "speed " << c.speed;
    EXPECT_NEAR(box->OptionArrowOffset, std::pow(0.5, c.speed), 1e-9) << "speed " << c.speed;
  }
  EXPECT_NEAR(1 - std::pow(0.8, 1.1), 0.218, 0.001);
}

TEST_F(Microgame, AtSpeedTwoAShownCommaPausesFiveFramesAndAPassedOneNeither) {
  // Speed 2 shows letters 2, 4, 6...: a comma at 4 is shown and pauses, a comma at 3 is passed over.
  struct Case {
    const char* text;
    std::vector<std::string> second_frame;  // the sounds as letter 4 shows
    int paused;                             // frames letter 4 stays the last shown
  };
  const std::vector<std::string> brevin = {"voc_tsBrevin"}, plain = {"voc_tsDefault"};
  for (const Case& c : {Case{"abc,efgh", plain, 5}, Case{"ab,defgh", brevin, 0}}) {
    rt::instance_destroy_all<game::oTextBox>();
    auto* box = open_fast([&](game::oTextBox& b) { b.add_page(c.text, "Brevin"); }, 2);
    h.run(1);
    EXPECT_EQ(frame(), brevin) << c.text << ": letter 2";
    EXPECT_EQ(frame(), c.second_frame) << c.text << ": letter 4";
    ASSERT_EQ(box->TextDrawChar, 4) << c.text;
    int paused = 0;
    while (paused < 20 && frame().empty() && box->TextDrawChar == 4) ++paused;
    EXPECT_EQ(paused, c.paused) << c.text;
    EXPECT_EQ(box->TextDrawChar, 6) << c.text;
  }
}

TEST_F(Microgame, ADelayHasRunOutOnceItIsAtOrBelowZero) {
  auto* box = open_fast(
      [](game::oTextBox& b) {
        b.add_page("Wait", "");
        b.set_delay(b.TextPageNumber - 1, 60);
        b.add_page("Next", "");
      },
      1.1);
  h.run(1);  // the page starts and its countdown takes its first step
  ASSERT_EQ(box->TextPage, 1);
  h.run(53);
  EXPECT_NEAR(box->current_delay(), 0.6, 1e-9) << "54 steps of 1.1";
  confirm();
  EXPECT_EQ(box->TextPage, 1) << "the delay still ran as the frame began";
  EXPECT_LT(box->current_delay(), 0) << "fractional steps pass 0 rather than land on it";
  box->TextDrawChar = 4;
  confirm();
  EXPECT_EQ(box->TextPage, 2) << "advanced once 55 steps have run";
}

TEST_F(Microgame, APageStartRunsItsActionButNoScriptCommand) {
  int actions = 0, commands = 0;
  auto* box = open_fast(
      [&](game::oTextBox& b) {
        b.add_function([&](game::oTextBox&) { ++actions; });
        b.add_page("One", "");
        b.set_command(b.TextPageNumber - 1,
                      {[&](game::oTextBox&, const std::optional<rt::Value>&) { ++commands; }, std::nullopt});
      },
      1);
  h.run(1);
  ASSERT_EQ(box->TextPage, 1);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(commands, 0);
}

TEST_F(Microgame, AChoiceOpensTheNextSceneAtSpeedOne) {
  auto* box = open_fast(
      [](game::oTextBox& b) {
        b.add_page("Pick", "");
        b.add_option("Yes", "Test2");
      },
      2.5);
  h.run(1);
  box->TextDrawChar = 4;
  confirm();
  EXPECT_EQ(box->TextSpeed, 1);
  const double before = box->TextDrawChar;
  h.run(1);
  EXPECT_EQ(box->TextDrawChar - before, 1) << "the new scene types one letter a frame";
}

TEST_F(Microgame, ItCountsWhereverADialogueBoxIsLookedFor) {
  EXPECT_FALSE(rt::instance_exists<game::oTextBox>());
  auto* box = open_fast([](game::oTextBox& b) { b.add_page("Hi", ""); }, 1);
  EXPECT_TRUE(rt::instance_exists<game::oTextBox>());
  EXPECT_EQ(rt::instance_number<game::oTextBox>(), 1);
  EXPECT_TRUE(box->get_field("TextSpeed").has_value());
}

}  // namespace
}  // namespace boxtest
