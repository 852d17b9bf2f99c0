// simple_sound: placed at the night controller moved by (dx, dy), heard from the listener there (negative
// dx on the left), with its falloff, loop flag, priority, gain and pitch.
#include "sound_helpers_support.h"

namespace {

using game::simple_sound;
using soundtest::rms;
using soundtest::Sound;

constexpr int kRenderFrames = 4800;  // 0.1 s

TEST_F(Sound, SimpleSoundsArePlacedAroundTheListener) {
  add_controller(1344, 704, 40);
  struct Case {
    double dx, dy;
    int louder;  // 0 left, 1 right, -1 even
  } cases[] = {{-400, 0, 0}, {400, 0, 1}, {-64, -128, 0}, {64, -128, 1}, {0, -200, -1}, {0, 300, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.dx) + ", " + std::to_string(c.dy));
    rt::audio_stop_all();
    rt::SoundId s = simple_sound(sound("sndTestTone"), c.dx, c.dy, false);
    ASSERT_GE(s, 0);
    std::vector<float> out = rt::audio::render_offline(kRenderFrames);
    double l = rms(out, 0), r = rms(out, 1);
    ASSERT_GT(l + r, 0.01);
    if (c.louder == 0) {
      EXPECT_GT(l, 1.2 * r);
    } else if (c.louder == 1) {
      EXPECT_GT(r, 1.2 * l);
    } else {
      EXPECT_NEAR(l, r, 1e-3 * (l + r));
    }
  }
  // The controller moves: the sound goes with it, relative to where it stands.
  rt::instance_first<game::oCamera>()->x = 0;
  rt::audio_listener_position(1344, 704, 40);
  rt::audio_stop_all();
  simple_sound(sound("sndTestTone"), 400, 0, false);  // at x 400, left of the listener
  std::vector<float> out = rt::audio::render_offline(kRenderFrames);
  EXPECT_GT(rms(out, 0), 2 * rms(out, 1));
}

TEST_F(Sound, SimpleSoundsFallOffFromTheirReferenceToTheirMaximumDistance) {
  add_controller(0, 0);
  rt::audio_falloff_set_model(rt::audio_falloff_linear_distance_clamped);
  auto level = [&](double dx, double depth) {
    rt::audio_stop_all();
    rt::instance_first<game::oCamera>()->depth = depth;
    simple_sound(sound("sndTestTone"), dx, 0, false);
    return rms(rt::audio::render_offline(kRenderFrames), 1);
  };
  double near = level(400, 0);
  ASSERT_GT(near, 0.01);
  EXPECT_NEAR(level(4999, 0), near, 1e-3) << "full gain up to the reference distance 5000";
  EXPECT_NEAR(level(7500, 0) / near, 0.5, 0.01) << "half way to the maximum distance 10000";
  EXPECT_LT(level(10000, 0), 1e-4);
  // The controller's depth is the sound's height: 7500 below a listener at height 0.
  EXPECT_NEAR(level(1, 7500) / near, 0.5, 0.01);
}

TEST_F(Sound, SimpleSoundsCarryTheirFlagsAndNeedANightController) {
  EXPECT_EQ(simple_sound(sound("sndTestBlip"), 0, 0, false), -1) << "no night controller";
  EXPECT_EQ(rt::audio::playing_count(), 0);
  add_controller(1344, 704);
  rt::SoundId plain = simple_sound(sound("sndTestBlip"), 0, 0, false);
  rt::audio::TraceRecord r = start_of(plain);
  EXPECT_EQ(r.priority, 10);
  EXPECT_EQ(r.gain, 1);
  EXPECT_EQ(r.pitch, 1);
  EXPECT_EQ(r.bus, rt::audio_bus_main);
  EXPECT_FALSE(rt::audio_sound_get_loop(plain));
  rt::SoundId tick = simple_sound(sound("sndTestBlip"), 500, 0, true, 0.5, 1, 1.1);
  r = start_of(tick);
  EXPECT_EQ(r.priority, 1);
  EXPECT_DOUBLE_EQ(r.gain, 0.5);
  EXPECT_DOUBLE_EQ(r.pitch, 1.1);
  EXPECT_TRUE(rt::audio_sound_get_loop(tick));
  h.run(120);
  EXPECT_TRUE(rt::audio_is_playing(tick)) << "a looping sound outlasts its length";
  EXPECT_FALSE(rt::audio_is_playing(plain));
}

}  // namespace
