// The diorama's TV.
#include "frontend/diorama/title_tv.h"

#include "runtime/math.h"

namespace game {

namespace {

// Applied only in the three point functions below, so every corner gets the same enlargement and
// lift.
constexpr double kScale = 1.25, kLift = 108;

}  // namespace

// Both offsets are subtracted, which turns the TV half round from its angle: at angle 0, a = 8
// lands at x - 10. Unlike the parent's frame, nothing is rounded.
double oTitle_TV::fx(double a, double b) const {
  return x - kScale * (a * rt::dcos(image_angle) + b * rt::dsin(image_angle));
}

double oTitle_TV::fy(double a, double b) const {
  return y - kScale * (b * rt::dcos(image_angle) - a * rt::dsin(image_angle));
}

// With depth at 0, c = 0 lies at 108 and c = 16 at 128.
double oTitle_TV::fz(double c) const {
  return depth + kScale * c + kLift;
}

// The enumerator is the index into kTVCorners, so the two must keep the same order.
std::array<double, 3> oTitle_TV::corner(TVCorner k) const {
  const TVOffset& o = kTVCorners[static_cast<size_t>(k)];
  return {fx(o.a, o.b), fy(o.a, o.b), fz(o.c)};
}

void oTitle_TV::on_draw() {
  oTitleObjectParent::on_draw();
  auto p = [this](TVCorner k, double u, double v) {
    const std::array<double, 3> c = corner(k);
    return MeshPoint{c[0], c[1], c[2], u, v};
  };
  PropMesh m;
  // The dark screen is the texture's left half; the back one flat texel; the ends, top and bottom the
  // office TV's.
  m.quad(p(kLeftUpperFront, 0, 0), p(kRightUpperFront, 0.5, 0), p(kLeftLowerFront, 0, 1),
         p(kRightLowerFront, 0.5, 1));
  m.quad(p(kLeftUpperBack, 0, 0), p(kRightUpperBack, 0, 0), p(kLeftLowerBack, 0, 0),
         p(kRightLowerBack, 0, 0));
  for (const auto& face : kTVBodyFaces) {
    auto at_corner = [&](int n) {
      const TVFaceCorner& f = face[static_cast<size_t>(n)];
      return p(f.k, f.u, f.v);
    };
    // Each table row must list its corners in quad's order, 0 and 3 opposite. All faces share one
    // texture, so a single submit draws them.
    m.quad(at_corner(0), at_corner(1), at_corner(2), at_corner(3));
  }
  m.submit(sTitleTex_TV);
}

void register_title_tv() {
  rt::register_type<oTitle_TV>();
}

}  // namespace game
