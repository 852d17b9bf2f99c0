// The extras' concept-art page, oExtras_ConceptArtGallery: a panel sliding in from the left with the
// list of the 90 pieces, their "new" badges and the selected piece's description; the selected image
// large on the right, fitted into 404 x 344 and animated when it has several frames. A click on the
// image enters the viewing mode: the panel slides away, the wheel zooms around the pointer (never past
// the image's own size) and the right button pans; any click leaves it. Locked pieces show a locked
// row and can't be selected; what unlocks each is worked out once, when the page opens.
#pragma once

#include <string>
#include <vector>

#include "extras/hub/extras_list.h"
#include "extras/hub/extras_page.h"

namespace game {

// One entry of the page's list; entry 0 is the blank selection the page opens with.
struct ConceptArtEntry {
  int Image = -1;  // sprite
  std::string Name, Description;
  bool Unlocked = false;
};

class oExtras_ConceptArtGallery : public oExtrasPage {
  NG_OBJECT(oExtras_ConceptArtGallery, oExtrasPage)

  std::vector<ConceptArtEntry> ConceptArt;  // 91 entries
  int Selected = 0;
  double OptionsOffset = 0;  // the list's scroll in pixels
  bool OptionsDragged = false;
  int PreviousImage = -1;  // shrinking away after a change of selection
  double PreviousImageSize = 0;
  double ImageSize = 0;  // the selected image's fitted scale, eased toward the fit
  double DefaultImageX = 430, ImageX = 430;
  double ImageOffsetX = 0, ImageOffsetY = 0, ImageOffsetSize = 0;  // pan and added zoom
  bool ViewMode = false;
  double LastMouseX = 0, LastMouseY = 0;
  double Frame = 0;  // +1 a GUI draw; the image's frame is Frame / 5
  NG_FIELDS(Selected, OptionsOffset, OptionsDragged, PreviousImageSize, ImageSize, DefaultImageX, ImageX,
            ImageOffsetX, ImageOffsetY, ImageOffsetSize, ViewMode, LastMouseX, LastMouseY, Frame)

  // The entries with their unlocks, the fields, the art's texture group.
  void on_create() override;
  // The list surface freed, the texture group let go.
  void on_clean_up() override;
  // Panel, list, scroll bar, description, buttons, previous and next, back, the viewing mode's switch and
  // the movement, in that order.
  void on_draw() override;
  // The previous and the selected image over everything the room draws.
  void on_gui() override;

  // The unlock flag of an animatronic; of a list: every one of them (true for an empty list).
  bool has(int id) const;
  bool has(const std::vector<int>& ids) const;
  // Selects an entry: the image shrinks away and the new one grows in, its badge goes, the bump plays.
  // It does not look at the lock.
  void switch_page(int index);
  // The entry's badge flag (the records' "new" flag of that piece).
  static bool badge(int index);

 private:
  extras::RowList options_{192, 140, 196, 192};
  bool loaded_ = false;
  void step_selection(int dir);
  void follow_selection();
  void move();
};

// Reads the pieces' table and registers the page (once per process).
void register_concept_art_gallery();

}  // namespace game
