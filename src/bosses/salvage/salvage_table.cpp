// Reads the salvage boss's tables; a bad row is reported and leaves its record empty.
#include "bosses/salvage/salvage_table.h"

#include <tuple>

#include "foundation/tables.h"

namespace game::salvage {

namespace {

// The rows carry keys, but place looks them up by position.
const tables::Registry<Place>& places() {
  static const tables::Registry<Place> rows =
      tables::load_keyed<Place>("src/bosses/salvage/data/salvage_cameras.json", [](tables::Row& row) {
        Place p;
        int cam = row.integer("camera", kDoorway, kCameras);
        // A row out of order would give its neighbours and button to another camera, since
        // place(3) simply takes row 3.
        if (cam != row.index()) row.problem("camera", "rows must stand in camera order, the doorway first");
        std::vector<double> n = row.numbers("neighbours");
        for (double v : n) {
          // The numbers arrive as doubles, so a value such as 2.5 is caught here along with those
          // out of range. Just that neighbour is dropped; the others keep their order, which
          // settles ties.
          if (v < kDoorway || v > kCameras || v != static_cast<int>(v))
            row.problem("neighbours", "a neighbour is a camera 0 to 8");
          else
            p.neighbours.push_back(static_cast<int>(v));
        }
        std::tie(p.x, p.y) = row.pair("point");
        // An absent field keeps the default from Place: depth 100, and breaker frame -1, which
        // has_breaker reads as no breaker.
        if (row.has("depth")) p.depth = row.number("depth");
        if (row.has("breaker_frame")) p.breaker_frame = row.integer("breaker_frame", 0, 999);
        return p;
      });
  return rows;
}

const tables::Registry<PhaseRow>& phases() {
  static const tables::Registry<PhaseRow> rows =
      tables::load_keyed<PhaseRow>("src/bosses/salvage/data/salvage_phases.json", [](tables::Row& row) {
        PhaseRow p;
        p.rate = row.number("rate");
        p.rate_per_drain = row.number("rate_per_drain");
        p.summons = row.integer("summons", 0, 5);
        p.summons_per_difficulty = row.integer("summons_per_difficulty", 0, 5);
        // Clips are optional too; without them the phase has an empty name and empty lists.
        if (row.has("boss_clip")) p.boss_clip = row.text("boss_clip");
        if (row.has("call")) p.call = row.texts("call");
        if (row.has("call_masked")) p.call_masked = row.texts("call_masked");
        return p;
      });
  return rows;
}

const tables::Registry<std::vector<std::string>>& voices() {
  static const tables::Registry<std::vector<std::string>> rows = tables::load_keyed<std::vector<std::string>>(
      "src/bosses/salvage/data/salvage_voices.json", [](tables::Row& row) { return row.texts("clips"); });
  return rows;
}

}  // namespace

const Place& place(int cam) {
  static const Place none;
  const tables::Registry<Place>& rows = places();  // in camera order, the doorway first
  // The bounds are checked against the rows really loaded, so a short table gives the empty place
  // rather than a read past its end.
  return cam >= 0 && cam < rows.size() ? rows.at(cam) : none;
}

bool has_breaker(int cam) {
  // The doorway is ruled out whatever its row says. A number outside the table gets the empty
  // place, whose frame of -1 makes this false.
  return cam != kDoorway && place(cam).breaker_frame >= 0;
}

const PhaseRow& phase_row(int phase) {
  static const PhaseRow none;
  // Phase 3 is looked up as "Phase3", so the order of these rows does not matter. A missing row
  // gives the defaults: a damage rate of 1, no summons and no clips.
  const PhaseRow* p = phases().find("Phase" + std::to_string(phase));
  return p ? *p : none;
}

const std::vector<std::string>& voice_lines(const std::string& key) {
  static const std::vector<std::string> none;
  // The lookup gives null for an unknown key, and the shared empty list stands in so callers can
  // always hold the reference.
  const std::vector<std::string>* v = voices().find(key);
  return v ? *v : none;
}

void load_salvage_tables() {
  // Each call fills its static registry; the results are not needed here.
  places();
  phases();
  voices();
}

}  // namespace game::salvage
