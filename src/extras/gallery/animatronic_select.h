// The character gallery's grid, oExtras_AnimatronicSelect: the extras hub's first page. One face tile per
// gallery entry, ten a row, in gallery order: the 70 animatronic IDs (a locked one keeps its cell as a
// dark silhouette), the three bonus entries (a locked one takes no cell) and one per addon guard. Tiles
// wobble and grow in; an unlocked one is outlined and named under the pointer, shows a "new" badge until
// its entry is first viewed, and opens the entry viewer on a click. The top bar holds the back button,
// the title and the hovered name. The page keeps the hub's protocol (extras_page.h).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "extras/hub/extras_page.h"

namespace game {

class oExtras_AnimatronicSelect : public oExtrasPage {
  NG_OBJECT(oExtras_AnimatronicSelect, oExtrasPage)

  double Timer = 0;    // the wobble's phase in degrees, 4 a frame
  double YOffset = 0;  // how far the grid is scrolled
  bool BarDragged = false;
  int TileIcons = -1;  // the face strip with the addon guards' icons behind it: frame i is entry i's
  bool IncludeFan = false, IncludeEbbert = false, IncludeMarvane = false;
  std::vector<bool> UnlockedArray;  // by gallery index, as the records stood at opening
  std::vector<std::array<std::string, 2>>
      NamesArray;       // [name, text] by gallery index; the name labels a hover
  int VanillaNum = 69;  // the highest gallery index that shows and clears a "new" badge
  NG_FIELDS(Timer, YOffset, BarDragged, IncludeFan, IncludeEbbert, IncludeMarvane, UnlockedArray, VanillaNum)
  NG_READ_FIELDS(TileIcons, NamesArray)

  // The portraits' texture group begun, the addon guards' extras information read (a damaged file reports
  // itself here), the icon strip and the unlock and name lists.
  void on_create() override;
  // The texture group let go and the icon strip deleted.
  void on_clean_up() override;
  // The portraits' loading, growth, the scroll bar, the tiles, the wobble, the top bar, the back check and
  // the removal.
  void on_draw() override;

  // How many grid rows the shown entries fill.
  int rows() const;
  // The scroll content's height: a row more than the entries fill.
  double content_height() const;
  // Where entry i's tile stands before its wobble (its top-left corner), or false when it has no cell.
  bool cell_of(int i, double& x, double& y) const;
  // The hover label of this frame ("" when no unlocked tile is hovered while the page is active).
  const std::string& hover_label() const { return label_; }

 private:
  std::string label_;
  bool portraits_ready_ = false;
  void draw_tile(int i, double x, double y);
  void draw_top_bar();
  void open_entry(int i);
};

void register_animatronic_select();

}  // namespace game
