// BB's quiz with a location laid out of stand-ins: the re-keying of BB's point and the door's from the
// first greeting to the win, the stages' draws and their answers, and an addon guard's own reason.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "foundation/animatronic_ids.h"
#include "named_ids.h"
#include "prop_stand_ins.h"
#include "foundation/tables.h"
#include "minigames/sweep/sweep_games.h"
#include "roster/descriptions.h"
#include "roster/salvage_data.h"
#include "run/upgrade_ids.h"
#include "runtime/math.h"
#include "scenes/quiz_scenes.h"

namespace {

using game::oTextBox;
using game::Upgrade;
using scenetest::LocationRig;
using scenetest::oInteraction_Animatronic;
using scenetest::oInteractionPoint;

// Shared ground for the quiz tests: BB's point and the locked door stand in one room, and the
// tests follow the scene key in each point's Text. Scenes carry a blank page at either end, so
// TextPageNumber - 2 is both the count of spoken pages and the index of the last one: a stage with
// 3 such pages has 5 in all and asks its question on page 3.
class BBQuiz : public LocationRig {
 protected:
  void SetUp() override {
    // This override hides the rig's own SetUp, so it has to be called by hand, and before the
    // points below are created.
    LocationRig::SetUp();
    scenetest::register_prop_stand_ins();
    global::Guard = 0;
    global::Night = 2;
    // Upgrades change the right answer of the stage 1 count question, so the tests start from none
    // owned.
    global::Upgrades.clear();
    bb = rt::instance_create_depth<oInteraction_Animatronic>(300, 100, 0);
    bb->AnimatronicID = game::anim::BB;
    bb->Text = "BB_Normal";
    door = rt::instance_create_depth<oInteractionPoint>(400, 100, 0);
    door->Text = "FT_LockedParts&ServiceDoor";
  }
  // The upgrade set is global and outlives the fixture; what the count test put there must not
  // reach the next test.
  void TearDown() override { global::Upgrades.clear(); }

  // Reads the key from the live instance on each call, because opening a scene can re-key the
  // point. The point must still exist.
  std::string bb_key() { return static_cast<oInteractionPoint*>(rt::World::get().find_by_id(bb_id()))->Text; }
  rt::InstanceId bb_id() const { return bb->id(); }

  // Runs until the box offers its choices, the page before the closing one fully typed.
  void reach_choices(oTextBox* box) {
    // The box can be destroyed while frames run, so it is looked up by id in each round instead of
    // through the pointer, which would dangle.
    const rt::InstanceId id = box->id();
    for (int f = 0; f < 3000; ++f) {
      auto* b = static_cast<oTextBox*>(rt::World::get().find_by_id(id));
      ASSERT_NE(b, nullptr) << "the box closed before its choices";
      // The last spoken page is the one that carries the choices. Being on it is not enough: its
      // text must also have finished typing.
      if (b->TextPage >= b->TextPageNumber - 2 && b->fully_typed()) return;
      // Confirm is pressed only on a fully typed page, to turn it; otherwise one frame passes so
      // that the typing goes on.
      if (b->fully_typed())
        confirm();
      else
        h.run(1);
    }
    // The 3000 rounds are a ceiling, so a box that gets stuck fails the test instead of hanging
    // it.
    FAIL() << "no choices reached";
  }
  // Takes the choice at that place; the same box runs the linked scene from then on.
  void choose(oTextBox* box, int at) {
    reach_choices(box);
    // The cursor is set directly rather than moved with key presses, and only once the choices are
    // up, so the confirm that follows takes exactly this option. Afterwards the box pointer stays
    // valid but its pages, options and links are those of the linked scene.
    box->TextOptionPosition = at;
    confirm();
  }
  // Gives the place of the first option with that link, counted from 0, or -1 when no option has
  // it. Links are known as soon as the scene is built, so this can be asked before the choices are
  // reached.
  static int option_linked_to(const oTextBox* box, const std::string& key) {
    const auto it = std::find(box->TextOptionLink.begin(), box->TextOptionLink.end(), key);
    return it == box->TextOptionLink.end() ? -1 : static_cast<int>(it - box->TextOptionLink.begin());
  }
  // The stage a box now shows, opened through its choice: its question and its options.
  static std::string question(const oTextBox* box) { return box->Text[3]; }

  // Opens a stage until its draw is the question whose options pass the test; null when none did.
  oTextBox* draw_until(const std::string& stage, const std::function<bool(const oTextBox&)>& test) {
    // Which question a stage asks is drawn anew at each opening, so unwanted draws are destroyed
    // and the stage is opened again. The box that passes is left open, and the caller has to
    // destroy it.
    for (int i = 0; i < 300; ++i) {
      oTextBox* box = open(stage);
      if (test(*box)) return box;
      rt::instance_destroy(box);
    }
    return nullptr;
  }

