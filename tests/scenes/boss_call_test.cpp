// The boss's night-5 call and the conversation made of it: its pages by guard and mode, its phone
// block and letter effects, its two ends (the money route fixed on the closing page, or the choice),
// and the call a script's failTransition appends to a conversation that is already playing.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/script/dialogue_script.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "run/upgrade_ids.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/scene_conventions.h"

namespace {

using game::oTextBox;
using game::oTransitionMinigame;
using scenetest::SceneRig;

// Builds boss calls straight into a text box, so most tests read the page arrays directly, and two
// play the box frame by frame. Page 0 is the opening page, the content runs from page 1, and the
// last index is the closing page.
class BossCall : public SceneRig {
 protected:
  // The call alone, framed like a conversation: its pages sit between the opening and the closing page.
  oTextBox* call(bool good, bool evil) {
    // The closing page is added after the split, yet the money-only test finds an action on it, so
    // the split must also prepare the page that follows its own.
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
    box->add_page("", "");
    game::money_route_split(*box, good, evil);
    box->add_page("", "");
    return box;
  }
  // Leaves out the opening and closing pages, so content pages are 1 to pages(b) inclusive. With
  // TextPageNumber 22 that is pages 1 to 20, and the closing page is index 21.
  static int pages(const oTextBox& b) { return b.TextPageNumber - 2; }
  // Pages by who speaks: the guard (its name), "The Boss", "" (narration).
  static std::map<std::string, int> speakers(const oTextBox& b) {
    std::map<std::string, int> n;
    for (int p = 1; p <= pages(b); ++p) ++n[b.CharacterSpeaking[static_cast<size_t>(p)]];
    return n;
  }
};

TEST_F(BossCall, ItsPagesAndSpeakersFollowTheGuardAndTheMode) {
  struct Case {
    int guard;
    bool choice;
    // The total is the sum of the other three counts, and a changed row must keep that: guard 0 on
    // the money call has 7 + 13 + 0 = 20, the addon guard 0 + 15 + 3 = 18.
    int total, guard_pages, boss_pages, narration;
  };
  const char* names[] = {"Jorvel", "Tavik", "Odalie", "Kasimo"};
  for (const Case& c :
       {Case{0, false, 20, 7, 13, 0}, Case{1, false, 19, 6, 13, 0}, Case{2, false, 20, 7, 13, 0},
        Case{3, false, 16, 5, 11, 0}, Case{kAddonGuard, false, 18, 0, 15, 3}, Case{0, true, 16, 3, 11, 2},
        Case{1, true, 16, 3, 11, 2}, Case{2, true, 16, 3, 11, 2}, Case{3, true, 15, 3, 10, 2},
        Case{kAddonGuard, true, 14, 0, 11, 3}}) {
    // Set before the call is built, because the pages are counted without running a frame, so the
    // guard's branch is chosen during the build.
    global::Guard = c.guard;
    oTextBox* b = call(c.choice, false);
    std::map<std::string, int> who = speakers(*b);
    // Counted before the lookups below, since operator[] on a map inserts a missing key. Asking
    // for narration on guard 0's money call would add "" and turn two speakers into three.
    const size_t distinct = who.size();
    const std::string trace = "guard " + std::to_string(c.guard) + (c.choice ? " choice" : " money");
    EXPECT_EQ(pages(*b), c.total) << trace;
    // The addon guard has no entry in names, so indexing with it would read past the array.
    if (c.guard < 4) {
      EXPECT_EQ(who[names[c.guard]], c.guard_pages) << trace;
    }
    EXPECT_EQ(who["The Boss"], c.boss_pages) << trace;
    EXPECT_EQ(who[""], c.narration) << trace;
    // One for the boss, plus one each for the guard and narration if they have pages. Guard 0
    // gives 2 on the money call and 3 with a choice.
    EXPECT_EQ(static_cast<int>(distinct), (c.guard_pages > 0) + (c.narration > 0) + 1)
        << trace << ": nobody else";
    // The phone: ring, pickup and hang-up hold the box back two seconds.
    const int hang_up =
        c.choice ? c.total - 1 : c.total - (c.guard == 0 || c.guard == 2 || c.guard == 4 ? 1 : 0);
    // On the money call the hang-up is page 19 of 20 for guard 0 but the last page, 19 of 19, for
    // guard 1. With a choice it is the page before the last, 15 of 16 for guard 0. Pages other
    // than these three must have no delay.
    for (int p = 1; p <= c.total; ++p)
      EXPECT_EQ(b->Delay[static_cast<size_t>(p)], p == 1 || p == 2 || p == hang_up ? 120 : 0)
          << trace << " page " << p;
    EXPECT_EQ(b->CharacterSpeaking[2], "The Boss") << trace << ": the pickup";
    rt::instance_destroy(b);
  }
}

TEST_F(BossCall, OnlyKasimoIsCutOffAndHisLastBossLineDoesNotShake) {
  for (int guard : {0, 1, 2, 3, kAddonGuard}) {
    global::Guard = guard;
    oTextBox* b = call(false, false);
    std::vector<int> skipped;
    for (int p = 1; p <= pages(*b); ++p)
      if (b->Skip[static_cast<size_t>(p)]) skipped.push_back(p);
    if (guard == 3) {
      // Stops the test here if the count is wrong, because skipped[0] is read next.
      ASSERT_EQ(skipped.size(), 1u);
      EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(skipped[0])], "The Boss");
      int last_boss = 0;
      // Later matches overwrite earlier ones, so this ends on the boss's highest page.
      for (int p = 1; p <= pages(*b); ++p)
        if (b->CharacterSpeaking[static_cast<size_t>(p)] == "The Boss") last_boss = p;
      const auto& effect = b->Styles[static_cast<size_t>(last_boss)].effect;
      // An empty effect list passes as well, as all_of is true for an empty range.
      EXPECT_TRUE(std::all_of(effect.begin(), effect.end(), [](const std::string& e) { return e.empty(); }));
    } else {
      EXPECT_TRUE(skipped.empty()) << "guard " << guard;
    }
    rt::instance_destroy(b);
  }
}

