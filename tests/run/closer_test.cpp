// The closing scene in room PFGCloser and the endings count, through the frame loop: a route whose closer
// was seen goes to the title silently with the wipe ended; a first closer counts what was seen, sets its
// flag, opens its scene in front of it without frame art and hands over to the count 271 frames after its
// fade-out starts; the count's ticks, fades and way out for the first, the fourth and the ultimate
// ending; a route trophy without its flag; the ultimate closer's unmasking and its five of five.
#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "end_of_run_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/trophy_ids.h"
#include "freeroam/wipe/transition_minigame.h"
#include "plain_room.h"
#include "run/closer/closer_routes.h"
#include "run/closer/ending_corabel.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "run/closer/ending_pfg_text.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/world.h"

namespace {

using game::oEndingCorabel;
using game::oEndingPFG_Text;
using game::oEndingPFGrumwald;
using game::oTextBox;
using game::Trophy;

class Closer : public endrun::Rig {
 protected:
  void SetUp() override {
    Rig::SetUp();
    global::UnlockFlags.clear();
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
  }
  static void own(std::initializer_list<Trophy> trophies) {
    for (Trophy t : trophies) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
  }
  // Arrives at the closer through the results window's wipe.
  void arrive(int route) {
    global::Route = route;
    h->goto_room(testkit::plain_room());
    h->run(1);
    game::start_wipe("PFGCloser");
    rt::audio::clear_trace();
    ASSERT_TRUE(h->run_until([&] { return h->room() == "PFGCloser"; }, 200));
  }
  // The count's text at each of its frames, until the game leaves the room.
  std::vector<std::string> count_texts(int& frames, std::vector<std::string>& sounds) {
    std::vector<std::string> texts;
    frames = 0;
    while (h->room() == "PFGCloser" && frames < 2000) {
      auto* count = rt::instance_first<oEndingPFG_Text>();
      if (!count) break;
      texts.push_back(count->text());
      h->run(1);
      const auto s = started();
      sounds.insert(sounds.end(), s.begin(), s.end());
      ++frames;
    }
    return texts;
  }
};

TEST_F(Closer, ASeenRouteGoesStraightToTheTitleInSilenceWithTheWipeEnded) {
  global::UnlockFlags = {"GrumwaldCloser_Good", "GrumwaldCloser_Evil"};
  arrive(game::route::kEvil);
  EXPECT_FALSE(rt::instance_exists<game::oTransitionMinigame>()) << "the wipe ends at once";
  EXPECT_FALSE(rt::instance_exists<oTextBox>());
  EXPECT_EQ(started(), std::vector<std::string>{});
  h->run(1);
  EXPECT_EQ(h->room(), "TitleScreenMap");
  EXPECT_EQ(global::UnlockFlags, (std::vector<std::string>{"GrumwaldCloser_Good", "GrumwaldCloser_Evil"}));
}

TEST_F(Closer, AFirstCloserSetsItsFlagOpensItsSceneAndHandsOverToTheCount) {
  global::UnlockFlags = {"SomeOtherFlag", "GrumwaldCloser_Money"};
  arrive(game::route::kSlacker);
  auto* closer = rt::instance_first<oEndingPFGrumwald>();
  ASSERT_NE(closer, nullptr);
  EXPECT_EQ(closer->EndingsSeen, 1);
  EXPECT_EQ(global::UnlockFlags.back(), "GrumwaldCloser_Slacker");
  EXPECT_FALSE(rt::instance_exists<game::oTransitionMinigame>());
  EXPECT_EQ(started(), std::vector<std::string>{"sfxPowerOn"});
  auto* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->depth, closer->depth - 1);
  EXPECT_EQ(box->TextBoxSprite, rt::sprite_find("sNOTHING"));
  EXPECT_EQ(box->TextPageNumber - 2, 5) << "the slacker closer's pages";
  // The darkness clears over 31 frames and the clock then stands.
  h->run(40);
  EXPECT_EQ(closer->Timer, 31);
  // The last page's action: the count comes 271 frames later.
  rt::instance_destroy_all<oTextBox>();
  closer->Fadeout = true;
  closer->Timer = 30;
  h->run(270);
  ASSERT_TRUE(rt::instance_exists<oEndingPFGrumwald>());
  EXPECT_FALSE(rt::instance_exists<oEndingPFG_Text>());
  h->run(1);
  EXPECT_FALSE(rt::instance_exists<oEndingPFGrumwald>());
  auto* count = rt::instance_first<oEndingPFG_Text>();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->x, 320);
  EXPECT_EQ(count->y, 360);
}

