// Oriented-box collision tests over instances of a type family.
#include "runtime/collision.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace rt {

MaskShape::MaskShape(const Instance& inst) {
  int spr = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  const SpriteInfo* s = sprite_info(spr);
  if (!s) return;
  // The collision box covers whole pixels: left..right inclusive becomes [left, right + 1).
  double l = (s->bbox_left - s->xorigin) * inst.image_xscale;
  double r = (s->bbox_right + 1 - s->xorigin) * inst.image_xscale;
  double t = (s->bbox_top - s->yorigin) * inst.image_yscale;
  double b = (s->bbox_bottom + 1 - s->yorigin) * inst.image_yscale;
  // Stored one by one: copied from a local array, the wide loads of the copy wait on its narrow stores.
  lx_[0] = l, lx_[1] = r, lx_[2] = r, lx_[3] = l;
  ly_[0] = t, ly_[1] = t, ly_[2] = b, ly_[3] = b;
  c_ = dcos(inst.image_angle);
  s_ = dsin(inst.image_angle);
  valid_ = true;
  left_ = std::min(l, r);
  right_ = std::max(l, r);
  top_ = std::min(t, b);
  bottom_ = std::max(t, b);
  plain_ = c_ == 1 && s_ == 0 && std::isfinite(l) && std::isfinite(r) && std::isfinite(t) && std::isfinite(b);
}

Mask instance_mask(const Instance& inst, double at_x, double at_y) {
  return MaskShape(inst).at(at_x, at_y);
}

MaskInputs mask_inputs(const Instance& inst) {
  MaskInputs in;
  in.sprite = inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index;
  in.x = inst.x, in.y = inst.y;
  in.xscale = inst.image_xscale, in.yscale = inst.image_yscale, in.angle = inst.image_angle;
  if (const SpriteInfo* s = sprite_info(in.sprite)) {
    in.xorigin = s->xorigin, in.yorigin = s->yorigin;
    in.bbox_left = s->bbox_left, in.bbox_top = s->bbox_top;
    in.bbox_right = s->bbox_right, in.bbox_bottom = s->bbox_bottom;
  } else {
    in.sprite = -1;  // every missing sprite gives the same empty mask
  }
  return in;
}

const Mask& MaskMemo::of(const Instance& inst) {
  const MaskInputs in = mask_inputs(inst);
  if (!kept_ || !(in == inputs_)) {
    mask_ = instance_mask(inst);
    inputs_ = in;
    kept_ = true;
  }
  return mask_;
}

namespace {

using detail::axis_aligned;

// Separating axis test between two convex quads.
bool separated_on_axes_of(const Mask& a, const Mask& b) {
  for (int k = 0; k < 4; ++k) {
    double ex = a.cx[(k + 1) % 4] - a.cx[k], ey = a.cy[(k + 1) % 4] - a.cy[k];
    double nx = -ey, ny = ex;
    if (nx == 0 && ny == 0) continue;
    double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
    for (int j = 0; j < 4; ++j) {
      double pa = a.cx[j] * nx + a.cy[j] * ny, pb = b.cx[j] * nx + b.cy[j] * ny;
      amin = std::min(amin, pa);
      amax = std::max(amax, pa);
      bmin = std::min(bmin, pb);
      bmax = std::max(bmax, pb);
    }
    if (amax <= bmin || bmax <= amin) return true;
  }
  return false;
}

Mask rect_mask(double x1, double y1, double x2, double y2) {
  Mask m;
  m.left = std::min(x1, x2);
  m.right = std::max(x1, x2);
  m.top = std::min(y1, y2);
  m.bottom = std::max(y1, y2);
  double xs[4] = {m.left, m.right, m.right, m.left}, ys[4] = {m.top, m.top, m.bottom, m.bottom};
  std::copy(xs, xs + 4, m.cx);
  std::copy(ys, ys + 4, m.cy);
  m.valid = true;
  return m;
}

bool point_in(const Mask& m, double x, double y) {
  if (x < m.left || x >= m.right || y < m.top || y >= m.bottom) return false;
  if (axis_aligned(m)) return true;
  // Inside when on the same side of every edge.
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    double ex = m.cx[(k + 1) % 4] - m.cx[k], ey = m.cy[(k + 1) % 4] - m.cy[k];
    double cross = ex * (y - m.cy[k]) - ey * (x - m.cx[k]);
    int s = (cross > 0) - (cross < 0);
    if (s == 0) continue;
    if (sign == 0)
      sign = s;
    else if (s != sign)
      return false;
  }
  return true;
}