TEST_F(BossCall, TheChoiceModeOffersTheBossFirstThenEachSideItWasGiven) {
  struct Case {
    bool good, evil;
    // The two lists run in parallel: the key at an index opens the scene for the label at that
    // index.
    std::vector<std::string> labels, keys;
  };
  global::Guard = 0;
  for (const Case& c :
       {Case{true, false, {"Help the Boss", "Help Brevin"}, {"ChoiceConfirm_Money", "ChoiceConfirm_Good"}},
        Case{
            false, true, {"Help the Boss", "Help the Rabbit"}, {"ChoiceConfirm_Money", "ChoiceConfirm_Evil"}},
        Case{true,
             true,
             {"Help the Boss", "Help Brevin", "Help the Rabbit"},
             {"ChoiceConfirm_Money", "ChoiceConfirm_Good", "ChoiceConfirm_Evil"}},
        Case{false, false, {}, {}}}) {
    oTextBox* b = call(c.good, c.evil);
    EXPECT_EQ(b->TextOption, c.labels);
    EXPECT_EQ(b->TextOptionLink, c.keys);
    // The case with neither side is the money-only call, which does have a closing action, so
    // these checks must not run on it.
    if (!c.labels.empty()) {
      const size_t last = static_cast<size_t>(pages(*b));
      // The joined names are empty just when both pages are narration.
      EXPECT_EQ(b->CharacterSpeaking[last] + b->CharacterSpeaking[last - 1], "")
          << "two narration pages end it";
      EXPECT_FALSE(b->Function[last + 1]) << "the choice closes nothing";
    }
    rt::instance_destroy(b);
  }
}

