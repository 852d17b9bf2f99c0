// Typing at the developer console: typed text and Enter in one frame, Backspace pressed and held, whole
// UTF-8 characters deleted, typed text kept clean, and the view scrolling up as the history grows.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "run/console_support.h"
#include "runtime/log.h"

using namespace consoletest;
using testing::ElementsAre;

namespace {

TEST_F(Console, TextTypedWithEnterInOneFrameStartsTheNextLine) {
  boot();
  h->type("room");
  h->run(1);
  h->type(" Office");
  h->tap(rt::vk::enter);
  h->run(1);
  EXPECT_EQ(history(2),
            std::vector<Line>({{"room", colour::kEcho}, {"ERR: Room does not exist.", colour::kError}}));
  EXPECT_EQ(prompter()->CurrentLine, " Office");
  EXPECT_EQ(h->room(), "CheatRoom");
}

TEST_F(Console, HeldBackspaceDeletesOneCharacterThenOneAFrameFromItsThirtiethFrame) {
  boot();
  h->type("abcdefghijklmnopqrstuvwxyz0123456789");  // 36 characters
  h->run(1);
  rt::clear_logs();
  h->press(rt::vk::backspace);
  std::vector<size_t> lengths;
  for (int frame = 1; frame <= 34; ++frame) {
    h->run(1);
    lengths.push_back(prompter()->CurrentLine.size());
  }
  std::vector<size_t> want(29, 35);  // frames 1 to 29: the press deleted one
  for (size_t n = 34; n >= 30; --n) want.push_back(n);
  EXPECT_EQ(lengths, want);
  EXPECT_EQ(prompter()->BackspaceHeld, 34);
  EXPECT_EQ(std::count_if(rt::debug_lines().begin(), rt::debug_lines().end(),
                          [](const std::string& l) { return l.rfind("BACKSPACE PRESSED: ", 0) == 0; }),
            6);
  EXPECT_THAT(rt::debug_lines(), testing::Contains("BACKSPACE PRESSED: abcdefghijklmnopqrstuvwxyz01234"));

  // Let go and press again: one character at once, then the wait starts over.
  h->release(rt::vk::backspace);
  h->run(1);
  EXPECT_EQ(prompter()->BackspaceHeld, 0);
  h->press(rt::vk::backspace);
  h->run(5);
  EXPECT_EQ(prompter()->CurrentLine, "abcdefghijklmnopqrstuvwxyz012");
}

TEST_F(Console, HeldBackspaceStopsAtAnEmptyLine) {
  boot();
  h->type("abc");
  h->run(1);
  h->press(rt::vk::backspace);
  h->run(40);
  EXPECT_EQ(prompter()->CurrentLine, "");
  rt::clear_logs();
  h->run(5);
  EXPECT_THAT(rt::debug_lines(), testing::IsEmpty()) << "nothing is deleted from an empty line";
}

// The key that deletes does not also type: text that arrives in a deleting frame is dropped, but an empty
// line has nothing to delete and keeps what is typed.
TEST_F(Console, TextTypedInAFrameThatDeletesIsDropped) {
  struct Case {
    const char* before;
    const char* typed_with_backspace;
    const char* after;
  };
  const Case cases[] = {{"abc", "xyz", "ab"}, {"", "xyz", "xyz"}, {"a", "é", ""}};
  for (const Case& c : cases) {
    boot();
    h->type(c.before);
    h->run(1);
    h->type(c.typed_with_backspace);
    h->press(rt::vk::backspace);
    h->run(1);
    EXPECT_EQ(prompter()->CurrentLine, c.after) << c.before << " + " << c.typed_with_backspace;
    h->type("q");  // held, not yet repeating: typing goes on
    h->run(1);
    EXPECT_EQ(prompter()->CurrentLine, std::string(c.after) + "q");
  }
}

TEST_F(Console, BackspaceTakesWholeCharactersOffUtf8Text) {
  boot();
  h->type("héllo€😀");
  h->run(1);
  std::vector<std::string> seen;
  while (!prompter()->CurrentLine.empty() && seen.size() < 10) {
    h->tap(rt::vk::backspace);
    h->run(2);
    seen.push_back(prompter()->CurrentLine);
  }
  EXPECT_THAT(seen, ElementsAre("héllo€", "héllo", "héll", "hél", "hé", "h", ""));
}

TEST_F(Console, TheLastCharacterIsAWholeUtf8Sequence) {
  struct Case {
    const char* line;
    const char* without;
  };
  const Case cases[] = {
      {"", ""},    {"a", ""},   {"ab", "a"}, {"hé", "h"},   {"é", ""},
      {"a€", "a"}, {"a😀", "a"}, {"😀😀", "😀"}, {"é\xa9", "é"}};  // a stray continuation byte goes with the
                                                               // character before it
  for (const Case& c : cases) EXPECT_EQ(game::without_last_character(c.line), c.without) << c.line;
}

// What the window's text input hands over is kept as well-formed text without control characters, so
// that deleting and the harness's JSON dumps always see whole characters.
TEST_F(Console, TypedTextIsKeptAsCleanUtf8) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {{"abc", "abc"},
                        {"héllo", "héllo"},
                        {"a\tb\rc", "abc"},
                        {"a\x7f", "a"},
                        {"\xff"
                         "a",
                         "\xEF\xBF\xBD"
                         "a"},
                        {"\xc3", "\xEF\xBF\xBD"}};
  for (const Case& c : cases) EXPECT_EQ(game::typed_characters(c.typed), c.kept) << c.typed;

  boot();
  h->type("x\xffy");
  h->run(1);
  EXPECT_EQ(prompter()->CurrentLine, "x\xEF\xBF\xBDy");
  EXPECT_NE(h->dump({"oCheatPrompter.CurrentLine"}).find("oCheatPrompter.CurrentLine"), std::string::npos);
}

TEST_F(Console, TheSplitKeepsTheEmptyWordsBetweenBlanks) {
  using V = std::vector<std::string>;
  EXPECT_EQ(game::split_command(""), V{""});
  EXPECT_EQ(game::split_command("room Office"), (V{"room", "Office"}));
  EXPECT_EQ(game::split_command("a  b "), (V{"a", "", "b", ""}));
}

// The view moves a tenth of the way each frame toward the place that keeps the typing line on screen.
TEST_F(Console, TheViewSettlesOneLineUpForEachHistoryLinePastNine) {
  boot();
  for (int i = 0; i < 7; ++i) enter("x");  // two welcome lines and seven echoes
  ASSERT_EQ(prompter()->PreviousInputs.size(), 9u);
  h->run(200);
  EXPECT_EQ(prompter()->PrompterOffset, 0) << "nine lines and the typing line fit";

  enter("x");
  EXPECT_NEAR(prompter()->PrompterOffset, 3.2, 1e-9) << "a tenth of the way in the Enter frame";
  h->run(200);
  EXPECT_NEAR(prompter()->PrompterOffset, 32, 1e-6) << "ten lines";

  enter("x");
  h->run(200);
  EXPECT_NEAR(prompter()->PrompterOffset, 64, 1e-6) << "eleven lines";

  enter("unlock");  // an echo and an error: thirteen
  h->run(200);
  EXPECT_NEAR(prompter()->PrompterOffset, 128, 1e-6);
}

}  // namespace
