// The taxi of the new-game cutscene: it drives into the title diorama, eases to a stop in front of the
// camera, lets the guard's silhouette rise beside it, drives off and opens the guard's intro dialogue.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

class oTitleTaxi : public oTitleObjectParent {
  NG_OBJECT(oTitleTaxi, oTitleObjectParent)

  double Frame = 0;  // frames drawn so far; the motion and the cues read it before it is raised
  int Sprite = -1;   // sTitleTex_Taxi
  int ImageIndex = 0;
  double Height = 0;
  bool FacePlayer = false;
  // The intro's box was made: from then on, once no box is left and the menu is not closing its bars,
  // the taxi closes them so the cutscene cannot stall.
  bool IntroOpened = false;
  NG_FIELDS(Frame, Sprite, ImageIndex, Height, FacePlayer, IntroOpened)

  oTitleTaxi();
  // Plays the taxi's arrival.
  void on_create() override;
  // Starts the menu's bars when the intro box has gone without doing so.
  void on_step() override;
  // Moves, runs the cues of this frame, draws the taxi upright along the x axis and counts the frame.
  void on_draw() override;
};

// An upright picture of the new-game cutscene along the x axis, centred on (x, y), its foot at height
// and its top at height + texture height / 8 x stretch: half a title sign's size each way.
void draw_cutscene_sign(const rt::Instance& at, int sprite, int frame, double height, double stretch);

}  // namespace game
