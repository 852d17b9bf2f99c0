// The upright pictures: one vertical quad of a picture standing on Height, centred on the instance along
// its angle, one unit per pixel of the picture. Flats bar the way (the boards over a passage, the round
// stages' rings of empty pictures); invisible walls are flats that draw nothing; vent seals close the vents
// once the Dazuvodezo has been roused; signs and posters are decoration only.
#pragma once

#include "freeroam/maze/maze_object.h"
#include "freeroam/maze/maze_wall.h"
#include "frontend/diorama/sprite_field.h"
#include "office/props/garlands.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMazeTex_VentSeal{"sMazeTex_VentSeal"};
inline const rt::SpriteRef sMazeDecor_Boards{"sMazeDecor_Boards"};
inline const rt::SpriteRef sMazeDecor_MarvaneBox{"sMazeDecor_MarvaneBox"};
inline const rt::SpriteRef sMazeNothing{"sNOTHING"};
// The own shape of the upright pictures and strips: 32 wide, so that a scale of width / 32 makes it one
// unit per pixel of the picture shown; thin, centred on its origin.
inline const rt::SpriteRef sMazeFlatShape{"sMazeFlatShape"};

// The fields every upright picture takes from the room.
struct UprightFields {
  double Height = 0;  // z of the picture's lower edge
  bool FacePlayer = false;
};

class oMazeWall_Flat : public oMazeWall {
  NG_OBJECT(oMazeWall_Flat, oMazeWall)

  SpriteField Sprite{sMazeWall};  // the picture shown; sNOTHING shows none
  double Height = 0;              // z of its lower edge
  bool FacePlayer = false;        // turn square to the guard in every draw
  NG_FIELDS(Sprite, Height, FacePlayer)

  void on_create() override;
  void on_draw() override;
};

// A flat that never draws, so its scale stays as placed: a collider only.
class oMazeWall_Invisible : public oMazeWall {
  NG_OBJECT(oMazeWall_Invisible, oMazeWall)

  SpriteField Sprite{sMazeWall};
  double Height = 0;
  bool FacePlayer = false;
  NG_FIELDS(Sprite, Height, FacePlayer)

  void on_create() override;
  void on_draw() override {}
};

// A flat of the vent seal's picture that stands outside the location, at (-32, -32), until the Dazuvodezo
// has been roused and at its placed position from then on, following the flag after each draw.
class oMazeWall_VentSeal : public oMazeWall {
  NG_OBJECT(oMazeWall_VentSeal, oMazeWall)

  static constexpr double kAway = -32;

  SpriteField Sprite{sMazeTex_VentSeal};
  double Height = 0;
  bool FacePlayer = false;
  double OriginalX = 0, OriginalY = 0;  // its position as placed
  NG_FIELDS(Sprite, Height, FacePlayer, OriginalX, OriginalY)

  void on_create() override;
  void on_draw() override;
};

// A sign shows the frame ImageIndex of its picture, half the picture's width to each side.
class oMazeSign : public oMaze_Object {
  NG_OBJECT(oMazeSign, oMaze_Object)

  SpriteField Sprite{sMazeWall};
  double Height = 0;
  bool FacePlayer = false;
  double ImageIndex = 0;  // the frame of Sprite
  NG_FIELDS(Sprite, Height, FacePlayer, ImageIndex)

  void on_create() override;
  void on_draw() override;
};

// A sign that stands one unit off the face of the wall it hangs on, moved at creation.
class oMazeSign_Poster : public oMazeSign {
  NG_OBJECT(oMazeSign_Poster, oMazeSign)

  void on_create() override;
};

// Whether the Dazuvodezo of the location has been roused; a location without one counts as not roused.
bool dazuvodezo_roused();

}  // namespace game
