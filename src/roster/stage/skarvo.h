// Skarvo (ID 3): waits behind the curtain of camera 3 on a clock that runs fast while the monitor is
// down, slowly while it shows another camera and not at all while it shows his; then he runs down the
// left hall, where a shut door costs power (more with every block) and an open one is the end. A guard
// who never looks (the monitor down a minute on end) sets him running at once.
#pragma once

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oSkarvo : public RosterObject {
  NG_OBJECT(oSkarvo, RosterObject)
  oSkarvo() : RosterObject(anim::Skarvo) {}

  double Phase = 0;       // "Wait": weighted seconds waited; "Run": frames since the run began
  double WaitTime = 360;  // seconds to wait, from the level
  std::string Mode = "Wait";
  int PowerDrain = 1;           // power percent the next block takes; rises to 5, never falls
  double TimeSinceFlipped = 0;  // seconds the monitor has been down without a break
  bool Anticheese = false;      // the warning line has played since the monitor was last up
  NG_FIELDS(Phase, WaitTime, Mode, PowerDrain, TimeSinceFlipped, Anticheese)

  // The frame of sCameraAnimatronics camera 3 shows: the curtain opening as the wait runs out, the cove
  // empty while he runs.
  int curtain_frame() const;

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  void block();
};

}  // namespace game
