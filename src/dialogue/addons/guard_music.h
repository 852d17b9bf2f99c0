// The guards' own music: themes that take the place of the built-in ones, and the songs they add to the
// extras music player, named in properties.txt and streamed from the guard's "songs" folder.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/save_data.h"

namespace game {

// A theme: a sound and its gain; stream is true when it was streamed from a guard's file, which the
// caller then frees.
struct GuardTheme {
  int sound = -1;
  double gain = 1;
  bool stream = false;
};
// The defaults, each replaced by the current guard's song under the key at the same place when its
// properties name one as [song file, gain] (a plain file name, a finite gain of 0 or more) and that song
// streams; otherwise the entry keeps its default.
std::vector<GuardTheme> get_guard_themes(const std::vector<GuardTheme>& defaults,
                                         const std::vector<std::string>& keys);
// The same with each key's built-in default from the key table.
std::vector<GuardTheme> get_guard_themes(const std::vector<std::string>& keys);

// A song of the music player.
struct MusicTrack {
  std::string Name;
  int File = -1;  // a stream, which the music player frees
  bool Unlocked = true;
  bool Loop = false;  // between the row's loop points
  double BPM = 0;
  std::string OrgName, OrgGame;
};
// A track for each good row of a "music_player" list ([title, song file, beats per minute, source track,
// source game], and optionally [loop start, loop end] in seconds, which loop only inside the song). A row
// of another form, or one whose song is missing or does not stream, is dropped with a debug line.
std::vector<MusicTrack> get_guard_music_player(const nlohmann::json& rows, int guard = global::Guard);

}  // namespace game
