// A booted game for the sound-helper and music tests: the office's stand-in night controller, a stand-in
// salvage-location camera, and readings of the audio trace and of offline renders.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/music.h"
#include "foundation/sound_helpers.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "office/night/night_controller.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace soundtest {

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    rt::audio::clear_trace();
  }

  // The night controller at a plan position; the listener stands there facing ahead as in the office
  // (right is +x).
  game::oCamera* add_controller(double x, double y, double depth = 0) {
    auto* c = rt::instance_create_depth<game::oCamera>(x, y, depth);
    rt::audio_listener_position(x, y, depth);
    rt::audio_listener_orientation(0, -1, 0, 0, 0, -1);
    return c;
  }

  static rt::SoundId sound(const char* name) {
    rt::SoundId s = rt::audio_get_index(name);
    EXPECT_GE(s, 0) << name;
    return s;
  }

  // The trace's start record of a playing sound.
  static rt::audio::TraceRecord start_of(rt::SoundId handle) {
    for (const auto& r : rt::audio::trace())
      if (r.start && r.handle == handle) return r;
    ADD_FAILURE() << "no start of sound " << handle << " in the trace";
    return {};
  }
  // The trace's stop record of a sound, null when it has not stopped.
  static std::optional<rt::audio::TraceRecord> stop_of(rt::SoundId handle) {
    for (const auto& r : rt::audio::trace())
      if (!r.start && r.handle == handle) return r;
    return std::nullopt;
  }

  // The first room entered again holds the game there, off the warning screen.
  rt::Harness h{game::boot(), [] {
                  rt::Harness::Options o;
                  o.room = "Init";
                  return o;
                }()};
};

// Root mean square of one channel (0 left, 1 right) of an interleaved stereo render.
inline double rms(const std::vector<float>& b, int ch) {
  double s = 0;
  size_t n = b.size() / 2;
  for (size_t i = 0; i < n; ++i) s += double(b[2 * i + ch]) * b[2 * i + ch];
  return n ? std::sqrt(s / n) : 0;
}

}  // namespace soundtest
