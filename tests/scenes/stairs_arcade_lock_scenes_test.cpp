// The scenes of the locations' working props with a location laid out of stand-ins and the real
// cabinet: the stairs' move between the bars, the cabinet's prompt, turn and clear with its board, guide
// and gift, and the keypad and the letter box from their locks to what they open.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "foundation/save_data.h"
#include "foundation/type_links.h"
#include "foundation/ui_functions.h"
#include "freeroam/location_globals.h"
#include "freeroam/lock_answers.h"
#include "freeroam/locks/keyboard_input.h"
#include "freeroam/locks/keypad.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/upright_pictures.h"
#include "minigames/cabinet/minigame_drawer.h"
#include "minigames/minigame_parent.h"
#include "minigames/minigame_table.h"
#include "prop_stand_ins.h"
#include "runtime/files.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/platform.h"
#include "scenes/stairs_arcade_lock_scenes.h"

namespace {

using game::oMinigameDrawer;
using game::oTextBox;
using scenetest::events;
using scenetest::LocationRig;
using scenetest::oInteraction_Animatronic;
using scenetest::oInteractionPoint;
using game::oKeyboardInput;
using game::oKeypad;
using game::oMazeDoor;
using game::oMazeDoor_Unmoving;
using game::oMazeSign;
using Cursor = rt::platform::Cursor;

// Each test lays out its own points and figures; SetUp resets only the night, the cabinet's
// progress, the gift and the pointer, which are shared by the whole process.
class Props : public LocationRig {
 protected:
  void SetUp() override {
    LocationRig::SetUp();
    scenetest::register_prop_stand_ins();
    global::Night = 1;
    global::MinigameCleared = 0;
    global::HasGift = false;
    std::fill(global::SalvagedMinigames.begin(), global::SalvagedMinigames.end(), false);
    std::fill(global::UnlockedMinigames.begin(), global::UnlockedMinigames.end(), false);
    // Hidden to begin with, so a visible pointer seen later was shown by the scene under test.
    rt::platform::window_set_cursor(Cursor::None);
  }
  // The key in Text names the scene the point opens, and it is also what the stairs and the locks
  // look for or rewrite.
  oInteractionPoint* point(const std::string& key, double x, double y) {
    auto* p = rt::instance_create_depth<oInteractionPoint>(x, y, 0);
    p->Text = key;
    return p;
  }
  oInteraction_Animatronic* figure(int id, double x, double y) {
    auto* f = rt::instance_create_depth<oInteraction_Animatronic>(x, y, 0);
    f->AnimatronicID = id;
    return f;
  }
  // Runs frames until the box reaches the page (or the frames run out), confirming each typed page.
  void reach(oTextBox* box, int page, int frames = 2000) {
    // The box is found again by its id in every pass, because a confirm may close it and leave the
    // pointer dangling.
    const rt::InstanceId id = box->id();
    // Running out of frames is not reported, so a caller that depends on the page has to check it
    // afterwards.
    for (int f = 0; f < frames; ++f) {
      auto* b = static_cast<oTextBox*>(rt::World::get().find_by_id(id));
      if (!b || b->TextPage >= page) return;
      if (b->fully_typed() && b->current_delay() <= 0)
        confirm();
      else
        h.run(1);
    }
  }
  static int pages(const oTextBox* box) { return box->TextPageNumber - 2; }
  // The open box holds the view, as the reticle does when it opens a spot: the pointer is free.
  void hold_view() {
    // A lock that the test has set itself is left alone, as in the test of the right code.
    if (camera->locked()) return;
    auto boxes = rt::instances_of<oTextBox>();
    ASSERT_FALSE(boxes.empty());
    camera->LockOnTarget = boxes[0]->id();
  }
  // Clicks the keypad's resting cells of the digits, a frame each.
  void key_in(const std::string& digits) {
    // The clicks need a free pointer, so the view is held before the first one.
    hold_view();
    for (char d : digits) {
      // Cells run from 1 in rows of three, so only the digits 1 to 9 may be passed. For '6' the
      // index is 5, which is column 2 of row 1; the added 32 moves the click in from the cell's
      // corner.
      const int i = d - '1';
      h.click(oKeypad::kGridX + oKeypad::kCell * (i % 3) + 32, oKeypad::kGridY + oKeypad::kCell * (i / 3) + 32);
      h.run(3);  // the button is let go two frames after the click
    }
  }
  // Clicks the keyboard's keys of the word's letters, then "Enter", a frame each.
  void type_in(const std::string& word) {
    // A letter's place here is its key's index, so Q is 0 and G is 14. Words have to be in
    // capitals, since a lower-case letter is not found.
    static const std::string order = "QWERTYUIOPASDFGHJKLZXCVBNM";
    std::vector<int> keys;
    for (char ch : word) keys.push_back(static_cast<int>(order.find(ch)));
    keys.push_back(oKeyboardInput::kEnter);
    hold_view();
    for (int k : keys) {
      h.click(oKeyboardInput::key_x(k) + 16, oKeyboardInput::key_y(k) + 16);
      h.run(3);  // the button is let go two frames after the click
    }
  }
  static oTextBox* only_box() {
    auto boxes = rt::instances_of<oTextBox>();
    // Null stands for no box as well as for more than one, so a non-null result proves that a new
    // box has replaced the old one.
    return boxes.size() == 1 ? boxes[0] : nullptr;
  }
  static nlohmann::json saved(const std::string& file_path) {
    // A file that cannot be read gives a JSON null.
    const std::optional<std::string> b = rt::files::read_file(file_path);
    if (!b) return nullptr;
    // Only the text before the first zero byte is parsed, or all of it when there is none. Parsing
    // is told not to throw, so broken text gives a discarded value, and is_object is false for
    // that and for null.
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
};

// ---- the stairs ----

TEST_F(Props, TheStairsMoveThePlayerBesideTheOtherEndBetweenTheBarsKeepingFacingAndHeight) {
  struct Case {
    const char* scene;
    const char* other_end;
    double dy;
  };
  // The sign of dy puts the player on opposite sides of the two ends: y becomes 400 + 96 = 496
  // going up and 304 going down.
  for (const Case& c :
       {Case{"Upstairs_Yes", "GoDownstairs", 96}, Case{"Downstairs_Yes", "GoUpstairs", -96}}) {
    SCOPED_TRACE(c.scene);
    // Set again for each case, because the first move leaves the camera at the far end.
    camera->x = 100, camera->y = 100, camera->depth = -30;
    // Angle and target are equal, so no turn is under way that could change the angle during the
    // test.
    camera->CameraRotationH = camera->CameraRotationHTarget = 135;
    camera->LockZ = 40, camera->CurrentPalette = 3;
    camera->TransitionFrames = 0, camera->TransitionPercent = 0;  // the opening letterbox is open
    h.run(2);  // the camera settles at its eye height
    // The field names come from the type itself, so a field added to the camera later is compared
    // without a change here.
    std::vector<std::optional<rt::Value>> fields_before;
    for (const std::string& f : camera->type().field_names()) fields_before.push_back(camera->get_field(f));
    point(c.dy > 0 ? "GoUpstairs" : "GoDownstairs", 100, 100);
    point(c.other_end, 900, 400);
    // A point of another kind, nearer to the player than the far stairs. The move has to find its
    // end by key and not by distance.
    point("Arcade", 50, 60);
    oTextBox* box = open_choice_of(c.scene);
    confirm();
    ASSERT_EQ(box->TextPage, 1);
    EXPECT_TRUE(box->Transitioning) << "the bars close as the hidden page starts";
    // Moving earlier would show the jump before the bars hide it. The move then has to fall within
    // the ten frames run after this loop.
    for (int f = 0; f < 55; ++f) {
      h.run(1);
      ASSERT_EQ(camera->x, 100) << "the player stays put while the bars close, frame " << f;
    }
    h.run(10);
    EXPECT_EQ(camera->x, 900);
    EXPECT_EQ(camera->y, 400 + c.dy);
    EXPECT_EQ(camera->depth, -30);
    EXPECT_EQ(camera->CameraRotationH, 135);
    std::vector<std::optional<rt::Value>> fields_after;
    for (const std::string& f : camera->type().field_names()) fields_after.push_back(camera->get_field(f));
    EXPECT_EQ(fields_after, fields_before) << "only the position changes";
    EXPECT_FALSE(box->Transitioning) << "the bars open right after the move";
    EXPECT_TRUE(confirm_through(200));
    // The next case lays out its own pair of stairs, and points left over would give it two
    // candidates for an end.
    rt::instance_destroy_all<oInteractionPoint>();
  }
}

TEST_F(Props, AStairsQuestionsNoClosesTheBoxAndLeavesThePlayerWhereTheyStand) {
  // The other end exists, so a wrong move would have somewhere to go and would show in the
  // camera's position.
  point("GoDownstairs", 900, 400);
  // The reticle locks the camera on the spot whose scene it opens: the menu's keys do not walk it.
  camera->LockOnTarget = point("GoUpstairs", 100, 160)->id();
  oTextBox* box = open("GoUpstairs");
  ASSERT_EQ(box->TextOptionNumber, 2);
  EXPECT_EQ(box->TextOptionLink[0], "Upstairs_Yes");
  // The link for "No" leads to no scene, and taking it simply closes the box.
  EXPECT_FALSE(game::scene_exists(box->TextOptionLink[1]));
  reach(box, 1);
  h.run(200);
  // Moves the selection from "Yes" to "No" after the question has had time to type out.
  h.tap(game::input_binding(game::slot::Down));
  h.run(1);
  EXPECT_TRUE(confirm_through(200));
  EXPECT_EQ(camera->x, 100);
  EXPECT_EQ(camera->y, 100);
}

// ---- the cabinet ----

TEST_F(Props, TheCabinetsPromptNamesTheNightsGameAndCountsABoardFoundEarlierAsAFirstScore) {
  struct Case {
    int night;
    bool found_earlier;
    int cleared_before, cleared_after;
  };
  // A board found earlier lifts a count of 0 to 1 but leaves 2 as it is, and without one the count
  // does not change.
  const Case cases[] = {
      {1, false, 0, 0}, {1, true, 0, 1}, {2, true, 2, 2}, {3, false, 1, 1}, {5, true, 0, 1}};
  std::set<std::string> wordings[3];
  for (const Case& c : cases) {
    SCOPED_TRACE("night " + std::to_string(c.night));
    global::Night = c.night;
    global::MinigameCleared = c.cleared_before;
    std::fill(global::SalvagedMinigames.begin(), global::SalvagedMinigames.end(), false);
    // Boards are indexed from 0 by night, while the list of games is offset by one the other way:
    // night 1 has board 0 and game 2, night 3 has board 2 and game 4.
    global::SalvagedMinigames[static_cast<size_t>(c.night - 1)] = c.found_earlier;
    oTextBox* box = open("Arcade");
    EXPECT_EQ(global::MinigameCleared, c.cleared_after);
    ASSERT_EQ(pages(box), 1);
    const std::string name = game::arcade_games()[static_cast<size_t>(c.night + 1)].text;
    EXPECT_NE(box->Text[1].find(name), std::string::npos) << box->Text[1];
    // Only the opening words are kept, filed under the count after the prompt was built, so that
    // the wordings can be compared between results.
    wordings[c.cleared_after].insert(box->Text[1].substr(0, 12));
    EXPECT_EQ(box->TextOptionLink, (std::vector<std::string>{"Arcade_Yes", "Dazuvodezo_No"}));
    rt::instance_destroy(box);
  }
  // Opening the prompt again with both scores made must not bring the count back down, although
  // the last case's board is still marked as found.
  global::MinigameCleared = 2;
  rt::instance_destroy(open("Arcade"));
  EXPECT_EQ(global::MinigameCleared, 2);
  // Three results, three wordings.
  EXPECT_NE(*wordings[0].begin(), *wordings[1].begin());
}

TEST_F(Props, ATurnAtTheCabinetPlaysTheNightsGameAndConfirmEndsItOnlyAfterItsFirstSecond) {
  for (int night = 1; night <= 5; ++night) {
    SCOPED_TRACE("night " + std::to_string(night));
    global::Night = night;
    oTextBox* box = open_choice_of("Arcade_Yes");
    confirm();
    const char* object = game::arcade_games()[static_cast<size_t>(night + 1)].object;
    const std::vector<game::oMinigameParent*> games = rt::instances_of<game::oMinigameParent>();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->object_name(), object);
    EXPECT_EQ(rt::instances_of<oMinigameDrawer>().size(), 1u);
    EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::Default);
    EXPECT_TRUE(box->Hide[1]);
    EXPECT_FALSE(box->Skip[1]);
    // Presses 1 to 59 must leave the turn running, and the press after the loop, the sixtieth,
    // ends it. This keeps the confirm that began the game from also ending it.
    for (int f = 1; f < 60; ++f) {
      confirm();
      ASSERT_EQ(box->TextPage, 1) << "confirm in frame " << f << " of the turn";
    }
    EXPECT_TRUE(rt::instance_exists<game::oMinigameParent>());
    confirm();
    EXPECT_EQ(box->TextPage, 2);
    // Leaving the page has to take the game, its drawer and the pointer with it, or they would
    // stay on in the maze.
    EXPECT_FALSE(rt::instance_exists<game::oMinigameParent>());
    EXPECT_FALSE(rt::instance_exists<oMinigameDrawer>());
    EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::None);
    EXPECT_TRUE(confirm_through(400));
  }
}

