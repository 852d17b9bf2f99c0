// Looping music: the loop table on the assets, the holder's jump from the loop end back to the loop start
// with the overshoot kept (seamless in an offline render), tracks without loop points, the looping flag,
// and holders that go with their track.
#include "sound_helpers_support.h"

#include <algorithm>

#include "runtime/assets.h"

namespace {

using game::oLoopingMusicPlayer;
using game::play_music;
using soundtest::Sound;

constexpr double kFrame = 1.0 / 60;

class Music : public Sound {
 protected:
  void SetUp() override {
    Sound::SetUp();
    game::define_music_loops();
  }
};

TEST_F(Music, TheLoopTableSitsOnEveryTrack) {
  auto table = game::music_loop_table();
  EXPECT_EQ(table.size(), 43u);
  auto missing = rt::assets::missing_refs();
  for (const auto& t : table) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), std::string("sound ") + t.name), 0);
    ASSERT_GE(t.sound, 0);
    EXPECT_EQ(rt::audio_sound_get_loop_start(t.sound), t.loop.start);
    EXPECT_EQ(rt::audio_sound_get_loop_end(t.sound), t.loop.end);
    EXPECT_LT(t.loop.start, t.loop.end);
    // A track must play past its loop end for the holder to see it there.
    EXPECT_GT(rt::audio_sound_length(t.sound), t.loop.end + 2 * kFrame);
  }
  struct Case {
    const char* name;
    double start, end;
  } exact[] = {{"musTitleScreen", 73.19, 111.1}, {"mus_BossGrumwald", 51.45377, 140.3058},
               {"musMinigameE", 0.01, 52.1767},  {"sfxAmbience", 0, 150},
               {"musNight4", 2.2085, 98.1806},   {"mus_BossNightmare_FinalAlt", 5.323, 58.6552}};
  for (const Case& c : exact) {
    rt::SoundId s = sound(c.name);
    EXPECT_EQ(rt::audio_sound_get_loop_start(s), c.start) << c.name;
    EXPECT_EQ(rt::audio_sound_get_loop_end(s), c.end) << c.name;
  }
}

TEST_F(Music, PastTheLoopEndTheTrackContinuesAtTheLoopStartPlusTheOvershoot) {
  struct Case {
    const char* track;
    double read;      // the position the holder reads in its begin step
    double expected;  // where it puts the track
  } cases[] = {
      {"musTitleScreen", 111.13, 73.22},       {"musTitleScreen", 111.1, 73.19},
      {"musTitleScreen", 111.09, 111.09},      {"mus_BossGrumwald", 140.3158, 51.46377},
      {"musTitleScreen_Evil", 117.005, 0.005},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.track) + " at " + std::to_string(c.read));
    rt::audio_stop_all();
    rt::SoundId m = play_music(sound(c.track));
    rt::audio_sound_set_track_position(m, c.read);
    h.run(1);  // the begin step moves it, the frame's audio tick then plays one frame
    EXPECT_NEAR(rt::audio_sound_get_track_position(m), c.expected + kFrame, 1e-9);
  }
}

TEST_F(Music, TheTitleTrackPlaysItsIntroOnceThenLoopsItsSection) {
  rt::SoundId m = play_music(sound("musTitleScreen"));
  double prev = 0, lowest_after = 1e9, highest = 0;
  int jumps = 0;
  for (long f = 0; f < 60 * 200; ++f) {  // 200 s: the intro and more than two loops
    h.run(1);
    ASSERT_TRUE(rt::audio_is_playing(m)) << "frame " << f;
    double p = rt::audio_sound_get_track_position(m);
    highest = std::max(highest, p);
    if (p < prev) {
      ++jumps;
      EXPECT_NEAR(p - 73.19, prev + kFrame - 111.1, 1e-6) << "the overshoot is kept";
    }
    if (jumps > 0) lowest_after = std::min(lowest_after, p);
    prev = p;
  }
  EXPECT_EQ(jumps, 3);  // at 111.1 s, 149.01 s and 186.92 s
  EXPECT_GE(lowest_after, 73.19);
  EXPECT_LT(highest, 111.1 + kFrame + 1e-9);
  EXPECT_EQ(rt::instance_number<oLoopingMusicPlayer>(), 1);
}

