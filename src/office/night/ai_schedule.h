// The AI schedule of the numbered nights: the six timetables (at set game times the night controller
// raises the AI levels of named animatronics) and the scaling of a scheduled level by difficulty. The
// controller's begin step applies them (night_controller.cpp).
#pragma once

#include <vector>

namespace game {

// One entry of a timetable: raise id to level (scaled), or with exact set it to level as it stands.
struct ScheduleEntry {
  int id = 0;
  int level = 0;
  bool exact = false;
};

// Reads the timetables from office/night/data/timetables.json (once; start-up calls it before a night).
void load_timetables();
// The entries of a numbered night (1 to 6) at a schedule minute, in timetable order; none for any other
// night or minute. A line of the timetable may stand at several minutes (the start and opening sets).
const std::vector<ScheduleEntry>& scheduled_at(int night, int minute);
// Every line of the timetable once: the scheduled entries (the timetable holds 351) and the exact ones.
int timetable_entry_count(bool exact);

// Whether an animatronic can act tonight as the night stands: a level already, or (on a numbered night)
// a timetable that raises it. Summons can still wake one later. For making its pictures ahead.
bool may_act_tonight(int id);

// The difficulty factor of scheduled levels: 1 + (difficulty - 1) x 0.5 (Easy 0.5 to Lunatic 2).
double difficulty_factor(int difficulty);
// A scheduled level at a difficulty: times the factor, to the nearest integer (halves to the even
// neighbour), at most 20.
int scaled_level(double level, int difficulty);

}  // namespace game
