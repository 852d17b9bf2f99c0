// The run file and the records file. A load parses and checks the whole file into a staging record and
// changes the globals only when every value is good, so a damaged file never leaves a half-loaded run.
// A file that failed to load is copied aside (name + ".corrupt") before the first save replaces it.
#include "foundation/save_data.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "foundation/animatronic_ids.h"
#include "foundation/ui_functions.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/room.h"
#include "runtime/whole_number.h"

namespace global {

std::string CurrentVersion = "2-13-25";

game::NightValue Night = 1;
int StartRoom = 0;
int Difficulty = 1;
int Guard = 0;
std::vector<int> AllTimeSalvages;
std::vector<bool> SalvagedMasks;
std::vector<bool> SalvagedScraps;
std::vector<bool> SalvagedMinigames;
double RunEarnings = 0;
double RunEarningsTotal = 0;
bool CanContinue = false;
std::vector<int> Upgrades;
std::vector<int> Deaths;
int Route = 0;
double RunTime = 0;

std::vector<bool> UnlockedAnimatronics;
std::vector<bool> UnlockedTrophies;
std::vector<bool> UnlockedMinigames;
std::vector<int> DeathRecord;
std::vector<int> ClearedChallenges;
double Playtime = 0;
std::vector<std::string> UnlockFlags;
std::vector<std::vector<int>> ClearedEndings;
std::vector<int> SalvageRecord;
std::vector<int> UpgradeRecord;
std::vector<int> TokensPerMinigame;
double RunSpeedBest = 999999;
double RunEarningsBest = 0;
std::vector<double> HiScoresOverall;
std::string GameFirstOpened;
int TipNum = 0;
std::vector<std::vector<double>> BossHiScores;
game::ExtrasNotifsRecord ExtrasNotifs;
std::vector<int> FunValue;

std::vector<int> Skins;
std::optional<int> CurrentChallenge;
std::vector<bool> Cheats;
bool CallMuted = false;
int BossPhase = 0;
std::vector<int> SalvagesCurrent;
double SavedTime = 0;
double SavedBossTime = 0;
double ThisBossHiScore = 0;

}  // namespace global

