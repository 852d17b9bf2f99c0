// How level objects meet each other: the collision test of an object at a place against a family, the
// pixel-by-pixel approach to a contact, the sine path of moving objects and the carrying and pushing of
// platforms. A level holds hundreds of plain walls, which never move: their masks are kept in a grid of
// tiles, made again once a frame, so a test looks only at the walls near it; the other members of a family
// are few and are tested from their type's own instance list.
#pragma once

#include "runtime/instance.h"

namespace game::mtd {

// The first live member of the family (itself excluded, and `exclude` too) that `self` would overlap
// placed at (x, y); null when none.
rt::Instance* meeting(const rt::Instance& self, double x, double y, rt::TypeInfo& family,
                      const rt::Instance* exclude = nullptr);
template <class T>
T* meeting(const rt::Instance& self, double x, double y, const rt::Instance* exclude = nullptr) {
  return static_cast<T*>(meeting(self, x, y, T::static_type(), exclude));
}
// The first plain wall (of type oMTD_Wall itself, not a child) that `self` would overlap at (x, y).
rt::Instance* plain_wall_meeting(const rt::Instance& self, double x, double y);
// Whether self overlaps `other` where they stand.
bool overlaps(const rt::Instance& self, const rt::Instance& other);

// Moves `o` one pixel at a time by (sx, sy) (one of them 0, the other -1 or 1) while the next pixel meets
// nothing of the family, at most `limit` pixels.
void approach(rt::Instance& o, int sx, int sy, rt::TypeInfo& family, double limit,
              const rt::Instance* exclude = nullptr);

// The offset of a sine path from its centre: along the axis of `direction` (0 first down, 90 first right,
// 180 first up, -90 first left), `range` times the sine of `phase`, rounded; angles in degrees.
struct Offset {
  double x, y;
};
Offset sine_path(double direction, double range, double phase);

// Moves a platform to (to_x, to_y), carrying the members of `riders` that touch its top and pushing
// those it moves into (see the platforms' headers).
void carry_and_push(rt::Instance& platform, double to_x, double to_y, rt::TypeInfo& riders);

}  // namespace game::mtd