struct ClearCase {
  const char* what;
  // found_here is the board of the night being played; found_elsewhere is one from another night.
  // The guide speaks only when neither is set, at the first board of the run.
  bool found_here, found_elsewhere;
  int cleared;
  int pages;  // of the scene
  bool guide_turn, board_given, gift;
};

// The page counts add up from one page, plus two each for the board, the guide and the gift. The
// second case has all three, 1 + 2 + 2 + 2 = 7; the last has only the gift, 1 + 2 = 3.
const ClearCase kClears[] = {
    {"the run's first board, first score", false, false, 1, 5, true, true, false},
    {"the run's first board, both scores", false, false, 2, 7, true, true, true},
    {"a later board, first score", false, true, 1, 3, false, true, false},
    {"a later board, both scores", false, true, 2, 5, false, true, true},
    {"the board found on an earlier visit, both scores", true, false, 2, 3, false, false, true},
};

TEST_F(Props, TheCabinetsClearGivesTheBoardTheGuidesWordAndTheGiftAsTheyApply) {
  auto* guide = figure(game::kGuideFigure, 700, 300);
  guide->Height = 64;
  // A second figure, so that the camera has to pick the guide by its id.
  figure(0, 120, 100);
  for (const ClearCase& c : kClears) {
    SCOPED_TRACE(c.what);
    global::Night = 3;
    global::HasGift = false;
    global::MinigameCleared = c.cleared;
    std::fill(global::SalvagedMinigames.begin(), global::SalvagedMinigames.end(), false);
    std::fill(global::UnlockedMinigames.begin(), global::UnlockedMinigames.end(), false);
    // Index 2 is night 3's board, and index 0 stands for a board from another night.
    global::SalvagedMinigames[2] = c.found_here;
    global::SalvagedMinigames[0] = c.found_elsewhere;
    // The case before may have left the camera on the guide, which would count as a turn here. The
    // sound trace is cleared for the same reason.
    camera->LockOnTarget = rt::noone;
    rt::audio::clear_trace();
    oTextBox* box = open("Arcade_Clear");
    EXPECT_EQ(pages(box), c.pages);
    const int guide_pages = static_cast<int>(
        std::count(box->CharacterSpeaking.begin(), box->CharacterSpeaking.end(), "Psychic Friend Grumwald"));
    EXPECT_EQ(guide_pages, c.guide_turn ? 2 : 0);
    EXPECT_EQ(std::any_of(box->Text.begin(), box->Text.end(),
                          [](const std::string& t) { return t.find("Hare Pairs") != std::string::npos; }),
              c.board_given)
        << "the board's page names the game";
    // Latched, because the camera need not stay on the guide until the box closes.
    bool turned = false;
    const rt::InstanceId id = box->id();
    // A pass takes two frames, one run and one confirm, hence the step of 2. The box is looked up
    // by id as it goes away during the loop.
    for (int f = 0; f < 3000 && rt::World::get().find_by_id(id); f += 2) {
      h.run(1);
      turned = turned || camera->LockOnTarget == guide->id();
      confirm();
    }
    ASSERT_FALSE(rt::instance_exists<oTextBox>());
    EXPECT_EQ(turned, c.guide_turn);
    if (c.guide_turn) {
      EXPECT_EQ(camera->LockX, 700);
      EXPECT_EQ(camera->LockY, 300);
      EXPECT_EQ(camera->LockZ, 64);
    }
    // True in every case: the board was either given just now or held before.
    EXPECT_TRUE(global::SalvagedMinigames[2]);
    // The unlock comes with the giving of the board, so a board found on an earlier visit does not
    // set the cleared flag again.
    EXPECT_EQ(global::UnlockedMinigames[4], c.board_given) << "night 3's board unlocks game 4";
    EXPECT_EQ(global::HasGift, c.gift);
    const std::vector<std::string> s = started();
    // One sound for the board and one for the gift, so two in the second and fourth cases.
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfxBitCollect"), (c.board_given ? 1 : 0) + (c.gift ? 1 : 0));
  }
}

