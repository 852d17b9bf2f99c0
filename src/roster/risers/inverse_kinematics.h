// The two-bone arm solver: from a shoulder, two bones of given lengths reaching for a target point.
#pragma once

namespace game {

// A solved arm: the first bone's angle, the elbow, the second bone's angle and the end point. Angles are
// degrees from 0 to 360, measured with y pointing up; points are in the caller's y-down coordinates.
struct ArmSolution {
  double first_angle = 0;
  double elbow_x = 0, elbow_y = 0;
  double second_angle = 0;
  double end_x = 0, end_y = 0;
};

// The arm from (x1, y1) with bones l1 and l2 toward (x2, y2), bent the other way round when bend is set.
// A target out of reach gets a straight arm pointing at it; one too near is pushed out to l1 - l2; a
// target on the start point gets an arm folded straight down. Always finite.
ArmSolution CalculateInverseKinematics(double x1, double y1, double l1, double l2, double x2, double y2,
                                       bool bend);

}  // namespace game
