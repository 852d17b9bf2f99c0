// The 60 Hz frame pacer and SDL's clock for it.
#include "runtime/frame_pacer.h"

#include <SDL.h>

namespace rt {

namespace {

class SdlClock final : public PaceClock {
 public:
  uint64_t frequency() const override { return SDL_GetPerformanceFrequency(); }
  uint64_t now() override { return SDL_GetPerformanceCounter(); }
  void sleep_until(uint64_t count) override {
    const uint64_t freq = frequency();
    while (true) {
      const uint64_t t = now();
      if (t >= count) return;
      // SDL_Delay may oversleep by a millisecond: the last one is spun.
      const uint64_t left_ms = (count - t) * 1000 / freq;
      if (left_ms > 1) SDL_Delay(static_cast<Uint32>(left_ms - 1));
    }
  }
};

}  // namespace

PaceClock& system_pace_clock() {
  static SdlClock clock;
  return clock;
}

void FramePacer::pace() {
  const uint64_t step = clock_.frequency() / kTicksPerSecond;
  const uint64_t now = clock_.now();
  if (!started_) {
    // No schedule yet: the next tick starts now.
    started_ = true;
    tick_start_ = now;
    return;
  }
  const uint64_t due = tick_start_ + step;
  if (now < due) {
    clock_.sleep_until(due);
    tick_start_ = due;
  } else if (now - due < step * kCatchUpTicks) {
    tick_start_ = due;
  } else {
    tick_start_ = now;
  }
}

}  // namespace rt
