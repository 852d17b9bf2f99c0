// Every content table of the dialogue unit, one line each.
#include "dialogue/registration.h"

#include "dialogue/tips.h"

namespace game {

void register_dialogue() {
  load_tips();
}

}  // namespace game
