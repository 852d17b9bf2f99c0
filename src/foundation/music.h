// Looping music: the loop points of the music tracks, and the holder that plays a track without native
// looping and jumps it back from its loop end to its loop start, keeping the overshoot so the loop is
// seamless.
#pragma once

#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

// Reads the loop table from foundation/data/music_loops.json (once; start-up calls it before the asset
// check).
void load_music_loops();
// Sets the loop start and loop end of every music track on its sound asset.
void define_music_loops();
// Whether the asset itself is marked as looping: every playback of it loops natively.
bool sound_is_looping(rt::SoundId sound);

// Plays a track once through a new oLoopingMusicPlayer at priority 150; returns the playing sound.
rt::SoundId play_music(rt::SoundId sound, double gain = 1, double pitch = 1);

// One per track started by play_music. Persistent: a track keeps looping through room changes until it
// is stopped; the holder then goes on its next begin step. Destroying the holder stops its track.
class oLoopingMusicPlayer : public rt::Instance {
  NG_OBJECT(oLoopingMusicPlayer, rt::Instance)
  rt::SoundId MusicPlaying = -1;
  NG_FIELDS(MusicPlaying)

  void on_create() override;
  void on_begin_step() override;
  void on_destroy() override;
};

// The same holder under another name.
class oLoopingMusicPlayer_Grumwald : public oLoopingMusicPlayer {
  NG_OBJECT(oLoopingMusicPlayer_Grumwald, oLoopingMusicPlayer)
};

// The loop points of a track as the holder reads them: start and end in seconds, the end being the
// whole sound when the asset has none (or one past its length).
struct LoopPoints {
  double start = 0, end = 0;
};
LoopPoints music_loop_points(rt::SoundId sound);
// The loop table: each track with the loop points define_music_loops gives it.
struct MusicTrackLoop {
  const char* name;
  rt::SoundId sound;  // -1 when the manifest lacks it
  LoopPoints loop;
};
std::vector<MusicTrackLoop> music_loop_table();
// Where a track read at position p continues: past the loop end it goes back to the loop start plus
// the overshoot.
double looped_position(double p, const LoopPoints& loop);

}  // namespace game
