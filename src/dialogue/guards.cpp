// The addons unit's start-up of the guards.
#include "dialogue/guards.h"

#include "dialogue/addons/guard_properties.h"
#include "roster/descriptions.h"

namespace game {

void generate_custom_guards() {
  global::GuardAmount = kBuiltInGuardCount;
  global::GuardNames = built_in_guard_names();
  // A damaged addon file shows its message box once per launch.
  forget_reported_files();
  // The table's texts may name guards, so it comes after them.
  reset_descriptions();
}

}  // namespace game
