// Sounds on the headless frame clock: play state, track positions, ends, loops, fades, pause and
// resume, voice stealing, handles against assets, emitters and the trace; and the frame loop driving it.
#include "audio_test_util.h"
#include "runtime/assets.h"
#include "runtime/harness.h"

#include <chrono>
#include <thread>

using namespace rt;
using namespace audio_test;

namespace {

void ticks(int n) {
  for (int i = 0; i < n; ++i) audio::frame_tick();
}

TEST_F(AudioTest, TrackPositionAdvancesByTheFrameTimesPitch) {
  struct Case {
    double pitch;
    int frames;
    double expected;
  };
  for (Case c : {Case{1, 60, 1.0}, Case{2, 30, 1.0}, Case{0.5, 60, 0.5}, Case{1, 1, 1.0 / 60}}) {
    audio::reset();
    SoundId h = audio_play_sound(sound("sndTestLong"), 10, false, 1, 0, c.pitch);
    ticks(c.frames);
    EXPECT_NEAR(audio_sound_get_track_position(h), c.expected, 1e-9) << "pitch " << c.pitch;
  }
  // An asset's pitch and its emitter's multiply the sound's own.
  audio::reset();
  AudioEmitter e = audio_emitter_create();
  audio_emitter_pitch(e, 2);
  audio_sound_pitch(sound("sndTestLong"), 1.5);
  SoundId h = audio_play_sound_on(e, sound("sndTestLong"), false, 10, 1, 0.25, 1);
  ticks(6);
  EXPECT_NEAR(audio_sound_get_track_position(h), 0.25 + 6 * 3.0 / 60, 1e-9);
}

TEST_F(AudioTest, SoundEndsAtItsLengthAndLoopsAtItsLoopPoints) {
  SoundId blip = sound("sndTestBlip");  // 0.5 s
  SoundId once = audio_play_sound(blip, 10, false);
  SoundId looped = audio_play_sound(blip, 10, true);
  ticks(29);
  EXPECT_TRUE(audio_is_playing(once));
  ticks(1);
  EXPECT_FALSE(audio_is_playing(once));
  EXPECT_TRUE(audio_is_playing(looped));
  EXPECT_NEAR(audio_sound_get_track_position(looped), 0.0, 1e-9);
  auto t = audio::trace();
  ASSERT_FALSE(t.empty());
  EXPECT_FALSE(t.back().start);
  EXPECT_EQ(t.back().handle, once);
  EXPECT_EQ(t.back().reason, audio::StopReason::Ended);
  EXPECT_EQ(t.back().tick, 30);

  // Loop points in seconds, the overshoot kept: start 2, end 30 of a 40 s track.
  SoundId music = sound("sndTestMusic");
  EXPECT_DOUBLE_EQ(audio_sound_get_loop_start(music), 2);
  EXPECT_DOUBLE_EQ(audio_sound_get_loop_end(music), 30);
  SoundId m = audio_play_sound(music, 150, true, 1, 29.99);
  ticks(1);
  EXPECT_NEAR(audio_sound_get_track_position(m), 2 + (29.99 + 1.0 / 60 - 30), 1e-9);
  // Loop points changed on the asset apply to a sound already playing.
  audio_sound_loop_end(music, 2.5);
  ticks(60);
  double p = audio_sound_get_track_position(m);
  EXPECT_GE(p, 2.0);
  EXPECT_LT(p, 2.5);
}

// Pauses and resumes show in the trace, once for each sound whose state changes.
TEST_F(AudioTest, TheTraceShowsEachPauseAndResumeOfASound) {
  SoundId a = audio_play_sound(sound("sndTestLong"), 10, false);
  SoundId b = audio_play_sound(sound("sndTestLong"), 10, false);
  audio_pause_sound(b);
  audio::clear_trace();
  audio_pause_all();
  audio_pause_all();
  SoundId c = audio_play_sound(sound("sndTestLong"), 10, false);
  audio_resume_sound(a);
  audio_resume_all();
  std::vector<std::pair<audio::TraceKind, SoundId>> got;
  for (const audio::TraceRecord& r : audio::trace()) {
    got.emplace_back(r.kind, r.handle);
    EXPECT_EQ(r.start, r.kind == audio::TraceKind::Start);
    EXPECT_EQ(r.reason, audio::StopReason::None);
  }
  using K = audio::TraceKind;
  EXPECT_EQ(got, (std::vector<std::pair<K, SoundId>>{
                     {K::Pause, a}, {K::Start, c}, {K::Resume, a}, {K::Resume, b}}));
}

TEST_F(AudioTest, PauseAllHoldsSoundsAndNewSoundsStillPlay) {
  SoundId a = audio_play_sound(sound("sndTestLong"), 10, false);
  ticks(30);
  audio_pause_all();
  ticks(30);
  EXPECT_NEAR(audio_sound_get_track_position(a), 0.5, 1e-9);
  EXPECT_TRUE(audio_is_playing(a));
  EXPECT_TRUE(audio_is_paused(a));
  // Started during the pause: it plays.
  SoundId b = audio_play_sound(sound("sndTestLong"), 10, false);
  ticks(30);
  EXPECT_FALSE(audio_is_paused(b));
  EXPECT_NEAR(audio_sound_get_track_position(b), 0.5, 1e-9);
  audio_resume_all();
  ticks(30);
  EXPECT_NEAR(audio_sound_get_track_position(a), 1.0, 1e-9);
  EXPECT_NEAR(audio_sound_get_track_position(b), 1.0, 1e-9);
  // A paused sound is silent in the mix.
  audio_pause_sound(b);
  audio_stop_sound(a);
  audio::render_offline(256);
  auto buf = audio::render_offline(4800);
  EXPECT_EQ(audio_test::peak(buf, 0, 4800), 0.0);
  // Resume first, then stop all: nothing is left.
  audio_resume_all();
  audio_stop_all();
  EXPECT_EQ(audio::playing_count(), 0);
}

TEST_F(AudioTest, VoiceCapStealsTheLowestPriority) {
  audio_channel_num(4);
  SoundId s = sound("sndTestLong");
  SoundId p5 = audio_play_sound(s, 5, false);
  SoundId p1old = audio_play_sound(s, 1, false);
  SoundId p3 = audio_play_sound(s, 3, false);
  SoundId p1new = audio_play_sound(s, 1, false);
  EXPECT_EQ(audio::playing_count(), 4);

  SoundId p2 = audio_play_sound(s, 2, false);  // takes the older of the two lowest
  EXPECT_GE(p2, kAudioHandleBase);
  EXPECT_FALSE(audio_is_playing(p1old));
  EXPECT_TRUE(audio_is_playing(p1new));
  auto t = audio::trace();
  auto stolen = std::find_if(t.begin(), t.end(), [&](auto& r) { return !r.start && r.handle == p1old; });
  ASSERT_NE(stolen, t.end());
  EXPECT_EQ(stolen->reason, audio::StopReason::Stolen);

  EXPECT_EQ(audio_play_sound(s, 0.5, false), -1);  // lower than everything playing: refused
  EXPECT_TRUE(audio_is_playing(p1new));
  SoundId eq = audio_play_sound(s, 1, false);  // equal to the lowest: the newer sound wins
  EXPECT_GE(eq, kAudioHandleBase);
  EXPECT_FALSE(audio_is_playing(p1new));
  for (SoundId h : {p5, p3, p2, eq}) EXPECT_TRUE(audio_is_playing(h));
  EXPECT_EQ(audio::playing_count(), 4);
}

TEST_F(AudioTest, HandlesAndAssetsAreNotConfused) {
  SoundId tone = sound("sndTestTone"), blip = sound("sndTestBlip");
  SoundId a = audio_play_sound(tone, 10, true);
  SoundId b = audio_play_sound(tone, 10, true);
  SoundId c = audio_play_sound(blip, 10, true);
  EXPECT_GE(a, kAudioHandleBase);
  EXPECT_NE(a, b);
  EXPECT_EQ(audio_sound_get_asset(a), tone);
  EXPECT_EQ(audio_get_name(c), "sndTestBlip");
  EXPECT_TRUE(audio_is_playing(tone));
  // Stopping an asset stops every instance of it and nothing else.
  audio_stop_sound(tone);
  EXPECT_FALSE(audio_is_playing(a));
  EXPECT_FALSE(audio_is_playing(b));
  EXPECT_FALSE(audio_is_playing(tone));
  EXPECT_TRUE(audio_is_playing(c));
  // A stopped handle is never reused for a new sound.
  SoundId d = audio_play_sound(tone, 10, true);
  EXPECT_NE(d, a);
  EXPECT_NE(d, b);
  EXPECT_FALSE(audio_is_playing(a));
  // Nothing plays from nonsense.
  EXPECT_EQ(audio_play_sound(-1, 10, false), -1);
  EXPECT_EQ(audio_play_sound(a, 10, false), -1);
  EXPECT_EQ(audio_play_sound(99999, 10, false), -1);
}

TEST_F(AudioTest, AssetGainFadesItsPlayingAndFutureInstances) {
  SoundId tone = sound("sndTestTone");
  SoundId a = audio_play_sound(tone, 10, true, 0.8);
  audio_sound_gain(tone, 0, 1000);
  ticks(30);
  EXPECT_NEAR(audio_sound_get_gain(tone), 0.5, 1e-9);
  EXPECT_NEAR(audio_sound_get_gain(a), 0.8, 1e-9);  // the sound's own gain is apart
  ticks(30);
  EXPECT_NEAR(audio_sound_get_gain(tone), 0.0, 1e-9);
  SoundId later = audio_play_sound(tone, 10, true);
  auto buf = audio::render_offline(4800);
  EXPECT_EQ(audio_test::peak(buf, 0, 4800), 0.0);
  audio_sound_gain(tone, 1, 0);  // at once
  EXPECT_DOUBLE_EQ(audio_sound_get_gain(tone), 1.0);
  EXPECT_TRUE(audio_is_playing(later));
  // A fade of a sound runs on the frame clock too.
  audio_sound_gain(later, 0.25, 500);
  ticks(15);
  EXPECT_NEAR(audio_sound_get_gain(later), 0.625, 1e-9);
  ticks(15);
  EXPECT_NEAR(audio_sound_get_gain(later), 0.25, 1e-9);
}

TEST_F(AudioTest, TraceRecordsBusAndEffectsOfEachStart) {
  AudioBus bus = audio_bus_create();
  AudioEmitter e = audio_emitter_create();
  audio_emitter_bus(e, bus);
  audio_bus_set_effect(bus, 0, AudioEffect::reverb(1, 0.2));
  audio_bus_set_effect(bus, 1, AudioEffect::gain(1.25));
  SoundId h = audio_play_sound_on(e, sound("sndTestVoice"), false, 25, 0.7, 0, 1.1);
  auto t = audio::trace();
  ASSERT_EQ(t.size(), 1u);
  const audio::TraceRecord& r = t[0];
  EXPECT_TRUE(r.start);
  EXPECT_EQ(r.handle, h);
  EXPECT_EQ(r.name, "sndTestVoice");
  EXPECT_DOUBLE_EQ(r.priority, 25);
  EXPECT_DOUBLE_EQ(r.gain, 0.7);
  EXPECT_DOUBLE_EQ(r.pitch, 1.1);
  EXPECT_EQ(r.bus, bus);
  EXPECT_EQ(r.emitter, e);
  ASSERT_EQ(r.effects.size(), 2u);
  EXPECT_EQ(r.effects[0].slot, 0);
  EXPECT_EQ(r.effects[0].params.type, AudioEffectType::Reverb);
  EXPECT_DOUBLE_EQ(r.effects[0].params.size, 1);
  EXPECT_DOUBLE_EQ(r.effects[0].params.mix, 0.2);
  EXPECT_EQ(r.effects[1].params.type, AudioEffectType::Gain);
  EXPECT_DOUBLE_EQ(r.effects[1].params.gain, 1.25);

  // Replacing the bus's effects changes what the next start records; freeing the emitter stops its sound.
  audio_bus_set_effect(bus, 0, AudioEffect::bitcrusher(8));
  audio_play_sound_on(e, sound("sndTestBlip"), false, 10);
  audio_emitter_free(e);
  EXPECT_FALSE(audio_emitter_exists(e));
  EXPECT_FALSE(audio_is_playing(h));
  t = audio::trace();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].effects[0].params.type, AudioEffectType::Bitcrusher);
  EXPECT_DOUBLE_EQ(t[1].effects[0].params.factor, 8);
  EXPECT_EQ(t[2].reason, audio::StopReason::EmitterFreed);
  audio::clear_trace();
  EXPECT_TRUE(audio::trace().empty());
}