  oInteraction_Animatronic* bb = nullptr;
  oInteractionPoint* door = nullptr;
};

// Tells the count question from the other draws of stage 1. The option count is tested first so
// that the range of four is valid, and empty labels are refused because all_of is true for an
// empty string.
bool all_numbers(const oTextBox& box) {
  return box.TextOptionNumber == 4 &&
         std::all_of(box.TextOption.begin(), box.TextOption.begin() + 4, [](const std::string& s) {
           return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
         });
}

// As a set the labels compare equal whatever their shuffled order, and duplicates collapse, so a
// size of 4 proves four different answers. Only the first TextOptionNumber entries are read.
std::set<std::string> options(const oTextBox& box) {
  return {box.TextOption.begin(), box.TextOption.begin() + box.TextOptionNumber};
}

// The right answer is recognised by its link, the scene that leads on, and not by its text. The
// result is empty when no option leads there.
std::string right_answer(const oTextBox& box, const std::string& next) {
  for (int i = 0; i < box.TextOptionNumber; ++i)
    if (box.TextOptionLink[static_cast<size_t>(i)] == next) return box.TextOption[static_cast<size_t>(i)];
  return "";
}

TEST_F(BBQuiz, BBsPointGoesFromHisGreetingToTheQuizOnceTheDoorIsTriedThenToTheShortOffer) {
  oTextBox* box = open("BB_Normal");
  EXPECT_EQ(box->TextPageNumber - 2, 2);
  EXPECT_EQ(box->CharacterSpeaking[1], "BB");
  EXPECT_EQ(box->CharacterSpeaking[2], "") << "the narration that he cannot be salvaged";
  EXPECT_EQ(box->TextOptionNumber, 0);
  ASSERT_TRUE(confirm_through());
  EXPECT_EQ(bb_key(), "BB_Normal") << "no quiz before the door was tried";

  // Building the door's scene is what moves BB from greeting to quiz; the key is already changed
  // before a page has been confirmed.
  open("FT_LockedParts&ServiceDoor");
  EXPECT_EQ(bb_key(), "BB_Quiz");
  ASSERT_TRUE(confirm_through());

  box = open("BB_Quiz");
  EXPECT_EQ(bb_key(), "BB_Quiz_Short") << "re-keyed while the offer is built";
  EXPECT_EQ(box->TextPageNumber - 2, 6);
  ASSERT_EQ(box->TextOptionNumber, 2);
  EXPECT_EQ(box->TextOption[0], "Yes");
  EXPECT_EQ(box->TextOptionLink[0], "BB_Quiz_1");
  EXPECT_EQ(box->TextOption[1], "No");
  EXPECT_EQ(box->TextOptionLink[1], "BB_Quiz_No");
  // Option 1 is the refusal. The same box now holds the refusal scene, so the page count checked
  // next belongs to that scene.
  choose(box, 1);
  EXPECT_EQ(box->TextPageNumber - 2, 1) << "no quiz, no key";
  ASSERT_TRUE(confirm_through());

  open("FT_LockedParts&ServiceDoor");
  EXPECT_EQ(bb_key(), "BB_Quiz_Short") << "trying the door again does not reset the offer";
  ASSERT_TRUE(confirm_through());
  box = open("BB_Quiz_Short");
  EXPECT_EQ(box->TextPageNumber - 2, 1);
  EXPECT_EQ(box->TextOptionLink[0], "BB_Quiz_1");
}

TEST_F(BBQuiz, BBsVoiceLinePlaysWithTheFirstPageOfTheScenesOpenedFromHisPoint) {
  for (const char* key : {"BB_Normal", "BB_Quiz", "BB_Quiz_Short", "BB_Quiz_Cleared"}) {
    SCOPED_TRACE(key);
    oTextBox* box = open(key);
    EXPECT_FALSE(box->Function[0]);
    EXPECT_TRUE(box->Function[1]);
    // The trace is emptied after opening, so the single effect counted below was started within
    // these two frames.
    rt::audio::clear_trace();
    h.run(2);
    EXPECT_EQ(started_effects().size(), 1u) << "the voice line, bit-crushed at the camera";
    rt::instance_destroy(box);
  }
  for (const char* key : {"BB_Quiz_No", "BB_Quiz_Fail", "BB_Quiz_1"}) {
    oTextBox* box = open(key);
    EXPECT_FALSE(box->Function[1]) << key;
    rt::instance_destroy(box);
  }
}

TEST_F(BBQuiz, EveryStageOffersFourAnswersOfWhichOnlyTheRightOneLeadsOn) {
  const char* next[] = {"BB_Quiz_2", "BB_Quiz_3", "BB_Quiz_Win"};
  for (int guard = 0; guard < 4; ++guard)
    for (int stage = 0; stage < 3; ++stage) {
      // The guard has to be set before the stage is opened, since the stage 1 question about the
      // guard's reason is built for the current one.
      global::Guard = guard;
      std::set<std::string> questions;
      // Sixty openings give all three questions the chance to appear. Were they equally likely, a
      // given one would be missed with odds of (2/3)^60, about 3 in 100 billion.
      for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE("guard " + std::to_string(guard) + ", stage " + std::to_string(stage + 1));
        oTextBox* box = open(game::kQuizStages[stage]);
        ASSERT_EQ(box->TextPageNumber - 2, 3) << "two pages, then the question";
        for (int p = 1; p <= 3; ++p) EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(p)], "BB");
        questions.insert(question(box));
        ASSERT_EQ(box->TextOptionNumber, 4);
        // One link onward and three to the failure scene account for all four options, so no
        // option is left without a link or leads elsewhere.
        EXPECT_EQ(std::count(box->TextOptionLink.begin(), box->TextOptionLink.end(), next[stage]), 1);
        EXPECT_EQ(std::count(box->TextOptionLink.begin(), box->TextOptionLink.end(), "BB_Quiz_Fail"), 3);
        EXPECT_EQ(options(*box).size(), 4u) << "four different answers";
        rt::instance_destroy(box);
      }
      EXPECT_EQ(questions.size(), 3u) << "each of the stage's three questions is drawn";
    }
}

