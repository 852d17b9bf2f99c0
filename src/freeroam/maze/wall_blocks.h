// The other wall blocks, each a plain wall with its own heights and textures: the dark wall, the table,
// the stage, the office table, the shelf wall and the window wall. All stop a crouching guard.
#pragma once

#include "freeroam/maze/maze_wall.h"

namespace game {

inline const rt::SpriteRef sMazeTex_TableCloth{"sMazeTex_TableCloth"};
inline const rt::SpriteRef sMazeTex_OfficeTable{"sMazeTex_OfficeTable"};
inline const rt::SpriteRef sMazeTex_ShelfWall{"sMazeTex_ShelfWall"};
inline const rt::SpriteRef sMazeTex_WallBottom{"sMazeTex_WallBottom"};
inline const rt::SpriteRef sMazeTex_WallTop{"sMazeTex_WallTop"};

// The height of the table, stage, office-table and vent blocks, the sill of a window and its lintel.
constexpr double kMazeTableTop = 32, kMazeShelfTop = 56, kMazeLintel = 96;

// A floor-to-ceiling block of the ceiling's dark texture.
class oMazeWall_Dark : public oMazeWall {
  NG_OBJECT(oMazeWall_Dark, oMazeWall)
  void on_create() override;
};

// A block 32 tall: its sides in the texture the type names, its top at 32.
class oMazeWall_Table : public oMazeWall {
  NG_OBJECT(oMazeWall_Table, oMazeWall)
  void on_create() override;
  void on_draw() override;

 protected:
  virtual int side_sprite() const;
};

class oMazeWall_Stage : public oMazeWall_Table {
  NG_OBJECT(oMazeWall_Stage, oMazeWall_Table)

 protected:
  int side_sprite() const override;
};

// A desk 32 tall: the office-table picture across its long north and south faces once per 96 units, the
// dark texture on its ends, the dark texture as its own picture.
class oMazeWall_OfficeTable : public oMazeWall {
  NG_OBJECT(oMazeWall_OfficeTable, oMazeWall)
  void on_create() override;
  void on_draw() override;
};

// A shelf wall 56 tall, its texture repeated once per 16 units.
class oMazeWall_Shelf : public oMazeWall {
  NG_OBJECT(oMazeWall_Shelf, oMazeWall)
  void on_create() override;
  void on_draw() override;
};

// A wall with an opening from 32 to 96: a lower block up to the sill and an upper block from the lintel
// to the ceiling, each texture stretched once over its own 32 units. Its own picture is the sill.
class oMazeWall_Window : public oMazeWall {
  NG_OBJECT(oMazeWall_Window, oMazeWall)
  void on_draw() override;
};

}  // namespace game
