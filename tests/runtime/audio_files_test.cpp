// OGG files: streams made at run time, real files replacing placeholders, and broken or oversized files
// that must give a message and silence, never a crash.
#include <filesystem>
#include <fstream>

#include "audio_test_util.h"
#include "runtime/files.h"
#include "runtime/harness.h"

using namespace rt;
using namespace audio_test;
using audio_test::frames_of;
using audio_test::peak;
using audio_test::tone_level;

namespace {

// 0.6 s of stereo at 44.1 kHz: a 500 Hz tone at amplitude 0.5 on the left, silence on the right.
const std::string kTone = std::string(NG_SOURCE_DIR) + "/tests/runtime/audio_tone.ogg";

std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void write_all(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

class AudioFiles : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    dir_ = make_temp_dir("ng-audio-");
    saved_asset_dir_ = files::asset_dir();
  }
  void TearDown() override {
    files::set_asset_dir(saved_asset_dir_);
    AudioTest::TearDown();
    remove_tree(dir_);
  }
  bool logged(const std::string& part) {
    for (const auto& l : debug_lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::string dir_, saved_asset_dir_;
};

TEST_F(AudioFiles, StreamPlaysTheFileAtItsOwnRateAndIsFreed) {
  SoundId s = audio_create_stream(kTone, agMusic);
  ASSERT_TRUE(audio_exists(s));
  EXPECT_NEAR(audio_sound_length(s), 0.6, 0.01);
  EXPECT_EQ(audio_sound_get_audio_group(s), agMusic);
  SoundId h = audio_play_sound(s, 100, false);
  auto buf = audio::render_offline(frames_of(0.3));
  EXPECT_NEAR(audio_sound_get_track_position(h), 0.3, 1e-6);
  EXPECT_NEAR(tone_level(buf, 0, 500, frames_of(0.02), frames_of(0.3)), 0.5, 0.05);
  EXPECT_LT(audio_test::rms(buf, 1, frames_of(0.02), frames_of(0.3)), 0.01);
  // Seeking back plays the tone again; the end stops it.
  audio_sound_set_track_position(h, 0.1);
  auto again = audio::render_offline(frames_of(0.2));
  EXPECT_NEAR(tone_level(again, 0, 500, 1000, frames_of(0.2)), 0.5, 0.05);
  audio::render_offline(frames_of(0.35));
  EXPECT_FALSE(audio_is_playing(h));

  // Looping goes back to the start of the file and plays it again.
  SoundId looped = audio_play_sound(s, 100, true);
  audio::render_offline(frames_of(0.7));
  auto second = audio::render_offline(frames_of(0.3));
  EXPECT_TRUE(audio_is_playing(looped));
  EXPECT_NEAR(audio_sound_get_track_position(looped), 0.4, 0.01);
  EXPECT_NEAR(tone_level(second, 0, 500, 0, frames_of(0.3)), 0.5, 0.05);
  EXPECT_TRUE(audio_destroy_stream(s));
  EXPECT_FALSE(audio_is_playing(looped));
  EXPECT_FALSE(audio_exists(s));
  EXPECT_EQ(audio_play_sound(s, 10, false), -1);
  EXPECT_FALSE(audio_destroy_stream(s));
  EXPECT_FALSE(audio_destroy_stream(audio_get_index("sndTestBlip")));  // only streams
  auto t = audio::trace();
  EXPECT_EQ(t.back().reason, audio::StopReason::StreamDestroyed);
}

TEST_F(AudioFiles, RealFileReplacesThePlaceholder) {
  std::filesystem::create_directories(dir_ + "/audio");
  std::filesystem::copy_file(kTone, dir_ + "/audio/sndTestBlip.ogg");
  files::set_asset_dir(dir_);
  audio::reset();
  SoundId blip = sound("sndTestBlip");
  EXPECT_NEAR(audio_sound_length(blip), 0.6, 0.01);  // the file's length, not the manifest's 0.5
  audio_play_sound(blip, 10, false);
  auto buf = audio::render_offline(frames_of(0.3));
  EXPECT_NEAR(tone_level(buf, 0, 500, frames_of(0.02), frames_of(0.3)), 0.5, 0.05);
}

TEST_F(AudioFiles, DecodedFilesStayWithinTheCacheAndComeBackTheSame) {
  std::filesystem::create_directories(dir_ + "/audio");
  for (const char* name : {"sndTestBlip", "sndTestVoice", "sndTestScream", "sndTestNoise"})
    std::filesystem::copy_file(kTone, dir_ + "/audio/" + name + ".ogg");
  files::set_asset_dir(dir_);
  audio::reset();
  constexpr size_t kDecoded = 105844;  // 0.6 s of 16-bit stereo at 44.1 kHz, and one closing frame
  audio::set_cache_limit(250 * 1024);
  auto play_once = [&](const char* name) {
    SoundId h = audio_play_sound(sound(name), 10, false);
    auto buf = audio::render_offline(frames_of(0.2));
    audio_stop_sound(h);
    return buf;
  };
  auto first = play_once("sndTestBlip");
  EXPECT_EQ(audio::cache_bytes(), kDecoded);
  for (const char* name : {"sndTestVoice", "sndTestScream", "sndTestNoise"}) {
    play_once(name);
    EXPECT_LE(audio::cache_bytes(), 250u * 1024) << name;
  }
  auto again = play_once("sndTestBlip");  // let go by now, and read again
  EXPECT_EQ(first, again);
  EXPECT_NEAR(tone_level(again, 0, 500, frames_of(0.02), frames_of(0.2)), 0.5, 0.05);
  // A sound that is playing is never let go, though it was played longest ago.
  SoundId voice = audio_play_sound(sound("sndTestVoice"), 10, false);
  play_once("sndTestScream");
  play_once("sndTestNoise");
  play_once("sndTestBlip");
  EXPECT_TRUE(audio_is_playing(voice));
  EXPECT_GE(audio::cache_bytes(), 2 * kDecoded);
  EXPECT_LE(audio::cache_bytes(), 250u * 1024);
}

TEST_F(AudioFiles, BrokenFilesGiveAMessageAndSilence) {
  std::string good = read_all(kTone);
  ASSERT_GT(good.size(), 3000u);
  std::string garbage(4000, '\x5a');
  std::string corrupted = good;
  for (size_t i = 3000; i < corrupted.size(); i += 7) corrupted[i] = static_cast<char>(corrupted[i] ^ 0xA5);
  struct Case {
    const char* file;
    std::string bytes;
    bool must_fail;  // a damaged but readable file may play what it can
  };
  const Case cases[] = {
      {"empty.ogg", "", true},
      {"garbage.ogg", garbage, true},
      {"header_only.ogg", good.substr(0, 60), true},
      {"truncated.ogg", good.substr(0, good.size() / 2), false},
      {"corrupted.ogg", corrupted, false},
  };
  for (const Case& c : cases) {
    audio::reset();
    clear_logs();
    std::string path = dir_ + "/" + c.file;
    write_all(path, c.bytes);
    SoundId s = audio_create_stream(path);
    ASSERT_TRUE(audio_exists(s)) << c.file;
    if (c.must_fail) {
      EXPECT_TRUE(logged(path)) << c.file;
      EXPECT_DOUBLE_EQ(audio_sound_length(s), 0) << c.file;
    }
    SoundId h = audio_play_sound(s, 10, true);
    auto buf = audio::render_offline(frames_of(1.0));
    for (float x : buf) ASSERT_TRUE(std::isfinite(x)) << c.file;
    if (c.must_fail) {
      EXPECT_EQ(peak(buf, 0, buf.size() / 2), 0.0) << c.file;
      EXPECT_FALSE(audio_is_playing(h)) << c.file;
    }
    audio_destroy_stream(s);
  }
  // A missing file and one past the size cap are refused before decoding.
  for (const char* name : {"missing.ogg", "huge.ogg"}) {
    audio::reset();
    clear_logs();
    std::string path = dir_ + "/" + name;
    if (std::string(name) == "huge.ogg") {
      write_all(path, good);
      std::filesystem::resize_file(path, 200u << 20);
    }
    SoundId s = audio_create_stream(path);
    EXPECT_TRUE(logged(path)) << name;
    EXPECT_DOUBLE_EQ(audio_sound_length(s), 0) << name;
  }
}

TEST_F(AudioFiles, BrokenRealFileLeavesTheSoundSilentForItsManifestLength) {
  std::filesystem::create_directories(dir_ + "/audio");
  write_all(dir_ + "/audio/sndTestBlip.ogg", "not an ogg file at all");
  files::set_asset_dir(dir_);
  audio::reset();
  SoundId h = audio_play_sound(sound("sndTestBlip"), 10, false);
  EXPECT_TRUE(logged("sndTestBlip.ogg"));
  auto buf = audio::render_offline(frames_of(0.4));
  EXPECT_EQ(peak(buf, 0, buf.size() / 2), 0.0);
  EXPECT_TRUE(audio_is_playing(h));  // the game's timing still sees a 0.5 s sound
  audio::render_offline(frames_of(0.2));
  EXPECT_FALSE(audio_is_playing(h));
}

}  // namespace
