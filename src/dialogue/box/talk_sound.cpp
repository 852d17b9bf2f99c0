// The talk sound a box starts with: the current guard's own from its addon folder, or the built-in one.
#include "dialogue/addons/import_media.h"
#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "runtime/audio/audio.h"

namespace game {

TalkSound import_talk_sound() {
  rt::SoundId sound = import_sound(global::Guard);
  return TalkSound{sound, rt::audio_is_stream(sound)};
}

}  // namespace game