TEST_F(BBQuiz, TheAnswersOfEachQuestionAgreeWithTheGamesOwnTables) {
  using game::display_name;
  namespace anim = game::anim;
  const std::string plk = display_name(anim::PLKMOIJNBU);
  ASSERT_EQ(plk, "PLKMOIJNBU");
  // The numbers the questions ask for, as the game's own tables hold them.
  const int sweep_tokens = game::sweep_variant("oMinigame_TobbinPollisweep").tokens;
  game::tables::File shop = game::tables::File::embedded("src/office/shop/data/shop_rows.json");
  const auto price = [&shop](const std::string& item) {
    for (game::tables::Row& row : shop.rows())
      if (row.key() == item) return static_cast<int>(row.number("price"));
    ADD_FAILURE() << "no shop row " << item;
    return 0;
  };
  // What remains of 100 tokens after one cupcake, one clock and two snowcones, worked out from the
  // shop's rows so that a price change the quiz does not follow fails here.
  const int tokens_left = 100 - (price("Golden Cupcake") + price("Distortion Clock") + 2 * price("Snowcone"));
  const game::SalvageStats values = game::get_salvage_data();
  // Both sides are booleans: the value must be 1400 for WitheredZibbet and must differ from 1400
  // for the other three, or the question would have more than one right answer.
  for (int id : {anim::WitheredZibbet, anim::WitheredTobbin, anim::WitheredVimsy, anim::Endoskeleton})
    EXPECT_EQ(values[static_cast<size_t>(id)].value == 1400, id == anim::WitheredZibbet) << "worth 1400: " << id;
  // Each question is known by its four options, whatever their order, and its right answer.
  struct Fact {
    int stage;
    std::string right;
    std::set<std::string> all;
  };
  // The option sets are written out while several right answers come from the tables above. The
  // first row counts on no upgrades being owned, which gives 7 among 5 to 8.
  const Fact facts[] = {
      {1, "7", {"5", "6", "7", "8"}},
      {2, std::to_string(sweep_tokens), {"30", "15", "10", "20"}},
      {2,
       display_name(anim::WitheredZibbet),
       {display_name(anim::WitheredZibbet), display_name(anim::WitheredTobbin),
        display_name(anim::WitheredVimsy), display_name(anim::Endoskeleton)}},
      {3, std::to_string(tokens_left), {"30", "25", "40", "45"}},
      {3, "18", {"18", "19", "20", "17"}},
      {3, "PLKMOIJNBU", {"PLKMOIJNBU", "PBKMOIJNBU", "PLKMOIJNLU", "PLKMOJINBU"}},
  };
  std::map<std::set<std::string>, std::string> seen;  // options drawn -> the right one
  for (int stage = 1; stage <= 3; ++stage)
    for (int i = 0; i < 80; ++i) {
      oTextBox* box = open(game::kQuizStages[stage - 1]);
      // Here stage counts from 1 while the array counts from 0, so kQuizStages[stage] is already
      // the following stage: 1 gives BB_Quiz_2. The last stage has no follower and leads to the
      // win.
      const std::string next = stage < 3 ? game::kQuizStages[stage] : game::kQuizWin;
      seen[options(*box)] = right_answer(*box, next);
      rt::instance_destroy(box);
    }
  for (const Fact& f : facts) {
    SCOPED_TRACE(f.right);
    const auto it = seen.find(f.all);
    ASSERT_NE(it, seen.end()) << "the question with these four answers was drawn";
    EXPECT_EQ(it->second, f.right);
  }
  EXPECT_EQ(game::quiz_misspellings("SHORT"), std::vector<std::string>{}) << "too short for the rules";
}

