// Golden Tobbin (ID 4): on a lowering of the monitor, with a chance of its level in 20, its image stands at
// the suit spot; the mask must be on within 2 seconds, counted while no phantom scare runs, or it kills.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sGoldenTobbin{"sGoldenTobbin"};
inline const rt::SoundRef sfxGoldenTobbinGiggle{"sfxGoldenTobbinGiggle"};

class oGoldenTobbin : public RosterObject {
  NG_OBJECT(oGoldenTobbin, RosterObject)
 public:
  oGoldenTobbin() : RosterObject(anim::GoldenTobbin) {}

  rt::InstanceId TobbSuit = rt::noone;  // the office image, an oOfficeSprite
  std::string Mode = "WaitForCam";      // "WaitForCam", "Wait", "Active", "Fadeout"
  double Timer = 0;                     // seconds left before the kill
  NG_READ_FIELDS(TobbSuit)
  NG_FIELDS(Mode, Timer)

  // The spot's DrawDepth, over Klonkle's and under Shadow Tobbin's.
  static constexpr double kDrawDepth = 35;
  // Seconds the guard has to put the mask on.
  static constexpr double kGrace = 2;

 protected:
  void tick() override;

 private:
  // Shadow Tobbin's claim, or Gnarlfang waiting to strike or in the office, keeps it out.
  static bool entry_blocked();
};

}  // namespace game
