// The music tracks' loop table, the looping flag and the music holder.
#include "foundation/music.h"

#include <cmath>

#include "runtime/assets.h"
#include "runtime/world.h"

namespace game {

namespace {

struct MusicLoop {
  rt::SoundRef sound;
  double start, end;  // seconds from the start of the sound
};

// Asset references made at start, so a track missing from the manifest is reported with the others.
const MusicLoop kMusicLoops[] = {
    {rt::SoundRef{"musTitleScreen"}, 73.19, 111.1},
    {rt::SoundRef{"musTitleScreen_Evil"}, 0, 117},
    {rt::SoundRef{"musGuardOpening"}, 33.0755, 69.6519},
    {rt::SoundRef{"musExtras"}, 3.1715, 175.7595},
    {rt::SoundRef{"musCustomNight"}, 2.1445, 61.5205},
    {rt::SoundRef{"musNight1"}, 1.4127, 54.1579},
    {rt::SoundRef{"musNight2"}, 1.3367, 112.1896},
    {rt::SoundRef{"musNight3"}, 31.9549, 143.868},
    {rt::SoundRef{"musNight4"}, 2.2085, 98.1806},
    {rt::SoundRef{"musNight5"}, 15.9608, 95.9611},
    {rt::SoundRef{"musNight6"}, 15.971, 244.2545},
    {rt::SoundRef{"sfxAmbience"}, 0, 150},
    {rt::SoundRef{"musNightCustom1"}, 0.9238, 119.6732},
    {rt::SoundRef{"musNightCustom2"}, 0.822, 157.685},
    {rt::SoundRef{"musNightCustom3"}, 2.2768, 140.3975},
    {rt::SoundRef{"musNightCustom4"}, 2.2795, 105.9573},
    {rt::SoundRef{"musNightCustom5"}, 0, 119.888},
    {rt::SoundRef{"musNightCustom6"}, 0, 73.114},
    {rt::SoundRef{"musMidnight_TheBoss"}, 0, 83.9976},
    {rt::SoundRef{"musMidnight_Brevin"}, 0, 95.9985},
    {rt::SoundRef{"musMidnight_Marrit"}, 0, 90.0121},
    {rt::SoundRef{"musMidnight_MissingChild"}, 0, 82.29},
    {rt::SoundRef{"mus_QVECutscene"}, 0, 152.5057},
    {rt::SoundRef{"mus_FennamopStory"}, 0, 30.3868},
    {rt::SoundRef{"musMusicMan"}, 30.9654, 137.5821},
    {rt::SoundRef{"mus_Pixbrat"}, 0, 45.1805},
    {rt::SoundRef{"mus_BossNightmare_Cutscene"}, 0, 147.6895},
    {rt::SoundRef{"mus_BossNightmare_Ending"}, 0, 99.7156},
    {rt::SoundRef{"musGrumwaldIntro"}, 0, 88.0461},
    {rt::SoundRef{"mus_BossGrumwald"}, 51.45377, 140.3058},
    {rt::SoundRef{"mus_Mirabey"}, 3.7474, 89.9135},
    {rt::SoundRef{"mus_BossSalvage"}, 1.5956, 67.7637},
    {rt::SoundRef{"mus_BossNightmare_Opening"}, 0, 34.927},
    {rt::SoundRef{"mus_BossNightmare_OpeningAlt"}, 0, 34.927},
    {rt::SoundRef{"mus_BossNightmare_Main"}, 7.973, 66.64},
    {rt::SoundRef{"mus_BossNightmare_MainAlt"}, 7.973, 66.64},
    {rt::SoundRef{"mus_BossNightmare_Final"}, 5.323, 58.6552},
    {rt::SoundRef{"mus_BossNightmare_FinalAlt"}, 5.323, 58.6552},
    {rt::SoundRef{"musMinigameA"}, 20.1627, 66.9075},
    {rt::SoundRef{"musMinigameB"}, 15, 74.6478},
    {rt::SoundRef{"musMinigameC"}, 1, 56.3764},
    {rt::SoundRef{"musMinigameD"}, 0.1, 204.4727},
    {rt::SoundRef{"musMinigameE"}, 0.01, 52.1767},
};

// Assets marked as looping sounds.
const rt::SoundRef kLoopingSounds[] = {rt::SoundRef{"musNight4"}};

}  // namespace

void define_music_loops() {
  for (const MusicLoop& m : kMusicLoops) {
    rt::audio_sound_loop_start(m.sound, m.start);
    rt::audio_sound_loop_end(m.sound, m.end);
  }
}

bool sound_is_looping(rt::SoundId sound) {
  rt::SoundId asset = rt::audio_sound_get_asset(sound);
  if (asset < 0) return false;
  for (const rt::SoundRef& s : kLoopingSounds)
    if (s.id() == asset) return true;
  return false;
}

rt::SoundId play_music(rt::SoundId sound, double gain, double pitch) {
  auto* holder = rt::instance_create_depth<oLoopingMusicPlayer>(0, 0, 0);
  holder->MusicPlaying = rt::audio_play_sound(sound, 150, sound_is_looping(sound), gain, 0, pitch);
  return holder->MusicPlaying;
}

std::vector<MusicTrackLoop> music_loop_table() {
  std::vector<MusicTrackLoop> out;
  for (const MusicLoop& m : kMusicLoops) out.push_back({m.sound.name(), m.sound.id(), {m.start, m.end}});
  return out;
}

LoopPoints music_loop_points(rt::SoundId sound) {
  rt::SoundId asset = rt::audio_sound_get_asset(sound);
  double length = rt::audio_sound_length(asset);
  double end = rt::audio_sound_get_loop_end(asset);
  if (end <= 0 || end > length) end = length;
  double start = rt::audio_sound_get_loop_start(asset);
  if (start < 0 || start >= end) start = 0;
  return {start, end};
}

double looped_position(double p, const LoopPoints& loop) {
  if (p < loop.end) return p;
  // An overshoot longer than the loop itself (a very high pitch) wraps as often as it needs to.
  double span = loop.end - loop.start;
  return span > 0 ? loop.start + std::fmod(p - loop.end, span) : loop.start;
}

void oLoopingMusicPlayer::on_create() {
  persistent = true;
  MusicPlaying = -1;
}

void oLoopingMusicPlayer::on_begin_step() {
  if (MusicPlaying < 0 || !rt::audio_is_playing(MusicPlaying)) {
    rt::instance_destroy(this);
    return;
  }
  double p = rt::audio_sound_get_track_position(MusicPlaying);
  LoopPoints loop = music_loop_points(MusicPlaying);
  if (p >= loop.end) rt::audio_sound_set_track_position(MusicPlaying, looped_position(p, loop));
}

void oLoopingMusicPlayer::on_destroy() {
  if (MusicPlaying >= 0 && rt::audio_is_playing(MusicPlaying)) rt::audio_stop_sound(MusicPlaying);
}

}  // namespace game
