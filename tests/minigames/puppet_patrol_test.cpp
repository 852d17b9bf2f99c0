// Puppet Patrol outside the office (nothing pauses it): picks with and without a request, wrong and
// crying kids, the streak bonus, the battery's lock and blinking bar, the shrinking light, trophy 4 by
// the clock, the kids' walk and hop, and (through GL) the colours shown only under the bar and the light.
#include <cmath>
#include <set>
#include <string>

#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "minigames/puppet/puppet_kids.h"
#include "minigames/puppet/puppet_patrol.h"
#include "minigames_support.h"
#include "runtime/gfx/frame.h"
#include "runtime/input.h"

namespace minitest {
namespace {

using game::oMinigame_PuppetPatrol;
using game::oPP_Kids;

class PuppetPatrol : public MinigameTest {
 protected:
  // The game made, its first frame run, and its own kids kept off the screen's middle.
  oMinigame_PuppetPatrol* open() {
    global::TokensPerMinigame.assign(15, 0);
    global::HiScores.assign(11, 0);
    g = make_game<oMinigame_PuppetPatrol>();
    h->run(1);
    clear_sounds();
    return g;
  }
  // A kid placed with its feet at (x, y), walking toward the middle.
  oPP_Kids* kid(int colour, double x = 80, double y = 60) {
    return rt::instance_create_depth<oPP_Kids>(x, y, 0, [&](oPP_Kids* k) { k->Color = colour; });
  }
  // A left click on a kid's chest: down for one frame, up for the next.
  void click(const oPP_Kids& k) {
    h->mouse(k.x, k.y - 8);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  // A right pick of a fresh kid of the colour asked for, the request opened at once; the points it made.
  int right_pick() {
    g->DesiredKid = 0;
    g->Cooldown = 0;
    int before = g->Score;
    click(*kid(0));
    return g->Score - before;
  }
  oMinigame_PuppetPatrol* g = nullptr;
};

TEST_F(PuppetPatrol, APressWithNoRequestOpenPicksNoKidEvenOfTheRightColour) {
  start();
  open();
  g->DesiredKid = -1;
  g->Cooldown = 20;
  oPP_Kids* k = kid(0);
  click(*k);
  EXPECT_FALSE(k->Stunned);
  EXPECT_EQ(g->Score, 0);
  EXPECT_TRUE(started_sounds().empty());
}

TEST_F(PuppetPatrol, AWrongPickEndsTheStreakSulksFor64FramesAndHoldsTheBatteryMeanwhile) {
  start();
  open();
  g->Streak = 3;
  g->Power = 100;  // below full, so a charge shows
  g->DesiredKid = 2;
  oPP_Kids* k = kid(1);
  click(*k);
  EXPECT_TRUE(k->Stunned);
  EXPECT_FALSE(k->RightKid);
  EXPECT_EQ(g->Streak, 0);
  EXPECT_EQ(g->Score, 0);
  EXPECT_EQ(g->DesiredKid, -1);
  EXPECT_EQ(starts("sfxBitFail"), 1);
  EXPECT_EQ(starts("sfxBitCrunch"), 1);
  EXPECT_GE(g->puppet_frame(), 4) << "unhappy";
  EXPECT_LE(g->puppet_frame(), 5);
  // The click's frame set 64 and the release's frame counted one.
  EXPECT_EQ(g->Cooldown, 63);
  const double power = g->Power;
  h->run(62);
  EXPECT_EQ(g->DesiredKid, -1);
  EXPECT_DOUBLE_EQ(g->Power, power) << "no charge while it sulks";
  h->run(1);
  EXPECT_GE(g->DesiredKid, 0) << "the next request comes 64 frames after the pick";
  EXPECT_DOUBLE_EQ(g->Power, power);
  h->run(1);
  EXPECT_NEAR(g->Power, power + 0.33, 1e-9);
}

TEST_F(PuppetPatrol, ACryingKidIsRightForAnyRequestAndScoresThreeOrFiveOnAStreak) {
  struct Case {
    int streak, request, points;
  } cases[] = {{0, 0, 3}, {0, 2, 3}, {4, 1, 3}, {5, 1, 5}, {9, 2, 5}};
  start();
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "streak " << c.streak << ", request " << c.request);
    g->Streak = c.streak;
    g->DesiredKid = c.request;
    int score = g->Score, tokens = global::TokensPerMinigame[3];
    clear_sounds();
    oPP_Kids* k = kid(3);
    click(*k);
    EXPECT_TRUE(k->RightKid);
    EXPECT_EQ(g->Score - score, c.points);
    EXPECT_EQ(global::TokensPerMinigame[3] - tokens, c.points) << "points and tokens are one number";
    EXPECT_EQ(g->Streak, c.streak + 1);
    EXPECT_EQ(starts("sfxBitBoost"), 1);
    EXPECT_EQ(g->Cooldown, 31);
  }
}

TEST_F(PuppetPatrol, PicksOneToFiveOfAStreakScoreOneAndEveryLaterOneTwo) {
  start();
  open();
  std::vector<int> points, boosts;
  for (int pick = 1; pick <= 8; ++pick) {
    clear_sounds();
    points.push_back(right_pick());
    boosts.push_back(starts("sfxBitBoost"));
  }
  EXPECT_EQ(points, (std::vector<int>{1, 1, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(boosts, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0})) << "the fifth right pick in a row boosts";
  EXPECT_EQ(global::TokensPerMinigame[3], 11);
  EXPECT_EQ(global::HiScores[3], 11);
  EXPECT_GE(g->puppet_frame(), 2) << "happy after a right pick";
  EXPECT_LE(g->puppet_frame(), 3);
  g->DesiredKid = 1;
  EXPECT_GE(g->puppet_frame(), 6) << "on a streak while a request is open";
}

TEST_F(PuppetPatrol, AnEmptyBatteryLocksTheLightUntilItIsBackAt80WhileTheBarBlinks) {
  start();
  open();
  h->button_down(rt::mb::right);
  h->run(160);
  EXPECT_EQ(g->Power, 0);
  EXPECT_TRUE(g->Recharging);
  // Held all along: the light shrinks and the battery charges, locked.
  std::set<bool> bar;
  int frames = 0;
  while (g->Recharging && frames < 400) {
    h->run(1);
    ++frames;
    bar.insert(g->battery_shown());
    EXPECT_LT(g->FlashlightRadius, 80 / std::pow(2.0, frames) + 1e-9) << "frame " << frames;
  }
  EXPECT_EQ(frames, 243) << "80 at a third of a point a frame";
  EXPECT_EQ(bar, (std::set<bool>{false, true})) << "the bar blinks while locked";
  h->run(1);
  EXPECT_NEAR(g->FlashlightRadius, 0.5, 1e-6) << "unlocked, the held button lights it again";
  h->button_up(rt::mb::right);
  h->run(1);
  EXPECT_TRUE(g->battery_shown());
}

TEST_F(PuppetPatrol, LettingGoOfTheButtonHalvesTheLightEachFrame) {
  start();
  open();
  h->button_down(rt::mb::right);
  h->run(20);
  EXPECT_DOUBLE_EQ(g->FlashlightRadius, 10);
  EXPECT_DOUBLE_EQ(g->Power, 140);
  h->button_up(rt::mb::right);
  std::vector<double> radii;
  for (int i = 0; i < 3; ++i) {
    h->run(1);
    radii.push_back(g->FlashlightRadius);
  }
  EXPECT_EQ(radii, (std::vector<double>{5, 2.5, 1.25}));
}

TEST_F(PuppetPatrol, ThirtyPointsUnlockTrophy4OnlyWithinTheFirstThirtySeconds) {
  struct Case {
    double timer;
    bool unlocks;
  } cases[] = {{0, true}, {29.9, true}, {30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "timer " << c.timer);
    start();
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::PuppetPatrolScore)] = false;
    open();
    g->Score = 29;
    g->Timer = c.timer;
    right_pick();
    EXPECT_EQ(g->Score, 30);
    EXPECT_EQ(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::PuppetPatrolScore)], c.unlocks);
  }
}

