// The dialogue box typing a page: letters one per frame, the punctuation pause, the talk sound of each
// speaker, and the letters' places on their lines.
#include <cmath>

#include "box_support.h"
#include "foundation/fonts.h"
#include "foundation/guard_folders.h"
#include "foundation/save_data.h"
#include "runtime/gfx/text.h"

namespace boxtest {
namespace {

using Typing = BoxRig;

TEST_F(Typing, ACommaPausesTheTypingForTenFramesAndASpaceIsSilent) {
  auto* box = open([](game::oTextBox& b) { b.add_page("abcde, fgh", "Odalie"); });
  h.run(1);
  ASSERT_EQ(box->TextPage, 1) << "page 0 passes by itself and page 1 starts";
  EXPECT_EQ(box->TextDrawChar, 0);
  struct Step {
    // A fractional count, since the speed need not be a whole letter per frame.
    double shown;
    std::vector<std::string> sounds;
  };
  const std::vector<std::string> odalie = {"voc_tsOdalie"}, plain = {"voc_tsDefault"}, none = {};
  // The 20 typing frames in order: 1 to 5 type the letters, 6 the comma, 7 to 16 are the pause, 17
  // is the space and 18 to 20 type the last three letters.
  std::vector<Step> expected;
  for (int k = 1; k <= 5; ++k) expected.push_back({double(k), odalie});
  // Punctuation takes the default sound even though the speaker has one of her own.
  expected.push_back({6, plain});  // the comma, whoever speaks
  for (int k = 7; k <= 16; ++k) expected.push_back({6, none});
  expected.push_back({7, none});  // the space
  for (int k = 8; k <= 10; ++k) expected.push_back({double(k), odalie});
  for (size_t i = 0; i < expected.size(); ++i) {
    // frame() runs one frame and hands back the sounds started in it, so it must be called before
    // the letter count is read.
    std::vector<std::string> sounds = frame();
    EXPECT_EQ(box->TextDrawChar, expected[i].shown) << "typing frame " << i + 1;
    EXPECT_EQ(sounds, expected[i].sounds) << "typing frame " << i + 1;
  }
  EXPECT_TRUE(frame().empty()) << "a typed page makes no more sound";
}

TEST_F(Typing, EachSpeakerTypesWithTheSoundOfItsRow) {
  struct Case {
    const char* speaker;
    const char* sound;
  };
  // Several names may share one sound, a name without a row falls back to the default, and the
  // match minds case: "brevin" is not "Brevin".
  for (const Case& c : {Case{"Brevin", "voc_tsBrevin"}, Case{"Hooded Man", "voc_tsBrevin"},
                        Case{"White Rabbit", "voc_tsMarrit"}, Case{"Kasimo", "voc_tsKasimo"},
                        Case{"The Boss", "voc_tsTheBoss"}, Case{"Pippit", "voc_tsDefault"},
                        Case{"", "voc_tsDefault"}, Case{"brevin", "voc_tsDefault"}}) {
    // The box of the case before would go on typing and mix its sound into this one's frame.
    rt::instance_destroy_all<game::oTextBox>();
    open([&](game::oTextBox& b) { b.add_page("ab", c.speaker); });
    // Page 0 passes here, so the frame checked next is the one that types the first letter.
    h.run(1);
    EXPECT_EQ(frame(), std::vector<std::string>{c.sound}) << "\"" << c.speaker << "\"";
  }
}

TEST_F(Typing, TheGuardsNicknameTypesWithItsOwnSoundButAFixedRowWins) {
  global::GuardNames = game::built_in_guard_names();
  // The built-in names take indices 0 to 3, so this one is guard 4. Its nickname is the part
  // before the bracket, "Mira".
  global::GuardNames.push_back("Mira (the night owl)");
  struct Case {
    int guard;
    const char* speaker;
    const char* sound;
  };
  // sfxCamSwitch stands for the guard's own talk stream.
  for (const Case& c : {Case{4, "Mira", "sfxCamSwitch"}, Case{4, "Tavik", "voc_tsTavik"},
                        Case{1, "Tavik", "voc_tsTavik"}, Case{1, "Mira", "voc_tsDefault"}}) {
    global::Guard = c.guard;
    rt::instance_destroy_all<game::oTextBox>();
    auto* box = open([&](game::oTextBox& b) { b.add_page("ab", c.speaker); });
    // Set after opening, because a new box starts with the default talk sound, and before the
    // first letter, which would otherwise use it.
    box->CustomTalksound = rt::audio_get_index("sfxCamSwitch");
    h.run(1);
    EXPECT_EQ(frame(), std::vector<std::string>{c.sound})
        << "guard " << c.guard << ", \"" << c.speaker << "\"";
  }
}

TEST_F(Typing, ABoxStartsWithTheBuiltInTalkSoundAtFullGain) {
  const int plain = rt::audio_get_index("voc_tsDefault");
  // The gain is lowered first so that the 1 expected below can only come from opening the box.
  rt::audio_sound_gain(plain, 0.2, 0);
  auto* box = open([](game::oTextBox&) {});
  EXPECT_EQ(box->CustomTalksound, plain);
  EXPECT_FALSE(box->SoundImported) << "no guard has a talk sound of its own yet";
  EXPECT_EQ(rt::audio_sound_get_gain(plain), 1);
}

TEST_F(Typing, AtHalfSpeedALetterTakesTwoFramesAndThePauseIsLonger) {
  auto* box = open([](game::oTextBox& b) { b.add_page("a.b", ""); });
  // The pause grows as the speed falls: 10 frames at full speed become 10 / 0.5 = 20.
  box->TextSpeed = 0.5;
  h.run(1);
  std::vector<double> shown;
  // shown[k] is the count after typing frame k + 1. The full stop appears in frame 3, frames 4 to
  // 23 hold 1.5, and frame 24, at index 23, moves on to 2.
  for (int k = 0; k < 26; ++k) {
    h.run(1);
    shown.push_back(box->TextDrawChar);
  }
  EXPECT_EQ(shown[0], 0.5) << "half of the first letter shows it";
  EXPECT_EQ(shown[2], 1.5) << "the full stop";
  EXPECT_EQ(shown[22], 1.5) << "20 frames of pause at half speed";
  EXPECT_EQ(shown[23], 2);
  EXPECT_EQ(shown[24], 2.5);
}

// The page's letters as the box laid them out: each letter's line and x.
struct Placed {
  // Counted from 0, with one entry per letter, as in x.
  std::vector<int> line;
  std::vector<double> x;
};

class Layout : public BoxRig {
 protected:
  // Opens a box with these pages and copies out the layout of one of them. Page 0 belongs to the
  // box, so the first text given is page 1. One frame is enough for later pages as well, as they
  // are laid out before they are shown.
  Placed lay_out(const std::vector<std::string>& pages, int page) {
    auto* box = open([&](game::oTextBox& b) {
      for (const std::string& p : pages) b.add_page(p, "");
    });
    h.run(1);
    const game::PageLayout& l = box->Layout.at(static_cast<size_t>(page));
    Placed out;
    for (size_t i = 0; i < l.letter.size(); ++i) {
      out.line.push_back(static_cast<int>(l.y[i] / 32));
      out.x.push_back(l.x[i]);
    }
    return out;
  }
  double width(const std::string& s) {
    // string_width measures in the current font, so the dialogue font has to be set first or the
    // widths would not match the layout.
    rt::draw_set_font(global::FontHanddrawn);
    return rt::string_width(s);
  }
};

TEST_F(Layout, TheMarkBreaksBeforeItsWordAndShowsNothing) {
  struct Case {
    const char* text;
    std::vector<int> lines;
  };
  // The break goes to the start of the word holding the mark: in "abc de»fg" it falls before "de",
  // not at the mark. A hyphen also ends a word, so "a-b»c" breaks after it. With no earlier break
  // place, as in "»ab", nothing moves.
  for (const Case& c :
       {Case{"ab »cd", {0, 0, 0, 1, 1, 1}}, Case{"abc de»fg", {0, 0, 0, 0, 1, 1, 1, 1, 1}},
        Case{"a-b»c", {0, 0, 1, 1, 1}}, Case{"»ab", {0, 0, 0}}, Case{"ab cd", {0, 0, 0, 0, 0}}}) {
    Placed p = lay_out({c.text}, 1);
    EXPECT_EQ(p.line, c.lines) << c.text;
  }
  Placed p = lay_out({"ab »cd"}, 1);
  EXPECT_EQ(p.x[3], 0) << "the mark starts the new line";
  EXPECT_EQ(p.x[4], 0) << "and takes no room";
  // The letter after "c" sits one "c" from the edge, which shows that the mark before it added no
  // width.
  EXPECT_EQ(p.x[5], width("c"));
}

TEST_F(Layout, AnOverflowingWordMovesToTheNextLineWhole) {
  std::string text;
  while (width(text + "word ") <= 592) text += "word ";
  // The text ends in a blank, so this is also the index of the long word's first letter.
  const int first_line_letters = static_cast<int>(text.size());
  const std::string word = "overflowingly";
  // The word has to overflow before its last letter, so that the break is forced while it is still
  // being laid out.
  ASSERT_GT(width(text + word.substr(0, word.size() - 1)), 592) << "the word must overflow the line";
  text += word;
  Placed p = lay_out({text}, 1);
  for (int i = 0; i < first_line_letters; ++i) EXPECT_EQ(p.line[i], 0) << i;
  for (size_t i = first_line_letters; i < p.line.size(); ++i) EXPECT_EQ(p.line[i], 1) << i;
  EXPECT_EQ(p.x[first_line_letters], 0);
}

TEST_F(Layout, AWordWiderThanALineBreaksAtItsOverflowingLetterOnEveryPage) {
  // No blank or hyphen, so there is no place to break but between two letters.
  const std::string word(120, 'm');
  // The first page's blank must not serve as the second page's break.
  Placed p = lay_out({"a b", word}, 2);
  ASSERT_EQ(p.line.size(), word.size());
  int breaks = 0;
  for (size_t i = 0; i < p.line.size(); ++i) {
    EXPECT_LE(p.x[i] + width("m"), 592) << "letter " << i << " fits its line";
    if (i > 0 && p.line[i] != p.line[i - 1]) {
      ++breaks;
      EXPECT_EQ(p.x[i], 0) << "a line starts at its left edge, letter " << i;
    }
  }
  // With a letter 24 wide, 24 fit in 592, and 120 letters fill 5 lines with (120 - 1) / 24 = 4
  // breaks. The minus one keeps an exactly full last line from counting as another break.
  const int per_line = static_cast<int>(std::floor(592 / width("m")));
  EXPECT_EQ(breaks, (static_cast<int>(word.size()) - 1) / per_line) << "every line as full as it can be";
  EXPECT_EQ(p.line[0], 0);
  EXPECT_EQ(p.x[1], width("m"));
}

}  // namespace
}  // namespace boxtest
