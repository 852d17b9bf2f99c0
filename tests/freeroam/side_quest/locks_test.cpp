// The two code locks through the frame loop with real clicks: the keypad's cells and digits, the sixth
// digit deciding, the shake and the slide that leave the hit squares in place, quitting; the keyboard's
// keys, Enter on a right or wrong word, and the joke word that restarts the game.
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "freeroam/lock_answers.h"
#include "freeroam/locks/keyboard_input.h"
#include "freeroam/locks/keypad.h"
#include "freeroam/maze/maze_fixture.h"
#include "runtime/audio/audio.h"
#include "scenes/game_text.h"

namespace {

using game::oKeyboardInput;
using game::oKeypad;
using game::oTextBox;

class Locks : public mazetest::MazeTest {
 protected:
  void SetUp() override {
    MazeTest::SetUp();
    rt::audio::clear_trace();
  }
  // A click at a UI point in the next frame, which runs. The button stays down for two frames, so the
  // next click waits for its release.
  void click(double x, double y) {
    if (clicked_) h.run(2);
    h.click(x, y);
    h.run(1);
    clicked_ = true;
  }
  bool clicked_ = false;
  bool restarts_after(const std::string& before);
  // Clicks the middle of the keypad's resting cell of a digit.
  void press_digit(char d) {
    const int i = d - '1';
    click(oKeypad::kGridX + oKeypad::kCell * (i % 3) + 32, oKeypad::kGridY + oKeypad::kCell * (i / 3) + 32);
  }
  void press_digits(const std::string& digits) {
    for (char d : digits) press_digit(d);
  }
  // Clicks the middle of a keyboard key's resting square.
  void press_key(int k) { click(oKeyboardInput::key_x(k) + 16, oKeyboardInput::key_y(k) + 16); }
  void type_word(const std::string& word) {
    for (char ch : word) press_key(key_of(ch));
  }
  static int key_of(char ch) {
    static const std::string order = "QWERTYUIOPASDFGHJKLZXCVBNM";
    return static_cast<int>(order.find(ch));
  }
  // The sounds started since the trace was cleared, in order.
  static std::vector<std::string> started() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start) out.push_back(r.name);
    return out;
  }
  // The pages of every dialogue box open now.
  static std::vector<std::vector<std::string>> boxes_opened() {
    std::vector<std::vector<std::string>> pages;
    for (oTextBox* b : rt::instances_of<oTextBox>()) pages.push_back(b->Text);
    return pages;
  }
  // The pages of one box showing the scene (built aside, then gone).
  static std::vector<std::vector<std::string>> only_scene(const std::string& key) {
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text(*b, key);
    std::vector<std::vector<std::string>> pages{b->Text};
    rt::instance_destroy(b);
    return pages;
  }
};

