// The music player's track table.
#include "extras/music/music_track_table.h"

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"
#include "runtime/assets.h"

namespace game {

namespace {

constexpr const char* kTable = "src/extras/data/music_tracks.json";
constexpr size_t kTracks = 48;

// The sound references live to the end of the program, so that the start-up check of asset names
// reports a track missing from the manifest.
const tables::Registry<BuiltInTrack>& table() {
  static const tables::Registry<BuiltInTrack> tracks = tables::load_shipped<BuiltInTrack>(
      kTable, [](tables::File & file, tables::Registry<BuiltInTrack> & r) -> const auto& {
        file.expect_rows(kTracks, "tracks");
        return r.fill_keyed(file, [](tables::Row& row) {
          BuiltInTrack t;
          t.sound = new rt::SoundRef((new std::string(row.key()))->c_str());
          t.title = row.text("title");
          if (row.has("unlock")) t.unlock = row.one_of("unlock", tables::names_of(anim::kIdNames));
          t.loops = row.flag("loops");
          t.bpm = row.number("bpm", 120);
          if (t.bpm <= 0) row.problem("bpm", "a tempo must be above 0");
          t.piece = row.text("piece");
          t.work = row.text("work");
          return t;
        });
      });
  return tracks;
}

}  // namespace

const std::vector<BuiltInTrack>& built_in_tracks() {
  return table().records();
}

void load_music_track_table() {
  table();
}

}  // namespace game
