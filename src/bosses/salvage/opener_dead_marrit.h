// The opening's second part, oSalvageOpener_DeadMarrit: a wire shoots in from the front wall's left edge
// and stabs Marrit; her body, six jointed wall sprites behind the wall, jerks and twitches on it, and drops
// out of the window when the wire is pulled back. It makes the boss's part before it leaves.
#pragma once

#include "office/view/office_box.h"
#include "runtime/instance.h"

namespace game {

class oSalvageOpener_DeadMarrit : public rt::Instance {
  NG_OBJECT(oSalvageOpener_DeadMarrit, rt::Instance)

  // Her torso's point on the front wall's plan, before the body's vertical offset.
  static constexpr double kTorsoX = 1389, kTorsoY = 701;
  // The wire: its length it grows toward, the length it stabs at, and where it enters (the wall's left edge).
  static constexpr double kWireReach = 40, kStabLength = 19, kWireX = 1088, kWireBelowTorso = 12;

  int Frame = 0;                         // steps since the stab
  double Percent = 0, PercentSpeed = 0;  // the pose blend: every joint's angle is proportional to it
  double YOffset = 0, YSpeed = 0;
  double ArmTwitch = 0, ArmTwitchSpeed = 0;
  double HeadTwitch = 0, HeadTwitchSpeed = 0;
  double WireLength = 0;  // the wire sprite's horizontal scale
  bool Stabbed = false, Retreating = false, Falling = false;
  rt::Ref<oOfficeSprite> LowerArm, UpperArm, Hips, Head, Torso, Wire;
  NG_FIELDS(Frame, Stabbed, Falling, WireLength)

  void on_create() override;  // the six pieces
  void on_step() override;
  void on_destroy() override;  // the pieces go with it
  void on_draw() override {}

 private:
  void lay_out();
  void move();
  void move_wire();
  void timed_events();
};

void register_salvage_opener_dead_marrit();

}  // namespace game