TEST_F(Music, TheLoopIsSeamlessInAnOfflineRender) {
  // Frames by hand: the world's frame (the holder's begin step), then exactly one frame of mixing.
  constexpr int kSamplesPerFrame = rt::audio::kMixRate / 60;
  const double start = 1.4127, end = 54.1579;
  rt::SoundId m = play_music(sound("musNight1"));
  rt::audio_sound_set_track_position(m, end - 0.1);
  std::vector<float> out;
  double before = -1, target = -1, last = rt::audio_sound_get_track_position(m);
  size_t jump_sample = 0;
  for (int f = 0; f < 30; ++f) {
    rt::World::get().step_frame();
    double p = rt::audio_sound_get_track_position(m);
    if (p < last) {
      before = last;
      target = p;
      jump_sample = out.size() / 2;
    }
    std::vector<float> block = rt::audio::render_offline(kSamplesPerFrame);
    out.insert(out.end(), block.begin(), block.end());
    last = rt::audio_sound_get_track_position(m);
  }
  ASSERT_GE(target, 0) << "the track never jumped";
  EXPECT_GE(before, end);
  EXPECT_NEAR(target, start + (before - end), 1e-9);
  // No gap: every 5 ms of the render carries the music.
  const size_t window = rt::audio::kMixRate / 200;
  for (size_t from = 0; from + window <= out.size() / 2; from += window) {
    std::vector<float> piece(out.begin() + 2 * from, out.begin() + 2 * (from + window));
    ASSERT_GT(soundtest::rms(piece, 0) + soundtest::rms(piece, 1), 1e-3) << "silence at sample " << from;
  }
  // What follows the jump is the track from its loop start plus the overshoot, sample for sample.
  rt::audio_stop_all();
  rt::audio_play_sound(sound("musNight1"), 150, false, 1, target);
  size_t after = out.size() / 2 - jump_sample;
  std::vector<float> ref = rt::audio::render_offline(static_cast<int>(after));
  double worst = 0;
  for (size_t i = 0; i < 2 * after; ++i)
    worst = std::max(worst, double(std::fabs(ref[i] - out[2 * jump_sample + i])));
  EXPECT_LT(worst, 1e-4);
}

TEST_F(Music, ATrackWithoutLoopPointsPlaysOnceAndItsHolderGoes) {
  rt::SoundId m = play_music(sound("sndTestBlip"), 0.5, 2);  // half a second at double speed
  rt::audio::TraceRecord r = start_of(m);
  EXPECT_EQ(r.priority, 150);
  EXPECT_DOUBLE_EQ(r.gain, 0.5);
  EXPECT_DOUBLE_EQ(r.pitch, 2);
  EXPECT_FALSE(rt::audio_sound_get_loop(m));
  EXPECT_EQ(rt::instance_first<oLoopingMusicPlayer>()->MusicPlaying, m);
  h.run(15);
  EXPECT_FALSE(rt::audio_is_playing(m));
  EXPECT_EQ(rt::instance_number<oLoopingMusicPlayer>(), 1);
  h.run(1);
  EXPECT_EQ(rt::instance_number<oLoopingMusicPlayer>(), 0) << "gone at its next begin step";
}

TEST_F(Music, TheFourthNightsTrackIsALoopingSound) {
  rt::SoundId m = play_music(sound("musNight4"));
  EXPECT_TRUE(rt::audio_sound_get_loop(m));
  EXPECT_TRUE(game::sound_is_looping(m));
  EXPECT_FALSE(game::sound_is_looping(sound("musNight3")));
  rt::audio_sound_set_track_position(m, 98.1806 - 0.005);
  h.run(1);
  EXPECT_NEAR(rt::audio_sound_get_track_position(m), 2.2085 + kFrame - 0.005, 1e-9);
  EXPECT_FALSE(rt::audio_sound_get_loop(play_music(sound("musNight3"))));
}

TEST_F(Music, HoldersGoWithTheirTracksAndTakeThemAlong) {
  rt::SoundId a = play_music(sound("musNight1"));
  rt::SoundId b = play_music(sound("musNight2"));
  h.run(5);
  h.goto_room("Init");  // left and entered again (the warning screen would restart the game)
  h.run(1);
  EXPECT_EQ(rt::instance_number<oLoopingMusicPlayer>(), 2) << "a track keeps looping through room changes";
  EXPECT_TRUE(rt::audio_is_playing(a));
  // Destroying a holder silences its track.
  for (oLoopingMusicPlayer* p : rt::instances_of<oLoopingMusicPlayer>())
    if (p->MusicPlaying == a) rt::instance_destroy(p);
  EXPECT_FALSE(rt::audio_is_playing(a));
  EXPECT_TRUE(rt::audio_is_playing(b));
  // Stopping every sound removes every holder at its next begin step.
  play_music(sound("musExtras"));
  rt::audio_stop_all();
  EXPECT_EQ(rt::instance_number<oLoopingMusicPlayer>(), 2);
  h.run(1);
  EXPECT_EQ(rt::instance_number<oLoopingMusicPlayer>(), 0);
}

}  // namespace