double dist2_point_segment(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay;
  double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0, 1) : 0;
  double qx = ax + t * dx - px, qy = ay + t * dy - py;
  return qx * qx + qy * qy;
}

bool segments_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  auto orient = [](double px, double py, double qx, double qy, double rx, double ry) {
    double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
    return (v > 0) - (v < 0);
  };
  int o1 = orient(ax, ay, bx, by, cx, cy), o2 = orient(ax, ay, bx, by, dx, dy);
  int o3 = orient(cx, cy, dx, dy, ax, ay), o4 = orient(cx, cy, dx, dy, bx, by);
  return o1 != o2 && o3 != o4;
}

// The first instance of the family (in creation order) whose mask passes the test, without making a list.
template <class Test>
Instance* walk_matching(TypeInfo& type, const Instance* exclude, Test test) {
  Instance* found = nullptr;
  for (TypeInfo* t : type.family()) {
    for (Instance* i : t->instances) {
      if (i == exclude || !i->alive() || !i->active()) continue;
      if (found && i->seq() > found->seq()) break;  // each list is in creation order
      Mask m = instance_mask(*i);
      if (m.valid && test(m)) {
        found = i;
        break;
      }
    }
  }
  return found;
}

}  // namespace

// ---- the spatial index ----

struct CollisionFiling {
  static int& slot(Instance& i) { return i.filed_; }
};

namespace {

constexpr double kCell = 64;         // side of a cell in room units
constexpr long kMaxFiledCells = 64;  // a mask reaching more cells than this is kept in the wide list
constexpr size_t kIndexFrom = 32;    // families of fewer instances are walked
constexpr double kCellLimit = 1e9;   // coordinates beyond this have no cell
constexpr size_t kMaxHanded = 64;

// The cell of a coordinate; false for one that is not a number or lies too far out.
inline bool cell_of(double v, int& c) {
  if (!(v > -kCellLimit && v < kCellLimit)) return false;
  c = static_cast<int>(std::floor(v / kCell));
  return true;
}
inline uint64_t cell_key(int cx, int cy) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
}

struct Filed {
  Instance* inst = nullptr;
  MaskInputs in;  // what the mask was made from; while they hold, it is the instance's mask
  Mask mask;
  enum Where : uint8_t { kNowhere, kCells, kWide } where = kNowhere;  // no mask: in no cell
  bool spotted = false;                 // filed by position; else in the unplaced list
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the mask's cells
  int sx = 0, sy = 0;                   // the position's cell
  uint32_t seen = 0;                    // the last test that looked at it
};

using CellMap = std::unordered_map<uint64_t, std::vector<Instance*>>;

// The instance's own fields its mask is made from, as filed: the sweep compares these alone, packed
// apart from the rest so that it reads little memory.
struct Watch {
  Instance* inst = nullptr;
  double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
  int sprite = -1, mask = -1;
  bool same(const Instance& i) const {
    return i.x == x && i.y == y && i.image_xscale == xscale && i.image_yscale == yscale &&
           i.image_angle == angle && i.sprite_index == sprite && i.mask_index == mask;
  }
};

// A sprite's origin and box as the index last saw them (absent: no such sprite then).
struct SpriteSeen {
  int id = -1;
  bool present = false;
  bool mixed = false;  // some instance was filed with other values than these since
  double xorigin = 0, yorigin = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool same_as(const SpriteInfo* s) const {
    if (!s) return !present;
    return present && s->xorigin == xorigin && s->yorigin == yorigin && s->bbox_left == left &&
           s->bbox_top == top && s->bbox_right == right && s->bbox_bottom == bottom;
  }
  void take(const SpriteInfo* s) {
    present = s != nullptr;
    if (!s) return;
    xorigin = s->xorigin, yorigin = s->yorigin;
    left = s->bbox_left, top = s->bbox_top, right = s->bbox_right, bottom = s->bbox_bottom;
  }
};

