// A developer's test screen of the roster faces: the 47 IDs shuffled until one of a few chosen IDs lies
// among the first five, laid out in seven rows of vent-button cells tinted per row. Nothing in the game
// creates it; a developer places it in a room to look at a random line-up.
#pragma once

#include <vector>

#include "runtime/instance.h"

namespace game {

class oRandomizerTest : public rt::Instance {
  NG_OBJECT(oRandomizerTest, rt::Instance)
 public:
  // The shuffled IDs, in the order the cells show them.
  std::vector<int> Order;
  NG_FIELDS(Order)

  void on_create() override;
  void on_draw() override;
};

namespace randomizer_test {
// The IDs of which at least one must come first five.
bool wanted_up_front(const std::vector<int>& order);
// Cells per row, top row first.
inline constexpr int kRowCells[] = {6, 7, 7, 7, 7, 6, 7};
// The tint of each row's vent buttons.
inline constexpr int kRowTints[] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x008000, 0x800080, 0xFF00FF, 0xFFA040};
}  // namespace randomizer_test

}  // namespace game
