// Frame pacing at the game's 60 ticks a second, on a clock that a test can replace: how long the loop
// waits after each frame, and how it catches up or drops ticks when a frame ran long.
#pragma once

#include <cstdint>

namespace rt {

// The time source a pacer reads and sleeps on.
class PaceClock {
 public:
  virtual ~PaceClock() = default;
  // Counts per second of now().
  virtual uint64_t frequency() const = 0;
  // The current count; never goes backwards.
  virtual uint64_t now() = 0;
  // Returns once now() has reached the given count.
  virtual void sleep_until(uint64_t count) = 0;
};

// SDL's performance counter, sleeping in milliseconds and spinning the last one.
PaceClock& system_pace_clock();

class FramePacer {
 public:
  static constexpr int kTicksPerSecond = 60;
  // Behind by more than this many ticks, the lost ticks are dropped rather than caught up.
  static constexpr int kCatchUpTicks = 1;

  explicit FramePacer(PaceClock& clock) : clock_(clock) {}
  // Called after each frame: sleeps until the next tick is due, or returns at once when the frame ran
  // past it. A frame late by part of a tick keeps the schedule (the next wait is shorter); one late by
  // more starts a new schedule from now, so the game never races to catch up. With vsync on, the buffer
  // swap has already waited for the display, so the tick is found due or nearly and little is slept.
  void pace();
  // Forgets the schedule: the next pace() starts the next tick at once.
  void restart() { started_ = false; }

 private:
  PaceClock& clock_;
  bool started_ = false;
  uint64_t tick_start_ = 0;  // when the current tick began, in clock counts
};

}  // namespace rt
