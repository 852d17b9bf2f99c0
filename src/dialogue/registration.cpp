// Every content table and object type of the dialogue unit, one line each.
#include "dialogue/registration.h"

#include "dialogue/box/text_box.h"
#include "dialogue/tips.h"

namespace game {

void register_dialogue() {
  load_tips();
  register_text_box();
}

}  // namespace game
