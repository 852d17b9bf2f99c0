// A booted game in the developer console's room, typed at as a player types: a line in one frame, Enter
// in the next; and readings of the console's history.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rooms/game_boot.h"
#include "run/cheat_prompter.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace consoletest {

namespace colour = game::console_colour;

// One line of the history as the tests compare it.
using Line = std::pair<std::string, int>;

class Console : public ::testing::Test {
 protected:
  void TearDown() override { h.reset(); }

  // Boots the game (fresh globals) straight into the console's room; with gl the frames are really drawn.
  void boot(std::vector<std::pair<std::string, std::string>> sets = {}, bool gl = false) {
    h.reset();
    rt::Harness::Options o;
    o.room = "CheatRoom";
    o.sets = std::move(sets);
    o.gl = gl;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_NE(prompter(), nullptr);
  }

  static game::oCheatPrompter* prompter() { return rt::instance_first<game::oCheatPrompter>(); }

  // Types the line in one frame and presses Enter in the next.
  void enter(const std::string& line) {
    h->type(line);
    h->run(1);
    h->tap(rt::vk::enter);
    h->run(1);
  }

  // The history from line `from` on.
  static std::vector<Line> history(size_t from = 0) {
    std::vector<Line> out;
    const auto& all = prompter()->PreviousInputs;
    for (size_t i = from; i < all.size(); ++i) out.emplace_back(all[i].Text, all[i].LineColor);
    return out;
  }

  std::unique_ptr<rt::Harness> h;
};

}  // namespace consoletest
