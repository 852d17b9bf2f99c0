// Collision masks and tests. A mask is the collision box of the instance's mask sprite (its own sprite
// when it has no mask), following its scale and angle. Works headless: sizes come from the manifests.
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/instance.h"

namespace rt {

// The mask as a rectangle in world space: four corners (an oriented box), or none when the instance
// has no sprite.
struct Mask {
  bool valid = false;
  double cx[4] = {}, cy[4] = {};                  // corners in order around the box
  double left = 0, top = 0, right = 0, bottom = 0;  // axis-aligned bounds of the corners
};

Mask instance_mask(const Instance& inst, double at_x, double at_y);
inline Mask instance_mask(const Instance& inst) {
  return instance_mask(inst, inst.x, inst.y);
}

// An instance's mask kept for tests at many places in one go (a ray march): the very corners
// instance_mask gives, without looking the sprite up and turning the box each time.
class MaskShape {
 public:
  explicit MaskShape(const Instance& inst);
  Mask at(double x, double y) const;
  // masks_overlap(at(x, y), other), without making the corners while the box is not turned.
  bool meets(double x, double y, const Mask& other) const;
  // Whether meets() against this mask is a test of bounds alone at every finite place: the box is not
  // turned and the mask is an upright rectangle.
  bool meets_by_bounds(const Mask& other) const;
  // meets(x, y, other) for a mask that meets_by_bounds and a finite place.
  bool bounds_meet(double x, double y, const Mask& other) const;

 private:
  bool valid_ = false;
  bool plain_ = false;  // not turned, finite: the corners are the position plus the box's own
  double lx_[4] = {}, ly_[4] = {}, c_ = 1, s_ = 0;
  double left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;  // bounds of the box about its position
};
bool masks_overlap(const Mask& a, const Mask& b);

// Everything an instance's mask is made from: its place, mask sprite, scale and angle, and that sprite's
// origin and collision box. Equal inputs give the very same mask (a place that is not a number never
// equals itself, so such a mask is never taken as unchanged).
struct MaskInputs {
  int sprite = -1;  // -1 for every missing sprite
  double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
  double xorigin = 0, yorigin = 0;
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
  bool operator==(const MaskInputs&) const = default;
};
MaskInputs mask_inputs(const Instance& inst);

// One instance's mask kept with everything it was made from, for a mask asked for many times a frame
// (the pointer's hit box against every button): while none of it changes, the kept mask is given.
class MaskMemo {
 public:
  const Mask& of(const Instance& inst);

