// The reading of Gnarlfang's rig and disc tables and the pose of the lean they describe.
#include "roster/intruders/gnarlfang_rig.h"

#include "foundation/tables.h"
#include "runtime/math.h"

namespace game {

namespace {

// Two JSON tables are read once into one cached structure, and every pose is worked out from it.
// gnarlfang_pose walks the rig in row order, so a row may refer only to rows before it, whose
// poses are already finished. The disc is placed from that finished list, so it follows the same
// random turns as the parts drawn in that frame.
constexpr const char* kRigPath = "src/roster/intruders/data/gnarlfang_rig.json";
constexpr const char* kDiscPath = "src/roster/intruders/data/gnarlfang_disc.json";

// An optional number pair of a row: the fallback when it is missing, and also, with the problem
// recorded, when it is not two numbers.
std::pair<double, double> pair_of(tables::Row& row, const char* field, std::pair<double, double> fallback) {
  return row.has(field) ? row.pair(field, fallback) : fallback;
}

// The two ends of a value linear in the pose parameter, from `field` and `field_reached` (the same value
// when the second is missing).
std::pair<ReachLine, ReachLine> reach_lines(tables::Row& row, const char* field,
                                            std::pair<double, double> fallback) {
  auto a = pair_of(row, field, fallback);
  auto b = pair_of(row, (std::string(field) + "_reached").c_str(), a);
  // Regroups the two points by axis: "offset" [10, 20] with "offset_reached" [30, 50] gives x
  // running 10 to 30 and y 20 to 50. A reach above 1 extrapolates, so x is 34 at 1.2.
  return {{a.first, b.first}, {a.second, b.second}};
}

// The index of an earlier part named by a field; -1 for "" or a missing field.
int earlier_part(tables::Row& row, const char* field, const std::vector<GnarlfangRigPart>& before) {
  if (!row.has(field)) return -1;
  std::string key = row.text(field);
  if (key.empty()) return -1;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i].key == key) return static_cast<int>(i);
  // A row naming itself or a later row also ends here, and is then handled as if it named no part.
  row.problem(field, "a part of an earlier row");
  return -1;
}

struct Tables {
  std::vector<GnarlfangRigPart> rig;
  std::vector<std::pair<int, std::pair<double, double>>> disc;  // part index, offset
};

Tables read_tables() {
  Tables t;
  tables::Registry<GnarlfangRigPart> rig =
      tables::load_keyed<GnarlfangRigPart>(kRigPath, [&t](tables::Row& row) {
        GnarlfangRigPart p;
        p.key = row.key();
        p.sprite = row.text("sprite");
        p.parent = earlier_part(row, "parent", t.rig);
        std::tie(p.dx, p.dy) = reach_lines(row, "offset", {0, 0});
        // Unlike "offset", this pair holds the values at reach 0 and 1, not x and y; "scale" below
        // is read the same way.
        auto angle = pair_of(row, "angle", {0, 0});
        p.angle = {angle.first, angle.second};
        if (row.has("jitter")) p.jitter = row.number("jitter");
        if (row.has("pull")) p.pull = row.number("pull");
        std::tie(p.pull_x, p.pull_y) = pair_of(row, "pull_to", {0, 0});
        p.pull_part = earlier_part(row, "pull_part", t.rig);
        std::tie(p.shift_x, p.shift_y) = reach_lines(row, "shift", {0, 0});
        auto scale = pair_of(row, "scale", {1, 1});
        p.scale = {scale.first, scale.second};
        p.depth = row.number("depth");
        // Appended only after its references are resolved, so a stored index is always smaller
        // than the row's own.
        t.rig.push_back(p);
        return p;
      });
  tables::load_keyed<int>(kDiscPath, [&t](tables::Row& row) {
    int part = earlier_part(row, "part", t.rig);
    if (part < 0) row.problem("part", "a part of the rig");
    // Stored even when the part is -1, so later rows keep their spot numbers.
    t.disc.push_back({part, pair_of(row, "offset", {0, 0})});
    return part;
  });
  return t;
}

const Tables& tables_read() {
  static const Tables t = read_tables();
  return t;
}

}  // namespace

const std::vector<GnarlfangRigPart>& gnarlfang_rig() {
  return tables_read().rig;
}

int gnarlfang_part_index(const std::string& key) {
  const std::vector<GnarlfangRigPart>& rig = gnarlfang_rig();
  for (size_t i = 0; i < rig.size(); ++i)
    if (rig[i].key == key) return static_cast<int>(i);
  return -1;
}

std::vector<GnarlfangPartPose> gnarlfang_pose(double reach) {
  const std::vector<GnarlfangRigPart>& rig = gnarlfang_rig();
  std::vector<GnarlfangPartPose> out;
  out.reserve(rig.size());
  const PartPose wall{kFrontWallX, kFrontWallY, 0};
  for (const GnarlfangRigPart& p : rig) {
    const PartPose& parent = p.parent < 0 ? wall : out[static_cast<size_t>(p.parent)].pose;
    double angle = p.angle.at(reach);
    // Drawn on each call, so two calls with the same reach can give different poses.
    if (p.jitter > 0) angle += rt::random_range(-p.jitter, p.jitter);
    RigPart offset;
    offset.dx = p.dx.at(reach);
    offset.dy = p.dy.at(reach);
    PartPose at = hang(parent, offset, angle);
    // A pull of 0.25 takes x from 1088 to 1113 when the target is at 1188; a pull of 1 lands on
    // it. A pull part takes precedence over the fixed point.
    if (p.pull != 0) {
      double tx = kFrontWallX + p.pull_x, ty = kFrontWallY + p.pull_y;
      if (p.pull_part >= 0) {
        const PartPose& toward = out[static_cast<size_t>(p.pull_part)].pose;
        tx = toward.x;
        ty = toward.y;
      }
      at.x += (tx - at.x) * p.pull;
      at.y += (ty - at.y) * p.pull;
    }
    // Added after the pull so that the pull doesn't shrink it; parts hanging from this one start
    // from the shifted point.
    at.x += p.shift_x.at(reach);
    at.y += p.shift_y.at(reach);
    out.push_back({at, p.scale.at(reach)});
  }
  return out;
}

int gnarlfang_disc_spots() {
  return static_cast<int>(tables_read().disc.size());
}

GnarlfangPartPose gnarlfang_disc_pose(int spot, const std::vector<GnarlfangPartPose>& rig) {
  const auto& disc = tables_read().disc;
  // A bad spot, or below a spot without a usable part, yields a default pose at scale 1 instead of
  // indexing out of range.
  if (spot < 0 || spot >= static_cast<int>(disc.size())) return {};
  const auto& [part, offset] = disc[static_cast<size_t>(spot)];
  if (part < 0 || part >= static_cast<int>(rig.size())) return {};
  RigPart at;
  at.dx = offset.first;
  at.dy = offset.second;
  const GnarlfangPartPose& holder = rig[static_cast<size_t>(part)];
  return {hang(holder.pose, at, 0), spot == 0 ? holder.scale : 1};
}

void load_gnarlfang_rig() {
  // Fills the cache ahead of the first pose; later calls do nothing more.
  tables_read();
}

}  // namespace game
