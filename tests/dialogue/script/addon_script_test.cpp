// Scripts read from an addon guard's folder: the try-addon step of the after-night catalogue, the
// guard's own Night-5 call and the stop of a call that plays itself, and files that are missing or damaged.
#include "../addons/addon_folders.h"
#include "dialogue/box/text_box.h"
#include "dialogue/script/dialogue_script.h"
#include "foundation/save_data.h"
#include "plain_room.h"
#include "runtime/world.h"
#include "scenes/game_text_midnight.h"

namespace addontest {
namespace {

using Scripts = AddonFolders;

// Feeds scripts from an addon guard's folder to a text box and compares the pages that come out.
// Each test writes its files first, then launches the game, sets global::Guard to 4 to act as the
// guard whose folder is Pat, and reads a script into a new box. The log is searched for the line
// that reports an unplayable dialogue, which tells a fallback from a normal read. This helper
// copies only the first TextPageNumber entries, the pages the box counts as its own.
std::vector<std::string> pages(const game::oTextBox& b) {
  return {b.Text.begin(), b.Text.begin() + b.TextPageNumber};
}

// The outer _money line opens the guard's file, and the _money line inside that file must lead to
// the built-in call. If it opened the file again, the script would never end. The result is one
// page before, 18 built-in pages and one after, 20 in all.
TEST_F(Scripts, AMoneyLineInsideTheMoneyFilePlaysTheBuiltInCallOnce) {
  write("Pat/SPOILERS/dialogue/cutscene_Midnight_Night5_Money.txt",
        R"({"DIALOGUE": [["mine"], ["_money"], ["end"]]})");
  launch();
  global::Guard = 4;
  auto* b = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::read_script(*b, nlohmann::json::parse(R"([["_money"]])"));
  const std::vector<std::string> got = pages(*b);
  ASSERT_EQ(got.size(), 1u + 18u + 1u)
      << "the guard's two pages around the money-only call of an addon guard";
  EXPECT_EQ(got.front(), "mine");
  EXPECT_EQ(got.back(), "end");
  EXPECT_EQ(debug_with("Dialogue could not be played"), 0);
}

TEST_F(Scripts, TheAfterNightCatalogueTriesTheGuardsFileFirst) {
  write("Pat/dialogue/cutscene_Midnight_Night1.txt",
        R"({"DIALOGUE": [["_split", false, "IsGood", false, [["plain"]]]]})");
  write("Pat/SPOILERS/dialogue/cutscene_Midnight_Failed.txt", R"({"DIALOGUE": [["failed"]]})");
  // The same name in the plain folder is a decoy: the failed-night script has to come from the
  // SPOILERS folder.
  write("Pat/dialogue/cutscene_Midnight_Failed.txt", R"({"DIALOGUE": [["wrong folder"]]})");
  launch();
  global::Guard = 4;
  // Without a file of its own the guard gets the catalogue's built-in conversation.
  auto* built = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  // The last argument turns the guard's file off, which gives the plain catalogue text to compare
  // with.
  game::game_text_midnight(*built, "Midnight_Night2_Brevin", false);
  const std::vector<std::string> built_in = pages(*built);
  // The catalogue puts an empty page before and after each conversation, so more than two pages
  // means that there is real text between them.
  ASSERT_GT(built_in.size(), 2u);
  struct Case {
    const char* key;
    std::vector<std::string> pages;
  };
  for (const Case& c :
       {Case{"Midnight_Night1", {"", "plain", ""}}, Case{"Midnight_Failed", {"", "failed", ""}},
        Case{"Midnight_Night2_Brevin", built_in}, Case{"NotAKey", {"", ""}}}) {
    auto* b = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    // The expected lists don't contain this page: the catalogue must empty the box before it
    // writes.
    b->add_page("left over", "");
    game::game_text_midnight(*b, c.key);
    EXPECT_EQ(pages(*b), c.pages) << c.key;
  }
}

TEST_F(Scripts, AChoiceOfAScriptOpensTheMainCatalogueNeverAGuardsFile) {
  write("Pat/dialogue/cutscene_Test2.txt", R"({"DIALOGUE": [["the guard's own"]]})");
  write("Pat/dialogue/cutscene_Opening.txt", R"({"DIALOGUE": [["_option", ["Onward", "Test2"]]]})");
  rt::Harness& h = launch();
  global::Guard = 4;
  h.goto_room(testkit::plain_room());
  auto* b = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  // The script holds only a choice and adds no page of its own. The two blank pages around it
  // leave page 1 as the place where the chosen scene is seen.
  b->add_page("", "");
  game::read_custom_dialogue(*b, "dialogue/cutscene_Opening.txt");
  b->add_page("", "");
  h.run(1);  // a choice without pages is taken at once
  ASSERT_EQ(b->TextPageNumber, 3);
  EXPECT_EQ(b->CharacterSpeaking[1], "Name") << "the built-in scene of that key";
  EXPECT_NE(b->Text[1], "the guard's own");
}

TEST_F(Scripts, ALastFuncLineOfAnAfterNightScriptRunsOnTheClosingPage) {
  write("Pat/dialogue/cutscene_Midnight_Night1.txt",
        R"({"DIALOGUE": [["plain"], ["_func", [["addActor", 1, "sTalksprites_Brevin"]]]]})");
  launch();
  global::Guard = 4;
  auto* b = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text_midnight(*b, "Midnight_Night1");
  ASSERT_EQ(pages(*b), (std::vector<std::string>{"", "plain", ""}));
  // A _func line is tied to the page that follows it. Here it is the last line, so it lands on the
  // closing page 2 and not on "plain".
  EXPECT_FALSE(b->CGPFunction[1].has_value());
  ASSERT_TRUE(b->CGPFunction[2].has_value());
  // The function is run by hand, because no frame is run here that would bring the box to that
  // page.
  b->CGPFunction[2]->runner(*b, std::nullopt);
  EXPECT_EQ(rt::World::get().count(*rt::find_type("oTalksprite")), 1);
}

TEST_F(Scripts, AMissingOrDamagedFileFallsBackWithItsLines) {
  write("Pat/dialogue/no_member.txt", R"({"OTHER": [["x"]]})");
  write("Pat/dialogue/broken.txt", R"({"DIALOGUE": [["x"]])");
  launch();
  global::Guard = 4;
  struct Case {
    const char* file;
    const char* member;
    std::vector<std::string> pages;
    bool could_not_play;
  };
  // Three outcomes are told apart. A missing file or member gives the fallback and a log line. A
  // member that exists is played, whatever its name. The broken file, which lacks its last brace,
  // still yields a record with DIALOGUE in it, so it gives no page and no log line, while KEY is
  // absent there and leads to the fallback.
  for (const Case& c : {Case{"dialogue/missing.txt", "DIALOGUE", {"fallback"}, true},
                        Case{"/dialogue/no_member.txt", "DIALOGUE", {"fallback"}, true},
                        Case{"dialogue/no_member.txt", "OTHER", {"x"}, false},
                        // A damaged file gives the substitute record, whose lines are no list: no page.
                        Case{"dialogue/broken.txt", "DIALOGUE", {}, false},
                        Case{"dialogue/broken.txt", "KEY", {"fallback"}, true}}) {
    // Emptied for each case, or the line logged by one would count for the next.
    rt::clear_logs();
    auto* b = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    game::read_custom_dialogue(*b, c.file, c.member, nlohmann::json::parse(R"([["fallback"]])"));
    EXPECT_EQ(pages(*b), c.pages) << c.file << " " << c.member;
    EXPECT_EQ(debug_with("Dialogue could not be played") > 0, c.could_not_play) << c.file << " " << c.member;
  }
}

}  // namespace
}  // namespace addontest
