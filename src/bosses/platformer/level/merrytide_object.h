// The platformer's level objects: every piece a level is built of (walls, hazards, platforms, enemies,
// checkpoints, zones, the guard) and the two made during play (the puff, the respawner) is one of the
// family oMerrytideObject. The host draws the family onto the handheld screen at each object's position
// plus its draw offset, and a level change removes the family as one set. Level objects draw nothing in
// the room themselves and run their own frames (image_speed 0).
#pragma once

#include "runtime/instance.h"

namespace game {

class oMerrytideObject : public rt::Instance {
  NG_OBJECT(oMerrytideObject, rt::Instance)
 public:
  double OriginalX = 0, OriginalY = 0;  // the creation position, which level files record
  double XOffset = 0, YOffset = 0;      // the draw offset in pixels (a shake)
  NG_FIELDS(OriginalX, OriginalY, XOffset, YOffset)

  // Every level-object type runs this first.
  void on_create() override;
  void on_draw() override {}
};

// Solid things: the ground of walking enemies and of the guard's airborne test, and what platforms push
// against. No code of its own.
class oMTD_WallParent : public oMerrytideObject {
  NG_OBJECT(oMTD_WallParent, oMerrytideObject)
};

// Things that moving platforms carry and push. A push that leaves one inside a platform or a wall marks it
// crushed: its HP goes to 0 and nothing else happens.
class oMTD_PhysicsObject : public oMerrytideObject {
  NG_OBJECT(oMTD_PhysicsObject, oMerrytideObject)
 public:
  double HP = 1;
  NG_FIELDS(HP)
};

}  // namespace game
