// The salvage boss on his way: the shortest paths, the targets each phase allows, his head at an open
// door, the siphon's start, the time his moves take and what slows them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "bosses/salvage/salvage_support.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

using game::oSalvage;

// The cameras he passes, one move at a time, until he stands at the target.
std::vector<int> walk(SalvageFight& t, int from, int target) {
  oSalvage* b = t.boss();
  b->CurrentCam = from;
  b->TargetCam = target;
  b->Running = true;
  std::vector<int> seen;
  for (int step = 0; step < 8 && b->CurrentCam != target; ++step) {
    t.move_now();
    t.h->run(1);
    seen.push_back(b->CurrentCam);
  }
  return seen;
}

TEST_F(SalvageFight, HeWalksTheShortestWayAndLeavesTheDoorwayThroughCameraFour) {
  start();
  struct Case {
    int from, target;
    std::vector<int> path;
  } cases[] = {{1, 6, {2, 6}},    {2, 3, {1, 3}},    {0, 1, {4, 2, 1}},
               {8, 5, {1, 2, 5}}, {7, 4, {1, 2, 4}}, {4, 7, {2, 1, 7}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.target);
    EXPECT_EQ(walk(*this, c.from, c.target), c.path);
  }
  // Driven off at the right door (camera 5's side) he still goes out by camera 4.
  boss()->LastAttackPoint = 5;
  EXPECT_EQ(walk(*this, 0, 1), (std::vector<int>{4, 2, 1}));
}

TEST_F(SalvageFight, EachPhaseDrawsItsTargetsAndNeverTheLastAttackPoint) {
  start();
  struct Case {
    int phase, last_attack;
    std::set<int> targets;
  } cases[] = {{1, 0, {4, 5}},
               {1, 4, {5}},
               {2, 0, {3, 4, 5, 6, 7, 8}},
               {3, 7, {3, 4, 5, 6, 8}},
               {4, 5, {3, 4, 6, 7, 8}},
               {5, 0, {4, 5}},
               {5, 5, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", last attack " << c.last_attack);
    std::set<int> drawn;
    for (int n = 0; n < 200; ++n) {
      oSalvage* b = boss();
      b->Phase = c.phase;  // HP stays at 100: no phase check moves it
      b->LastAttackPoint = c.last_attack;
      b->CurrentCam = b->TargetCam = 1;  // arrived: a new target is drawn
      move_now();
      h->run(1);
      drawn.insert(b->TargetCam);
      EXPECT_FALSE(b->Running) << "a new target ends a rush";
    }
    EXPECT_EQ(drawn, c.targets);
  }
}