// The call through the box, played as a player would: the tune from the page after the pickup (an addon
// guard's is the Boss's second page), the ring and the pickup, and a choice that opens its scene in
// the same box.
TEST_F(BossCall, ItRingsPlaysTheTuneAndAChoiceOpensItsSceneInTheSameBox) {
  for (int guard : {0, kAddonGuard}) {
    global::Guard = guard;
    global::Night = 5;
    global::SalvagedMasks.assign(4, true);
    global::SalvagedScraps.assign(4, false);
    oTextBox* b = call(true, false);
    const rt::InstanceId id = b->id();
    rt::audio::clear_trace();
    h.run(1);
    EXPECT_EQ(started(), std::vector<std::string>{"sfxPhoneRing"});
    EXPECT_TRUE(rt::audio_sound_get_loop(rt::audio::trace().back().handle));
    // One frame more than the 120 that page 1 is held back, so the confirm that follows meets its
    // text.
    h.run(121);
    confirm();  // the reaction, shown whole
    h.run(1);
    confirm();  // and left: the pickup
    const std::vector<std::string> pickup = started();
    EXPECT_NE(std::find(pickup.begin(), pickup.end(), "sfxPhonePickup"), pickup.end());
    EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxPhoneRing")));
    constexpr int tune_page = 3;
    // The cap gives up after 2000 rounds, so a stuck box fails the checks below instead of hanging
    // the test.
    for (int f = 0; f < 4000 && b->TextPage < tune_page; f += 2) {
      h.run(1);
      confirm();
    }
    EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(tune_page)],
              guard == kAddonGuard ? "The Boss" : "Jorvel");
    EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("musMidnight_TheBoss"))) << "guard " << guard;
    // On to the options, then take the second: Brevin.
    for (int f = 0; f < 8000 && b->TextPage < b->TextPageNumber - 2; f += 2) {
      h.run(1);
      confirm();
    }
    // Puts the letter count past the end of the text, so the page counts as fully shown and the
    // next confirm picks an option.
    b->TextDrawChar = 999;
    h.tap(game::input_binding(game::slot::Down));
    h.run(2);
    confirm();
    // An assertion that ends the test, because b would dangle below if the box had been replaced.
    ASSERT_EQ(rt::World::get().find_by_id(id), b) << "the same box";
    EXPECT_EQ(b->TextOption, (std::vector<std::string>{"Yes", "No"})) << "ChoiceConfirm_Good";
    EXPECT_EQ(global::Route, 0) << "nothing is fixed before a yes";
    rt::instance_destroy(b);
    h.run(1);
  }
}

TEST_F(BossCall, TheMoneyOnlyCallFixesTheRouteAsTheClosingPageStartsAndWipesToTheNextLocation) {
  global::Guard = 2;
  global::Night = 5;
  global::Route = 0;
  oTextBox* b = call(false, false);
  const size_t closing = static_cast<size_t>(b->TextPageNumber - 1);
  // Runs the content pages' actions in order, without frames, and stops short of the closing page.
  // Pages without an action hold an empty function, which must not be called.
  for (size_t p = 1; p < closing; ++p)
    if (b->Function[p]) b->Function[p](*b);
  EXPECT_EQ(global::Route, 0) << "no page of the call sets it";
  EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>());
  ASSERT_TRUE(b->Function[closing]);
  b->Function[closing](*b);
  EXPECT_EQ(global::Route, game::route::kMoney);
  ASSERT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
  EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "MinigameStartup");
}

