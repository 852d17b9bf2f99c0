// The golden bear's scenes with stand-ins of its actors: the monologue's pages and what each does to
// the bear, the fight's opener, greeting and starts in and out of the bear's home room, the quiz's
// answers, and the locked result pages.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald_manager.h"
#include "bosses/grumwald/prefight_dialoguer.h"
#include "bosses/grumwald/scary_grumwald.h"
#include "bosses/grumwald/scary_grumwald_reveal.h"
#include "foundation/guard_folders.h"
#include "foundation/pause.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "location_stand_ins.h"
#include "runtime/gfx/sprite_registry.h"
#include "scenes/microgame_scenes.h"

namespace scenetest {
namespace {

using game::oGrumwaldManager;
using game::oScaryGrumwald;
using game::oScaryGrumwald_Reveal;
using game::oTextBox;

// The manager with its cycle stopped, so that its count and seconds left stay as the scenes leave them.
class oStillManager : public oGrumwaldManager {
  // The real manager's behaviour is kept by inheritance and just its end-of-draw event is emptied,
  // so a value written by a scene or a test can still be read a few frames later.
  NG_OBJECT(oStillManager, oGrumwaldManager)
  void on_draw_end() override {}
};

// Tests begin on the built-in guard 0, night 6, phase 0 and without deaths, and set whatever else
// they need themselves. The bear's room is not entered here, so a test whose scene must start the
// fight calls at_home() first.
class FinalBossScenes : public SceneRig {
 protected:
  void SetUp() override {
    SceneRig::SetUp();
    global::Guard = 0;
    global::Night = 6;
    global::BossPhase = 0;
    // The list is indexed from zero by night, so night 6 is read at Deaths[5]. Filling it afresh
    // also clears the counts that an earlier case left there.
    global::Deaths.assign(20, 0);
  }
  // The bear's home room without its dialoguer, which would open the opener of its own.
  void at_home() {
    // The dialoguer goes before the next frame is run, and the one frame after it lets the room
    // carry on without it before a test opens its scene.
    h.goto_room("GrumwaldHome");
    rt::instance_destroy_all<game::oGrumwaldPrefightDialoguer>();
    h.run(1);
  }
  // Drops the empty page 0 and the closing page, so page p is at index p - 1 of the result. The
  // box must hold at least those two entries; with exactly two, as in a rematch's opener, the
  // result is empty.
  static std::vector<std::string> page_texts(const oTextBox* box) {
    return {box->Text.begin() + 1, box->Text.end() - 1};
  }
  // Counts starts since the trace was last cleared; stops and other records add nothing.
  static int started(const std::string& name) {
    int n = 0;
    for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
    return n;
  }
  // The record is copied into one static, so the pointer outlives changes to the trace, but the
  // next call that finds a match overwrites it. Read what you need before asking for another
  // sound. Null means that the sound was not started.
  static const rt::audio::TraceRecord* first_start(const std::string& name) {
    static rt::audio::TraceRecord kept;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == name) return &(kept = r);
    return nullptr;
  }
};

// ---- the monologue ----

TEST_F(FinalBossScenes,
       TheMonologueIsTwentySixNarrationPagesWithTheNicknameOnPagesThreeSeventeenAndTwentyFour) {
  // A built-in and an addon guard are both tried, since the nickname on the pages has to work for
  // either.
  for (const int guard : {1, kAddonGuard}) {
    global::Guard = guard;
    oTextBox* box = open("GrumwaldMonologue");
    const std::vector<std::string> pages = page_texts(box);
    ASSERT_EQ(pages.size(), 26u);
    const std::string nick = game::guard_nickname();
    // An empty nickname would be found at position 0 of every page, and the check of which pages
    // carry it would then say nothing.
    ASSERT_FALSE(nick.empty());
    for (int p = 1; p <= 26; ++p) {
      const bool named = p == 3 || p == 17 || p == 24;
      EXPECT_EQ(pages[static_cast<size_t>(p - 1)].find(nick) != std::string::npos, named) << "page " << p;
      // A brace left in the text would mean that a nickname mark was not replaced.
      EXPECT_EQ(pages[static_cast<size_t>(p - 1)].find('{'), std::string::npos) << "page " << p;
      EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(p)], "") << "page " << p;
    }
    EXPECT_EQ(box->Delay[3], 240);
    // Two ways of counting meet here: pages[24] is page 25, because the list has lost page 0,
    // while Delay, Skip and Hide are indexed by the page number itself.
    EXPECT_EQ(pages[24], " ");
    EXPECT_EQ(box->Delay[25], 120);
    EXPECT_TRUE(box->Skip[25]);
    EXPECT_TRUE(box->Hide[25]);
    EXPECT_EQ(pages[25].substr(0, 2), "\n\n");
    // These are the first two pages and the neighbours of pages 3 and 25, so a delay or skip that
    // spilled over from a special page would show.
    for (int p : {1, 2, 4, 24, 26}) {
      EXPECT_EQ(box->Delay[static_cast<size_t>(p)], 0) << p;
      EXPECT_FALSE(box->Skip[static_cast<size_t>(p)]) << p;
    }
    rt::instance_destroy(box);
  }
}