TEST_F(PuppetPatrol, KidsComeEvery32FramesFromAlternateSidesAndUseEachLaneOnceInEleven) {
  start();
  open();
  std::vector<double> xs;
  std::set<double> lanes;
  for (int n = 0; n < 11; ++n) {
    h->run(32);
    std::vector<oPP_Kids*> kids = rt::instances_of<oPP_Kids>();
    ASSERT_EQ(static_cast<int>(kids.size()), n + 1);
    xs.push_back(kids.back()->xstart);
    lanes.insert(kids.back()->y);
    EXPECT_EQ(kids.back()->Direction, kids.back()->xstart > 80 ? -1 : 1);
  }
  EXPECT_EQ(lanes.size(), 11u);
  EXPECT_EQ(*lanes.begin(), 16);
  EXPECT_EQ(*lanes.rbegin(), 96);
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], i % 2 == 0 ? 176 : -16) << "kid " << i;
}

TEST_F(PuppetPatrol, AClickedKidHopsAndGoes61FramesLater) {
  start();
  open();
  oPP_Kids* k = kid(0);
  rt::InstanceId id = k->id();
  click(*k);
  const double x = k->x;
  double highest = 0;
  for (int f = 2; f <= 60; ++f) {
    h->run(1);
    ASSERT_TRUE(rt::instance_exists(id)) << "frame " << f;
    highest = std::min(highest, k->YOffset);
    EXPECT_LE(k->YOffset, 0) << "never below the ground";
  }
  EXPECT_EQ(k->x, x) << "a clicked kid stands";
  EXPECT_LT(highest, -3);
  EXPECT_EQ(k->lit_frame(), 3) << "its reaction to a right pick";
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(id));
}

