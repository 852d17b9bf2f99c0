// The diorama's tables, booth dividers, benches and chairs.
#include "frontend/diorama/furniture.h"

#include <algorithm>

#include "frontend/diorama/diorama_textures.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The plan box of four corners of a prop's local frame.
std::array<double, 4> plan_box(const oTitleObjectParent& p, double a0, double b0, double a1, double b1) {
  // Starts inside out, so the first corner replaces all four bounds. All four corners are needed,
  // because on a turned prop any of them may be the outermost.
  std::array<double, 4> box{1e300, 1e300, -1e300, -1e300};
  for (double a : {a0, a1})
    for (double b : {b0, b1}) {
      const double x = p.fx(a, b), y = p.fy(a, b);
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
  return box;
}

// The comparisons are strict, so boxes that only share an edge do not overlap; bench_beside relies
// on this by shifting its box first.
bool overlap(const std::array<double, 4>& p, const std::array<double, 4>& q) {
  return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
}

}  // namespace

void oTitle_Table::on_create() {
  oTitleObjectParent::on_create();
  HalfWidth = 16 * image_xscale;
  HalfDepth = 16 * image_yscale;
  TopHeight = 32;
  BottomHeight = 0;
}

void oTitle_Table::on_draw() {
  oTitleObjectParent::on_draw();
  // The half sizes date from creation while the scales are read now, so a scale changed later
  // alters the texture repeats but not these sizes.
  const double w = HalfWidth, d = HalfDepth, sx = image_xscale, sy = image_yscale;
  const double top = TopHeight, bottom = BottomHeight;
  PropMesh confetti;
  confetti.quad(at(-w, -d, top, 0, 0), at(w, -d, top, sx, 0), at(-w, d, top, 0, sy), at(w, d, top, sx, sy));
  confetti.submit(sTitleTex_Confetti);

  PropMesh cloth;
  // The full picture height is fitted between top and bottom, so a booth table squeezes it into 4
  // units.
  for (double b : {-d, d})
    cloth.quad(at(-w, b, top, 0, 0), at(w, b, top, sx, 0), at(-w, b, bottom, 0, 1), at(w, b, bottom, sx, 1));
  // The end cloths run along b, so they repeat by the vertical scale.
  for (double a : {-w, w})
    cloth.quad(at(a, -d, top, 0, 0), at(a, d, top, sy, 0), at(a, -d, bottom, 0, 1), at(a, d, bottom, sy, 1));
  cloth.submit(sTitleTex_ConfettiCloth);
}

void oTitle_BoothTable::on_create() {
  oTitle_Table::on_create();
  // Must follow the base call, which sets the bottom to 0; with the top at 32 this leaves 4 units
  // of cloth.
  BottomHeight = 28;
}

void oTitle_TableSeperator::on_create() {
  oTitleObjectParent::on_create();
  HalfWidth = 16 * image_xscale;
  HalfDepth = 16 * image_yscale;
}

// Compares world boxes after moving this one by dy. If the divider covers y 100 to 132 and a bench
// begins at 132, they merely touch, but a shift of 1 makes it 101 to 133 and they overlap. The x
// ranges must overlap as well, so a bench that is only diagonal to the divider does not count.
bool oTitle_TableSeperator::bench_beside(double dy) const {
  std::array<double, 4> mine = plan_box(*this, -HalfWidth, -HalfDepth, HalfWidth, HalfDepth);
  mine[1] += dy;
  mine[3] += dy;
  for (const oTitle_BoothChair* bench : rt::instances_of<oTitle_BoothChair>())
    if (overlap(mine, bench->footprint())) return true;
  return false;
}

void oTitle_TableSeperator::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kHeight = 48;
  const double w = HalfWidth, d = HalfDepth, sy = image_yscale;
  PropMesh top;
  top.quad(at(-w, -d, kHeight, 0, 0), at(w, -d, kHeight, 0, 0), at(-w, d, kHeight, 0, 0),
           at(w, d, kHeight, 0, 0));
  top.submit(sTitleTex_Booth);

  PropMesh sides;
  sides.quad(at(-w, -d, kHeight, 0, 0), at(-w, d, kHeight, 0, 0), at(-w, -d, 0, 0, 0), at(-w, d, 0, 0, 0));
  sides.quad(at(w, -d, kHeight, sy, 0), at(w, d, kHeight, 0, 0), at(w, -d, 0, sy, 0), at(w, d, 0, 0, 0));
  // The shift runs along world y while the side belongs to the local frame, so the two correspond
  // for a divider that is not turned.
  if (!bench_beside(-1))
    sides.quad(at(-w, -d, kHeight, 0, 0), at(w, -d, kHeight, 0, 0), at(-w, -d, 0, 0, 0), at(w, -d, 0, 0, 0));
  if (!bench_beside(1))
    sides.quad(at(-w, d, kHeight, 0, 0), at(w, d, kHeight, 0, 0), at(-w, d, 0, 0, 0), at(w, d, 0, 0, 0));
  sides.submit(sTitleTex_Booth);
}

