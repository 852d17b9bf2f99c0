// Every object type of the foundation, one line each, and the units' globals.
#include "foundation/registration.h"

#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "foundation/warning_screen.h"
#include "runtime/instance.h"

namespace game {

void register_foundation() {
  register_input_slots();
  register_sound_helpers();
  register_game_manager();
  register_warning_screen();
  register_fonts();
  register_ui_functions();
  register_run_predicates();
  register_guard_folders();

  rt::register_type<oSoundPlayer>()
      .field("emitter", &oSoundPlayer::emitter)
      .field("PlayingSound", &oSoundPlayer::PlayingSound)
      .field("EchoWait", &oSoundPlayer::EchoWait);
  rt::register_type<oLoopingMusicPlayer>().field("MusicPlaying", &oLoopingMusicPlayer::MusicPlaying);
  rt::register_type<oLoopingMusicPlayer_Grumwald>();
  rt::register_type<oNotificationWindow>()
      .field("Text", &oNotificationWindow::Text)
      .field("YOffset", &oNotificationWindow::YOffset)
      .field("YTarget", &oNotificationWindow::YTarget)
      .field("Alpha", &oNotificationWindow::Alpha);
  rt::register_type<oFadeMachine>()
      .field("Alpha", &oFadeMachine::Alpha)
      .field("FadeSeconds", &oFadeMachine::FadeSeconds)
      .field("FadeBox", &oFadeMachine::FadeBox);
  rt::register_type<oTrophyPopup>()
      .field("TrophyID", &oTrophyPopup::TrophyID)
      .field("Name", &oTrophyPopup::Name)
      .field("XOffset", &oTrophyPopup::XOffset)
      .field("Timer", &oTrophyPopup::Timer);
}

}  // namespace game