TEST_F(AudioTest, EmittersAreDistinctAndFreedIdsStayDead) {
  AudioEmitter a = audio_emitter_create(), b = audio_emitter_create();
  EXPECT_NE(a, b);
  audio_emitter_free(a);
  AudioEmitter c = audio_emitter_create();  // may take a's slot, never its id
  EXPECT_NE(c, a);
  EXPECT_FALSE(audio_emitter_exists(a));
  audio_emitter_position(a, 5, 5, 5);  // harmless
  EXPECT_EQ(audio_play_sound_on(a, sound("sndTestBlip"), false, 10), -1);
  audio_emitter_position(c, 1, 2, 3);
  EXPECT_DOUBLE_EQ(audio_emitter_get_y(c), 2);
  EXPECT_EQ(audio_emitter_get_bus(c), audio_bus_main);
  audio_emitter_bus(c, 12345);  // no such bus: stays on the main bus
  EXPECT_EQ(audio_emitter_get_bus(c), audio_bus_main);
}

TEST_F(AudioTest, GroupsLoadAndSoundNamesResolveThroughRefs) {
  EXPECT_FALSE(audio_group_is_loaded(agScreams));
  EXPECT_TRUE(audio_group_load(agScreams));
  EXPECT_TRUE(audio_group_is_loaded(agScreams));
  EXPECT_FALSE(audio_group_load(kTestGroupCount));
  EXPECT_EQ(audio_sound_get_audio_group(sound("sndTestVoice")), agEssentialLines);
  EXPECT_EQ(audio_sound_get_audio_group(sound("sndTestMusic")), agMusic);
  EXPECT_TRUE(audio::manifest_errors().empty());

  // Names in code resolve through the sound manifest.
  static const SoundRef nothing{"sfxNOTHING"};
  EXPECT_GE(static_cast<int>(nothing), 0);
  EXPECT_EQ(static_cast<int>(nothing), audio_get_index("sfxNOTHING"));
  auto missing = assets::missing_refs();
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "sound sfxNOTHING"), missing.end());
  EXPECT_EQ(audio_get_index("sndNoSuchSound"), -1);
}