// The instances of one type (not its children), filed.
struct TypeIndex {
  std::vector<Filed> filed;         // at each instance's slot
  std::vector<Watch> watch;         // at the same slots
  std::vector<SpriteSeen> sprites;  // every mask sprite its instances were filed with
  CellMap cells;                    // by mask bounds
  CellMap spots;                    // by position
  std::vector<Instance*> wide, unplaced;
  int spot_x0 = 0, spot_y0 = 0, spot_x1 = -1, spot_y1 = -1;  // cells that ever held a position
  uint64_t synced = 0;  // the world's reach serial at the last check of every instance
  bool synced_ok = false;
  uint64_t forced_seen = 0;
};

struct Registry {
  std::vector<std::unique_ptr<TypeIndex>> by_type;  // by type index
  uint32_t stamp = 0;
  std::vector<Instance*> handed;  // instances tests gave the running handler
  uint64_t handed_serial = 0;
  uint64_t forced = 0;  // raised to make every index check all its instances at its next test
};

Registry& registry() {
  static Registry r;
  return r;
}

TypeIndex* index_of(const TypeInfo& t) {
  auto& v = registry().by_type;
  return t.index >= 0 && static_cast<size_t>(t.index) < v.size() ? v[static_cast<size_t>(t.index)].get()
                                                                  : nullptr;
}

