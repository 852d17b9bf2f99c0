// The pickle jars a purchase of "Pickles" puts on the front wall: painted among the office's wall sprites,
// and a click on one with the monitor down sets it spinning and hopping.
#pragma once

#include "office/view/office_box.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sPickles{"sPickles"};
inline const rt::SoundRef sfxTaunt{"sfxTaunt"};

// Where the shop puts the jars: the first at kPicklesX, each next one kPicklesGap further right.
constexpr double kPicklesX = 1150, kPicklesGap = 48, kPicklesY = 750;

class oPickles : public oOfficeSprite {
  NG_OBJECT(oPickles, oOfficeSprite)
  double OriginalY = kPicklesY;  // resting height
  double AngleOffset = 0;        // what is left of the spin, degrees
  double YSpeed = 0;
  NG_FIELDS(OriginalY, AngleOffset, YSpeed)

  void on_create() override;
  void on_step() override;
};

// A new jar next to the ones already on the wall (layer "OnWall").
oPickles* place_pickles();

void register_pickles();

}  // namespace game