TEST_F(Closer, TheCountTicksUpToThisEndingAndRevealsAFifthAfterTheFourth) {
  struct Case {
    const char* what;
    int route;
    std::vector<Trophy> owned;
    std::vector<std::pair<int, std::string>> texts;  // frame of the count, its text
    int fade_start;
    std::vector<std::string> sounds;
  } cases[] = {
      {"the first ending", 0, {Trophy::SlackerEnding},
       {{0, "Endings Discovered: 0 / 4"}, {90, "Endings Discovered: 0 / 4"}, {91, "Endings Discovered: 1 / 4"}},
       180, {"sfxSparkleImpact"}},
      {"a route trophy of an earlier run whose closer was never reached", 1, {Trophy::SlackerEnding, Trophy::MoneyEnding},
       {{90, "Endings Discovered: 1 / 4"}, {91, "Endings Discovered: 2 / 4"}}, 180, {"sfxSparkleImpact"}},
      {"the fourth ending", 3, {Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding, Trophy::EvilEnding},
       {{90, "Endings Discovered: 3 / 4"}, {91, "Endings Discovered: 4 / 4"}, {360, "Endings Discovered: 4 / 4"},
        {361, "Endings Discovered: 4 / 5"}},
       540, {"sfxSparkleImpact", "sfxFifthEndingReveal", "sfxSparkleImpact"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    for (Trophy t : c.owned) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
    global::Route = c.route;
    h->goto_room("PFGCloser");
    rt::instance_destroy_all<oEndingPFGrumwald>();
    rt::instance_destroy_all<oTextBox>();
    rt::instance_create_depth<oEndingPFG_Text>(320, 0, 0);
    started();
    int frames = 0;
    std::vector<std::string> sounds;
    const std::vector<std::string> texts = count_texts(frames, sounds);
    for (const auto& [frame, text] : c.texts) {
      ASSERT_LT(static_cast<size_t>(frame), texts.size());
      EXPECT_EQ(texts[static_cast<size_t>(frame)], text) << "frame " << frame;
    }
    EXPECT_EQ(frames, c.fade_start + 122) << "the title once the count passes its fade start + 120";
    EXPECT_EQ(sounds, c.sounds);
    h->run(1);
    EXPECT_EQ(h->room(), "TitleScreenMap");
  }
}

TEST_F(Closer, OnlyTheFourthEndingFadesLateAndTheCountSettlesMidScreen) {
  own({Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding, Trophy::EvilEnding});
  global::Route = 0;
  h->goto_room(testkit::plain_room());
  auto* count = rt::instance_create_depth<oEndingPFG_Text>(320, 0, 0);
  EXPECT_EQ(count->fade_start(), 540);
  count->EndingsFound = 5;
  EXPECT_EQ(count->fade_start(), 180) << "the ultimate ending's count has no second tick";
  count->EndingsFound = 2;
  EXPECT_EQ(count->fade_start(), 180);
  // Up from the bottom, kicked down at frame 90, and the spring settles on the middle of the screen.
  h->run(90);
  EXPECT_NEAR(count->y, 180, 0.02);
  h->run(1);
  EXPECT_EQ(count->SpeedY, 8);
  h->run(80);
  EXPECT_NEAR(count->y, 180, 3);
  EXPECT_EQ(h->room(), testkit::plain_room());
}

TEST_F(Closer, TheUltimateCloserUnmasksAndEndsAtFiveOfFiveWithItsGalleryEntry) {
  own({Trophy::SlackerEnding, Trophy::MoneyEnding, Trophy::GoodEnding, Trophy::EvilEnding, Trophy::UltimateEnding});
  global::UnlockFlags = {"GrumwaldCloser_Slacker", "GrumwaldCloser_Money", "GrumwaldCloser_Good",
                         "GrumwaldCloser_Evil"};
  global::UnlockedAnimatronics[game::anim::CorabelTessaly] = false;
  arrive(game::route::kUltimate);
  EXPECT_FALSE(rt::instance_exists<oEndingPFGrumwald>()) << "turned into the unmasking closer";
  auto* closer = rt::instance_first<oEndingCorabel>();
  ASSERT_NE(closer, nullptr);
  EXPECT_TRUE(closer->MaskOn);
  EXPECT_EQ(closer->SecondaryOffset, 640);
  EXPECT_EQ(global::UnlockFlags.back(), "GrumwaldCloser_Ultimate");
  EXPECT_EQ(rt::instance_number<oTextBox>(), 1);
  // The change of figure: the masked figure leaves and the second one settles, jittering side to side.
  closer->FadingIn = true;
  h->run(1);
  EXPECT_EQ(closer->FadeinFrame, 1);
  EXPECT_NEAR(closer->MainOffset, 64, 1e-9);
  EXPECT_NEAR(closer->SecondaryOffset, 576, 1e-9);
  h->run(200);
  EXPECT_NEAR(closer->MainOffset, 640, 0.01);
  EXPECT_NEAR(closer->SecondaryOffset, 0, 0.01);
  closer->MaskOn = false;
  closer->change_expression(2);
  EXPECT_EQ(closer->Squeeze, 1.1);
  h->run(120);
  EXPECT_NEAR(closer->Squeeze, 1, 0.01) << "the spring brings the bounce back";
  rt::instance_destroy_all<oTextBox>();
  closer->Fadeout = true;
  closer->Timer = 30;
  h->run(271);
  EXPECT_FALSE(rt::instance_exists<oEndingCorabel>());
  EXPECT_TRUE(global::UnlockedAnimatronics[game::anim::CorabelTessaly]);
  std::vector<std::string> sounds;
  int frames = 0;
  const std::vector<std::string> texts = count_texts(frames, sounds);
  ASSERT_GT(texts.size(), 91u);
  EXPECT_EQ(texts[90], "Endings Discovered: 4 / 5");
  EXPECT_EQ(texts[91], "Endings Discovered: 5 / 5");
  EXPECT_EQ(texts.back(), "Endings Discovered: 5 / 5") << "no second tick";
  EXPECT_EQ(frames, 180 + 122);
}

}  // namespace
