// What the three stage walkers share: a stage named by text with a frame counter, a wait that the level
// shortens, the doorway's limits, and their camera pictures by stage, side and camera.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "roster/stage/stage_data.h"

namespace game {

class StageWalker : public RosterObject {
 public:
  using Parent = RosterObject;  // where the field lists above this one are found
  std::string Stage = "ShowStage";
  double WaitTime = 90;  // frames of a timed stage, recomputed every frame
  NG_FIELDS(Stage, WaitTime)

  // The camera picture's depth is set here, after every step, so a camera shows the right overlap from
  // its first frame.
  void on_end_step() override;

 protected:
  explicit StageWalker(int id) : RosterObject(id) {}

  void reset() override;
  void tick() final;
  // The stage's own step; true when it attacked, and the tick ends there.
  virtual bool walk() = 0;
  // After the frame count (the eyes follow the stage).
  virtual void settle() {}
  // Draws one of its camera pictures on the camera shown.
  virtual void draw_picture(const WalkerArt& art) = 0;
  void draw_art() override;

  // A change of stage, its counter at frame.
  void go(const char* stage, double frame = 0);
  bool in(const char* stage) const { return Stage == stage; }
  bool waited() const { return Frame > WaitTime; }
  // Time to go in from the doorway: the wait is over, or the monitor has been up for the walker's limit.
  bool doorway_over() const;
  const WalkerParams& params() const { return walker_params(ID); }
  // A sound placed at (dx, dy) from the guard.
  static void sound_at(int sound, double dx, double dy, double gain);
  // Static on two cameras (or one, given twice).
  static void static_on(int cam_a, int cam_b);
};

}  // namespace game
