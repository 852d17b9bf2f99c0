// Shared rig of the custom-night menu tests: the real game booted on a save folder of its own, the
// records' unlocks and the globals set before the room is entered, the pointer moved and the left button
// worked as a player does, and the sounds started since the room was entered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save_data.h"
#include "frontend/custom_night_ids.h"
#include "frontend/customnight/custom_night_challenge_button.h"
#include "frontend/customnight/custom_night_duration_selector.h"
#include "frontend/customnight/custom_night_menu.h"
#include "frontend/customnight/custom_night_music_selector.h"
#include "frontend/customnight/custom_night_set_button.h"
#include "frontend/customnight/custom_night_tile.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace cntest {

class CustomNight : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-cnmenu-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots with these addon guard folders, unlocks IDs 0 to 46 but those in `locked`, lets prepare set
  // more, and enters the menu; its first frame has run.
  void enter(const std::vector<int>& locked = {}, const std::function<void()>& prepare = {},
             const std::vector<std::string>& addon_guards = {}) {
    for (const std::string& g : addon_guards) std::filesystem::create_directories(dir + "/addons/" + g);
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    for (int id = 0; id < 47; ++id) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
    for (int id : locked) global::UnlockedAnimatronics[static_cast<size_t>(id)] = false;
    if (prepare) prepare();
    rt::audio::clear_trace();
    h->goto_room("CustomNightMenu");
    h->run(1);
  }

  static game::oCustomNightMenu* menu() { return rt::instance_first<game::oCustomNightMenu>(); }
  static game::oCustomNightTile* tile(int id) {
    for (game::oCustomNightTile* t : rt::instances_of<game::oCustomNightTile>())
      if (t->TileID == id) return t;
    return nullptr;
  }
  static int level(int id) { return global::AILevels[static_cast<size_t>(id)]; }
  static void set_level(int id, int v) { global::AILevels[static_cast<size_t>(id)] = v; }

  // A left click at a point: the pointer moves there, the button goes down for one frame and comes up.
  void click(double gx, double gy) {
    h->mouse(gx, gy);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  // Points a tile's parts: its face, its minus and its plus, from its reference point.
  static double face_x(int id) { return tile(id)->x + 24; }
  static double face_y(int id) { return tile(id)->y - 24; }
  static double minus_x(int id) { return tile(id)->x + 8; }
  static double plus_x(int id) { return tile(id)->x + 24; }
  static double strip_y(int id) { return tile(id)->y + 8; }

  static game::oCustomNightSetButton* button(int role) {
    for (game::oCustomNightSetButton* b : rt::instances_of<game::oCustomNightSetButton>())
      if (b->ButtonVal == role) return b;
    return nullptr;
  }
  // A click on the middle of a set button.
  void press_button(int role) {
    game::oCustomNightSetButton* b = button(role);
    ASSERT_NE(b, nullptr) << role;
    click(b->x + b->width() / 2, b->y + 16);
  }
  static game::oCustomNightChallengeButton* row(int id) {
    for (game::oCustomNightChallengeButton* r : rt::instances_of<game::oCustomNightChallengeButton>())
      if (r->ChallengeID == id) return r;
    return nullptr;
  }
  static game::oCustomNightDurationSelector* lengths() {
    return rt::instance_first<game::oCustomNightDurationSelector>();
  }
  static game::oCustomNightMusicSelector* music() {
    return rt::instance_first<game::oCustomNightMusicSelector>();
  }
  static bool cheat_is_on(game::Cheat c) { return global::Cheats[static_cast<size_t>(c)]; }
  static void set_cheat(game::Cheat c, bool on) { global::Cheats[static_cast<size_t>(c)] = on; }
  // The cheat slots that are on.
  static std::vector<int> cheats_on() {
    std::vector<int> on;
    for (size_t i = 0; i < global::Cheats.size(); ++i)
      if (global::Cheats[i]) on.push_back(static_cast<int>(i));
    return on;
  }

  // How often a sound has started since the room was entered (or the trace was last cleared).
  static int starts_of(const std::string& name) {
    int n = 0;
    for (const auto& r : rt::audio::trace()) n += r.kind == rt::audio::TraceKind::Start && r.name == name;
    return n;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace cntest