void drop(std::vector<Instance*>& list, Instance* inst) {
  auto it = std::find(list.begin(), list.end(), inst);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

void place(TypeIndex& ix, Filed& f, Watch& w) {
  Instance* inst = f.inst;
  f.in = mask_inputs(*inst);
  f.mask = instance_mask(*inst);
  w.inst = inst;
  w.x = inst->x, w.y = inst->y;
  w.xscale = inst->image_xscale, w.yscale = inst->image_yscale, w.angle = inst->image_angle;
  w.sprite = inst->sprite_index, w.mask = inst->mask_index;
  const int spr = inst->mask_index >= 0 ? inst->mask_index : inst->sprite_index;
  auto seen = std::find_if(ix.sprites.begin(), ix.sprites.end(), [&](const SpriteSeen& s) { return s.id == spr; });
  if (seen == ix.sprites.end()) {
    ix.sprites.emplace_back().id = spr;
    ix.sprites.back().take(sprite_info(spr));
  } else if (!seen->same_as(sprite_info(spr))) {
    seen->mixed = true;
  }
  f.where = Filed::kNowhere;
  if (f.mask.valid) {
    int x0, y0, x1, y1;
    if (cell_of(f.mask.left, x0) && cell_of(f.mask.right, x1) && cell_of(f.mask.top, y0) &&
        cell_of(f.mask.bottom, y1) && (long(x1) - x0 + 1) * (long(y1) - y0 + 1) <= kMaxFiledCells) {
      f.where = Filed::kCells;
      f.x0 = x0, f.y0 = y0, f.x1 = x1, f.y1 = y1;
      for (int cx = x0; cx <= x1; ++cx)
        for (int cy = y0; cy <= y1; ++cy) ix.cells[cell_key(cx, cy)].push_back(inst);
    } else {
      f.where = Filed::kWide;
      ix.wide.push_back(inst);
    }
  }
  int sx, sy;
  f.spotted = cell_of(inst->x, sx) && cell_of(inst->y, sy);
  if (f.spotted) {
    f.sx = sx, f.sy = sy;
    ix.spots[cell_key(sx, sy)].push_back(inst);
    if (ix.spot_x1 < ix.spot_x0) {
      ix.spot_x0 = ix.spot_x1 = sx;
      ix.spot_y0 = ix.spot_y1 = sy;
    } else {
      ix.spot_x0 = std::min(ix.spot_x0, sx), ix.spot_x1 = std::max(ix.spot_x1, sx);
      ix.spot_y0 = std::min(ix.spot_y0, sy), ix.spot_y1 = std::max(ix.spot_y1, sy);
    }
  } else {
    ix.unplaced.push_back(inst);
  }
}

void unplace(TypeIndex& ix, Filed& f) {
  if (f.where == Filed::kCells) {
    for (int cx = f.x0; cx <= f.x1; ++cx)
      for (int cy = f.y0; cy <= f.y1; ++cy) drop(ix.cells[cell_key(cx, cy)], f.inst);
  } else if (f.where == Filed::kWide) {
    drop(ix.wide, f.inst);
  }
  if (f.spotted)
    drop(ix.spots[cell_key(f.sx, f.sy)], f.inst);
  else
    drop(ix.unplaced, f.inst);
  f.where = Filed::kNowhere;
}

void file(TypeIndex& ix, Instance* inst) {
  CollisionFiling::slot(*inst) = static_cast<int>(ix.filed.size());
  Filed& f = ix.filed.emplace_back();
  f.inst = inst;
  place(ix, f, ix.watch.emplace_back());
}

void unfile(TypeIndex& ix, Instance* inst) {
  int& slot = CollisionFiling::slot(*inst);
  if (slot < 0) return;
  unplace(ix, ix.filed[static_cast<size_t>(slot)]);
  if (static_cast<size_t>(slot) + 1 != ix.filed.size()) {
    ix.filed[static_cast<size_t>(slot)] = ix.filed.back();
    ix.watch[static_cast<size_t>(slot)] = ix.watch.back();
    CollisionFiling::slot(*ix.filed[static_cast<size_t>(slot)].inst) = slot;
  }
  ix.filed.pop_back();
  ix.watch.pop_back();
  slot = -1;
}

void refile(TypeIndex& ix, size_t slot) {
  unplace(ix, ix.filed[slot]);
  place(ix, ix.filed[slot], ix.watch[slot]);
}

// Files the instance again when anything its mask or position is made from changed.
void check_one(TypeIndex& ix, Instance* inst) {
  const int slot = CollisionFiling::slot(*inst);
  if (slot < 0 || index_of(inst->type()) != &ix) return;
  const Filed& f = ix.filed[static_cast<size_t>(slot)];
  if (!(mask_inputs(*inst) == f.in)) refile(ix, static_cast<size_t>(slot));
}

// check_one for every filed instance: the sprites' origins and boxes first, once each, then the
// instances' own fields.
void check_all(TypeIndex& ix) {
  std::vector<int> changed;
  for (SpriteSeen& seen : ix.sprites) {
    const SpriteInfo* now = sprite_info(seen.id);
    if (!seen.mixed && seen.same_as(now)) continue;
    changed.push_back(seen.id);
    seen.take(now);
    seen.mixed = false;
  }
  const size_t n = ix.watch.size();
  for (size_t k = 0; k < n; ++k) {
    const Watch& w = ix.watch[k];
    if (w.same(*w.inst) &&
        (changed.empty() ||
         std::find(changed.begin(), changed.end(), w.mask >= 0 ? w.mask : w.sprite) == changed.end()))
      continue;
    refile(ix, k);
  }
}

// Brings the index up to date before a test: every instance once per handler, then only the running
// instance and what the tests gave it, which are all that handler's own code can have reached since.
void sync(TypeIndex& ix) {
  World& w = World::get();
  Registry& reg = registry();
  Instance* cur = w.current();
  const uint64_t serial = w.reach_serial();
  if (!cur || !ix.synced_ok || ix.synced != serial || ix.forced_seen != reg.forced) {
    check_all(ix);
    ix.synced = serial;
    ix.synced_ok = cur != nullptr;
    ix.forced_seen = reg.forced;
    return;
  }
  check_one(ix, cur);
  if (reg.handed_serial == serial)
    for (Instance* i : reg.handed) check_one(ix, i);
}

void hand_out(Instance* inst) {
  if (!inst) return;
  Registry& reg = registry();
  const uint64_t serial = World::get().reach_serial();
  if (reg.handed_serial != serial) {
    reg.handed.clear();
    reg.handed_serial = serial;
  }
  if (std::find(reg.handed.begin(), reg.handed.end(), inst) != reg.handed.end()) return;
  if (reg.handed.size() >= kMaxHanded) {
    // A handler that was given this many instances is checked in full at its next test.
    reg.handed.clear();
    ++reg.forced;
  }
  reg.handed.push_back(inst);
}

size_t family_size(TypeInfo& type) {
  size_t n = 0;
  for (TypeInfo* t : type.family()) n += t->instances.size();
  return n;
}

bool g_use_index = true;

// Makes sure every type of the family is filed; false when the family is too small to be worth it.
bool index_family(TypeInfo& type) {
  if (!g_use_index || family_size(type) < kIndexFrom) return false;
  auto& v = registry().by_type;
  for (TypeInfo* t : type.family()) {
    if (t->index < 0) return false;
    if (static_cast<size_t>(t->index) >= v.size()) v.resize(static_cast<size_t>(t->index) + 1);
    auto& ix = v[static_cast<size_t>(t->index)];
    if (ix) continue;
    ix = std::make_unique<TypeIndex>();
    for (Instance* i : t->instances)
      if (i->alive()) file(*ix, i);
  }
  return true;
}

uint32_t next_stamp() {
  Registry& reg = registry();
  if (++reg.stamp == 0) {
    for (auto& ix : reg.by_type)
      if (ix)
        for (Filed& f : ix->filed) f.seen = 0;
    reg.stamp = 1;
  }
  return reg.stamp;
}

// walk_matching through the index, for a test that can only pass for masks whose bounds meet the
// closed box (l, t)-(r, b).
template <class Test>
Instance* first_matching(TypeInfo& type, const Instance* exclude, double l, double t, double r, double b,
                         Test test) {
  int qx0, qy0, qx1, qy1;
  if (!cell_of(l, qx0) || !cell_of(r, qx1) || !cell_of(t, qy0) || !cell_of(b, qy1) || !index_family(type))
    return walk_matching(type, exclude, test);
  const long area = (long(qx1) - qx0 + 1) * (long(qy1) - qy0 + 1);
  const uint32_t stamp = next_stamp();
  Instance* found = nullptr;
  for (TypeInfo* ty : type.family()) {
    TypeIndex& ix = *index_of(*ty);
    sync(ix);
    auto consider = [&](Instance* i) {
      Filed& f = ix.filed[static_cast<size_t>(CollisionFiling::slot(*i))];
      if (f.seen == stamp) return;
      f.seen = stamp;
      if (i == exclude || !i->active() || !i->alive()) return;
      if (found && i->seq() > found->seq()) return;
      if (test(f.mask)) found = i;
    };
    if (area > static_cast<long>(ix.filed.size())) {
      for (Filed& f : ix.filed)
        if (f.where != Filed::kNowhere) consider(f.inst);
      continue;
    }
    for (int cx = qx0; cx <= qx1; ++cx)
      for (int cy = qy0; cy <= qy1; ++cy) {
        auto it = ix.cells.find(cell_key(cx, cy));
        if (it == ix.cells.end()) continue;
        for (Instance* i : it->second) consider(i);
      }
    for (Instance* i : ix.wide) consider(i);
  }
  hand_out(found);
  return found;
}

// A margin around a test's box for the rounding of its distance and crossing tests.
inline double slack(double a, double b, double c = 0) {
  return 1e-6 * (1 + std::fabs(a) + std::fabs(b) + std::fabs(c));
}

}  // namespace

