// The ultimate route's four after-night conversations: every guard's pages and speakers, the two-sided
// actor of night 2, night 3's addon reply, night 4's flashback with its slide show page by page, and
// night 5's two ends: the choice that leaves actor and tune to the route choice, and the call, fade and
// blackout with Tillwick's Files that end in the documents and TillwickRoom, unsaved.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/talk/talksprite.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "run/folder/tillwick_cutscene.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/upgrade_ids.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/room.h"
#include "scenes/game_text_midnight.h"
#include "scenes/midnight/ultimate_nights.h"
#include "scenes/scene_conventions.h"
#include "scenes/pictures/coilwick_reveal_cutscene.h"
#include "scenes/pictures/coilwick_slash_cutscene.h"
#include "scenes/pictures/qve_cutscene.h"
#include "scenes/pictures/tillwick_reveal.h"

namespace {

using game::oCoilwickRevealCutscene;
using game::oCoilwickSlashCutscene;
using game::oFadeMachine;
using game::oMidnightCutscene;
using game::oQVECutscene;
using game::oTalksprite;
using game::oTextBox;
using game::oTillwickReveal;
using game::oTransitionMinigame;
using game::SpeakerCounts;
using scenetest::SceneRig;

// Instances hold sprites as integer ids, so the tests look the id up by name and compare ids.
int sprite(const char* name) {
  return rt::sprite_find(name);
}
int sound(const char* name) {
  return rt::audio_get_index(name);
}

// The tests open a box with open_night and then move it along with play_to, which remembers how
// far it got. Frames pass only when a test calls h.run itself, so play_to can run many pages'
// actions within a single frame.
class UltimateNights : public SceneRig {
 protected:
  // The run on the ultimate route at that night, with or without Tillwick's Files.
  void on_night(int night, int guard, bool files = false) {
    // All of this has to stand before the text is built, because the guard and the files decide
    // how many pages a night has and who speaks them.
    global::Night = game::NightValue{night};
    global::Guard = guard;
    // assign replaces the whole list, so nothing an earlier case left in it survives.
    global::SalvagedMasks.assign(4, true);
    global::SalvagedScraps.assign(4, true);
    // Cleared before the files are added, so a case without them is not affected by an earlier one
    // in the same test that had them.
    global::Upgrades.clear();
    if (files) global::Upgrades.push_back(static_cast<int>(game::Upgrade::TillwicksFiles));
    // Night 5 checks at its end that this is still 0.
    global::Route = 0;
  }
  // Sets the run's state, creates the box and fills it, in that order. The box belongs to the
  // world: the tests end it with instance_destroy or by changing the room.
  oTextBox* open_night(int night, int guard, bool files = false) {
    on_night(night, guard, files);
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    // The key names the night but not the files: night 5 has the same key with and without them,
    // and the upgrade list makes the difference.
    game::game_text_midnight(*b, "Midnight_Night" + std::to_string(night) + "_Ultimate");
    // The tests play the pages' actions themselves; the box, undrawn, runs none of its own.
    b->visible = false;
    // Without this a second box in the same test would skip every page up to the last one played
    // in the box before it.
    played_ = 0;
    return b;
  }
  // Runs the actions of the pages after the last one played, up to and including the page, as the box
  // does when it enters them; the sounds they start are in started_now.
  void play_to(oTextBox& b, int page) {
    // Emptied first, so started_now holds the sounds of this call alone; a test that wants one
    // page's sounds first plays up to the page before it.
    rt::audio::clear_trace();
    // Each page's action runs once and in order: play_to 3 and then play_to 5 runs 4 and 5 in the
    // second call. Page 0 is not run, and a page without an action is passed over.
    for (int p = played_ + 1; p <= page; ++p)
      if (b.Function[static_cast<size_t>(p)]) b.Function[static_cast<size_t>(p)](b);
    // Asking for an earlier page runs nothing, and the maximum keeps the mark from moving back,
    // which would make later pages run twice.
    played_ = std::max(played_, page);
    started_now = started();
  }
  bool started_sound(const std::string& name) const {
    return std::find(started_now.begin(), started_now.end(), name) != started_now.end();
  }
  // An empty name means that nobody speaks the page: narration, a blank page, or the opening or
  // closing one.
  static std::string who(const oTextBox& b, int page) { return b.CharacterSpeaking[static_cast<size_t>(page)]; }
  static const std::string& text(const oTextBox& b, int page) { return b.Text[static_cast<size_t>(page)]; }
  // Looked up afresh on each call, because on night 2 the actor goes away and another one comes
  // back; a kept pointer would outlive its instance.
  static oTalksprite* actor() { return rt::instance_first<oTalksprite>(); }
  // The page after the opening page where the text holds the part; 0 when none does.
  static int page_with(const oTextBox& b, const std::string& part, int from = 1) {
    // The search starts after the opening page, which is what leaves 0 free to mean that no page
    // matched.
    for (int p = from; p < b.TextPageNumber; ++p)
      if (text(b, p).find(part) != std::string::npos) return p;
    return 0;
  }
  std::vector<std::string> started_now;

