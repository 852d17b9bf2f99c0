// The Dazuvodezo (ID 16), asleep while its music box plays: the music runs down faster with the level, is
// wound again with "Reset Music" on camera 6, blinks a warning in its last ten seconds and kills when it
// runs out.
#pragma once

#include "roster/contract.h"

namespace game {

class oDazuvodezo : public RosterObject {
  NG_OBJECT(oDazuvodezo, RosterObject)
 public:
  oDazuvodezo();

  static constexpr int kCamera = 6;              // where it sleeps, and where the box is wound
  static constexpr double kWarningSeconds = 10;  // the music left when it wakes and the warning starts

  double MusicMax = 60;    // seconds of a full music box
  double MusicTimer = 60;  // seconds of music left, never above MusicMax
  bool ShowWarning = false;
  NG_FIELDS(MusicMax, MusicTimer, ShowWarning)

  // "Reset Music": a full music box again, with full static on camera 6 when it was nearly out.
  void wind();

 protected:
  void tick() override;
  void draw_art() override;
  void post_draw_art() override;
};

}  // namespace game
