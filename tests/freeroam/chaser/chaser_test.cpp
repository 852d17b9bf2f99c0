// The endoskeleton chaser through the real frame loop: what it sees and hears, its modes and the speed
// each plan walks at, its patrol groups, its footsteps, its heading, a route that fails, and the catch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "chaser_rig.h"
#include "dialogue/box/text_box.h"
#include "freeroam/maze/maze_wall.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "scenes/game_text.h"

namespace {

using namespace chasertest;
using game::oTextBox;

using ChaserSenses = ChaserRig;

// The place at a distance and a direction from (x, y).
std::array<double, 2> at(double x, double y, double dist, double dir) {
  return {x + rt::lengthdir_x(dist, dir), y + rt::lengthdir_y(dist, dir)};
}

TEST_F(ChaserSenses, TheGuardIsSeenInTheConeAndHeardByItsNoiseOnlyWithAClearLine) {
  struct Case {
    const char* what;
    double dist, dir;   // where the guard stands from the chaser, which faces 0
    double loudness;    // 0 still, 32 sneaking, 128 walking, 512 sprinting
    double cone;        // the chaser's half-angle
    bool wall_between;  // a wall's box across the line, 1 unit wide, half way
    bool sensed;
  };
  const Case cases[] = {
      {"still, behind, within 512, in plain line", 300, 180, 0, 22.5, false, false},
      {"walking, behind, within 128", 100, 180, 128, 22.5, false, true},
      {"walking, behind, beyond 128", 140, 180, 128, 22.5, false, false},
      {"sneaking, beside, within 32", 30, 90, 32, 22.5, false, true},
      {"sneaking, beside, beyond 32", 40, 90, 32, 22.5, false, false},
      {"sprinting, behind, at 500", 500, 180, 512, 22.5, false, true},
      {"sprinting at 1 unit behind a wall's box", 1, 0, 512, 45, true, false},
      {"still, ahead, with a wall between", 200, 0, 0, 45, true, false},
      {"still, ahead, at 400", 400, 0, 0, 22.5, false, true},
      {"still, ahead, at 540: its box is still 528 away", 540, 0, 0, 22.5, false, false},
      {"still, at 30 degrees, 500 away, while wandering", 500, 30, 0, 22.5, false, false},
      {"still, at 30 degrees, 500 away, while chasing", 500, 30, 0, 45, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    place_camera(0, 0);
    oMazeEnemy* e = chaser(1000, 1000);
    const auto g = at(1000, 1000, c.dist, c.dir);
    camera->x = g[0];
    camera->y = g[1];
    camera->Loudness = c.loudness;
    e->Direction = 0;
    e->SightAngle = c.cone;
    if (c.wall_between) {
      const auto mid = at(1000, 1000, c.dist / 2, c.dir);
      rt::instance_create_depth<game::oMazeWall>(mid[0], mid[1], 0, [&](game::oMazeWall* w) {
        w->image_xscale = 1.0 / 32;
        w->image_yscale = 4;
      });
    }
    EXPECT_EQ(e->senses_player(), c.sensed);
    rt::instance_destroy_all<game::oMazeWall>();
    rt::instance_destroy(e);
    rt::instance_destroy(camera);
    h.run(1);
  }
}

TEST_F(ChaserSenses, AGuardAt30DegreesIsMissedWhileWanderingAndSeenWhileChasingOrPausing) {
  struct Case {
    const char* mode;
    bool seen;
  };
  for (const Case c : {Case{"Wander", false}, Case{"Chasing", true}, Case{"Pause", true}}) {
    SCOPED_TRACE(c.mode);
    place_camera(0, 0);
    oMazeEnemy* e = chaser(1000, 1000);
    const auto g = at(1000, 1000, 500, 30);
    camera->x = g[0];
    camera->y = g[1];
    // The cone as the mode leaves it: a pause follows a chase, which set the wide cone.
    e->Mode = c.mode == std::string("Wander") ? "Wander" : "Chasing";
    h.run(1);
    e->Mode = c.mode;
    e->Frame = 0;
    h.run(1);
    EXPECT_EQ(e->SeesPlayer, c.seen);
    EXPECT_EQ(e->Mode, c.seen ? "Chasing" : "Wander");
    rt::instance_destroy(e);
    rt::instance_destroy(camera);
    h.run(1);
  }
}

using ChaserModes = ChaserRig;

TEST_F(ChaserModes, AWalkingGuardBehindIsHeardAndTheSpottingSoundPlaysOnlyFromWander) {
  place_camera(900, 1000, 0);  // facing west, away from the chaser
  oMazeEnemy* e = chaser(1000, 1000);
  rt::audio::clear_trace();
  h.run(2);
  EXPECT_EQ(e->Mode, "Wander") << "a still guard 100 units behind";
  hold(game::slot::Up);
  h.run(1);
  hold(game::slot::Up, false);
  EXPECT_EQ(e->Mode, "Chasing");
  EXPECT_EQ(started("sfxWindowScare"), 1);
  const auto trace = rt::audio::trace();
  const auto spot = std::find_if(trace.begin(), trace.end(), [](const auto& r) { return r.name == "sfxWindowScare"; });
  ASSERT_NE(spot, trace.end());
  EXPECT_EQ(spot->emitter, e->SelfEmitter);
  EXPECT_EQ(spot->gain, 4);
  EXPECT_EQ(spot->priority, 10);

  // From the pause the guard is taken up again without the sound.
  e->Mode = "Pause";
  e->Frame = 0;
  rt::audio::clear_trace();
  camera->x = 900;  // back within hearing, walking
  hold(game::slot::Up);
  h.run(1);
  hold(game::slot::Up, false);
  EXPECT_EQ(e->Mode, "Chasing");
  EXPECT_EQ(started("sfxWindowScare"), 0);
}

TEST_F(ChaserModes, AFreshSpotterKeepsItsWanderingPaceUntilItsFrame15ThenRunsAt5) {
  // On one row of cell centres, so that every plan runs straight along it.
  place_camera(1404, 1004);  // ahead of the chaser, in its cone, still
  oMazeEnemy* e = chaser(1004, 1004);
  patrol_point(1308, 1004);
  std::vector<double> moved;
  for (int f = 0; f < 17; ++f) {
    const double x0 = e->x, y0 = e->y;
    h.run(1);
    moved.push_back(std::hypot(e->x - x0, e->y - y0));
  }
  EXPECT_EQ(e->Mode, "Chasing");
  for (int f = 0; f < 15; ++f) EXPECT_NEAR(moved[static_cast<size_t>(f)], 0.5, 1e-9) << "frame " << f + 1;
  EXPECT_NEAR(moved[15], 5, 1e-9) << "the plan of frame 16 runs at the chase's speed";
  EXPECT_EQ(e->TargetX, 1404) << "toward the guard";
}

TEST_F(ChaserModes, AChaseThatLosesTheGuardWalksOutItsPathPausesAndWandersAgain) {
  place_camera(1200, 1000);
  oMazeEnemy* e = chaser(1000, 1000);
  e->Mode = "Chasing";
  e->Frame = 15;
  h.run(1);  // plans to the guard
  EXPECT_EQ(e->TargetX, 1200);
  camera->x = 3000;  // gone: out of sight and of hearing
  camera->y = 3000;
  int paused_at = -1;
  for (int f = 0; f < 200 && paused_at < 0; ++f) {
    h.run(1);
    if (e->Mode == "Pause") paused_at = f;
  }
  ASSERT_GE(paused_at, 0);
  EXPECT_LT(rt::point_distance(e->x, e->y, 1200, 1000), 16);
  h.run(30);
  EXPECT_EQ(e->Speed, 0);
  EXPECT_EQ(e->x, 1200) << "it walked out the rest of its path and stands";
  EXPECT_EQ(e->Mode, "Pause");
  h.run(40);
  EXPECT_EQ(e->Mode, "Wander") << "after 60 frames";
  EXPECT_EQ(e->SightAngle, 22.5);
}

TEST_F(ChaserModes, FootstepsComeEvery60FramesWandering15ChasingAndNeverPausing) {
  struct Case {
    const char* mode;
    int interval;  // 0: none
  };
  for (const Case c : {Case{"Wander", 60}, Case{"Chasing", 15}, Case{"Pause", 0}}) {
    SCOPED_TRACE(c.mode);
    oMazeEnemy* e = chaser(1000, 1000);  // no guard, no patrol point: it keeps its mode
    e->Mode = c.mode;
    e->TargetX = 2000;  // a chase toward a spot far off that it never reaches
    std::vector<int> steps;
    for (int f = 0; f < 60; ++f) {
      rt::audio::clear_trace();
      h.run(1);
      if (started("sfxMetalFootstep")) steps.push_back(f);
      if (c.mode == std::string("Pause")) e->Frame = 0;  // held in its pause
    }
    for (int f = 60; f < 200; ++f) {
      rt::audio::clear_trace();
      h.run(1);
      if (started("sfxMetalFootstep")) steps.push_back(f);
      if (c.mode == std::string("Pause")) e->Frame = 0;
    }
    if (c.interval == 0) {
      EXPECT_TRUE(steps.empty());
    } else {
      ASSERT_GE(steps.size(), 2u);
      for (size_t k = 1; k < steps.size(); ++k) EXPECT_EQ(steps[k] - steps[k - 1], c.interval);
    }
    rt::instance_destroy(e);
    h.run(1);
  }
}

TEST_F(ChaserModes, AChaserFacesTheWayItMovedAndZeroWhenItStood) {
  oMazeEnemy* still = chaser(1000, 1000, 5);  // no point of its group
  still->Direction = 123;
  oMazeEnemy* walker = chaser(2004, 2004);  // a cell's centre
  patrol_point(2004, 1804);                 // due north
  h.run(3);
  EXPECT_EQ(still->Direction, 0);
  EXPECT_NEAR(walker->Direction, 90, 1e-9);
}

TEST_F(ChaserModes, TheBoardShowsTheAtlasColumnOfItsWalkAndTheRowOfItsFacingToTheCamera) {
  struct Case {
    const char* what;
    const char* mode;
    double anim, direction;  // the camera stands due east, at direction 0
    int column, row, k;
  };
  const Case cases[] = {
      {"pausing stands in column 0", "Pause", 40, 0, 0, 0, 3},
      {"the walk's first picture", "Wander", 14.5, 0, 1, 0, 3},
      {"the walk's second picture", "Chasing", 15, 0, 2, 0, 3},
      {"the walk's last picture", "Wander", 59, 0, 4, 0, 3},
      {"the walk comes round at 60", "Wander", 61, 0, 1, 0, 3},
      {"facing away from the camera", "Wander", 0, 180, 1, 2, 1},
      {"facing the board's second corner", "Wander", 0, 90, 1, 1, 0},
      {"facing its first corner", "Wander", 0, 270, 1, 3, 2},
      {"a turn of 315 rounds to k 4, shown as row 1", "Wander", 0, 45, 1, 1, 4},
  };
  oMazeEnemy* e = chaser(1000, 1000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    e->Mode = c.mode;
    e->AnimFrame = c.anim;
    e->Direction = c.direction;
    const oMazeEnemy::AtlasCell cell = e->atlas_cell(1200, 1000);
    EXPECT_EQ(cell.column, c.column);
    EXPECT_EQ(cell.row, c.row);
    EXPECT_EQ(cell.k, c.k);
  }
}

using ChaserPatrols = ChaserRig;

TEST_F(ChaserPatrols, AChaserHeadsOnlyForThePointsOfItsOwnPatrolGroup) {
  const std::vector<oMinigamePatrolPoint*> group0 = {patrol_point(600, 600), patrol_point(640, 600)};
  oMinigamePatrolPoint* group1 = patrol_point(900, 900, 1);
  oMazeEnemy* a = chaser(620, 620);
  oMazeEnemy* b = chaser(620, 580);
  oMazeEnemy* c = chaser(880, 900, 1);
  std::set<double> picked0;
  for (int f = 0; f < 1200; ++f) {
    h.run(1);
    ASSERT_EQ(c->TargetX, group1->x) << "frame " << f;
    ASSERT_EQ(c->TargetY, group1->y);
    for (const oMazeEnemy* e : {a, b}) {
      const bool in_group = std::any_of(group0.begin(), group0.end(), [&](const oMinigamePatrolPoint* p) {
        return e->TargetX == p->x && e->TargetY == p->y;
      });
      ASSERT_TRUE(in_group) << "frame " << f;
      picked0.insert(e->TargetX);
    }
  }
  EXPECT_EQ(picked0.size(), 2u) << "both points of group 0 are visited";
  EXPECT_EQ(c->x, 900) << "the group-1 chaser reached its point";
}

TEST_F(ChaserPatrols, WithoutAPatrolPointOrARouteItStandsAndReplansAsItMay) {
  struct Case {
    const char* what;
    const char* mode;
    bool point_in_wall;  // else there is no point of its group at all
    int most_frame;      // the largest Frame seen: the frames between plans
  };
  const Case cases[] = {
      {"wandering with no point of its group", "Wander", false, 60},
      {"wandering to a point inside a wall", "Wander", true, 60},
      {"chasing to a spot in a wall, the guard out of sight", "Chasing", true, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall(1200, 1000);
    patrol_point(1200, 1000, c.point_in_wall ? 0 : 7);
    oMazeEnemy* e = chaser(1000, 1000);
    if (c.mode == std::string("Chasing")) {
      e->Mode = "Chasing";
      e->TargetX = 1200;
      e->TargetY = 1000;
      e->new_path();
    }
    int most = 0;
    for (int f = 0; f < 300; ++f) {
      h.run(1);
      most = std::max(most, e->Frame);
      ASSERT_EQ(e->x, 1000);
      ASSERT_EQ(e->y, 1000);
    }
    EXPECT_EQ(e->Mode, c.mode);
    EXPECT_EQ(most, c.most_frame);
    rt::instance_destroy_all<game::oMazeWall>();
    rt::instance_destroy_all<oMinigamePatrolPoint>();
    rt::instance_destroy(e);
    h.run(1);
  }
}

using ChaserCatch = ChaserRig;

TEST_F(ChaserCatch, ACatchClosesTheOpenBoxThenMakesOneBoxOneJumpscareAndDestroysEveryChaser) {
  place_camera(1000, 1000);
  auto* note = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*note, "Dazuvodezo_Active");
  const rt::InstanceId note_id = note->id();
  oMazeEnemy* first = chaser(1010, 1000);
  chaser(990, 1000);  // touching the guard as well
  chaser(1500, 1500);
  const double fx = first->x, fy = first->y;
  const rt::InstanceId first_id = first->id();
  h.run(1);
  EXPECT_EQ(rt::instance_number<oMazeEnemy>(), 0);
  EXPECT_EQ(rt::instance_number<oMinigameJumpscare>(), 1);
  ASSERT_EQ(rt::instance_number<oTextBox>(), 1);
  EXPECT_FALSE(rt::instance_exists(note_id)) << "the note the guard was reading is gone";
  EXPECT_EQ(camera->LockOnTarget, first_id);
  EXPECT_EQ(camera->LockX, fx);
  EXPECT_EQ(camera->LockY, fy);
  EXPECT_EQ(camera->LockZ, 96);
  // The scene holds the view on the spot while it lasts, the chaser gone.
  h.run(120);
  EXPECT_TRUE(camera->locked());
  EXPECT_EQ(camera->LockX, fx);
  EXPECT_EQ(camera->LockY, fy);
  EXPECT_EQ(rt::instance_number<oMinigameJumpscare>(), 1) << "it never ends by itself";
}

}  // namespace
