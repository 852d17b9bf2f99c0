// The doors: a slab 80 units tall with the footprint of its own picture, turned about the picture's
// origin (the hinge). The swinging door turns 90 degrees counter-clockwise from its placed angle while the
// guard is near, whichever side the guard comes from, and back once the guard has gone; it stays out of
// the wall set, so the chaser's paths and sight pass its doorway. The locked door never turns and bars a
// crouching guard too; a scene changes it into a swinging door in place, which keeps its fields, so it
// swings open at once when the guard stands by it.
#pragma once

#include "freeroam/maze/maze_object.h"
#include "freeroam/maze/maze_wall.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"

namespace game {

inline const rt::SpriteRef sMazeDoor{"sMazeDoor"};
// A door's own picture: its slab seen from above, the hinge at its origin.
inline const rt::SpriteRef sMazeDoorSlab{"sMazeDoorSlab"};

// The guard's gap under which a swinging door opens, and over which it closes; between them it holds.
constexpr double kDoorOpenGap = 128, kDoorCloseGap = 196;
constexpr double kDoorTop = 80, kDoorSwing = 90, kDoorEase = 15;

// The fields and the slab both doors share.
template <class ParentT>
class MazeDoorBody : public ParentT {
 public:
  rt::Texture TextureFace = rt::kNoTexture;  // the faces along the picture's width
  rt::Texture Texture = rt::kNoTexture;      // the edges along its height
  double OriginalAngle = 0;                  // the angle as placed
  double RotationTarget = 0;                 // 0 shut, 90 open
  NG_FIELDS(TextureFace, Texture, OriginalAngle, RotationTarget)

 protected:
  // Its picture, textures and placed angle; shut.
  void set_up_door();
  // The slab's sides from 80 down to the floor, then its own picture flat at 80, at the angle of now.
  void draw_slab();
};

class oMazeDoor : public MazeDoorBody<oMaze_Object> {
  NG_OBJECT(oMazeDoor, MazeDoorBody<oMaze_Object>)

  void on_create() override;
  // Depth 80; the target from the guard's gap; the angle a fifteenth of the way to it; the slab.
  void on_draw() override;
};

class oMazeDoor_Unmoving : public MazeDoorBody<oMazeWall> {
  NG_OBJECT(oMazeDoor_Unmoving, MazeDoorBody<oMazeWall>)

  void on_create() override;
  // Depth 80 and the slab, at its placed angle.
  void on_draw() override;
};

}  // namespace game