namespace collision_filing {

void joined(Instance* inst) {
  if (TypeIndex* ix = index_of(inst->type())) file(*ix, inst);
}

void left(Instance* inst) {
  if (TypeIndex* ix = index_of(inst->type())) unfile(*ix, inst);
  drop(registry().handed, inst);
}

void forget_all() {
  Registry& reg = registry();
  for (auto& ix : reg.by_type)
    if (ix)
      for (Filed& f : ix->filed) CollisionFiling::slot(*f.inst) = -1;
  reg.by_type.clear();
  reg.handed.clear();
}

bool indexes(TypeInfo& type) {
  return index_family(type);
}

void use_index(bool on) {
  g_use_index = on;
}

bool nearest(TypeInfo& type, double x, double y, const Instance* exclude, Instance*& found) {
  int qx, qy;
  if (!cell_of(x, qx) || !cell_of(y, qy) || !index_family(type)) return false;
  found = nullptr;
  // The walk keeps its first instance when that one's distance is not a number; otherwise the nearest
  // wins, the oldest among equals, and distances that are not numbers never do.
  Instance* first = nullptr;
  for (TypeInfo* t : type.family())
    for (Instance* i : t->instances) {
      if (i == exclude || !i->alive() || !i->active()) continue;
      if (!first || i->seq() < first->seq()) first = i;
      break;
    }
  if (!first) return true;
  auto dist = [&](const Instance* i) { return (i->x - x) * (i->x - x) + (i->y - y) * (i->y - y); };
  if (std::isnan(dist(first))) {
    found = first;
    return true;
  }
  double best_d = 0;
  auto consider = [&](Instance* i) {
    if (i == exclude || !i->alive() || !i->active()) return;
    const double d = dist(i);
    if (!(d <= best_d) && found) return;  // farther, or not a number
    if (std::isnan(d)) return;
    if (!found || d < best_d || i->seq() < found->seq()) {
      found = i;
      best_d = d;
    }
  };
  std::vector<TypeIndex*> family;
  size_t filed = 0;
  for (TypeInfo* t : type.family()) {
    TypeIndex* ix = index_of(*t);
    sync(*ix);
    family.push_back(ix);
    filed += ix->filed.size();
  }
  for (TypeIndex* ix : family)
    for (Instance* i : ix->unplaced) consider(i);
  // Rings of cells around the point's cell, until no farther cell can hold anything nearer; a walk of
  // the filed instances once the rings would visit more cells than there are instances.
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  for (TypeIndex* ix : family) {
    if (ix->spot_x1 < ix->spot_x0) continue;
    if (x1 < x0) {
      x0 = ix->spot_x0, x1 = ix->spot_x1, y0 = ix->spot_y0, y1 = ix->spot_y1;
    } else {
      x0 = std::min(x0, ix->spot_x0), x1 = std::max(x1, ix->spot_x1);
      y0 = std::min(y0, ix->spot_y0), y1 = std::max(y1, ix->spot_y1);
    }
  }
  size_t visited = 0;
  for (long ring = 0; x1 >= x0; ++ring) {
    // Everything beyond this ring is more than ring cells away from the point.
    if (ring > 0) {
      // Cells from this ring out lie more than ring - 1 cells from the point.
      const double beyond = static_cast<double>(ring - 1) * kCell;
      if (found && best_d < beyond * beyond * (1 - 1e-9)) break;
      const long done = ring - 1;  // the rings visited cover every cell that ever held a position
      if (qx - done <= x0 && qx + done >= x1 && qy - done <= y0 && qy + done >= y1) break;
    }
    if (visited > filed + 16) {
      for (TypeIndex* ix : family)
        for (Filed& f : ix->filed)
          if (f.spotted) consider(f.inst);
      break;
    }
    auto visit = [&](long cx, long cy) {
      ++visited;
      if (cx < x0 || cx > x1 || cy < y0 || cy > y1) return;
      const uint64_t key = cell_key(static_cast<int>(cx), static_cast<int>(cy));
      for (TypeIndex* ix : family) {
        auto it = ix->spots.find(key);
        if (it == ix->spots.end()) continue;
        for (Instance* i : it->second) consider(i);
      }
    };
    if (ring == 0) {
      visit(qx, qy);
      continue;
    }
    for (long cx = qx - ring; cx <= qx + ring; ++cx) {
      visit(cx, qy - ring);
      visit(cx, qy + ring);
    }
    for (long cy = qy - ring + 1; cy <= qy + ring - 1; ++cy) {
      visit(qx - ring, cy);
      visit(qx + ring, cy);
    }
  }
  hand_out(found);
  return true;
}

}  // namespace collision_filing