 private:
  // The highest page whose action has run in the current box.
  int played_ = 0;
};

// The pages each guard gets and who speaks them, as the story is laid out; the table the game checks
// itself against must say the same.
TEST_F(UltimateNights, EveryGuardGetsItsPagesAndSpeakersAndTheGameChecksTheSameCounts) {
  // by_guard is indexed by the guard's number, so it needs five entries, the addon guard's last.
  struct Case {
    int night;
    bool files;
    std::vector<SpeakerCounts> by_guard;  // pages, guard, hood, rabbit, boss, narration
  };
  // In each row the five speaker counts add up to the pages: guard 0 on night 2 has 8 + 21 + 14 +
  // 0 + 4 = 47. The empty opening and closing pages are not counted, so TextPageNumber is two
  // higher.
  const std::vector<Case> cases = {
      {2, false, {{47, 8, 21, 14, 0, 4}, {47, 8, 21, 14, 0, 4}, {46, 7, 21, 14, 0, 4}, {46, 7, 21, 14, 0, 4},
                  {45, 0, 21, 15, 0, 9}}},
      {3, false, {{27, 7, 18, 0, 0, 2}, {26, 6, 18, 0, 0, 2}, {25, 5, 18, 0, 0, 2}, {25, 5, 18, 0, 0, 2},
                  {26, 0, 18, 0, 0, 8}}},
      {4, false, {{74, 16, 0, 24, 0, 34}, {74, 16, 0, 24, 0, 34}, {74, 16, 0, 24, 0, 34}, {72, 14, 0, 24, 0, 34},
                  {63, 0, 0, 26, 0, 37}}},
      {5, false, std::vector<SpeakerCounts>(5, {22, 0, 10, 8, 0, 4})},
      {5, true, {{71, 6, 18, 14, 16, 17}, {72, 6, 18, 14, 16, 18}, {72, 6, 18, 14, 16, 18},
                 {75, 7, 18, 14, 16, 20}, {68, 0, 18, 14, 16, 20}}},
  };
  for (const Case& c : cases)
    for (int guard = 0; guard <= kAddonGuard; ++guard) {
      const std::string trace = "night " + std::to_string(c.night) + (c.files ? " with the files" : "") +
                                ", guard " + std::to_string(guard);
      // Cleared for each case, so the search of the debug log further down sees only what this box
      // wrote.
      rt::clear_logs();
      oTextBox* b = open_night(c.night, guard, c.files);
      // want is the table above and got is counted from the built pages. The game's own table is
      // compared with want as well, so all three have to change together when a page is added or
      // removed.
      const SpeakerCounts want = c.by_guard[static_cast<size_t>(guard)], got = game::count_speakers(*b);
      EXPECT_EQ(got.pages, want.pages) << trace;
      EXPECT_EQ(got.guard, want.guard) << trace;
      EXPECT_EQ(got.hood, want.hood) << trace;
      EXPECT_EQ(got.rabbit, want.rabbit) << trace;
      EXPECT_EQ(got.boss, want.boss) << trace;
      EXPECT_EQ(got.narration, want.narration) << trace;
      const std::string key = "Midnight_Night" + std::to_string(c.night) + "_Ultimate";
      // The call is not given the guard although the counts differ by guard, so it has to be made
      // while open_night's state still stands.
      EXPECT_TRUE(game::expected_ultimate_counts(key, c.files) == want) << trace << ": the table";
      EXPECT_EQ(debug_with("ultimate conversation"), 0) << trace;
      // Two texts joined give an empty string only if both are empty, so one check covers the
      // opening and the closing page.
      EXPECT_EQ(b->Text[0] + b->Text[static_cast<size_t>(b->TextPageNumber - 1)], "") << trace << ": framed";
      for (int p = 1; p + 1 < b->TextPageNumber; ++p)
        EXPECT_EQ(text(*b, p).find('{'), std::string::npos) << trace << " page " << p << ": every word put in";
      rt::instance_destroy(b);
      h.run(1);
    }
}

TEST_F(UltimateNights, PronounsFollowTheGuardInBothForms) {
  struct Case {
    int guard;
    std::string object, subject;  // "him", "he"
  };
  // Guard 2 and the addon guard are the ones whose words differ from "him" and "he".
  for (const Case& c : {Case{0, "him", "he"}, Case{1, "him", "he"}, Case{2, "her", "she"}, Case{3, "him", "he"},
                        Case{kAddonGuard, "them", "they"}}) {
    SCOPED_TRACE("guard " + std::to_string(c.guard));
    oTextBox* b = open_night(2, c.guard);
    // The comma here and the space in the next check are part of the search, so that "her" cannot
    // be found inside a longer word.
    EXPECT_NE(text(*b, 3).find("from " + c.object + ","), std::string::npos) << text(*b, 3);
    EXPECT_NE(text(*b, 4).find("followed " + c.object + " "), std::string::npos) << text(*b, 4);
    rt::instance_destroy(b);
    b = open_night(5, c.guard);
    EXPECT_EQ(who(*b, 9) + who(*b, 10), "White RabbitWhite Rabbit");
    // The plural pronoun needs another ending: guard 2 gives "she's", the addon guard "they're".
    const std::string contracted = c.subject + (c.guard == kAddonGuard ? "'re" : "'s");
    EXPECT_NE(text(*b, 9).find("see " + contracted + " exhausted"), std::string::npos) << text(*b, 9);
    EXPECT_NE(text(*b, 10).find("If " + c.subject + " can't"), std::string::npos) << text(*b, 10);
    rt::instance_destroy(b);
  }
}

// Night 2: he enters with the missing child's tune, she takes the second side, a few nicknames, his
// cut-off line; then only she is seen leaving, he comes back alone without music and leaves too.
TEST_F(UltimateNights, NightTwoStagesBothSidesAndOnlyTheRabbitIsSeenLeaving) {
  // One guard of the common layout, the one with a phrase of his own, and the addon guard, whose
  // pages are laid out differently.
  for (int guard : {0, 2, kAddonGuard}) {
    SCOPED_TRACE("guard " + std::to_string(guard));
    oTextBox* b = open_night(2, guard);
    const bool addon = guard == kAddonGuard;
    EXPECT_EQ(who(*b, 1) + who(*b, 2), "");
    play_to(*b, 3);
    ASSERT_EQ(rt::instance_number<oTalksprite>(), 1);
    EXPECT_EQ(who(*b, 3), "Hooded Man");
    EXPECT_EQ(actor()->sprite_index, sprite("sTalksprites_Brevin"));
    EXPECT_EQ(actor()->Image, 5);
    EXPECT_TRUE(rt::audio_is_playing(sound("musMidnight_MissingChild")));
    // Worth checking on each round: the guard before this one left the same tune faded to 0.
    EXPECT_EQ(rt::audio_sound_get_gain(sound("musMidnight_MissingChild")), 1);
    h.run(2);  // he shows his face
    play_to(*b, 5);
    EXPECT_EQ(who(*b, 4), "White Rabbit");
    EXPECT_EQ(actor()->SecondarySprite, sprite("sTalksprites_Marrit"));
    // Image is the face of the side that speaks. When she takes over, 7 is hers, and the 5 he had
    // on page 3 is kept in SecondaryImage.
    EXPECT_EQ(actor()->CharacterSpeaking, 1);
    EXPECT_EQ(actor()->Image, 7) << "the line after her first";
    EXPECT_EQ(actor()->SecondaryImage, 5) << "his face kept";

    // Read after open_night, since the nickname depends on the guard set there.
    const std::string nick = game::guard_nickname();
    int nick_pages = 0;
    // Counts pages, not uses: a page with the nickname twice adds one.
    for (int p = 1; p < b->TextPageNumber; ++p) nick_pages += text(*b, p).find(nick) != std::string::npos;
    EXPECT_GE(nick_pages, 3) << "one of his, one of hers, his first after she left";
    // Compared with the condition itself, so the check works both ways: the phrase must be there
    // for guard 2 and must be missing for the others.
    EXPECT_EQ(page_with(*b, "hate being asked") > 0, guard == 2) << "his phrase for guard 2 alone";
    // 0 stands for no page at all. The loop below starts at 1, so for a built-in guard it requires
    // that no page bears this name.
    const int marrit = addon ? 16 : 0;
    if (addon) {
      EXPECT_EQ(who(*b, 8), "") << "narration for the first reply";
      EXPECT_EQ(who(*b, marrit), "Marrit");
    }
    for (int p = 1; p < b->TextPageNumber; ++p)
      EXPECT_EQ(who(*b, p) == "Marrit", p == marrit) << p;

    // His cut-off line moves on by itself and gives him the stage.
    int cut = 0;
    // Finds the single page with Skip set. A second one turns cut into -1, and it stays there
    // whatever follows, so the check below fails both for none and for more than one.
    for (int p = 1; p < b->TextPageNumber; ++p)
      if (b->Skip[static_cast<size_t>(p)]) cut = cut ? -1 : p;
    ASSERT_GT(cut, 0) << "one page moves on by itself";
    EXPECT_EQ(who(*b, cut), "Hooded Man");
    play_to(*b, cut);
    EXPECT_EQ(actor()->CharacterSpeaking, 0);
    EXPECT_EQ(actor()->Image, 1);

    // The addon guard has one page fewer before she leaves. What follows is counted from this
    // page, so the numbers below serve every guard.
    const int leaves = addon ? 34 : 35;
    EXPECT_EQ(who(*b, leaves), "");
    play_to(*b, leaves);
    // His half is emptied before the actor moves off, so she alone is seen going.
    EXPECT_EQ(actor()->sprite_index, sprite("sNOTHING"));
    EXPECT_FALSE(actor()->Enter);
    // Long enough both for the actor to leave the screen and be gone and for the tune to fade to
    // nothing.
    h.run(90);
    EXPECT_EQ(rt::instance_number<oTalksprite>(), 0) << "gone off the left";
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("musMidnight_MissingChild")), 0, 1e-6);
    play_to(*b, leaves + 1);
    ASSERT_EQ(rt::instance_number<oTalksprite>(), 1) << "he comes back";
    EXPECT_EQ(actor()->sprite_index, sprite("sTalksprites_Brevin"));
    EXPECT_EQ(actor()->Image, 4);
    EXPECT_EQ(actor()->SecondarySprite, sprite("sNOTHING"));
    EXPECT_TRUE(started_now.empty()) << "no tune";
    for (int p = leaves + 1; p <= leaves + 6; ++p) EXPECT_EQ(who(*b, p), "Hooded Man") << p;
    EXPECT_NE(text(*b, leaves + 1).find(nick), std::string::npos);
    play_to(*b, leaves + 7);
    EXPECT_EQ(who(*b, leaves + 7), "");
    EXPECT_FALSE(actor()->Enter);
    // The closing page stops the tune and wipes to the next location.
    play_to(*b, b->TextPageNumber - 1);
    ASSERT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
    EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "MinigameStartup");
    EXPECT_FALSE(rt::audio_is_playing(sound("musMidnight_MissingChild")));
    rt::instance_destroy(b);
    rt::instance_destroy_all<oTalksprite>();
    // The wipe is destroyed before the next frame runs, so it gets no chance to carry the test off
    // to its Destination.
    rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
    h.run(1);
  }
}

