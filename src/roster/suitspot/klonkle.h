// Klonkle, a harmless gag without an ID or a level: on one lowering of the monitor in 1024 its still image
// shows at the suit spot for 5 frames, and seen with the mask on it fades instead. Once a night at most;
// it never sounds, pays or kills. Room Office holds one on every night without a boss fight.
#pragma once

#include <string>

#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sKlonkle{"sKlonkle"};

class oKlonkle : public oAnimatronicParent {
  NG_OBJECT(oKlonkle, oAnimatronicParent)
 public:
  rt::InstanceId TobbSuit = rt::noone;  // the office image, an oOfficeSprite
  std::string Mode = "WaitForCam";      // "WaitForCam", "Wait", "Active", "Fadeout"
  double Timer = 0;                     // frames left of the showing
  NG_READ_FIELDS(TobbSuit)
  NG_FIELDS(Mode, Timer)

  static constexpr int kShowFrames = 5;

  void on_step() override;
  void on_clean_up() override;
};

// Room Office's placement of one Klonkle, on a night without a boss fight.
void place_klonkle();

}  // namespace game
