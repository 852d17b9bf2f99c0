// The after-night page vocabulary as the conversations use it: branches by guard, the monologue, the
// actor's entrance with its music, expression changes and exit, the fades, actions sharing a page, and
// the closing page given back to a conversation that is already playing.
#include <string>
#include <vector>

#include "dialogue/talk/talksprite.h"
#include "foundation/trophies.h"
#include "location_stand_ins.h"
#include "runtime/gfx/sprite_registry.h"
#include "scenes/midnight/midnight_pages.h"

namespace {

namespace mn = game::midnight;
using game::oTalksprite;
using game::oTextBox;
using scenetest::SceneRig;

// Fixture for the page helpers. Most tests build a box by hand and call its page actions directly,
// which checks what each action does without waiting for the text to type.
class Pages : public SceneRig {
 protected:
  oTextBox* fresh() {
    auto* b = rt::instance_create_depth<oTextBox>(0, 0, 0);
    // Page 0 is the blank opening page, so the first page a test adds is page 1.
    b->add_page("", "");
    return b;
  }
  // Runs the actions of every page from 1 on, as the box would when it enters them.
  static void play(oTextBox& b) {
    // Pages without an action hold an empty function, which must be skipped because calling it
    // would throw.
    for (size_t p = 1; p < b.Function.size(); ++p)
      if (b.Function[p]) b.Function[p](b);
  }
};

TEST_F(Pages, EachGuardGetsItsOwnBranchAndAddonGuardsTheDefaultOrNothing) {
  const auto says = [](const char* text) { return [text](oTextBox& b) { b.add_page(text, ""); }; };
  struct Case {
    int guard;
    bool with_default;
    std::string got;
  };
  // The last two cases differ only in the fifth branch: with it an addon guard gets the default
  // page, without it no page at all.
  for (const Case& c : {Case{0, true, "zero"}, Case{2, true, "two"}, Case{3, false, "three"},
                        Case{kAddonGuard, true, "addon"}, Case{kAddonGuard, false, ""}}) {
    global::Guard = c.guard;
    oTextBox* b = fresh();
    // A branch's place in the list is the guard's number, 0 to 3. The default comes after these
    // four.
    std::vector<game::SceneBuilder> branches = {says("zero"), says("one"), says("two"), says("three")};
    if (c.with_default) branches.push_back(says("addon"));
    mn::by_guard(*b, branches);
    // Two pages mean the blank one and one from a branch. With any other count the text is taken
    // as empty, which is what the last case expects.
    EXPECT_EQ(b->TextPageNumber == 2 ? b->Text[1] : "", c.got) << "guard " << c.guard;
    EXPECT_EQ(mn::guard_voice(), c.guard == kAddonGuard ? "" : game::guard_speaker()) << "guard " << c.guard;
    rt::instance_destroy(b);
  }
  EXPECT_EQ(mn::variant(true, "a", "b"), "a");
  EXPECT_EQ(mn::variant(false, "a", "b"), "b");
}

TEST_F(Pages, TheMonologueIsTheGuardsAloneWithItsLastLineCutOff) {
  for (int guard : {1, kAddonGuard}) {
    global::Guard = guard;
    oTextBox* b = fresh();
    mn::add_monologue(*b, {"one", "two", "three"});
    if (guard == kAddonGuard) {
      EXPECT_EQ(b->TextPageNumber, 1) << "an addon guard has no opening";
    } else {
      // The blank page and the three lines make four.
      ASSERT_EQ(b->TextPageNumber, 4);
      for (size_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(b->CharacterSpeaking[p], "Tavik");
        // Only the third and last line is marked to be skipped, which is how it is cut off.
        EXPECT_EQ(b->Skip[p], p == 3);
      }
    }
    rt::instance_destroy(b);
  }
}

TEST_F(Pages, TheActorComesInWithItsMusicAtFullGainChangesItsFaceAndLeavesAsTheMusicFades) {
  const rt::SoundId tune = rt::audio_get_index("musMidnight_Marrit");
  // The gain belongs to the sound and outlives a conversation. Starting from 0 shows that the
  // entrance brings it back up itself.
  rt::audio_sound_gain(tune, 0, 0);  // as an earlier conversation's exit left it
  oTextBox* b = fresh();
  // The helpers attach their action to the page added next. The entrance therefore lands on page
  // 1, the change of face on page 2 and the exit on page 3, and the calls below use those numbers.
  mn::enter_actor(*b, 3, "sTalksprites_Marrit", "musMidnight_Marrit");
  b->add_page("Hello.", "Marrit");
  mn::change_expression(*b, 5);
  b->add_page("Goodbye.", "Marrit");
  mn::exit_actor(*b, "musMidnight_Marrit");
  b->add_page("*She is gone.*", "");
  b->Function[1](*b);
  ASSERT_EQ(rt::instance_number<oTalksprite>(), 1);
  oTalksprite* actor = rt::instance_first<oTalksprite>();
  EXPECT_EQ(actor->depth, 50);
  EXPECT_EQ(actor->x, 960) << "off the right edge, sliding in";
  EXPECT_EQ(actor->sprite_index, rt::sprite_find("sTalksprites_Marrit"));
  EXPECT_EQ(actor->Image, 3);
  EXPECT_TRUE(rt::audio_is_playing(tune));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(tune), 1) << "set at once";
  b->Function[2](*b);
  EXPECT_EQ(actor->Image, 5);
  b->Function[3](*b);
  EXPECT_FALSE(actor->Enter);
  b->ExternalPause = true;
  // A few frames more than the 60 that the fade takes.
  h.run(65);
  EXPECT_NEAR(rt::audio_sound_get_gain(tune), 0, 1e-6) << "faded over a second";
  // Brevin's conversations keep the actor's own strip.
  oTextBox* other = fresh();
  // An empty strip name leaves the actor's sprite as it was made, and no music is named either.
  mn::enter_actor(*other, 1, "", "");
  other->add_page("Evening.", "Hooded Man");
  other->Function[1](*other);
  // The first actor may still be sliding out. Its Enter is false by now, so the test picks out the
  // new one.
  rt::with<oTalksprite>([](oTalksprite* a) {
    if (a->Enter) {
      EXPECT_EQ(a->sprite_index, rt::sprite_find("sTalksprites_Brevin"));
    }
  });
}

