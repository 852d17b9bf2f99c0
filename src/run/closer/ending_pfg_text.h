// The endings count, oEndingPFG_Text: "Endings Discovered: {0} / {1}" in the hand-drawn font, rising from
// the bottom to the middle of the screen, then ticking up to include this run's ending with a kick and a
// sparkle at frame 90. When this is the fourth ending of four a second tick at frame 360 reveals a fifth
// (4 / 4 becomes 4 / 5). It fades out over 60 frames from frame 180 (540 with the second tick) and the
// game goes to the title 120 frames after the fade starts.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oEndingPFG_Text : public rt::Instance {
  NG_OBJECT(oEndingPFG_Text, rt::Instance)

 public:
  static constexpr int kFirstTick = 90, kSecondTick = 360, kRevealSound = 240;
  static constexpr int kFadeStart = 180, kLateFadeStart = 540, kFadeFrames = 60, kLeaveAfter = 120;

  double Timer = 0;     // frames since creation
  double SpeedY = 0;    // vertical speed of the spring around y 180
  int EndingsFound = 0;  // route trophies owned (this run's included)
  int EndingsTotal = 4;  // endings announced: 4, or 5 on the ultimate route
  NG_FIELDS(Timer, SpeedY, EndingsFound, EndingsTotal)

  // The frame the fade starts: 540 when four endings are found, else 180.
  int fade_start() const;
  // The count as shown now: this ending left out until frame 90.
  std::string text() const;

  // At the bottom of the screen; the endings found among the route trophies.
  void on_create() override;
  // The count, the way out, the motion and the ticks.
  void on_draw() override;
};

void register_ending_pfg_text();

}  // namespace game
