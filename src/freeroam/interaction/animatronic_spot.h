// An animatronic standing in a location as a flat, gently breathing cut-out that always turns to the
// guard: an interaction point whose key is the animatronic's display name, which opens its salvage offer.
// The location guide (AnimatronicID 49) and the shopkeeper (48) are spots of the same kind; 0 to 47 are
// the roster's animatronics. The number picks the atlas tile and the height.
#pragma once

#include "freeroam/billboard_heights.h"
#include "freeroam/interaction/interaction_point.h"
#include "frontend/diorama/sprite_field.h"

namespace game {

class oInteraction_Animatronic : public oInteractionPoint {
  NG_OBJECT(oInteraction_Animatronic, oInteractionPoint)

 public:
  int AnimatronicID = 0;   // the animatronic shown: its atlas tile and its height
  double DepthOffset = 0;  // how high the cut-out's foot stands above the floor
  SpriteField Sprite;      // its width sets the spot's horizontal scale (width / 32); sMazeTobbin by default
  double Frame = 0;        // breathing clock in seconds
  NG_FIELDS(AnimatronicID, DepthOffset, Sprite, Frame)

  oInteraction_Animatronic();
  // Height becomes DepthOffset plus the table's height of AnimatronicID, whatever the room set.
  void on_create() override;
  // Turns to the guard and draws its tile breathing; nothing once marked "Destroy".
  void on_draw() override;
};

}  // namespace game
