// The microgame table, the turn's result and the chain's pace.
#include "minigames/micro/microgame.h"

#include <algorithm>
#include <cmath>

#include "bosses/grumwald/grumwald_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "runtime/world.h"

namespace game {

namespace {

// Parses the microgame table on first use and serves lookups from that single copy. A turn's
// begin() presets global::MicrogameWin from its kind, then the first decide() overwrites that
// result and shortens the manager's clock. The pace helpers scale per-frame amounts by
// global::MicrogameSpeed.
constexpr const char* kTablePath = "src/minigames/data/microgames.json";
const tables::Names kKinds = {"do-it", "survive"};

const tables::Registry<MicrogameEntry>& table() {
  static const tables::Registry<MicrogameEntry> r =
      tables::load_keyed<MicrogameEntry>(kTablePath, [](tables::Row& row) {
        MicrogameEntry e;
        e.object = row.key();
        e.command = row.text("command");
        e.room = row.text("room");
        e.seconds = row.numbers("seconds");
        if (e.seconds.size() != 1 && e.seconds.size() != 3) {
          row.problem("seconds", "one value, or three (one per level)");
          e.seconds = {5};
        }
        // Testing !(s > 0) also replaces a NaN, which s <= 0 would let through.
        for (double& s : e.seconds)
          if (!(s > 0)) {
            row.problem("seconds", "above 0");
            s = 5;
          }
        e.kind = static_cast<MicrogameKind>(std::max(0, row.one_of("kind", kKinds, 0)));
        return e;
      });
  return r;
}

}  // namespace

double MicrogameEntry::seconds_at(int level) const {
  // An empty list would give std::clamp an upper bound of -1, below its lower bound, which is
  // undefined.
  if (seconds.empty()) return 0;
  size_t i = static_cast<size_t>(std::clamp(level, 0, static_cast<int>(seconds.size()) - 1));
  return seconds[i];
}

void load_microgames() {
  table();
}

const std::vector<MicrogameEntry>& microgames() {
  return table().records();
}

const MicrogameEntry* find_microgame(const std::string& object) {
  return table().find(object);
}

double microgame_time_left() {
  const oGrumwaldManager* m = rt::instance_first<oGrumwaldManager>();
  return m ? m->MicrogameTimer : -1;
}

void cut_microgame_time(double limit) {
  // The minimum can't add time: with limit 1, 3 seconds become 1 but 0.4 stays 0.4.
  rt::with<oGrumwaldManager>([&](oGrumwaldManager* m) { m->MicrogameTimer = std::min(m->MicrogameTimer, limit); });
}

namespace pace {

double speed() {
  return global::MicrogameSpeed;
}
double frames() {
  return speed();
}
double seconds() {
  return speed() / 60;
}
double velocity(double v) {
  return v * speed();
}
double acceleration(double a) {
  // Squared because speed shortens time: at speed 2, doubled velocity and fourfold acceleration
  // trace the same path in about half the frames.
  return a * speed() * speed();
}
double ease(double f) {
  return approach_factor(f, speed());
}

}  // namespace pace

void MicrogameTurn::begin(const std::string& object) {
  const MicrogameEntry* e = find_microgame(object);
  begin(e ? e->kind : MicrogameKind::DoIt);
}

void MicrogameTurn::begin(MicrogameKind kind) {
  // A turn that never reaches decide() keeps this value as its result.
  global::MicrogameWin = kind == MicrogameKind::Survive;
  level_ = std::clamp(global::MicrogameLevel, 0, 2);
  decided_ = false;
}

bool MicrogameTurn::decide(bool won, double limit) {
  // The first call wins, so a later failure can't overturn a win.
  if (decided_) return false;
  decided_ = true;
  global::MicrogameWin = won;
  if (limit == 1)
    end_microgame();
  else
    cut_microgame_time(limit);
  return true;
}

}  // namespace game
