// FIND ME!: a do-it turn of the boss's 3D room. Eight billboards stand in a 4 x 2 grid, the boss's own
// picture among seven others chosen by level; the guard walks freely and talks to one with the reticle.
// The billboard talked to opens its result page (the scenes decide the turn), so there is no box and no
// locker here, and no talk before the time runs out loses the turn.
#pragma once

#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_3DFinder : public rt::Instance {
  NG_OBJECT(oMicrogame_3DFinder, rt::Instance)
 public:
  static constexpr int kBillboards = 8, kGridColumns = 4;

  std::vector<int> Portraits;  // the shuffled portraits, by grid place
  NG_READ_FIELDS(Portraits)

  void on_create() override;

  // The eight portraits of a level, before the shuffle.
  static std::vector<int> portraits_for(int level);
  // The scene key of a portrait's billboard.
  static std::string key_for(int portrait);

 private:
  MicrogameTurn turn_;
};

void register_finder();

}  // namespace game
