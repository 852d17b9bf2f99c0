#include "freeroam/interaction/interaction_barrier.h"

#include "runtime/assets.h"

namespace game {

namespace {

// A barrier's box: 32 units square about its origin, a wall block's size; rooms stretch it by its scale.
const rt::SpriteRef sInteractionBarrierMask{"sInteractionBarrierMask"};

}  // namespace

void oInteractionBarrier::on_create() {
  if (sprite_index < 0 && mask_index < 0) mask_index = sInteractionBarrierMask;
}

}  // namespace game