TEST_F(FinalBossScenes, AnAddonGuardNamedLikeTheNicknameMarkIsPutInAsItIs) {
  // The next line writes at this index, so the test has to stop here if the list is too short.
  ASSERT_GT(global::GuardNames.size(), static_cast<size_t>(kAddonGuard));
  global::GuardNames[kAddonGuard] = "{nickname}{nickname} (Twice)";
  global::Guard = kAddonGuard;
  oTextBox* box = open("GrumwaldMonologue");
  // The first single mark must be where the double one begins, which means that both marks of the
  // name stand untouched. The two searches would also agree if neither found anything, and the
  // next check rules that out.
  EXPECT_EQ(box->Text[3].find("{nickname}{nickname}"), box->Text[3].find("{nickname}"));
  EXPECT_NE(box->Text[3].find("{nickname}{nickname}"), std::string::npos);
  // The bracketed part of the guard's name does not reach the page.
  EXPECT_EQ(box->Text[3].find("(Twice)"), std::string::npos);
}

TEST_F(FinalBossScenes, EachMonologuePageSetsTheBearsFieldsAsItStarts) {
  // -9 / -1: the page leaves the field as it was.
  struct Case {
    // Fields read in the order page, eyes, jolt, fade_in, fade_speed, masks. Row {18, 0, -9, 0, 5,
    // 1} says that page 18 sets Eyes to 0, leaves the jolt, turns FadeIn off at speed 5 and shows
    // the masks. For fade_in and masks, 1 is true and 0 is false.
    int page, eyes;
    double jolt;
    int fade_in;
    // This one has no mark for "left alone": the loop never writes FadeSpeed beforehand, so 15 is
    // also what a new bear has when its page does not touch it.
    double fade_speed;
    int masks;
  } cases[] = {
      {1, -9, -9, -1, 15, -1},  {2, -9, -9, -1, 15, -1}, {3, 0, -9, 1, 15, -1},    {4, 2, 4, -1, 15, -1},
      {5, 3, 4, -1, 15, -1},    {6, 0, 4, -1, 15, -1},   {7, -9, -9, -1, 15, -1},  {8, 3, -9, -1, 15, -1},
      {9, 1, 4, -1, 15, -1},    {10, 0, 4, -1, 15, -1},  {11, 3, -9, -1, 15, -1},  {12, 0, -9, -1, 15, -1},
      {13, 1, 4, -1, 15, -1},   {14, 4, 4, -1, 15, -1},  {15, 3, 4, -1, 15, -1},   {16, 0, -9, -1, 15, -1},
      {17, 2, 4, -1, 15, -1},   {18, 0, -9, 0, 5, 1},    {19, -9, -9, -1, 15, -1}, {20, 4, -9, 1, 15, 0},
      {21, -9, -9, -1, 15, -1}, {22, 3, 4, -1, 15, -1},  {23, 0, -9, -1, 15, -1},  {24, 1, 4, -1, 15, -1},
      {25, 4, -9, 0, 15, -1},   {26, -9, -9, -1, 15, -1}};
  oTextBox* box = open("GrumwaldMonologue");
  for (const Case& c : cases) {
    // Both starting values are needed for the two flags. Page 3 must give FadeIn true in both
    // passes, while page 1 must give false in the first and true in the second; a single pass
    // could not tell setting from leaving.
    for (const bool before : {false, true}) {
      // Each field starts at the opposite of what the page might set, so a page that leaves one is seen.
      // The bear opens a box of its own, which this test leaves alone.
      auto* bear = rt::instance_create_depth<oScaryGrumwald>(0, 0, 0);
      bear->Eyes = -9;
      bear->EyeOffsetSpeed = -9;
      bear->FadeIn = before;
      bear->ShowMasks = before;
      // All 26 pages need a function, even those that change none of these fields, and an empty
      // one must not be called.
      ASSERT_TRUE(box->Function[static_cast<size_t>(c.page)]) << "page " << c.page;
      // Called directly with no frame run, so nothing the bear does in its own events can alter
      // the fields before they are compared.
      box->Function[static_cast<size_t>(c.page)](*box);
      EXPECT_EQ(bear->Eyes, c.eyes) << "page " << c.page;
      EXPECT_EQ(bear->EyeOffsetSpeed, c.jolt) << "page " << c.page;
      EXPECT_EQ(bear->FadeIn, c.fade_in < 0 ? before : c.fade_in == 1) << "page " << c.page;
      EXPECT_EQ(bear->FadeSpeed, c.fade_speed) << "page " << c.page;
      EXPECT_EQ(bear->ShowMasks, c.masks < 0 ? before : c.masks == 1) << "page " << c.page;
      rt::instance_destroy(bear);
      // Page 26 puts up a reveal, which would otherwise stay for the following pass.
      rt::instance_destroy_all<oScaryGrumwald_Reveal>();
      // Boxes opened by the bears are cleared away, but the monologue's own box has to survive, as
      // its functions serve all the remaining rows.
      for (oTextBox* other : rt::instances_of<oTextBox>())
        if (other != box) rt::instance_destroy(other);
    }
  }
}

