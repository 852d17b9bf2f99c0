// The arcade cabinet of a salvage location: it shows the night's game on the handheld screen inside the
// cabinet's border, with the game's description and two scores to beat, and answers a beaten score with
// the clear dialogue, a flash of the score lines and the children's cheering.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

// One night's cabinet game: its index, its description, and the two targets.
struct CabinetGame {
  int game = 0;
  std::string description;
  double first_target = 0, second_target = 0;
};
// Reads the five nights' games from minigames/data/cabinet_games.json (once).
void load_cabinet_games();
// The cabinet game of night 1 to 5 (the nearest night for any other number).
const CabinetGame& cabinet_game(int night);

// The scene key the cabinet opens on a clear.
extern const char* const kArcadeClearScene;

class oMinigameDrawer : public rt::Instance {
  NG_OBJECT(oMinigameDrawer, rt::Instance)

  double YOffset = 360;  // the slide from below; a tenth of it goes each frame
  int DisplayScore = 0;  // the target "SCORE TO BEAT: " shows: 0 the first, 1 the second
  int FlashFrames = 0;   // frames left of the score lines' flash
  NG_FIELDS(YOffset, DisplayScore, FlashFrames)

  void on_create() override;
  void on_post_draw() override;
  void on_clean_up() override;
  void on_draw() override {}

  // Records a beaten target (the second when second is set), opens the clear dialogue in place of any
  // other, starts the cheering unless it plays, and starts the flash.
  void clear_minigame(bool second);

  // The night whose game the cabinet shows (tonight's, 1 to 5).
  int night() const;
  // The current score of the cabinet's game and whether it reaches a target.
  double score() const;
  bool reaches(double target) const;
  // A score as the cabinet writes it: a time game's through the timer, the others' as whole numbers.
  std::string score_text(double score) const;
};

void register_cabinet();

}  // namespace game
