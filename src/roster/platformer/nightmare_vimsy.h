// Nightmare Vimsy (ID 53): after a wait she walks past the office window holding a cupcake; halfway she
// turns her head toward the office, and half a second of looking at a guard without the mask is her
// attack.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oNightmareVimsy : public RosterObject {
  NG_OBJECT(oNightmareVimsy, RosterObject)
 public:
  static constexpr double kWalkFrames = 680;  // the walk's length; 1 plan px a frame
  static constexpr double kStartX = 896;      // the torso's x at the walk's first frame

  oNightmareVimsy() : RosterObject(anim::NightmareVimsy, Level::OwnField) {}

  bool Frozen = false;                       // set by the platformer host; pauses the wait
  double WaitTime = 0;                       // seconds to the next walk; drawn by the first step
  bool Reset = true;                         // a new wait is to be drawn
  double Cur_HeadB = 0, CurSpeed_HeadB = 0;  // the head's dip spring
  bool HeadTurned = false;                   // her head faces the office
  bool HeadTurning = false;                  // a turn is under way
  double KillTimer = 0;                      // looking time at an unmasked guard; past 1 is the attack
  rt::InstanceId Head = rt::noone, Arm = rt::noone, Torso = rt::noone, Cupcake = rt::noone;
  NG_FIELDS(Frozen, WaitTime, Reset, Cur_HeadB, CurSpeed_HeadB, HeadTurned, HeadTurning, KillTimer)
  NG_READ_FIELDS(Head, Arm, Torso, Cupcake)

  // The walk frames at which her head turns toward the office and back.
  int turn_frame() const { return 300 - 2 * AI; }
  int turn_back_frame() const { return 430 + 2 * AI; }

 protected:
  void reset() override;
  void tick() override;

 private:
  // The four parts at the pose of the walk's frame.
  void place_parts();
};

}  // namespace game
