// The talk sound a box starts with. The built-in guards have no talk sound of their own, so every
// guard types with the built-in one until addon guards bring theirs.
#include "dialogue/box/text_box.h"
#include "runtime/assets.h"

namespace game {

namespace {
const rt::SoundRef voc_tsDefault{"voc_tsDefault"};
}

TalkSound import_talk_sound() {
  return TalkSound{voc_tsDefault, false};
}

}  // namespace game
