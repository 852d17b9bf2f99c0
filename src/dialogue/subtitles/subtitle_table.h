// The subtitle track of every recorded voice clip, read from dialogue/subtitles/data/subtitles.json:
// each clip's words cut into pieces, each with the second of the clip at which it begins.
#pragma once

#include <string>
#include <vector>

namespace game {

// The subtitle track of a voice clip: its pieces in the order spoken and the second each starts at (the
// first at 0, rising, in tenths). Both lists have the same length, at least 1.
struct SubtitleTrack {
  std::vector<std::string> texts;
  std::vector<double> starts;
  bool operator==(const SubtitleTrack&) const = default;
};

// The track of a sound; a sound without a row gives the single piece "Voice clip not found." at 0.
SubtitleTrack subtitle(int sound);
// The track of a clip by name, or null when the table has no row for it.
const SubtitleTrack* subtitle_row(const std::string& clip);
// The row a clip's track comes from (clips that share a track share a row), or -1.
int subtitle_row_index(const std::string& clip);
// Every clip the table names, in table order.
const std::vector<std::string>& subtitled_clips();
// The number of rows, each a track of its own.
int subtitle_row_count();

// Reads the table (once; the dialogue unit's registration calls it).
void load_subtitles();

}  // namespace game
