#include "freeroam/interaction/interaction_point.h"

#include "dialogue/box/text_box.h"
#include "runtime/assets.h"
#include "runtime/world.h"

namespace game {

namespace {

// A point's box: 32 units square about its origin, wide enough for a shelf or a door's handle and small
// enough that two points a wall's width apart are told apart by the reticle's 8-unit box.
const rt::SpriteRef sInteractionPointMask{"sInteractionPointMask"};

}  // namespace

void oInteractionPoint::on_create() {
  if (mask_index < 0) mask_index = sInteractionPointMask;
}

void oInteractionPoint::on_step() {
  if (marked_to_go() && !rt::instance_exists<oTextBox>()) rt::instance_destroy(this);
}

}  // namespace game