TEST_F(FinalBossScenes, TheMonologueSoundsItsArrivalFallsSilentAndEndsOnTheRevealsSecondPicture) {
  oTextBox* box = open("GrumwaldMonologue");
  // An unusual depth, so that the reveal's 41 further down can only come from this box and not
  // from a fixed number.
  box->depth = 40;
  box->Function[3](*box);
  const auto* appear = first_start("sfxPFGAppear");
  ASSERT_NE(appear, nullptr);
  EXPECT_EQ(appear->priority, 50);
  EXPECT_DOUBLE_EQ(appear->pitch, 0.6);
  EXPECT_DOUBLE_EQ(appear->gain, 1);
  EXPECT_EQ(rt::instance_number<oScaryGrumwald_Reveal>(), 0) << "nothing but page 26 puts it up";
  box->Function[25](*box);
  bool stopped = false;
  for (const auto& r : rt::audio::trace())
    stopped |= r.kind == rt::audio::TraceKind::Stop && r.name == "sfxPFGAppear";
  EXPECT_TRUE(stopped) << "page 25 stops every sound";
  box->Function[26](*box);
  auto* reveal = rt::instance_first<oScaryGrumwald_Reveal>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->depth, 41) << "one depth farther than the box";
  EXPECT_EQ(reveal->x, 0);
  // Moved off the first image, so that the closing page's return to 0 can be seen.
  reveal->image_index = 5;
  // Functions are stored for the empty page 0 and the closing page too: 26 pages make 28 entries,
  // and the closing one is at index 27.
  const size_t closing = box->Function.size() - 1;
  ASSERT_EQ(static_cast<int>(closing), box->TextPageNumber - 1);
  box->Function[closing](*box);
  EXPECT_EQ(reveal->sprite_index, rt::sprite_find("sGrumwald_Reveal2"));
  // The match above could also be between two negative indices for a missing sprite; this asks for
  // a real one.
  EXPECT_GE(reveal->sprite_index, 0);
  EXPECT_EQ(reveal->image_index, 0);
  const auto* sting = first_start("sfxFifthEndingReveal");
  ASSERT_NE(sting, nullptr);
  EXPECT_EQ(sting->priority, 10);
  EXPECT_DOUBLE_EQ(sting->pitch, 1.5);
}