TEST_F(UltimateNights, NightThreeIsTheHoodedManAloneWithTwoNarrationPagesForAnAddonGuardsReply) {
  for (int guard : {0, kAddonGuard}) {
    SCOPED_TRACE("guard " + std::to_string(guard));
    oTextBox* b = open_night(3, guard);
    const bool addon = guard == kAddonGuard;
    play_to(*b, 2);
    EXPECT_EQ(actor()->sprite_index, sprite("sTalksprites_Brevin")) << "his own strip";
    EXPECT_EQ(actor()->Image, 2);
    // Compared as a whole list: pages 1 and 2 start this tune and nothing else.
    EXPECT_EQ(started_now, std::vector<std::string>{"musMidnight_Brevin"});
    for (int p = 2; p <= 5; ++p) EXPECT_EQ(who(*b, p), "Hooded Man") << p;
    // The bar marks the place between the reply and his next line, so a name on the wrong side of
    // it cannot give the same string. The addon guard's reply takes two pages, the others' one.
    if (addon)
      EXPECT_EQ(who(*b, 6) + who(*b, 7) + "|" + who(*b, 8), "|Hooded Man");
    else
      EXPECT_EQ(who(*b, 6) + "|" + who(*b, 7), "Jorvel|Hooded Man");
    // One later for the addon guard because of that second reply page.
    const int leaves = addon ? 22 : 21;
    EXPECT_EQ(who(*b, leaves - 1), "Hooded Man");
    EXPECT_EQ(who(*b, leaves), "");
    play_to(*b, leaves);
    EXPECT_FALSE(actor()->Enter);
    h.run(70);
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("musMidnight_Brevin")), 0, 1e-6);
    EXPECT_TRUE(rt::audio_is_playing(sound("musMidnight_Brevin"))) << "faded, stopped only by the closing page";
    play_to(*b, b->TextPageNumber - 1);
    EXPECT_FALSE(rt::audio_is_playing(sound("musMidnight_Brevin")));
    EXPECT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
    rt::instance_destroy(b);
    rt::instance_destroy_all<oTalksprite>();
    rt::with<oTransitionMinigame>([](rt::Instance* w) { rt::instance_destroy(w); });
    h.run(1);
  }
}