bool detail::corners_overlap(const Mask& a, const Mask& b) {
  if (axis_aligned(a) && axis_aligned(b)) return true;
  return !separated_on_axes_of(a, b) && !separated_on_axes_of(b, a);
}

Instance* instance_place(const Instance& inst, double x, double y, TypeInfo& type) {
  Mask me = instance_mask(inst, x, y);
  if (!me.valid) return nullptr;
  return first_matching(type, &inst, me.left, me.top, me.right, me.bottom,
                        [&](const Mask& m) { return masks_overlap(me, m); });
}

Instance* collision_point(double x, double y, TypeInfo& type, const Instance* exclude) {
  return first_matching(type, exclude, x, y, x, y, [&](const Mask& m) { return point_in(m, x, y); });
}

Instance* collision_rectangle(double x1, double y1, double x2, double y2, TypeInfo& type,
                              const Instance* exclude) {
  Mask r = rect_mask(x1, y1, x2, y2);
  return first_matching(type, exclude, r.left, r.top, r.right, r.bottom,
                        [&](const Mask& m) { return masks_overlap(r, m); });
}

Instance* collision_circle(double x, double y, double rad, TypeInfo& type, const Instance* exclude) {
  const double reach = std::fabs(rad) + slack(x, y, rad);
  return first_matching(type, exclude, x - reach, y - reach, x + reach, y + reach, [&](const Mask& m) {
    if (point_in(m, x, y)) return true;
    for (int k = 0; k < 4; ++k)
      if (dist2_point_segment(x, y, m.cx[k], m.cy[k], m.cx[(k + 1) % 4], m.cy[(k + 1) % 4]) < rad * rad)
        return true;
    return false;
  });
}

