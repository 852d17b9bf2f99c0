// The office doors: each slides its picture toward the state of its door key (global::Doors), carries the
// hooks of the final boss's door claw and of the salvage boss's head, and rises while laser doors stand;
// and the laser doors' shimmering overlay.
#pragma once

#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef sOfficeDoor{"sOfficeDoor"};
inline const rt::SpriteRef sLaserDoor{"sLaserDoor"};

// Flat units a door moves per step while it opens or closes.
constexpr double kDoorSpeed = 30;
// Steps a bouncing door keeps easing back toward open.
constexpr int kBounceFrames = 30;

// One door of a side wall (0 left, 1 right: the one placed beyond flat x 1000). Its picture is the upper
// leaf of a pair: the lower leaf (frame 1 of its sprite, an office sprite it owns) mirrors it about the
// line where the two meet, so the leaves clear the whole doorway while the door travels its sprite's
// height. Both are painted behind the wall, over whatever stands in the doorway.
class oDoor : public oOfficeSprite {
  NG_OBJECT(oDoor, oOfficeSprite)

  double BaseY = 0;          // flat y of the closed door (its placed y)
  int DoorNum = 0;           // index into global::Doors
  bool Bounce = false;       // the salvage boss's head is in this doorway: a closing door bounces back
  int BounceFrames = 0;      // steps of bouncing back left
  double BounceFloor = 128;  // how far below open the door may come before it bounces
  NG_FIELDS(BaseY, DoorNum, Bounce, BounceFrames, BounceFloor)
  rt::Ref<oOfficeSprite> LowerLeaf;

  void on_create() override;
  void on_step() override;
  void on_destroy() override;

  // Flat y of the open door: slid up by its sprite's height.
  double open_y() const;

 private:
  // Moves the lower leaf to mirror the door.
  void place_lower_leaf();
};

// The laser doors' overlay on a doorway: fades in over its first 30 steps, then shimmers.
class oLaserDoor : public rt::Instance {
  NG_OBJECT(oLaserDoor, rt::Instance)

  int Timer = 0;  // steps since creation
  NG_FIELDS(Timer)

  void on_create() override;
  void on_step() override;
};

// The alpha a laser door shimmers at after `timer` steps: between 0.90 and 1.00, period 180 steps.
double laser_door_shimmer(double timer);

// Registers the doors' types and fields.
void register_doors();

}  // namespace game
