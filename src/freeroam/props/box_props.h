// The plain box props: a box with a cover (or an underside), four sides and perhaps a back, each
// type's extents and texture points one row of data/box_props.json, drawn by one family.
//   solid:        oMazeProp_Chair, oMazeProp_Bed, oMazeProp_BedThin, oMazeProp_Fridge, oMazeProp_Oven,
//                 oMazeProp_KitchenCounter
//   walk-through: oMazeProp_KitchenCupboard (it hangs from 72 to 120, over the guard's head)
#pragma once

#include <optional>
#include <string>

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_sets.h"

namespace game {

// One row of the table.
struct BoxPropRow {
  std::string texture;             // the picture's name
  bool scaled = false;             // a and b times the placed scales
  double a0 = -16, a1 = 16, b0 = -16, b1 = 16, c0 = 0, c1 = 32;
  std::optional<FlatUV> cover;     // horizontal at c1
  std::optional<FlatUV> underside;  // horizontal at c0
  UprightUV long_sides = kTexelSide;  // the -b and +b sides
  UprightUV end_sides = kTexelSide;   // the left and right sides
  bool u_per_scale = false;        // the long sides' uE times sx: the picture once per 32 units
  std::optional<double> back_c0, back_c1;
  UprightUV back = kTexelSide;     // standing on the +b edge, from (left, bottom) to (right, bottom)
  bool shader = true;
};

// The row of a type; null for a type the table does not list.
const BoxPropRow* box_prop_row(const std::string& type);
void load_box_props();

// The family: its row found at creation by its type's name.
template <class SetT>
class MazeTableBox : public MazeBoxProp<SetT> {
 public:
  void on_create() override;
  // Depth := Height; the box, then the back, in one buffer.
  void on_draw() override;

 private:
  const BoxPropRow* row_ = nullptr;
  int sprite_ = -1;
};

class oMazeProp_Chair : public MazeTableBox<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Chair, MazeTableBox<oMaze_PropSolid>)
};
class oMazeProp_Bed : public MazeTableBox<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Bed, MazeTableBox<oMaze_PropSolid>)
};
class oMazeProp_BedThin : public MazeTableBox<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_BedThin, MazeTableBox<oMaze_PropSolid>)
};
class oMazeProp_Fridge : public MazeTableBox<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Fridge, MazeTableBox<oMaze_PropSolid>)
};
class oMazeProp_Oven : public MazeTableBox<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Oven, MazeTableBox<oMaze_PropSolid>)
};
class oMazeProp_KitchenCounter : public MazeTableBox<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_KitchenCounter, MazeTableBox<oMaze_PropSolid>)
};
class oMazeProp_KitchenCupboard : public MazeTableBox<oMaze_PropWalkthrough> {
  NG_OBJECT(oMazeProp_KitchenCupboard, MazeTableBox<oMaze_PropWalkthrough>)
};

}  // namespace game
