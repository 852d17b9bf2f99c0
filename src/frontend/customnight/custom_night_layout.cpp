// The custom-night menu's tables, read from its data files, and the corners of its slots and buttons.
#include "frontend/customnight/custom_night_layout.h"

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"

namespace game::custom_night {

namespace {

const tables::Registry<std::array<std::string, 2>>& challenges() {
  static const auto rows = tables::load_rows<std::array<std::string, 2>>(
      "src/frontend/customnight/data/challenges.json", [](tables::Row& row) {
        return std::array<std::string, 2>{row.text("title"), row.text("description")};
      });
  return rows;
}

// Cheat toggles in slot order: the table's keys name the slots.
constexpr const char* kCheatKeys[] = {"ExtraCharacters", "SPCharacters",      "InfinitePower",
                                      "UnlimitedItems",  "FreezeTemperature", "JumpscareImmunity",
                                      "CamRadar"};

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

std::array<double, 2> set_button_corner(int role) {
  if (role == 0) return {kColumnX, 0};
  if (role == 7) return {kColumnX, kStartTop};
  return {kColumnX + 80 * ((role + 1) % 2), 32.0 * ((role + 1) / 2)};
}

std::array<double, 2> slot_corner(int id) {
  return {kSlotW * (id % kTilesPerRow), kSlotH * (id / kTilesPerRow)};
}

const std::vector<std::array<std::string, 2>>& challenge_table() {
  return challenges().records();
}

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

bool unlocked(int id) {
  return id >= 0 && id < static_cast<int>(global::UnlockedAnimatronics.size()) &&
         global::UnlockedAnimatronics[static_cast<size_t>(id)];
}

bool sp_character(int id) {
  return id >= 0 && id < sp_rows().size() && sp_rows().at(id) != 0;
}

std::string locked_text(int id) {
  const std::string* t = texts().find(id < kStoryCast ? "locked_story" : "locked_other");
  return t ? *t : "";
}

void load_custom_night_tables() {
  challenges();
  cheat_names();
  sp_rows();
  texts();
}

}  // namespace game::custom_night