TEST_F(BossCall, TheMoneyOnlyNightFiveIsAShortMonologueAndTheCall) {
  struct Case {
    // pages is the monologue plus the money call counted in the first test: 2 + 20 = 22 for guard
    // 0, 3 + 16 = 19 for guard 3, 0 + 18 for the addon guard.
    int guard, pages, monologue;
  };
  for (const Case& c :
       {Case{0, 22, 2}, Case{1, 21, 2}, Case{2, 22, 2}, Case{3, 19, 3}, Case{kAddonGuard, 18, 0}}) {
    global::Guard = c.guard;
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text_midnight(*b, "Midnight_Night5_Money");
    const std::string trace = "guard " + std::to_string(c.guard);
    EXPECT_EQ(b->TextPageNumber - 2, c.pages) << trace;
    for (int p = 1; p <= c.monologue; ++p) {
      EXPECT_EQ(b->CharacterSpeaking[static_cast<size_t>(p)], game::guard_speaker()) << trace;
      EXPECT_EQ(b->Skip[static_cast<size_t>(p)], p == c.monologue)
          << trace << ": the last is cut off by the ring";
    }
    // The ring follows the monologue directly: page 4 for guard 3, and page 1 for the addon guard,
    // whose monologue loop above does not run.
    const size_t ring = static_cast<size_t>(c.monologue + 1);
    EXPECT_EQ(b->Delay[ring], 120) << trace;
    EXPECT_EQ(b->CharacterSpeaking[ring + 1], "The Boss") << trace;
    rt::instance_destroy(b);
  }
}

// A script's failTransition on night 5 with the files: the call joins the conversation already on
// screen and plays before the box closes.
TEST_F(BossCall, AFailedTransitionInAPlayingConversationPlaysTheCallBeforeTheBoxCloses) {
  global::Guard = kAddonGuard;
  global::Night = 5;
  global::Route = 0;
  global::Upgrades = {static_cast<int>(game::Upgrade::TillwicksFiles)};
  // With no mask and no scrap salvaged the call has no other side to offer, so the money-only
  // version is expected.
  global::SalvagedMasks.assign(4, false);
  global::SalvagedScraps.assign(4, false);
  // On a page of its own, and as the script's last line, which runs on the closing page.
  for (const char* script : {R"([["_func", [["failTransition"]]], ["Time to go."]])",
                             R"([["Time to go."], ["_func", [["failTransition"]]]])"}) {
    SCOPED_TRACE(script);
    // Reset for each script, or the money route left by the first would satisfy the check for the
    // second.
    global::Route = 0;
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game::game_text_midnight(*b, "No conversation of that name");
    b->initialize();
    b->add_page("", "");
    game::read_script(*b, nlohmann::json::parse(script));
    b->add_page("", "");
    // Opening page, one line of text and closing page: the function entry adds no page, and the
    // call's pages come in only while the box plays.
    ASSERT_EQ(b->TextPageNumber, 3);
    // The box destroys itself during the loop, so the loop looks it up by id before b is read
    // again.
    const rt::InstanceId id = b->id();
    // A set, because a page stays up for many steps and must count once.
    std::set<int> boss_pages;
    int longest_on_an_empty_page = 0, on_empty = 0;
    for (int f = 0; f < 8000 && rt::World::get().find_by_id(id); ++f) {
      const size_t page = static_cast<size_t>(b->TextPage);
      if (b->CharacterSpeaking[page] == "The Boss") boss_pages.insert(b->TextPage);
      // Counts steps in a row on an empty page between the opening and the last one, and falls
      // back to 0 elsewhere. One such step is accepted, two in a row fail.
      on_empty = page > 0 && b->Text[page].empty() && !b->on_last_page() ? on_empty + 1 : 0;
      longest_on_an_empty_page = std::max(longest_on_an_empty_page, on_empty);
      if (f % 2)
        confirm();
      else
        h.run(1);
    }
    EXPECT_EQ(boss_pages.size(), 15u) << "the addon guard's money-only call was shown";
    EXPECT_LE(longest_on_an_empty_page, 1) << "no empty page waits for a confirm";
    EXPECT_EQ(global::Route, game::route::kMoney);
    EXPECT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
    // Removes this round's wipe, so that the next script's count of one starts from zero.
    rt::instance_destroy_all<oTransitionMinigame>();
    h.run(1);
  }
}

}  // namespace
