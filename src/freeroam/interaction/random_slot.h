// A random slot of a location: an animatronic spot that gets its animatronic when the visit starts,
// drawn from a pool that grows with the location and favours animatronics not yet unlocked. Only the
// slots the run's trading upgrade reveals stand in the map; the others wait outside it.
#pragma once

#include <vector>

#include "freeroam/interaction/animatronic_spot.h"

namespace game {

class oInteraction_AnimatronicRandom : public oInteraction_Animatronic {
  NG_OBJECT(oInteraction_AnimatronicRandom, oInteraction_Animatronic)

 public:
  double OriginalX = 0, OriginalY = 0;  // where the room placed the slot
  int ID = 0;                           // the slot's number in this visit, from 0
  NG_FIELDS(OriginalX, OriginalY, ID)

  // Keeps where the room placed it.
  void on_create() override;
  // In place while the trading tier reveals its number, else parked outside the map.
  void on_step() override;
};

// Where a hidden slot waits: outside the map, out of sight and reach.
inline constexpr double kHiddenSlotX = -32, kHiddenSlotY = -32;

// One animatronic of a visit's draw and the priority it ranked with.
struct RankedAnimatronic {
  int id = 0;
  int priority = 0;
};

// The pool of a location (1 to 5) in table order, before the salvaged are taken out.
std::vector<int> random_pool(int location);
// The priority of an animatronic at a position of the shuffled pool, given its roll (0 to 3).
int random_priority(int id, int position, int roll);
// Draws the animatronics of a visit to the location: the pool less the run's salvages, shuffled, ranked
// and sorted, highest first.
std::vector<RankedAnimatronic> rank_random_animatronics(int location);
// Fills the random slots in room order from a fresh draw, destroys the slots beyond it, and writes the
// ranking as a debug line.
void randomize_animatronics(int location);
// Reads the pools (once per process).
void load_random_pools();

}  // namespace game