TEST_F(FinalBossScenes, ReadThroughTheMonologueLeavesTheBearFadedOutAndTheRevealOnItsSecondPicture) {
  auto* bear = rt::instance_create_depth<oScaryGrumwald>(0, 0, 0);
  auto* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr) << "the bear opens its own box";
  EXPECT_EQ(rt::instance_number<oTextBox>(), 1);
  EXPECT_EQ(box->TextBoxSprite, rt::sprite_find("sNOTHING"));
  // It was created at depth 0, so 10 is a depth that it took by itself.
  EXPECT_EQ(bear->depth, 10) << "behind its box";
  box->TextBoxSprite = -1;
  ASSERT_TRUE(confirm_through(20000));
  // Page 25 is the last to set Eyes and FadeIn, and page 26 leaves both, so its values are the
  // ones still standing at the end.
  EXPECT_EQ(bear->Eyes, 4);
  EXPECT_FALSE(bear->FadeIn);
  EXPECT_EQ(rt::instance_number<oScaryGrumwald_Reveal>(), 1);
  EXPECT_EQ(rt::instance_first<oScaryGrumwald_Reveal>()->sprite_index, rt::sprite_find("sGrumwald_Reveal2"));
  EXPECT_EQ(started("sfxFifthEndingReveal"), 1);
}

// ---- the fight's opener and starts ----

TEST_F(FinalBossScenes, TheOpenersGreetingFollowsTheDeathsOfNightSixAndARematchGetsNone) {
  // The greeting has three pages for no deaths, two for one to three, and one from four on. A
  // custom night or night 5 has none, whatever the count.
  struct Case {
    game::NightValue night;
    int deaths;
    size_t pages;
  } cases[] = {{6, 0, 3},
               {6, 1, 2},
               {6, 2, 2},
               {6, 3, 2},
               {6, 4, 1},
               {6, 5, 1},
               {6, 12, 1},
               {game::NightValue::Custom(), 0, 0},
               {game::NightValue::Custom(), 3, 0},
               {5, 0, 0}};
  std::map<int, std::vector<std::string>> by_deaths;
  for (const Case& c : cases) {
    global::Night = c.night;
    global::Deaths[5] = c.deaths;
    oTextBox* box = open("GrumwaldFightOpener");
    const auto pages = page_texts(box);
    EXPECT_EQ(pages.size(), c.pages) << c.deaths;
    for (const std::string& p : pages) EXPECT_FALSE(p.empty());
    // Just night 6 is kept: the custom night and night 5 use the counts 0 and 3 again, and their
    // empty lists would overwrite the greetings.
    if (c.night == 6) by_deaths[c.deaths] = pages;
    rt::instance_destroy(box);
  }
  std::set<std::vector<std::string>> distinct;
  for (int d = 0; d <= 4; ++d) distinct.insert(by_deaths[d]);
  EXPECT_EQ(distinct.size(), 5u) << "none, one, two, three and four deaths each have their own words";
  EXPECT_EQ(by_deaths[5], by_deaths[12]) << "five or more share one page";
  // Four and five deaths both give one page, so the page count cannot part them and the words have
  // to.
  EXPECT_NE(by_deaths[4], by_deaths[5]);
}