TEST_F(Locks, EachKeypadCellEntersItsOwnDigitFromOneToNineAndNothingOutsideTheGrid) {
  struct Case {
    double x, y;
    const char* digit;
  };
  // The grid rests at (224, 20), three cells of 64 a row: 1 2 3 / 4 5 6 / 7 8 9; no cell gives 0.
  const Case cases[] = {
      {224, 20, "1"},  {287, 83, "1"},  {288, 20, "2"},  {415, 20, "3"},  {224, 84, "4"},
      {320, 116, "5"}, {415, 147, "6"}, {224, 211, "7"}, {300, 200, "8"}, {415, 211, "9"},
      {223, 100, ""},  {416, 100, ""},  {300, 19, ""},   {300, 212, ""},  {10, 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    auto* pad = rt::instance_create_depth<oKeypad>(0, 0, 0);
    rt::audio::clear_trace();
    click(c.x, c.y);
    EXPECT_EQ(pad->String, c.digit);
    EXPECT_EQ(started(), *c.digit ? std::vector<std::string>{"sfxCamSwitch"} : std::vector<std::string>{});
    rt::instance_destroy(pad);
  }
}

TEST_F(Locks, TheSixthDigitDecidesAWrongCodeErrsShakesTheGridAndClearsIt) {
  auto* pad = rt::instance_create_depth<oKeypad>(0, 0, 0);
  press_digits("71636");
  EXPECT_EQ(pad->String, "71636");
  EXPECT_EQ(pad->OffsetSpeed, 0);
  rt::audio::clear_trace();
  press_digit('5');
  EXPECT_EQ(pad->String, "");
  EXPECT_EQ(started(), (std::vector<std::string>{"sfxCamSwitch", "sfxError"}));
  EXPECT_TRUE(boxes_opened().empty());
  // Kicked at 5 a frame, then the spring in the same frame: speed 5 + 0.2 (0 - 5), the grid 4 down.
  EXPECT_DOUBLE_EQ(pad->OffsetSpeed, 4);
  EXPECT_DOUBLE_EQ(pad->Offset, 4);
  h.run(1);
  EXPECT_DOUBLE_EQ(pad->OffsetSpeed, 4 + 0.2 * (-0.8 * 4 - 4));
  EXPECT_DOUBLE_EQ(pad->Offset, 4 + 4 + 0.2 * (-0.8 * 4 - 4));
  h.run(300);
  EXPECT_NEAR(pad->Offset, 0, 1e-6) << "the shake dies down";
  // No limit on tries: the next six digits are compared anew.
  press_digits(game::kKeypadAnswer);
  const auto cracked = boxes_opened();
  EXPECT_EQ(cracked, only_scene("Keypad_Cracked"));
}

TEST_F(Locks, TheRightCodeSparklesAndOpensTheCrackedSceneInPlaceOfEveryBox) {
  auto* other = rt::instance_create_depth<oTextBox>(0, 0, 0);
  const rt::InstanceId other_id = other->id();
  rt::instance_create_depth<oKeypad>(0, 0, 0);
  press_digits("71636");
  rt::audio::clear_trace();
  press_digit('4');
  EXPECT_FALSE(rt::instance_exists(other_id));
  const auto cracked = boxes_opened();
  EXPECT_EQ(cracked, only_scene("Keypad_Cracked"));
  const std::vector<std::string> s = started();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], "sfxCamSwitch");
  EXPECT_EQ(s[1], "sfxSparkleImpact");
}

TEST_F(Locks, FiveDigitsAndAQuitKeepNothingForTheNextOpening) {
  const rt::InstanceId pad = rt::instance_create_depth<oKeypad>(0, 0, 0)->id();
  press_digits("71636");
  h.tap(game::input_binding(game::slot::Confirm));
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(pad)) << "the confirm action closes it";
  auto* again = rt::instance_create_depth<oKeypad>(0, 0, 0);
  EXPECT_EQ(again->String, "");
  press_digit('4');
  EXPECT_EQ(again->String, "4") << "one digit, not the sixth of a code";
  EXPECT_TRUE(boxes_opened().empty());
}

TEST_F(Locks, ClicksDuringTheSlideAndTheShakeHitTheCellsWhereTheyRest) {
  auto* pad = rt::instance_create_depth<oKeypad>(0, 0, 0);
  EXPECT_EQ(pad->IntroOffset, -256);
  // In its first frame the grid is drawn 256 pixels up, off the screen; its squares are where it rests.
  press_digit('5');
  EXPECT_EQ(pad->String, "5");
  EXPECT_DOUBLE_EQ(pad->IntroOffset, -256 + 256 / 5.0);
  press_digits("55555");  // a wrong code: the grid shakes
  EXPECT_GT(pad->Offset, 3);
  press_digit('9');
  EXPECT_EQ(pad->String, "9") << "hit while the grid is shaken down";
}

