// Every object type of the foundation, one line each, and the units' globals.
#include "foundation/registration.h"

#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/sound_helpers.h"
#include "runtime/instance.h"

namespace game {

void register_foundation() {
  register_input_slots();
  register_sound_helpers();

  rt::register_type<oSoundPlayer>()
      .field("emitter", &oSoundPlayer::emitter)
      .field("PlayingSound", &oSoundPlayer::PlayingSound)
      .field("EchoWait", &oSoundPlayer::EchoWait);
  rt::register_type<oLoopingMusicPlayer>().field("MusicPlaying", &oLoopingMusicPlayer::MusicPlaying);
  rt::register_type<oLoopingMusicPlayer_Grumwald>();
}

}  // namespace game
