// A route character of the title diorama: an upright picture of the evil-route (frame 0), good-route
// (frame 1) or money-route (frame 2) story character, standing only when the stored run earned it.
#pragma once

#include "runtime/instance.h"

namespace game {

class oTitle_SpecialCharacter : public rt::Instance {
  NG_OBJECT(oTitle_SpecialCharacter, rt::Instance)

  int Sprite = -1;              // sTitleTex_SpecialCharacters, a frame a character
  int ImageIndex = 0;           // which character (room data)
  double Height = 0;            // base height above the ground (room data)
  bool FacePlayer = false;      // turns square to the title camera every draw (room data)
  double Squish = 1;            // the beat's squash, set by the title stars
  double TransitionSquish = 1;  // shrinks the character away during the new-game cutscene
  NG_FIELDS(Sprite, ImageIndex, Height, FacePlayer, Squish, TransitionSquish)

  oTitle_SpecialCharacter();
  // Destroys itself at once unless the run loaded by the title camera earned it.
  void on_create() override;
  // The picture as an upright quad, stretching up as it narrows with Squish.
  void on_draw() override;
};

// Whether the character of that frame stands on the title screen, for the run values as they are.
bool special_character_stays(int image_index);

}  // namespace game