TEST_F(SalvageFight, AtAnOpenDoorHisHeadComesInAndAtAClosedOneHeTurnsBack) {
  struct Case {
    int hall;
    bool door_closed;
    int side;
  } cases[] = {{4, false, -1}, {5, false, 1}, {4, true, -1}, {5, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera " << c.hall << (c.door_closed ? ", door closed" : ""));
    start();
    global::Doors[static_cast<size_t>(c.hall - 4)] = c.door_closed;
    oSalvage* b = boss();
    b->CurrentCam = b->TargetCam = c.hall;
    move_now();
    h->run(1);
    if (c.door_closed) {
      EXPECT_EQ(b->CurrentCam, 2) << "he gives up on a shut door and walks on";
      EXPECT_EQ(count<oSalvageHead>(), 0);
      continue;
    }
    EXPECT_EQ(b->CurrentCam, 0);
    EXPECT_TRUE(std::isinf(b->MoveTimer));
    ASSERT_EQ(count<oSalvageHead>(), 1);
    auto* head = rt::instance_first<oSalvageHead>();
    EXPECT_EQ(head->Side, c.side);
    EXPECT_EQ(head->Doorway, (c.side + 1) / 2);
    EXPECT_DOUBLE_EQ(head->Timer, 3) << "lerp(4, 2, 0.5) seconds on Normal";
    EXPECT_EQ(head->x, 1344 + 512 * c.side);
    EXPECT_EQ(head->y, 672);
    EXPECT_EQ(head->image_alpha, 0);
    EXPECT_EQ(head->layer, rt::World::get().layer_id("Behind_Wall"));
    // He waits in the doorway for as long as the head is there, up to its time limit.
    h->run(170);
    EXPECT_EQ(count<oSalvageHead>(), 1);
    EXPECT_EQ(b->CurrentCam, 0);
  }
}

TEST_F(SalvageFight, ASiphonStartsAtABreakerFromPhaseTwoUnlessAZapCameLately) {
  struct Case {
    int phase, cam, cooldown;
    bool siphons;
  } cases[] = {{2, 3, 0, true},  {3, 6, 0, true},   {4, 7, 0, true}, {2, 8, 0, true},
               {1, 3, 0, false}, {2, 3, 40, false}, {2, 1, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", camera " << c.cam << ", cooldown "
                                    << c.cooldown);
    start();
    enter_phase(c.phase);
    oSalvage* b = boss();
    b->CurrentCam = b->TargetCam = c.cam;
    b->SiphonCooldown = c.cooldown;
    move_now();
    h->run(1);
    EXPECT_EQ(b->Powerout, c.siphons);
    if (!c.siphons) {
      EXPECT_EQ(b->SiphonCam, 0);
      continue;
    }
    EXPECT_EQ(b->SiphonCam, c.cam);
    EXPECT_EQ(b->CurrentCam, c.cam) << "he stays at the breaker";
    EXPECT_TRUE(std::isinf(b->MoveTimer));
    EXPECT_EQ(b->LastAttackPoint, c.cam);
    EXPECT_TRUE(b->TargetCam == 4 || b->TargetCam == 5);
    EXPECT_EQ(b->BreakerWarnings, (std::vector<int>{3, 6, 7, 8}));
    // Each second drains two thirds of a power point and heals half a hit point.
    const double power = global::Power, hp = b->HP;
    h->run(60);
    EXPECT_NEAR(power - global::Power, 2.0 / 3, 1e-6);
    EXPECT_NEAR(b->HP - hp, 0.5, 1e-6);
  }
}

TEST_F(SalvageFight, EnteringPhaseTwoRushesHimToABreakerWhereHisNextMoveSiphons) {
  start();
  enter_phase(2);
  oSalvage* b = boss();
  EXPECT_TRUE(b->Running);
  const int breaker = b->TargetCam;
  ASSERT_TRUE(breaker == 3 || breaker == 6 || breaker == 7 || breaker == 8);
  phone()->cut();  // the phase's call would slow him down
  h->run(1);
  move_now();
  EXPECT_TRUE(h->run_until([&] { return b->CurrentCam == breaker; }, 32))
      << "at most two steps from camera 1, half a second each";
  EXPECT_FALSE(b->Running);
  EXPECT_FALSE(b->Powerout) << "the siphon waits for his next move";
  ASSERT_TRUE(h->run_until([&] { return b->Powerout; }, 600));
  EXPECT_EQ(b->SiphonCam, breaker);
}

TEST_F(SalvageFight, HisMovesTakeTheirTimeByLevelSiphonAndBreakerRoom) {
  struct Case {
    int difficulty;
    bool powerout;
    int to;
    double base;  // seconds before the 0.8 to 1.2 spread
  } cases[] = {{0, false, 2, 7}, {1, false, 2, 6},       {2, false, 2, 5},     {3, false, 2, 4},
               {1, true, 2, 3},  {1, false, 3, 6 * 1.3}, {3, true, 8, 2 * 1.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", to " << c.to);
    start([&] { global::Difficulty = c.difficulty; });
    oSalvage* b = boss();
    b->Powerout = c.powerout;  // a siphon that a blocked strike left running
    b->CurrentCam = 1;
    b->TargetCam = c.to;
    b->Running = false;
    move_now();
    h->run(1);
    ASSERT_EQ(b->CurrentCam, c.to);
    const double t = b->MoveTimer + 1.0 / 60;  // the frame's own count-down came after the move
    EXPECT_GE(t, 0.8 * c.base - 1e-9);
    EXPECT_LE(t, 1.2 * c.base + 1e-9);
  }
}

TEST_F(SalvageFight, APlayingCallAndAShutDoorSlowHimDownAndTheFlashlightSpeedsHimUp) {
  start();
  oSalvage* b = boss();
  b->CurrentCam = 2;
  b->MoveTimer = 10;
  h->run(60);
  EXPECT_NEAR(b->MoveTimer, 9, 1e-9) << "unhindered, a second a second";

  // A long clip of the caller on the air (it starts in the frame after it is queued).
  const int call = rt::audio_get_index("voc_Brevin_SalvagePhase2");
  phone()->add_soundclip(call);
  h->run(1);
  ASSERT_EQ(phone()->CurrentSound, call);
  b->MoveTimer = 10;
  h->run(60);
  EXPECT_NEAR(b->MoveTimer, 9 + 60.0 / 90, 1e-9) << "a call in phase 1 holds him a ninetieth a frame";
  b->Phase = 2;  // HP stays at 100: no phase change cuts the call
  b->MoveTimer = 10;
  h->run(60);
  EXPECT_NEAR(b->MoveTimer, 9 + 0.5, 1e-9) << "later a hundred-twentieth";
  phone()->cut();
  h->run(1);
  ASSERT_EQ(phone()->CurrentSound, rt::audio_get_index("sfxNOTHING"));

  b->CurrentCam = 5;
  global::Doors[1] = 1;
  b->MoveTimer = 10;
  h->run(60);
  EXPECT_NEAR(b->MoveTimer, 9.5, 1e-9) << "the right door shut before him";
  global::Doors[1] = 0;

  // The lit flashlight on his camera: his timer runs 2.5 times as fast and he loses a third of a point
  // (times the multiplier) a second.
  b->CurrentCam = 2;
  watch(2);
  h->press(game::input_binding(game::slot::Flashlight));
  h->run(1);
  ASSERT_TRUE(global::Flashlight);
  b->CurrentCam = 2;
  b->MoveTimer = 10;
  const double hp = b->HP;
  h->run(60);
  EXPECT_NEAR(b->MoveTimer, 10 - 2.5, 1e-9);
  EXPECT_NEAR(hp - b->HP, b->HPDrainRate / 3, 1e-9);
  EXPECT_EQ(b->Phase, 2) << "the flashlight's damage checks no phase";
}

TEST_F(SalvageFight, HisTimerReadsAsNullWhenInfinite) {
  start();
  boss()->MoveTimer = std::numeric_limits<double>::infinity();
  nlohmann::json j = nlohmann::json::parse(h->dump({"oSalvage.MoveTimer", "oSalvage.CurrentCam"}));
  EXPECT_TRUE(j["oSalvage.MoveTimer"].is_null());
  EXPECT_EQ(j["oSalvage.CurrentCam"], 1);
}

}  // namespace
}  // namespace salvagetest
