// Vespereen (ID 24): a puppet that drops in front of the left or the right wall, swings there and is
// yanked up again, each visit on the other wall; looking at it once its face has turned angers it.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oVespereen : public RosterObject {
  NG_OBJECT(oVespereen, RosterObject)
 public:
  // The walls' centres on the flat plan are 1344 + kWallOffset x Side.
  static constexpr double kWallOffset = 512;
  // Height while it hangs out of sight, and where a descent starts from.
  static constexpr double kHidden = -600, kTop = -512;

  oVespereen() : RosterObject(anim::Vespereen) {}

  std::string Mode = "Idle";  // "Idle", "Descend", "Return"
  double Timer = 0;           // frames in the mode, counted only at a level above 0
  double Aggro = 0;           // the visit's anger; above 1 it kills
  double Height = kHidden;    // the torso's offset from the top of the walls
  double SwingTimer = 0;      // the swing's phase in degrees
  double ReturnDegree = 1;    // the arms' lag behind the swing, easing to 0 on the way up
  double BounceFrame = 900;   // the head's bounce phase; 900 is at rest
  int HeadState = 1;          // 1 face turned away, 0 turned to the guard
  double ArmSquish = 20;
  double Angle = 0;
  bool LookedAt = false;
  // The visit's six office parts on "InFrontOf_Wall", or noone while it is idle.
  rt::InstanceId Head = rt::noone, Torso = rt::noone, ArmL = rt::noone, ArmR = rt::noone, HandL = rt::noone,
                 HandR = rt::noone;
  NG_FIELDS(Mode, Timer, Aggro, Height, SwingTimer, ReturnDegree, BounceFrame, HeadState, ArmSquish, Angle,
            LookedAt)
  NG_READ_FIELDS(Head, Torso, ArmL, ArmR, HandL, HandR)

  // The head's sway below the torso for a swing phase and bounce phase. The damping's divisor is held at
  // 0.4 or more: at the start of a swing it would reach 0 and throw the head off to infinity.
  static double head_swing(double swing_timer, double bounce_frame);
  // Frames of a descent before it is pulled up; seconds of looking that anger it to the full.
  double stay_frames() const { return 60 * by_level(4, 8); }
  double look_allowance() const { return by_level(2.5, 1.25); }
  // Frames of waiting between visits.
  double wait_frames() const { return (45 - 1.5 * AI) * RandomValue * 60; }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  void begin_descent();
  void end_visit();
  void place_rig(double head_swing);
  void destroy_parts();

  rt::SoundId garble_ = -1;
  // The rig's angles of the frame, as the parts are turned.
  double head_angle_ = 0, arm_l_angle_ = 0, arm_r_angle_ = 0, hand_l_angle_ = 0, hand_r_angle_ = 0;
};

}  // namespace game
