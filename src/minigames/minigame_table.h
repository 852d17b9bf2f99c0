// The arcade games by index, read from their data file: the object that runs each game, its name in the
// games lists, its description, its kind of score and its trophy.
#pragma once

#include <array>

#include "foundation/minigame_ids.h"
#include "foundation/trophy_ids.h"

namespace game {

// One arcade game by its index: its object (the running game), its row text, its description, whether
// its score is a time in seconds (lower is better, 360 before any play) and whether the monitor and the
// extras page show it as minutes and seconds, and the trophy it grants.
struct ArcadeGame {
  const char* object;
  const char* text;
  const char* description;
  bool timed;
  bool shown_as_time;
  Trophy trophy;
};
// Reads the games from minigames/data/minigames.json (once; start-up calls it before any host opens).
void load_arcade_games();
const std::array<ArcadeGame, kMinigameCount>& arcade_games();

// The score a game holds before any play: 360 seconds for a time game, else 0.
double no_score(int game);
// True when score is better than best for that game's kind of score.
bool better_score(int game, double score, double best);
// A host's opening: every current high score back to no score.
void reset_hi_scores();

}  // namespace game
