// Every object type of the locations' interaction, one line each.
//
//   oInteractionPoint               a spot that opens a scene key
//     oInteraction_Animatronic      an animatronic's cut-out (the guide and the shopkeeper too)
//       oInteraction_AnimatronicRandom  a slot filled from the location's pool as the visit starts
//   oInteractionBarrier             stops the reticle's reach
//   oCamera3DMaze_Cursor            the reticle the location camera carries
#include "freeroam/interaction/registration.h"

#include "freeroam/interaction/animatronic_spot.h"
#include "freeroam/interaction/interaction_barrier.h"
#include "freeroam/interaction/interaction_point.h"
#include "freeroam/interaction/random_slot.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/interaction/art/interaction_art.h"
#include "runtime/world.h"

namespace game {

void register_interaction() {
  rt::register_type<oInteractionPoint>();
  rt::register_type<oInteraction_Animatronic>();
  rt::register_type<oInteractionBarrier>();
  rt::register_type<oInteraction_AnimatronicRandom>();
  rt::register_type<oCamera3DMaze_Cursor>();
  load_random_pools();
  register_interaction_art();
}

}  // namespace game
