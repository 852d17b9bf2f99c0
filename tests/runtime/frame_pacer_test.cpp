// The frame pacer on a simulated clock: the waits it asks for after frames that take their time.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/frame_pacer.h"

using rt::FramePacer;

namespace {

// Counts microseconds; a frame's work moves it on, and so does every sleep, which is recorded.
class FakeClock final : public rt::PaceClock {
 public:
  uint64_t frequency() const override { return 1'000'000; }
  uint64_t now() override { return t; }
  void sleep_until(uint64_t count) override {
    waits_us.push_back(count > t ? count - t : 0);
    if (count > t) t = count;
  }
  uint64_t t = 5'000'000;
  std::vector<uint64_t> waits_us;
};

constexpr uint64_t kTickUs = 1'000'000 / 60;  // the clock's whole counts a tick

struct Paced {
  std::vector<double> waits_ms;  // per frame, 0 when the pacer returned at once
  double seconds = 0;            // from the first frame's start to the last pace's return
};

// Runs frames of the given lengths (ms), pacing after each.
Paced run_frames(const std::vector<double>& frame_ms) {
  FakeClock clock;
  FramePacer pacer(clock);
  const uint64_t start = clock.t;
  Paced run;
  for (double ms : frame_ms) {
    clock.t += static_cast<uint64_t>(ms * 1000);
    const size_t before = clock.waits_us.size();
    pacer.pace();
    run.waits_ms.push_back(clock.waits_us.size() > before ? clock.waits_us.back() / 1000.0 : 0.0);
  }
  run.seconds = static_cast<double>(clock.t - start) / 1e6;
  return run;
}

std::vector<double> frames_of(double ms, int n) {
  return std::vector<double>(static_cast<size_t>(n), ms);
}

TEST(FramePacer, FramesFasterThanATickWaitForTheRestOfIt) {
  Paced run = run_frames(frames_of(10, 300));
  EXPECT_EQ(run.waits_ms[0], 0) << "the first frame has no schedule to keep";
  for (size_t k = 1; k < run.waits_ms.size(); ++k)
    ASSERT_NEAR(run.waits_ms[k], kTickUs / 1000.0 - 10, 0.01) << "frame " << k;
  EXPECT_NEAR(run.seconds, 0.010 + 299 * kTickUs / 1e6, 1e-3) << "sixty frames a second";
}

TEST(FramePacer, FramesSlowerThanATickStartTheNextAtOnceAndLoseNoTime) {
  // A loop a little or a lot slower than 60 a second runs flat out: no wait ever, so no frame is lost.
  for (double ms : {17.0, 20.0, 40.0}) {
    Paced run = run_frames(frames_of(ms, 300));
    for (size_t k = 0; k < run.waits_ms.size(); ++k)
      ASSERT_EQ(run.waits_ms[k], 0) << ms << " ms, frame " << k;
    EXPECT_NEAR(run.seconds, 300 * ms / 1000, 1e-6) << ms << " ms";
  }
}

TEST(FramePacer, AFrameLateByPartOfATickIsMadeUpByTheNextWait) {
  // Alternating 20 and 10 ms averages under a tick: the schedule is kept, two ticks for each pair.
  std::vector<double> frames;
  for (int k = 0; k < 100; ++k) frames.insert(frames.end(), {20, 10});
  Paced run = run_frames(frames);
  for (size_t k = 2; k < run.waits_ms.size(); k += 2) {
    ASSERT_EQ(run.waits_ms[k], 0) << "the 20 ms frame " << k;
    ASSERT_NEAR(run.waits_ms[k + 1], 2 * kTickUs / 1000.0 - 30, 0.01) << "the 10 ms frame " << k + 1;
  }
  EXPECT_NEAR(run.seconds, 0.020 + 199 * kTickUs / 1e6, 1e-3);
}

TEST(FramePacer, AfterAStallTheTicksLostAreDroppedNotRaced) {
  std::vector<double> frames = frames_of(10, 10);
  frames.push_back(500);
  for (double ms : frames_of(10, 10)) frames.push_back(ms);
  Paced run = run_frames(frames);
  EXPECT_EQ(run.waits_ms[10], 0) << "the stalled frame's next tick starts at once";
  for (size_t k = 11; k < run.waits_ms.size(); ++k)
    ASSERT_NEAR(run.waits_ms[k], kTickUs / 1000.0 - 10, 0.01) << "frame " << k << " keeps 60 a second";
}

TEST(FramePacer, RestartForgetsTheSchedule) {
  FakeClock clock;
  FramePacer pacer(clock);
  pacer.pace();
  clock.t += 5'000;
  pacer.restart();
  pacer.pace();
  EXPECT_TRUE(clock.waits_us.empty()) << "a fresh schedule starts the next tick at once";
  clock.t += 6'000;
  pacer.pace();
  ASSERT_EQ(clock.waits_us.size(), 1u);
  EXPECT_EQ(clock.waits_us[0], kTickUs - 6'000);
}

}  // namespace