TEST_F(FinalBossScenes, ARematchOpensOnTheClosingPageAndStartsTheCycleAtOnce) {
  at_home();
  global::Night = game::NightValue::Custom();
  global::BossPhase = 1;
  oTextBox* box = open("GrumwaldFightOpener");
  EXPECT_EQ(box->TextPageNumber, 2) << "only the opening and closing pages";
  // No confirm is given: with no pages to read, the closing page comes up and starts the fight by
  // itself.
  h.run(3);
  ASSERT_EQ(rt::instance_number<oGrumwaldManager>(), 1);
  EXPECT_EQ(rt::instance_number<game::oPersistentPauser>(), 1);
  EXPECT_EQ(global::BossPhase, 1);
  EXPECT_EQ(rt::instance_first<oGrumwaldManager>()->Lives, 4) << "the cycle starts from its first microgame";
  // Confirming on until the box is done must not create a second manager.
  EXPECT_TRUE(confirm_through(200));
  EXPECT_EQ(rt::instance_number<oGrumwaldManager>(), 1) << "the closing page runs once";
}

TEST_F(FinalBossScenes, EachStartSetsItsPhaseBeforeTheManagerExists) {
  struct Case {
    const char* key;
    int phase_before;
    // The opener brings phase 2 down to 1 but leaves 0, the last stage's scene sets 2, and the
    // plain start keeps whatever phase it finds.
    int phase_at_start;
  } cases[] = {{"GrumwaldFightOpener", 2, 1},
               {"GrumwaldFightOpener", 0, 0},
               {"Grumwald_BossBoss", 0, 2},
               {"Grumwald_BossStart", 0, 0},
               {"Grumwald_BossStart", 2, 2}};
  at_home();
  // On a custom night the opener has no greeting, so all three scenes go straight to their start.
  global::Night = game::NightValue::Custom();
  for (const Case& c : cases) {
    global::BossPhase = c.phase_before;
    oTextBox* box = open_choice_of(c.key);
    confirm();
    EXPECT_TRUE(confirm_through(200)) << c.key;
    (void)box;
    ASSERT_EQ(rt::instance_number<oGrumwaldManager>(), 1) << c.key;
    EXPECT_EQ(global::BossPhase, c.phase_at_start) << c.key;
    // The command shows which phase the manager saw when it was created. Had the opener lowered 2
    // to 1 only afterwards, the manager would already hold "SURVIVE!" and this would fail,
    // although the phase itself looked right.
    EXPECT_EQ(rt::instance_first<oGrumwaldManager>()->ChosenCommand == "SURVIVE!", c.phase_at_start == 2)
        << c.key << ": only the last stage's phase starts the manager at the last stage";
    EXPECT_EQ(rt::instance_number<game::oPersistentPauser>(), 1) << c.key;
    // Both are removed so that the counts of one in the next case can only come from its own
    // start.
    rt::instance_destroy_all<oGrumwaldManager>();
    rt::instance_destroy_all<game::oPersistentPauser>();
    h.run(1);
  }
}

TEST_F(FinalBossScenes, StartsLinkedByAnOptionOutsideTheBearsHomeCreateNothingAndSaySo) {
  for (const char* key : {"Grumwald_BossBoss", "Grumwald_BossStart", "GrumwaldFightOpener"}) {
    // Cleared for each key, so the single message expected below belongs to this scene alone.
    rt::clear_logs();
    global::BossPhase = 0;
    open_choice_of(key);
    confirm();
    // The night is still 6 with no deaths, so the opener has three greeting pages to pass before
    // it tries to start.
    EXPECT_TRUE(confirm_through(400)) << key;
    EXPECT_FALSE(rt::instance_exists<oGrumwaldManager>()) << key;
    EXPECT_FALSE(rt::instance_exists<game::oPersistentPauser>()) << key;
    // The phase stays untouched as well: the last stage's scene would have made it 2 had it
    // started.
    EXPECT_EQ(global::BossPhase, 0) << key;
    EXPECT_EQ(debug_with(std::string("scene \"") + key + "\": not in room GrumwaldHome"), 1) << key;
  }
}