TEST_F(Props, FindingABoardWritesTheRecordsFileAtOnce) {
  global::Night = 2;
  const std::string records = dir + "/" + game::records_file_name();
  // Removed first, so a file found later was written by this scene.
  std::filesystem::remove(records);
  oTextBox* box = open("Arcade_Clear");
  // Stops at page 3 with the box still open: the record must not wait for the scene to end.
  reach(box, 3);
  const nlohmann::json j = saved(records);
  ASSERT_TRUE(j.is_object()) << "the records file is written as the board's page starts";
  ASSERT_TRUE(j["_UnlockedMinigames"].is_array());
  // Night 2's board unlocks game 3, and the next game has to stay locked.
  EXPECT_EQ(j["_UnlockedMinigames"][3], true);
  EXPECT_EQ(j["_UnlockedMinigames"][4], false);
}

TEST_F(Props, AFirstScoreThenASecondReplaceTheClearBoxAndTheBoardIsStillGiven) {
  figure(game::kGuideFigure, 700, 300);
  global::Night = 1;
  oTextBox* prompt = open_choice_of("Arcade_Yes");
  confirm();
  (void)prompt;
  oMinigameDrawer* cabinet = rt::instance_first<oMinigameDrawer>();
  ASSERT_NE(cabinet, nullptr);
  const int game_index = game::cabinet_game(1).game;
  // Reaching the target exactly is enough, and the cabinet notices it in the next frame.
  global::HiScores[static_cast<size_t>(game_index)] = game::cabinet_game(1).first_target;
  h.run(1);
  // A single box is left, so the clear scene has taken the place of the prompt.
  oTextBox* first = only_box();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(global::MinigameCleared, 1);
  // The same number as the first row of kClears: a first board with one score.
  EXPECT_EQ(pages(first), 5) << "board and guide, no gift";
  // No confirm is pressed, so the clear page must wait without ending the game, which leaves the
  // player free to go for the second score.
  h.run(30);
  EXPECT_EQ(first->TextPage, 1) << "the game plays on under the hidden page";
  const rt::InstanceId first_id = first->id();  // the box goes when the second score replaces it
  global::HiScores[static_cast<size_t>(game_index)] = game::cabinet_game(1).second_target;
  h.run(1);
  oTextBox* second = only_box();
  ASSERT_NE(second, nullptr);
  // A new box and not the old one extended. The first had not yet given the board, so the second
  // has to include it.
  EXPECT_NE(second->id(), first_id);
  EXPECT_EQ(global::MinigameCleared, 2);
  EXPECT_EQ(pages(second), 7) << "the board, the guide, the rest and the gift";
  EXPECT_FALSE(global::SalvagedMinigames[0]) << "nothing is given before its page";
  EXPECT_TRUE(confirm_through());
  EXPECT_TRUE(global::SalvagedMinigames[0]);
  // Night 1's board unlocks game 2.
  EXPECT_TRUE(global::UnlockedMinigames[2]);
  EXPECT_TRUE(global::HasGift);
  EXPECT_FALSE(rt::instance_exists<game::oMinigameParent>());
  EXPECT_FALSE(rt::instance_exists<oMinigameDrawer>());
  EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::None);
}

