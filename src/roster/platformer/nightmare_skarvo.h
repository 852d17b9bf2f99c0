// Nightmare Skarvo (ID 54): a hooked arm in front of the office wall carries a two-digit countdown; at
// zero he drops in head first and for two seconds every frame without the mask is his attack.
#pragma once

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oNightmareSkarvo : public RosterObject {
  NG_OBJECT(oNightmareSkarvo, RosterObject)
 public:
  static constexpr int kIdle = 99999;       // Countdown while he is idle
  static constexpr int kVisitFrames = 120;  // frames of a visit after the drop
  static constexpr int kLastTen = 600;      // the last ten seconds of a countdown, in frames

  oNightmareSkarvo() : RosterObject(anim::NightmareSkarvo, Level::OwnField) {}

  int Countdown = 2100;                                        // frames to his drop
  int EntranceAnimFrame = 999;                                 // frames since he dropped in
  double BodyOffset = -208, BodySpeed = 0, BodyTarget = -208;  // 0 = in view
  double HeadOffset = -208, HeadSpeed = 0, HeadTarget = -208;  // 128 = in view
  double HeadRotation = 0, HeadRotationSpeed = 0;
  double ArmOffset = -512, ArmSpeed = 0, ArmTarget = 0;  // 0 hanging, -512 pulled up
  rt::InstanceId Head = rt::noone, Body = rt::noone, NumOnes = rt::noone, NumTens = rt::noone,
                 Hook = rt::noone, MidArm = rt::noone, UpperArm = rt::noone;
  rt::SoundId TickdownSound = -1;
  NG_FIELDS(Countdown, EntranceAnimFrame, BodyOffset, BodySpeed, BodyTarget, HeadOffset, HeadSpeed,
            HeadTarget, HeadRotation, HeadRotationSpeed, ArmOffset, ArmSpeed, ArmTarget)
  NG_READ_FIELDS(Head, Body, NumOnes, NumTens, Hook, MidArm, UpperArm, TickdownSound)

  // A new countdown by level: round(35 -> 15) seconds.
  void set_countdown();
  // The seconds the digits show.
  int shown_seconds() const { return static_cast<int>(std::ceil(Countdown / 60.0)); }

 protected:
  void reset() override;
  void tick() override;

 private:
  void count_down();
  void drop();
  void place_parts();
};

}  // namespace game