Instance* collision_line(double x1, double y1, double x2, double y2, TypeInfo& type,
                         const Instance* exclude) {
  const double pad = slack(std::fabs(x1) + std::fabs(x2), std::fabs(y1) + std::fabs(y2));
  return first_matching(type, exclude, std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::max(x1, x2) + pad,
                        std::max(y1, y2) + pad, [&](const Mask& m) {
                          if (point_in(m, x1, y1) || point_in(m, x2, y2)) return true;
                          for (int k = 0; k < 4; ++k)
                            if (segments_cross(x1, y1, x2, y2, m.cx[k], m.cy[k], m.cx[(k + 1) % 4],
                                               m.cy[(k + 1) % 4]))
                              return true;
                          return false;
                        });
}

Instance* collision_line_bounds(double x1, double y1, double x2, double y2, TypeInfo& type,
                                const Instance* exclude) {
  const double pad = slack(std::fabs(x1) + std::fabs(x2), std::fabs(y1) + std::fabs(y2));
  return first_matching(type, exclude, std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::max(x1, x2) + pad,
                        std::max(y1, y2) + pad, [&](const Mask& m) {
                          // The part of the segment (t from 0 to 1) within each slab of the box.
                          double t0 = 0, t1 = 1;
                          auto clip = [&](double p0, double dp, double lo, double hi) {
                            if (dp == 0) return p0 >= lo && p0 <= hi;
                            double a = (lo - p0) / dp, b = (hi - p0) / dp;
                            if (a > b) std::swap(a, b);
                            t0 = std::max(t0, a);
                            t1 = std::min(t1, b);
                            return t0 <= t1;
                          };
                          return clip(x1, x2 - x1, m.left, m.right) && clip(y1, y2 - y1, m.top, m.bottom);
                        });
}

namespace {
// The mask's bounds, or the position as a box of no size when there is no mask.
struct Box {
  double left, top, right, bottom;
};
Box box_of(const Instance& i) {
  const Mask m = instance_mask(i);
  if (!m.valid) return {i.x, i.y, i.x, i.y};
  return {m.left, m.top, m.right, m.bottom};
}
// How far v lies outside [lo, hi]: 0 inside.
double outside(double v, double lo, double hi) {
  if (std::isnan(v) || std::isnan(lo) || std::isnan(hi)) return std::nan("");
  return v < lo ? lo - v : v > hi ? v - hi : 0;
}
// The gap between [lo1, hi1] and [lo2, hi2]: 0 when they touch or overlap.
double gap(double lo1, double hi1, double lo2, double hi2) {
  if (std::isnan(lo1) || std::isnan(hi1) || std::isnan(lo2) || std::isnan(hi2)) return std::nan("");
  return lo2 > hi1 ? lo2 - hi1 : lo1 > hi2 ? lo1 - hi2 : 0;
}
}  // namespace

double bbox_left(const Instance& i) {
  return box_of(i).left;
}
double bbox_right(const Instance& i) {
  return box_of(i).right;
}
double bbox_top(const Instance& i) {
  return box_of(i).top;
}
double bbox_bottom(const Instance& i) {
  return box_of(i).bottom;
}

double distance_to_point(const Instance& inst, double x, double y) {
  const Box b = box_of(inst);
  return std::hypot(outside(x, b.left, b.right), outside(y, b.top, b.bottom));
}

double distance_to_instance(const Instance& a, const Instance& b) {
  const Box p = box_of(a), q = box_of(b);
  return std::hypot(gap(p.left, p.right, q.left, q.right), gap(p.top, p.bottom, q.top, q.bottom));
}

}  // namespace rt