// ---- the keypad ----

TEST_F(Props, TheKeypadShowsWithThePointerAndGoesWithTheClosingPage) {
  oTextBox* box = open_choice_of("Keypad_Yes");
  confirm();
  EXPECT_EQ(box->Text[1], "Press space to quit.");
  EXPECT_TRUE(rt::instance_exists<oKeypad>());
  EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::Default);
  // The keypad has to stay through a long wait and go on a single confirm.
  h.run(200);
  confirm();
  EXPECT_FALSE(rt::instance_exists<oKeypad>());
  EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::None);
}

TEST_F(Props, AWrongCodeOrWordOpensNothingAndTheLockStaysOpen) {
  struct Case {
    const char* scene;
    // The wrong entries and the check for the lock differ by case, so they are passed as
    // functions; both locks then go through the same steps.
    std::function<void()> enter_wrong;
    std::function<bool()> lock_there;
  };
  const Case cases[] = {
      {"Keypad_Yes", [this] { key_in("123456"); }, [] { return rt::instance_exists<oKeypad>(); }},
      {"Box_Yes",
       [this] {
         // Two wrong words one after the other, each sent with Enter, without the lock being
         // opened again in between.
         type_in("GLIMMERMOSS");
         type_in("MOSSGLIMMERSS");
       },
       [] { return rt::instance_exists<oKeyboardInput>(); }},
  };
  auto* keypad_point = point("Keypad", 10, 10);
  auto* box_point = point("Box", 20, 20);
  // The points and the door are what a right answer would change, so they are here to prove that
  // nothing did.
  auto* door = rt::instance_create_depth<oMazeDoor_Unmoving>(30, 30, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    oTextBox* box = open_choice_of(c.scene);
    confirm();
    h.run(100);
    c.enter_wrong();
    h.run(5);
    // The same box, still on its first page: a wrong answer does not start a result scene.
    ASSERT_EQ(only_box(), box);
    EXPECT_EQ(box->TextPage, 1);
    EXPECT_TRUE(c.lock_there());
    EXPECT_EQ(keypad_point->Text, "Keypad");
    EXPECT_EQ(box_point->Text, "Box");
    EXPECT_TRUE(rt::instance_exists(door));
    EXPECT_TRUE(confirm_through(100));
  }
}