// Night 4's flashback, page by page: the dark, the slide show and its steps, the slash card and the
// reveal, the restore; and her tune silenced, brought back and stopped two pages later.
TEST_F(UltimateNights, NightFourRunsTheFlashbackOnItsPagesAndBringsTheConversationBack) {
  struct Show {
    int slide;
    double fade;
  };
  // After each flashback page (the first is 1): the slide and the fade target.
  std::map<int, Show> after;
  // The map lists only the pages where something changes, and show carries the last change
  // forward: page 5 still expects slide 0 shown, as set on page 4, and pages 25 to 30 keep slide 7
  // hidden, as set on page 24.
  Show show{0, 0};
  const std::map<int, Show> changes = {{4, {0, 1}}, {6, {0, 0}},  {8, {1, 1}},  {11, {2, 1}}, {12, {3, 1}},
                                       {13, {4, 1}}, {15, {4, 0}}, {18, {5, 1}}, {21, {6, 1}}, {22, {7, 1}},
                                       {24, {7, 0}}};
  for (int page = 1; page <= 30; ++page) {
    if (changes.count(page)) show = changes.at(page);
    after[page] = show;
  }
  struct Case {
    int guard, begin;  // the blank page that starts the flashback
  };
  for (const Case& c : {Case{0, 25}, Case{1, 26}, Case{3, 26}, Case{kAddonGuard, 21}}) {
    SCOPED_TRACE("guard " + std::to_string(c.guard));
    // The flashback takes this instance's background away and later gives it back, so it has to
    // exist before the pages run.
    auto* host = rt::instance_create_depth<oMidnightCutscene>(0, 0, 100);
    host->Frame = 1000;  // past opening a box of its own
    oTextBox* b = open_night(4, c.guard);
    play_to(*b, 2);
    EXPECT_EQ(actor()->sprite_index, sprite("sTalksprites_Marrit"));
    EXPECT_EQ(actor()->Image, 7);
    EXPECT_EQ(started_now, std::vector<std::string>{"musMidnight_Marrit"});
    for (int p = 3; p < c.begin; ++p) EXPECT_NE(who(*b, p), "") << p;

    const size_t begin = static_cast<size_t>(c.begin);
    EXPECT_EQ(b->Text[begin], " ");
    EXPECT_TRUE(b->Hide[begin] && b->Skip[begin]);
    // 240 frames are four seconds at 60 a second, one more than the fade below takes, so the
    // screen is dark before the first flashback page comes up.
    EXPECT_EQ(b->Delay[begin], 240);
    play_to(*b, c.begin);
    // Lower depths are drawn in front. The box at -5 and the dark at -3 leave room between them
    // for the slides at -4.
    EXPECT_EQ(b->depth, -5);
    ASSERT_EQ(rt::instance_number<oFadeMachine>(), 1);
    // Kept for the whole case: the same fade is expected to darken the screen, stay through the
    // flashback and lift after it.
    const oFadeMachine* fade = rt::instance_first<oFadeMachine>();
    EXPECT_EQ(fade->depth, -3);
    EXPECT_TRUE(fade->FadeBox);
    EXPECT_EQ(fade->FadeSeconds, 3);
    h.run(2);
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("musMidnight_Marrit")), 0, 1e-6);
    EXPECT_TRUE(rt::audio_is_playing(sound("musMidnight_Marrit"))) << "silenced, not stopped";

    for (int f = 1; f <= 30; ++f) {
      const int page = c.begin + f;
      SCOPED_TRACE("flashback page " + std::to_string(f));
      EXPECT_EQ(who(*b, page), "");
      play_to(*b, page);
      if (f == 1) {
        // With the dark up, everything else from the car park goes on this page: the box's frame,
        // the actor and the background. Only the letters are left on the screen.
        EXPECT_EQ(b->TextBoxSprite, sprite("sNOTHING"));
        EXPECT_FALSE(fade->FadeBox);
        EXPECT_FALSE(actor()->visible);
        EXPECT_EQ(host->sprite_index, sprite("sNOTHING"));
        EXPECT_EQ(started_now, std::vector<std::string>{"mus_QVECutscene"});
        EXPECT_EQ(rt::audio_sound_get_gain(sound("mus_QVECutscene")), 1) << "heard on every showing";
      }
      ASSERT_EQ(rt::instance_number<oQVECutscene>(), 1);
      const oQVECutscene* q = rt::instance_first<oQVECutscene>();
      EXPECT_EQ(q->depth, b->depth + 1) << "between the dark and the letters";
      EXPECT_EQ(q->CurrentSlide, after[f].slide);
      EXPECT_EQ(q->FadeTarget, after[f].fade);
      // Page 26 waits 240 frames, as long as the slash card lives before it ends itself.
      EXPECT_EQ(b->Delay[static_cast<size_t>(page)], f == 26 ? 240 : f == 30 ? 120 : 0);
      // The card still counts on page 30 because play_to lets no frames pass. Running 240 frames
      // anywhere between page 26 and the end of this loop would end it and fail this line.
      EXPECT_EQ(rt::instance_number<oCoilwickSlashCutscene>(), f >= 26 ? 1 : 0);
      EXPECT_EQ(rt::instance_number<oCoilwickRevealCutscene>(), f == 30 ? 1 : 0);
      if (f == 26) {
        // The box is at -5 and the slides at -4, so the value has to lie strictly between them,
        // such as -4.5. Held in an int it would be cut to -4 and the check would fail.
        const double d = rt::instance_first<oCoilwickSlashCutscene>()->depth;
        EXPECT_TRUE(d < q->depth && d > b->depth) << "in front of the slides, behind the letters";
      }
      if (f == 30) {
        const double d = rt::instance_first<oCoilwickRevealCutscene>()->depth;
        EXPECT_TRUE(d < q->depth && d > b->depth) << "in front of the slides, behind the letters";
        EXPECT_TRUE(started_sound("sfxSwoosh"));
      }
      if (f == 24) {
        // Done here because the slash card does not exist yet, so these frames do not shorten its
        // life.
        h.run(130);
        EXPECT_NEAR(rt::audio_sound_get_gain(sound("mus_QVECutscene")), 0, 1e-6);
      }
    }

    // The page after the thirty flashback pages: 26 + 31 = 57 for guards 1 and 3, 25 + 31 = 56 for
    // guard 0.
    const int end = c.begin + 31;
    EXPECT_TRUE(b->Hide[static_cast<size_t>(end)] && b->Skip[static_cast<size_t>(end)]);
    EXPECT_EQ(b->Delay[static_cast<size_t>(end)], 240);
    play_to(*b, end);
    EXPECT_TRUE(started_sound("sfxMetalImpact"));
    EXPECT_FALSE(rt::audio_is_playing(sound("mus_QVECutscene")));
    h.run(1);
    EXPECT_EQ(rt::instance_number<oQVECutscene>() + rt::instance_number<oCoilwickRevealCutscene>() +
                  rt::instance_number<oCoilwickSlashCutscene>(),
              0);
    // Alpha is set to 2 and falls by 1 / (2 * 60) a frame, and one frame has run. It stays at 1 or
    // above for the first 120 frames, so the screen is still fully dark while things are put back,
    // and it reaches 0 after 240, the page's own delay.
    EXPECT_EQ(fade->Alpha, 2 - 1.0 / 120 * 1) << "lifting";
    EXPECT_EQ(fade->FadeSeconds, -2);
    EXPECT_TRUE(fade->FadeBox);
    EXPECT_EQ(actor()->Image, 3);
    EXPECT_TRUE(actor()->visible);
    EXPECT_EQ(host->sprite_index, sprite("sParkingLotBG"));

    EXPECT_EQ(who(*b, end + 1), "White Rabbit");
    play_to(*b, end + 1);
    EXPECT_EQ(b->TextBoxSprite, sprite("sTextBox"));
    EXPECT_EQ(actor()->Image, 0);
    // Half the gain after 150 frames makes the tune's return 300 frames long, so the stop two
    // pages later may come before it is at full strength.
    h.run(150);  // halfway
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("musMidnight_Marrit")), 0.5, 0.02);
    EXPECT_TRUE(b->Skip[static_cast<size_t>(end + 2)]) << "her next line moves on by itself";
    play_to(*b, end + 2);
    EXPECT_TRUE(rt::audio_is_playing(sound("musMidnight_Marrit")));
    play_to(*b, end + 3);
    EXPECT_EQ(who(*b, end + 3), c.guard == kAddonGuard ? "White Rabbit" : game::guard_speaker());
    EXPECT_FALSE(rt::audio_is_playing(sound("musMidnight_Marrit"))) << "stopped on the reply";
    rt::instance_destroy(b);
    rt::instance_destroy_all<oTalksprite>();
    // The fade and the host are not part of the box and do not go with it. A fade left behind
    // would make the next guard's count of fade machines two.
    rt::instance_destroy_all<oFadeMachine>();
    rt::instance_destroy(host);
    h.run(1);
  }
}

