// The chosen guard's silhouette in the new-game cutscene: it rises out of the street beside the taxi.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

class oTitleGuardSilhouette : public oTitleObjectParent {
  NG_OBJECT(oTitleGuardSilhouette, oTitleObjectParent)

  int Sprite = -1;             // the silhouettes, one frame a guard; this instance's to delete
  int ImageIndex = 0;          // the guard shown
  double VerticalStretch = 0;  // how far the guard has risen, 0 to 1
  double Height = 0;
  bool FacePlayer = false;
  NG_FIELDS(Sprite, ImageIndex, VerticalStretch, Height, FacePlayer)

  // Takes the built-in silhouettes, then one per addon guard, and shows the current guard.
  void on_create() override;
  // Draws the guard upright, as tall as it has risen, then rises a tenth of the rest.
  void on_draw() override;
  void on_clean_up() override;
};

}  // namespace game
