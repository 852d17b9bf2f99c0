/*
 * Answers what an object would touch at a given place, and moves platforms together with what
 * stands on them or is in their way. Every overlap query tests masks; those against plain walls go
 * through a grid of tiles that is rebuilt on demand, while other types are tested one by one at
 * their current masks. The stepping and platform code is built on these queries, so a change to
 * what counts as solid reaches all of it.
 */
#include "bosses/platformer/level/level_space.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game::mtd {

namespace {

constexpr double kCell = 16;
// A mask bigger than this many tiles is tested on its own rather than filed in (or looked up in) each.
constexpr double kWideArea = 256 * kCell * kCell;

// The floor comes before the rounding so that negative places get cells of their own: -1 falls in
// cell -1 and 15 in cell 0, where plain truncation would put both in 0.
long cell_of(double v) {
  return std::lround(std::floor(v / kCell));
}

// The plain walls' masks by tile, as they stood when the grid was made.
struct WallGrid {
  struct Entry {
    rt::InstanceId id;
    rt::Mask mask;
  };
  long frame = -1;
  size_t count = 0;
  uint64_t first_seq = 0, last_seq = 0;
  // The cells and the wide list hold indexes into this vector, so all three are cleared and filled
  // together. Ids are kept instead of pointers because a wall may be destroyed while its entry
  // remains.
  std::vector<Entry> entries;
  std::unordered_map<long long, std::vector<int>> cells;
  std::vector<int> wide;  // walls stretched over too many tiles for the cells

  // The column fills the upper 32 bits and the row the lower. The mask keeps a negative row from
  // spreading its sign bits over the column: (1, -1) gives 0x1FFFFFFFF.
  static long long key(long cx, long cy) { return (static_cast<long long>(cx) << 32) ^ (cy & 0xFFFFFFFFLL); }
  static bool too_wide(const rt::Mask& m) { return (m.right - m.left) * (m.bottom - m.top) > kWideArea; }

  // Made again in a new frame, or when walls came or went since.
  void refresh() {
    const auto& list = oMTD_Wall::static_type().instances;
    const long now = rt::World::get().frame();
    const uint64_t f = list.empty() ? 0 : list.front()->seq(), l = list.empty() ? 0 : list.back()->seq();
    // The count shows a wall gone from the middle of the list, and the end numbers show a swap at
    // either end that leaves the count equal. A wall that only moves keeps its old mask here until
    // the next frame.
    if (now == frame && list.size() == count && f == first_seq && l == last_seq) return;
    frame = now, count = list.size(), first_seq = f, last_seq = l;
    entries.clear();
    cells.clear();
    wide.clear();
    for (rt::Instance* w : list) {
      if (!w->alive() || !w->active()) continue;
      rt::Mask m = rt::instance_mask(*w);
      // One infinite or undefined edge makes the whole sum non-finite, so a single test covers all
      // four; such an edge has no cell to loop to.
      if (!m.valid || !std::isfinite(m.left + m.right + m.top + m.bottom)) continue;
      const int index = static_cast<int>(entries.size());
      entries.push_back({w->id(), m});
      if (too_wide(m)) {
        wide.push_back(index);
        continue;
      }
      // Both ends are included, so a wall from 16 to 32 is filed in columns 1 and 2. The lookup
      // uses the same rule, and a wall may therefore be tested more than once.
      for (long cx = cell_of(m.left); cx <= cell_of(m.right); ++cx)
        for (long cy = cell_of(m.top); cy <= cell_of(m.bottom); ++cy) cells[key(cx, cy)].push_back(index);
    }
  }

  // Returns the first wall found, wide ones before filed ones, which need not be the nearest.
  rt::Instance* find(const rt::Mask& me, const rt::Instance& self, const rt::Instance* exclude) {
    refresh();
    if (!std::isfinite(me.left + me.right + me.top + me.bottom)) return nullptr;
    const auto hit = [&](size_t index) -> rt::Instance* {
      const Entry& e = entries[index];
      if (e.id == self.id() || (exclude && e.id == exclude->id()) || !rt::masks_overlap(me, e.mask))
        return nullptr;
      // The stored mask may outlive its wall within a frame, so the live instance is looked up
      // before it is returned.
      rt::Instance* w = rt::World::get().find_by_id(e.id);
      return w && w->alive() && w->active() ? w : nullptr;
    };
    for (int index : wide)
      if (rt::Instance* w = hit(static_cast<size_t>(index))) return w;
    if (too_wide(me)) {
      for (size_t index = 0; index < entries.size(); ++index)
        if (rt::Instance* w = hit(index)) return w;
      return nullptr;
    }
    for (long cx = cell_of(me.left); cx <= cell_of(me.right); ++cx)
      for (long cy = cell_of(me.top); cy <= cell_of(me.bottom); ++cy) {
        auto it = cells.find(key(cx, cy));
        if (it == cells.end()) continue;
        for (int index : it->second)
          if (rt::Instance* w = hit(static_cast<size_t>(index))) return w;
      }
    return nullptr;
  }
};

WallGrid& wall_grid() {
  static WallGrid g;
  return g;
}

}  // namespace

