// Reads the platformer boss night's tables; a bad row is reported and leaves its record empty.
#include "bosses/platformer/merrytide_tables.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"
#include "runtime/audio/audio.h"

namespace game::merrytide {

namespace {

// Loads four JSON tables into registries held in function-local statics, so each is read on the
// first call of its accessor and served from memory afterwards. The public functions look rows up
// by level, difficulty or key, and fall back to an empty record or list where a single lookup
// finds nothing. Sound fields go through a helper that turns a name into an audio index: an empty
// name quietly gives -1, while an unknown one is also reported against its row.
int sound(tables::Row& row, const char* field) {
  const std::string name = row.text(field);
  if (name.empty()) return -1;
  const int s = rt::audio_get_index(name);
  if (s < 0) row.problem(field, "no sound is named \"" + name + "\"");
  return s;
}

const tables::Registry<LevelRow>& levels() {
  static const tables::Registry<LevelRow> rows =
      tables::load_keyed<LevelRow>("src/bosses/platformer/data/merrytide_levels.json", [](tables::Row& row) {
        // Rows are later fetched by position, so the key must agree with it: index 0 has to be
        // "Level1", index 4 "Level5". A swapped pair would otherwise give each level the other's
        // songs.
        if (row.key() != "Level" + std::to_string(row.index() + 1))
          row.problem("key", "levels stand in order, Level1 to Level5");
        LevelRow l;
        l.name = row.text("name");
        l.game_song = sound(row, "game_song");
        l.office_song = sound(row, "office_song");
        l.card_fade_out = row.flag("card_fade_out");
        l.call = sound(row, "call");
        return l;
      });
  return rows;
}

const tables::Registry<CastRow>& cast() {
  static const tables::Registry<CastRow> rows =
      tables::load_keyed<CastRow>("src/bosses/platformer/data/merrytide_cast.json", [](tables::Row& row) {
        CastRow c;
        static const tables::Names names = tables::names_of(anim::kIdNames);
        // The ID is the name's position in the list; a key that matches nothing leaves the default
        // -1, which the check below reports.
        for (size_t i = 0; i < names.size(); ++i)
          if (names[i] == row.key()) c.id = static_cast<int>(i);
        if (c.id < 0) row.problem("key", "not an animatronic's name");
        c.from_level = row.integer("from_level", 1, kLevels, 1);
        // An optional field is read only when present, so an absent one keeps the default from
        // CastRow, such as -1 for no wait.
        if (row.has("wait")) c.wait = row.number("wait");
        if (row.has("late_wait")) c.late_wait = row.number("late_wait");
        if (row.has("every_level")) c.every_level = row.flag("every_level");
        return c;
      });
  return rows;
}

const tables::Registry<HeatRow>& heat() {
  static const tables::Registry<HeatRow> rows =
      tables::load_keyed<HeatRow>("src/bosses/platformer/data/nightmare_heat.json", [](tables::Row& row) {
        HeatRow h;
        h.rise_rate = row.number("rise_rate");
        h.death_penalty = row.number("death_penalty");
        h.ai_level = row.integer("ai_level", 0, 20);
        return h;
      });
  return rows;
}

const tables::Registry<std::vector<std::string>>& texts() {
  static const tables::Registry<std::vector<std::string>> rows =
      tables::load_keyed<std::vector<std::string>>("src/bosses/platformer/data/merrytide_story.json",
                                                   [](tables::Row& row) { return row.texts("lines"); });
  return rows;
}

const std::vector<std::string>& lines_of(const std::string& key) {
  // Static because a reference to it is returned; a local vector would be gone by the time the
  // caller read it.
  static const std::vector<std::string> none;
  const std::vector<std::string>* l = texts().find(key);
  return l ? *l : none;
}

}  // namespace

const LevelRow& level_row(int level) {
  static const LevelRow none;
  // Levels count from 1 and rows from 0, so level 5 reads row 4, while 0 or 6 gives the empty row
  // with its -1 sounds.
  return level >= 1 && level <= levels().size() ? levels().at(level - 1) : none;
}

const std::vector<CastRow>& cast_rows() {
  return cast().records();
}

const HeatRow& heat_row(int difficulty) {
  static const HeatRow none;
  const tables::Registry<HeatRow>& rows = heat();
  if (rows.size() == 0) return none;
  const int last = rows.size() - 1;  // the peaceful row
  // With five rows last is 4: difficulty 2 reads row 2, and 4 or more reads row 4. The min keeps a
  // shorter table in range, so with three rows difficulty 3 reads row 2.
  return rows.at(difficulty < 0 ? 0 : difficulty > 3 ? last : std::min(difficulty, last));
}

const std::vector<std::string>& story_lines() {
  return lines_of("Story");
}

std::vector<std::vector<std::string>> kid_lines() {
  std::vector<std::vector<std::string>> all;
  // A missing key still adds an empty list, so level n stays at index n - 1.
  for (int level = 1; level <= kLevels; ++level) all.push_back(lines_of("Kid" + std::to_string(level)));
  return all;
}

// The returned references are dropped on purpose: calling each accessor is what loads its table,
// so bad rows are reported here instead of at first use during play.
void load_merrytide_tables() {
  levels();
  cast();
  heat();
  texts();
}

}  // namespace game::merrytide
