// Stand-ins of the salvage locations' objects the salvage and guide scenes reach, with the names and
// fields those scenes use (one class per name for the scene tests), and the rig that opens scenes in a
// plain room, with or without a location laid out of them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace scenetest {

// What the stand-ins saw happen, in order, for the tests of an action's order.
inline std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

// The location camera itself: the scenes act on its lock, palette and load zone.
using game::oCamera3DMaze;

// The points and the animatronics' spots are the game's own.
using game::oInteraction_Animatronic;
using game::oInteractionPoint;

// Every type the location scenes reach is the game's own now: nothing is left to stand in for.
inline void register_stand_ins() {}

// A booted game in a plain room, on a save folder of its own that holds one addon guard, "Ana" (guard
// 4), whose property files a test may write at any time: they are read anew at every use.
class SceneRig : public ::testing::Test {
 protected:
  static constexpr int kAddonGuard = 4;

  ~SceneRig() override { rt::remove_tree(dir); }
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    h.run(1);
    rt::audio::clear_trace();
    rt::clear_logs();
    events().clear();
  }

  // A box running the scene of a key, as an interaction point opens it.
  game::oTextBox* open(const std::string& key) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    game::game_text(*box, key);
    return box;
  }
  // A box whose only choice opens the key, already at that choice: the next confirm takes it.
  game::oTextBox* open_choice_of(const std::string& key) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    box->add_page("", "");
    box->add_page("Well?", "");
    box->add_option("Go", key);
    box->add_page("", "");
    h.run(1);                // leaves page 0
    box->TextDrawChar = 99;  // the question is read
    return box;
  }
  // Confirm in the next frame, which runs.
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // Confirms every other frame until no box is left or the frames run out; true when none is left.
  bool confirm_through(int frames = 3000) {
    for (int f = 0; f < frames && rt::instance_exists<game::oTextBox>(); f += 2) {
      h.run(1);
      confirm();
    }
    return !rt::instance_exists<game::oTextBox>();
  }
  // Debug lines written since the rig started that hold the part.
  static int debug_with(const std::string& part) {
    int n = 0;
    for (const std::string& l : rt::debug_lines()) n += l.find(part) != std::string::npos;
    return n;
  }
  static std::vector<std::string> started() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start) out.push_back(r.name);
    return out;
  }
  // The sounds started but the box's talk sounds.
  static std::vector<std::string> started_effects() {
    std::vector<std::string> out;
    for (const std::string& name : started())
      if (name.rfind("voc_ts", 0) != 0) out.push_back(name);
    return out;
  }

  // Writes a file of the addon guard's folder ("properties.txt", "SPOILERS/spoiler_properties.txt").
  void addon_file(const std::string& rel, const std::string& text) const {
    const std::filesystem::path p = dir + "/addons/Ana/" + rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

  static std::string fresh_save_dir() {
    const std::string d = rt::make_temp_dir("ng-scenes-");
    std::filesystem::create_directories(d + "/addons/Ana");
    return d;
  }
  static rt::Harness::Options on(const std::string& d) {
    rt::Harness::Options o;
    o.save_dir = d;
    return o;
  }

  std::string dir = fresh_save_dir();
  rt::Harness h{game::boot(), on(dir)};
};

// The rig with the location's types registered and a location camera placed.
class LocationRig : public SceneRig {
 protected:
  void SetUp() override {
    SceneRig::SetUp();
    register_stand_ins();
    camera = rt::instance_create_depth<oCamera3DMaze>(100, 100, 0);
  }
  oCamera3DMaze* camera = nullptr;
};

}  // namespace scenetest
