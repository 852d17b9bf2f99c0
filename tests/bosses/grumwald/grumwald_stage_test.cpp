// The golden bear's last stage in the office through the real frame loop: its set-up (shop, levels, hearts,
// music, the bear at the window), the attack schedule and title cards, the ending at 6 AM and the office's
// heat while it plays, and a blocked strike of the bear.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald.h"
#include "bosses/grumwald/grumwald_attack_parent.h"
#include "bosses/grumwald/grumwald_ending_scare.h"
#include "bosses/grumwald/grumwald_manager.h"
#include "bosses/grumwald/grumwald_stage_fixture.h"
#include "bosses/grumwald/grumwald_window.h"
#include "foundation/animatronic_ids.h"
#include "foundation/pause.h"
#include "foundation/run_ids.h"
#include "foundation/trophies.h"
#include "named_ids.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/shop_catalogue.h"
#include "runtime/log.h"

namespace nighttest {
namespace {

using game::oGrumwald;
using game::oGrumwald_EndingScare;
using game::oGrumwaldAttack_Window;

// A stand-in attack the stage creates in place of the shuffled four, so that its creations are seen.
class oStageTestAttack : public game::oGrumwaldAttack_Parent {
  // The stage's AttackList entries name their object by string, and the tests below write this
  // class name there, so a rename here must change those strings too.
  NG_OBJECT(oStageTestAttack, game::oGrumwaldAttack_Parent)
 public:
  void on_draw() override {}
};

// Four of the five animatronics checked are put in AllTimeSalvages, so Zibbet staying at 0 shows
// that the levels come from the salvage list and not from the whole cast. Tobbin and Vimsy get the
// full level, Coilwick and Gnawley the half one.
TEST_F(GrumwaldStage, TheSetUpCutsTheShopWakesTheSalvagedAndGivesAHeartALife) {
  struct Case {
    int difficulty;
    // half is full halved and rounded down: 11 gives 5, 13 gives 6, 15 gives 7.
    int full, half;
  } cases[] = {{game::difficulty::kEasy, 10, 5},
               {game::difficulty::kNormal, 11, 5},
               {game::difficulty::kHard, 13, 6},
               {game::difficulty::kLunatic, 15, 7}};
  // Each difficulty starts a night of its own within one test, so the exact counts below (3
  // hearts, 1 bear at the window) also require that nothing is left from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    start_stage(c.difficulty, [] {
      global::AllTimeSalvages = {anim::Tobbin, anim::Coilwick, anim::Gnawley, anim::Vimsy};
      // Three beartraps are due going in; the checks below expect three hearts instead and no trap
      // left to generate.
      global::BeartrapsToGenerate = 3;
    });
    // Dividing by 3.0 keeps the fraction; an integer 3 would turn a difficulty of 1 into 0.
    EXPECT_DOUBLE_EQ(stage->Difficulty, c.difficulty / 3.0);
    EXPECT_EQ(global::AILevels[anim::Tobbin], c.full);
    EXPECT_EQ(global::AILevels[anim::Vimsy], c.full);
    EXPECT_EQ(global::AILevels[anim::Coilwick], c.half);
    EXPECT_EQ(global::AILevels[anim::Gnawley], c.half);
    EXPECT_EQ(global::AILevels[anim::Zibbet], 0) << "not salvaged";
    EXPECT_EQ(rt::instance_number<game::oShopItem_GrumwaldHeart>(), 3);
    EXPECT_EQ(global::BeartrapsToGenerate, 0);
    for (auto* b : rt::instances_of<game::oCamButtonShopItem>())
      EXPECT_TRUE(b->Text == game::shop_item::kPickles || b->Text == game::shop_item::kLumber) << b->Text;
    ASSERT_EQ(stage->AttackList.size(), 4u);
    std::vector<std::string> titles;
    for (const auto& a : stage->AttackList) titles.push_back(a.title);
    // The stage shuffles its attacks, so the titles are sorted before they are compared; only the
    // set of four matters.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"CLOSE!", "MASH!", "SCARE AWAY!", "SHOCK!"}));
    EXPECT_EQ(rt::instance_number<oGrumwaldAttack_Window>(), 1);
  }
}

TEST_F(GrumwaldStage, ThreeHeartsHeldAt6AMScoreTwentyFour) {
  start_stage(game::difficulty::kEasy, [] { global::BeartrapsToGenerate = 3; });
  // The clock reaches 6 AM at 360 and gains a second in 60 frames, so 359.99 + 1/60 is about
  // 360.007: the single frame run next crosses the hour.
  global::Timer = 359.99;
  h->run(1);
  EXPECT_EQ(global::ThisBossHiScore, 24);
  EXPECT_EQ(rt::instance_number<oGrumwald_EndingScare>(), 1);
}