 private:
  bool kept_ = false;
  MaskInputs inputs_;
  Mask mask_;
};

// Inline from here: a ray march calls these hundreds of times a frame.

namespace detail {
bool corners_overlap(const Mask& a, const Mask& b);  // masks_overlap for masks whose bounds meet
inline bool axis_aligned(const Mask& m) {
  return (m.cy[0] == m.cy[1] && m.cx[1] == m.cx[2]) || (m.cx[0] == m.cx[1] && m.cy[1] == m.cy[2]);
}
}  // namespace detail

inline bool masks_overlap(const Mask& a, const Mask& b) {
  if (!a.valid || !b.valid) return false;
  if (a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top) return false;
  return detail::corners_overlap(a, b);
}

inline Mask MaskShape::at(double at_x, double at_y) const {
  Mask m;
  if (!valid_) return m;
  for (int k = 0; k < 4; ++k) {
    // Counter-clockwise on a y-down screen.
    m.cx[k] = at_x + lx_[k] * c_ + ly_[k] * s_;
    m.cy[k] = at_y - lx_[k] * s_ + ly_[k] * c_;
  }
  m.left = *std::min_element(m.cx, m.cx + 4);
  m.right = *std::max_element(m.cx, m.cx + 4);
  m.top = *std::min_element(m.cy, m.cy + 4);
  m.bottom = *std::max_element(m.cy, m.cy + 4);
  m.valid = true;
  return m;
}

inline bool MaskShape::bounds_meet(double x, double y, const Mask& other) const {
  // Unturned, at(x, y) is the box moved by (x, y): rounding keeps the order of its corners, so its bounds
  // are the box's own moved, and it is axis-aligned.
  return !(x + right_ <= other.left || other.right <= x + left_ || y + bottom_ <= other.top ||
           other.bottom <= y + top_);
}

inline bool MaskShape::meets_by_bounds(const Mask& other) const {
  return plain_ && other.valid && detail::axis_aligned(other);
}

inline bool MaskShape::meets(double x, double y, const Mask& other) const {
  if (!plain_ || !std::isfinite(x) || !std::isfinite(y)) return masks_overlap(at(x, y), other);
  if (!other.valid) return false;
  if (!bounds_meet(x, y, other)) return false;
  return detail::axis_aligned(other) || detail::corners_overlap(at(x, y), other);
}

// Would inst, placed at (x, y), overlap an instance of the type (or its children)? Itself excluded.
Instance* instance_place(const Instance& inst, double x, double y, TypeInfo& type);
inline bool place_meeting(const Instance& inst, double x, double y, TypeInfo& type) {
  return instance_place(inst, x, y, type) != nullptr;
}
template <class T>
bool place_meeting(const Instance& inst, double x, double y) {
  return instance_place(inst, x, y, T::static_type()) != nullptr;
}
template <class T>
T* instance_place(const Instance& inst, double x, double y) {
  return static_cast<T*>(instance_place(inst, x, y, T::static_type()));
}

// The first instance of the type whose mask holds the point / meets the shape (exclude may be null).
Instance* collision_point(double x, double y, TypeInfo& type, const Instance* exclude = nullptr);
Instance* collision_rectangle(double x1, double y1, double x2, double y2, TypeInfo& type,
                              const Instance* exclude = nullptr);
Instance* collision_circle(double x, double y, double r, TypeInfo& type, const Instance* exclude = nullptr);
Instance* collision_line(double x1, double y1, double x2, double y2, TypeInfo& type,
                         const Instance* exclude = nullptr);
// The first instance of the type whose mask's bounding box the segment touches, edges included: the
// boxes alone, which a turned or odd-shaped mask may overfill.
Instance* collision_line_bounds(double x1, double y1, double x2, double y2, TypeInfo& type,
                                const Instance* exclude = nullptr);
template <class T>
T* instance_position(double x, double y) {
  return static_cast<T*>(collision_point(x, y, T::static_type()));
}
template <class T>
T* collision_rectangle(double x1, double y1, double x2, double y2, const Instance* exclude = nullptr) {
  return static_cast<T*>(collision_rectangle(x1, y1, x2, y2, T::static_type(), exclude));
}
template <class T>
T* collision_circle(double x, double y, double r, const Instance* exclude = nullptr) {
  return static_cast<T*>(collision_circle(x, y, r, T::static_type(), exclude));
}
template <class T>
T* collision_line(double x1, double y1, double x2, double y2, const Instance* exclude = nullptr) {
  return static_cast<T*>(collision_line(x1, y1, x2, y2, T::static_type(), exclude));
}

// Bounding box of the mask (bbox_left etc. of a room-and-object engine). An instance without a mask
// has the box of its position, a single point.
double bbox_left(const Instance& i);
double bbox_right(const Instance& i);
double bbox_top(const Instance& i);
double bbox_bottom(const Instance& i);

// Distance from the instance's bounding box to a point: 0 inside the box or on its edge.
double distance_to_point(const Instance& inst, double x, double y);
// Gap between two instances' bounding boxes: 0 when they touch or overlap.
double distance_to_instance(const Instance& a, const Instance& b);

// The spatial index behind the type tests above. Once a type family of many instances is tested, each
// of its types files its instances in a grid of cells by their masks' bounds and positions, and a test
// looks only at the cells it reaches (plus the few masks too wide for cells). Answers are the walk's own:
// the first instance in creation order, deactivated ones left out. The index learns of creation,
// destruction and changes of type from the world; moves and changes of sprite, mask, scale or angle it
// finds by itself: a test checks every filed instance whenever the world's reach serial moved since the
// last (another handler ran, or the world handed instances out), and tests made outside any handler
// always check every one; a handler's later tests check its own instance and what the tests gave it.
// The one change they cannot see is a handler's write, between two of its tests, to an instance it
// reaches through a plain pointer it kept from an earlier handler (reaching it through a handle instead
// is seen).
namespace collision_filing {
void joined(Instance* inst);  // the world adds an instance to its type's list (created, or changed into)
void left(Instance* inst);    // the world takes it out (destroyed, cleaned up, changed away)
void forget_all();            // every instance is gone (shutdown)
// World::nearest through the index: false when it does not apply (a small family, a point that is
// not a number), and the walk answers.
bool nearest(TypeInfo& type, double x, double y, const Instance* exclude, Instance*& found);
// Whether a test of the type goes through the index (the family is large enough to be filed).
bool indexes(TypeInfo& type);
// Off, every test walks the family as before the index, which stays filed meanwhile (to compare the
// two); on by default.
void use_index(bool on);
}  // namespace collision_filing

}  // namespace rt
