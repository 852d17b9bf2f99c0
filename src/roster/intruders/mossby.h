// Mossby (ID 21): every lowering of the monitor that follows a raise brings it past the front window to
// one of the doors, where it peeks in. While that door is open its anger grows; light down its own hall
// sends it off, light down the other hall or too much anger kills. Laser doors keep it away.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMossbyHead{"sMossbyHead"};
inline const rt::SpriteRef sMossbyEar{"sMossbyEar"};

class oMossby : public RosterObject {
  NG_OBJECT(oMossby, RosterObject)
 public:
  oMossby() : RosterObject(anim::Mossby) {}

  std::string Mode = "Wait";  // "Wait", "WaitForFlip", "Window", "Door", "KILL"
  int Door = 0;               // the door it goes to: 0 left, 1 right
  double Anger = 0;           // seconds of anger at the door
  bool Move = false;          // running past the window, or fleeing
  double XSpeed = 0;          // the pose's horizontal speed a frame
  // The pose: along the run (or out from the door), up and down, the head's and the ears' turns.
  double _x = 320, _y = -2000, _angle = 30, EarAngle = 30;
  double Timer = 0;  // frames in "KILL"
  // The head and ears behind the wall, oOfficeSprites made at creation.
  rt::InstanceId Head = rt::noone, EarL = rt::noone, EarR = rt::noone;
  NG_FIELDS(Mode, Door, Anger, Move, XSpeed, _x, _y, _angle, EarAngle, Timer)
  NG_READ_FIELDS(Head, EarL, EarR)

  // The flashlight sends it off with the pointer this far from the front wall's middle, both ends out.
  static constexpr double kLightNear = 400, kLightFar = 620;
  // Frames in "KILL" before the strike; more kills.
  static constexpr double kKillFrames = 10;
  // The seconds of anger at a level (5 at 0 to 2 at 20); more kills.
  static double anger_limit(int level);

 protected:
  void reset() override;
  void tick() override;
  // Puts the head and ears where the pose holds them.
  void draw_art() override;

 private:
  // The start of a run past the window toward a random door.
  void go_to_window();
  // The light or the laser doors at its door: it flees, or the wrong hall's light dooms the guard.
  void at_door(bool lasers);
  // The anger at the door; false once it has killed (the instance is gone).
  bool angry_at_door();
  // The run, the flight and the creep back, and their ends.
  void move();
  // Its yelp as it is sent off.
  void squeal();
};

// Reads the head-and-ears table (once; start-up calls it).
void load_mossby_parts();

}  // namespace game
