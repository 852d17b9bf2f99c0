// The run file and the records file: every saved value with its default, writing and reading both files,
// and the save unit's start-up. Files are one JSON object as UTF-8 text followed by one zero byte.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/settings.h"
#include "runtime/reflect.h"

namespace game {

// A night of the run: 1 to 6, or a custom night or boss rematch ("Custom" in the run file).
struct NightValue {
  int number = 1;  // the night when not custom
  bool custom = false;

  constexpr NightValue(int n = 1) : number(n) {}
  static constexpr NightValue Custom() {
    NightValue v;
    v.custom = true;
    v.number = 0;
    return v;
  }
  constexpr bool is_custom() const { return custom; }
  constexpr bool operator==(const NightValue& o) const { return custom == o.custom && number == o.number; }
  constexpr bool operator==(int n) const { return !custom && number == n; }
};

// The "new" marks of the extras pages; true: the entry still carries its mark.
struct ExtrasNotifsRecord {
  std::vector<bool> AnimatronicsNotifs;  // by gallery page
  std::vector<bool> ConceptArtNotifs;    // by concept-art index
  std::vector<bool> TrophyNotifs;        // by trophy ID
};

// The file names of this version.
std::string run_file_name();
std::string records_file_name();

// Every run and records value to its default (fresh arrays), a new FunValue, the skins, the default
// settings. global::Guard is left alone: the guard is chosen before a new game resets the run. Writes no
// file.
void initialize_save_data();
// Writes the run file from the current values; true when the file was written.
bool create_save();
// Writes the records file from the current values; true when the file was written.
bool save_permanent_data();
// Runs body with its saves held back, then writes what it saved as one commit: after a kill at any
// moment both files hold either what they held before or what body saved (see write_together in
// runtime/files.h). Inside body the two saves return true at once. Nested calls join the outer one.
void save_together(const std::function<void()>& body);
// The run file's ID lists ("_Salvages", "_Upgrades") keep only the IDs their table knows: the unit that
// owns the table says which those are. An unknown ID is dropped with a debug line naming it.
void set_id_table(const std::string& key, std::function<bool(int)> known);
// Reads the run file into the run values (writes it when missing). All or nothing: on any fault the
// values keep what they held, the player is told, and the file is kept aside before it is next replaced.
// Only a regular file of at most rt::files::kMaxTextFileBytes is read; a folder or anything else in its
// place is left alone, and the game plays on without saving to it, saying so once.
bool load_save();
// Reads the records file into the records values and the settings, the same way.
bool load_permanent_data();

// The save unit's start-up: version, defaults, saves cut short by a kill finished and leftover
// temporary files removed, both loads, settings in effect without resize, the
// cursor, the per-launch values and the "addons" folder.
void save_data_init();

}  // namespace game

namespace global {

extern std::string CurrentVersion;

// The run file.
extern game::NightValue Night;
extern int StartRoom;  // index in the fixed room table
extern int Difficulty;
extern int Guard;
extern std::vector<int> AllTimeSalvages;
extern std::vector<bool> SalvagedMasks;
extern std::vector<bool> SalvagedScraps;
extern std::vector<bool> SalvagedMinigames;
extern double RunEarnings;
extern double RunEarningsTotal;
extern bool CanContinue;
extern std::vector<int> Upgrades;
extern std::vector<int> Deaths;
extern int Route;
extern double RunTime;

// The records file (global::Settings is declared with the settings).
extern std::vector<bool> UnlockedAnimatronics;
extern std::vector<bool> UnlockedTrophies;
extern std::vector<bool> UnlockedMinigames;
extern std::vector<int> DeathRecord;
extern std::vector<int> ClearedChallenges;  // best grade, 0 (stored as false) when not cleared
extern double Playtime;
extern std::vector<std::string> UnlockFlags;
extern std::vector<std::vector<int>> ClearedEndings;  // [difficulty][route]
extern std::vector<int> SalvageRecord;
extern std::vector<int> UpgradeRecord;
extern std::vector<int> TokensPerMinigame;
extern double RunSpeedBest;
extern double RunEarningsBest;
extern std::vector<double> HiScoresOverall;
extern std::string GameFirstOpened;
extern int TipNum;
extern std::vector<std::vector<double>> BossHiScores;  // [boss][difficulty]
extern game::ExtrasNotifsRecord ExtrasNotifs;
extern std::vector<int> FunValue;

// Memory only: set by initialize_save_data, or reset at every launch after the loads.
extern std::vector<int> Skins;
extern std::optional<int> CurrentChallenge;
extern std::vector<bool> Cheats;
extern bool CallMuted;
extern int BossPhase;
extern std::vector<int> SalvagesCurrent;
extern double SavedTime;
extern double SavedBossTime;
extern double ThisBossHiScore;

}  // namespace global

namespace rt {

template <>
struct ValueTraits<game::NightValue> {
  static Value to(const game::NightValue& v) { return v.is_custom() ? Value("Custom") : Value(v.number); }
  static bool from(const Value& v, game::NightValue& out, std::string& err) {
    if (v.is_string() && v.str() == "Custom") {
      out = game::NightValue::Custom();
      return true;
    }
    int n = 0;
    if (v.is_number() && whole_number(v.number(), n, err)) {
      out = game::NightValue(n);
      return true;
    }
    if (!v.is_number()) err = "expected a whole number or \"Custom\"";
    return false;
  }
};

template <>
struct ValueTraits<game::ExtrasNotifsRecord> {
  static Value to(const game::ExtrasNotifsRecord& v) {
    ValueStruct s;
    s["AnimatronicsNotifs"] = ValueTraits<std::vector<bool>>::to(v.AnimatronicsNotifs);
    s["ConceptArtNotifs"] = ValueTraits<std::vector<bool>>::to(v.ConceptArtNotifs);
    s["TrophyNotifs"] = ValueTraits<std::vector<bool>>::to(v.TrophyNotifs);
    return Value(std::move(s));
  }
  // Members that are absent keep their values.
  static bool from(const Value& v, game::ExtrasNotifsRecord& out, std::string& err) {
    if (!v.is_struct()) {
      err = "expected a struct";
      return false;
    }
    game::ExtrasNotifsRecord tmp = out;
    for (auto [name, list] : {std::pair{"AnimatronicsNotifs", &tmp.AnimatronicsNotifs},
                              std::pair{"ConceptArtNotifs", &tmp.ConceptArtNotifs},
                              std::pair{"TrophyNotifs", &tmp.TrophyNotifs}}) {
      auto it = v.members().find(name);
      if (it == v.members().end()) continue;
      if (!ValueTraits<std::vector<bool>>::from(it->second, *list, err)) {
        err = std::string(name) + ": " + err;
        return false;
      }
    }
    out = std::move(tmp);
    return true;
  }
};

}  // namespace rt