TEST_F(PuppetPatrol, ClosingTheGameTakesItsKidsAndPlaygroundAlong) {
  start();
  open();
  h->run(70);
  ASSERT_GT(rt::instance_number<oPP_Kids>(), 0);
  close_games();
  EXPECT_EQ(rt::instance_number<oPP_Kids>(), 0);
  EXPECT_EQ(rt::instance_number<game::oPP_Background>(), 0);
}

// ---- what the screen shows (GL) ----

class PuppetPatrolScreen : public PuppetPatrol {
 protected:
  bool start_gl() {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    if (!h->boot() || !rt::gfx::using_gl()) return false;
    h->goto_room("MinigameMaze_1");
    h->run(1);
    global::MinigameWindowX = global::MinigameWindowY = 0;
    global::MinigameWindowScale = 1;
    return true;
  }
  int pixel(int x, int y) { return rt::surface_getpixel(global::MinigameSurface, x, y) & 0xFFFFFF; }
};

TEST_F(PuppetPatrolScreen, AKidShowsItsColourOnlyUnderTheRadarBarOrTheLight) {
  struct Case {
    const char* name;
    int radar_x;
    double radius;  // before the frame halves it
    bool lit;
  } cases[] = {
      {"in the dark", 300, 0, false},
      {"under the radar bar", 83, 0, true},
      {"in the flashlight", 300, 60, true},
      {"just past the bar", 70, 0, false},
  };
  ASSERT_TRUE(start_gl());
  open();
  oPP_Kids* k = kid(0, 80, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    k->x = 80;
    g->RadarX = c.radar_x;
    g->FlashlightRadius = c.radius;
    h->run(1);
    // The pale shirt of kid 0 in the light; the silhouette's shade in the dark.
    const int chest = pixel(79, 53);
    EXPECT_EQ(chest, c.lit ? game::kHandheldLightest : game::kHandheldDark) << std::hex << chest;
    // The panel stays as it is whatever the light.
    EXPECT_EQ(pixel(100, 111), game::kHandheldDarkest);
  }
}

}  // namespace
}  // namespace minitest