namespace game {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

const char* const kRunCorrupted =
    "ERR: Your run data appears to be corrupted. You may need to start a new save file.";
const char* const kRecordsCorrupted =
    "ERR: Your save data appears to be corrupted. You may need to reset your data.";

// The rooms Continue may resume in.
const char* const kStartRooms[] = {"NightOpening", "MidnightCutscnes", "MinigameStartup"};

// The two files by index, for the notes kept on each.
enum Which : size_t { kRun, kRecords };

const char* const kBlocked[] = {"ERR: Your run data cannot be saved: ",
                                "ERR: Your save data cannot be saved: "};

struct FileNotes {
  std::string damaged;        // the save path whose file failed to load: kept aside before it is replaced
  bool blocked_said = false;  // the player was told that the save path holds something other than a file
  std::optional<std::string> staged;  // the text to write when the saves made together are done
};
FileNotes g_notes[2];
int g_together_depth = 0;

// Debug lines show this much of a file's text, then its full length.
constexpr size_t kEchoBytes = 8 << 10;

std::string echo(const std::string& text) {
  if (text.size() <= kEchoBytes) return text;
  size_t cut = kEchoBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::map<std::string, std::function<bool(int)>>& id_tables() {
  static std::map<std::string, std::function<bool(int)>> tables;
  return tables;
}

std::string file_name(Which w) {
  return w == kRun ? run_file_name() : records_file_name();
}

// True when the save path holds something that is not a file (a folder, a FIFO...). It is left alone:
// nothing of the player's is overwritten. The player is told once a launch.
bool blocked(Which w, const std::string& path) {
  rt::files::PathKind k = rt::files::path_kind(path);
  if (k == rt::files::PathKind::Missing || k == rt::files::PathKind::File) return false;
  if (!g_notes[w].blocked_said) {
    g_notes[w].blocked_said = true;
    rt::show_message(std::string(kBlocked[w]) + path + " is " + rt::files::kind_text(path) +
                     ", not a file. Play goes on without saving it.");
  }
  return true;
}

// ---- the staged contents of both files ----

struct RunData {
  NightValue night;
  int start_room = 0;
  int difficulty = 1;
  int guard = 0;
  std::vector<int> salvages;
  std::vector<bool> masks, scraps, minigames;
  double paycheck = 0, paycheck_total = 0;
  bool can_continue = false;
  std::vector<int> upgrades, deaths;
  int route = 0;
  double run_time = 0;
};

struct RecordsData {
  std::vector<bool> unlocked_animatronics, unlocked_trophies, unlocked_minigames;
  std::vector<int> death_record, cleared_challenges;
  SettingsRecord settings;
  std::vector<int> fun_value;
  double playtime = 0;
  std::vector<std::string> unlock_flags;
  std::vector<std::vector<int>> cleared_endings;
  std::vector<int> salvage_record, upgrade_record, tokens_per_minigame;
  double run_speed_best = 999999, run_earnings_best = 0;
  std::vector<double> hi_scores_overall;
  std::string game_first_opened;
  int tip_num = 0;
  std::optional<std::vector<std::vector<double>>> boss_hi_scores;
  std::optional<ExtrasNotifsRecord> extras_notifs;
};

RunData default_run() {
  RunData r;
  r.start_room = rt::rooms::index_of("NightOpening");
  r.salvages = {anim::Tobbin, anim::Zibbet, anim::Vimsy, anim::Skarvo, anim::Dazuvodezo};
  r.masks.assign(4, false);
  r.scraps.assign(4, false);
  r.minigames.assign(5, false);
  r.deaths.assign(6, 0);
  return r;
}

ExtrasNotifsRecord default_extras_notifs() {
  ExtrasNotifsRecord e;
  e.AnimatronicsNotifs.assign(80, true);
  e.ConceptArtNotifs.assign(100, true);
  e.TrophyNotifs.assign(80, true);
  return e;
}

// The records defaults; FunValue and GameFirstOpened are drawn by initialize_save_data, not here.
RecordsData default_records() {
  RecordsData r;
  r.unlocked_animatronics.assign(70, false);
  r.unlocked_trophies.assign(48, false);
  r.unlocked_minigames.assign(12, false);
  r.unlocked_minigames[0] = r.unlocked_minigames[1] = true;
  r.death_record.assign(70, 0);
  r.cleared_challenges.assign(30, 0);
  r.settings = default_settings_record();
  r.cleared_endings.assign(4, std::vector<int>(5, 0));
  r.salvage_record.assign(47, 0);
  r.upgrade_record.assign(51, 0);
  r.tokens_per_minigame.assign(15, 0);
  r.hi_scores_overall.assign(11, 0);
  r.hi_scores_overall[0] = r.hi_scores_overall[4] = r.hi_scores_overall[7] = 360;
  r.boss_hi_scores = std::vector<std::vector<double>>(3, std::vector<double>(5, 0));
  r.extras_notifs = default_extras_notifs();
  return r;
}

void commit(const RunData& r) {
  global::Night = r.night;
  global::StartRoom = r.start_room;
  global::Difficulty = r.difficulty;
  global::Guard = r.guard;
  global::AllTimeSalvages = r.salvages;
  global::SalvagedMasks = r.masks;
  global::SalvagedScraps = r.scraps;
  global::SalvagedMinigames = r.minigames;
  global::RunEarnings = r.paycheck;
  global::RunEarningsTotal = r.paycheck_total;
  global::CanContinue = r.can_continue;
  global::Upgrades = r.upgrades;
  global::Deaths = r.deaths;
  global::Route = r.route;
  global::RunTime = r.run_time;
}

void commit(const RecordsData& r) {
  global::UnlockedAnimatronics = r.unlocked_animatronics;
  global::UnlockedTrophies = r.unlocked_trophies;
  global::UnlockedMinigames = r.unlocked_minigames;
  global::DeathRecord = r.death_record;
  global::ClearedChallenges = r.cleared_challenges;
  global::Settings = r.settings;
  global::FunValue = r.fun_value;
  global::Playtime = r.playtime;
  global::UnlockFlags = r.unlock_flags;
  global::ClearedEndings = r.cleared_endings;
  global::SalvageRecord = r.salvage_record;
  global::UpgradeRecord = r.upgrade_record;
  global::TokensPerMinigame = r.tokens_per_minigame;
  global::RunSpeedBest = r.run_speed_best;
  global::RunEarningsBest = r.run_earnings_best;
  global::HiScoresOverall = r.hi_scores_overall;
  global::GameFirstOpened = r.game_first_opened;
  global::TipNum = r.tip_num;
  if (r.boss_hi_scores) global::BossHiScores = *r.boss_hi_scores;
  if (r.extras_notifs) global::ExtrasNotifs = *r.extras_notifs;
}

// ---- writing ----

// Whole numbers are written without a fraction; a value that is not finite would not read back, so it
// is written as 0.
json number(double v) {
  if (!std::isfinite(v)) return 0;
  if (v == std::floor(v) && std::fabs(v) < 9.0e15) return static_cast<long long>(v);
  return v;
}

template <class T>
json list(const std::vector<T>& v) {
  json a = json::array();
  for (const auto& e : v) {
    if constexpr (std::is_same_v<T, bool>)
      a.push_back(static_cast<bool>(e));
    else if constexpr (std::is_floating_point_v<T>)
      a.push_back(number(e));
    else
      a.push_back(e);
  }
  return a;
}

template <class T>
json rows(const std::vector<std::vector<T>>& v) {
  json a = json::array();
  for (const auto& row : v) a.push_back(list(row));
  return a;
}

std::string text_of(const ordered_json& j) {
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string run_text() {
  ordered_json j;
  j["_Night"] = global::Night.is_custom() ? json("Custom") : json(global::Night.number);
  j["_StartRoom"] = global::StartRoom;
  j["_Difficulty"] = global::Difficulty;
  j["_Guard"] = global::Guard;
  j["_Salvages"] = list(global::AllTimeSalvages);
  j["_Masks"] = list(global::SalvagedMasks);
  j["_Scraps"] = list(global::SalvagedScraps);
  j["_Minigames"] = list(global::SalvagedMinigames);
  j["_Paycheck"] = number(global::RunEarnings);
  j["_PaycheckTotal"] = number(global::RunEarningsTotal);
  j["_CanContinue"] = global::CanContinue;
  j["_Upgrades"] = list(global::Upgrades);
  j["_Deaths"] = list(global::Deaths);
  j["_Route"] = global::Route;
  j["_RunTime"] = number(global::RunTime);
  return text_of(j);
}

std::string records_text() {
  ordered_json j;
  j["_UnlockedAnimatronics"] = list(global::UnlockedAnimatronics);
  j["_UnlockedTrophies"] = list(global::UnlockedTrophies);
  j["_UnlockedMinigames"] = list(global::UnlockedMinigames);
  j["_DeathRecord"] = list(global::DeathRecord);
  json grades = json::array();
  for (int g : global::ClearedChallenges) grades.push_back(g == 0 ? json(false) : json(g));
  j["_ClearedChallenges"] = grades;
  j["_Playtime"] = number(global::Playtime);
  j["_UnlockFlags"] = list(global::UnlockFlags);
  j["_ClearedEndings"] = rows(global::ClearedEndings);
  j["_SalvageRecord"] = list(global::SalvageRecord);
  j["_UpgradeRecord"] = list(global::UpgradeRecord);
  j["_TokensPerMinigame"] = list(global::TokensPerMinigame);
  j["_RunSpeedBest"] = number(global::RunSpeedBest);
  j["_RunEarningsBest"] = number(global::RunEarningsBest);
  j["_HiScoresOverall"] = list(global::HiScoresOverall);
  j["_GameFirstOpened"] = global::GameFirstOpened;
  j["_TipNum"] = global::TipNum;
  j["_BossHiScores"] = rows(global::BossHiScores);
  ordered_json notifs;
  notifs["AnimatronicsNotifs"] = list(global::ExtrasNotifs.AnimatronicsNotifs);
  notifs["ConceptArtNotifs"] = list(global::ExtrasNotifs.ConceptArtNotifs);
  notifs["TrophyNotifs"] = list(global::ExtrasNotifs.TrophyNotifs);
  j["_ExtrasNotifs"] = notifs;
  j["_Settings"] = rows(global::Settings);
  j["_FunValue"] = list(global::FunValue);
  return text_of(j);
}

// A free name beside the file: name.corrupt, then name.corrupt2, name.corrupt3...
std::string kept_name(const std::string& path) {
  std::string base = path + ".corrupt";
  std::string name = base;
  for (int n = 2; rt::files::file_exists(name) || rt::files::directory_exists(name); ++n)
    name = base + std::to_string(n);
  return name;
}

// Keeps the damaged file's bytes beside it. True when there is nothing left to lose.
bool keep_damaged_file(const std::string& path, std::string& err) {
  if (!rt::files::file_exists(path)) return true;
  std::string kept = kept_name(path);
  if (auto bytes = rt::files::read_file(path, rt::files::kMaxTextFileBytes)) {
    if (rt::files::write_file_atomic(kept, *bytes, &err)) return true;
  }
  if (rt::files::rename_file(path, kept)) return true;
  if (err.empty()) err = "cannot keep the damaged file as " + kept;
  return false;
}

// Writes save files, each the text and its zero byte, nothing else, all of them together (a kill leaves
// either all old or all new). True when every one was written.
bool write_save_files(const std::vector<std::pair<Which, std::string>>& saves) {
  bool ok = true;
  std::vector<rt::files::NamedFile> files;
  std::vector<const std::string*> written;
  for (const auto& [w, text] : saves) {
    const std::string name = file_name(w);
    auto path = rt::files::save_path(name);
    std::string err;
    if (!path) {
      rt::show_debug_message("SAVE FAILED! no place for " + name + " in the save folder");
      ok = false;
      continue;
    }
    if (blocked(w, *path)) {
      rt::show_debug_message("SAVE FAILED! " + *path + " is " + rt::files::kind_text(*path) + ", not a file");
      ok = false;
      continue;
    }
    std::string& damaged = g_notes[w].damaged;
    if (!damaged.empty() && damaged == *path) {
      if (!keep_damaged_file(*path, err)) {
        rt::show_debug_message("SAVE FAILED! " + err);
        ok = false;
        continue;
      }
      damaged.clear();
    }
    std::string data(text.size() + 1, '\0');
    text.copy(data.data(), text.size());
    files.emplace_back(name, std::move(data));
    written.push_back(&text);
  }
  if (files.empty()) return false;
  std::string err;
  if (!rt::files::write_together(rt::files::save_dir(), files, &err)) {
    rt::show_debug_message("SAVE FAILED! " + err);
    return false;
  }
  for (const std::string* text : written) rt::show_debug_message("GAME SAVED! " + echo(*text));
  return ok;
}

// Writes one file now, or stages it while saves are made together.
bool save_file(Which w, std::string text) {
  if (g_together_depth > 0) {
    g_notes[w].staged = std::move(text);
    return true;
  }
  return write_save_files({{w, std::move(text)}});
}

// ---- reading ----

// Collects the first fault of a staged load.
struct Check {
  std::string fault;
  std::vector<std::string> notes;  // shown once the load is committed
  bool fail(const std::string& key, const std::string& why) {
    if (fault.empty()) fault = key + ": " + why;
    return false;
  }
};

// Why the last number read was refused, for the fault of the key being read.
std::string g_number_fault;

bool as_int_in(const json& v, int& out, int lo, int hi) {
  if (!v.is_number()) return false;
  return rt::whole_number(v.get<double>(), out, g_number_fault, {}, lo, hi);
}

bool as_int(const json& v, int& out) {
  return as_int_in(v, out, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
}

bool as_number(const json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

bool as_bool(const json& v, bool& out) {
  if (!v.is_boolean()) return false;
  out = v.get<bool>();
  return true;
}

bool as_text(const json& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

// A challenge grade: false (not cleared) or 0 to 3.
bool as_grade(const json& v, int& out) {
  if (v.is_boolean()) {
    out = v.get<bool>() ? 1 : 0;
    return true;
  }
  return as_int_in(v, out, 0, 3);
}

// A list whose entries all read with elem; when pad is given, a shorter list takes pad's further entries.
template <class T, class Elem>
bool as_list(const json& v, std::vector<T>& out, Elem elem, const std::vector<T>* pad = nullptr) {
  if (!v.is_array()) return false;
  std::vector<T> tmp;
  tmp.reserve(std::max(v.size(), pad ? pad->size() : 0));
  for (const auto& e : v) {
    T x{};
    if (!elem(e, x)) return false;
    tmp.push_back(x);
  }
  if (pad)
    for (size_t i = tmp.size(); i < pad->size(); ++i) tmp.push_back((*pad)[i]);
  out = std::move(tmp);
  return true;
}

// A list of rows, each padded from the default rows; missing rows are the default rows.
template <class T, class Elem>
bool as_rows(const json& v, std::vector<std::vector<T>>& out, Elem elem,
             const std::vector<std::vector<T>>& pad) {
  if (!v.is_array()) return false;
  std::vector<std::vector<T>> tmp;
  for (size_t r = 0; r < v.size(); ++r) {
    static const std::vector<T> none;
    std::vector<T> row;
    if (!as_list(v[r], row, elem, r < pad.size() ? &pad[r] : &none)) return false;
    tmp.push_back(std::move(row));
  }
  for (size_t r = tmp.size(); r < pad.size(); ++r) tmp.push_back(pad[r]);
  out = std::move(tmp);
  return true;
}

const json* member(const json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

// Reads a required key with reader(value) -> bool, noting the fault.
template <class Reader>
bool required(const json& obj, const char* key, Check& c, Reader reader) {
  const json* v = member(obj, key);
  if (!v) return c.fail(key, "missing");
  g_number_fault.clear();
  if (!reader(*v)) return c.fail(key, g_number_fault.empty() ? "wrong type or out of range" : g_number_fault);
  return true;
}

// Keeps only the IDs that the list's table knows (when its unit has said which those are), noting each
// one dropped: an ID from a newer version or a hand-edited file must not index a table.
void drop_unknown_ids(const char* key, std::vector<int>& ids, Check& c) {
  auto table = id_tables().find(key);
  if (table == id_tables().end()) return;
  std::vector<int> known;
  for (int id : ids) {
    if (table->second(id))
      known.push_back(id);
    else
      c.notes.push_back(std::string(key) + ": unknown ID " + std::to_string(id) + " dropped");
  }
  ids = std::move(known);
}

bool parse_file_text(const std::string& path, std::string& text, json& out, Check& c) {
  std::string why;
  auto bytes = rt::files::read_file(path, rt::files::kMaxTextFileBytes, &why);
  if (!bytes) return c.fail("file", why);
  text = bytes->substr(0, bytes->find('\0'));
  out = json::parse(text, nullptr, false);
  if (out.is_discarded()) return c.fail("file", "not JSON");
  if (!out.is_object()) return c.fail("file", "not a JSON object");
  return true;
}

bool stage_run(const json& j, RunData& r, Check& c) {
  const RunData d = default_run();
  auto int_in = [](int lo, int hi, int& out) {
    return [lo, hi, &out](const json& v) { return as_int_in(v, out, lo, hi); };
  };
  bool ok = required(j, "_Night", c, [&](const json& v) {
    if (v.is_string()) {
      if (v.get<std::string>() != "Custom") return false;
      r.night = NightValue::Custom();
      return true;
    }
    int n = 0;
    if (!as_int_in(v, n, 1, 6)) return false;
    r.night = NightValue(n);
    return true;
  });
  ok = ok && required(j, "_StartRoom", c, [&](const json& v) {
         if (!as_int(v, r.start_room)) return false;
         for (const char* room : kStartRooms)
           if (r.start_room == rt::rooms::index_of(room)) return true;
         return false;
       });
  ok = ok && required(j, "_Difficulty", c, int_in(0, 4, r.difficulty));
  ok = ok && required(j, "_Guard", c, int_in(0, 1 << 30, r.guard));
  ok = ok && required(j, "_Salvages", c, [&](const json& v) { return as_list(v, r.salvages, as_int); });
  ok = ok && required(j, "_Masks", c, [&](const json& v) { return as_list(v, r.masks, as_bool, &d.masks); });
  ok = ok &&
       required(j, "_Scraps", c, [&](const json& v) { return as_list(v, r.scraps, as_bool, &d.scraps); });
  ok = ok && required(j, "_Minigames", c,
                      [&](const json& v) { return as_list(v, r.minigames, as_bool, &d.minigames); });
  ok = ok && required(j, "_Paycheck", c, [&](const json& v) { return as_number(v, r.paycheck); });
  ok = ok && required(j, "_PaycheckTotal", c, [&](const json& v) { return as_number(v, r.paycheck_total); });
  ok = ok && required(j, "_CanContinue", c, [&](const json& v) { return as_bool(v, r.can_continue); });
  ok = ok && required(j, "_Upgrades", c, [&](const json& v) { return as_list(v, r.upgrades, as_int); });
  ok =
      ok && required(j, "_Deaths", c, [&](const json& v) { return as_list(v, r.deaths, as_int, &d.deaths); });
  ok = ok && required(j, "_Route", c, int_in(0, 4, r.route));
  ok = ok && required(j, "_RunTime", c, [&](const json& v) { return as_number(v, r.run_time); });
  if (ok) {
    drop_unknown_ids("_Salvages", r.salvages, c);
    drop_unknown_ids("_Upgrades", r.upgrades, c);
  }
  return ok;
}

// The settings as stored, with the gameplay fix-up: a gameplay page shorter than the current one is
// replaced by the current one. Other short pages are padded from the defaults; values are clamped.
bool stage_settings(const json& v, SettingsRecord& out) {
  if (!v.is_array()) return false;
  const SettingsRecord& d = default_settings_record();
  SettingsRecord s;
  for (size_t page = 0; page < v.size(); ++page) {
    std::vector<int> entries;
    if (!as_list(v[page], entries, as_int)) return false;
    s.push_back(std::move(entries));
  }
  const auto& current_gameplay = global::Settings.size() > settings_page::kGameplay
                                     ? global::Settings[settings_page::kGameplay]
                                     : d[settings_page::kGameplay];
  for (size_t page = 0; page < d.size(); ++page) {
    if (page >= s.size()) s.push_back({});
    if (page == settings_page::kGameplay && s[page].size() < current_gameplay.size()) {
      s[page] = current_gameplay;
      continue;
    }
    for (size_t e = s[page].size(); e < d[page].size(); ++e) s[page].push_back(d[page][e]);
  }
  clamp_settings(s);
  out = std::move(s);
  return true;
}

// The extras marks as stored: a concept-art list shorter than the current one is replaced by the
// current one (every entry marked new); other short lists are padded from the defaults; an absent
// list keeps its current value.
bool stage_extras_notifs(const json& v, ExtrasNotifsRecord& out) {
  if (!v.is_object()) return false;
  const ExtrasNotifsRecord d = default_extras_notifs();
  ExtrasNotifsRecord e = global::ExtrasNotifs;
  struct List {
    const char* key;
    std::vector<bool>* into;
    const std::vector<bool>* pad;
  } lists[] = {{"AnimatronicsNotifs", &e.AnimatronicsNotifs, &d.AnimatronicsNotifs},
               {"ConceptArtNotifs", &e.ConceptArtNotifs, nullptr},
               {"TrophyNotifs", &e.TrophyNotifs, &d.TrophyNotifs}};
  for (const List& l : lists) {
    const json* stored = member(v, l.key);
    if (!stored) continue;
    std::vector<bool> entries;
    if (!as_list(*stored, entries, as_bool, l.pad)) return false;
    if (!l.pad && entries.size() < l.into->size()) continue;  // the current list stands
    *l.into = std::move(entries);
  }
  out = std::move(e);
  return true;
}

bool stage_records(const json& j, RecordsData& r, Check& c) {
  const RecordsData d = default_records();
  // The fix-ups come first: a file without settings fails before anything else is looked at.
  if (!required(j, "_Settings", c, [&](const json& v) { return stage_settings(v, r.settings); }))
    return false;
  if (const json* notifs = member(j, "_ExtrasNotifs")) {
    ExtrasNotifsRecord e;
    if (!stage_extras_notifs(*notifs, e)) return c.fail("_ExtrasNotifs", "wrong type");
    r.extras_notifs = std::move(e);
  }
  auto bools = [](std::vector<bool>& into, const std::vector<bool>& pad) {
    return [&into, &pad](const json& v) { return as_list(v, into, as_bool, &pad); };
  };
  auto ints = [](std::vector<int>& into, const std::vector<int>& pad) {
    return [&into, &pad](const json& v) { return as_list(v, into, as_int, &pad); };
  };
  auto num = [](double& into) { return [&into](const json& v) { return as_number(v, into); }; };
  bool ok = required(j, "_UnlockedAnimatronics", c, bools(r.unlocked_animatronics, d.unlocked_animatronics));
  ok = ok && required(j, "_UnlockedTrophies", c, bools(r.unlocked_trophies, d.unlocked_trophies));
  ok = ok && required(j, "_UnlockedMinigames", c, bools(r.unlocked_minigames, d.unlocked_minigames));
  ok = ok && required(j, "_DeathRecord", c, ints(r.death_record, d.death_record));
  ok = ok && required(j, "_ClearedChallenges", c, [&](const json& v) {
         return as_list(v, r.cleared_challenges, as_grade, &d.cleared_challenges);
       });
  ok = ok && required(j, "_FunValue", c, ints(r.fun_value, global::FunValue));
  ok = ok && required(j, "_Playtime", c, num(r.playtime));
  ok = ok &&
       required(j, "_UnlockFlags", c, [&](const json& v) { return as_list(v, r.unlock_flags, as_text); });
  ok = ok && required(j, "_ClearedEndings", c, [&](const json& v) {
         return as_rows(v, r.cleared_endings, as_int, d.cleared_endings);
       });
  ok = ok && required(j, "_SalvageRecord", c, ints(r.salvage_record, d.salvage_record));
  ok = ok && required(j, "_UpgradeRecord", c, ints(r.upgrade_record, d.upgrade_record));
  ok = ok && required(j, "_TokensPerMinigame", c, ints(r.tokens_per_minigame, d.tokens_per_minigame));
  ok = ok && required(j, "_RunSpeedBest", c, num(r.run_speed_best));
  ok = ok && required(j, "_RunEarningsBest", c, num(r.run_earnings_best));
  ok = ok && required(j, "_HiScoresOverall", c, [&](const json& v) {
         return as_list(v, r.hi_scores_overall, as_number, &d.hi_scores_overall);
       });
  ok = ok &&
       required(j, "_GameFirstOpened", c, [&](const json& v) { return as_text(v, r.game_first_opened); });
  ok = ok && required(j, "_TipNum", c, [&](const json& v) { return as_int(v, r.tip_num); });
  if (!ok) return false;
  if (const json* bosses = member(j, "_BossHiScores")) {
    std::vector<std::vector<double>> scores;
    if (!as_rows(*bosses, scores, as_number, *d.boss_hi_scores)) return c.fail("_BossHiScores", "wrong type");
    r.boss_hi_scores = std::move(scores);
  }
  return true;
}

void register_globals() {
  NG_GLOBAL_ACCESS(CurrentVersion, rt::kRead);
  NG_GLOBAL(Night);
  NG_GLOBAL(StartRoom);
  NG_GLOBAL(Difficulty);
  NG_GLOBAL(Guard);
  NG_GLOBAL_ACCESS(AllTimeSalvages, rt::kReadWrite | rt::kList);
  NG_GLOBAL(SalvagedMasks);
  NG_GLOBAL(SalvagedScraps);
  NG_GLOBAL(SalvagedMinigames);
  NG_GLOBAL(RunEarnings);
  NG_GLOBAL(RunEarningsTotal);
  NG_GLOBAL(CanContinue);
  NG_GLOBAL_ACCESS(Upgrades, rt::kReadWrite | rt::kList);
  NG_GLOBAL(Deaths);
  NG_GLOBAL(Route);
  NG_GLOBAL(RunTime);
  NG_GLOBAL(UnlockedAnimatronics);
  NG_GLOBAL(UnlockedTrophies);
  NG_GLOBAL(UnlockedMinigames);
  NG_GLOBAL(DeathRecord);
  NG_GLOBAL(ClearedChallenges);
  NG_GLOBAL(Playtime);
  NG_GLOBAL_ACCESS(UnlockFlags, rt::kReadWrite | rt::kList);
  NG_GLOBAL(ClearedEndings);
  NG_GLOBAL(SalvageRecord);
  NG_GLOBAL(UpgradeRecord);
  NG_GLOBAL(TokensPerMinigame);
  NG_GLOBAL(RunSpeedBest);
  NG_GLOBAL(RunEarningsBest);
  NG_GLOBAL(HiScoresOverall);
  NG_GLOBAL(GameFirstOpened);
  NG_GLOBAL(TipNum);
  NG_GLOBAL(BossHiScores);
  NG_GLOBAL(ExtrasNotifs);
  NG_GLOBAL(Settings);
  NG_GLOBAL(FunValue);
  NG_GLOBAL(Skins);
  NG_GLOBAL(CurrentChallenge);
  NG_GLOBAL(Cheats);
  NG_GLOBAL(CallMuted);
  NG_GLOBAL(BossPhase);
  NG_GLOBAL_ACCESS(SalvagesCurrent, rt::kReadWrite | rt::kList);
  NG_GLOBAL(SavedTime);
  NG_GLOBAL(SavedBossTime);
  NG_GLOBAL(ThisBossHiScore);
}

}  // namespace

std::string run_file_name() {
  return "savedata" + global::CurrentVersion + ".vevoz";
}
std::string records_file_name() {
  return "records" + global::CurrentVersion + ".vevoz";
}

void initialize_save_data() {
  RunData run = default_run();
  run.guard = global::Guard;
  commit(run);
  RecordsData records = default_records();
  records.fun_value = {static_cast<int>(rt::irandom(99)), rt::choose({179, 283, 421, 547, 673, 811})};
  records.game_first_opened = get_current_date();
  commit(records);
  global::Skins.assign(70, -1);
  default_settings();
}

bool create_save() {
  return save_file(kRun, run_text());
}

bool save_permanent_data() {
  return save_file(kRecords, records_text());
}

void save_together(const std::function<void()>& body) {
  struct Depth {
    Depth() { ++g_together_depth; }
    ~Depth() { --g_together_depth; }
  };
  {
    Depth inside;
    body();
  }
  if (g_together_depth > 0) return;  // the outer call writes
  std::vector<std::pair<Which, std::string>> saves;
  for (Which w : {kRun, kRecords}) {
    if (g_notes[w].staged) saves.emplace_back(w, std::move(*g_notes[w].staged));
    g_notes[w].staged.reset();
  }
  if (!saves.empty()) write_save_files(saves);
}

void set_id_table(const std::string& key, std::function<bool(int)> known) {
  id_tables()[key] = std::move(known);
}

namespace {

// Reads one save file into a staging record and commits it only when all of it is good. A missing file
// is written from the current values instead; a damaged one is reported and marked to be kept aside; a
// folder or anything else that is not a file in its place is reported and left alone.
template <class Data>
bool load_file(Which w, bool (*stage)(const json&, Data&, Check&), bool (*write_missing)(),
               const char* damaged_message) {
  const std::string name = file_name(w);
  auto path = rt::files::save_path(name);
  if (path && rt::files::path_kind(*path) == rt::files::PathKind::Missing) {
    write_missing();
    return true;
  }
  if (path && blocked(w, *path)) {
    rt::show_debug_message("GAME LOAD FAILED! " + name + ": " + rt::files::kind_text(*path) + ", not a file");
    return false;
  }
  Check c;
  std::string text;
  json j;
  Data staged;
  if (!path || !parse_file_text(*path, text, j, c) || !stage(j, staged, c)) {
    rt::show_debug_message("GAME LOAD FAILED! " + name + ": " + c.fault);
    rt::show_message(damaged_message);
    if (path) g_notes[w].damaged = *path;
    return false;
  }
  commit(staged);
  if (g_notes[w].damaged == *path) g_notes[w].damaged.clear();
  for (const std::string& note : c.notes) rt::show_debug_message("GAME LOAD: " + note);
  rt::show_debug_message("GAME LOADED! " + echo(text));
  return true;
}

// The atomic write's temporaries of the save unit's own files: the two save files, their kept copies
// and the journal of saves made together.
bool own_temporary(const std::string& target) {
  for (const std::string& name : {run_file_name(), records_file_name()}) {
    if (target == name) return true;
    const std::string kept = name + ".corrupt";
    if (target.compare(0, kept.size(), kept) == 0 &&
        target.find_first_not_of("0123456789", kept.size()) == std::string::npos)
      return true;
  }
  return target == rt::files::kTogetherJournal;
}

// Before the files are read: saves cut short by a kill are finished, and temporaries left behind go.
void recover_save_folder() {
  const std::string& dir = rt::files::save_dir();
  std::string err;
  for (const std::string& name : rt::files::finish_together(dir, &err))
    rt::show_debug_message("GAME SAVE FINISHED! " + name);
  if (!err.empty()) rt::show_debug_message("SAVE FOLDER: " + err);
  for (const std::string& name : rt::files::remove_leftover_temporaries(dir, own_temporary))
    rt::show_debug_message("SAVE FOLDER: removed the leftover temporary file " + name);
}

}  // namespace

bool load_save() {
  return load_file<RunData>(kRun, stage_run, create_save, kRunCorrupted);
}

bool load_permanent_data() {
  return load_file<RecordsData>(kRecords, stage_records, save_permanent_data, kRecordsCorrupted);
}

void save_data_init() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    register_globals();
  }
  for (FileNotes& n : g_notes) n = FileNotes{};
  g_together_depth = 0;
  global::CurrentVersion = "2-13-25";
  initialize_save_data();
  recover_save_folder();
  load_save();
  load_permanent_data();
  apply_settings(false);
  rt::platform::window_set_cursor(rt::platform::Cursor::Default);
  global::CurrentChallenge.reset();
  global::Cheats.assign(10, false);
  global::CallMuted = false;
  global::BossPhase = 0;
  global::SalvagesCurrent.clear();
  global::SavedTime = 0;
  global::SavedBossTime = 0;
  global::ThisBossHiScore = 0;
  if (auto addons = rt::files::save_path("addons"); addons && !rt::files::directory_exists(*addons))
    rt::files::create_directory(*addons);
}

}  // namespace game
