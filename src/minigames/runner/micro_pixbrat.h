// PLATFORM!, the final boss's runner turn: the office runner cut down to its level's two screens, one
// life, no countdown and no music, won by the trophy and lost at once by a fall or a hazard.
#pragma once

#include "minigames/micro/microgame.h"
#include "minigames/runner/pixbrat_player.h"

namespace game {

// A do-it turn in the boss's 2D stage; its tiles follow it as they follow the office runner. Its window
// is drawn in the room's draw rather than over the interface.
class oMicrogame_Pixbrat : public oPixbrat_Player {
  NG_OBJECT(oMicrogame_Pixbrat, oPixbrat_Player)

  void on_create() override;
  void on_draw() override;
  void on_post_draw() override {}

 protected:
  std::vector<PixbratLevel> make_queue() const override;
  bool jump_pressed() const override;
  bool counts_stuck() const override { return false; }
  bool speeds_up() const override { return false; }
  void lose_life() override;
  void reach_trophy() override;

 private:
  MicrogameTurn turn_;
};

}  // namespace game
