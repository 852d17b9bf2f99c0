// A spike block: a solid block (16 x 16 from its top left corner) that drives the spike placed over it.
// On its first step it takes the spike-family object overlapping it as its spike, puts it one depth
// behind itself and starts its cycle at Variables.BaseTimer (the level file's values come after creation,
// so they are read there). Each step, while Timer is above SafeFrames the spike closes a quarter of its
// distance to 16 pixels out from the block's centre (toward the block's rotation + 90 degrees: up for an
// unrotated block) and the block shows frame 1; in the 45 frames before that it blinks between frames 1
// and 2 every 4 frames; otherwise the spike closes half its distance back to the centre and the frame is
// 0. Timer then goes on by 1, modulo SpikeFrames + SafeFrames. A block with no spike over it still cycles.
#pragma once

#include "bosses/platformer/level/mtd_wall.h"
#include "runtime/value.h"

namespace game {

class oMTD_SpikeBlock : public oMTD_Wall {
  NG_OBJECT(oMTD_SpikeBlock, oMTD_Wall)
 public:
  static constexpr int kSpikeFrames = 60, kSafeFrames = 120, kBaseTimer = 0;
  static constexpr int kWarning = 45, kBlink = 4;
  static constexpr double kReach = 16, kCentre = 8;

  // {SpikeFrames, SafeFrames, BaseTimer}; a missing or bad value is its default
  rt::Value Variables =
      rt::ValueStruct{{"SpikeFrames", kSpikeFrames}, {"SafeFrames", kSafeFrames}, {"BaseTimer", kBaseTimer}};
  int Timer = kBaseTimer;
  bool GotSpikes = false;  // the first step has looked for the spike
  rt::InstanceId Spike = rt::noone;
  NG_FIELDS(Variables, Timer, GotSpikes, Spike)

  void on_create() override;
  void on_step() override;

  int spike_frames() const;
  int safe_frames() const;
  int base_timer() const;
};

}  // namespace game