// Tests self as if it stood at x, y without moving it. Subtypes of the family count too, and the
// result is null when self has no valid mask there.
rt::Instance* meeting(const rt::Instance& self, double x, double y, rt::TypeInfo& family,
                      const rt::Instance* exclude) {
  const rt::Mask me = rt::instance_mask(self, x, y);
  if (!me.valid) return nullptr;
  rt::TypeInfo& walls = oMTD_Wall::static_type();
  for (rt::TypeInfo* t : family.family()) {
    if (t == &walls) {
      if (rt::Instance* w = wall_grid().find(me, self, exclude)) return w;
      continue;
    }
    for (rt::Instance* i : t->instances) {
      if (i == &self || i == exclude || !i->alive() || !i->active()) continue;
      if (rt::masks_overlap(me, rt::instance_mask(*i))) return i;
    }
  }
  return nullptr;
}

// Only the plain wall type counts here; other solids, such as platforms, are not seen.
rt::Instance* plain_wall_meeting(const rt::Instance& self, double x, double y) {
  const rt::Mask me = rt::instance_mask(self, x, y);
  return me.valid ? wall_grid().find(me, self, nullptr) : nullptr;
}

bool overlaps(const rt::Instance& self, const rt::Instance& other) {
  return &self != &other && rt::masks_overlap(rt::instance_mask(self), rt::instance_mask(other));
}

// Moves in whole steps and stops at the last place where the next step is free. A fractional limit
// rounds up: 2.5 allows three steps, and zero or less allows none.
void approach(rt::Instance& o, int sx, int sy, rt::TypeInfo& family, double limit,
              const rt::Instance* exclude) {
  for (int n = 0; n < limit && !meeting(o, o.x + sx, o.y + sy, family, exclude); ++n) {
    o.x += sx;
    o.y += sy;
  }
}

// Direction 90 swings along x and direction 0 along y. With direction 90, range 32 and phase 30
// the swing is 16, giving the offset (16, 0).
Offset sine_path(double direction, double range, double phase) {
  const double swing = range * rt::dsin(phase);
  return {rt::round_even(rt::dsin(direction) * swing), rt::round_even(rt::dcos(direction) * swing)};
}

void carry_and_push(rt::Instance& platform, double to_x, double to_y, rt::TypeInfo& riders) {
  rt::TypeInfo& solid = oMTD_WallParent::static_type();
  // Riders: members that touch the platform's top (they would meet it one pixel lower) from above.
  std::vector<rt::Instance*> carried;
  // Riders are gathered before the platform moves, since afterwards they would no longer touch its
  // old top.
  const double top = rt::bbox_top(platform);
  for (rt::TypeInfo* t : riders.family())
    for (rt::Instance* r : t->instances)
      if (r != &platform && r->alive() && r->active() && rt::bbox_bottom(*r) <= top &&
          rt::masks_overlap(rt::instance_mask(*r, r->x, r->y + 1), rt::instance_mask(platform)))
        carried.push_back(r);

  const double dx = to_x - platform.x, dy = to_y - platform.y;
  platform.x = to_x;
  platform.y = to_y;

  const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  // A rising platform carries nobody here: it moves into its riders, and the push below lifts
  // them.
  if (dy >= 0) {
    const double new_top = rt::bbox_top(platform);
    for (rt::Instance* r : carried) {
      // The platform is left out of the test because its own rider would otherwise be blocked by
      // it.
      if (dx != 0 && meeting(*r, r->x + dx, r->y, solid, &platform))
        approach(*r, sign(dx), 0, solid, std::ceil(std::abs(dx)), &platform);
      else
        r->x += dx;
      // Unblocked riders are set onto the new top instead of moved by dy, which closes small gaps:
      // feet at 99.5 over a top going from 100 to 102 move by 2.5.
      if (dy != 0 && meeting(*r, r->x, r->y + dy, solid, &platform))
        approach(*r, 0, 1, solid, std::ceil(dy), &platform);
      else
        r->y += new_top - rt::bbox_bottom(*r);
    }
  }

  // Pushed: whatever the platform moved into.
  for (rt::TypeInfo* t : riders.family())
    for (rt::Instance* p : t->instances) {
      if (p == &platform || !p->alive() || !p->active() || !overlaps(*p, platform)) continue;
      // Sideways movement is shortened only when a solid lies at the target and the start is free
      // at the new height; otherwise the full dx is applied.
      if (dx != 0 && meeting(*p, p->x + dx, p->y + dy, solid, &platform) &&
          !meeting(*p, p->x, p->y + dy, solid, &platform)) {
        const double keep_y = p->y;
        p->y += dy;  // the approach is tested at the height it is pushed to
        approach(*p, sign(dx), 0, solid, std::ceil(std::abs(dx)), &platform);
        p->y = keep_y;
      } else {
        p->x += dx;
      }
      // Height changes only if the sideways push did not already free the object.
      if (overlaps(*p, platform)) p->y += dy;
      // No exclusion this time: whatever is still inside the platform or any other solid is
      // crushed, and riders that are not physics objects are left as they are.
      if (overlaps(*p, platform) || meeting(*p, p->x, p->y, solid))
        if (auto* body = dynamic_cast<oMTD_PhysicsObject*>(p)) body->HP = 0;
    }
}

}  // namespace game::mtd