TEST_F(Props, TheRightCodeTurnsTheLockedDoorNearestTheKeypadIntoASwingingOneInPlace) {
  auto* keypad_point = point("Keypad", 400, 400);
  // Made before the near door, so picking the first door found would choose the wrong one. It is
  // about 424 away from the keypad, the near one about 28.
  auto* far_door = rt::instance_create_depth<oMazeDoor_Unmoving>(100, 100, 0);
  auto* near_door = rt::instance_create_depth<oMazeDoor_Unmoving>(420, 380, 5);
  near_door->OriginalAngle = 90;  // a creation run again would set it back to the angle
  const rt::InstanceId near_id = near_door->id();
  // Locked by hand on the keypad, so key_in leaves this lock as it is.
  camera->LockOnTarget = keypad_point->id();
  camera->LockX = 400, camera->LockY = 400;
  oTextBox* box = open_choice_of("Keypad_Yes");
  confirm();
  (void)box;
  h.run(60);
  events().clear();
  key_in(game::kKeypadAnswer);
  // Already changed once the last digit is entered, before the result has been read, so leaving
  // the box early does not bring the lock back.
  EXPECT_EQ(keypad_point->Text, "Keypad_After") << "re-keyed as the result scene is built";
  h.run(1);
  EXPECT_FALSE(rt::instance_exists<oKeypad>());
  EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::None);
  // Looked up by id, because the door changes its class in place and the old pointer's type no
  // longer fits it.
  rt::Instance* changed = rt::World::get().find_by_id(near_id);
  ASSERT_NE(changed, nullptr) << "the same instance, by its id";
  auto* swinging = dynamic_cast<oMazeDoor*>(changed);
  ASSERT_NE(swinging, nullptr) << "the nearest door swings now";
  EXPECT_EQ(swinging->x, 420);
  EXPECT_EQ(swinging->y, 380);
  EXPECT_EQ(swinging->OriginalAngle, 90) << "its creation does not run again";
  EXPECT_TRUE(rt::instance_exists(far_door));
  // Only the far door is still of the locked kind.
  EXPECT_EQ(rt::instances_of<oMazeDoor_Unmoving>().size(), 1u);
  EXPECT_TRUE(confirm_through(300));
  // The new key has to lead to a real scene, which is opened next.
  EXPECT_EQ(game::scene_family(keypad_point->Text), "locks");
  oTextBox* after = open(keypad_point->Text);
  EXPECT_EQ(pages(after), 1);
}

