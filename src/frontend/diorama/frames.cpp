// The window and door frames, the arched doorway and the door leaf.
#include "frontend/diorama/frames.h"

#include <algorithm>

#include "frontend/diorama/diorama_textures.h"
#include "runtime/math.h"

namespace game {

namespace {

// Builds window frames, door frames, an arch and a door leaf from quads in local coordinates, with
// a across the opening, b through its depth and c upward. Each on_draw runs the parent's first,
// then fills one mesh and submits it with a single texture. The window and the plain doorway share
// draw_frame and differ in their heights and in the sill.
constexpr double kBar = 8, kHalfDeep = 10;

}  // namespace

// Draws the mitred front and back first, then the flat surfaces that join them. At scale 1 the
// outer half width is 32 and the inner 24, and a window from 32 to 96 opens from 40 to 88. The
// bars stay 8 thick at any scale, so the horizontal scale must exceed 0.25 to leave an opening.
void oTitle_Window::draw_frame(double bottom, double top, bool sill) const {
  const double w = 32 * image_xscale, iw = w - kBar;
  const double inner_bottom = sill ? bottom + kBar : bottom, inner_top = top - kBar;
  PropMesh m;
  // One texture corner for every vertex gives the surfaces through the depth a single flat colour.
  auto plain = [&](double a, double b, double c) { return at(a, b, c, 1, 1); };
  for (double b : {-kHalfDeep, kHalfDeep}) {
    // Posts: u 0 at the outer edge to 1 at the inner, v 0.75 at the top to 1 at the bottom.
    for (double s : {-1.0, 1.0})
      m.quad(at(s * w, b, top, 0, 0.75), at(s * iw, b, inner_top, 1, 0.75), at(s * w, b, bottom, 0, 1),
             at(s * iw, b, inner_bottom, 1, 1));
    // The lintel narrows from w to iw and ends on the posts' inner corners, which makes the mitre
    // without overlap.
    m.quad(at(-w, b, top, 0.75, 0), at(w, b, top, 1, 0), at(-iw, b, inner_top, 0.75, 1),
           at(iw, b, inner_top, 1, 1));
    // Without a sill inner_bottom equals bottom, so the posts end square and need no piece between
    // them.
    if (sill)
      m.quad(at(-w, b, bottom, 0.75, 0), at(w, b, bottom, 1, 0), at(-iw, b, inner_bottom, 0.75, 1),
             at(iw, b, inner_bottom, 1, 1));
  }
  const double d = kHalfDeep;
  for (double s : {-1.0, 1.0}) {
    m.quad(plain(s * w, -d, top), plain(s * w, d, top), plain(s * w, -d, bottom), plain(s * w, d, bottom));
    m.quad(plain(s * iw, -d, inner_top), plain(s * iw, d, inner_top), plain(s * iw, -d, inner_bottom),
           plain(s * iw, d, inner_bottom));
  }
  m.quad(plain(-w, -d, top), plain(w, -d, top), plain(-w, d, top), plain(w, d, top));
  m.quad(plain(-iw, -d, inner_top), plain(iw, -d, inner_top), plain(-iw, d, inner_top),
         plain(iw, d, inner_top));
  if (sill) {
    m.quad(plain(-w, -d, bottom), plain(w, -d, bottom), plain(-w, d, bottom), plain(w, d, bottom));
    m.quad(plain(-iw, -d, inner_bottom), plain(iw, -d, inner_bottom), plain(-iw, d, inner_bottom),
           plain(iw, d, inner_bottom));
  }
  m.submit(sTitleTex_Doorway);
}

void oTitle_Window::on_draw() {
  oTitleObjectParent::on_draw();
  draw_frame(Bottom, Top, true);
}

void oTitle_Doorway::on_draw() {
  oTitleObjectParent::on_draw();
  draw_frame(0, 96, false);
}

void oTitle_Doorway_Arch::on_draw() {
  oTitleObjectParent::on_draw();
  // This kHalfDeep hides the file's value of 10, so the arch is 24 deep. The opening peaks at 64 +
  // 32 = 96 and the outer ring at 64 + 48 = 112.
  constexpr double kInner = 32, kOuter = 48, kSpring = 64, kHalfDeep = 12;
  constexpr int kSegments = 9;
  PropMesh m;
  auto flat = [&](double a, double b, double c) { return at(a, b, c, 0, 0); };
  for (double s : {-1.0, 1.0}) {
    // Along a post u is the height divided by 16, so the picture repeats 64 / 16 = 4 times.
    const double in = s * kInner, out = s * kOuter;
    for (double b : {-kHalfDeep, kHalfDeep})
      m.quad(at(out, b, kSpring, kSpring / 16, 0), at(in, b, kSpring, kSpring / 16, 1), at(out, b, 0, 0, 0),
             at(in, b, 0, 0, 1));
    for (double a : {in, out})
      m.quad(flat(a, -kHalfDeep, kSpring), flat(a, kHalfDeep, kSpring), flat(a, -kHalfDeep, 0),
             flat(a, kHalfDeep, 0));
  }
  for (int k = 0; k < kSegments; ++k) {
    // Each segment spans 20 degrees. The first starts at 0 on top of the right post and the last
    // ends at 180 on the left one, so the ring meets both without a gap.
    const double p = 180.0 * k / kSegments, q = 180.0 * (k + 1) / kSegments;
    auto ring = [&](double r, double phi, double b, double u, double v) {
      return at(r * rt::dcos(phi), b, kSpring + r * rt::dsin(phi), u, v);
    };
    for (double b : {-kHalfDeep, kHalfDeep})
      m.quad(ring(kOuter, p, b, 0, 0), ring(kOuter, q, b, 1, 0), ring(kInner, p, b, 0, 1),
             ring(kInner, q, b, 1, 1));
    // Closes the ring through its depth: the underside over the opening and the outer curve.
    for (double r : {kInner, kOuter})
      m.quad(ring(r, p, -kHalfDeep, 0, 0), ring(r, q, -kHalfDeep, 0, 0), ring(r, p, kHalfDeep, 0, 0),
             ring(r, q, kHalfDeep, 0, 0));
  }
  m.submit(sTitleTex_Archway);
}

// The hinge, at a = 0 and b = 0, stays on (x, y) at any angle; at 90 degrees the free edge at a =
// 48 lies at y - 48.
double oTitle_Door::fx(double a, double b) const {
  return x + a * rt::dcos(image_angle) + b * rt::dsin(image_angle);
}

double oTitle_Door::fy(double a, double b) const {
  return y - a * rt::dsin(image_angle) + b * rt::dcos(image_angle);
}

double oTitle_Door::fz(double c) const {
  return depth + c;
}

void oTitle_Door::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kWidth = 48, kHalfThick = 6, kHeight = 88;
  // Clamping keeps the window inside the texture: type 2 gives u from 2/3 to 1, and a type of 5
  // shows the same picture.
  const double third = std::clamp(DoorType, 0, 2) / 3.0;
  PropMesh m;
  // The -b face shows the first third whatever the type is.
  m.quad(at(0, -kHalfThick, kHeight, 0, 0), at(kWidth, -kHalfThick, kHeight, 1.0 / 3, 0),
         at(0, -kHalfThick, 0, 0, 1), at(kWidth, -kHalfThick, 0, 1.0 / 3, 1));
  m.quad(at(0, kHalfThick, kHeight, third, 0), at(kWidth, kHalfThick, kHeight, third + 1.0 / 3, 0),
         at(0, kHalfThick, 0, third, 1), at(kWidth, kHalfThick, 0, third + 1.0 / 3, 1));
  auto flat = [&](double a, double b, double c) { return at(a, b, c, 0, 0); };
  for (double a : {0.0, kWidth})
    m.quad(flat(a, -kHalfThick, kHeight), flat(a, kHalfThick, kHeight), flat(a, -kHalfThick, 0),
           flat(a, kHalfThick, 0));
  m.quad(flat(0, -kHalfThick, kHeight), flat(kWidth, -kHalfThick, kHeight), flat(0, kHalfThick, kHeight),
         flat(kWidth, kHalfThick, kHeight));
  m.submit(sTitleTex_Door);
}

void register_frames() {
  rt::register_type<oTitle_Window>();
  rt::register_type<oTitle_Doorway>();
  rt::register_type<oTitle_Doorway_Arch>();
  rt::register_type<oTitle_Door>();
}

}  // namespace game
