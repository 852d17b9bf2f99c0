// The extras' minigames page, oExtras_Minigames: the eleven arcade games in a list sliding in from the
// left, locked ones greyed out, and a large handheld screen sliding in from the right where the chosen
// game runs at double size, with its help text and its all-time high score below the list. The page is a
// host of the shared minigame window: it places the window, starts a game by closing every running one
// first, and closes them all when it closes. The running high scores and the cupcake meter start fresh
// each time it opens; the meter drains while it is not full. Games here earn no tokens.
#pragma once

#include <string>
#include <vector>

#include "extras/hub/extras_page.h"

namespace game {

class oExtras_Minigames : public oExtrasPage {
  NG_OBJECT(oExtras_Minigames, oExtrasPage)

  int Selected = -1;                       // the game last started from the list; -1 none
  std::vector<std::string> MinigameArray;  // the object type of each game, by minigame index
  std::vector<std::string> MinigameNames;  // the list's labels
  NG_FIELDS(Selected)
  NG_READ_FIELDS(MinigameArray, MinigameNames)

  // The window's place and scale, the running high scores, the meter, the screen let go.
  void on_create() override;
  // The list panel, the game window with its screen, the rows, the help text, the high score, back, the
  // meter's fall, the size and the removal.
  void on_draw() override;

  // Starts game i as a click on its row does (nothing for a locked row or the running game).
  void start_game(int i);
  // The help text under the list: the running game's, or the call to pick one.
  std::string help_text() const;
  // "All-Time Hi-Score: " and the game's all-time best, a time for the timed games.
  std::string hi_score_text() const;
};

// Registers the page (once per process).
void register_minigames_page();

}  // namespace game
