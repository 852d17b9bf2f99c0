// Withered Skarvo (ID 13): after a random wait its hand grabs the front window's sill and it rises into
// view; the guard must shine the flashlight on the window long enough before its exposure limit runs out.
// Driven off in time it pays tokens; otherwise its retreat ends in the attack. Its logic runs in draw.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sWitheredSkarvoBody{"sWitheredSkarvoBody"};
inline const rt::SpriteRef sWitheredSkarvoHead{"sWitheredSkarvoHead"};
inline const rt::SpriteRef sWitheredSkarvoArm{"sWitheredSkarvoArm"};

class oWitheredSkarvo : public RosterObject {
  NG_OBJECT(oWitheredSkarvo, RosterObject)
 public:
  oWitheredSkarvo() : RosterObject(anim::WitheredSkarvo) {}

  std::string Mode = "Reset";  // "Reset", "Wait", "Rise", "Fall", "Clench", "Die"
  double Timer = 0;            // seconds: the wait, then on below 0 through the visit
  double Tolerance = 1;        // how much of the flashlight it can still take, 1 down to 0
  double Exposure = 0;         // seconds since its body showed at the window
  // The pose, at rest while it waits.
  double BodyY = kRestBodyY, HeadY = kRestHeadY, ArmX = kRestArmX, ArmY = kRestArmY;
  double BodyAngle = kRestBodyAngle, HeadAngle = 0;
  double BaseX = 1336, BaseY = 750;
  // Its oOfficeSprites behind the front wall, and the looping screech while it plays.
  rt::InstanceId Body = rt::noone, Head = rt::noone, Arm = rt::noone;
  rt::SoundId Screech = -1;
  NG_FIELDS(Mode, Timer, Tolerance, Exposure, BodyY, HeadY, ArmX, ArmY, BodyAngle, HeadAngle, BaseX, BaseY)
  NG_READ_FIELDS(Body, Head, Arm, Screech)

  static constexpr double kRestBodyY = 256, kRestHeadY = 256, kRestArmX = -64, kRestArmY = 256;
  static constexpr double kRestBodyAngle = 30;
  static constexpr double kWindowX = 1344, kWindowHalfWidth = 256;

  // The seconds of light it needs at flashlight power 1 (2.5 -> 3.5 by level) and the seconds of
  // exposure it allows (18 -> 8 by level).
  double light_needed() const { return by_level(2.5, 3.5); }
  double exposure_limit() const { return by_level(18, 8); }
  // True when the flashlight can no longer be given in the time left: the visit ends in the attack.
  bool will_kill() const;
  // True while the light on the window counts: the flashlight on, its hand clenched on the sill, its body
  // showing, the pointer on the window and the monitor down.
  bool flashed() const;

 protected:
  void reset() override;
  void tick() override;

 private:
  void rest_pose();
  void rise();
  void body_shows();
  void retreat_step();
  void stop_sounds();
  void call_off();
  void place_parts();

  rt::SoundId ambience_ = -1;
  bool due_ = false;  // its wait ran out: it rises as soon as no one blocks
};

}  // namespace game
