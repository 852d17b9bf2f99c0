// The monitor's games page: which arcade games the night offers (the boards found in the run, the
// golden variant, the cartridges), their list of rows, the handheld window with its idle screen, and the
// running game's description and scores.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/minigame_ids.h"
#include "minigames/minigame_table.h"
#include "runtime/instance.h"

namespace game {

class oCameraUI;

// The text the page shows while no game runs.
extern const char* const kNoGameDescription;

// One row of the games list: a click starts its game (ending any other).
class oCamButtonMinigame : public rt::Instance {
  NG_OBJECT(oCamButtonMinigame, rt::Instance)

  std::string MinigameID;  // the object of its game, by name
  std::string Text;
  double BaseY = 0;
  NG_FIELDS(MinigameID, Text, BaseY)

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // True while an instance of its game exists.
  bool running() const;
};

// Which games tonight offers, by index. On a numbered night the permanent board unlocks are first copied
// into the run and owning a cartridge unlocks its game for good; a custom night offers exactly the games
// unlocked for good.
std::array<bool, kMinigameCount> offered_games();

// The monitor's create: the offers and one row per offered game, in index order, 13 px apart.
void build_games_list(const oCameraUI& monitor);
// The monitor's create: the handheld window's place and scale, and the night's high scores.
void reset_games_window();

// The index of the running game (the last found in index order), or -1.
int running_game();
// A high score as the page shows it: a time for the timed games, else a plain number.
std::string format_score(int game, double score);

// The page's texts as it writes them: the running game's description (or the call to pick one), its
// high score and the rival's score to beat.
struct GamesPageTexts {
  std::string description, high_score, score_to_beat;
};
GamesPageTexts games_page_texts();

// What the monitor paints for the games page: the window (under its frame) and the texts (over it).
void draw_games_window(const oCameraUI& monitor);
void draw_games_texts(const oCameraUI& monitor);

void register_games_page();

}  // namespace game