TEST_F(Pages, AFadeCoversFromAboveTheBoxAndIsReversedFullThenClearing) {
  oTextBox* b = fresh();
  b->depth = 10;
  mn::fade_out(*b, 3, true);
  b->add_page("Dark.", "");
  mn::fade_back(*b, 2);
  b->add_page("Light.", "");
  b->Function[1](*b);
  ASSERT_EQ(rt::instance_number<game::oFadeMachine>(), 1);
  game::oFadeMachine* fade = rt::instance_first<game::oFadeMachine>();
  EXPECT_EQ(fade->depth, 12);
  EXPECT_EQ(fade->FadeSeconds, 3);
  EXPECT_TRUE(fade->FadeBox);
  // The way back turns the existing machine round instead of making another, so the same pointer
  // is checked. The time of 2 is stored as -2, the sign giving the direction.
  b->Function[2](*b);
  EXPECT_EQ(fade->Alpha, 2);
  EXPECT_EQ(fade->FadeSeconds, -2);
}

TEST_F(Pages, ActionsPutOnOnePageRunInTheOrderTheyWerePut) {
  std::vector<int> order;
  oTextBox* b = fresh();
  // All three are added before any page follows, so they share page 1. The number is captured by
  // value, as each action runs after the loop has moved on.
  for (int i = 0; i < 3; ++i) mn::on_next_page(*b, [&order, i](oTextBox&) { order.push_back(i); });
  b->add_page("Once.", "");
  play(*b);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(Pages, TheClosingPageIsGivenBackOnlyWhileItIsAheadAndEmptyAndDoesNothing) {
  struct Case {
    const char* what;
    int at_page;
    bool closing_action, given_back;
  };
  // The page is given back in the first case only. Being on it already, or its having an action,
  // is enough to keep it.
  for (const Case& c : {Case{"ahead", 1, false, true}, Case{"shown", 2, false, false},
                        Case{"with its closing action", 1, true, false}}) {
    oTextBox* b = fresh();
    b->add_page("Last words.", "");
    if (c.closing_action) mn::close_conversation(*b);
    // The empty closing page is page 2, after the blank one and the last words. A closing action
    // added just before lands on it.
    b->add_page("", "");
    b->TextPage = c.at_page;
    EXPECT_EQ(mn::drop_closing_page(*b), c.given_back) << c.what;
    EXPECT_EQ(b->TextPageNumber, c.given_back ? 2 : 3) << c.what;
    // The text list must shrink along with the page count, or pages added later would not line up
    // with their numbers.
    EXPECT_EQ(b->Text.size(), static_cast<size_t>(b->TextPageNumber)) << c.what;
    rt::instance_destroy(b);
  }
}

}  // namespace
