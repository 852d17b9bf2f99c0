// The plain boxes with a picture on their front (solid): the speaker and the two monitors. Each is the
// rectangle of its own picture as placed (scaled about the picture's origin), turned half round when
// placed so its front faces +y at angle 0, with its four sides from its top down to its Height and its
// own picture laid flat on top. Their pictures and heights are rows of data/faced_boxes.json.
#pragma once

#include <optional>
#include <string>

#include "freeroam/props/prop_sets.h"
#include "runtime/gfx/draw.h"

namespace game {

// One row: the own picture (footprint and top), the front's and the other sides' pictures, and the
// height above the base (none: the own picture's height times the vertical scale).
struct FacedBoxRow {
  std::string picture, face, side;
  std::optional<double> tall;
};
// The row of a type (null for a type the table lacks).
const FacedBoxRow* faced_box_row(const std::string& type);
// Reads the table at start-up, so that a damaged file is reported once.
void load_faced_boxes();

// A faced box of the type's row.
class MazeFacedBox : public oMaze_PropSolid {
  NG_OBJECT(MazeFacedBox, oMaze_PropSolid)

  double Height = 0;                         // the base height
  rt::Texture TextureFace = rt::kNoTexture;  // frame 0 of the front picture
  rt::Texture Texture = rt::kNoTexture;      // frame 0 of the side picture
  NG_FIELDS(Height, TextureFace, Texture)

  // The row's pictures, the angle turned by 180.
  void on_create() override;
  // Depth := the top height; the sides through the kit's box sides, the own picture flat on top.
  void on_draw() override;
  // The top's height above the floor.
  double top_height() const;

 private:
  const FacedBoxRow* row_ = nullptr;
};

class oMazeProp_Speaker : public MazeFacedBox {
  NG_OBJECT(oMazeProp_Speaker, MazeFacedBox)
};
class oMazeProp_MonitorTiny : public MazeFacedBox {
  NG_OBJECT(oMazeProp_MonitorTiny, MazeFacedBox)
};
class oMazeProp_Monitor : public MazeFacedBox {
  NG_OBJECT(oMazeProp_Monitor, MazeFacedBox)
};

}  // namespace game
