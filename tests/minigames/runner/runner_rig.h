// Shared rig of the runner tests: the game booted on an empty room, a runner whose jumps the test decides
// (the real runner in every other way), screens by their key, a whole-screen snapshot (the runner's state
// and every tile with its fields) that a search restores to try another jump, and that search.
#pragma once

#include <string>
#include <vector>

#include "minigames/minigames_support.h"
#include "minigames/runner/pixbrat_player.h"
#include "minigames/runner/pixbrat_tiles.h"

namespace runnertest {

using game::oPixbrat_Player;
using game::PixbratLevel;

// The office runner, jumping when the test says so.
class oTestRunner : public oPixbrat_Player {
  NG_OBJECT(oTestRunner, oPixbrat_Player)

  bool Jump = false;  // a press in the frames that run while it is set

 protected:
  bool jump_pressed() const override { return Jump; }
};

// The screen of the table under that key.
PixbratLevel screen(const std::string& key);
// A screen of floor blocks all along and the given tiles as (letter, column, row).
struct Cell {
  char letter;
  int column, row;
};
PixbratLevel flat_screen(std::initializer_list<Cell> tiles = {});

struct TileState {
  rt::TypeInfo* type = nullptr;
  double x = 0, y = 0, image_index = 0;
  std::vector<double> fields;  // the type's registered fields, in name order
};
struct Snapshot {
  double Speed = 0, XVelocity = 0, YVelocity = 0, x = 0, y = 0;
  int Level = 0, Lives = 0, StuckOnWallCounter = 0;
  bool Completed = false;
  std::vector<TileState> tiles;
};
// Every tile in creation order.
std::vector<TileState> tile_states();
Snapshot snapshot(const oPixbrat_Player& r);
// Puts the runner back and makes the tiles again as they were.
void restore(oPixbrat_Player& r, const Snapshot& s);

class RunnerTest : public minitest::MinigameTest {
 public:
  void SetUp() override;
  // A runner of type T playing these screens from the first, at that speed, its countdown over unless
  // counted.
  template <class T = oTestRunner>
  T* open(std::vector<PixbratLevel> queue, double speed = 2, bool counted = false) {
    T* r = rt::instance_create_depth<T>(0, 0, 0);
    r->LevelQueue = std::move(queue);
    r->Level = 0;
    r->generate_level(0);
    r->Speed = speed;
    if (!counted) r->StartupFrames = 0;
    return r;
  }
  // The frames in which some sequence of jumps takes the runner from the screen's entrance across it
  // (out on the right, or to the trophy), found by a search over the frames a jump may start in; empty
  // with crossed false when none does within limit frames.
  struct Crossing {
    bool crossed = false;
    std::vector<int> jumps;
    int frames = 0;
    int tried = 0;
  };
  Crossing cross(const PixbratLevel& level, double speed, bool by_trophy, int limit);
  Crossing cross(const std::string& key, double speed, bool by_trophy, int limit) {
    return cross(screen(key), speed, by_trophy, limit);
  }
  // The confirm key's code.
  static int confirm_key();
};

}  // namespace runnertest
