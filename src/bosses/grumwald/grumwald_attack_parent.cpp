// The set of the golden bear's attacks.
#include "bosses/grumwald/grumwald_attack_parent.h"

#include "runtime/reflect.h"

namespace game {

void register_grumwald_attack_parent() {
  rt::register_type<oGrumwaldAttack_Parent>();
}

}  // namespace game