TEST_F(BBQuiz, TheCountAnswerAddsTheSlotsOfTheFirstBackdoorTradingUpgradeOwned) {
  struct Case {
    std::vector<Upgrade> owned;
    int right;
  };
  using U = Upgrade;
  // One upgrade counts, not their sum: the plain one adds 1, Plus 2 and PlusPlus 3 to the base of
  // 7. When several are owned the lowest tier decides, whatever the order of owning, so PlusPlus
  // with the plain one gives 8 and not 11. Other upgrades add nothing.
  const Case cases[] = {{{}, 7},
                        {{U::BackdoorTrading}, 8},
                        {{U::BackdoorTradingPlus}, 9},
                        {{U::BackdoorTradingPlusPlus}, 10},
                        {{U::BackdoorTradingPlusPlus, U::BackdoorTrading}, 8},
                        {{U::BackdoorTradingPlusPlus, U::BackdoorTradingPlus}, 9},
                        {{U::Overcharge, U::CamRadar}, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE("right answer " + std::to_string(c.right));
    global::Upgrades = upgrade_ids(c.owned);
    oTextBox* box = draw_until("BB_Quiz_1", all_numbers);
    ASSERT_NE(box, nullptr);
    const int r = c.right;
    // The wrong answers lie around the right one, two below and one above: 10 is offered with 8, 9
    // and 11.
    EXPECT_EQ(options(*box), (std::set<std::string>{std::to_string(r - 2), std::to_string(r - 1),
                                                    std::to_string(r), std::to_string(r + 1)}));
    EXPECT_EQ(right_answer(*box, "BB_Quiz_2"), std::to_string(r));
    rt::instance_destroy(box);
  }
}

TEST_F(BBQuiz, TheGuardsReasonIsRightForEachBuiltInGuardAndAnAddonGuardsOwnAnswerTakesARandomPlace) {
  // The number question is excluded first, then the word in the question's text picks out the one
  // about the guard's reason.
  const auto is_reason = [](const oTextBox& b) {
    return !all_numbers(b) && b.Text[3].find("job") != std::string::npos;
  };
  std::vector<std::string> rights;
  for (int guard = 0; guard < 4; ++guard) {
    global::Guard = guard;
    oTextBox* box = draw_until("BB_Quiz_1", is_reason);
    ASSERT_NE(box, nullptr);
    rights.push_back(right_answer(*box, "BB_Quiz_2"));
    rt::instance_destroy(box);
  }
  EXPECT_EQ(std::set<std::string>(rights.begin(), rights.end()).size(), 4u)
      << "each guard has a reason of its own";

  global::Guard = kAddonGuard;
  // The order matters: the case without properties must run first, because the file written for
  // the second stays in place for the draws after it.
  for (const auto& [props, label] : std::vector<std::pair<std::string, std::string>>{
           {"", "I was modded in"}, {"{\"bb_quiz_answer\": \"My cat sent me\"}", "My cat sent me"}}) {
    SCOPED_TRACE(label);
    if (!props.empty()) addon_file("properties.txt", props);
    std::set<int> places;
    std::set<std::string> replaced;  // the built-in reason the guard's own took the place of
    // Forty draws are meant to cover all four places. Were they equally likely, a given place
    // would be missed with odds of (3/4)^40, about 1 in 100,000.
    for (int n = 0; n < 40; ++n) {
      oTextBox* box = draw_until("BB_Quiz_1", is_reason);
      ASSERT_NE(box, nullptr);
      ASSERT_EQ(std::count(box->TextOptionLink.begin(), box->TextOptionLink.end(), "BB_Quiz_2"), 1);
      EXPECT_EQ(right_answer(*box, "BB_Quiz_2"), label);
      EXPECT_EQ(std::count_if(rights.begin(), rights.end(),
                              [&](const std::string& r) { return options(*box).count(r); }),
                3)
          << "three of the built-in reasons stay, all wrong";
      places.insert(option_linked_to(box, "BB_Quiz_2"));
      // The built-in reason absent from the four options is the one the guard's own answer
      // displaced in this draw.
      for (const std::string& r : rights)
        if (!options(*box).count(r)) replaced.insert(r);
      rt::instance_destroy(box);
    }
    EXPECT_EQ(places.size(), 4u) << "the right answer turns up in every place";
    EXPECT_EQ(replaced.size(), 4u) << "any of the four reasons may be the one it replaces";
  }
}

TEST_F(BBQuiz, AWrongAnswerInTheLastStageSendsTheNextAttemptBackToTheFirst) {
  open("FT_LockedParts&ServiceDoor");
  ASSERT_TRUE(confirm_through());
  oTextBox* box = open("BB_Quiz");
  choose(box, 0);
  for (int stage = 0; stage < 2; ++stage) {
    reach_choices(box);
    // At index 0 this is the second stage and at index 1 the third, so two rounds of right answers
    // end at the last stage.
    const std::string next = game::kQuizStages[stage + 1];
    choose(box, option_linked_to(box, next));
  }
  reach_choices(box);
  ASSERT_EQ(std::count(box->TextOptionLink.begin(), box->TextOptionLink.end(), "BB_Quiz_Win"), 1)
      << "at stage 3";
  choose(box, option_linked_to(box, "BB_Quiz_Fail"));
  EXPECT_EQ(box->TextPageNumber - 2, 2) << "wrong; try again";
  EXPECT_EQ(box->TextOptionNumber, 0);
  ASSERT_TRUE(confirm_through());
  EXPECT_EQ(bb_key(), "BB_Quiz_Short");
  EXPECT_EQ(door->Text, "FT_LockedParts&ServiceDoor") << "still locked";
  // Opened through the key BB's point holds now, as a player returning to him would, and not
  // through a key fixed in the test.
  box = open(bb_key());
  EXPECT_EQ(box->TextOptionLink[0], "BB_Quiz_1") << "the retry starts from the first stage";
}

TEST_F(BBQuiz, WinningReKeysBothPointsAsTheLastAnswerIsChosenAndTheKeyPageChimes) {
  open("FT_LockedParts&ServiceDoor");
  ASSERT_TRUE(confirm_through());
  oTextBox* box = open("BB_Quiz");
  choose(box, 0);
  // The link is looked up before choose waits for the pages, which works because the box already
  // holds the new stage's options from the frame of the previous choice.
  for (int stage = 0; stage < 2; ++stage) choose(box, option_linked_to(box, game::kQuizStages[stage + 1]));
  reach_choices(box);
  EXPECT_EQ(door->Text, "FT_LockedParts&ServiceDoor");
  box->TextOptionPosition = option_linked_to(box, "BB_Quiz_Win");
  // Exactly one frame runs after the tap, so the checks below show that both points are re-keyed
  // when the win scene is built, not when its pages are read or the box closes.
  h.tap(game::input_binding(game::slot::Confirm));
  h.run(1);
  EXPECT_EQ(box->TextPage, 1) << "the win's first page, in the frame of the choice";
  EXPECT_EQ(bb_key(), "BB_Quiz_Cleared");
  EXPECT_EQ(door->Text, "FT_LockedParts&ServiceDoor_Unlocked");
  ASSERT_EQ(box->TextPageNumber - 2, 3);
  EXPECT_EQ(box->CharacterSpeaking[1], "BB");
  EXPECT_EQ(box->CharacterSpeaking[2], "BB");
  EXPECT_EQ(box->CharacterSpeaking[3], "") << "the key obtained, told";
  // Goes on to the second page and lets it finish typing, so that the next confirm turns to the
  // key page.
  for (int f = 0; f < 2000 && box->TextPage < 2; ++f) box->fully_typed() ? confirm() : h.run(1);
  while (!box->fully_typed()) h.run(1);
  // Emptied just before the turn, so the list compared below holds only what the key page started.
  rt::audio::clear_trace();
  confirm();
  ASSERT_EQ(box->TextPage, 3);
  EXPECT_EQ(started_effects(), std::vector<std::string>{"sfxBitCollect"}) << "as the key page starts";
  ASSERT_TRUE(confirm_through());
  box = open(bb_key());
  EXPECT_EQ(box->TextPageNumber - 2, 1) << "he needs new questions";
  EXPECT_EQ(box->TextOptionNumber, 0);
}

}  // namespace
