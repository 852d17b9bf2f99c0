// The route choice after the night-5 conversations: the options RouteChoice builds from the route held
// when it opens, the confirmations whose "No" asks again and changes nothing, the closing scenes that
// fix the route and wipe, and the ultimate route's two split scenes.
#include <string>
#include <vector>

#include "dialogue/talk/talksprite.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using game::oTalksprite;
using game::oTextBox;
using game::oTransitionMinigame;
using scenetest::SceneRig;

// Every test starts on night 5 with no route set and no side held. The tests drive the scenes by
// choosing and confirming, then read the outcome from the globals, so the rig's own SetUp has to
// run before these values are set.
class RouteChoice : public SceneRig {
 protected:
  void SetUp() override {
    SceneRig::SetUp();
    global::Night = 5;
    global::Route = 0;
    hold(false, false);
  }
  // The mask (good) and the scrap (evil) of every location up to the fourth.
  static void hold(bool good, bool evil) {
    // Both lists are replaced with exactly four entries, so hold(true, false) means four masks and
    // no scrap, whatever a test had set before.
    global::SalvagedMasks.assign(4, good);
    global::SalvagedScraps.assign(4, evil);
  }
  // Takes option n of the box's choice once its question is read.
  void choose(oTextBox* b, int n) {
    // The last page before the closing one has index TextPageNumber - 2, so a box of three pages
    // is ready on page 1. The wait ends after 600 frames at the latest, and the confirm below is
    // pressed either way.
    for (int f = 0; f < 600 && !(b->TextPage == b->TextPageNumber - 2 && b->fully_typed()); ++f) h.run(1);
    // The cursor is taken to be on the first option, so n is the number of steps down: 0 takes the
    // first option, 1 the second.
    for (int i = 0; i < n; ++i) {
      h.tap(game::input_binding(game::slot::Down));
      h.run(1);
    }
    confirm();
  }
};

TEST_F(RouteChoice, TheQuestionOffersTheBossAndEachSideHeldAndCurrent) {
  struct Case {
    std::vector<bool> masks, scraps;
    std::vector<std::string> options;
  };
  // One gap is enough to lose a side: in the fourth case the masks lack the last entry and the
  // scraps the first, and just the boss is left.
  for (const Case& c : {
           Case{{true, true, true, true}, {false, false, false, false}, {"Help your boss", "Help Brevin"}},
           Case{
               {false, false, false, false}, {true, true, true, true}, {"Help your boss", "Help the rabbit"}},
           Case{{true, true, true, true},
                {true, true, true, true},
                {"Help your boss", "Help Brevin", "Help the rabbit"}},
           // Held before but not current, or current but not held: neither side.
           Case{{true, true, true, false}, {false, true, true, true}, {"Help your boss"}},
           Case{{false, false, false, false}, {false, false, false, false}, {"Help your boss"}},
       }) {
    global::SalvagedMasks = c.masks;
    global::SalvagedScraps = c.scraps;
    oTextBox* b = open("RouteChoice");
    EXPECT_EQ(b->TextOption, c.options);
    EXPECT_EQ(b->TextPageNumber - 2, 1) << "one question page";
    EXPECT_EQ(b->CharacterSpeaking[1], "") << "narration";
    rt::instance_destroy(b);
  }
  // The ultimate question offers both whatever is held.
  oTextBox* b = open("RouteChoice_Ultimate");
  EXPECT_EQ(b->TextOption, (std::vector<std::string>{"Help Brevin", "Help the rabbit"}));
  EXPECT_EQ(b->TextOptionLink, (std::vector<std::string>{"ChoiceConfirmUlt_Good", "ChoiceConfirmUlt_Evil"}));
}

TEST_F(RouteChoice, NoAsksAgainAndChangesNothingUntilAYes) {
  hold(true, false);
  global::Route = game::route::kGood;  // as the night-5 Brevin conversation leaves it
  const int start_room = global::StartRoom;
  oTextBox* b = open("ChoiceConfirm_Good");
  const rt::InstanceId id = b->id();
  // Each round starts and ends on the Yes/No page, since "No" leads to the question and its second
  // option leads back. Repeating it shows that going round leaves nothing behind.
  for (int round = 0; round < 3; ++round) {
    choose(b, 1);  // "No"
    // The link refills the same box instead of opening another, which is why b can be used for the
    // whole test.
    ASSERT_EQ(rt::World::get().find_by_id(id), b);
    EXPECT_EQ(b->TextOption, (std::vector<std::string>{"Help your boss", "Help Brevin"}))
        << "RouteChoice again";
    EXPECT_EQ(global::Route, game::route::kGood);
    EXPECT_EQ(global::StartRoom, start_room);
    EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>());
    choose(b, 1);  // "Help Brevin"
    EXPECT_EQ(b->TextOption, (std::vector<std::string>{"Yes", "No"}));
  }
  // The boss after all: money, the fifth location.
  choose(b, 1);
  // The "No" just taken has brought the question back, so this 0 is "Help your boss" and the next
  // one is the "Yes" of its confirmation.
  choose(b, 0);
  choose(b, 0);
  EXPECT_EQ(b->TextOptionNumber, 0) << "Chosen_Money";
  EXPECT_EQ(global::Route, game::route::kGood) << "not before its closing page";
  confirm_through();
  EXPECT_EQ(global::Route, game::route::kMoney);
  ASSERT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
  EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "MinigameStartup");
}

