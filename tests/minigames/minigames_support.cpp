// The minigames tests' rig.
#include "minigames_support.h"

#include "foundation/ui_functions.h"

namespace minitest {

void MinigameTest::start(const std::string& room) {
  // The old harness is destroyed before the next one is built, so a test that calls start again
  // never has two games alive on the one save folder.
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room(room);
  h->run(1);
  global::MinigameWindowX = 0;
  global::MinigameWindowY = 0;
  global::MinigameWindowScale = 1;
  clear_sounds();
}

void MinigameTest::close_games() {
  game::close_minigames();
  h->run(1);
}

void MinigameTest::press_tile(const game::SweepGame& g, int x, int y, int button, bool only_press) {
  double gx = x * g.TileSize + g.TileSize / 2.0;
  double gy = game::kSweepBarHeight + y * g.TileSize + g.TileSize / 2.0;
  h->mouse(gx, gy);
  h->button_down(button);
  h->run(1);
  h->button_up(button);
  // With only_press the release is given but not yet run; the game sees it in the caller's next
  // frame.
  if (!only_press) h->run(1);
}

std::vector<std::string> MinigameTest::started_sounds() {
  std::vector<std::string> out;
  // A search from position 0 matches only at the very start, so just names beginning with "mus"
  // are dropped.
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name.rfind("mus", 0) != 0) out.push_back(r.name);
  return out;
}

int MinigameTest::starts(const std::string& name) {
  int n = 0;
  for (const std::string& s : started_sounds()) n += s == name;
  return n;
}

}  // namespace minitest