// The scale multiplies the offset after turning. With scale 2, a = 16 at angle 0 lands 32 from x,
// while at angle 90 it is b that counts, and b = -24 lands 48 from x on the negative side.
double oTitle_BoothChair::fx(double a, double b) const {
  return rt::round_even(x + image_xscale * (a * rt::dcos(image_angle) + b * rt::dsin(image_angle)));
}

// These bounds repeat kFront, kRear and the half width of 16 in on_draw; change them together, or
// dividers will drop or keep the wrong sides.
std::array<double, 4> oTitle_BoothChair::footprint() const {
  return plan_box(*this, -16, -24, 16, 8);
}

void oTitle_BoothChair::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kSeat = 16, kBack = 48, kFront = -24, kRear = 8;
  PropMesh m;
  auto flat = [&](double a, double b, double c) { return at(a, b, c, 0, 0); };
  m.quad(flat(-16, kFront, kSeat), flat(16, kFront, kSeat), flat(-16, kFront, 0), flat(16, kFront, 0));
  // The seat and the backrest each show the whole picture; the surfaces made with flat take a
  // single texel.
  m.quad(at(-16, kFront, kSeat, 0, 0), at(16, kFront, kSeat, 1, 0), at(-16, 0, kSeat, 0, 1),
         at(16, 0, kSeat, 1, 1));
  m.quad(at(-16, 0, kBack, 0, 0), at(16, 0, kBack, 1, 0), at(-16, 0, kSeat, 0, 1), at(16, 0, kSeat, 1, 1));
  m.quad(flat(-16, 0, kBack), flat(16, 0, kBack), flat(-16, kRear, kBack), flat(16, kRear, kBack));
  // Each side is an L made of two quads: the seat block from -24 to 0, up to 16, and the back
  // block from 0 to 8, up to 48.
  for (double a : {-16.0, 16.0}) {
    m.quad(flat(a, kFront, kSeat), flat(a, 0, kSeat), flat(a, kFront, 0), flat(a, 0, 0));
    m.quad(flat(a, 0, kBack), flat(a, kRear, kBack), flat(a, 0, 0), flat(a, kRear, 0));
  }
  m.submit(sTitleTex_Booth);
}

void oTitle_Chair::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kSeat = 16, kTop = 48, kLean = 4, kPost = 2;
  // The backrest takes the upper two thirds of the texture and the seat the lower third, in line
  // with their sizes of about 32 and 16.
  constexpr double kSplit = 2.0 / 3;
  PropMesh m;
  m.quad(at(-16, 0, kSeat, 0, kSplit), at(16, 0, kSeat, 1, kSplit), at(-16, -16, kSeat, 0, 1),
         at(16, -16, kSeat, 1, 1));
  // The top edge sits 4 further along +b than the seat's back edge, which gives the lean.
  m.quad(at(-16, kLean, kTop, 0, 0), at(16, kLean, kTop, 1, 0), at(-16, 0, kSeat, 0, kSplit),
         at(16, 0, kSeat, 1, kSplit));
  // The post, a square column under the seat's back edge.
  auto post = [&](double a, double b, double c) { return at(a, b, c, 0.5, c > 0 ? 0.99 : 1); };
  // Listed in order around the column, so each corner and the next form one face, and the modulo
  // joins the last to the first. The post samples only a thin strip at the texture's bottom
  // middle.
  const double corners[4][2] = {{-kPost, -2 * kPost}, {kPost, -2 * kPost}, {kPost, 0}, {-kPost, 0}};
  for (int k = 0; k < 4; ++k) {
    const double* p = corners[k];
    const double* q = corners[(k + 1) % 4];
    m.quad(post(p[0], p[1], kSeat), post(q[0], q[1], kSeat), post(p[0], p[1], 0), post(q[0], q[1], 0));
  }
  m.submit(sTitleTex_Chair);
}

void register_furniture() {
  rt::register_type<oTitle_Table>();
  rt::register_type<oTitle_BoothTable>();
  rt::register_type<oTitle_TableSeperator>();
  rt::register_type<oTitle_BoothChair>();
  rt::register_type<oTitle_Chair>();
}

}  // namespace game
