// The mixer rendered offline: panning, effects, gains, fades and loops, measured in the output samples.
#include <set>

#include "audio_test_util.h"

using namespace rt;
using namespace audio_test;
using audio_test::frames_of;
using audio_test::peak;
using audio_test::rms;
using audio_test::tone_level;

namespace {

// A flat 440 Hz tone at amplitude 0.5 has this RMS.
constexpr double kToneRms = 0.5 / 1.4142135623730951;

// The heard right is the cross product of the look vector (lx, ly, lz) and the up vector (ux, uy,
// uz). For the default facing, (0, 0, 1) x (0, -1, 0) = (1, 0, 0), so dx = 400 is on the right;
// facing +x with up (0, 0, -1) it is (0, 1, 0), so dy = 300 is. A new row has to take its side
// from this product, not from the sign of dx.
struct PanCase {
  const char* what;
  double lx, ly, lz, ux, uy, uz;  // listener orientation
  double px, py;                  // listener position
  double dx, dy;                  // sound relative to the listener
  int side;                       // -1 left, 0 centre, 1 right
};

class AudioPan : public AudioTest, public ::testing::WithParamInterface<PanCase> {};

// The sounds lie at most 500 away, well inside the reference distance of 5000, so panning alone
// decides the levels. The first 1000 frames are left out of the measurement to keep the start of
// the sound from weighing in it.
TEST_P(AudioPan, SoundIsHeardOnTheSideOfItsPosition) {
  const PanCase& c = GetParam();
  audio_listener_position(c.px, c.py, 0);
  audio_listener_orientation(c.lx, c.ly, c.lz, c.ux, c.uy, c.uz);
  audio_play_sound_at(sound("sndTestTone"), c.px + c.dx, c.py + c.dy, 0, 5000, 10000, 1, false, 10);
  auto buf = audio::render_offline(frames_of(0.25));
  double l = rms(buf, 0, 1000, buf.size() / 2), r = rms(buf, 1, 1000, buf.size() / 2);
  // A centred sound has the full tone level of about 0.354 in both channels, not a share of it in
  // each. A sound to one side must keep more than 0.3 there and leave under 0.01 in the other
  // channel.
  if (c.side < 0) {
    EXPECT_GT(l, 0.3) << c.what;
    EXPECT_LT(r, 0.01) << c.what;
  } else if (c.side > 0) {
    EXPECT_GT(r, 0.3) << c.what;
    EXPECT_LT(l, 0.01) << c.what;
  } else {
    EXPECT_NEAR(l, kToneRms, 0.01) << c.what;
    EXPECT_NEAR(r, kToneRms, 0.01) << c.what;
  }
}

// The office rows share one listener at (320, 240) and vary only the offset. In the last row the
// sound is at x = 4900, far right of the origin but 100 left of the listener at 5000, so panning
// by absolute position would fail it.
INSTANTIATE_TEST_SUITE_P(
    Positions, AudioPan,
    ::testing::Values(PanCase{"default facing, sound left", 0, 0, 1, 0, -1, 0, 0, 0, -400, 0, -1},
                      PanCase{"default facing, sound right", 0, 0, 1, 0, -1, 0, 0, 0, 400, 0, 1},
                      PanCase{"default facing, sound above", 0, 0, 1, 0, -1, 0, 0, 0, 0, -400, 0},
                      PanCase{"office facing, negative dx", 0, -1, 0, 0, 0, -1, 320, 240, -400, 0, -1},
                      PanCase{"office facing, positive dx", 0, -1, 0, 0, 0, -1, 320, 240, 400, 0, 1},
                      PanCase{"office facing, sound ahead", 0, -1, 0, 0, 0, -1, 320, 240, 0, -500, 0},
                      PanCase{"facing +x, sound at +y is on the right", 1, 0, 0, 0, 0, -1, 0, 0, 0, 300, 1},
                      PanCase{"facing +x, sound at -y is on the left", 1, 0, 0, 0, 0, -1, 0, 0, 0, -300, -1},
                      PanCase{"listener moved: relative position counts", 0, 0, 1, 0, -1, 0, 5000, 0, -100, 0,
                              -1}));

// At (-300, -400) the sound is 500 away with only 300 of that sideways, so the left must lead by
// half again while the right stays audible. At (300, 0) it is wholly sideways and the left must
// fall silent. The sound loops so that it is still playing for the second render, whose first 1000
// frames are skipped to let the move take effect.
TEST_F(AudioTest, DiagonalSoundLeansLeftAndEmitterMovesItAcross) {
  AudioEmitter e = audio_emitter_create();
  audio_emitter_position(e, -300, -400, 0);
  audio_play_sound_on(e, sound("sndTestTone"), true, 10);
  auto a = audio::render_offline(frames_of(0.2));
  double l = rms(a, 0, 1000, a.size() / 2), r = rms(a, 1, 1000, a.size() / 2);
  EXPECT_GT(l, r * 1.5);
  EXPECT_GT(r, 0.05);
  // Moving the emitter moves a playing sound.
  audio_emitter_position(e, 300, 0, 0);
  auto b = audio::render_offline(frames_of(0.2));
  EXPECT_GT(rms(b, 1, 1000, b.size() / 2), 0.3);
  EXPECT_LT(rms(b, 0, 1000, b.size() / 2), 0.01);
}

// The linear clamped model gives 1 - (distance - reference) / (maximum - reference). At 600 that
// is 1 - 500 / 1000 = 0.5, hence half the tone's RMS. At 5000 the distance is clamped to 1100 and
// the gain is 0; the short render before the last measurement is needed because the peak check
// would catch what remains of the ramp.
TEST_F(AudioTest, FalloffModelAttenuatesWithDistance) {
  audio_falloff_set_model(audio_falloff_linear_distance_clamped);
  AudioEmitter e = audio_emitter_create();
  audio_emitter_falloff(e, 100, 1100, 1);
  audio_emitter_position(e, 0, -600, 0);  // half way from the reference to the maximum
  audio_play_sound_on(e, sound("sndTestTone"), true, 10);
  auto buf = audio::render_offline(frames_of(0.2));
  EXPECT_NEAR(rms(buf, 0, 1000, buf.size() / 2), kToneRms * 0.5, 0.01);
  audio_emitter_position(e, 0, -5000, 0);
  audio::render_offline(audio::kMixRate / 100);  // one block to ramp down
  auto far = audio::render_offline(frames_of(0.1));
  EXPECT_LT(peak(far, 0, far.size() / 2), 1e-6);
}

// A centred emitter on its own bus, so bus effects act on one sound.
struct BusRig {
  AudioBus bus = audio_bus_create();
  AudioEmitter emitter = audio_emitter_create();
  // Members are initialised before this body runs, so both handles exist when they are joined.
  // There is no destructor: the bus and emitter outlive the rig in the mixer, which the reverb
  // test relies on.
  BusRig() { audio_emitter_bus(emitter, bus); }
  SoundId play(SoundId s, bool loop = true) { return audio_play_sound_on(emitter, s, loop, 10); }
};

TEST_F(AudioTest, LowPassRemovesHighFrequenciesAndFollowsItsCutoff) {
  SoundId high = sound("sndTestHigh"), low = sound("sndTestLow");
  // Measures one sound from a fresh mixer. An empty AudioEffect tests false, so passing {} gives
  // the dry level that the filtered one is compared with. The rig is built after the reset, so its
  // bus and emitter belong to the new mixer state, and the first 50 ms are left out while the
  // filter settles.
  auto level = [&](SoundId s, AudioEffect fx) {
    audio::reset();
    BusRig rig;
    if (fx) audio_bus_set_effect(rig.bus, 0, fx);
    rig.play(s);
    auto buf = audio::render_offline(frames_of(0.3));
    return rms(buf, 0, frames_of(0.05), buf.size() / 2);
  };
  double high_dry = level(high, {}), low_dry = level(low, {});
  double high_wet = level(high, AudioEffect::lowpass(600, 1)),
         low_wet = level(low, AudioEffect::lowpass(600, 1));
  EXPECT_LT(high_wet, high_dry * 0.02);
  EXPECT_GT(low_wet, low_dry * 0.9);

  // The parameters of an effect in a slot change the sound while it plays.
  audio::reset();
  BusRig rig;
  AudioEffect lp = AudioEffect::lowpass(600, 1);
  audio_bus_set_effect(rig.bus, 0, lp);
  rig.play(high);
  auto muffled = audio::render_offline(frames_of(0.2));
  // Only the local handle is changed and it is not put in the slot again, so this holds only while
  // the handle and the slot share their parameters. The 20 ms rendered next are thrown away to
  // keep the transition out of the open measurement.
  lp.set_cutoff(9999);
  audio::render_offline(frames_of(0.02));
  auto open = audio::render_offline(frames_of(0.2));
  EXPECT_LT(rms(muffled, 0, frames_of(0.05), muffled.size() / 2), high_dry * 0.02);
  EXPECT_GT(rms(open, 0), high_dry * 0.7);
}

// The sound is played without an emitter or a bus of its own, so only an effect on the main bus
// can muffle it. After setting the effect 50 ms are discarded; after clearing it nothing is, so
// the level must be back within 0.01 averaged over the very next 100 ms.
TEST_F(AudioTest, MainBusEffectSlotMufflesEverythingUntilCleared) {
  audio_play_sound(sound("sndTestHigh"), 10, true);
  auto dry = audio::render_offline(frames_of(0.1));
  audio_bus_set_effect(audio_bus_main, 0, AudioEffect::lowpass(600, 1.5));
  EXPECT_EQ(audio_bus_get_effect(audio_bus_main, 0).type(), AudioEffectType::LowPass);
  audio::render_offline(frames_of(0.05));
  auto muffled = audio::render_offline(frames_of(0.1));
  audio_bus_clear_effect(audio_bus_main, 0);
  EXPECT_FALSE(audio_bus_get_effect(audio_bus_main, 0));
  auto cleared = audio::render_offline(frames_of(0.1));
  EXPECT_LT(rms(muffled, 0), rms(dry, 0, 1000, dry.size() / 2) * 0.05);
  EXPECT_NEAR(rms(cleared, 0), rms(dry, 0, 1000, dry.size() / 2), 0.01);
}

TEST_F(AudioTest, BitcrusherHoldsSamplesAndQuantisesThem) {
  BusRig rig;
  audio_bus_set_effect(rig.bus, 0, AudioEffect::bitcrusher(8, 4, 1, 1));
  rig.play(sound("sndTestLow"));
  auto crushed = audio::render_offline(frames_of(0.2));
  std::set<float> levels;
  int n = static_cast<int>(crushed.size() / 2);
  // Both checks assert rather than expect, so a wrong crusher stops at its first bad frame instead
  // of reporting thousands. A sample of 0.25 gives 2 eighths and passes, 0.3 gives 2.4 and fails.
  // Frame 13 is compared with frame 13 - 5 = 8, which needs the holding to start with the first
  // rendered frame.
  for (int i = 0; i < n; ++i) {
    float x = crushed[2 * i];
    levels.insert(x);
    // Four bits: steps of 1/8 of full scale.
    ASSERT_NEAR(x * 8, std::round(x * 8), 1e-4) << "frame " << i;
    // Each value is held for eight frames.
    if (i % 8) {
      ASSERT_EQ(x, crushed[2 * (i - i % 8)]) << "frame " << i;
    }
  }
  // Eighths from -1 to 1 make 17 possible values, from -8 to 8.
  EXPECT_LE(levels.size(), 17u);
  EXPECT_GE(levels.size(), 5u);  // the tone still swings through several levels

  audio::reset();
  BusRig plain;
  plain.play(sound("sndTestLow"));
  auto clean = audio::render_offline(frames_of(0.2));
  std::set<float> clean_levels(clean.begin(), clean.end());
  EXPECT_GT(clean_levels.size(), 200u);
}

// Renders 0.1 s, by which time the click has ended, frees the emitter, then appends 0.9 s, so
// window times count from the start of the click. The dry run must be exactly silent from 60 ms
// on, which makes whatever is heard later in the wet run the reverb's own.
TEST_F(AudioTest, ReverbLeavesATailThatOutlivesTheSoundAndDiesAway) {
  auto render = [&](bool reverb) {
    audio::reset();
    BusRig rig;
    if (reverb) audio_bus_set_effect(rig.bus, 0, AudioEffect::reverb(0.8, 0.5));
    rig.play(sound("sndTestClick"), false);
    auto first = audio::render_offline(frames_of(0.1));
    EXPECT_FALSE(audio_is_playing(sound("sndTestClick")));
    audio_emitter_free(rig.emitter);  // the tail belongs to the bus, not to the emitter
    auto rest = audio::render_offline(frames_of(0.9));
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  };
  // The dry run comes first because each run resets the mixer: the wet bus has to be the one left
  // alive for the long render at the end. Swapping the two would leave that last check with no
  // tail to watch.
  auto dry = render(false);
  auto wet = render(true);
  EXPECT_EQ(peak(dry, frames_of(0.06), dry.size() / 2), 0.0);
  double early = rms(wet, 0, frames_of(0.2), frames_of(0.4));
  double late = rms(wet, 0, frames_of(0.7), frames_of(0.9));
  EXPECT_GT(early, 1e-3);
  EXPECT_GT(late, 0.0);
  EXPECT_LT(late, early);
  EXPECT_GT(rms(wet, 1, frames_of(0.2), frames_of(0.4)), 1e-3);  // both sides ring

  // Long after, the bus is silent again.
  audio::render_offline(frames_of(20));
  auto after = audio::render_offline(frames_of(0.5));
  // Exactly zero, so the tail has to be cut off at some point, not just decay to ever smaller
  // values.
  EXPECT_EQ(peak(after, 0, after.size() / 2), 0.0);
}

struct GainCase {
  double group, asset, voice, emitter, bus, gain_fx, master;
};

class AudioGains : public AudioTest, public ::testing::WithParamInterface<GainCase> {};

// The same call sets the asset's gain through the sound and the voice's through the play handle,
// so the voice gain can only be set after playing. For the row with six reduced gains the product
// is 0.5 * 0.04 = 0.02 with a tolerance of 0.0042; leaving out even one 0.8 would give 0.025 and
// fail.
TEST_P(AudioGains, EveryGainOnTheWayMultiplies) {
  const GainCase& c = GetParam();
  SoundId tone = sound("sndTestTone");
  BusRig rig;
  audio_group_set_gain(agEffects, c.group, 0);
  audio_sound_gain(tone, c.asset, 0);
  audio_emitter_gain(rig.emitter, c.emitter);
  audio_bus_gain(rig.bus, c.bus);
  audio_bus_set_effect(rig.bus, 1, AudioEffect::gain(c.gain_fx));
  audio_master_gain(c.master);
  SoundId h = rig.play(tone);
  audio_sound_gain(h, c.voice, 0);
  auto buf = audio::render_offline(frames_of(0.3));
  double expected = 0.5 * c.group * c.asset * c.voice * c.emitter * c.bus * c.gain_fx * c.master;
  EXPECT_NEAR(tone_level(buf, 0, 440, frames_of(0.05), frames_of(0.3)), expected, 0.004 + expected * 0.01);
}

// Seven rows in which at most one factor is halved show which stage is lost when one fails; the
// last two cover a long chain and a zero.
INSTANTIATE_TEST_SUITE_P(Chains, AudioGains,
                         ::testing::Values(GainCase{1, 1, 1, 1, 1, 1, 1}, GainCase{0.5, 1, 1, 1, 1, 1, 1},
                                           GainCase{1, 0.5, 1, 1, 1, 1, 1}, GainCase{1, 1, 0.5, 1, 1, 1, 1},
                                           GainCase{1, 1, 1, 0.5, 1, 1, 1}, GainCase{1, 1, 1, 1, 0.5, 1, 1},
                                           GainCase{1, 1, 1, 1, 1, 0.5, 1}, GainCase{1, 1, 1, 1, 1, 1, 0.5},
                                           GainCase{0.5, 0.8, 0.5, 0.5, 0.8, 0.5, 1},
                                           GainCase{0, 1, 1, 1, 1, 1, 1}));

TEST_F(AudioTest, GroupGainLeavesOtherGroupsAlone) {
  audio_group_set_gain(agMusic, 0, 0);
  audio_play_sound(sound("sndTestTone"), 10, true);
  audio_play_sound(sound("sndTestMusic"), 10, true);
  auto buf = audio::render_offline(frames_of(0.3));
  EXPECT_NEAR(tone_level(buf, 0, 440, frames_of(0.05), frames_of(0.3)), 0.5, 0.01);
}

// Fades advance with rendered frames, not wall time, so the gain can be read exactly between
// renders. The two renders are joined so that the windows count from the start of the fade. From
// 450 to 460 ms the gain runs from 0.1 to 0.08 and must still be heard, which catches a fade that
// ends early.
TEST_F(AudioTest, FadeReachesItsTargetOnTime) {
  SoundId h = audio_play_sound(sound("sndTestTone"), 10, true);
  audio_sound_gain(h, 0, 500);
  auto a = audio::render_offline(frames_of(0.25));
  EXPECT_NEAR(audio_sound_get_gain(h), 0.5, 1e-6);
  auto b = audio::render_offline(frames_of(0.5));
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(h), 0.0);
  a.insert(a.end(), b.begin(), b.end());
  // Linear: half way at 250 ms, nearly gone just before 500 ms, silent from 500 ms on.
  EXPECT_NEAR(rms(a, 0, frames_of(0.24), frames_of(0.26)), kToneRms * 0.5, kToneRms * 0.03);
  EXPECT_LT(rms(a, 0, frames_of(0.49), frames_of(0.5)), kToneRms * 0.03);
  EXPECT_GT(rms(a, 0, frames_of(0.45), frames_of(0.46)), kToneRms * 0.05);
  EXPECT_EQ(peak(a, frames_of(0.5), a.size() / 2), 0.0);
  EXPECT_TRUE(audio_is_playing(h));  // a faded-out sound keeps playing

