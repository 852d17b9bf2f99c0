// The scene "GuardIntro".
#include "scenes/guard_intro.h"

#include "dialogue/addons/guard_music.h"
#include "dialogue/addons/guard_properties.h"
#include "dialogue/addons/import_media.h"
#include "dialogue/box/text_box.h"
#include "dialogue/script/dialogue_script.h"
#include "dialogue/talk/talksprite.h"
#include "foundation/guard_folders.h"
#include "foundation/music.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "frontend/menu/title_menu.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

constexpr const char* kLinesPath = "src/scenes/data/guard_intro.json";

const rt::SoundRef musGuardOpening{"musGuardOpening"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};

// The portrait enters from the right of the screen and stands above the box.
constexpr double kPortraitX = 800, kPortraitY = 0, kPortraitDepth = 50;
constexpr double kThemePriority = 100, kSwooshPriority = 10;

// The built-in guards' intro pages, by the guard's first name (who speaks them).
const tables::Registry<std::vector<std::string>>& lines() {
  static const auto t = tables::load_keyed<std::vector<std::string>>(
      kLinesPath, [](tables::Row& row) { return row.texts("pages"); });
  return t;
}

void start_intro(oTextBox& box) {
  box.IntroTheme = get_guard_themes({"theme_intro"}).front();
  box.Sound = box.IntroTheme.sound;
  if (box.Sound >= 0 && rt::audio_is_stream(box.Sound))
    rt::audio_play_sound(box.Sound, kThemePriority, true, box.IntroTheme.gain);
  else
    box.Sound = play_music(musGuardOpening);
  auto* portrait = rt::instance_create_depth<oTalksprite>(kPortraitX, kPortraitY, kPortraitDepth);
  portrait->Image = global::Guard;
  portrait->Sprite = import_guard_sprites("Outside");
  portrait->sprite_index = portrait->Sprite;
  if (sfxSwoosh >= 0) rt::audio_play_sound(sfxSwoosh, kSwooshPriority, false);
}

void end_intro(oTextBox& box) {
  if (box.Sound >= 0) rt::audio_stop_sound(box.Sound);
  if (box.Sound >= 0 && rt::audio_is_stream(box.Sound)) rt::audio_destroy_stream(box.Sound);
  box.Sound = -1;
  rt::with<oTitleMenu>([](oTitleMenu* menu) { menu->Transitioning = true; });
}

void addon_pages(oTextBox& box) {
  if (guard_flag("new_opening_dialogue")) {
    guard_intro_script(box);
    return;
  }
  const ImportedDialogue intro = import_dialogue(global::Guard, "/opening_dialogue.txt");
  for (const std::string& text : intro.dialogue) box.add_page(text, intro.speaker());
}

void guard_intro(oTextBox& box) {
  box.add_function(start_intro);
  const std::vector<std::string>& builtin = built_in_guard_names();
  if (global::Guard >= 0 && global::Guard < static_cast<int>(builtin.size())) {
    const std::string& speaker = builtin[static_cast<size_t>(global::Guard)];
    if (const std::vector<std::string>* pages = lines().find(speaker))
      for (const std::string& text : *pages) box.add_page(text, speaker);
  } else {
    addon_pages(box);
  }
  // Written for the page after the last one: the closing page, which the player reaches by leaving the
  // last. A guard without pages has only the closing page, whose release then takes the theme's place.
  box.add_function(end_intro);
}

}  // namespace

void guard_intro_script(oTextBox& box) {
  // No fallback: without the file the theme, the portrait and the closing page still carry the intro.
  read_custom_dialogue(box, "dialogue/cutscene_Opening.txt");
}

void register_guard_intro() {
  lines();
  register_scene("GuardIntro", guard_intro);
}

}  // namespace game
