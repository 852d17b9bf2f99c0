// Shared rig of the minigames tests: the real game booted on a save folder of its own, a room entered,
// the handheld window placed at the GUI's origin at scale 1 (so a GUI point is a screen pixel), the
// sounds started since the last clear, and a page of its own for the cabinet's clear scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/compositing.h"
#include "minigames/minigame_parent.h"
#include "minigames/sweep/sweep_games.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace minitest {

using game::oTextBox;

class MinigameTest : public ::testing::Test {
 public:
  void SetUp() override { dir = rt::make_temp_dir("ng-minigames-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots the game, registers the stand-ins and enters the room (an empty room outside the office by
  // default), with the window at (0, 0) at scale 1.
  void start(const std::string& room = "MinigameMaze_1");
  // A game of type T, made as a host makes it.
  template <class T>
  T* make_game() {
    return rt::instance_create_depth<T>(-256, -256, 0);
  }
  // Every running game closed, and a frame run.
  void close_games();
  // A press of a mouse button on a tile of a game: the pointer goes there, the button goes down in the
  // next frame, which runs, and up in the one after (which runs too unless only_press).
  void press_tile(const game::SweepGame& g, int x, int y, int button = rt::mb::left, bool only_press = false);

  // Names of the sounds started since the trace was last cleared.
  static std::vector<std::string> started_sounds();
  static int starts(const std::string& name);
  static void clear_sounds() { rt::audio::clear_trace(); }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace minitest
