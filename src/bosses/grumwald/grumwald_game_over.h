// The final boss's lost fight: the jumpscare of the last life, which counts the death and leads to room
// Grumwald_GameOver, and that room's sequence: the game-over picture uncovered column by column, the
// guard's remains with the three best lines of the scoreboard sliding up, then the choice to try again
// (back to GrumwaldHome) or quit (the extras after a rematch, else the end of the program). Also a test
// object that nothing creates.
#pragma once

#include "runtime/instance.h"

namespace game {

// The last life's jumpscare: 47 pictures, two frames each, drawn by the manager on its overlay (this
// object's image_index is the picture); after the last it changes to the game-over room.
class oJumpscare_Grumwald : public rt::Instance {
  NG_OBJECT(oJumpscare_Grumwald, rt::Instance)

 public:
  static constexpr int kPictures = 47;
  static constexpr double kPerFrame = 0.5;  // pictures a frame

  double Frame = 0;
  NG_FIELDS(Frame)

  void on_create() override;
  void on_draw() override {}
  void on_post_draw() override;
};

class oGrumwaldGameOverSequence : public rt::Instance {
  NG_OBJECT(oGrumwaldGameOverSequence, rt::Instance)

 public:
  static constexpr double kSkippedSeconds = 2;  // a rematch or a second death starts at the second picture
  static constexpr double kBoardFrom = 3;       // seconds: the board and the remains
  static constexpr double kSlideFrom = 4.3;     // seconds: the board slides up
  static constexpr double kChoicesFrom = 8;     // seconds: the choices, and the only input read
  static constexpr double kStartOffset = 360;   // px below its place the board starts
  static constexpr int kLeaveFrames = 90;       // from confirm to the room change
  static constexpr int kBoardLines = 3;

  double Timer = 0;  // seconds
  bool QuitSelected = false;
  bool Transitioning = false;
  double Offset = kStartOffset;  // px
  int GuardSprites = -1;         // the remains of every guard, owned
  NG_FIELDS(Timer, QuitSelected, Transitioning, Offset, GuardSprites)

  void on_create() override;
  void on_draw() override;
  void on_alarm(int index) override;
  void on_clean_up() override;

  // The scoreboard line of an entry as the board writes it.
  static std::string board_line(const std::string& title, int score);

 private:
  void draw_board();
  void choose();
};

// Sets the sample scoreboard in place of the real one and draws nothing; its alarm, which nothing sets,
// ends the program with quit selected and otherwise goes to NightOpening. Made by no code.
class oTestObject3 : public rt::Instance {
  NG_OBJECT(oTestObject3, rt::Instance)

 public:
  bool QuitSelected = false;
  NG_FIELDS(QuitSelected)

  void on_create() override;
  void on_draw() override {}
  void on_alarm(int index) override;
};

// The scoreboard shown when the room opens without one: KVZ 25, --- 0, YOU 5.
void set_sample_scoreboard();

// Registers the jumpscare, the game-over sequence, the test object and their pictures.
void register_grumwald_game_over();

}  // namespace game
