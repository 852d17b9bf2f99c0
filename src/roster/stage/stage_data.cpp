// The stage family's tables, read from the data folder beside this file.
#include "roster/stage/stage_data.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"

namespace game {

namespace {

// Four JSON tables are read on first use into function-local statics, so later calls return the
// same data without reading again. The row callbacks turn rows into records and report values that
// break a rule. Lookups that find nothing give defaults for walker parameters and null for a
// camera picture. load_stage_tables touches the four in turn, which moves the reading and its
// reports ahead of play.
constexpr int kWalkers = 3;  // IDs 0, 1 and 2
constexpr int kRouteStops = 5;

tables::Names walker_names() {
  tables::Names names = tables::names_of(anim::kIdNames);
  // Cut to the first three, a name's position equals its walker ID; walker_art relies on this when
  // it compares owner with id.
  names.resize(kWalkers);
  return names;
}

const tables::Registry<WalkerParams>& walkers() {
  static const tables::Registry<WalkerParams> table =
      tables::load_by_id<WalkerParams>("src/roster/stage/data/stage_walkers.json", walker_names(), true,
                                       WalkerParams{}, [](tables::Row& row, int) {
                                         WalkerParams p;
                                         p.side = row.integer("side", -1, 1, -1);
                                         // The range check above lets 0 through, but a walker has
                                         // to start toward one hall.
                                         if (p.side == 0) row.problem("side", "-1 or 1");
                                         p.doorway_watched = row.number("doorway_watched");
                                         // The eye values are optional as a group: without
                                         // eyes_frame the row keeps the zero defaults for all
                                         // four.
                                         if (row.has("eyes_frame")) {
                                           p.eyes_frame = row.integer("eyes_frame", 0, 1);
                                           p.eyes_y = row.number("eyes_y");
                                           p.eyes_rise = row.number("eyes_rise");
                                           p.eyes_drop = row.number("eyes_drop");
                                         }
                                         return p;
                                       });
  return table;
}

const tables::Registry<WalkerArt>& walker_pictures() {
  static const tables::Registry<WalkerArt> table =
      tables::load_rows<WalkerArt>("src/roster/stage/data/stage_camera_art.json", [](tables::Row& row) {
        WalkerArt a;
        a.owner = row.one_of("owner", walker_names(), 0);
        a.stages = row.texts("stages");
        a.side = row.integer("side", -1, 1);
        a.camera = row.integer("camera", 1, 8, 1);
        a.frame = row.integer("frame", 0, 31);
        a.depth = row.number("depth");
        return a;
      });
  return table;
}

const std::vector<RouteStop>& route() {
  static const std::vector<RouteStop> stops = [] {
    tables::Registry<RouteStop> table =
        tables::load_rows<RouteStop>("src/roster/stage/data/coilwick_route.json", [](tables::Row& row) {
          RouteStop s;
          // Stops are looked up by position, so the row at index 2 must be stage 2.
          if (row.integer("stage", 0, kRouteStops - 1) != row.index())
            row.problem("stage", "the stages in order from 0");
          s.camera = row.integer("camera", 1, 8, 1);
          s.sound = row.text("sound");
          s.dx = row.number("dx");
          s.dy = row.number("dy");
          s.gain = row.number("gain", 1);
          s.frame = row.integer("frame", 0, 31);
          s.depth = row.number("depth");
          return s;
        });
    // Callers index the result with stage numbers 0 to 4 and no bounds check, so it must hold
    // exactly five stops.
    std::vector<RouteStop> out = table.records();
    out.resize(kRouteStops);  // a short table leaves quiet stops at camera 0, reported above
    return out;
  }();
  return stops;
}

const tables::Registry<WeightedLine>& lines() {
  static const tables::Registry<WeightedLine> table =
      tables::load_rows<WeightedLine>("src/roster/stage/data/skarvo_lines.json", [](tables::Row& row) {
        WeightedLine l;
        l.sound = row.text("sound");
        l.weight = row.number("weight", 1);
        // The blocked-line roll subtracts weights in turn: with weights 1 and 3, a roll of 2.5
        // passes the first and picks the second. A weight of 0 could not be picked.
        if (l.weight <= 0) row.problem("weight", "a number above 0");
        return l;
      });
  return table;
}

}  // namespace

const WalkerParams& walker_params(int id) {
  // Static because a reference to it is returned.
  static const WalkerParams none;
  return id >= 0 && id < walkers().size() ? walkers().at(id) : none;
}

const WalkerArt* walker_art(int id, const std::string& stage, int side) {
  for (const WalkerArt& a : walker_pictures().records()) {
    // The first matching row wins, so a side 0 row placed before a one-sided row for the same
    // stage hides it.
    if (a.owner != id || (a.side != 0 && a.side != side)) continue;
    if (std::find(a.stages.begin(), a.stages.end(), stage) != a.stages.end()) return &a;
  }
  return nullptr;
}

const std::vector<RouteStop>& coilwick_route() {
  return route();
}

const std::vector<WeightedLine>& skarvo_blocked_lines() {
  return lines().records();
}

void load_stage_tables() {
  walkers();
  walker_pictures();
  route();
  lines();
}

}  // namespace game
