// Zidav (ID 44, object oCandy): hidden behind the front wall, left of its middle, while a countdown runs
// on the office TV; at zero it lunges into view, and the mask must be on from that frame until it has
// withdrawn. Every countdown after the first ends on a whole minute of the night clock.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SoundRef sfxClockTickdown{"sfxClockTickdown"};
inline const rt::SoundRef sfxWindowScare{"sfxWindowScare"};

class oCandy : public RosterObject {
  NG_OBJECT(oCandy, RosterObject)
 public:
  oCandy() : RosterObject(anim::Zidav) {}

  // The phases of Mode.
  static constexpr int kLunging = 0, kOut = 1, kHidden = 2;

  int Mode = kHidden;
  double WaitTime = 999;  // seconds left on the countdown, capped to the level's maximum every frame
  double Position = 0;    // 0 hidden to 1 fully lunged out
  double Speed = 0;       // change of Position a frame; the base's Frame counts the frames fully out
  // The body parts behind the front wall, oOfficeSprites made with the object.
  rt::InstanceId Head = rt::noone, Body = rt::noone, ArmL = rt::noone, ArmR = rt::noone;
  NG_FIELDS(Mode, WaitTime, Position, Speed)
  NG_READ_FIELDS(Head, Body, ArmL, ArmR)

  static constexpr int kOutFrames = 60;
  static constexpr double kTickdownFrom = 10;  // seconds left when the clock starts ticking down

  // The countdown's maximum at a level: 90 seconds at 0 to 30 at 20, rounded up.
  static double max_wait(int level);

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  void release() override;

 private:
  void step_mode(double max);
};

}  // namespace game
