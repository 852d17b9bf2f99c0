// The title menu's guard and difficulty entries and the start of a fresh run.
#include "frontend/newgame/new_game.h"

#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "frontend/menu/menu_pages.h"
#include "frontend/menu/title_menu.h"
#include "frontend/newgame/art/new_game_art.h"
#include "frontend/newgame/title_guard_silhouette.h"
#include "frontend/newgame/title_taxi.h"
#include "frontend/title/title_camera.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kBuiltInGuards = 4;
// The difficulty each built-in guard plays, by guard number.
constexpr int kGuardDifficulty[kBuiltInGuards] = {difficulty::kEasy, difficulty::kNormal, difficulty::kHard,
                                                  difficulty::kLunatic};

const rt::SoundRef sfxMeleeConfirm{"sfxMeleeConfirm"};
const rt::SoundRef musTitleScreen{"musTitleScreen"};
const rt::SoundRef musTitleScreen_Evil{"musTitleScreen_Evil"};

}  // namespace

bool oTitleMenu::take_new_game_entry(const std::string& action) {
  if (CurMenu == "New Game") {
    global::Guard = SelectedOption;
    if (SelectedOption < kBuiltInGuards)
      new_game(kGuardDifficulty[SelectedOption]);
    else
      goto_menu("Difficulty", 0);
    return true;
  }
  if (CurMenu == "Difficulty") {
    for (int d = difficulty::kEasy; d <= difficulty::kLunatic; ++d)
      if (action == difficulty_name(d)) {
        new_game(d);
        return true;
      }
  }
  return false;
}

void oTitleMenu::new_game(int difficulty) {
  // The records go to their file first: the reset below clears them in memory, and they are read back
  // from that file, so that only the run starts afresh.
  if (!save_permanent_data())
    rt::show_debug_message("new game: the records file could not be written; its last saved state returns");
  initialize_save_data();
  global::Difficulty = difficulty;
  global::CanContinue = true;
  if (difficulty >= difficulty::kLunatic) global::AllTimeSalvages.push_back(anim::BB);
  load_permanent_data();
  create_save();
  Lock = true;
  RoomDestination = "NightOpening";
  goto_menu("Null", 0);
  rt::with<oCameraTitleScreen>([](oCameraTitleScreen* cam) {
    cam->TransitionToCutscene = true;
    cam->Frame = 1;
  });
  if (sfxMeleeConfirm >= 0) rt::audio_play_sound(sfxMeleeConfirm, 10, false);
  if (musTitleScreen >= 0) rt::audio_stop_sound(musTitleScreen);
  if (musTitleScreen_Evil >= 0) rt::audio_stop_sound(musTitleScreen_Evil);
}

void register_new_game() {
  register_new_game_art();
  rt::register_type<oTitleTaxi>();
  rt::register_type<oTitleGuardSilhouette>();
}

}  // namespace game
