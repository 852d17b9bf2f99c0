// The platformer boss night's heat controller: made at the night's first level start and kept to the end
// of the night. It warms the office by its rise rate while the fight runs, closes the jaw over the view
// above 35 degrees (the night controller's heat kill comes at 40), flickers the lights as level 2 opens
// and as the fight ends, and leaves for the good route's ending room after the last flicker. The guard
// cools the office at a new checkpoint and adds the death penalty when it dies.
#pragma once

#include "runtime/instance.h"

namespace game {

class oNightmare : public rt::Instance {
  NG_OBJECT(oNightmare, rt::Instance)
 public:
  // The two flicker windows: from 0 down to -0.5 as level 2 opens, from 10 down to 9.5 as the fight ends.
  static constexpr double kOpeningFlicker = 0, kEndFlicker = 10, kFlickerLength = 0.5, kIdle = 5;

  double RiseRate = 0.3;     // degrees a second added to the office temperature
  double DeathPenalty = 1;   // degrees added by each platformer death
  double GrumwaldLevel = 0;  // how far the jaw has closed, 0 open to 1 shut
  double Timer = kIdle;      // the flicker timer in seconds
  NG_FIELDS(RiseRate, DeathPenalty, GrumwaldLevel, Timer)

  // A checkpoint touched for the first time: the office back to 0 degrees.
  void checkpoint_reached();
  // A platformer death: the penalty added to the office temperature.
  void platformer_death();
  // The end of the fight: the heat off and the end flicker started.
  void end_flicker();

  void on_create() override;
  void on_step() override;
};

void register_nightmare_heat();

}  // namespace game
