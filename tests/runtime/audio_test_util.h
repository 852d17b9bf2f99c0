// Shared pieces of the audio tests: a fixture that starts every test from a silent mixer, and
// measurements of rendered stereo buffers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/audio/audio_frame.h"
#include "runtime/log.h"

namespace audio_test {

// The groups of the test sounds, added as a game adds its own, so each id is its name here; music
// plays a tune, screams a noise and voices a babble when the manifest names no kind.
enum TestGroup : int { agEffects, agMusic, agScreams, agEssentialLines, kTestGroupCount };
inline void add_test_groups() {
  static const bool added = [] {
    using P = rt::AudioPlaceholder;
    const std::pair<const char*, P> groups[kTestGroupCount] = {{"agEffects", P::Tone},
                                                               {"agMusic", P::Tune},
                                                               {"agScreams", P::Noise},
                                                               {"agEssentialLines", P::Babble}};
    for (const auto& [name, placeholder] : groups) rt::audio_group_add(name, placeholder);
    return true;
  }();
  (void)added;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    add_test_groups();
    rt::log_config::echo_debug = false;
    rt::audio::reset();
    rt::clear_logs();
  }
  void TearDown() override { rt::audio::reset(); }

  static rt::SoundId sound(const char* name) {
    rt::SoundId s = rt::audio_get_index(name);
    EXPECT_GE(s, 0) << name;
    return s;
  }
};

constexpr int kRate = rt::audio::kMixRate;
inline int frames_of(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

// Root mean square of one channel (0 left, 1 right) over frames [from, to).
inline double rms(const std::vector<float>& b, int ch, int from, int to) {
  to = std::min<int>(to, static_cast<int>(b.size() / 2));
  if (to <= from) return 0;
  double s = 0;
  for (int i = from; i < to; ++i) s += double(b[2 * i + ch]) * b[2 * i + ch];
  return std::sqrt(s / (to - from));
}
inline double rms(const std::vector<float>& b, int ch) {
  return rms(b, ch, 0, static_cast<int>(b.size() / 2));
}

inline double peak(const std::vector<float>& b, int from, int to) {
  double p = 0;
  for (int i = 2 * from; i < std::min<int>(2 * to, static_cast<int>(b.size())); ++i)
    p = std::max(p, double(std::fabs(b[i])));
  return p;
}

// Amplitude of one frequency in a channel (Goertzel), comparable between buffers of the same length.
inline double tone_level(const std::vector<float>& b, int ch, double hz, int from, int to) {
  double w = 2 * 3.14159265358979 * hz / kRate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  for (int i = from; i < to; ++i) {
    double s0 = b[2 * i + ch] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  return 2 * std::sqrt(std::max(0.0, power)) / (to - from);
}

}  // namespace audio_test
