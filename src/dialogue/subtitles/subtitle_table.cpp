// The voice clips' subtitle table.
#include "dialogue/subtitles/subtitle_table.h"

#include <cmath>
#include <unordered_map>

#include "foundation/tables.h"
#include "runtime/audio/audio.h"

namespace game {

namespace {

// Builds one table from the JSON file on first use and answers lookups from it. A row holds a
// track and the clip names that share it; loading records the problems found and maps names to row
// indexes. Lookups go from sound to clip name to row index to track.
constexpr const char* kPath = "src/dialogue/subtitles/data/subtitles.json";

struct Table {
  tables::Registry<SubtitleTrack> rows;
  std::unordered_map<std::string, int> row_of;  // clip name to row
  std::vector<std::string> clips;
};

bool in_tenths(double t) {
  // Doubles hold most tenths inexactly, hence the tolerance: 1.25 gives 12.5, which is 0.5 from
  // 13, and fails.
  return std::abs(t * 10 - std::round(t * 10)) < 1e-6;
}

// The faults a track can have that the typed reads cannot see, each recorded on the row.
void check_track(tables::Row& row, const SubtitleTrack& t) {
  if (t.texts.empty()) row.problem("texts", "a track needs at least one piece");
  if (t.texts.size() != t.starts.size())
    row.problem("starts", std::to_string(t.starts.size()) + " start times for " +
                              std::to_string(t.texts.size()) + " pieces");
  for (size_t i = 0; i < t.starts.size(); ++i) {
    if (i == 0 && t.starts[0] != 0) row.problem("starts", "the first piece starts at 0");
    // Equal starts count as a fault too: 0, 2.5, 2.5 reports start 2.
    if (i > 0 && t.starts[i] <= t.starts[i - 1])
      row.problem("starts", "start " + std::to_string(i) + " does not come after the one before it");
    if (!in_tenths(t.starts[i])) row.problem("starts", "start " + std::to_string(i) + " is not in tenths");
  }
}

const Table& table() {
  // Built once, by the first caller, and unchanged afterwards, so the pointers and references
  // handed out below stay valid until the program's statics are destroyed.
  static const Table t = [] {
    Table out;
    out.rows = tables::load_shipped<SubtitleTrack>(
        kPath,
        [&](tables::File& file, tables::Registry<SubtitleTrack>& into) -> const std::vector<std::string>& {
          return into.fill(file, [&](tables::Row& row) {
            SubtitleTrack track{row.texts("texts"), row.numbers("starts")};
            check_track(row, track);
            std::vector<std::string> keys = row.texts("keys");
            if (keys.empty()) row.problem("keys", "a row needs at least one clip");
            for (const std::string& k : keys) {
              // emplace keeps an existing entry, so a repeated clip stays with its first row and
              // is listed in clips once.
              if (!out.row_of.emplace(k, row.index()).second)
                row.problem("keys", "\"" + k + "\" has a row already");
              else
                out.clips.push_back(k);
            }
            return track;
          });
        });
    return out;
  }();
  return t;
}

}  // namespace

const SubtitleTrack* subtitle_row(const std::string& clip) {
  int i = subtitle_row_index(clip);
  return i < 0 ? nullptr : &table().rows.at(i);
}

int subtitle_row_index(const std::string& clip) {
  auto it = table().row_of.find(clip);
  return it == table().row_of.end() ? -1 : it->second;
}

SubtitleTrack subtitle(int sound) {
  const SubtitleTrack* row = sound >= 0 ? subtitle_row(rt::audio_get_name(sound)) : nullptr;
  // A faulty row gets the fallback, so callers can index both lists with one position and always
  // find a piece at 0.
  if (row && !row->texts.empty() && row->texts.size() == row->starts.size()) return *row;
  return SubtitleTrack{{"Voice clip not found."}, {0}};
}

const std::vector<std::string>& subtitled_clips() {
  return table().clips;
}

int subtitle_row_count() {
  return table().rows.size();
}

void load_subtitles() {
  table();
}

}  // namespace game
