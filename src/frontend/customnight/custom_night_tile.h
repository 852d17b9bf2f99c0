// A roster tile of the custom-night menu: one animatronic's face over a strip with minus, plus and its
// level. A click on the face switches the level between 0 and 20; a held button steps it once and then,
// after a pause, every second frame. Hovering shows the animatronic's name and mechanics in the window.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oCustomNightTile : public rt::Instance {
  NG_OBJECT(oCustomNightTile, rt::Instance)
 public:
  // The animatronic ID shown, the index into global::AILevels.
  int TileID = 0;
  // Frames the left button has been held, 0 while it is up.
  int ClickFrame = 0;
  NG_FIELDS(TileID, ClickFrame)

  // Moves from the slot corner it is created at to its reference point, the strip's top-left corner.
  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // The highest level the tile allows now: 21 for an SP character while the SP cheat is on, else 20.
  int limit() const;
  // The tile takes clicks: its ID is unlocked and it is not an extra character hidden by the cheat.
  bool usable() const;
  // The pointer lies over the face or the strip of a tile that shows its text.
  bool hovered() const;
  // What the description window says while the tile is hovered.
  std::string hover_text() const;

  // The layers of a tile's picture, back to front: the strip, the counter, the base, the coloured face
  // (level above 0) and the grey one (level 0); each draws nothing where it does not apply.
  static constexpr int kStripLayer = 0, kCounterLayer = 1, kBaseLayer = 2, kActiveFaceLayer = 3,
                       kGreyFaceLayer = 4, kLayers = 5;
  // Draws one layer of the tile.
  void draw_layer(int layer) const;
  // Hovered in the last step: the tile stands in front of the panels and draws itself.
  bool Forward = false;

 private:
  int level() const;
  void set_level(int level);
};

}  // namespace game
