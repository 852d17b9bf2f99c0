// Every arcade game by index (its MinigameIndex): the index of its row in the games lists, its high
// scores, its token count and its unlock flag. Code names a game through minigame::, never by its number.
#pragma once

namespace game {

namespace minigame {
enum MinigameIndex : int {
  Zuravuvazed = 0,
  AirAdventure = 1,
  ChompingWithVimsy = 2,  // 2 to 6: the arcade boards of the salvage locations after nights 1 to 5
  PuppetPatrol = 3,
  HarePairs = 4,
  DiziruZirediv = 5,
  CircusSorter = 6,
  GoldenZuravuvazed = 7,    // unlocked with every other game
  SkrindleTangleMania = 8,  // 8 to 10: the cartridges of the run's upgrades
  CupcakeClicker = 9,
  GumbertsSlots = 10,
};
}  // namespace minigame

// The number of minigames (and of entries of the night's high scores).
constexpr int kMinigameCount = 11;

}  // namespace game
