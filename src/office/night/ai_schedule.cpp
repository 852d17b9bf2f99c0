// The AI schedule: the timetables as data, the schedule's operations and the one-timers' times.
#include "office/night/ai_schedule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "foundation/save_data.h"
#include "foundation/type_links.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kNights = 6;

// One line of a night's timetable: the schedule minutes it stands at, and its entries. An entry "ID:level"
// is one ai_set(ID, level); "ID=level" writes the level as it stands.
struct TimetableLine {
  int night;
  const char* minutes;
  const char* entries;
};

// On nights 2 to 6 the start set stands at -30, -15, 0 and 30 and the opening set at 0 and 30: without
// an upgrade both wake at 12:00 AM; with Late Start (the night begins at 12:30 AM) at once; with Head
// Start (the schedule lags 15 or 30 minutes) the start set wakes at once and the opening set later.
// clang-format off
constexpr TimetableLine kTimetable[] = {
    {1, "0", "3:3"},
    {1, "30", "1:1"},
    {1, "50", "16=1"},  // exactly 1: no scaling, no salvage test
    {1, "60", "14:10"},
    {1, "120", "1:5 2:3 16:5"},
    {1, "180", "0:1 2:5"},
    {1, "240", "0:2 1:8 2:8"},
    {1, "300", "0:5 3:5"},
    {2, "-30 -15 0 30", "42:6"},  // the start set
    {2, "0 30", "40:6 41:6 42:6 43:6 44:6 45:6 46:6 1:7 2:5 3:3 4:1 16:5"},  // the opening set
    {2, "60", "0:5 1:10 2:8 12:5 14:5 11:5 13:4"},
    {2, "120", "5:5 13:6 12:8 14:10 20:5"},
    {2, "180", "3:5 4:5 10:2 11:8 12:10"},
    {2, "240", "0:5 10:5 11:12 5:10 13:7 14:12 20:10"},
    {2, "300", "0:12 1:15 2:15 3:10 10:7 12:15 13:10 4:10"},
    {3, "-30 -15 0 30", "6:5 42:7"},  // the start set
    {3, "0 30", "40:7 41:7 42:7 43:7 44:7 45:7 46:7 0:6 1:8 2:8 3:8 16:5 14:8 10:5 11:5 12:7 13:5 4:5 5:5 20:5 6:5"},  // the opening set
    {3, "60", "7:7 8:2 15:6 33:5"},
    {3, "120", "14:12 8:5 9:5 18:2"},
    {3, "180", "7:11 15:10 33:8 18:5 10:8 11:8 12:12 13:8 4:8 5:8 20:8"},
    {3, "240", "0:10 1:13 2:13 3:10 7:15 8:10 15:15 33:15 18:10"},
    {3, "300", "7:12 8:12 15:13 33:13 18:13 10:12 11:12 12:12 13:12 4:12 5:12 20:12"},
    {4, "-30 -15 0 30", "6:10 42:8"},  // the start set
    {4, "0 30", "40:8 41:8 43:8 44:8 45:8 46:8 0:8 1:10 2:10 3:10 14:10 10:6 11:6 12:8 13:6 4:6 5:6 20:6 7:10 8:8 9:8 15:10 18:8 33:8 16:8 17:10 37:10"},  // the opening set
    {4, "60", "32:8"},
    {4, "120", "14:13 19:3 30:5 31:5 35:8"},
    {4, "180", "19:7 10:8 11:8 12:12 13:8 4:8 5:8 20:8 7:13 8:11 9:11 15:13 18:11 33:15"},
    {4, "240", "0:11 1:15 2:15 3:12 30:8 31:10 19:10 35:12"},
    {4, "300", "30:12 31:12 19:12 32:12"},
    {5, "-30 -15 0 30", "6:12 42:9"},  // the start set
    {5, "0 30", "40:9 41:9 43:9 44:9 45:9 46:9 0:11 1:11 2:11 3:11 14:12 10:7 11:7 12:9 13:7 4:7 5:7 20:7 7:11 8:9 9:9 15:11 18:9 33:10 30:12 31:12 19:12 32:14 35:12 16:10 17:12 37:12"},  // the opening set
    {5, "60", "22:1 36:5 38:8 34:5"},
    {5, "120", "30:15 31:15 19:15 32:17 35:15 14:16 22:5 21:1 23:8 24:8"},
    {5, "180", "34:10 22:10 36:10 38:10 21:8 7:14 8:11 9:11 15:14 18:11 33:14"},
    {5, "240", "0:12 1:15 2:15 3:12 10:10 11:10 12:14 13:10 4:10 5:10 20:12 22:13 36:13 38:13 21:13 23:13 24:13 34:13"},
    {5, "300", "22:15 23:15 38:15 21:15 36:15 24:15 34:15"},
    {6, "-30 -15 0 30", "26:10 6:15 42:10"},  // the start set
    {6, "0 30", "40:10 41:10 43:10 44:10 45:10 46:10 0:11 1:11 2:11 3:11 14:13 10:8 11:8 12:10 13:8 4:8 5:8 20:6 7:11 8:9 9:9 15:11 18:9 33:9 30:11 31:11 19:11 32:13 35:11 21:10 22:10 23:10 24:10 36:10 38:10 34:10 16:12 17:15 37:15 28:6 29:10 25:10 39:10"},  // the opening set
    {6, "60", "0:14 1:18 2:18 3:14 10:11 11:11 12:14 13:11 4:11 5:11 20:10 27:8 28:10"},
    {6, "120", "7:13 8:12 9:12 15:13 18:12 33:13 14:15"},
    {6, "180", "30:13 31:13 19:13 32:15 35:13 27:12"},
    {6, "240", "22:13 23:13 38:13 21:13 36:13 24:13 34:13 27:15 28:15"},
    {6, "300", "0:16 1:18 2:18 3:16"},
};
// clang-format on

