// Pixbrat: at its activation time it opens the auto-runner over the office, once a night.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oPixbrat : public RosterObject {
  NG_OBJECT(oPixbrat, RosterObject)

  oPixbrat() : RosterObject(anim::Pixbrat) {}

  double ActivationTime = 5;  // game minute from which it acts; drawn at create, the schedule sets it
  bool Activated = false;     // the runner has been opened
  NG_FIELDS(ActivationTime, Activated)

  // The runner's speed at the current level: 1 -> 3 by level, at level 21 that of level 15.
  double runner_speed() const;
  // The runner's lives: 1 at level 21, else 10.
  int runner_lives() const;

 protected:
  void reset() override;
  void tick() override;
};

void register_pixbrat();

}  // namespace game