// The seconds after the stage's creation at which each attack is launched, over the whole stage.
std::vector<double> launch_seconds(rt::Harness& h, oGrumwald* stage, rt::InstanceId id) {
  // Watches AttacksUsed after each frame and notes the time when it changes. A launch falls a
  // frame past its second, which rounding removes: frame 181 is 3.02 s and is noted as 3.
  std::vector<double> out;
  int used = 0;
  // 130 seconds is ten more than the longest stage, so a stage that never ends still leaves the
  // loop.
  for (int f = 1; f <= 130 * 60 && rt::instance_exists(id); ++f) {
    h.run(1);
    // The frame just run may have destroyed the stage, so its id is checked again before the
    // pointer is read.
    if (!rt::instance_exists(id)) break;
    if (stage->AttacksUsed != used) {
      used = stage->AttacksUsed;
      out.push_back(std::round(f / 60.0));
    }
  }
  return out;
}

TEST_F(GrumwaldStage, AttacksComeOnScheduleUntilTenMinutesBefore6AM) {
  struct Case {
    bool late_start;
    // The first four launches are 9 seconds apart; the gaps then go 13, 12, 11 and stay at 10.
    // Late Start begins the clock at 250 instead of 240, so its stage is 10 seconds shorter and
    // loses the launch at 116. Both lists end at clock 356: 240 + 116 and 250 + 106.
    std::vector<double> at;
  } cases[] = {
      {false, {3, 12, 21, 30, 43, 55, 66, 76, 86, 96, 106, 116}},
      {true, {3, 12, 21, 30, 43, 55, 66, 76, 86, 96, 106}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.late_start ? "Late Start" : "from 4 AM");
    // The real attacks run for the whole stage here, so immunity is on; a deadly strike would
    // otherwise cut the schedule short.
    start_stage(game::difficulty::kEasy, [&] {
      if (c.late_start) global::Upgrades = upgrade_ids({game::Upgrade::LateStart});
    }, true);
    EXPECT_DOUBLE_EQ(global::Timer, c.late_start ? 250 : 240);
    EXPECT_EQ(launch_seconds(*h, stage, stage->id()), c.at);
    EXPECT_EQ(h->room(), "NightClear");
  }
}

TEST_F(GrumwaldStage, EachTitleCardWaitsGrowsMakesItsAttackAtFrameSixtyAndLeavesUpward) {
  start_stage(game::difficulty::kEasy);
  // Registered before the first launch, because the stage makes an attack from the name in its
  // list. With all four entries renamed, the shuffle no longer matters and one count shows every
  // creation.
  rt::register_type<oStageTestAttack>();
  for (auto& a : stage->AttackList) a.object = "oStageTestAttack";
  h->run(180);
  ASSERT_EQ(stage->AttacksUsed, 0);
  h->run(1);  // three seconds counted down: the first launch
  ASSERT_EQ(stage->AttacksUsed, 1);
  // From here a run of n frames handles card frames Frame to Frame + n - 1, which is how the frame
  // numbers below are reached: 44 more end with frame 44, the next one is 45.
  ASSERT_EQ(stage->Frame, 1) << "the launch frame counts as frame 0";
  const std::string title = stage->AttackList[0].title;
  EXPECT_EQ(stage->ChosenTitle, title);
  EXPECT_EQ(stage->CurrentAttack, 1);
  h->run(44);  // frames 1 to 44
  EXPECT_EQ(stage->TextSize, 0) << "invisible for 45 frames";
  h->run(1);
  EXPECT_GT(stage->TextSize, 0) << "frame 45 grows it";
  h->run(14);  // to frame 59
  EXPECT_EQ(rt::instance_number<oStageTestAttack>(), 0);
  h->run(1);
  EXPECT_EQ(rt::instance_number<oStageTestAttack>(), 1) << "made at frame 60";
  h->run(15);  // frames 61 to 75
  EXPECT_EQ(stage->TextOffset, 1) << "a pixel down first";
  h->run(5);
  EXPECT_LT(stage->TextOffset, -5) << "then away upward";
  h->run(60);
  // Compared for equality some 60 frames after the card began to leave, so the offset must stop at
  // this limit and not run past it.
  EXPECT_EQ(stage->TextOffset, oGrumwald::kLowestOffset);
  EXPECT_EQ(rt::instance_number<oStageTestAttack>(), 1) << "one attack a launch";
  const auto& notes = rt::instances_of<game::oNotificationWindow>();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.front()->Text, "ALL your old friends are here!");
}

TEST_F(GrumwaldStage, TheBearAtTheWindowGrowlsShakesTheViewAndLeavesAfter213Steps) {
  start_stage(game::difficulty::kEasy);
  auto* w = rt::instance_first<oGrumwaldAttack_Window>();
  ASSERT_NE(w, nullptr);
  // The id is kept because w must not be read once the bear has gone; the loop asks by id before
  // each use.
  const rt::InstanceId id = w->id();
  // Cleared after the stage was made, so the one growl counted at the end has to start during the
  // frames run below.
  rt::audio::clear_trace();
  double widest = 0;
  int steps = 0;
  while (rt::instance_exists(id) && steps < 400) {
    h->run(1);
    // Counted before the check for his leaving, so the 213 includes the frame in which he goes.
    // The limit of 400 turns a bear who stays into a failed count instead of an endless loop.
    ++steps;
    if (!rt::instance_exists(id)) break;
    EXPECT_EQ(w->x, oGrumwaldAttack_Window::kX);
    EXPECT_EQ(w->y, oGrumwaldAttack_Window::kY);
    // The shake may go either way but not beyond the bear's current Shakitude; 1e-9 only absorbs
    // rounding.
    EXPECT_LE(std::abs(cam()->ShakeX), w->Shakitude + 1e-9);
    widest = std::max(widest, std::abs(cam()->ShakeX));
  }
  EXPECT_EQ(steps, 213);
  EXPECT_GT(widest, 0.5) << "the view shakes while he stands there";
  const std::vector<std::string> sounds = started_sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxGrumwaldGrowl2"), 1);
}

