// The boss's 3D-room turns on the stand-in manager in the room itself: the boss's billboard,
// the locker and the instruction box they share; TYPE!'s words, keys, typing and judging; INPUT!'s
// numbers, pad, entry and shake; FIND ME!'s figures and the first talk; and every turn left alone.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/box/text_box_grumwald.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "maze_room.h"
#include "microgame_stage.h"
#include "minigames/maze/finder.h"
#include "minigames/maze/keyboard_input.h"
#include "minigames/maze/keypad.h"
#include "minigames/maze/quiz.h"

namespace minitest {
namespace {

using game::oMicrogame_3DFinder;
using game::oMicrogame_KeyboardInput;
using game::oMicrogame_Keypad;
using game::oMicrogame_Quiz;
using game::oTextBox_Grumwald;

// Shared setup for the 3D-room turns. SetUp starts the room with its camera, a test then starts a
// turn by object name, presses keys or buttons at GUI points, and calls end_turn before starting
// the next one in the same room. The camera and the room live on between turns, so whatever a turn
// changes on them carries over unless the test puts it back.
class MazeRoom : public MicrogameTest {
 public:
  void SetUp() override {
    MicrogameTest::SetUp();
    rt::register_type<oGrumwaldManager>();
    start("Grumwald_3DMaze");
    camera = maze_camera();
    ASSERT_NE(camera, nullptr);
    global::Night = 6;
    global::Guard = 0;
    clear_sounds();
  }
  // One frame with a left press at a GUI point (the button goes up in the frame after, which runs).
  void press_at(double gx, double gy) {
    h->mouse(gx, gy);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  void confirm() {
    h->tap(game::input_binding(game::slot::Confirm));
    h->run(1);
  }
  // The turn's end: its object, its billboards, box and locker gone as the room change removes them.
  void end_turn() {
    // The type is looked up through the manager's Object name, so this has to come before the
    // managers are destroyed on the next line. Destroying by type rather than through a saved
    // pointer also suits turns whose object has already removed itself, as the keyboard and the
    // pad do after a right answer.
    if (rt::TypeInfo* t = rt::find_type(manager->Object)) rt::instance_destroy(*t);
    rt::instance_destroy_all<oGrumwaldManager>();
    rt::instance_destroy_all<oInteraction_Animatronic>();
    rt::instance_destroy_all<o3DMaze_CameraLocker>();
    rt::instance_destroy_all<game::oTextBox>();
    h->run(1);
  }
  static std::vector<oInteraction_Animatronic*> billboards() {
    std::vector<oInteraction_Animatronic*> out;
    rt::with<oInteraction_Animatronic>([&](oInteraction_Animatronic* b) { out.push_back(b); });
    return out;
  }
  // Null when no such box is up, which the FIND ME! test relies on.
  static oTextBox_Grumwald* boss_box() { return rt::instance_first<oTextBox_Grumwald>(); }
  // The centre of a key or button square at rest.
  static std::array<double, 2> key_centre(int key) {
    // Half of the 32-pixel key: Q rests at (160, 112), so its centre is (176, 128).
    const auto at = oMicrogame_KeyboardInput::key_place(key);
    return {at[0] + 16, at[1] + 16};
  }
  // Gives the index into KeysList: the rows run on from one another, so Q is 0, A is 10, Z is 19,
  // and Enter follows the 26 letters. Only the first character counts and it must be a capital
  // letter, because the search has nothing else to find.
  static int key_index(const std::string& label) {
    static const std::string letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
    return label == "Enter" ? 26 : static_cast<int>(letters.find(label[0]));
  }
  // Each key costs the two frames of press_at, so a five-letter word with Enter takes 12. An empty
  // word presses Enter alone, which is how an empty entry gets submitted.
  void type(const std::string& word, bool enter = true) {
    for (char c : word) {
      const auto at = key_centre(key_index(std::string(1, c)));
      press_at(at[0], at[1]);
    }
    if (enter) {
      const auto at = key_centre(key_index("Enter"));
      press_at(at[0], at[1]);
    }
  }
  // Takes the digits 1 to 9 only, as the pad has no zero. The 32 added to each corner is half of a
  // 64-pixel button. There is no Enter here: the pad judges by itself once the entry is as long as
  // the answer.
  void enter_digits(const std::string& digits) {
    for (char c : digits) {
      const auto at = oMicrogame_Keypad::button_place(c - '0');
      press_at(at[0] + 32, at[1] + 32);
    }
  }

  oCamera3DMaze_Grumwald* camera = nullptr;
};

// ---- the talking turns' setting ----

TEST_F(MazeRoom, EachTalkingTurnPutsTheBossBillboardAheadAndHoldsTheViewOnItForTheWholeRound) {
  for (const char* object : {"oMicrogame_Quiz", "oMicrogame_KeyboardInput", "oMicrogame_Keypad"}) {
    // Set to true first, so that the false expected after the turn starts can only come from the
    // start itself.
    global::MicrogameWin = true;
    turn(object, 0, 1.5);
    EXPECT_FALSE(global::MicrogameWin) << object << ": a do-it turn";
    const auto boards = billboards();
    ASSERT_EQ(boards.size(), 1u) << object;
    EXPECT_EQ(boards[0]->x, 160);
    EXPECT_EQ(boards[0]->y, 160);
    EXPECT_EQ(boards[0]->AnimatronicID, 47);
    EXPECT_EQ(boards[0]->Height, 80);
    EXPECT_EQ(rt::instance_number<o3DMaze_CameraLocker>(), 1) << object;
    ASSERT_NE(boss_box(), nullptr) << object;
    for (int f = 0; f < 120; ++f) {
      // The lock is dropped before the frame runs and checked right after it, so the locker has to
      // renew it within that same frame; a renewal one frame late would fail at frame 60.
      if (f == 60) camera->LockOnTarget = rt::noone;  // whatever drops the lock, the locker renews it
      h->run(1);
      ASSERT_EQ(camera->LockOnTarget, boards[0]->id()) << object << " frame " << f;
    }
    h->run(30);  // what the dropped lock let through comes to rest
    const double x = camera->x, y = camera->y;
    h->press(game::input_binding(game::slot::Up));
    h->run(30);
    h->release(game::input_binding(game::slot::Up));
    EXPECT_EQ(camera->x, x) << object << ": no walking while locked";
    EXPECT_EQ(camera->y, y) << object;
    // Looking from the figure back to the camera is the heading that faces the figure.
    EXPECT_NEAR(camera->CameraRotationH, rt::point_direction(160, 160, x, y), 1) << object;
    end_turn();
    // The camera outlives end_turn, so its heading is put back by hand. Both the heading and its
    // target are set, so that no turning is left over for the next object's turn.
    camera->CameraRotationH = camera->CameraRotationHTarget = 90;
  }
}

TEST_F(MazeRoom, TheConfirmActionNeverDismissesTheInstructionOrTheQuestion) {
  struct Case {
    const char* object;
    bool choices;  // the quiz's question ends in its answers: confirm picks one, it does not close the box
  } cases[] = {{"oMicrogame_KeyboardInput", false}, {"oMicrogame_Keypad", false}, {"oMicrogame_Quiz", true}};
  for (const Case& c : cases) {
    turn(c.object);
    oTextBox_Grumwald* box = boss_box();
    ASSERT_NE(box, nullptr) << c.object;
    const rt::InstanceId id = box->id();
    // A long clock keeps the turn from ending by itself during the forty confirms, so a box that
    // disappears would have been closed by a confirm.
    manager->MicrogameTimer = 1000;
    for (int i = 0; i < 40; ++i) confirm();
    ASSERT_TRUE(rt::instance_exists(id)) << c.object;
    EXPECT_EQ(box->TextPage, 1) << c.object;
    if (c.choices) {
      EXPECT_EQ(box->TextOptionNumber, 0) << "an answer was taken, and its result page stays";
      EXPECT_TRUE(box->Lock[1]);
    }
    end_turn();
  }
}

TEST_F(MazeRoom, EveryTurnOfTheRoomLeftAloneIsLostWhenItsTimeRunsOut) {
  struct Case {
    const char* object;
    int level;
    int frames;
  } cases[] = {{"oMicrogame_Quiz", 2, 300},
               {"oMicrogame_KeyboardInput", 1, 420},
               {"oMicrogame_Keypad", 2, 480},
               {"oMicrogame_3DFinder", 2, 540},
               {"oMicrogame_3DFinder", 0, 360}};
  for (const Case& c : cases) {
    // Starting from a win makes the lost result meaningful: a turn that failed to clear the flag
    // would end as won here.
    global::MicrogameWin = true;
    turn(c.object, c.level);
    // run_out returns the frames it took, at 60 to the second: 300 frames are 5 seconds. The
    // finder appears twice because its time depends on the level, 540 frames at level 2 and 360 at
    // level 0.
    EXPECT_EQ(run_out(), c.frames) << c.object;
    EXPECT_FALSE(manager->Result) << c.object;
    end_turn();
  }
}

// ---- QUIZ! ----

TEST_F(MazeRoom, TheQuizTypesAtTheChainsSpeedAndTheRightAnswerWinsTheTurn) {
  for (const double speed : {1.0, 2.0}) {
    for (const bool right : {true, false}) {
      turn("oMicrogame_Quiz", 1, speed);
      oTextBox_Grumwald* box = boss_box();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->TextSpeed, speed);
      h->run(1);
      ASSERT_EQ(box->TextOptionNumber, 4);
      const auto& links = box->TextOptionLink;
      // The position of the right answer is looked up by its link instead of being assumed, so the
      // test holds whatever order the answers come in.
      const int win =
          static_cast<int>(std::find(links.begin(), links.end(), "Microgame_Win") - links.begin());
      int pick = win;
      // Steps to the next of the four answers and wraps round, so the pick is in range and differs
      // from the right one: with the right answer at 3 it takes 0.
      if (!right) pick = (win + 1) % 4;
      box->TextOptionPosition = pick;
      box->TextDrawChar = 999;
      for (int f = 0; f < 30; ++f) h->run(1);
      confirm();
      h->run(2);
      EXPECT_EQ(global::MicrogameWin, right) << speed;
      // Holds for both answers: a wrong one also cuts the clock to its last second, and only the
      // win flag and the sound tell the two apart.
      EXPECT_LE(manager->MicrogameTimer, 1.0);
      EXPECT_EQ(starts(right ? "sfxBitBoost" : "sfxBitFail"), 1);
      run_out();
      EXPECT_EQ(manager->Result, right);
      end_turn();
      // The sound counts add up across turns, and each pass expects exactly one start, so they are
      // cleared before the next.
      clear_sounds();
    }
  }
}

// ---- TYPE! ----

TEST_F(MazeRoom, TypeAsksForOneOfItsLevelsFiveWordsOnALockedPage) {
  for (int level = 0; level < 3; ++level) {
    const std::vector<std::string>& words = game::type_words(level);
    ASSERT_EQ(words.size(), 5u);
    std::set<std::string> seen;
    for (int n = 0; n < 40; ++n) {
      turn("oMicrogame_KeyboardInput", level);
      auto* g = game<oMicrogame_KeyboardInput>();
      ASSERT_NE(g, nullptr);
      EXPECT_NE(std::find(words.begin(), words.end(), g->Answer), words.end()) << g->Answer;
      seen.insert(g->Answer);
      oTextBox_Grumwald* box = boss_box();
      // The instruction is the middle one of three pages, with an empty page on either side. The
      // lock on page 1 is what keeps a confirm from moving on to the empty last page.
      ASSERT_EQ(box->TextPageNumber, 3);
      EXPECT_EQ(box->Text[1], "Type: " + g->Answer);
      EXPECT_TRUE(box->Lock[1]);
      EXPECT_EQ(box->Text[0], "");
      EXPECT_EQ(box->Text[2], "");
      end_turn();
    }
    // With five words drawn evenly, forty turns showing two or fewer of them would have odds of
    // about one in 10^15, so the bound does not fail by chance.
    EXPECT_GE(seen.size(), 3u) << "the word is chosen at random, level " << level;
  }
}

TEST_F(MazeRoom, TypeKeysSitInThreeRowsAndAreHitAtRestWhileTheKeyboardSlidesIn) {
  struct Case {
    const char* key;
    double x, y;
  } cases[] = {{"Q", 160, 112}, {"P", 448, 112}, {"A", 176, 144},    {"L", 432, 144},
               {"Z", 192, 176}, {"M", 384, 176}, {"Enter", 416, 176}};
  turn("oMicrogame_KeyboardInput", 0, 2);
  auto* g = game<oMicrogame_KeyboardInput>();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->KeysList.size(), 27u);
  EXPECT_LT(g->Offset, -200) << "still sliding in";
  manager->MicrogameTimer = 1000;
  for (const Case& c : cases) {
    const int i = key_index(c.key);
    // Checks the helper's own key order against the game's list, since every typed word in these
    // tests depends on the two agreeing.
    ASSERT_EQ(g->KeysList[static_cast<size_t>(i)], c.key);
    const auto at = oMicrogame_KeyboardInput::key_place(i);
    EXPECT_EQ(at[0], c.x) << c.key;
    EXPECT_EQ(at[1], c.y) << c.key;
    // The edges: the square's last pixel hits it, the next one the neighbour or nothing.
    EXPECT_EQ(oMicrogame_KeyboardInput::key_at(c.x + 31.5, c.y + 31.5), i) << c.key;
    // Rows are staggered, so the point past a corner may belong to another key: Q's is (192, 144),
    // which lies on A, spanning 176 to 208. P's is (480, 144), beyond L's right edge at 464, and
    // hits nothing.
    EXPECT_NE(oMicrogame_KeyboardInput::key_at(c.x + 32, c.y + 32), i) << c.key;
  }
  EXPECT_EQ(oMicrogame_KeyboardInput::key_at(150, 120), -1);
  // Clicked on the first frames of the slide, where the keys are still drawn far above.
  const std::string before = g->String;
  press_at(key_centre(key_index("B"))[0], key_centre(key_index("B"))[1]);
  EXPECT_EQ(g->String, before + "B");
  EXPECT_EQ(starts("sfxClick"), 1);
  // The key springs back by approach_factor(0.2, speed) of itself a frame: 5, then x 0.64 at speed 2.
  const size_t b = static_cast<size_t>(key_index("B"));
  // Read after press_at has run its two frames, when the key may already be springing back. The
  // checks below therefore bound it between 0 and 5 instead of expecting exactly 5.
  const double pressed = g->KeyOffset[b];
  h->run(1);
  EXPECT_NEAR(g->KeyOffset[b], pressed * (1 - game::approach_factor(0.2, 2)), 1e-9);
  EXPECT_GT(pressed, 0);
  EXPECT_LE(pressed, 5);
}

TEST_F(MazeRoom, AWrongWordClearsWithTheErrorSoundAndOnlyTheExactWordCracksTheLock) {
  turn("oMicrogame_KeyboardInput", 0);
  auto* g = game<oMicrogame_KeyboardInput>();
  ASSERT_NE(g, nullptr);
  manager->MicrogameTimer = 1000;
  const std::string answer = g->Answer;
  const rt::InstanceId instruction = boss_box()->id();
  struct Try {
    // The four wrong entries rule out looser comparisons: an unrelated letter, the answer with a
    // letter too many, the answer without its first letter, and nothing at all.
    std::string typed;
  } wrong[] = {{"X"}, {answer + "A"}, {answer.substr(1)}, {""}};
  for (const Try& t : wrong) {
    clear_sounds();
    type(t.typed);
    EXPECT_EQ(g->String, "") << t.typed;
    EXPECT_EQ(starts("sfxError"), 1) << t.typed;
    EXPECT_FALSE(global::MicrogameWin) << t.typed;
    EXPECT_GT(manager->MicrogameTimer, 990) << t.typed << ": the turn goes on";
  }
  clear_sounds();
  // The ids are kept because the right word destroys both the keyboard and the instruction box.
  // Afterwards g must not be read, and only the ids can be asked about.
  const rt::InstanceId id = g->id();
  type(answer);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  EXPECT_EQ(starts("sfxSparkleImpact"), 1);
  EXPECT_EQ(starts("sfxError"), 0);
  EXPECT_FALSE(rt::instance_exists(id)) << "the keyboard goes";
  EXPECT_FALSE(rt::instance_exists(instruction));
  // Counting every text box, not just the boss's, shows that the notice replaced the instruction
  // instead of being stacked on top of it.
  ASSERT_EQ(rt::instance_number<game::oTextBox>(), 1);
  oTextBox_Grumwald* cracked = boss_box();
  ASSERT_NE(cracked, nullptr);
  EXPECT_TRUE(cracked->Lock[1]);
  EXPECT_EQ(cracked->CharacterSpeaking[1], "");
  EXPECT_EQ(billboards().size(), 1u) << "the boss stays in view";
  for (int i = 0; i < 10; ++i) confirm();
  EXPECT_TRUE(rt::instance_exists(cracked)) << "the notice stays until the round ends";
  // The win left at most a second on the clock and the ten confirms use some of it, so the turn
  // may already be over. In that case run_out is not called.
  EXPECT_TRUE(manager->Over || run_out() > 0);
  EXPECT_TRUE(manager->Result);
}

// ---- INPUT! ----

TEST_F(MazeRoom, InputsSumHasNoZeroDigitAndSplitsIntoTwoPartsOfTenOrMore) {
  std::map<int, std::set<int>> firsts;  // sum -> the first parts seen
  for (int n = 0; n < 1500; ++n) {
    // The pad is created directly, without a turn, to get many samples cheaply. Its billboard,
    // locker and text box come with it and have to be destroyed on each pass, or 1500 sets would
    // pile up.
    auto* k = rt::instance_create_depth<oMicrogame_Keypad>(0, 0, 0);
    const int sum = k->ValueA + k->ValueB;
    ASSERT_GE(sum, 21);
    ASSERT_LE(sum, 99);
    ASSERT_NE(sum % 10, 0);
    ASSERT_GE(k->ValueA, 10);
    ASSERT_GE(k->ValueB, 10);
    firsts[sum].insert(k->ValueA);
    rt::instance_destroy(k);
    rt::instance_destroy_all<oInteraction_Animatronic>();
    rt::instance_destroy_all<o3DMaze_CameraLocker>();
    rt::instance_destroy_all<game::oTextBox>();
  }
  // Eight tens from 2 to 9 with nine last digits each make the 72 sums. In 1500 draws 21 is
  // expected about 21 times, so missing it is practically impossible.
  ASSERT_TRUE(firsts.count(21)) << "21 comes one time in 72";
  EXPECT_EQ(firsts[21], (std::set<int>{10, 11})) << "its bounds 11 and 10 taken in either order";
  for (const auto& [sum, seen] : firsts) {
    // The first part lies between 11 and sum - 11: for 50 that is 11 to 39. Only 21 turns the
    // bounds round, as 21 - 11 is 10, and min and max put them back in order.
    EXPECT_GE(*seen.begin(), std::min(11, sum - 11)) << sum;
    EXPECT_LE(*seen.rbegin(), std::max(11, sum - 11)) << sum;
  }
}

TEST_F(MazeRoom, InputAsksForThreeOrFiveDigitsOrTheSumShownOnALockedPage) {
  for (int level = 0; level < 3; ++level) {
    for (int n = 0; n < 20; ++n) {
      turn("oMicrogame_Keypad", level);
      auto* k = game<oMicrogame_Keypad>();
      ASSERT_NE(k, nullptr);
      const oTextBox_Grumwald* box = boss_box();
      ASSERT_EQ(box->TextPageNumber, 3);
      EXPECT_TRUE(box->Lock[1]);
      if (level < 2) {
        EXPECT_EQ(k->Answer.size(), level == 0 ? 3u : 5u);
        // npos means that no character falls outside 1 to 9. A zero in the answer could never be
        // entered on this pad.
        EXPECT_EQ(k->Answer.find_first_not_of("123456789"), std::string::npos) << k->Answer;
        EXPECT_EQ(box->Text[1], "Enter: " + k->Answer);
      } else {
        // 34 + 45 shown wants 79: the digits of the sum, never the parts.
        EXPECT_EQ(k->Answer, std::to_string(k->ValueA + k->ValueB));
        EXPECT_EQ(box->Text[1], "Enter: " + std::to_string(k->ValueA) + " + " + std::to_string(k->ValueB));
      }
      end_turn();
    }
  }
}

TEST_F(MazeRoom, InputsButtonsRunOneToNineFromTheTopLeftAndWorkWhileThePadDropsIn) {
  struct Case {
    int digit;
    double x, y;
  } cases[] = {{1, 224, 20}, {3, 352, 20}, {5, 288, 84}, {7, 224, 148}, {9, 352, 148}};
  for (const Case& c : cases) {
    const auto at = oMicrogame_Keypad::button_place(c.digit);
    EXPECT_EQ(at[0], c.x) << c.digit;
    EXPECT_EQ(at[1], c.y) << c.digit;
    // Buttons are 64 pixels square with no gap: 5 is in the second column and second row, so its
    // corner is (224 + 64, 20 + 64) = (288, 84).
    EXPECT_EQ(oMicrogame_Keypad::button_at(c.x, c.y), c.digit);
    EXPECT_EQ(oMicrogame_Keypad::button_at(c.x + 63.5, c.y + 63.5), c.digit);
  }
  // One pixel left of the first column, then the first pixel below the bottom row, 148 + 64 = 212.
  // A miss is 0 here, which no button uses, where the keyboard's key_at gives -1.
  EXPECT_EQ(oMicrogame_Keypad::button_at(223, 30), 0);
  EXPECT_EQ(oMicrogame_Keypad::button_at(300, 212), 0);
  turn("oMicrogame_Keypad", 1);
  auto* k = game<oMicrogame_Keypad>();
  ASSERT_NE(k, nullptr);
  manager->MicrogameTimer = 1000;
  h->run(1);  // from the locker's first step the camera is held and leaves the pointer where it is put
  EXPECT_LT(k->IntroOffset, -150) << "still dropping in";
  enter_digits("7");
  EXPECT_EQ(k->String, "7");
  EXPECT_EQ(starts("sfxCamSwitch"), 1);
}

TEST_F(MazeRoom, InputJudgesOnlyAtTheAnswersLengthThenShakesOrCracksTheLock) {
  turn("oMicrogame_Keypad", 1);
  auto* k = game<oMicrogame_Keypad>();
  ASSERT_NE(k, nullptr);
  manager->MicrogameTimer = 1000;
  h->run(1);  // the camera held by the locker, the pointer stays where it is put
  const std::string answer = k->Answer;
  // Always differs from the first digit and is never zero. The other digits stay right, so 45678
  // is entered as 15678 and only the full comparison can tell.
  const char wrong = answer[0] == '1' ? '2' : '1';
  std::string entry = std::string(1, wrong) + answer.substr(1);
  enter_digits(entry.substr(0, 4));
  EXPECT_EQ(k->String, entry.substr(0, 4)) << "a wrong digit waits for the full length";
  EXPECT_EQ(starts("sfxError"), 0);
  enter_digits(entry.substr(4));
  EXPECT_EQ(k->String, "");
  EXPECT_EQ(starts("sfxError"), 1);
  EXPECT_FALSE(global::MicrogameWin);
  // The shake: a spring that swings out and settles back.
  double widest = 0;
  for (int f = 0; f < 120; ++f) {
    h->run(1);
    widest = std::max(widest, std::abs(k->Offset));
  }
  EXPECT_GT(widest, 4);
  EXPECT_LT(std::abs(k->Offset), 0.5);
  clear_sounds();
  const rt::InstanceId id = k->id();
  // Entering the answer straight after the failed try also shows that the wrong digits were really
  // dropped; any left over would spoil the length and the match.
  enter_digits(answer);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  EXPECT_EQ(starts("sfxSparkleImpact"), 1);
  EXPECT_FALSE(rt::instance_exists(id));
  ASSERT_EQ(rt::instance_number<game::oTextBox>(), 1);
  EXPECT_EQ(boss_box()->TextPageNumber, 3) << "the notice's one page between the empty ones";
  run_out();
  EXPECT_TRUE(manager->Result);
}

// ---- FIND ME! ----

TEST_F(MazeRoom, FindMeStandsTheBossAmongItsLevelsSevenOthersInAFourByTwoGrid) {
  // The expected height of each portrait: 47 is the boss, 0 to 3 the mascots of levels 1 and 2,
  // and the rest the seven others of level 0. A portrait not listed here fails the test.
  const std::map<int, double> heights = {{47, 80}, {0, 48},  {1, 48},  {2, 48},  {3, 48}, {10, 64},
                                         {6, 64},  {32, 72}, {38, 88}, {27, 80}, {4, 48}, {22, 88}};
  std::set<std::pair<double, double>> grid;
  // Columns at x 144, 240, 336 and 432, rows at y 80 and 240: eight places for eight figures.
  // Comparing sets also catches two figures on one place, as a place would then be missing.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 2; ++r) grid.insert({144.0 + 96 * c, 80.0 + 160 * r});
  std::set<int> boss_places;
  for (int level = 0; level < 3; ++level) {
    for (int n = 0; n < 12; ++n) {
      turn("oMicrogame_3DFinder", level);
      EXPECT_EQ(boss_box(), nullptr);
      EXPECT_FALSE(rt::instance_exists<game::oTextBox>());
      EXPECT_FALSE(rt::instance_exists<o3DMaze_CameraLocker>());
      std::multiset<int> shown;
      std::set<std::pair<double, double>> places;
      for (oInteraction_Animatronic* b : billboards()) {
        shown.insert(b->AnimatronicID);
        places.insert({b->x, b->y});
        ASSERT_TRUE(heights.count(b->AnimatronicID)) << b->AnimatronicID;
        EXPECT_EQ(b->Height, heights.at(b->AnimatronicID)) << b->AnimatronicID;
        // Each mascot has a failing text of its own, named after its number; the other wrong
        // figures share one. Portrait 4 is already past the mascots and gets the shared text.
        const std::string want = b->AnimatronicID == 47 ? "Microgame_Found"
                                 : b->AnimatronicID < 4 ? "Microgame_Fail_" + std::to_string(b->AnimatronicID)
                                                        : "Microgame_Fail";
        EXPECT_EQ(b->Text, want);
        // Packs the place into one number, (144, 80) becoming 144080. It stays unique because y is
        // below 1000.
        if (b->AnimatronicID == 47) boss_places.insert(static_cast<int>(b->x * 1000 + b->y));
      }
      EXPECT_EQ(places, grid);
      ASSERT_EQ(shown.size(), 8u);
      EXPECT_EQ(shown.count(47), 1u);
      std::multiset<int> others = shown;
      others.erase(others.find(47));
      if (level == 0) {
        EXPECT_EQ(others, (std::multiset<int>{10, 6, 32, 38, 27, 4, 22}));
      } else {
        EXPECT_LE(*others.rbegin(), 3) << "mascots only";
        if (level == 1) {
          EXPECT_EQ(others.count(*others.begin()), 7u) << "one mascot seven times";
        }
        // The level is part of the loop condition, so the body runs at level 2 only. There each of
        // the four mascots stands at least once and the remaining three figures are repeats.
        for (int m = 0; m < 4 && level == 2; ++m) EXPECT_GE(others.count(m), 1u) << m;
      }
      end_turn();
    }
  }
  EXPECT_GE(boss_places.size(), 4u) << "the portraits are shuffled";
}

TEST_F(MazeRoom, FindMeCountsOnlyTheFirstFigureTalkedTo) {
  struct Case {
    int level;
    int portrait;
    bool won;
    const char* sound;
  } cases[] = {{0, 47, true, "sfxBitBoost"},
               {0, 22, false, "sfxBitFail"},
               {2, 0, false, "sfxBitFail"},
               {2, 3, false, "sfxBitFail"}};
  for (const Case& c : cases) {
    turn("oMicrogame_3DFinder", c.level);
    manager->MicrogameTimer = 1000;
    oInteraction_Animatronic* figure = nullptr;
    oInteraction_Animatronic* other = nullptr;
    for (oInteraction_Animatronic* b : billboards()) {
      if (b->AnimatronicID == c.portrait && !figure)
        figure = b;
      else if ((b->AnimatronicID == 47) != (c.portrait == 47))
        other = b;
    }
    ASSERT_NE(figure, nullptr) << c.portrait;
    ASSERT_NE(other, nullptr);
    oTextBox* box = talk_to(figure);
    ASSERT_NE(box, nullptr);
    h->run(2);
    EXPECT_EQ(global::MicrogameWin, c.won) << c.portrait;
    EXPECT_LE(manager->MicrogameTimer, 1.0);
    EXPECT_EQ(starts(c.sound), 1);
    for (int i = 0; i < 10; ++i) confirm();
    EXPECT_EQ(talk_to(other), nullptr) << "the locked page is still up";
    EXPECT_EQ(global::MicrogameWin, c.won);
    run_out();
    EXPECT_EQ(manager->Result, c.won);
    end_turn();
    clear_sounds();
  }
}

}  // namespace
}  // namespace minitest
