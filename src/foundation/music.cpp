// The music tracks' loop table (read from its data file), the looping flag and the music holder.
#include "foundation/music.h"

#include <cmath>

#include "foundation/tables.h"
#include "runtime/assets.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kLoopsPath = "src/foundation/data/music_loops.json";

struct MusicLoop {
  const rt::SoundRef* sound = nullptr;
  double start = 0, end = 0;  // seconds from the start of the sound
  bool looping = false;       // the asset itself loops
};

// The loop table. Its asset references are made once and kept to the end of the program, so that the
// start-up check of asset names reports a track missing from the manifest with the others.
struct MusicLoops {
  std::vector<MusicLoop> loops;
  std::vector<const rt::SoundRef*> looping;

  MusicLoops() {
    const auto rows = tables::load_keyed<MusicLoop>(kLoopsPath, [](tables::Row& row) {
      MusicLoop m;
      m.start = row.number("start");
      m.end = row.number("end");
      if (m.start < 0 || m.end <= m.start)
        row.problem("end", "a loop must end after it starts (at or after 0)");
      if (row.has("looping")) m.looping = row.flag("looping");
      return m;
    });
    for (int i = 0; i < rows.size(); ++i) {
      if (rows.key_at(i).empty()) continue;
      MusicLoop m = rows.at(i);
      m.sound = new rt::SoundRef((new std::string(rows.key_at(i)))->c_str());
      loops.push_back(m);
      if (m.looping) looping.push_back(m.sound);
    }
  }
};

const MusicLoops& music_loops() {
  static const MusicLoops& t = *new MusicLoops;
  return t;
}

}  // namespace

void load_music_loops() {
  music_loops();
}

void define_music_loops() {
  for (const MusicLoop& m : music_loops().loops) {
    rt::audio_sound_loop_start(*m.sound, m.start);
    rt::audio_sound_loop_end(*m.sound, m.end);
  }
}

bool sound_is_looping(rt::SoundId sound) {
  rt::SoundId asset = rt::audio_sound_get_asset(sound);
  if (asset < 0) return false;
  for (const rt::SoundRef* s : music_loops().looping)
    if (s->id() == asset) return true;
  return false;
}

rt::SoundId play_music(rt::SoundId sound, double gain, double pitch) {
  auto* holder = rt::instance_create_depth<oLoopingMusicPlayer>(0, 0, 0);
  holder->MusicPlaying = rt::audio_play_sound(sound, 150, sound_is_looping(sound), gain, 0, pitch);
  return holder->MusicPlaying;
}

std::vector<MusicTrackLoop> music_loop_table() {
  std::vector<MusicTrackLoop> out;
  for (const MusicLoop& m : music_loops().loops)
    out.push_back({m.sound->name(), m.sound->id(), {m.start, m.end}});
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