struct Timetable {
  std::array<std::map<int, std::vector<ScheduleEntry>>, kNights> by_minute;
  int scheduled = 0, exact = 0;
};

const Timetable& timetable() {
  static const Timetable t = [] {
    Timetable out;
    for (const TimetableLine& line : kTimetable) {
      std::vector<ScheduleEntry> entries;
      std::istringstream words(line.entries);
      for (std::string w; words >> w;) {
        size_t sep = w.find_first_of(":=");
        ScheduleEntry e{std::stoi(w.substr(0, sep)), std::stoi(w.substr(sep + 1)), w[sep] == '='};
        (e.exact ? out.exact : out.scheduled) += 1;
        entries.push_back(e);
      }
      std::istringstream minutes(line.minutes);
      auto& night = out.by_minute[static_cast<size_t>(line.night - 1)];
      for (int m; minutes >> m;) night[m].insert(night[m].end(), entries.begin(), entries.end());
    }
    return out;
  }();
  return t;
}

bool salvaged(int id) {
  return std::find(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), id) !=
         global::AllTimeSalvages.end();
}

// The four one-timers, in the order the shuffled times are handed out.
const links::OnetimerLink* const kOnetimers[] = {&links::oShadowTobbin, &links::oDoravel, &links::oCoffee,
                                                 &links::oPixbrat};

}  // namespace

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
  return rt::saturate<int>(std::floor(global::Timer + TimeOffset / night_speedup()));
}

double oCamera::get_time() const {
  return schedule_minute() / 60.0;
}

void oCamera::schedule_onetimers() {
  const double speedup = night_speedup();
  std::vector<double> times;
  double t = global::Timer + rt::random_range(45, 60) / speedup;
  for (int i = 0; i < 4; ++i) {
    times.push_back(t);
    t += rt::random_range(60, 75) / speedup;
  }
  if (challenge_title() == "Minute 2 Win It") times.assign(4, 0);  // all four act at once
  rt::shuffle(times);
  for (size_t i = 0; i < times.size(); ++i) {
    const links::OnetimerLink& onetimer = *kOnetimers[i];
    onetimer.each([&](rt::Instance* o) { onetimer.ActivationTime.set(o, rt::Value(times[i])); });
  }
  OnetimerTimes = times;
  OnetimersScheduled = true;
}

}  // namespace game
