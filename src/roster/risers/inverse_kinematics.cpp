// The two-bone solver by the law of cosines.
#include "roster/risers/inverse_kinematics.h"

#include <algorithm>
#include <cmath>

#include "runtime/math.h"

namespace game {

namespace {

// arccos in degrees of a cosine that rounding may have pushed just past 1 or -1.
double darccos(double c) {
  return rt::radtodeg(std::acos(std::clamp(c, -1.0, 1.0)));
}

double positive(double degrees) {
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

ArmSolution CalculateInverseKinematics(double x1, double y1, double l1, double l2, double x2, double y2,
                                       bool bend) {
  double dx = x2 - x1, dy = y1 - y2;
  const double d = std::hypot(dx, dy);
  // The base angle: toward the target, or straight down when the target is the start point itself.
  double t = -90;
  if (d > 0) t = dy < 0 ? -darccos(dx / d) : darccos(dx / d);
  double direction = d > 0 ? rt::darctan2(dy, dx) : t;
  if (d < l1 - l2) {
    dx = (l1 - l2) * rt::dcos(t);
    dy = (l1 - l2) * rt::dsin(t);
    direction = t;
  }
  const double s = bend ? -1 : 1;
  double a = 0, b = 0;
  if (d > l1 + l2) {
    a = t;
  } else {
    b = darccos((dx * dx + dy * dy - l1 * l1 - l2 * l2) / (2 * l1 * l2));
    a = direction - s * rt::darctan2(l2 * rt::dsin(b), l1 + l2 * rt::dcos(b));
  }
  const double c = a + s * b;
  ArmSolution r;
  r.elbow_x = x1 + l1 * rt::dcos(a);
  r.elbow_y = y1 - l1 * rt::dsin(a);
  r.end_x = r.elbow_x + l2 * rt::dcos(c);
  r.end_y = r.elbow_y - l2 * rt::dsin(c);
  r.first_angle = positive(a);
  r.second_angle = positive(c);
  return r;
}

}  // namespace game
