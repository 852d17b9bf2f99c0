// The endoskeleton that hunts the guard once the mask is taken: it patrols the points of its own patrol
// group on a path grid of the walls, sees the guard in a cone and hears the guard's noise (both only with
// a clear line past the walls' boxes), runs at the guard, searches the spot where it saw the guard last
// and goes back to its patrol. Touching the guard ends the visit. Drawn as a camera-facing board.
//
// It walks the floor plane at height 0; every test works in the map and ignores heights.
#pragma once

#include <memory>
#include <string>

#include "runtime/audio/audio.h"
#include "runtime/instance.h"
#include "runtime/pathfinding.h"

namespace game {

class oMazeEnemy : public rt::Instance {
  NG_OBJECT(oMazeEnemy, rt::Instance)

 public:
  // The path grid: 500 x 500 cells of 8 units from the origin.
  static constexpr int kGridCells = 500;
  static constexpr double kGridCell = 8;

  rt::InstanceId Player = rt::noone;  // the guard's camera
  double TargetX = 0, TargetY = 0;    // where it is heading; its own place at first
  double Direction = 0;               // its heading: the way it moved in the last frame, 0 when it stood
  double SightDistance = 512;
  double SightAngle = 22.5;  // half the sight cone: 22.5 wandering, 45 chasing and pausing
  int Frame = 0;             // frames since the last plan (or since the pause began)
  int SoundFrame = 0;        // frames since the last footstep
  double AnimFrame = 0;      // the walk cycle
  double Speed = 0.5;        // the speed the next plan walks at
  std::string Mode = "Wander";  // "Wander", "Pause" or "Chasing"
  rt::AudioEmitter SelfEmitter = -1;
  int PathResetTimer = 60;  // frames until a wandering chaser plans its way again
  bool SeesPlayer = false;  // this step's sight and hearing
  int PatrolID = 0;         // its patrol group, from its spawn point
  NG_FIELDS(Player, TargetX, TargetY, Direction, SightDistance, SightAngle, Frame, SoundFrame, AnimFrame, Speed,
            Mode, SelfEmitter, PathResetTimer, SeesPlayer, PatrolID)

  // Its box, the guard, the shared grid of the walls as they stand, the emitter and the walk's start.
  void on_create() override;
  // Sight and hearing, the mode, the footsteps, the catch, the emitter's place.
  void on_step() override;
  // Walks its path, then faces the way it moved.
  void on_end_step() override;
  // The board of its atlas picture, turned to the camera.
  void on_draw() override;
  void on_clean_up() override;

  // Plans anew from here to the target at Speed and starts walking it; Frame goes back to 0. Without a
  // route it stands until the next plan.
  void new_path();
  // Whether it sees or hears the guard now (the test of each step).
  bool senses_player() const;
  // The path being walked.
  const rt::PathFollower& path() const { return follower_; }
  // The grid it plans on.
  const rt::PathGrid* grid() const { return grid_.get(); }
  // The atlas cell its board shows to a camera at (cx, cy): the column, the row from the top, and the
  // quarter turn k (0 to 4) between its heading and the board that picks the row.
  struct AtlasCell {
    int column, row, k;
  };
  AtlasCell atlas_cell(double cx, double cy) const;

 private:
  void wander();
  void pause();
  void chase();
  void footsteps();
  bool catch_player();

  std::shared_ptr<const rt::PathGrid> grid_;
  rt::PathFollower follower_;
  double start_x_ = 0, start_y_ = 0;  // where the frame began
};

}  // namespace game
