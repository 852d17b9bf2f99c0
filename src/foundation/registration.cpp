// Every object type of the foundation, one line each, and the units' globals.
#include "foundation/registration.h"

#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/sound_helpers.h"
#include "foundation/warning_screen.h"
#include "runtime/instance.h"

namespace game {

void register_foundation() {
  register_input_slots();
  register_sound_helpers();
  register_game_manager();
  register_warning_screen();
  register_fonts();

  rt::register_type<oSoundPlayer>()
      .field("emitter", &oSoundPlayer::emitter)
      .field("PlayingSound", &oSoundPlayer::PlayingSound)
      .field("EchoWait", &oSoundPlayer::EchoWait);
  rt::register_type<oLoopingMusicPlayer>().field("MusicPlaying", &oLoopingMusicPlayer::MusicPlaying);
  rt::register_type<oLoopingMusicPlayer_Grumwald>();
}

}  // namespace game