  // Group fades run on the same clock.
  audio_sound_gain(h, 1, 0);
  audio_group_set_gain(agEffects, 0.2, 100);
  audio::render_offline(frames_of(0.1));
  EXPECT_NEAR(audio_group_get_gain(agEffects), 0.2, 1e-9);
  auto c = audio::render_offline(frames_of(0.2));
  EXPECT_NEAR(tone_level(c, 0, 440, 0, c.size() / 2), 0.1, 0.005);
}

// After 0.7 s the loop has played to 0.5, jumped to 0.25 and run 0.2 further, so it stands at
// 0.45. Noise is used because a steady tone could match itself at another offset by its period
// alone. The level check keeps two silent stretches from counting as a match.
TEST_F(AudioTest, LoopJumpsFromLoopEndToLoopStart) {
  SoundId noise = sound("sndTestNoise");
  audio_sound_loop_start(noise, 0.25);
  audio_sound_loop_end(noise, 0.5);
  SoundId h = audio_play_sound(noise, 10, true);
  auto buf = audio::render_offline(frames_of(0.7));
  EXPECT_NEAR(audio_sound_get_track_position(h), 0.45, 1e-6);
  // After the jump the output repeats the loop section sample for sample.
  int jump = frames_of(0.5), start = frames_of(0.25), len = frames_of(0.2);
  double diff = 0;
  for (int i = 0; i < len; ++i)
    diff = std::max(diff, double(std::fabs(buf[2 * (jump + i)] - buf[2 * (start + i)])));
  EXPECT_LT(diff, 1e-6);
  EXPECT_GT(rms(buf, 0, jump, jump + len), 0.1);

  // Played once, the same sound runs on past its loop end (a music holder jumps it back itself).
  audio::reset();
  audio_sound_loop_start(noise, 0.25);
  audio_sound_loop_end(noise, 0.5);
  SoundId once = audio_play_sound(noise, 10, false);
  auto straight = audio::render_offline(frames_of(0.7));
  EXPECT_NEAR(audio_sound_get_track_position(once), 0.7, 1e-6);
  double d2 = 0;
  for (int i = 0; i < len; ++i)
    d2 = std::max(d2, double(std::fabs(straight[2 * (jump + i)] - straight[2 * (start + i)])));
  EXPECT_GT(d2, 0.1);
  // Carries the overshoot past the loop end over to the loop start: 0.25 + (0.7 - 0.5) = 0.45, the
  // same place the looping play reached.
  audio_sound_set_track_position(once, 0.25 + (audio_sound_get_track_position(once) - 0.5));
  EXPECT_NEAR(audio_sound_get_track_position(once), 0.45, 1e-6);
}

