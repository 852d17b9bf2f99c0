// The office pointer: the mouse on the screen turned into a point of the flat office plan on the wall
// under it, once per step, published as the position of the o3DMouse instance; and the poster's nose.
#pragma once

#include <array>

#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef s3DMouse{"s3DMouse"};
inline const rt::SpriteRef s3DMouseRay{"s3DMouseRay"};
inline const rt::SoundRef sfxNoseHonk{"sfxNoseHonk"};

// The planes of the office box as the pointer tests them, and how far from a plane still counts.
constexpr double kPlaneLeft = 608, kPlaneFront = -96, kPlaneRight = 32, kPlaneBack = 480;
constexpr double kPlaneTolerance = 2;
constexpr double kEyeHeight = 256;
constexpr int kMaxMarchSteps = 1025;

// True when |a - b| <= tolerance.
bool ApproximateEqual(double a, double b, double tolerance);

// The flat point of a point of the box (plan x, y and height h, whole units) seen from the eye at plan
// (ex, ey): the front centre unless it lies on a wall; at a corner the later of left, front, right,
// back wins.
std::array<double, 2> wall_point(double x, double y, double h, double ex, double ey);

// The pointer in flat office coordinates; its mask serves collision tests with the props.
class o3DMouse : public rt::Instance {
  NG_OBJECT(o3DMouse, rt::Instance)
  void on_create() override;
};

// Marches the ray under the mouse through the box to a wall. Its position and depth are the ray point.
class o3DMouseCalculator : public rt::Instance {
  NG_OBJECT(o3DMouseCalculator, rt::Instance)
  double PointX = 1344, PointY = 704;  // the last flat point
  NG_FIELDS(PointX, PointY)
  void on_create() override;
  void on_step() override;
};

// The poster's nose: a click on it honks while the monitor is down.
class oNoseHonkHitbox : public rt::Instance {
  NG_OBJECT(oNoseHonkHitbox, rt::Instance)
  void on_step() override;
};

// Registers the pointer's types.
void register_office_pointer();

}  // namespace game
