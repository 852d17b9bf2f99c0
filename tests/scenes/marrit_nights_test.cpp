// The night-1 call and Marrit's four conversations: each guard's branch by its pages, speakers, flags,
// letter effects and page actions (the actor's entrance, faces and exit, counted by running the actions
// in order), their closing actions, and the runs through the after-night room that a player sees: the
// night-1 call to the first location, the night-5 route fixed on the first page and the boss's choice,
// and Kasimo's night 4 ending in the dark.
#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/talk/talksprite.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "freeroam/wipe/transition_minigame.h"
#include "game_binary.h"
#include "location_stand_ins.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/upgrade_ids.h"
#include "runtime/audio/audio.h"
#include "scenes/game_text_midnight.h"

namespace {

using game::oFadeMachine;
using game::oMidnightCutscene;
using game::oTalksprite;
using game::oTextBox;
using game::oTransitionMinigame;
using scenetest::SceneRig;

// The guard index right after the four in kGuardNames, the same value as SceneRig::kAddonGuard,
// whose addon folder the rig creates.
constexpr int kAddon = 4;
constexpr int kFiles = static_cast<int>(game::Upgrade::TillwicksFiles);
// Indexed by global::Guard from 0 to 3. The addon guard's 4 lies past the end, so an index has to
// be checked against kAddon first.
const char* const kGuardNames[] = {"Jorvel", "Tavik", "Odalie", "Kasimo"};

// What a conversation's branch must be. Speakers: the guard, The Boss, White Rabbit, narration.
struct Shape {
  const char* key;
  int guard;
  int pages;
  // These four counts add up to pages: guard 0 on night 1 has 8 + 5 + 0 + 0 = 13. Keep that sum
  // when editing a row, since each page has one speaker, with an empty name for narration.
  int guard_pages, boss, rabbit, narration;
  // Page numbers in ascending order, because the test collects them while walking up from page 1
  // and compares whole vectors.
  std::vector<int> skip, delay;
  int enters, leaves;  // 0: no actor
  // Pages after her entrance whose action sets a face, even the face she already wears. The
  // entrance itself is not counted, so 20 rabbit pages on night 2 with guard 0 give 19.
  int changes;
  // Pages on which each letter carries the Shake effect; a page that shakes in part fails the
  // test.
  std::vector<int> shaking;
  const char* destination;
};

// What the page actions did, page by page, run in order as the box would run them.
struct Played {
  // Page numbers, with 0 meaning it never happened, which matches the 0 in a Shape without an
  // actor.
  int enters = 0, leaves = 0, changes = 0;
  int entry_face = -1;
  // Both start at the value the test rejects, so a conversation with an actor passes only if
  // play_actions really saw the music start and stop.
  bool music_on_entry = false, music_after_close = true;
  // Stays "none" when no wipe exists after the closing page, as when the night ends in a choice.
  std::string destination = "none";
  // Holds one face, that of the last page she speaks on, and is empty if she never speaks.
  std::vector<int> last_rabbit_face;
};

// Checks conversations as data. A box is filled by build and its page actions are called directly,
// with no frames between them, so nothing depends on typing speed or input.
class Conversations : public SceneRig {
 protected:
  // Calls the midnight scenes' own text function rather than going through game_text as the rig's
  // open does. No frame has run when the box is returned, so its pages are still untouched.
  oTextBox* build(const std::string& key) {
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text_midnight(*box, key);
    return box;
  }
  // Leaves out page 0 and the closing page, so real pages run from 1 to this number and the
  // closing page is this number plus one. A TextPageNumber of 14 means 12 pages, closed by page
  // 13.
  static int pages(const oTextBox& b) { return b.TextPageNumber - 2; }

