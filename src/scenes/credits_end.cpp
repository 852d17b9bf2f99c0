// The thanks after the credits.
#include "scenes/credits_end.h"

#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

// Builds one scene whose work is done by three page actions: one on a hidden blank page, one on
// the thanks page, and one queued after the last page, which lands on the closing page that
// game_text adds. Each action checks the room when it runs, so the scene itself can be built
// anywhere.
constexpr const char* kLinesPath = "src/scenes/data/credits_end.json";
const char* const kScene = "CreditsEnd";
const char* const kCreditsRoom = "Credits";
const rt::SoundRef musCredits{"musCredits"};

constexpr int kEarningsPage = 2;
constexpr double kSheetX = 320;
constexpr double kMusicFadeMs = 1000;

const SceneLines& lines() {
  static const SceneLines l(kLinesPath, "credits end");
  return l;
}

// The action, only in the credits room.
PageAction in_credits(void (*action)()) {
  // The pointer is captured by value because the action outlives this call.
  return [action](oTextBox&) {
    if (rt::room_name() != kCreditsRoom) return skip_action(kScene, "not in the credits");
    action();
  };
}

void credits_end(oTextBox& box) {
  box.set_hide(box.TextPageNumber, true);
  box.add_function(in_credits([] {
    global::SalvagesCurrent.clear();
    show_salvage_sheet(-1, kEarningsPage, kSheetX);
  }));
  box.add_page(" ", "");
  box.add_function(in_credits(delete_salvage_sheets));
  box.add_page(lines()("Thanks"), "");
  box.add_function(in_credits([] {
    rt::audio_sound_gain(musCredits, 0, kMusicFadeMs);
    // Cleared before create_save, so that the save is written with the run already ended.
    global::CanContinue = false;
    create_save();
    start_wipe("TitleScreenMap");
  }));
}

}  // namespace

void register_credits_end() {
  lines();
  register_scene(kScene, credits_end);
}

}  // namespace game
