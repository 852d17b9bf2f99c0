// Endoskeleton (ID 5): after a random wait it rises behind the front window, wakes and stays up a few
// seconds; any use of the flashlight while it is awake soon makes it drop and attack. Left alone it
// closes its eyes and sinks back. It pays nothing.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sEndoskeleton{"sEndoskeleton"};

class oEndoskeleton : public RosterObject {
  NG_OBJECT(oEndoskeleton, RosterObject)
 public:
  oEndoskeleton() : RosterObject(anim::Endoskeleton) {}

  std::string Mode = "Down";         // "Down", "Readying", "Active", "Returning", "Kill"
  double SpriteFrame = 0;            // frame of sEndoskeleton: 0 resting to 3 fully awake
  double LeewayFrames = 0;           // flashlight frames times its power since it last woke
  double BaseX = 1344, BaseY = 736;  // the body's position when fully up
  double TargetY = 0;                // the height the body moves toward
  rt::InstanceId Body = rt::noone;   // its oOfficeSprite behind the front wall
  NG_FIELDS(Mode, SpriteFrame, LeewayFrames, BaseX, BaseY, TargetY)
  NG_READ_FIELDS(Body)

  // The flashlight use it takes while awake at a level, in frames times power: 30 -> 15 by level.
  double leeway(int level) const;
  // The frames it stays awake at a level: 120 + 3 x level.
  static double up_frames(int level) { return 120 + 3.0 * level; }
  // The height of the body when hidden below the window (a body's height under BaseY).
  double hidden_y() const;

 protected:
  void reset() override;
  void tick() override;

 private:
  void move_body();
};

}  // namespace game