  // Runs every page's action from page 1 through the closing page, marking what each did to the actor.
  Played play_actions(oTextBox& b) {
    Played out;
    const rt::SoundId music = rt::audio_get_index("musMidnight_Marrit");
    int face = -1;
    // Goes one past the last real page so that the closing action runs too; the music and the wipe
    // are read after it.
    for (int p = 1; p <= pages(b) + 1; ++p) {
      // The actor's state has to be taken before the action runs, since entrances and exits are
      // recognised by comparing before with after.
      const bool before = rt::instance_exists<oTalksprite>();
      bool entering_before = false;
      rt::with<oTalksprite>([&](oTalksprite* t) {
        // An impossible face as a marker: if the action leaves it at -1 the page set no face, and
        // if it sets the same face again that still counts as a change.
        t->Image = -1;  // any face set by this page shows
        entering_before = t->Enter;
      });
      if (const auto& f = b.Function[static_cast<size_t>(p)]) f(b);
      oTalksprite* t = rt::instance_first<oTalksprite>();
      // An actor that was not there before this page has just entered. Its first face goes to
      // entry_face and is kept out of the change count.
      if (!before && t) {
        out.enters = p;
        out.entry_face = t->Image;
        // Read straight after the action with no frame in between, so a tune that faded in from
        // silence would fail here.
        out.music_on_entry = rt::audio_is_playing(music) && rt::audio_sound_get_gain(music) == 1;
      } else if (t && t->Image >= 0) {
        ++out.changes;
        face = t->Image;
      }
      // She can leave in two ways: destroyed at once, or still present with Enter switched from
      // true to false. On later pages entering_before is already false, so the page of a normal
      // exit is not overwritten while she remains.
      if ((before && !t) || (t && entering_before && !t->Enter)) out.leaves = p;
      // Overwritten on each page she speaks, so the value left at the end belongs to her last one.
      if (b.CharacterSpeaking[static_cast<size_t>(p)] == "White Rabbit") out.last_rabbit_face = {face};
    }
    out.music_after_close = rt::audio_is_playing(music);
    if (auto* w = rt::instance_first<oTransitionMinigame>()) out.destination = w->Destination;
    return out;
  }
};

TEST_F(Conversations, EachGuardsBranchHasItsPagesSpeakersFlagsAndActor) {
  // Each row follows the field order of Shape. The first reads: guard 0 on night 1 has 13 pages, 8
  // his and 5 the boss's, skip on 3 and 11, delays on 4, 5 and 12, no actor, and a wipe to
  // MinigameStartup.
  const std::vector<Shape> shapes = {
      {"Midnight_Night1", 0, 13, 8, 5, 0, 0, {3, 11}, {4, 5, 12}, 0, 0, 0, {}, "MinigameStartup"},
      {"Midnight_Night1", 1, 12, 6, 6, 0, 0, {2, 11}, {3, 4, 12}, 0, 0, 0, {}, "MinigameStartup"},
      {"Midnight_Night1", 2, 12, 6, 6, 0, 0, {2}, {3, 4, 11}, 0, 0, 0, {}, "MinigameStartup"},
      {"Midnight_Night1", 3, 13, 6, 5, 0, 2, {9}, {4, 5}, 0, 0, 0, {}, "MinigameStartup"},
      {"Midnight_Night1", kAddon, 9, 0, 5, 0, 4, {2}, {3, 4, 9}, 0, 0, 0, {}, "MinigameStartup"},
      {"Midnight_Night2_Marrit", 0, 39, 18, 0, 20, 1, {3}, {}, 4, 36, 19, {}, "MinigameStartup"},
      {"Midnight_Night2_Marrit", 1, 37, 17, 0, 19, 1, {3}, {}, 4, 33, 18, {5, 6}, "MinigameStartup"},
      {"Midnight_Night2_Marrit", 2, 21, 11, 0, 9, 1, {3}, {}, 4, 19, 8, {}, "MinigameStartup"},
      {"Midnight_Night2_Marrit", 3, 40, 11, 0, 17, 12, {3}, {}, 4, 34, 16, {5}, "MinigameStartup"},
      {"Midnight_Night2_Marrit", kAddon, 25, 0, 0, 22, 3, {}, {}, 3, 25, 16, {}, "MinigameStartup"},
      {"Midnight_Night3_Marrit", 0, 24, 9, 0, 14, 1, {}, {}, 2, 22, 13, {}, "MinigameStartup"},
      {"Midnight_Night3_Marrit", 1, 24, 9, 0, 14, 1, {}, {}, 2, 22, 13, {}, "MinigameStartup"},
      {"Midnight_Night3_Marrit", 2, 14, 5, 0, 8, 1, {}, {}, 2, 12, 7, {}, "MinigameStartup"},
      {"Midnight_Night3_Marrit", 3, 24, 13, 0, 10, 1, {5, 8, 13, 16}, {}, 2, 23, 9, {}, "MinigameStartup"},
      {"Midnight_Night3_Marrit", kAddon, 15, 0, 0, 13, 2, {}, {}, 2, 15, 12, {}, "MinigameStartup"},
      {"Midnight_Night4_Marrit", 0, 35, 12, 0, 21, 2, {}, {}, 2, 32, 20, {}, "MinigameStartup"},
      {"Midnight_Night4_Marrit", 1, 38, 15, 0, 21, 2, {}, {}, 2, 34, 20, {}, "MinigameStartup"},
      {"Midnight_Night4_Marrit", 2, 19, 8, 0, 9, 2, {}, {}, 2, 17, 8, {}, "MinigameStartup"},
      {"Midnight_Night4_Marrit", 3, 26, 7, 0, 7, 12, {}, {25}, 2, 25, 6, {}, "MinigameStartup"},
      {"Midnight_Night4_Marrit", kAddon, 25, 0, 0, 21, 4, {}, {}, 2, 23, 20, {}, "MinigameStartup"},
      {"Midnight_Night5_Marrit", 0, 20, 7, 0, 12, 1, {}, {}, 1, 17, 11, {}, "SalvageResults"},
      {"Midnight_Night5_Marrit", 1, 21, 8, 0, 12, 1, {}, {}, 1, 18, 11, {}, "SalvageResults"},
      {"Midnight_Night5_Marrit", 2, 14, 5, 0, 8, 1, {}, {}, 1, 13, 7, {}, "SalvageResults"},
      {"Midnight_Night5_Marrit", 3, 22, 10, 0, 11, 1, {}, {}, 1, 21, 10, {}, "SalvageResults"},
      {"Midnight_Night5_Marrit", kAddon, 14, 0, 0, 11, 3, {}, {}, 1, 12, 10, {}, "SalvageResults"},
  };
  for (const Shape& s : shapes) {
    const std::string trace = std::string(s.key) + ", guard " + std::to_string(s.guard);
    SCOPED_TRACE(trace);
    global::Guard = s.guard;
    global::Difficulty = 1;
    global::Route = 0;
    // Without upgrades night 5 takes its short branch, which ends in SalvageResults and has no
    // options. A leftover kFiles would give the longer one with the boss's call.
    global::Upgrades.clear();
    oTextBox* b = build(s.key);
    ASSERT_EQ(pages(*b), s.pages);
    std::map<std::string, int> who;
    std::vector<int> skip, delay, shaking;
    for (int p = 1; p <= s.pages; ++p) {
      const size_t i = static_cast<size_t>(p);
      ++who[b->CharacterSpeaking[i]];
      if (b->Skip[i]) skip.push_back(p);
      if (b->Delay[i] > 0) {
        delay.push_back(p);
        EXPECT_EQ(b->Delay[i], 120) << "page " << p;
      }
      const auto& effect = b->Styles[i].effect;
      const auto shakes = std::count(effect.begin(), effect.end(), "Shake");
      // The effect list has an entry per letter, so comparing the count of "Shake" with its size
      // tells a fully shaking page from a partly shaking one.
      if (shakes > 0) {
        shaking.push_back(p);
        EXPECT_EQ(static_cast<size_t>(shakes), effect.size()) << "every letter of page " << p;
      }
    }
    // Taken before the lookups below, because operator[] on a map inserts a missing name with 0.
    // Read afterwards, the size would also count speakers who never appear.
    const size_t distinct = who.size();
    // The addon guard has no entry in the name table. "nobody" matches no speaker, so the lookup
    // gives the 0 guard pages its rows expect.
    const std::string guard = s.guard < kAddon ? kGuardNames[s.guard] : "nobody";
    EXPECT_EQ(who[guard], s.guard_pages);
    EXPECT_EQ(who["The Boss"], s.boss);
    EXPECT_EQ(who["White Rabbit"], s.rabbit);
    EXPECT_EQ(who[""], s.narration);
    // Each comparison adds 1 for a kind of speaker the row expects, so an unexpected extra name
    // makes the number of distinct speakers too high.
    EXPECT_EQ(static_cast<int>(distinct), (s.guard_pages > 0) + (s.boss > 0) + (s.rabbit > 0) + (s.narration > 0))
        << "nobody else speaks";
    EXPECT_EQ(skip, s.skip);
    EXPECT_EQ(delay, s.delay);
    EXPECT_EQ(shaking, s.shaking);
    EXPECT_TRUE(b->TextOption.empty());

    // Comes after the checks on the page data, since the actions change the world and may change
    // the box.
    const Played played = play_actions(*b);
    EXPECT_EQ(played.enters, s.enters);
    EXPECT_EQ(played.leaves, s.leaves);
    EXPECT_EQ(played.changes, s.changes);
    if (s.enters) {
      EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(s.enters)], "White Rabbit") << "her first page";
      EXPECT_EQ(played.entry_face, std::string(s.key) == "Midnight_Night5_Marrit" ? 0 : 1);
      EXPECT_TRUE(played.music_on_entry) << "her tune at full gain";
      EXPECT_FALSE(played.music_after_close) << "stopped by the closing page";
      EXPECT_EQ(played.last_rabbit_face, std::vector<int>{std::string(s.key) == "Midnight_Night4_Marrit" && s.guard == 3 ? 5 : 1});
      // Kasimo's night 4 is left out because there she vanishes in the dark on page 25 rather than
      // walking off during narration.
      if (s.guard != 3 || std::string(s.key) != "Midnight_Night4_Marrit") {
        EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(s.leaves)], "") << "she leaves on a narration page";
      }
    }
    EXPECT_EQ(played.destination, s.destination);
    // The next row must start with none of these. A leftover wipe would be read as its
    // destination, and a leftover actor would hide the entrance, as play_actions looks for one
    // that was not there before.
    rt::instance_destroy_all<oTransitionMinigame>();
    rt::instance_destroy_all<oTalksprite>();
    rt::instance_destroy_all<oFadeMachine>();
    rt::instance_destroy(b);
    h.run(1);
  }
}

