// The page model a scene builds: flags written before and after a page, the letter styles' range rules,
// the scene helpers, and the test scenes run through a box.
#include "box_support.h"
#include "dialogue/box/scene_helpers.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "freeroam/location_globals.h"

namespace boxtest {
namespace {

using PageModel = BoxRig;

// The rig adds an empty page 0 first, so inside the scene TextPageNumber starts at 1. Before a
// page is added that number is the index it will get, and afterwards the same page is
// TextPageNumber - 1. The flags on both sides of "one" therefore all land on page 1.
TEST_F(PageModel, FlagsWrittenBeforeOrAfterAPageStandAndTheLaterWriteWins) {
  auto* box = open([](game::oTextBox& b) {
    b.set_delay(b.TextPageNumber, 5);
    b.set_skip(b.TextPageNumber, true);
    b.set_lock(b.TextPageNumber, true);
    b.add_function([](game::oTextBox& running) { running.SalvageID = 12; });
    b.add_page("one", "");
    b.set_hide(b.TextPageNumber - 1, true);
    b.set_skip(b.TextPageNumber - 1, false);
    b.add_page("two", "");
  });
  EXPECT_EQ(box->Delay[1], 5);
  EXPECT_TRUE(box->Hide[1]);
  EXPECT_FALSE(box->Skip[1]) << "written after the page, the later write";
  EXPECT_TRUE(box->Lock[1]);
  EXPECT_TRUE(box->Function[1]);
  for (size_t p : {0u, 2u, 3u}) {
    EXPECT_EQ(box->Delay[p], 0) << p;
    EXPECT_FALSE(box->Hide[p] || box->Skip[p] || box->Lock[p]) << p;
    EXPECT_FALSE(box->Function[p]) << p;
  }
  // The opening page, "one", "two" and the closing page.
  EXPECT_EQ(box->TextPageNumber, 4);
}

// Both ends of a range are included, and the range is cut to letters 0 to 5: -3 to 1 styles
// letters 0 and 1, and 5 to 5000 just the last. A reversed range, or one starting past the end,
// styles nothing.
TEST_F(PageModel, StylesTouchOnlyThePageAddedLastWithinItsLetters) {
  struct Case {
    int first, last;
    std::string expected;  // S for each shaking letter of "abcdef", . for the others
  };
  for (const Case& c : {Case{0, 999, "SSSSSS"}, Case{2, 3, "..SS.."}, Case{4, 2, "......"},
                        Case{-3, 1, "SS...."}, Case{5, 5000, ".....S"}, Case{6, 999, "......"}}) {
    auto* box = open([&](game::oTextBox& b) {
      b.add_page("abcdef", "");
      b.text_effect(c.first, c.last, "Shake");
    });
    std::string got;
    for (const std::string& e : box->Styles[1].effect) got += e == "Shake" ? 'S' : '.';
    EXPECT_EQ(got, c.expected) << c.first << " to " << c.last;
    rt::instance_destroy(box);
  }
}

// Unlike the page flags, the style calls take no page number and act on the page already added. A
// style must therefore follow its add_page.
TEST_F(PageModel, AStyleWrittenBeforeItsPageIsLost) {
  auto* box = open([](game::oTextBox& b) {
    b.add_page("first", "");
    b.text_color(0, 999, 255);  // meant for the next page: lands on this one
    b.text_font(0, 1, 3);
    b.add_page("second", "");
    b.text_effect(0, 999, "Spin");
  });
  for (int c : box->Styles[1].colour) EXPECT_EQ(c, 255);
  EXPECT_EQ(box->Styles[1].font[1], 3);
  // The font range 0 to 1 ends before letter 2, which keeps the default font.
  EXPECT_EQ(box->Styles[1].font[2], global::FontHanddrawn);
  for (int c : box->Styles[2].colour) EXPECT_EQ(c, 3354368) << "the second page keeps the darkest colour";
  for (const std::string& e : box->Styles[1].effect) EXPECT_EQ(e, "");
  for (const std::string& e : box->Styles[2].effect) EXPECT_EQ(e, "Spin");
  // Six values, one for each letter of "second".
  EXPECT_EQ(box->Styles[2].y_offset, std::vector<double>(6, 4));
}

// A choice opens its next scene in the same box, so initialize has to clear pages and options
// while values such as SalvageID carry over. Text is left with one empty entry rather than none.
TEST_F(PageModel, InitializeEmptiesThePagesButKeepsSceneValues) {
  auto* box = open([](game::oTextBox& b) {
    b.add_page("a", "X");
    b.add_option("Go", "Test2");
    b.SalvageID = 9;
  });
  box->TextBoxSprite = -1;
  box->initialize();
  EXPECT_EQ(box->TextPageNumber, 0);
  EXPECT_EQ(box->TextOptionNumber, 0);
  EXPECT_EQ(box->Text, std::vector<std::string>{""});
  EXPECT_EQ(box->SalvageID, 9);
  EXPECT_EQ(box->TextBoxSprite, -1);
}

TEST_F(PageModel, TheSalvagePromptOfAScrapWarnsTwiceAndOffersTheSpecialYes) {
  struct Case {
    int id;
    int pages;
    const char* yes;
  };
  for (const Case& c : {Case{33, 3, "Salvage_Yes_Special"}, Case{6, 1, "Salvage_Yes"}}) {
    // Boxes and sheets of the case before are removed, so that instance_first below finds this
    // case's sheet and a single box takes the key presses.
    rt::instance_destroy_all<game::oTextBox>();
    rt::instance_destroy_all<oSalvageSheet>();
    auto* box = open([&](game::oTextBox& b) { b.salvage_options(c.id); });
    EXPECT_EQ(box->SalvageID, c.id);
    EXPECT_EQ(box->TextPageNumber, c.pages + 2) << c.id;
    EXPECT_EQ(box->TextOption, (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(box->TextOptionLink, (std::vector<std::string>{c.yes, "Salvage_No"}));
    // The action that brings the sheet sits on the prompt's last page: page 3 for id 33, page 1
    // for id 6. The warnings before it have none.
    for (int p = 1; p <= c.pages; ++p) EXPECT_EQ(static_cast<bool>(box->Function[p]), p == c.pages) << p;
    // The sheet comes with the question.
    h.run(1);
    for (int p = 1; p < c.pages; ++p) {
      EXPECT_FALSE(rt::instance_exists<oSalvageSheet>()) << "page " << p;
      // Two presses for each page: the first completes the typing, the second moves on.
      confirm();
      confirm();
    }
    auto* sheet = rt::instance_first<oSalvageSheet>();
    ASSERT_NE(sheet, nullptr) << c.id;
    EXPECT_EQ(sheet->ID, c.id);
    EXPECT_EQ(sheet->depth, 256);
    EXPECT_EQ(sheet->x, 320);
    // 360 - 72 = 288 after a single frame of easing, so the sheet must have been created in the
    // frame just run.
    EXPECT_EQ(sheet->y, 360 - 360 / 5) << "created below the screen, it rose a fifth of the way in its first frame";
  }
}

// The wording is chosen while the scene is built, so the flag has to change between the two calls.
// One salvaged scrap out of the five is enough, and page 2 reads the same either way.
TEST_F(PageModel, AScrapPromptMentionsTheRabbitOnlyAfterAScrapWasSalvaged) {
  global::SalvagedScraps = {false, false, false, false, false};
  auto* refused = open([](game::oTextBox& b) { b.salvage_options(20); });
  global::SalvagedScraps[0] = true;
  auto* wanted = open([](game::oTextBox& b) { b.salvage_options(20); });
  EXPECT_NE(refused->Text[1], wanted->Text[1]);
  EXPECT_EQ(refused->Text[2], wanted->Text[2]);
}

TEST_F(PageModel, TheShopOffersTheGiftSecondAndOnlyWhileItIsHeld) {
  for (bool gift : {false, true}) {
    global::HasGift = gift;
    auto* box = open([](game::oTextBox& b) { b.upgrade_shop(); });
    std::vector<std::string> labels = {"Buy Upgrades", "Tell a story!", "Info", "Quit"};
    std::vector<std::string> links = {"Shop_Upgrades", "Shop_Story", "Shop_Explain", "Shop_Quit"};
    // Labels and links are parallel lists joined by index. The gift goes into both at position 1,
    // or each later label would open the wrong scene.
    if (gift) {
      labels.insert(labels.begin() + 1, "Give Gift");
      links.insert(links.begin() + 1, "Shop_Gift");
    }
    EXPECT_EQ(box->TextOption, labels) << gift;
    EXPECT_EQ(box->TextOptionLink, links) << gift;
    EXPECT_EQ(box->TextPageNumber, 2) << "no page";
    rt::instance_destroy(box);
  }
  // The global outlives this test, so it is put back for those that follow.
  global::HasGift = false;
}

TEST_F(PageModel, TheLastEndingFollowsExactlyThreeOthers) {
  for (int seen : {2, 3, 4}) {
    rt::instance_destroy_all<oEndingPFGrumwald>();
    global::Route = 0;
    global::UnlockFlags.clear();
    auto* closer = rt::instance_create_depth<oEndingPFGrumwald>(0, 0, 0);
    // The closer opens its own route's scene as it comes: only the box under test stays.
    rt::instance_destroy_all<game::oTextBox>();
    // Cleared again so that nothing the closer's creation may have recorded counts, then
    // EndingsSeen is set directly to the case's number.
    global::UnlockFlags.clear();
    closer->EndingsSeen = seen;
    auto* box = open([](game::oTextBox& b) { b.check_if_last_ending(); });
    // Nine pages and the two framing ones make 11. For 2 or 4 endings the scene adds nothing.
    EXPECT_EQ(box->TextPageNumber, seen == 3 ? 11 : 2) << seen;
    if (seen != 3) continue;
    EXPECT_FALSE(box->Function[1]) << "the first page turns no expression";
    h.run(1);
    // Each change of face bounces the closer: its squash jumps up, which the spring alone never does.
    std::vector<int> expressions;
    double squeeze = closer->Squeeze;
    // The frame above opened page 1, and each pair of presses, one to finish typing and one to
    // advance, reaches page p. Pages 2 to 9 give the eight expressions expected below.
    for (int p = 2; p <= 9; ++p) {
      for (int press = 0; press < 2; ++press) {
        confirm();
        if (closer->Squeeze > squeeze + 0.0023) expressions.push_back(closer->Expression);
        // Updated after every press, so a rise is measured against the frame before and not
        // against the start.
        squeeze = closer->Squeeze;
      }
    }
    EXPECT_EQ(expressions, (std::vector<int>{1, 3, 0, 2, 3, 2, 1, 0}));
  }
}

// The first point keeps its default key "Test" and is changed. The second shows that other keys
// are left alone.
TEST_F(PageModel, ReplaceTextRekeysEveryMatchingPoint) {
  auto* a = rt::instance_create_depth<oInteractionPoint>(0, 0, 0);
  auto* b = rt::instance_create_depth<oInteractionPoint>(0, 0, 0);
  b->Text = "Arcade";
  game::replace_text("Test", "Destroy");
  EXPECT_EQ(a->Text, "Destroy");
  EXPECT_EQ(b->Text, "Arcade");
}

using TestScene = BoxRig;

TEST_F(TestScene, ItsThirdPageShakesEighteenLettersAndSpinsTheRest) {
  auto* box = open("Test");
  // Opened by key, the scene brings its own framing pages: three pages of text and two empty ones.
  ASSERT_EQ(box->TextPageNumber, 5);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(box->CharacterSpeaking[p], "Name");
  const auto& effect = box->Styles[3].effect;
  // More than 18 letters are needed, or the loop below would never reach the spinning part.
  ASSERT_GT(effect.size(), 18u);
  for (size_t l = 0; l < effect.size(); ++l) EXPECT_EQ(effect[l], l < 18 ? "Shake" : "Spin") << l;
  for (int p : {1, 2})
    for (const std::string& e : box->Styles[p].effect) EXPECT_EQ(e, "");
  EXPECT_EQ(box->TextOption, (std::vector<std::string>{"Buy", "Sell"}));
  EXPECT_EQ(box->TextOptionLink, (std::vector<std::string>{"Test2", "Test2"}));
}

TEST_F(TestScene, SellOpensTest2InTheSameFrameAndSceneValuesSurvive) {
  auto* box = open("Test");
  box->SalvageID = 27;
  h.run(1);
  // Two pages at two presses each lead from page 1 to page 3. One more press finishes that page's
  // typing, and the choice can then be moved and taken.
  for (int p = 1; p < 3; ++p) {
    confirm();
    confirm();
  }
  ASSERT_EQ(box->TextPage, 3);
  confirm();
  ASSERT_TRUE(box->fully_typed());
  press_frame(kDown);
  EXPECT_EQ(box->TextOptionPosition, 1);
  confirm();
  EXPECT_EQ(box->TextPage, 1) << "page 1 of the new scene, in the frame of the choice";
  EXPECT_EQ(box->TextPageNumber, 3);
  auto* reference = open("Test2");
  EXPECT_EQ(box->Text[1], reference->Text[1]);
  // The second box served only to compare the text. It goes before the next frames run, leaving
  // the box under test alone.
  rt::instance_destroy(reference);
  EXPECT_EQ(box->TextOptionNumber, 0);
  EXPECT_EQ(box->SalvageID, 27) << "a scene value survives the choice";
  h.run(120);
  EXPECT_EQ(box->TextDrawChar, box->TextLength[1]) << "the new page is laid out and types";
  EXPECT_GT(box->TextLength[1], 0);
}

// An action is tied to the next page to be added, here the empty closing page, and runs as that
// page starts. Ten frames are enough to type "Bye", so a single press leaves it.
TEST_F(TestScene, AnActionWrittenAfterTheLastPageRunsWhenThatPageIsLeft) {
  int runs = 0;
  auto* box = open([&](game::oTextBox& b) {
    b.add_page("Bye", "");
    b.add_function([&](game::oTextBox&) { ++runs; });
  });
  h.run(10);
  EXPECT_EQ(runs, 0);
  confirm();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(box->on_last_page());
}

}  // namespace
}  // namespace boxtest
