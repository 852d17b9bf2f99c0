// The custom-night menu's tables, read from its data files, and the corners of its slots and buttons.
#include "frontend/customnight/custom_night_layout.h"

#include <iterator>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"

namespace game::custom_night {

namespace {

// Cheat toggles in slot order: the table's keys name the slots.
constexpr const char* kCheatKeys[] = {"ExtraCharacters", "SPCharacters",      "InfinitePower",
                                      "UnlimitedItems",  "FreezeTemperature", "JumpscareImmunity",
                                      "CamRadar"};

// Loads each JSON table on first use into a function-local static, and answers the menu's
// questions from those records. The getters hand out references and pointers into these statics,
// so callers can keep them for the life of the process. Derived lists, such as the title and
// description pairs and the cheat labels, are built once from the records and then stay fixed.
// load_custom_night_tables touches every table in turn, which moves all file reading to one
// moment. Slot and button corners are computed from the layout constants instead of being stored.
constexpr int kChallengeCount = 22;
constexpr int kLengthCount = 6;

// A preset names the animatronics of each level in a field "levelN"; a row names the levels it uses.
const tables::Registry<ChallengePreset>& challenges() {
  static const auto rows = tables::load_shipped<ChallengePreset>(
      "src/frontend/customnight/data/challenges.json",
      [](tables::File & file, tables::Registry<ChallengePreset> & r) -> const auto& {
        file.expect_rows(kChallengeCount);
        const tables::Names ids = tables::names_of(anim::kIdNames);
        const tables::Names cheats(std::begin(kCheatKeys), std::end(kCheatKeys));
        return r.fill(file, [&](tables::Row& row) {
          ChallengePreset p;
          p.title = row.text("title");
          p.description = row.text("description");
          // Walks from level 21 down to 1 and collects [ID, level] pairs: a name under "level20"
          // becomes {its ID, 20}. Fields the row leaves out are skipped, and an ID of kTileCount
          // or more is reported as a problem and not stored.
          for (int level = kSpLimit; level >= 1; --level) {
            const std::string field = "level" + std::to_string(level);
            if (!row.has(field.c_str())) continue;
            for (int id : row.ids_named(field.c_str(), ids)) {
              if (id >= kTileCount)
                row.problem(field, "names an animatronic without a tile");
              else
                p.levels.push_back({id, level});
            }
          }
          if (row.has("cheats")) p.cheats = row.ids_named("cheats", cheats);
          // Bounded by the number of night lengths, so that a preset of m minutes has its
          // counterpart at entry m - 1 of night_lengths().
          p.minutes = row.integer("minutes", 1, kLengthCount, kLengthCount);
          return p;
        });
      });
  return rows;
}

struct ButtonLabel {
  int role = -1;
  std::string label;
};

const tables::Registry<ButtonLabel>& button_labels() {
  static const auto rows =
      tables::load_rows<ButtonLabel>("src/frontend/customnight/data/set_buttons.json", [](tables::Row& row) {
        return ButtonLabel{row.integer("role", Challenges, StartNight), row.text("label")};
      });
  return rows;
}

const tables::Registry<NightLength>& lengths() {
  static const auto rows = tables::load_shipped<NightLength>(
      "src/frontend/customnight/data/night_lengths.json",
      [](tables::File & file, tables::Registry<NightLength> & r) -> const auto& {
        file.expect_rows(kLengthCount);
        return r.fill(file, [](tables::Row& row) {
          NightLength l{row.text("label"), row.number("speedup", 1)};
          if (l.speedup <= 0) row.problem("speedup", "must be above 0");
          return l;
        });
      });
  return rows;
}

const tables::Registry<MusicEntry>& music() {
  static const auto rows =
      tables::load_rows<MusicEntry>("src/frontend/customnight/data/music_tracks.json", [](tables::Row& row) {
        MusicEntry e;
        e.label = row.text("label");
        // Both fields are optional: without "track" the name stays empty, and without "unlock" the
        // flag stays at -1, which the music selector reads as available from the start.
        if (row.has("track")) e.track = row.text("track");
        if (row.has("unlock")) e.unlock = row.one_of("unlock", tables::names_of(anim::kIdNames));
        return e;
      });
  return rows;
}

const tables::Registry<std::string>& cheat_rows() {
  static const auto rows = tables::load_keyed<std::string>(
      "src/frontend/customnight/data/cheat_names.json", [](tables::Row& row) { return row.text("label"); });
  return rows;
}

// One flag per ID (an int: a registry's records are handed out by reference).
const tables::Registry<int>& sp_rows() {
  static const auto rows = tables::load_by_id<int>("src/frontend/customnight/data/sp_characters.json",
                                                   tables::names_of(anim::kIdNames), false, 0,
                                                   [](tables::Row&, int id) { return id >= 0 ? 1 : 0; });
  return rows;
}

const tables::Registry<std::string>& texts() {
  static const auto rows =
      tables::load_keyed<std::string>("src/frontend/customnight/data/custom_night_texts.json",
                                      [](tables::Row& row) { return row.text("text"); });
  return rows;
}

}  // namespace

// The toggle and the start have fixed places; roles 1 to 4 form a two-by-two grid under the
// toggle. Integer division picks the row and parity the column: role 1 gives (480, 32), role 2
// (560, 32), role 3 (480, 64) and role 4 (560, 64). The grid thus ends at 96, where the cheats
// panel begins.
std::array<double, 2> set_button_corner(int role) {
  if (role == 0) return {kColumnX, 0};
  if (role == 7) return {kColumnX, kStartTop};
  return {kColumnX + 80 * ((role + 1) % 2), 32.0 * ((role + 1) / 2)};
}

// Fills rows of ten from the left: ID 23 is column 3 of row 2, so its corner is (144, 128). IDs
// from 40 land on the fifth row at y 256, exactly the description window's resting top, which is
// why the window has to slide down to show them.
std::array<double, 2> slot_corner(int id) {
  return {kSlotW * (id % kTilesPerRow), kSlotH * (id / kTilesPerRow)};
}

const std::vector<std::array<std::string, 2>>& challenge_table() {
  static const std::vector<std::array<std::string, 2>> table = [] {
    std::vector<std::array<std::string, 2>> out;
    for (const ChallengePreset& p : challenges().records()) out.push_back({p.title, p.description});
    return out;
  }();
  return table;
}

const std::vector<ChallengePreset>& challenge_presets() {
  return challenges().records();
}

// Compares titles exactly and returns the first match, so titles need to be unique for every
// preset to be reachable this way. The pointer refers to the static registry and must not be
// deleted.
const ChallengePreset* challenge_preset(const std::string& title) {
  for (const ChallengePreset& p : challenges().records())
    if (p.title == title) return &p;
  return nullptr;
}

// Searches by the stored role and not by position, since the roles jump from 4 to 7 and the rows
// may come in any order.
std::string set_button_label(int role) {
  for (const ButtonLabel& b : button_labels().records())
    if (b.role == role) return b.label;
  return "";
}

const std::vector<NightLength>& night_lengths() {
  return lengths().records();
}

const std::vector<MusicEntry>& music_entries() {
  return music().records();
}

// The order comes from kCheatKeys, not from the file, because the position doubles as the slot in
// global::Cheats. A key without a label is shown as itself; leaving it out would shift every later
// toggle onto the wrong slot.
const std::vector<std::string>& cheat_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const char* key : kCheatKeys) {
      const std::string* label = cheat_rows().find(key);
      out.push_back(label ? *label : key);
    }
    return out;
  }();
  return names;
}

// An ID outside the saved list, negative ones included, counts as locked, so callers can pass an
// ID the list does not reach.
bool unlocked(int id) {
  return id >= 0 && id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(id)];
}

bool sp_character(int id) {
  return id >= 0 && id < sp_rows().size() && sp_rows().at(id) != 0;
}

std::string locked_text(int id) {
  return menu_text(id < kStoryCast ? "locked_story" : "locked_other");
}

std::string menu_text(const std::string& key) {
  const std::string* t = texts().find(key);
  return t ? *t : "";
}

void load_custom_night_tables() {
  // The results are discarded on purpose: each call only forces its static to be built.
  // cheat_names() brings in cheat_rows() as well, so that table needs no call of its own.
  challenges();
  challenge_table();
  lengths();
  music();
  button_labels();
  cheat_names();
  sp_rows();
  texts();
}

}  // namespace game::custom_night
