// Gnarlfang's lean over the desk: the office parts' poses for a value of its pose parameter, read from
// data/gnarlfang_rig.json, and where the illusion disc is held (data/gnarlfang_disc.json).
#pragma once

#include <string>
#include <vector>

#include "roster/suitspot/suit_spot.h"

namespace game {

// The front wall's origin in flat wall coordinates: every point of the rig is relative to it.
constexpr double kFrontWallX = 1088, kFrontWallY = 448;

// A value linear in the pose parameter: `at0` at 0, `at1` at 1.
struct ReachLine {
  double at0 = 0, at1 = 0;
  double at(double reach) const { return at0 + (at1 - at0) * reach; }
};

// One office part of the rig, as the table gives it.
struct GnarlfangRigPart {
  std::string key;                // "Legs", "Torso", "Head", "BackArm", "Hand", "FrontArm"
  std::string sprite;             // its office sprite
  int parent = -1;                // the index of the part it hangs from; -1 for the wall's origin
  ReachLine dx, dy;               // offset from the parent's point, before the parent's turn
  ReachLine angle;                // degrees, before the jitter
  double jitter = 0;              // half-range of the random turn added each frame
  double pull = 0;                // share of the way the point moves toward pull_to or pull_part
  double pull_x = 0, pull_y = 0;  // a fixed point relative to the wall's origin
  int pull_part = -1;             // the index of a part pulled toward instead, or -1
  ReachLine shift_x, shift_y;     // added last
  ReachLine scale{1, 1};
  double depth = 0;  // DrawDepth
};

// Where a part stands in a frame and how large it is drawn.
struct GnarlfangPartPose {
  PartPose pose;
  double scale = 1;
};

// The rig's parts in placing order (a parent before the parts hanging from it).
const std::vector<GnarlfangRigPart>& gnarlfang_rig();
// The index of a part by its key, or -1.
int gnarlfang_part_index(const std::string& key);
// The poses of every part of the rig at the pose parameter, in rig order, with each part's random turn
// drawn afresh.
std::vector<GnarlfangPartPose> gnarlfang_pose(double reach);
// The disc's pose held at a spot (0 to 5) of a posed rig: its scale is the hand's at spot 0, else 1.
GnarlfangPartPose gnarlfang_disc_pose(int spot, const std::vector<GnarlfangPartPose>& rig);
// The number of spots the disc can be held at.
int gnarlfang_disc_spots();
// Reads both tables (once; start-up calls it).
void load_gnarlfang_rig();

}  // namespace game