TEST_F(AudioTest, FrameLoopDrivesTheClockAndShutdownSilences) {
  GameBoot boot{[] {}, [] {}};
  SoundId h;
  {
    Harness game(boot);
    ASSERT_TRUE(game.boot()) << game.error();
    EXPECT_FALSE(audio::device_open());  // headless: no device
    h = audio_play_sound(sound("sndTestLong"), 10, false);
    game.run(90);
    EXPECT_NEAR(audio_sound_get_track_position(h), 1.5, 1e-9);
    game.run(2000);  // past its 30 s length
    EXPECT_FALSE(audio_is_playing(h));
    h = audio_play_sound(sound("sndTestLong"), 10, true);
  }
  EXPECT_FALSE(audio_is_playing(h));
  EXPECT_EQ(audio::playing_count(), 0);
}

}  // namespace

namespace {

// With a sound device (SDL's dummy driver in tests) the mixer runs on the device's thread in real time,
// and the frame tick no longer moves sounds.
TEST_F(AudioTest, DeviceThreadPlaysSoundsInRealTime) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card from a test
  audio::init(false);
  if (!audio::device_open()) {
    std::string why;
    for (const auto& l : debug_lines()) why += l + "; ";
    GTEST_SKIP() << "no audio device, not even the dummy one: " << why;
  }
  SoundId h = audio_play_sound(sound("sndTestLong"), 10, false);
  SoundId blip = audio_play_sound(sound("sndTestClick"), 10, false);  // 0.05 s
  double before = audio_sound_get_track_position(h);
  ticks(60);
  EXPECT_LT(audio_sound_get_track_position(h) - before, 0.5);  // not a second per 60 ticks
  bool moved = false, blip_ended = false;
  for (int i = 0; i < 200 && !(moved && blip_ended); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    audio::frame_tick();
    moved = audio_sound_get_track_position(h) > 0.1;
    blip_ended = !audio_is_playing(blip);
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(blip_ended);
  auto t = audio::trace();
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](auto& r) {
    return !r.start && r.handle == blip && r.reason == audio::StopReason::Ended;
  }));
  // The game changing buses, effects and emitters while the device mixes.
  AudioBus bus = audio_bus_create();
  AudioEmitter e = audio_emitter_create();
  audio_emitter_bus(e, bus);
  AudioEffect reverb = AudioEffect::reverb(0.5, 0.3);
  audio_bus_set_effect(bus, 0, reverb);
  SoundId on_bus = audio_play_sound_on(e, sound("sndTestMusic"), true, 10);
  for (int i = 0; i < 20; ++i) {
    reverb.set_size(i / 20.0);
    audio_emitter_position(e, i * 10.0 - 100, 0, 0);
    audio_bus_set_effect(bus, 1, AudioEffect::gain(1 - i / 40.0));
    audio_sound_gain(on_bus, i / 20.0, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    audio::frame_tick();
  }
  EXPECT_TRUE(audio_is_playing(on_bus));
  audio::shutdown();
  EXPECT_FALSE(audio::device_open());
  EXPECT_EQ(audio::playing_count(), 0);
}

}  // namespace