// With Tillwick's files the boss calls after Marrit leaves: the call's choice mode follows the closing
// pages, the rabbit's side offered, and nothing wipes until a choice is confirmed.
TEST_F(Conversations, WithTheFilesTheLastNightEndsInTheBosssCallAndItsChoice) {
  struct Case {
    int guard, pages;
  };
  // The page counts include the boss's call: guard 0 has 36 pages here against 20 without the
  // files.
  for (const Case& c : {Case{0, 36}, Case{1, 37}, Case{2, 30}, Case{3, 37}, Case{kAddon, 28}}) {
    SCOPED_TRACE("guard " + std::to_string(c.guard));
    global::Guard = c.guard;
    global::Upgrades = {kFiles};
    // Reset so that the evil route found below must have been set by this conversation's own
    // actions and not by the case before.
    global::Route = 0;
    oTextBox* b = build("Midnight_Night5_Marrit");
    EXPECT_EQ(pages(*b), c.pages);
    EXPECT_EQ(b->TextOption, (std::vector<std::string>{"Help the Boss", "Help the Rabbit"}));
    // Links pair with the options by position, so the first choice leads to the money confirmation
    // and the second to the evil one.
    EXPECT_EQ(b->TextOptionLink, (std::vector<std::string>{"ChoiceConfirm_Money", "ChoiceConfirm_Evil"}));
    const Played played = play_actions(*b);
    EXPECT_EQ(played.destination, "none") << "the choice moves the run on, not the closing page";
    EXPECT_EQ(global::Route, game::route::kEvil);
    rt::instance_destroy_all<oTalksprite>();
    rt::instance_destroy(b);
    h.run(1);
  }
}

