// The rig of the chaser's tests: the booted game in a plain room (the location camera's rig), with
// chasers, patrol points and walls made as a location places them, and the sounds the chasers start.
#pragma once

#include <string>

#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/chaser/minigame_jumpscare.h"
#include "freeroam/chaser/minigame_patrol_point.h"
#include "freeroam/maze_rig.h"
#include "runtime/audio/audio.h"

namespace chasertest {

using game::oMazeEnemy;
using game::oMinigameJumpscare;
using game::oMinigamePatrolPoint;

class ChaserRig : public mazetest::MazeRig {
 protected:
  explicit ChaserRig(bool gl = false) : MazeRig(gl) {}

  oMazeEnemy* chaser(double x, double y, int patrol = 0) {
    auto* c = rt::instance_create_depth<oMazeEnemy>(x, y, 0);
    c->PatrolID = patrol;
    return c;
  }
  oMinigamePatrolPoint* patrol_point(double x, double y, int patrol = 0) {
    auto* p = rt::instance_create_depth<oMinigamePatrolPoint>(x, y, 0);
    p->PatrolID = patrol;
    return p;
  }
  // Starts of a sound since the trace was last cleared.
  static int started(const std::string& name) {
    int n = 0;
    for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
    return n;
  }
};

}  // namespace chasertest
