// The answers of the salvage locations' code locks, compared as exact, case-sensitive texts: the lock
// objects test what the player enters against them, and the scenes that follow a solved lock name them.
#pragma once

namespace game {

// The word that opens the letter box of location 4.
inline constexpr const char* kBoxAnswer = "MOSSGLIMMERS";
// The six digits that open the wall keypad of location 3.
inline constexpr const char* kKeypadAnswer = "716364";

}  // namespace game