// ---- the letter box ----

TEST_F(Props, TheRightWordOpensTheBoxLetsTheFigureOutAndRemovesTheBoxPoint) {
  const int box_sign = rt::sprite_find("sMazeDecor_MarvaneBox");
  // A negative index means the sprite was not found, and the signs below would then prove nothing.
  ASSERT_GE(box_sign, 0);
  auto* sign = rt::instance_create_depth<oMazeSign>(0, 0, 0);
  sign->Sprite = box_sign;
  auto* other_sign = rt::instance_create_depth<oMazeSign>(0, 0, 0);
  // A different sprite, so this sign has to stay shut when the box opens.
  other_sign->Sprite = box_sign + 1000;
  auto* box_point = point("Box", 500, 500);
  auto* tobbin = figure(game::kBoxFigure, 500, 510);
  // Stands in the same location and must not be moved along with the box's figure.
  auto* guide = figure(game::kGuideFigure, 800, 800);
  open_choice_of("Box_Yes");
  confirm();
  EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::Default);
  h.run(60);
  type_in(game::kBoxAnswer);
  // Re-keyed as soon as the word is entered, while the picture and the figure still wait for the
  // bars.
  EXPECT_EQ(box_point->Text, "Destroy");
  h.run(1);
  oTextBox* box = only_box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(pages(box), 2);
  EXPECT_NE(box->Text[1].find(game::kBoxAnswer), std::string::npos) << "the first page names the word";
  EXPECT_FALSE(rt::instance_exists<oKeyboardInput>());
  EXPECT_EQ(rt::platform::window_get_cursor(), Cursor::None);
  // During page 1 the bars are closing, so the sign and the figure must look as before. The change
  // is made out of sight and shows on page 2.
  EXPECT_TRUE(box->Transitioning);
  EXPECT_EQ(sign->ImageIndex, 0);
  EXPECT_EQ(tobbin->x, 500);
  reach(box, 2);
  EXPECT_FALSE(box->Transitioning);
  EXPECT_EQ(sign->ImageIndex, 1);
  EXPECT_EQ(other_sign->ImageIndex, 0);
  // The figure is taken away from the box to a fixed place, while the guide keeps its own.
  EXPECT_EQ(tobbin->x, 1712);
  EXPECT_EQ(tobbin->y, 32);
  EXPECT_EQ(guide->x, 800);
}

}  // namespace