// ---- the quiz ----

class Quiz : public FinalBossScenes {
 protected:
  // An answer is a label followed by the scene it links to. Every match is returned, so comparing
  // the result with a list of one checks both the label and that there is no second one.
  static std::vector<std::string> labels_linking(const std::vector<game::QuizAnswer>& answers,
                                                 const std::string& key) {
    std::vector<std::string> out;
    for (const auto& a : answers)
      if (a[1] == key) out.push_back(a[0]);
    return out;
  }
};

TEST_F(Quiz, ExactlyOneOfTheFourAnswersIsRightForEveryQuestion) {
  // On level 0 the question turns on the guard during nights 3 and 6, but on the custom night the
  // answer is the bear's name. Level 1 asks for that name among near misspellings.
  struct Case {
    int level;
    game::NightValue night;
    int guard;
    const char* right;  // "" for the guard's nickname
    // The labels that may appear as wrong, not ones that must: an addon guard has four candidates
    // for three places, so one is left out of each draw.
    std::set<std::string> wrong;
  } cases[] = {
      {1, 6, 0, "Grumwald", {"Grimwald", "Graumvald", "Grumwlad"}},
      {0, game::NightValue::Custom(), 2, "Grumwald", {"Pumbel Bear", "Grislow", "Vevuvuvora"}},
      {0, 6, 0, "Jorvel", {"Tavik", "Odalie", "Kasimo"}},
      {0, 6, 1, "Tavik", {"Jorvel", "Odalie", "Kasimo"}},
      {0, 3, 2, "Odalie", {"Jorvel", "Tavik", "Kasimo"}},
      {0, 6, 3, "Kasimo", {"Jorvel", "Tavik", "Odalie"}},
      {0, 6, kAddonGuard, "", {"Jorvel", "Tavik", "Odalie", "Kasimo"}},
  };
  for (const Case& c : cases) {
    global::MicrogameLevel = c.level;
    global::Night = c.night;
    global::Guard = c.guard;
    const std::string right = *c.right ? c.right : game::guard_nickname();
    std::set<int> right_places;
    // Were the four places equally likely, the chance of one staying unused through 60 draws would
    // be about one in ten million.
    for (int n = 0; n < 60; ++n) {
      const auto answers = game::quiz_answers();
      ASSERT_EQ(answers.size(), 4u);
      EXPECT_EQ(labels_linking(answers, "Microgame_Win"), std::vector<std::string>{right}) << c.guard;
      for (const std::string& w : labels_linking(answers, "Microgame_Fail"))
        EXPECT_TRUE(c.wrong.count(w)) << w;
      for (size_t i = 0; i < 4; ++i)
        if (answers[i][1] == "Microgame_Win") right_places.insert(static_cast<int>(i));
    }
    EXPECT_EQ(right_places.size(), 4u) << "shuffled: the right answer may stand anywhere, guard " << c.guard;
  }
}

TEST_F(Quiz, TheCountQuestionsWrongNumbersStayInTheirRangesAndNeverEqualTheCount) {
  auto* manager = rt::instance_create_depth<oStillManager>(0, 0, 0);
  global::MicrogameLevel = 2;  // the manager starts the chain on level 0
  for (const int n : {0, 3, 17}) {
    manager->MicrogameNumber = n;
    // A new set for each count, so every count has to produce all seven offsets by itself. With a
    // count of 3, the label "-2" gives -5 and "7" gives 4.
    std::set<int> offsets;
    for (int t = 0; t < 300; ++t) {
      const auto answers = game::quiz_answers();
      EXPECT_EQ(labels_linking(answers, "Microgame_Win"), std::vector<std::string>{std::to_string(n)});
      for (const std::string& w : labels_linking(answers, "Microgame_Fail")) offsets.insert(std::stoi(w) - n);
    }
    EXPECT_EQ(offsets, (std::set<int>{-5, -4, -3, -2, -1, 4, 5}))
        << "below by 1 to 5, or 4 or 5 away; never the count";
  }
}