TEST_F(Conversations, TheNightOneCallAddsBBOnceAndOnlyBelowLunatic) {
  struct Case {
    int difficulty;
    std::vector<int> before, after;
  };
  const std::vector<int> fresh = {0, 1, 2, 3, 16};
  // Difficulties 0 and 2 append BB at the end. The third case already has BB and must not get a
  // second one, and Lunatic leaves the list as it was.
  for (const Case& c : {Case{0, fresh, {0, 1, 2, 3, 16, game::anim::BB}},
                        Case{2, fresh, {0, 1, 2, 3, 16, game::anim::BB}},
                        Case{1, {0, 1, 2, 3, 16, game::anim::BB}, {0, 1, 2, 3, 16, game::anim::BB}},
                        Case{game::difficulty::kLunatic, fresh, fresh}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    global::Guard = 0;
    global::Difficulty = c.difficulty;
    global::AllTimeSalvages = c.before;
    oTextBox* b = build("Midnight_Night1");
    const size_t closing = static_cast<size_t>(b->TextPageNumber - 1);
    // Runs the real pages' actions first, without the closing one, to show that the list is not
    // touched early.
    for (size_t p = 1; p < closing; ++p)
      if (b->Function[p]) b->Function[p](*b);
    EXPECT_EQ(global::AllTimeSalvages, c.before) << "nothing before the closing page";
    b->Function[closing](*b);
    EXPECT_EQ(global::AllTimeSalvages, c.after);
    rt::instance_destroy_all<oTransitionMinigame>();
    rt::instance_destroy(b);
    h.run(1);
  }
}

// ---- through the after-night room ----

class InTheLot : public SceneRig {
 protected:
  // Sets the globals before entering the room, then runs two frames past the one on which the box
  // is due. Returns null if no box came up, and otherwise remembers its id for the_box.
  oTextBox* open(int night, int guard, std::vector<bool> scraps, bool files = false) {
    global::Night = game::NightValue{night};
    global::Guard = guard;
    global::Difficulty = 1;
    global::Route = 0;
    global::SalvagedMasks.assign(4, false);
    // A shorter list is filled up with false, so {true, true, true} leaves the fourth scrap
    // unsalvaged.
    scraps.resize(4, false);
    global::SalvagedScraps = scraps;
    global::Upgrades.clear();
    if (files) global::Upgrades.push_back(kFiles);
    h.goto_room("MidnightCutscnes");
    h.run(oMidnightCutscene::kBoxFrame + 2);
    oTextBox* b = rt::instance_first<oTextBox>();
    if (b) box = b->id();
    return b;
  }
  // Looks the box up again by id on each call, because it can be destroyed while frames run and a
  // kept pointer would dangle. Callers have to allow for null.
  oTextBox* the_box() const { return static_cast<oTextBox*>(rt::World::get().find_by_id(box)); }
  // Plays on, confirming every other frame, until the box shows that page or the frames run out.
  void play_to(int page, int frames = 6000) {
    // Each turn runs two frames, one without a tap and one with it, hence the step of 2. That
    // keeps the limit a count of frames.
    for (int f = 0; f < frames && the_box() && the_box()->TextPage < page; f += 2) {
      h.run(1);
      confirm();
    }
  }
  rt::InstanceId box = 0;
};

TEST_F(InTheLot, TheLastNightFixesTheEvilRouteOnItsFirstPageAndTheBossCanStillTakeIt) {
  oTextBox* b = open(5, 2, {true, true, true, true}, true);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->TextPage, 1) << "her first page is up";
  EXPECT_EQ(global::Route, game::route::kEvil);
  EXPECT_TRUE(rt::instance_exists<oTalksprite>());
  // On to the boss's question, every page keeping the route.
  const int question = b->TextPageNumber - 2;
  // The same two-frame stepping as play_to, written out so that the route can be checked at each
  // step. With guard 2 and the files the question is page 30.
  for (int f = 0; f < 8000 && the_box() && the_box()->TextPage < question; f += 2) {
    EXPECT_EQ(global::Route, game::route::kEvil) << "page " << the_box()->TextPage;
    h.run(1);
    confirm();
  }
  ASSERT_NE(the_box(), nullptr);
  EXPECT_EQ(the_box()->TextOption, (std::vector<std::string>{"Help the Boss", "Help the Rabbit"}));
  // Marks the question as fully typed, so the next confirm picks the highlighted option instead of
  // finishing the text.
  the_box()->TextDrawChar = 999;
  h.run(2);
  confirm();  // "Help the Boss"
  ASSERT_NE(the_box(), nullptr) << "the same box asks again";
  EXPECT_EQ(the_box()->TextOption, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(global::Route, game::route::kEvil) << "nothing changes before a yes";
  the_box()->TextDrawChar = 999;
  h.run(2);
  confirm();  // "Yes"
  // Confirms through whatever follows the yes until the wipe appears; the limit keeps a stuck box
  // from hanging the test.
  for (int f = 0; f < 600 && !rt::instance_exists<oTransitionMinigame>(); f += 2) {
    h.run(1);
    confirm();
  }
  EXPECT_EQ(global::Route, game::route::kMoney);
  ASSERT_TRUE(rt::instance_exists<oTransitionMinigame>());
  EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "MinigameStartup");
}

