// The office pointer and the nose honk.
#include "office/view/office_pointer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "foundation/block_script.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

bool ApproximateEqual(double a, double b, double tolerance) {
  return std::abs(a - b) <= tolerance;
}

std::array<double, 2> wall_point(double x, double y, double h, double ex, double ey) {
  std::array<double, 2> p{kFrontCentreX, kWallCentreY};
  // Height above the eye moves the point up the wall; across a wall the flat x grows to the guard's right.
  const double up = h - kEyeHeight;
  if (ApproximateEqual(x, kPlaneLeft, kPlaneTolerance)) p = {kLeftCentreX - (y - ey), kWallCentreY - up};
  if (ApproximateEqual(y, kPlaneFront, kPlaneTolerance)) p = {kFrontCentreX - (x - ex), kWallCentreY - up};
  if (ApproximateEqual(x, kPlaneRight, kPlaneTolerance)) p = {kRightCentreX + (y - ey), kWallCentreY - up};
  if (ApproximateEqual(y, kPlaneBack, kPlaneTolerance)) p = {kFrontCentreX - (x - ex), kBackCentreY - up};
  return p;
}

void o3DMouse::on_create() {
  if (mask_index < 0) mask_index = s3DMouse;
}

void o3DMouseCalculator::on_create() {
  if (mask_index < 0) mask_index = s3DMouseRay;
}

namespace {

// Moves the pointer from the ray's start along it until it no longer meets a wall.
void march_to_wall(o3DMouseCalculator& self, const std::array<double, 6>& ray) {
  double& x = self.x;
  double& y = self.y;
  double& depth = self.depth;
  // The march runs in the plan only, so it always ends at a side wall. The ray's height runs the other
  // way round from its vertical component.
  // The walls stand still during the march: their masks, and this pointer's box, are taken once.
  const rt::MaskShape me(self);
  std::vector<rt::Mask> walls;
  rt::with<oWall>([&](oWall* w) {
    if (static_cast<rt::Instance*>(w) != &self) walls.push_back(rt::instance_mask(*w));
  });
  auto meets_wall = [&](double px, double py) {
    for (const rt::Mask& w : walls)
      if (me.meets(px, py, w)) return true;
    return false;
  };
  // Upright walls and a finite ray, as in play: each step is a test of bounds, the same answers cheaper.
  bool by_bounds = std::isfinite(x) && std::isfinite(y) && std::isfinite(ray[0]) && std::isfinite(ray[1]);
  std::erase_if(walls, [](const rt::Mask& w) { return !w.valid; });
  for (const rt::Mask& w : walls) by_bounds = by_bounds && me.meets_by_bounds(w);
  auto meets_wall_by_bounds = [&](double px, double py) {
    for (const rt::Mask& w : walls)
      if (me.bounds_meet(px, py, w)) return true;
    return false;
  };
  // Marched in locals: the compiler keeps them in registers, where the members would be stored each step.
  auto march = [&](auto meets) {
    double px = x, py = y, pd = depth;
    const double dx = ray[0], dy = ray[1], dd = ray[2];
    for (int k = 0; k < kMaxMarchSteps && meets(px, py); ++k) {
      px += dx;
      py += dy;
      pd -= dd;
    }
    x = px;
    y = py;
    depth = pd;
  };
  if (by_bounds)
    march(meets_wall_by_bounds);
  else
    march(meets_wall);
  x = rt::round_even(x);
  y = rt::round_even(y);
  depth = rt::round_even(depth);
}

}  // namespace

void o3DMouseCalculator::on_step() {
  oCamera* cam = rt::instance_first<oCamera>();
  if (cam && cam->ViewStored) {
    // The matrices of the office view of the last draw, kept also while the monitor shows its flat view.
    std::array<double, 6> ray =
        screen_to_world(rt::window_mouse_x(), rt::window_mouse_y(), cam->ViewMat, cam->ProjMat);
    x = ray[3];
    y = ray[4];
    depth = ray[5];
    // The march's end is a function of the ray and of the masks alone: the pointer mostly rests and the
    // walls never move, so most frames end where the last march did.
    struct March {
      bool kept = false;
      std::array<uint64_t, 6> ray{};  // the ray's bits
      rt::MaskInputs me;
      std::vector<rt::MaskInputs> walls;
      double x = 0, y = 0, depth = 0;
    };
    static March last;
    static std::vector<rt::MaskInputs> walls_now;
    std::array<uint64_t, 6> ray_bits{};
    for (size_t k = 0; k < ray.size(); ++k) ray_bits[k] = std::bit_cast<uint64_t>(ray[k]);
    const rt::MaskInputs me_in = rt::mask_inputs(*this);
    walls_now.clear();
    rt::with<oWall>([&](oWall* w) {
      if (static_cast<rt::Instance*>(w) != this) walls_now.push_back(rt::mask_inputs(*w));
    });
    if (last.kept && last.ray == ray_bits && last.me == me_in && last.walls == walls_now) {
      x = last.x;
      y = last.y;
      depth = last.depth;
    } else {
      march_to_wall(*this, ray);
      last.kept = true;
      last.ray = ray_bits;
      last.me = me_in;
      last.walls.swap(walls_now);
      last.x = x, last.y = y, last.depth = depth;
    }
  }
  std::array<double, 2> p{kFrontCentreX, kWallCentreY};
  if (cam) p = wall_point(x, y, depth, cam->x, cam->y);
  PointX = p[0];
  PointY = p[1];
  rt::with<o3DMouse>([&](o3DMouse* m) {
    m->x = PointX;
    m->y = PointY;
  });
}

void oNoseHonkHitbox::on_step() {
  o3DMouse* m = rt::instance_first<o3DMouse>();
  if (!m || global::CamUp || !rt::mouse_check_button_pressed(rt::mb::left)) return;
  if (m->x >= 1216 && m->x <= 1226 && m->y >= 750 && m->y <= 756 && sfxNoseHonk >= 0)
    rt::audio_play_sound(sfxNoseHonk, 15, false);
}

void register_office_pointer() {
  rt::register_type<o3DMouse>();
  rt::register_type<o3DMouseCalculator>();
  rt::register_type<oNoseHonkHitbox>();
}

}  // namespace game
