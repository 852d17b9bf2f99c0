// Oriented-box collision tests over instances of a type family.
#include "runtime/collision.h"

#include <algorithm>
#include <cmath>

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
  const double lx[4] = {l, r, r, l}, ly[4] = {t, t, b, b};
  std::copy(lx, lx + 4, lx_);
  std::copy(ly, ly + 4, ly_);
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

const Mask& MaskMemo::of(const Instance& inst) {
  Inputs in;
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
  // A place or scale that is not a number never equals itself, so it is never taken as kept.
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
Instance* first_matching(TypeInfo& type, const Instance* exclude, Test test) {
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

bool detail::corners_overlap(const Mask& a, const Mask& b) {
  if (axis_aligned(a) && axis_aligned(b)) return true;
  return !separated_on_axes_of(a, b) && !separated_on_axes_of(b, a);
}

Instance* instance_place(const Instance& inst, double x, double y, TypeInfo& type) {
  Mask me = instance_mask(inst, x, y);
  if (!me.valid) return nullptr;
  return first_matching(type, &inst, [&](const Mask& m) { return masks_overlap(me, m); });
}

Instance* collision_point(double x, double y, TypeInfo& type, const Instance* exclude) {
  return first_matching(type, exclude, [&](const Mask& m) { return point_in(m, x, y); });
}

Instance* collision_rectangle(double x1, double y1, double x2, double y2, TypeInfo& type,
                              const Instance* exclude) {
  Mask r = rect_mask(x1, y1, x2, y2);
  return first_matching(type, exclude, [&](const Mask& m) { return masks_overlap(r, m); });
}

Instance* collision_circle(double x, double y, double rad, TypeInfo& type, const Instance* exclude) {
  return first_matching(type, exclude, [&](const Mask& m) {
    if (point_in(m, x, y)) return true;
    for (int k = 0; k < 4; ++k)
      if (dist2_point_segment(x, y, m.cx[k], m.cy[k], m.cx[(k + 1) % 4], m.cy[(k + 1) % 4]) < rad * rad)
        return true;
    return false;
  });
}

Instance* collision_line(double x1, double y1, double x2, double y2, TypeInfo& type,
                         const Instance* exclude) {
  return first_matching(type, exclude, [&](const Mask& m) {
    if (point_in(m, x1, y1) || point_in(m, x2, y2)) return true;
    for (int k = 0; k < 4; ++k)
      if (segments_cross(x1, y1, x2, y2, m.cx[k], m.cy[k], m.cx[(k + 1) % 4], m.cy[(k + 1) % 4])) return true;
    return false;
  });
}

double bbox_left(const Instance& i) {
  return instance_mask(i).left;
}
double bbox_right(const Instance& i) {
  return instance_mask(i).right;
}
double bbox_top(const Instance& i) {
  return instance_mask(i).top;
}
double bbox_bottom(const Instance& i) {
  return instance_mask(i).bottom;
}

}  // namespace rt