TEST_F(UltimateNights, NightFiveWithoutTheFilesEndsInTheChoiceAndLeavesTheActorAndTheTuneToIt) {
  oTextBox* b = open_night(5, 1);
  // The last page is the empty closing one, so the last page with content is two below the count.
  const int last = b->TextPageNumber - 2;
  // The two lists go together by position: Brevin with the good ending's link, Marrit with the
  // evil one's.
  EXPECT_EQ(b->TextOption, (std::vector<std::string>{"Brevin", "Marrit"}));
  EXPECT_EQ(b->TextOptionLink, (std::vector<std::string>{"ChoiceConfirmUlt_Good", "ChoiceConfirmUlt_Evil"}));
  for (int p = last - 3; p <= last; ++p) EXPECT_EQ(who(*b, p), "") << p;
  play_to(*b, 1);
  EXPECT_EQ(rt::audio_sound_get_gain(sound("musMidnight_TheBoss")), 1);
  // The wind is set to silence on the first page, so that the fade in the version with the files
  // can raise it from 0.
  EXPECT_EQ(rt::audio_sound_get_gain(sound("sfxWindyAmbience")), 0);
  play_to(*b, 3);
  EXPECT_EQ(actor()->CharacterSpeaking, 1);
  EXPECT_EQ(actor()->Image, 4);
  // Runs every page to the end, and the actor and the tune must still be there, where the closing
  // pages of nights 2 and 3 stop their music.
  play_to(*b, last + 1);
  EXPECT_FALSE(b->Function[static_cast<size_t>(last + 1)]) << "the closing page does nothing";
  EXPECT_EQ(rt::instance_number<oTalksprite>(), 1);
  EXPECT_TRUE(actor()->Enter);
  EXPECT_TRUE(rt::audio_is_playing(sound("musMidnight_MissingChild")));
  EXPECT_EQ(global::Route, 0);
}

