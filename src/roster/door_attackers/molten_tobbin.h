// Molten Tobbin (ID 34): after a wait it comes down one hall with a metal clatter that swells until it
// strikes; the door on that side must be held shut for a second. Its clatter plays on the special bus 0,
// whose gain and reverb follow the clatter's loudness.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"
#include "runtime/audio/audio.h"

namespace game {

class oMoltenTobbin : public RosterObject {
  NG_OBJECT(oMoltenTobbin, RosterObject)
 public:
  oMoltenTobbin() : RosterObject(anim::MoltenTobbin) {}

  // Frame: seconds since the wait or the attack began (a block does not reset it).
  bool Reset = true;                  // a new wait is drawn on the next frame
  bool Attacking = false;             // an attack is under way
  double WaitTime = 99;               // seconds to wait, drawn at every reset
  double ClatterGain = 0;             // loudness of the clatter, 0 to 1
  double DoorClosedTime = 0;          // seconds the door of Side has been held shut in this attack
  rt::AudioEmitter CoolEmitter = -1;  // the clatter's source, on the special bus 0
  rt::SoundId Clatter = -1;           // the playing clatter
  NG_FIELDS(Reset, Attacking, WaitTime, ClatterGain, DoorClosedTime)
  NG_READ_FIELDS(CoolEmitter, Clatter)

  // Seconds from the start of an attack to the strike: 6 -> 2 by level.
  double kill_time() const { return by_level(6, 2); }

 protected:
  void reset() override;
  void tick() override;
  void release() override;

 private:
  void wait();
  // True when it attacked (the object is gone then).
  bool attack_step();
  // The bus's gain and reverb and the emitter's place, from ClatterGain and Side.
  void mix();
  void stop_clatter();

  rt::AudioEffect reverb_, gain_;
};

}  // namespace game
