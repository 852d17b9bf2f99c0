// The goal zone: a rectangle of its scaled 16 x 16 sprite, from its top left corner. The guard walks
// itself 32 pixels into it, then starts the kid's talk or, on the last level, ends the fight. On the
// handheld the host draws the level's kid 128 right of and 112 below its position and leaves the zone out;
// drawn in a room (the layout rooms) it shows the first kid there, then itself.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_CutsceneZone : public oMerrytideObject {
  NG_OBJECT(oMTD_CutsceneZone, oMerrytideObject)
 public:
  static constexpr double kKidX = 128, kKidY = 112;

  void on_create() override;
  void on_draw() override;
};

}  // namespace game
