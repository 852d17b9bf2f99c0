// Every global of the salvage locations, one line each.
#include "freeroam/registration.h"

#include "freeroam/location_globals.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/reflect.h"

namespace global {

bool HasGift = false;
int SalvageQuota = 1;

}  // namespace global

namespace game {

void register_freeroam() {
  NG_GLOBAL(HasGift);
  NG_GLOBAL(SalvageQuota);
  register_transition_minigame();
}

}  // namespace game
