// The two-bone arm solver against hand-worked arms, and finite at the edges of its reach.
#include "roster/risers/inverse_kinematics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::ArmSolution;
using game::CalculateInverseKinematics;

struct Arm {
  const char* what;
  double x1, y1, l1, l2, x2, y2;
  bool bend;
  ArmSolution want;
};

TEST(InverseKinematics, SolvesHandWorkedArms) {
  for (const Arm& a : {
           // Straight down at full reach (d = 158): both bones in line.
           Arm{"full reach down", 0, 0, 79, 79, 0, 158, false, {270, 0, 79, 270, 0, 158}},
           // Out of reach: a straight arm pointing at the target.
           Arm{"out of reach", 10, 20, 79, 79, 310, 20, false, {0, 89, 20, 0, 168, 20}},
           // A right angle at the elbow: the target up and right at 79 along each axis.
           Arm{"elbow below", 0, 0, 79, 79, 79, -79, false, {0, 79, 0, 90, 79, -79}},
           Arm{"elbow above", 0, 0, 79, 79, 79, -79, true, {90, 0, -79, 0, 79, -79}},
           // Too near for unequal bones: pushed out to l1 - l2 along the base angle (straight up).
           Arm{"too near", 0, 0, 100, 40, 0, -30, false, {90, 0, -100, 270, 0, -60}},
           // On the start point: folded straight down, the hand back at the shoulder.
           Arm{"on the start point", 5, 5, 79, 79, 5, 5, false, {270, 5, 84, 90, 5, 5}},
           Arm{"on the start point, bent", 5, 5, 79, 79, 5, 5, true, {270, 5, 84, 90, 5, 5}},
       }) {
    SCOPED_TRACE(a.what);
    const ArmSolution s = CalculateInverseKinematics(a.x1, a.y1, a.l1, a.l2, a.x2, a.y2, a.bend);
    EXPECT_NEAR(s.first_angle, a.want.first_angle, 1e-6);
    EXPECT_NEAR(s.elbow_x, a.want.elbow_x, 1e-6);
    EXPECT_NEAR(s.elbow_y, a.want.elbow_y, 1e-6);
    EXPECT_NEAR(s.second_angle, a.want.second_angle, 1e-6);
    EXPECT_NEAR(s.end_x, a.want.end_x, 1e-6);
    EXPECT_NEAR(s.end_y, a.want.end_y, 1e-6);
  }
}

TEST(InverseKinematics, StaysFiniteAndReachesEveryTargetAtFullReach) {
  // At exactly l1 + l2 rounding pushes the cosine of the bend past 1 in some directions.
  for (int deg = 0; deg < 360; ++deg) {
    for (bool bend : {false, true}) {
      const double t = deg * M_PI / 180;
      const double x2 = 300 + 158 * std::cos(t), y2 = 200 - 158 * std::sin(t);
      const ArmSolution s = CalculateInverseKinematics(300, 200, 79, 79, x2, y2, bend);
      ASSERT_TRUE(std::isfinite(s.first_angle) && std::isfinite(s.second_angle)) << deg;
      EXPECT_NEAR(s.end_x, x2, 1e-6) << deg;
      EXPECT_NEAR(s.end_y, y2, 1e-6) << deg;
      EXPECT_GE(s.first_angle, 0);
      EXPECT_LT(s.first_angle, 360);
    }
  }
}

TEST(InverseKinematics, BendsTheElbowToTheFlaggedSide) {
  // The hand straight below the shoulder within reach: unflagged, the elbow goes one way; flagged, the
  // other, each the mirror of the other.
  const ArmSolution plain = CalculateInverseKinematics(0, 0, 79, 79, 0, 41, false);
  const ArmSolution bent = CalculateInverseKinematics(0, 0, 79, 79, 0, 41, true);
  EXPECT_LT(plain.elbow_x, -10);
  EXPECT_NEAR(bent.elbow_x, -plain.elbow_x, 1e-9);
  EXPECT_NEAR(bent.elbow_y, plain.elbow_y, 1e-9);
  EXPECT_NEAR(plain.end_y, 41, 1e-9);
  EXPECT_NEAR(bent.end_y, 41, 1e-9);
}

}  // namespace