TEST_F(GrumwaldStage, AtSixTheEndingHoldsTheClockAndWinsTheNightAfter388Steps) {
  start_stage(
      game::difficulty::kEasy, [] { global::Upgrades = upgrade_ids({game::Upgrade::LateStart}); }, true);
  rt::register_type<oStageTestAttack>();
  for (auto& a : stage->AttackList) a.object = "oStageTestAttack";
  // Made by hand so that the last check can tell that winning the night removes it.
  auto* pauser = rt::instance_create_depth<game::oPersistentPauser>(0, 0, 0);
  const rt::InstanceId pauser_id = pauser->id();
  int steps = 0, running = 0;
  while (!rt::instance_exists<oGrumwald_EndingScare>() && steps < 120 * 60) {
    // Read before the frame is run, so when the loop ends it still holds the count from just
    // before the ending appeared. The test attacks never end themselves and the bear at the window
    // is long gone, so it equals Late Start's 11 launches.
    running = rt::instance_number<game::oGrumwaldAttack_Parent>();
    h->run(1);
    ++steps;
  }
  EXPECT_EQ(running, 11) << "every attack still running just before 6 AM";
  ASSERT_TRUE(rt::instance_exists<oGrumwald_EndingScare>());
  // Late Start's clock goes from 250 to 360, which is 110 seconds; 0.1 allows six frames either
  // way.
  EXPECT_NEAR(steps / 60.0, 110, 0.1) << "Late Start: the stage lasts 110 seconds";
  EXPECT_FALSE(rt::instance_exists<game::oGrumwaldAttack_Parent>()) << "no attack outlives 6 AM";
  EXPECT_TRUE(cam()->Freeze);
  int held = 0;
  for (held = 0; held < 600 && h->room() == "Office"; ++held) {
    h->run(1);
    // The last pass leaves the office, and the held clock is only required while the ending still
    // plays there.
    if (h->room() == "Office") {
      EXPECT_EQ(global::Timer, oGrumwald_EndingScare::kHeldClock);
    }
  }
  EXPECT_EQ(h->room(), "NightClear");
  EXPECT_EQ(held, 387) << "388 steps: the first in the frame that made it";
  EXPECT_FALSE(rt::instance_exists(pauser_id));
}

TEST_F(GrumwaldStage, TheHeatCannotKillOnceTheEndingPlays) {
  // The pass without the ending is the control: it shows that this heat does kill, so surviving in
  // the other pass is the ending's doing.
  for (bool ending : {false, true}) {
    SCOPED_TRACE(ending ? "ending" : "stage");
    start_stage(game::difficulty::kEasy);
    if (ending) rt::instance_create_depth<oGrumwald_EndingScare>(0, 0, 0);
    global::Fan = 0;
    global::Temperature = game::kHottest;
    // start_stage froze the temperature; it is released only after the fan and the heat are set,
    // so both passes meet the same full heat.
    cheat_slot(game::Cheat::FreezeTemperature) = false;
    h->run(2);
    // Two frames may leave the death either still showing or already on to its game-over room, so
    // both count.
    const bool killed = game::jumpscare_showing() || h->room() == "Grumwald_GameOver";
    EXPECT_EQ(killed, !ending);
  }
}

TEST_F(GrumwaldStage, ABlockedStrikeOfTheBearEndsEveryAttackAndMakesNoneAnew) {
  start_stage(game::difficulty::kEasy);
  rt::register_type<oStageTestAttack>();
  // With the bear at the window this makes three attacks, of two classes, for the blocked strike
  // to end.
  rt::instance_create_depth<oStageTestAttack>(0, 0, 0);
  rt::instance_create_depth<oStageTestAttack>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  // No frame is run after this call, so the attacks, the scare and the used-up trap must all be
  // gone by the time it returns.
  game::jumpscare(anim::PsychoFoeGrumwald);
  EXPECT_FALSE(rt::instance_exists<game::oGrumwaldAttack_Parent>());
  EXPECT_FALSE(game::jumpscare_showing());
  EXPECT_FALSE(rt::instance_exists<game::oShopItem_Beartrap>());
  const auto& notes = rt::instances_of<game::oNotificationWindow>();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back()->Text, "Blocked Psycho Foe Grumwald!");
}

}  // namespace
}  // namespace nighttest