TEST_F(InTheLot, WithoutTheFilesTheLastNightSkipsTheFifthLocation) {
  ASSERT_NE(open(5, kAddon, {true, true, true, true}), nullptr);
  for (int f = 0; f < 8000 && !rt::instance_exists<oTransitionMinigame>(); f += 2) {
    h.run(1);
    confirm();
  }
  ASSERT_TRUE(rt::instance_exists<oTransitionMinigame>());
  EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "SalvageResults");
  EXPECT_EQ(global::Route, game::route::kEvil);
}

// Kasimo's night 4: the dark comes in from page 18 without covering the box; on page 25 the rabbit is
// gone in the frame the page starts, and the fade is clear again as the page's pause ends.
TEST_F(InTheLot, KasimosFourthNightEndsInTheDarkAndTheRabbitIsGoneWhenItLifts) {
  ASSERT_NE(open(4, 3, {true, true, true}), nullptr);
  play_to(18);
  ASSERT_NE(the_box(), nullptr);
  ASSERT_EQ(the_box()->TextPage, 18);
  oFadeMachine* fade = rt::instance_first<oFadeMachine>();
  ASSERT_NE(fade, nullptr);
  // These three settings make the darkness slow and keep it behind the box: a larger depth is
  // drawn earlier, so the box at the smaller depth stays on top.
  EXPECT_EQ(fade->FadeSeconds, 4);
  EXPECT_FALSE(fade->FadeBox);
  EXPECT_EQ(fade->depth, the_box()->depth + 2);
  // Kept as an id so that the check on page 25 finds this same fade, and fails if it was replaced
  // or destroyed meanwhile.
  const rt::InstanceId fade_id = fade->id();
  // Up to the page before the last fade, one frame at a time to catch the frame page 25 starts.
  play_to(24);
  ASSERT_EQ(the_box()->TextPage, 24);
  EXPECT_TRUE(rt::instance_exists<oTalksprite>());
  // play_to moves two frames at a time and could step over the frame the page starts in. Here the
  // page is checked after each single frame, with a tap on every second one.
  for (int f = 0; f < 2000 && the_box()->TextPage < 25; ++f) {
    if (f % 2) h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
    if (the_box()->TextPage < 25) {
      EXPECT_TRUE(rt::instance_exists<oTalksprite>());
    }
  }
  ASSERT_EQ(the_box()->TextPage, 25);
  EXPECT_FALSE(rt::instance_exists<oTalksprite>()) << "gone in the frame the page starts";
  // The pause counts the frame the page started in; the page types from its 120th frame on.
  const auto* f = static_cast<oFadeMachine*>(rt::World::get().find_by_id(fade_id));
  ASSERT_NE(f, nullptr);
  // Starts at 1 for the frame that brought page 25 up, so the total can match the page's delay of
  // 120 exactly. The limit of 300 ends the loop if the delay never runs out.
  int frames = 1;
  while (the_box()->current_delay() > 0 && frames < 300) {
    h.run(1);
    ++frames;
    if (frames == 60) {
      EXPECT_GE(f->Alpha, 1) << "still black a second in";
    }
  }
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(the_box()->TextDrawChar, 0) << "not typing yet";
  h.run(1);
  EXPECT_GT(the_box()->TextDrawChar, 0) << "the pause is over";
  EXPECT_NEAR(f->Alpha, 0, 1e-9) << "clear as the pause ends";
  EXPECT_NEAR(rt::audio_sound_get_gain(rt::audio_get_index("musMidnight_Marrit")), 0, 1e-6)
      << "her tune faded over a second";
}

