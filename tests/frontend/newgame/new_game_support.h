// Rig of the new-game tests: the title room entered on a save folder that may hold addon guards, the
// logo thrown off as a player does it, the menu's choices, frames counted from the choice, and the two
// save files read back from the folder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../title_support.h"
#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "frontend/newgame/title_guard_silhouette.h"
#include "frontend/newgame/title_taxi.h"
#include "runtime/files.h"
#include "runtime/log.h"

namespace newgametest {

using game::oTextBox;
using game::oTitleGuardSilhouette;
using game::oTitleMenu;
using game::oTitleTaxi;

// 0.6 s of a tone, a song an addon guard can name.
inline const std::string kSong = std::string(NG_SOURCE_DIR) + "/tests/runtime/audio_tone.ogg";

class NewGame : public titletest::TitleScreen {
 protected:
  // Writes text at addons/<rel> in the save folder, making its folders.
  void addon_file(const std::string& rel, const std::string& text) const {
    const std::filesystem::path p = dir + "/addons/" + rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void addon_folder(const std::string& guard) const {
    std::filesystem::create_directories(dir + "/addons/" + guard);
  }
  void addon_song(const std::string& rel) const {
    const std::filesystem::path p = dir + "/addons/" + rel;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(kSong, p, std::filesystem::copy_options::overwrite_existing);
  }

  // Enters the title room, skips the intro, throws the logo off and waits for the menu: the player's
  // way in, so that the camera has started its flight when the cutscene begins.
  void reach_menu(const std::function<void()>& prepare = {}) {
    enter(prepare);
    confirm_in(1);
    confirm_in(3);
    run_to(40);
    ASSERT_NE(menu(), nullptr);
  }
  static oTitleMenu* menu() { return rt::instance_first<oTitleMenu>(); }

  // Confirms the entry with that label on the page shown, in the next frame.
  void choose(const std::string& label) {
    ASSERT_NE(menu(), nullptr);
    const std::vector<std::string>& e = menu()->CurrentOptions;
    auto it = std::find(e.begin(), e.end(), label);
    ASSERT_NE(it, e.end()) << label << " is not on " << menu()->CurMenu;
    menu()->SelectedOption = static_cast<int>(it - e.begin());
    confirm_in(frame + 2);
  }
  // Chooses "New Game", then each label in turn; the last choice's frame is frame 1 of the cutscene.
  void start(const std::vector<std::string>& labels) {
    choose("New Game");
    for (const std::string& l : labels) choose(l);
    choice = frame;
  }
  // Runs until frame n of the cutscene (the choice is frame 1).
  void run_to_cutscene(long n) { run_to(choice + n - 1); }
  // Confirms in every other frame until the room changes or `limit` frames have run; the frames run.
  long confirm_until_room_changes(long limit = 4000) {
    const long from = frame;
    while (h->room() == "TitleScreenMap" && frame - from < limit) {
      run_to(frame + 1);
      if (h->room() != "TitleScreenMap") break;  // no press lands in the next room
      h->tap(game::input_binding(game::slot::Confirm));
      run_to(frame + 1);
    }
    return frame - from;
  }

  nlohmann::json save_file(const std::string& name) const {
    std::optional<std::string> b = rt::files::read_file(dir + "/" + name);
    if (!b) return nullptr;
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
  nlohmann::json run_file() const { return save_file(game::run_file_name()); }
  nlohmann::json records_file() const { return save_file(game::records_file_name()); }

  static int debug_with(const std::string& part) {
    int n = 0;
    for (const std::string& l : rt::debug_lines()) n += l.find(part) != std::string::npos;
    return n;
  }

  long choice = 0;
};

}  // namespace newgametest
