// Withered Zibbet (ID 11): after a random wait it enters the office with the monitor down, knocks the
// monitor down and keeps it there, and stands before the guard for 4 seconds while the screen flickers
// black. A guard who went without the mask for more than its limit is killed the moment the mask is off;
// otherwise it leaves and pays tokens. Also the preview of its rig, which nothing in the game places.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

// The angles of Withered Zibbet's rig in one frame, in degrees.
struct WitheredZibbetAngles {
  double legs = 0, torso = 0, head = 0, arm = 0, wires = 0;
};

// The body parts of one visit, office sprites made on layer "InFrontOf_Wall" (rt::noone once dropped).
struct WitheredZibbetParts {
  rt::InstanceId head = rt::noone, torso = rt::noone, arm = rt::noone, legs = rt::noone, wires = rt::noone;
};
// Makes the five parts, standing still at the rig's place.
WitheredZibbetParts make_withered_zibbet_parts();
// The angles of a frame of the visit: its sway by the seconds t of the stay left, and its jitter.
WitheredZibbetAngles withered_zibbet_sway(double t);
// Puts the parts that exist where the rig's angles hold them.
void place_withered_zibbet(const WitheredZibbetParts& parts, const WitheredZibbetAngles& angles);

class oWitheredZibbet : public RosterObject {
  NG_OBJECT(oWitheredZibbet, RosterObject)
 public:
  oWitheredZibbet() : RosterObject(anim::WitheredZibbet) {}

  std::string Mode = "Reset";  // "Reset", "Waiting", "Attack", "Kill"; Gnarlfang keeps out during "Attack"
  double Timer = 0;            // seconds: the wait before entering, then the attack's 4
  int Exposure = 0;            // frames of the attack without the mask
  // The body parts of a visit, oOfficeSprites (none between visits).
  rt::InstanceId Head = rt::noone, Torso = rt::noone, Arm = rt::noone, Legs = rt::noone, Wires = rt::noone;
  NG_FIELDS(Mode, Timer, Exposure)
  NG_READ_FIELDS(Head, Torso, Arm, Legs, Wires)

  static constexpr double kStareFrames = 240;
  static constexpr double kAttackSeconds = 4;

  // The frames of the attack the guard may go without the mask at a level (120 at 0 to 60 at 20); one
  // more kills.
  static double exposure_limit(int level);

 protected:
  void tick() override;
  // Jitters the parts into place while it stands in the office.
  void draw_art() override;

 private:
  void enter();
  void attack_step();
  void drop_parts();
};

// The rig of Withered Zibbet drawn at the preview's position without jitter, swaying as its clock runs.
class oWitheredZibbetTest : public rt::Instance {
  NG_OBJECT(oWitheredZibbetTest, rt::Instance)
 public:
  double T = 0;  // degrees of sway, 2 more a frame
  NG_FIELDS(T)

  void on_draw() override;
};

}  // namespace game
