// The AI schedule: the timetables read from their data file, the schedule's operations and the one-timers'
// times.
#include "office/night/ai_schedule.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "foundation/type_links.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "roster/onetimers/coffee.h"
#include "roster/onetimers/doravel.h"
#include "roster/onetimers/pixbrat.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kNights = 6;

constexpr const char* kTablePath = "src/office/night/data/timetables.json";

// On nights 2 to 6 the start set stands at -30, -15, 0 and 30 and the opening set at 0 and 30: without
// an upgrade both wake at 12:00 AM; with Late Start (the night begins at 12:30 AM) at once; with Head
// Start (the schedule lags 15 or 30 minutes) the start set wakes at once and the opening set later.
const std::vector<int> kStartSetMinutes = {-30, -15, 0, 30};
const std::vector<int> kOpeningSetMinutes = {0, 30};
const tables::Names kSets = {"start", "opening"};

// One line of a night's timetable: the schedule minutes it stands at, and its entries.
struct TimetableLine {
  int night = 0;
  std::vector<int> minutes;
  std::vector<ScheduleEntry> entries;
};

// An entry "ID:level" is one ai_set(ID, level); "ID=level" writes the level as it stands.
std::vector<ScheduleEntry> read_entries(tables::Row& row) {
  std::vector<ScheduleEntry> out;
  std::istringstream words(row.text("entries"));
  for (std::string w; words >> w;) {
    size_t sep = w.find_first_of(":=");
    ScheduleEntry e;
    const char* end = w.data() + w.size();
    bool ok = sep != std::string::npos && sep > 0 &&
              std::from_chars(w.data(), w.data() + sep, e.id).ptr == w.data() + sep &&
              std::from_chars(w.data() + sep + 1, end, e.level).ptr == end && sep + 1 < w.size();
    if (!ok) {
      row.problem("entries", "\"" + w + "\" is not \"ID:level\" nor \"ID=level\"");
      continue;
    }
    if (e.id < 0 || e.id >= anim::kRosterCount || e.level < 0 || e.level > 20) {
      row.problem("entries", "\"" + w + "\": IDs go from 0 to " + std::to_string(anim::kRosterCount - 1) +
                                 " and levels from 0 to 20");
      continue;
    }
    e.exact = w[sep] == '=';
    out.push_back(e);
  }
  return out;
}

TimetableLine read_line(tables::Row& row) {
  TimetableLine line;
  line.night = row.integer("night", 1, kNights);
  if (!row.is_text("at"))
    line.minutes = {row.integer("at", -30, 6 * 60)};
  else
    line.minutes = row.one_of("at", kSets) == 0 ? kStartSetMinutes : kOpeningSetMinutes;
  line.entries = read_entries(row);
  if (!row.ok()) line.night = 0;  // a damaged line schedules nothing
  return line;
}

struct Timetable {
  std::array<std::map<int, std::vector<ScheduleEntry>>, kNights> by_minute;
  int scheduled = 0, exact = 0;
};

const Timetable& timetable() {
  static const Timetable t = [] {
    Timetable out;
    const auto lines = tables::load_rows<TimetableLine>(kTablePath, read_line);
    for (const TimetableLine& line : lines.records()) {
      if (line.night < 1) continue;
      for (const ScheduleEntry& e : line.entries) (e.exact ? out.exact : out.scheduled) += 1;
      auto& night = out.by_minute[static_cast<size_t>(line.night - 1)];
      for (int m : line.minutes) night[m].insert(night[m].end(), line.entries.begin(), line.entries.end());
    }
    return out;
  }();
  return t;
}

bool salvaged(int id) {
  return std::find(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), id) !=
         global::AllTimeSalvages.end();
}

// Hands a shuffled time to every instance of a one-timer type.
template <class T>
void hand_time(double time) {
  for (T* o : rt::instances_of<T>()) o->ActivationTime = time;
}

}  // namespace

void load_timetables() {
  timetable();
}

const std::vector<ScheduleEntry>& scheduled_at(int night, int minute) {
  static const std::vector<ScheduleEntry> none;
  if (night < 1 || night > kNights) return none;
  const auto& table = timetable().by_minute[static_cast<size_t>(night - 1)];
  auto it = table.find(minute);
  return it == table.end() ? none : it->second;
}

int timetable_entry_count(bool exact) {
  return exact ? timetable().exact : timetable().scheduled;
}

bool may_act_tonight(int id) {
  if (id < 0) return false;
  if (static_cast<size_t>(id) < global::AILevels.size() && global::AILevels[static_cast<size_t>(id)] > 0)
    return true;
  if (!numbered_night()) return false;
  int night = global::Night.number;
  if (night < 1 || night > kNights) return false;
  for (const auto& [minute, entries] : timetable().by_minute[static_cast<size_t>(night - 1)])
    for (const ScheduleEntry& e : entries)
      if (e.id == id &&
          (e.exact ? e.level > 0 : salvaged(id) && scaled_level(e.level, global::Difficulty) > 0))
        return true;
  return false;
}

double difficulty_factor(int difficulty) {
  // In doubles: a difficulty set by hand may be any int, and difficulty - 1 must not overflow.
  return 1 + (static_cast<double>(difficulty) - 1) * 0.5;
}

int scaled_level(double level, int difficulty) {
  return std::min(rt::iround(level * difficulty_factor(difficulty)), 20);
}

void oCamera::ai_set(int id, double level) {
  if (id < 0 || id >= static_cast<int>(global::AILevels.size())) return;
  if (!salvaged(id) && !global::Night.is_custom()) return;
  int& current = global::AILevels[static_cast<size_t>(id)];
  if (current > 20) return;  // the custom night's special level stays
  current = std::max(current, scaled_level(level, global::Difficulty));
}

int oCamera::schedule_minute() const {
  // Clamped: a timer or an offset set by hand may lie far beyond any minute of the timetable.
  return rt::saturate<int>(std::floor(global::Timer + TimeOffset / global::NightSpeedup));
}

double oCamera::get_time() const {
  return schedule_minute() / 60.0;
}

void oCamera::schedule_onetimers() {
  const double speedup = global::NightSpeedup;
  std::vector<double> times;
  double t = global::Timer + rt::random_range(45, 60) / speedup;
  for (int i = 0; i < 4; ++i) {
    times.push_back(t);
    t += rt::random_range(60, 75) / speedup;
  }
  if (global::ChallengeTitle == "Minute 2 Win It") times.assign(4, 0);  // all four act at once
  rt::shuffle(times);
  // In this order: Shadow Tobbin, Doravel, Coffee, Pixbrat.
  hand_time<oShadowTobbin>(times[0]);
  hand_time<oDoravel>(times[1]);
  hand_time<oCoffee>(times[2]);
  hand_time<oPixbrat>(times[3]);
  OnetimerTimes = times;
  OnetimersScheduled = true;
}

}  // namespace game