TEST_F(Quiz, TheQuestionIsTheBearsAndItsOptionsAreTheShuffledAnswers) {
  global::MicrogameLevel = 1;
  oTextBox* box = open("Microgame_Quiz");
  ASSERT_EQ(box->TextPageNumber, 3);
  EXPECT_EQ(box->CharacterSpeaking[1], "Grumwald");
  EXPECT_FALSE(box->Text[1].empty());
  ASSERT_EQ(box->TextOptionNumber, 4);
  // Order is dropped because the answers are shuffled. Four options that make a set of four labels
  // also means that none is repeated.
  std::set<std::string> labels(box->TextOption.begin(), box->TextOption.end());
  EXPECT_EQ(labels, (std::set<std::string>{"Grumwald", "Grimwald", "Graumvald", "Grumwlad"}));
  // Labels and links are separate lists matched by position, so the shuffle has to move them
  // together.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(box->TextOptionLink[static_cast<size_t>(i)],
              box->TextOption[static_cast<size_t>(i)] == "Grumwald" ? "Microgame_Win" : "Microgame_Fail");
}

// ---- the result pages ----

TEST_F(FinalBossScenes, EachResultPageSetsItsResultSoundsOnceAndStaysLocked) {
  struct Case {
    const char* key;
    bool won;
    const char* sound;
  } cases[] = {{"Microgame_Win", true, "sfxBitBoost"},    {"Microgame_Found", true, "sfxBitBoost"},
               {"Microgame_Fail", false, "sfxBitFail"},   {"Microgame_Fail_0", false, "sfxBitFail"},
               {"Microgame_Fail_1", false, "sfxBitFail"}, {"Microgame_Fail_2", false, "sfxBitFail"},
               {"Microgame_Fail_3", false, "sfxBitFail"}};
  std::set<std::string> lines;
  for (const Case& c : cases) {
    rt::audio::clear_trace();
    auto* manager = rt::instance_create_depth<oStillManager>(0, 0, 0);
    // Set to the opposite of what the page should write, so a page that left it alone would be
    // noticed.
    global::MicrogameWin = !c.won;
    oTextBox* box = open(c.key);
    ASSERT_EQ(box->TextPageNumber, 3) << c.key;
    EXPECT_TRUE(box->Lock[1]) << c.key;
    EXPECT_EQ(box->CharacterSpeaking[1], "Grumwald") << c.key;
    lines.insert(box->Text[1]);
    h.run(2);
    EXPECT_EQ(global::MicrogameWin, c.won) << c.key;
    // The count is at 1 because the page put it there, and the still manager does not run it down.
    EXPECT_EQ(manager->MicrogameTimer, 1) << c.key;
    const auto* s = first_start(c.sound);
    ASSERT_NE(s, nullptr) << c.key;
    EXPECT_EQ(s->priority, 10);
    // Confirms on a locked page must neither turn it nor run its function again, which would sound
    // twice.
    for (int i = 0; i < 20; ++i) confirm();
    EXPECT_EQ(box->TextPage, 1) << c.key << ": locked";
    EXPECT_EQ(started(c.sound), 1) << c.key;
    rt::instance_destroy(box);
    rt::instance_destroy(manager);
  }
  EXPECT_EQ(lines.size(), 7u) << "each result has a line of its own";
}

TEST_F(FinalBossScenes, TheSolvedNoticeIsOneLockedNarrationPage) {
  oTextBox* box = open("Grumwald_Cracked");
  ASSERT_EQ(box->TextPageNumber, 3);
  EXPECT_TRUE(box->Lock[1]);
  EXPECT_EQ(box->CharacterSpeaking[1], "");
  EXPECT_FALSE(box->Text[1].empty());
  // The notice has to hold against confirms just as the result pages do.
  for (int i = 0; i < 20; ++i) confirm();
  EXPECT_EQ(box->TextPage, 1);
}

}  // namespace
}  // namespace scenetest