// With the files: the ring, the pickup and the call's tune, the shaking, the metal, the ten-second fade
// on five locked pages, the blackout, the documents on their page by guard and the puppet on the last
// narration page, then TillwickRoom.
TEST_F(UltimateNights, NightFiveWithTheFilesFadesToTheDocumentsOnEachGuardsPages) {
  struct Case {
    int guard, fade, files, puppet;  // the fade's page, then the documents and the puppet counted from the blackout
  };
  // For guard 0 the fade starts on page 52 and the blackout is page 58, so the documents come on
  // 58 + 10 - 1 = 67 and the puppet on 58 + 14 - 1 = 71, the last page with content.
  for (const Case& c : {Case{0, 52, 10, 14}, Case{1, 52, 9, 15}, Case{2, 52, 9, 15}, Case{3, 52, 6, 17},
                        Case{kAddonGuard, 49, 10, 14}}) {
    SCOPED_TRACE("guard " + std::to_string(c.guard));
    auto* host = rt::instance_create_depth<oMidnightCutscene>(0, 0, 100);
    host->Frame = 1000;
    oTextBox* b = open_night(5, c.guard, true);
    const bool addon = c.guard == kAddonGuard;
    EXPECT_TRUE(b->TextOption.empty());
    EXPECT_EQ(b->Skip[19], !addon) << "the guard's line is cut off by the ring";
    // Stops short of the ring so that the next call's sounds are those of pages 19 and 20 alone.
    play_to(*b, 18);
    EXPECT_EQ(b->Text[20], " ");
    EXPECT_TRUE(b->Hide[20] && b->Skip[20]);
    EXPECT_EQ(b->Delay[20], 120);
    play_to(*b, 20);
    EXPECT_EQ(started_now, std::vector<std::string>{"sfxPhoneRing"});
    EXPECT_FALSE(rt::audio_is_playing(sound("musMidnight_MissingChild")));
    play_to(*b, 21);
    EXPECT_EQ(actor()->CharacterSpeaking, 1);
    EXPECT_EQ(actor()->Image, 2);
    EXPECT_EQ(who(*b, 23), "The Boss");
    EXPECT_EQ(b->Delay[23], 120);
    play_to(*b, 23);
    EXPECT_TRUE(started_sound("sfxPhonePickup"));
    EXPECT_FALSE(rt::audio_is_playing(sound("sfxPhoneRing")));
    // One effect is kept for each character, and the list may be longer than the text, so the
    // check ends at the text's length.
    const auto& pickup = b->Styles[23].effect;
    EXPECT_TRUE(std::all_of(pickup.begin(), pickup.begin() + static_cast<long>(b->Text[23].size()),
                            [](const std::string& e) { return e == "Shake"; }));
    play_to(*b, 24);
    EXPECT_EQ(who(*b, 24), addon ? "The Boss" : game::guard_speaker());
    EXPECT_TRUE(started_sound("musMidnight_TheBoss"));
    // The addon guard has no spoken line on page 24, so the line looked at comes one page earlier.
    const auto& hello = b->Styles[addon ? 24 : 25].effect;
    // Characters 1 and 19 shake and character 10 between them does not, for guards 0 to 2. For the
    // other two guards it is enough that this pattern is not there.
    EXPECT_EQ(hello[1] == "Shake" && hello[19] == "Shake" && hello[10].empty(), c.guard < 3);

    // The guard's two lines that run on by themselves, the metal after the first.
    std::vector<int> runs_on;
    // Stops before the fade's page, because the fade's own pages also run on by themselves and
    // would be counted.
    for (int p = 26; p < c.fade; ++p)
      if (b->Skip[static_cast<size_t>(p)]) runs_on.push_back(p);
    // An assertion that ends the test, since runs_on[0] is read next and must exist for the
    // built-in guards.
    ASSERT_EQ(runs_on.size(), addon ? 0u : 2u);
    // The addon guard has no such lines to count from, so the page is found by its words. If they
    // were missing this would be page 0, which has no speaker, and the next check would fail.
    const int metal = addon ? page_with(*b, "Don't let him in your head") : runs_on[0] + 1;
    EXPECT_EQ(who(*b, metal), "Hooded Man");
    play_to(*b, metal);
    EXPECT_TRUE(started_sound("sfxMetalImpact"));
    EXPECT_EQ(actor()->CharacterSpeaking, 0);
    EXPECT_EQ(actor()->Image, 1);

    // The fade, on five locked pages that run on by themselves.
    for (int p = c.fade; p < c.fade + 5; ++p)
      EXPECT_TRUE(b->Lock[static_cast<size_t>(p)] && b->Skip[static_cast<size_t>(p)]) << p;
    // The lock begins exactly with the fade, not a page sooner.
    EXPECT_FALSE(b->Lock[static_cast<size_t>(c.fade - 1)]);
    EXPECT_EQ(who(*b, c.fade) + "|" + who(*b, c.fade + 2) + "|" + who(*b, c.fade + 4),
              "White Rabbit|Hooded Man|The Boss");
    play_to(*b, c.fade);
    EXPECT_TRUE(started_sound("sfxWindyAmbience"));
    EXPECT_EQ(actor()->Image, 7);
    ASSERT_EQ(rt::instance_number<oFadeMachine>(), 1);
    oFadeMachine* fade = rt::instance_first<oFadeMachine>();
    EXPECT_EQ(fade->FadeSeconds, 10);
    EXPECT_TRUE(fade->FadeBox);
    h.run(300);  // halfway through the ten seconds
    // All three cross at half: the wind on its way up from 0, the voice and the tune on their way
    // down from 1.
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("sfxWindyAmbience")), 0.5, 0.02);
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("voc_tsTheBoss")), 0.5, 0.02);
    EXPECT_NEAR(rt::audio_sound_get_gain(sound("musMidnight_TheBoss")), 0.5, 0.02);

    // Five locked pages, then one that waits 120 frames, then the blackout: 52 + 6 = 58 for a
    // built-in guard.
    const int blackout = c.fade + 6;
    EXPECT_EQ(b->Delay[static_cast<size_t>(blackout - 1)], 120);
    play_to(*b, blackout);
    EXPECT_EQ(b->TextBoxSprite, sprite("sNOTHING"));
    EXPECT_FALSE(fade->FadeBox);
    // Only 300 of the fade's 600 frames have run, so full darkness here has to come from the
    // blackout page itself and not from the fade reaching its end.
    EXPECT_EQ(fade->Alpha, 1);
    h.run(1);
    EXPECT_EQ(rt::instance_number<oTalksprite>(), 0);
    EXPECT_EQ(host->sprite_index, sprite("sNOTHING"));
    EXPECT_EQ(rt::audio_sound_get_gain(sound("sfxWindyAmbience")), 0.25);
    EXPECT_FALSE(rt::audio_is_playing(sound("musMidnight_TheBoss")));
    // The fade turned some of these down. They have to be back at their usual levels, not all of
    // which are 1, or later conversations would be too quiet. The tune's gain is restored even
    // though it has stopped.
    const std::map<std::string, double> rest = {{"musMidnight_TheBoss", 1}, {"voc_tsTheBoss", 1},
                                                {"voc_tsBrevin", 0.64},      {"voc_tsMarrit", 0.5},
                                                {"voc_tsDefault", 1}};
    for (const auto& [name, g] : rest) EXPECT_EQ(rt::audio_sound_get_gain(sound(name.c_str())), g) << name;

    // n counts from the blackout as 1, the way the case table does, and the loop ends before the
    // closing page, whose action leaves the room.
    for (int n = 1; blackout + n - 1 < b->TextPageNumber - 1; ++n) {
      const int page = blackout + n - 1;
      play_to(*b, page);
      // Pages past the puppet are left out because guard 3 has one more, which he speaks.
      if (n <= c.puppet) {
        EXPECT_EQ(who(*b, page), "") << n;
      }
      EXPECT_EQ(rt::instance_number<oTillwickReveal>(), n >= c.files ? 1 : 0) << n;
      if (n == c.files) {
        EXPECT_EQ(rt::instance_first<oTillwickReveal>()->depth, b->depth + 1) << "under the letters";
      }
      // Checked only from the documents' page on, as there is no instance to look at before it.
      if (n >= c.files) {
        EXPECT_EQ(rt::instance_first<oTillwickReveal>()->PuppetReveal, n >= c.puppet) << n;
      }
      EXPECT_EQ(rt::audio_is_playing(sound("sfxWindyAmbience")), n < c.puppet) << n;
    }
    const int last = b->TextPageNumber - 2;
    EXPECT_EQ(who(*b, last), c.guard == 3 ? "Kasimo" : "") << "Kasimo has the last word";
    // For guard 3 the last page is 75, so 75 - 58 + 1 = 18, one past the puppet on 17; for guard 0
    // it is 71 - 58 + 1 = 14, the puppet's own page.
    EXPECT_EQ(last - blackout + 1, c.puppet + (c.guard == 3 ? 1 : 0));

    // Given a known value first, so that the check after the room change can show that going to
    // TillwickRoom did not move it.
    global::StartRoom = rt::rooms::index_of("MidnightCutscnes");
    play_to(*b, b->TextPageNumber - 1);
    EXPECT_EQ(rt::instance_number<oTransitionMinigame>(), 0) << "no wipe, so no save";
    // The change of room takes effect as the frame runs. From here on b, fade and host must not be
    // used.
    h.run(1);
    EXPECT_EQ(rt::room_name(), "TillwickRoom");
    EXPECT_EQ(rt::instance_number<oTillwickReveal>(), 0) << "the room change ends the documents";
    EXPECT_EQ(rt::instance_number<game::oTillwickCutscene>(), 1) << "and the folder takes over";
    EXPECT_EQ(global::StartRoom, rt::rooms::index_of("MidnightCutscnes"));
    // Leaves the folder's room for the plain one, so that the next guard's instance counts start
    // from nothing.
    h.goto_room(testkit::plain_room());
    h.run(1);
  }
}

}  // namespace