// The game binary, as the room is entered from the command line: Tavik's night-1 call on Normal with its
// flags in place once the box is open, and played through to the first location's intro.
TEST(NightOneCallBinary, PlaysThroughToTheFirstLocationAddingBBOnlyBelowLunatic) {
  struct Case {
    int difficulty;
    const char* salvages;
  };
  const std::string dir = rt::make_temp_dir("ng-night1-");
  const std::string script = dir + "/confirm.txt";
  {
    std::string lines;
    // Taps run from frame 200 to 3998, after the 185 frames of the first run and within the 4200
    // of the second.
    for (int f = 200; f < 4000; f += 3) lines += std::to_string(f) + " tap Space\n";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the game reads it.
    std::ofstream(script) << lines;
  }
  for (const Case& c : {Case{1, "[0,1,2,3,16,14]"}, Case{3, "[0,1,2,3,16]"}}) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty));
    const std::string sets = " --set Night=1 --set Guard=1 --set AllTimeSalvages=[0,1,2,3,16] --set Difficulty=" +
                             std::to_string(c.difficulty);
    // A short run without input, just long enough for the box to open, so the flags are read as
    // the call set them up.
    auto [rc, out] = gametest::run_game("--headless --save-dir " + dir + " --frames 185 --room MidnightCutscnes" +
                                        sets + " --dump oTextBox.TextPageNumber,oTextBox.Delay,oTextBox.Skip");
    ASSERT_EQ(rc, 0) << out;
    // The dump is the last JSON object in the output, after any log lines. If no line starts with
    // a brace, rfind gives npos, adding 1 wraps to 0 and the whole output is parsed. With
    // exceptions off, bad JSON comes back as discarded.
    nlohmann::json j = nlohmann::json::parse(out.substr(out.rfind("\n{") + 1), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << out;
    // Twelve real pages plus page 0 and the closing page, matching guard 1's night-1 row in the
    // table above.
    EXPECT_EQ(j["oTextBox.TextPageNumber"], 14);
    for (int p = 1; p <= 12; ++p) {
      EXPECT_EQ(j["oTextBox.Delay"][p], p == 3 || p == 4 || p == 12 ? 120 : 0) << "page " << p;
      EXPECT_EQ(j["oTextBox.Skip"][p], p == 2 || p == 11) << "page " << p;
    }
    // Starts again from the room with the same settings, this time with the tap script, and reuses
    // rc and out through std::tie.
    std::tie(rc, out) = gametest::run_game("--headless --save-dir " + dir + " --frames 4200 --room MidnightCutscnes" +
                                           sets + " --input " + script + " --dump room,AllTimeSalvages");
    ASSERT_EQ(rc, 0) << out;
    j = nlohmann::json::parse(out.substr(out.rfind("\n{") + 1), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << out;
    // The wipe leads into the location intro, which moves on to the first location by itself.
    EXPECT_TRUE(j["room"] == "MinigameStartup" || j["room"] == "MinigameMaze_1") << j["room"];
    // Compared as parsed JSON, so the order and number of entries matter: 14 must come last on
    // difficulty 1 and be absent on 3.
    EXPECT_EQ(j["AllTimeSalvages"], nlohmann::json::parse(c.salvages));
  }
  rt::remove_tree(dir);
}

}  // namespace
