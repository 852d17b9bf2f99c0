// Shadow Tobbin (ID 17), a one-timer: once its time has come it claims the office while the monitor is up,
// and on the next lowering it stands at the suit spot and puts the office in darkness for a while (the
// flashlight still shows the office), then the light flickers back and it is gone for the night. It
// never kills.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sShadowTobbin{"sShadowTobbin"};
inline const rt::SoundRef voc_ShadowTobbin_Laugh{"voc_ShadowTobbin_Laugh"};
inline const rt::SoundRef sfxPowerOn{"sfxPowerOn"};

class oShadowTobbin : public RosterObject {
  NG_OBJECT(oShadowTobbin, RosterObject)
 public:
  oShadowTobbin() : RosterObject(anim::ShadowTobbin) {}

  rt::InstanceId OfficeSprite = rt::noone;  // the office image, an oOfficeSprite
  std::string Mode = "Reset";               // "Reset", "Waiting", "PowerOut"
  double Timer = 0;                         // seconds of darkness left; below 0 through the flicker
  int InOffice = 0;                         // 1 while it has claimed the office
  double ActivationTime = 0;                // the night-clock minute from which it is due
  NG_READ_FIELDS(OfficeSprite)
  NG_FIELDS(Mode, Timer, InOffice, ActivationTime)

  static constexpr double kDrawDepth = 50;
  // The level at which it strikes at once and its darkness lasts the rest of the night.
  static constexpr int kSpecialLevel = 21;

  // True while an instance has claimed the office (Golden Tobbin, Withered Zibbet and Gnarlfang keep out).
  static bool claims_office();
  // The seconds of darkness at the level and the night's speed-up.
  static double darkness_seconds(int level, double speedup);

 protected:
  void reset() override;
  void tick() override;
  // Its image goes and, while there is power, the office's light is back.
  void release() override;

 private:
  void strike(double darkness);
  // The darkness and the flicker; false once it has destroyed itself.
  bool power_out(double darkness);
};

}  // namespace game