TEST_F(Locks, EachKeyRestsOnItsRowAndTypesItsLetter) {
  struct Case {
    int key;
    double x, y;  // the resting square's corner
  };
  const Case cases[] = {{0, 160, 112},  {9, 448, 112},  {10, 176, 144}, {18, 432, 144},
                        {19, 192, 176}, {25, 384, 176}, {26, 416, 176}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(oKeyboardInput::key_x(c.key), c.x);
    EXPECT_EQ(oKeyboardInput::key_y(c.key), c.y);
  }
  auto* kb = rt::instance_create_depth<oKeyboardInput>(0, 0, 0);
  // The squares' far corners, during the slide (the keyboard starts 360 pixels up).
  click(160 + 31, 112 + 31);
  click(176, 144);
  click(192 + 31, 176);
  click(175, 150);  // left of "A": no key
  EXPECT_EQ(kb->String, "QAZ");
  EXPECT_EQ(kb->KeysList[26], "Enter");
}

TEST_F(Locks, EnterClicksThenErrsAndClearsOnAWrongOrEmptyFieldAndTheKeyTravels) {
  auto* kb = rt::instance_create_depth<oKeyboardInput>(0, 0, 0);
  press_key(oKeyboardInput::kEnter);
  EXPECT_EQ(started(), (std::vector<std::string>{"sfxClick", "sfxError"}));
  EXPECT_DOUBLE_EQ(kb->KeyOffset[26], 4) << "pressed 5 down, eased a fifth back in the same frame";
  EXPECT_EQ(kb->KeyOffset[0], 0);
  type_word("MOSSGLIMMER");
  rt::audio::clear_trace();
  press_key(oKeyboardInput::kEnter);
  EXPECT_EQ(kb->String, "");
  EXPECT_EQ(started(), (std::vector<std::string>{"sfxClick", "sfxError"}));
  type_word("MOSSGLIMMERSS");
  press_key(oKeyboardInput::kEnter);
  EXPECT_TRUE(boxes_opened().empty()) << "one letter too many";
}

TEST_F(Locks, TheRightWordOnEnterSparklesAndOpensTheCrackedBox) {
  auto* kb = rt::instance_create_depth<oKeyboardInput>(0, 0, 0);
  type_word(game::kBoxAnswer);
  EXPECT_EQ(kb->String, game::kBoxAnswer);
  EXPECT_TRUE(boxes_opened().empty()) << "not before Enter";
  rt::audio::clear_trace();
  press_key(oKeyboardInput::kEnter);
  const auto cracked = boxes_opened();
  EXPECT_EQ(cracked, only_scene("Box_Cracked"));
  const std::vector<std::string> s = started();
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[0], "sfxClick");
  EXPECT_EQ(s[1], "sfxSparkleImpact");
}

// Types the letters (a "!" is a wrong Enter), then the joke word; true when the game restarted at its last
// letter and not before.
bool Locks::restarts_after(const std::string& before) {
  global::Guard = 2;  // a global the restart keeps
  auto* kb = rt::instance_create_depth<oKeyboardInput>(0, 0, 0);
  for (char ch : before) ch == '!' ? press_key(oKeyboardInput::kEnter) : type_word({ch});
  type_word("QUIMB");
  EXPECT_EQ(h.room(), testkit::plain_room()) << "nothing before the last letter";
  EXPECT_TRUE(rt::instance_exists(kb));
  press_key(key_of('O'));
  h.run(1);
  if (h.room() == testkit::plain_room()) return false;
  EXPECT_FALSE(rt::instance_exists<oKeyboardInput>());
  EXPECT_EQ(global::Guard, 2);
  return true;
}

TEST_F(Locks, TheJokeWordRestartsTheGameAtItsLastLetterTypedIntoAnEmptyField) {
  EXPECT_TRUE(restarts_after(""));
}

TEST_F(Locks, TheJokeWordRestartsTheGameTypedIntoAFieldAWrongWordCleared) {
  EXPECT_TRUE(restarts_after("A!"));
}

TEST_F(Locks, TheJokeWordAfterAnyOtherLetterDoesNothing) {
  for (const char* before : {"A", "QUIMB", "Q"}) {
    SCOPED_TRACE(before);
    EXPECT_FALSE(restarts_after(before));
    rt::instance_destroy_all<oKeyboardInput>();
  }
}

}  // namespace
