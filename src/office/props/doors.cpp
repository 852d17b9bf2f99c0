// The office doors and the laser doors' overlay.
#include "office/props/doors.h"

#include <algorithm>

#include "bosses/grumwald/grumwald_claw.h"
#include "bosses/salvage/threats/salvage_head.h"
#include "office/night/night_state.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

void slam_heads() {
  for (oSalvageHead* head : rt::instances_of<oSalvageHead>()) head->slam();
}

}  // namespace

// ---- doors ----

void oDoor::on_create() {
  Parent::on_create();
  DrawDepth = 999;
  if (sprite_index < 0) sprite_index = sOfficeDoor;
  image_speed = 0;
  image_index = 0;
  BaseY = y;
  DoorNum = x > 1000 ? 1 : 0;
  Bounce = false;
  BounceFrames = 0;
  BounceFloor = 128;
  if (layer >= 0) {
    const rt::RoomLayer* l = rt::World::get().layer(layer);
    if (l) {
      auto* leaf =
          static_cast<oOfficeSprite*>(rt::instance_create_layer(x, y, l->name, oOfficeSprite::static_type()));
      leaf->sprite_index = sprite_index;
      leaf->image_index = 1;
      leaf->image_speed = 0;
      leaf->DrawDepth = DrawDepth;
      LowerLeaf = leaf;
    }
  }
  // Placed at once, so the leaf already sits in its mirrored spot before the first step.
  place_lower_leaf();
}

double oDoor::open_y() const {
  return BaseY - rt::sprite_get_height(sprite_index);
}

void oDoor::on_step() {
  // A reference, so the claw and the bounce below write the door key itself.
  int& state = global::Doors[static_cast<size_t>(DoorNum)];
  const double open = open_y();
  if (const oGrumwaldAttack_Claw* claw = grumwald_claw_at(DoorNum)) {
    if (claw->Active) {
      // Held up by the claw; the guard's mashing pushes claw and door down.
      state = 1;
      y = open + claw->YOffset;
    } else {
      // An inactive claw still holds off the key: the door closes by a fifth of the remaining gap
      // a step.
      y += (BaseY - y) / 5;
    }
  } else if (state && !rt::instance_exists<oLaserDoor>()) {
    y = std::min(y + kDoorSpeed, BaseY);
    // From open, y - open runs 30, 60, 90, 120, 150, so with a floor of 128 the fifth step
    // bounces. Clearing the key sends the next step to the easing branch.
    if (Bounce && y - open > BounceFloor) {
      state = 0;
      BounceFrames = kBounceFrames;
      slam_heads();
    }
  } else if (BounceFrames > 0) {
    // Each step keeps nine tenths of the gap, so 150 shrinks to about 6 in 30 steps; the branch
    // below then closes the rest.
    y += (open - y) / 10;
    --BounceFrames;
  } else {
    y = std::max(y - kDoorSpeed, open);
  }
  place_lower_leaf();
}

void oDoor::place_lower_leaf() {
  oOfficeSprite* leaf = LowerLeaf.get();
  if (!leaf) return;
  // The leaves meet at the closed door's lower edge and part by the same distance.
  const double h = rt::sprite_get_height(sprite_index);
  leaf->x = x;
  // With h 400, a closed door puts the leaf at BaseY + 400 and an open one at BaseY + 800.
  leaf->y = 2 * BaseY + h - y;
  leaf->image_xscale = image_xscale;
  leaf->image_blend = image_blend;
  leaf->image_alpha = image_alpha;
}

void oDoor::on_destroy() {
  // The leaf is an instance of its own and would outlive the door.
  if (oOfficeSprite* leaf = LowerLeaf.get()) rt::instance_destroy(leaf);
}

// ---- laser doors ----

double laser_door_shimmer(double timer) {
  return 0.95 + 0.05 * rt::dsin(2 * timer);
}

void oLaserDoor::on_create() {
  if (sprite_index < 0) sprite_index = sLaserDoor;
  image_speed = 0;
  image_alpha = 0;
  Timer = 0;
}

void oLaserDoor::on_step() {
  const double target = laser_door_shimmer(Timer);
  // The fade covers a fifth of the gap a step, 0 to 0.19 first; by step 30 the gap is tiny, so the
  // switch doesn't show.
  if (Timer < 30)
    image_alpha += (target - image_alpha) / 5;
  else
    image_alpha = target;
  ++Timer;
}

void register_doors() {
  rt::register_type<oDoor>();
  rt::register_type<oLaserDoor>();
}

}  // namespace game