TEST_F(RouteChoice, EachClosingSceneFixesItsRouteAndWipesWhereItsRouteGoes) {
  struct Case {
    const char* key;
    int route;
    const char* destination;
  };
  for (const Case& c : {Case{"Chosen_Money", game::route::kMoney, "MinigameStartup"},
                        Case{"Chosen_Good", game::route::kGood, "SalvageResults"},
                        Case{"Chosen_Evil", game::route::kEvil, "SalvageResults"}}) {
    global::Route = 0;
    // A room other than the one expected below, so that check can pass only if the scene wrote
    // StartRoom.
    global::StartRoom = rt::rooms::index_of("MidnightCutscnes");
    oTextBox* b = open(c.key);
    EXPECT_EQ(b->TextPageNumber - 2, 1) << c.key;
    EXPECT_TRUE(confirm_through()) << c.key;
    EXPECT_EQ(global::Route, c.route) << c.key;
    ASSERT_EQ(rt::instance_number<oTransitionMinigame>(), 1) << c.key;
    EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, c.destination) << c.key;
    // The saved room is the same for all three routes, even where the wipe itself goes to
    // SalvageResults.
    EXPECT_EQ(global::StartRoom, rt::rooms::index_of("MinigameStartup")) << c.key << ": saved for Continue";
    // A wipe left here would be counted by the next case, which expects exactly one.
    rt::instance_destroy_all<oTransitionMinigame>();
    h.run(1);
  }
}

// The split scenes, page by page: who speaks, what the actors do, where the route is written.
TEST_F(RouteChoice, TheSplitScenesPartWithTheFigureNotChosenAndWriteTheRouteOnItsDeparture) {
  struct Case {
    const char* key;
    // route_page is the page whose function writes the route; new_actor_page, the page right after
    // it in both cases, brings in the second actor. The count in pages leaves out the opening and
    // closing pages.
    int pages, route_page, route, new_actor_page, new_actor_image, first_image;
  };
  const int marrit = rt::sprite_find("sTalksprites_Marrit"), brevin = rt::sprite_find("sTalksprites_Brevin");
  for (const Case& c : {Case{"UltSplit_Brevin", 19, 5, game::route::kGood, 6, 2, 7},
                        Case{"UltSplit_Marrit", 13, 4, game::route::kEvil, 5, 4, 1}}) {
    SCOPED_TRACE(c.key);
    global::Route = 0;
    // The actor the ultimate conversation left on screen.
    auto* left = rt::instance_create_depth<oTalksprite>(960, 0, 50);
    const rt::InstanceId left_id = left->id();
    rt::SoundId tune = rt::audio_get_index("musMidnight_MissingChild");
    rt::audio_play_sound(tune, 150, true);
    oTextBox* b = open(c.key);
    h.run(1);  // the box enters page 1
    ASSERT_EQ(b->TextPage, 1);
    ASSERT_EQ(b->TextPageNumber - 2, c.pages);
    EXPECT_EQ(b->CharacterSpeaking[1], "White Rabbit");
    EXPECT_EQ(left->SecondarySprite, marrit) << "page 1 runs as the scene opens";
    EXPECT_EQ(left->CharacterSpeaking, 1);
    EXPECT_EQ(left->Image, c.first_image);
    // Held like this, the box stays put during the 65 frames run before the closing page, and each
    // page's function runs just once, called by the loop.
    b->ExternalPause = true;  // the test turns the pages
    for (int p = 2; p <= c.pages + 1; ++p) {
      if (p == c.pages + 1) {
        h.run(65);
        EXPECT_NEAR(rt::audio_sound_get_gain(tune), 0, 1e-6) << "faded out over a second";
        EXPECT_TRUE(rt::audio_is_playing(tune)) << "until the closing page";
      }
      // This is checked before page p's own function runs. With route page 5, the route is still 0
      // at p = 5 and is kGood from p = 6 on.
      EXPECT_EQ(global::Route, p > c.route_page ? c.route : 0) << "before page " << p;
      const size_t page = static_cast<size_t>(p);
      // Not every page has to carry an action, and calling an empty std::function would throw.
      if (b->Function[page]) b->Function[page](*b);
      b->TextPage = p;
      if (p == c.route_page) {
        EXPECT_FALSE(left->Enter) << "the rabbit leaves";
        EXPECT_EQ(left->sprite_index, -1) << "without the main portrait";
        EXPECT_EQ(b->CharacterSpeaking[page], "");
      }
      if (p == c.new_actor_page) {
        ASSERT_EQ(rt::instance_number<oTalksprite>(), 2);
        rt::with<oTalksprite>([&](oTalksprite* t) {
          if (t->id() == left_id) return;
          EXPECT_EQ(t->sprite_index, brevin);
          EXPECT_EQ(t->Image, c.new_actor_image);
          EXPECT_TRUE(t->Enter);
        });
        EXPECT_EQ(b->CharacterSpeaking[page], "Hooded Man");
      }
    }
    EXPECT_FALSE(rt::audio_is_playing(tune)) << "stopped by the closing page";
    ASSERT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
    EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "SalvageResults");
    bool all_leaving = true;
    rt::with<oTalksprite>([&](oTalksprite* t) { all_leaving = all_leaving && !t->Enter; });
    EXPECT_TRUE(all_leaving);
    rt::instance_destroy(b);
    rt::instance_destroy_all<oTalksprite>();
    rt::instance_destroy_all<oTransitionMinigame>();
    // The scene has faded the tune to 0, so the gain is put back at once for the next case to have
    // something to fade.
    rt::audio_sound_gain(tune, 1, 0);
    h.run(1);
  }
}

}  // namespace
