// Every object type of the locations' interaction, one line each.
//
//   oInteractionPoint               a spot that opens a scene key
//     oInteraction_Animatronic      an animatronic's cut-out (the guide and the shopkeeper too)
//   oInteractionBarrier             stops the reticle's reach
#include "freeroam/interaction/registration.h"

#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_barrier.h"
#include "freeroam/interaction/interaction_point.h"
#include "runtime/world.h"

namespace game {

void register_interaction() {
  rt::register_type<oInteractionPoint>();
  rt::register_type<oInteraction_Animatronic>();
  rt::register_type<oInteractionBarrier>();
}

}  // namespace game
