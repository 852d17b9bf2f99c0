// The pictures lying flat: floor tiles at their Height, floor decals just over the floor (the hatchet's a
// little higher), the ceiling spread over the whole location, and the vent openings, shown on the floor
// and again at the duct's top. Each is its own picture drawn flat at its depth.
#pragma once

#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMazeFloor{"sMazeFloor"};
inline const rt::SpriteRef sMazeFloorDecor{"sMazeFloorDecor"};
inline const rt::SpriteRef sMazeDecor_Hatchet{"sMazeDecor_Hatchet"};
inline const rt::SpriteRef sMazeVentOpening{"sMazeVentOpening"};

class oMazeFloor : public oMaze_Object {
  NG_OBJECT(oMazeFloor, oMaze_Object)

  double Height = 0;  // its z
  NG_FIELDS(Height)

  void on_create() override;
  void on_step() override;
};

class oMazeFloorDecoration : public oMaze_Object {
  NG_OBJECT(oMazeFloorDecoration, oMaze_Object)

  void on_create() override;
  void on_step() override;
  // Its picture through the transparency shader.
  void on_draw() override;

 protected:
  virtual double lift() const { return 1; }
};

// The hatchet lying on the floor; while one exists the hatchet has not been taken.
class oMazeFloorDecoration_Hatchet : public oMazeFloorDecoration {
  NG_OBJECT(oMazeFloorDecoration_Hatchet, oMazeFloorDecoration)

  void on_create() override;

 protected:
  double lift() const override { return 4; }
};

class oMazeCeiling : public oMaze_Object {
  NG_OBJECT(oMazeCeiling, oMaze_Object)

  static constexpr double kCentre = 3200, kScale = 200;

  void on_create() override;
  // At (3200, 3200), scaled 200 times, at the ceiling's height of the room.
  void on_step() override;
};

// The floor under a vent opening, made by the opening: it marks the opening's place and shape and draws
// nothing of its own (the opening draws its picture there).
class oMazeFloor_Vent : public oMaze_Object {
  NG_OBJECT(oMazeFloor_Vent, oMaze_Object)

  void on_draw() override {}
};

class oMazeVent : public oMaze_Object {
  NG_OBJECT(oMazeVent, oMaze_Object)

  // Its picture, depth 32 and its floor piece.
  void on_create() override;
  // Its picture at z 0, then at z 32.
  void on_draw() override;
};

// The ceiling's height in a room: 192 in the tall location, 128 elsewhere.
double maze_ceiling_height();

}  // namespace game
