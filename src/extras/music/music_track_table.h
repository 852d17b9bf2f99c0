// The music player's built-in tracks (extras/data/music_tracks.json), in list order: each one's sound,
// title, unlock, loop flag, tempo and the source piece and work it is based on.
#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"

namespace game {

struct BuiltInTrack {
  const rt::SoundRef* sound = nullptr;
  std::string title;
  int unlock = -1;  // the animatronic whose unlock flag unlocks it; -1: always unlocked
  bool loops = false;
  double bpm = 120;
  std::string piece, work;
};

const std::vector<BuiltInTrack>& built_in_tracks();
// Reads the table (once per process).
void load_music_track_table();

}  // namespace game