// The last argument is the pitch: at 2, a render of 0.25 s uses up 0.5 s of the sound and moves
// 440 Hz to 880.
TEST_F(AudioTest, PitchChangesSpeedAndFrequency) {
  SoundId h = audio_play_sound(sound("sndTestTone"), 10, true, 1, 0, 2);
  auto buf = audio::render_offline(frames_of(0.25));
  EXPECT_NEAR(audio_sound_get_track_position(h), 0.5, 1e-6);
  EXPECT_NEAR(tone_level(buf, 0, 880, 1000, buf.size() / 2), 0.5, 0.02);
  EXPECT_LT(tone_level(buf, 0, 440, 1000, buf.size() / 2), 0.02);
}

TEST_F(AudioTest, PlaceholdersSoundForTheirLengthAndSilenceIsSilent) {
  // Each kind makes sound; the silent marker makes none but still lasts its length.
  for (const char* name : {"sndTestBlip", "sndTestVoice", "sndTestScream", "sndTestMusic", "sndTestLong"}) {
    // Without this reset a longer sound from an earlier pass could still be playing and make a
    // silent one pass.
    audio::reset();
    audio_play_sound(sound(name), 10, false);
    auto buf = audio::render_offline(frames_of(0.4));
    EXPECT_GT(rms(buf, 0), 0.01) << name;
  }
  audio::reset();
  SoundId h = audio_play_sound(sound("sfxNOTHING"), 10, false);
  auto buf = audio::render_offline(frames_of(0.4));
  EXPECT_EQ(peak(buf, 0, buf.size() / 2), 0.0);
  // The marker must still be playing at 0.4 s and be over by 0.51 s, though it gives no sample
  // above zero.
  EXPECT_TRUE(audio_is_playing(h));
  audio::render_offline(frames_of(0.11));
  EXPECT_FALSE(audio_is_playing(h));
}

}  // namespace

namespace {

TEST_F(AudioTest, PlaceholdersAreMadeAsTheyPlayAndHoldNoMemory) {
  // Made window by window on the device's side: the same samples at every play, nothing kept decoded.
  auto from_start = [&] {
    SoundId h = audio_play_sound(sound("sndTestVoice"), 10, false);
    auto buf = audio::render_offline(frames_of(0.4));
    audio_stop_sound(h);
    return buf;
  };
  // The 50 ms between the plays shift the mixer's clock, so equal buffers show that the samples
  // depend on the place in the sound and not on when it starts. The comparison is exact, float by
  // float.
  auto whole = from_start();
  audio::render_offline(frames_of(0.05));
  auto again = from_start();
  EXPECT_EQ(whole, again);
  EXPECT_GT(rms(whole, 0), 0.01);
  EXPECT_EQ(audio::cache_bytes(), 0u);
}

}  // namespace
