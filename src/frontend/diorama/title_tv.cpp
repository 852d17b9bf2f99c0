// The diorama's TV.
#include "frontend/diorama/title_tv.h"

#include "runtime/math.h"

namespace game {

namespace {

constexpr double kScale = 1.25, kLift = 108;

}  // namespace

double oTitle_TV::fx(double a, double b) const {
  return x - kScale * (a * rt::dcos(image_angle) + b * rt::dsin(image_angle));
}

double oTitle_TV::fy(double a, double b) const {
  return y - kScale * (b * rt::dcos(image_angle) - a * rt::dsin(image_angle));
}

double oTitle_TV::fz(double c) const {
  return depth + kScale * c + kLift;
}

std::array<double, 3> oTitle_TV::corner(TVCorner k) const {
  const TVOffset& o = kTVCorners[static_cast<size_t>(k)];
  return {fx(o.a, o.b), fy(o.a, o.b), fz(o.c)};
}

void oTitle_TV::on_draw() {
  oTitleObjectParent::on_draw();
  struct At {
    TVCorner k;
    double u, v;
  };
  auto p = [this](At a) {
    const std::array<double, 3> c = corner(a.k);
    return MeshPoint{c[0], c[1], c[2], a.u, a.v};
  };
  PropMesh m;
  auto quad = [&](At a, At b, At c, At d) { m.quad(p(a), p(b), p(c), p(d)); };
  // The dark screen is the texture's left half.
  quad({kLeftUpperFront, 0, 0}, {kRightUpperFront, 0.5, 0}, {kLeftLowerFront, 0, 1},
       {kRightLowerFront, 0.5, 1});
  quad({kLeftUpperBack, 0, 0}, {kRightUpperBack, 0, 0}, {kLeftLowerBack, 0, 0}, {kRightLowerBack, 0, 0});
  for (bool left : {true, false}) {
    const TVCorner lf = left ? kLeftLowerFront : kRightLowerFront,
                   uf = left ? kLeftUpperFront : kRightUpperFront;
    const TVCorner lb = left ? kLeftLowerBack : kRightLowerBack, ub = left ? kLeftUpperBack : kRightUpperBack;
    quad({lf, 0.75, 1}, {uf, 0.75, 0}, {lb, 0.5, 1}, {ub, 0.5, 0});
  }
  for (bool top : {true, false}) {
    const TVCorner rf = top ? kRightUpperFront : kRightLowerFront,
                   rb = top ? kRightUpperBack : kRightLowerBack;
    const TVCorner lf = top ? kLeftUpperFront : kLeftLowerFront, lb = top ? kLeftUpperBack : kLeftLowerBack;
    quad({rf, 0.75, 1}, {rb, 1, 1}, {lf, 0.75, 0}, {lb, 1, 0});
  }
  m.submit(sTitleTex_TV);
}

void register_title_tv() {
  rt::register_type<oTitle_TV>();
}

}  // namespace game
