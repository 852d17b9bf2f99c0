// CLOSE!: a do-it turn of the boss's chain on the screen room: three advert pop-ups, each with a dancing
// little bear, still, sliding straight or diagonally by level and bouncing off the screen's edges, all to
// be shut by their close boxes.
#pragma once

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

// The turn: makes the three pop-ups and wins once none is left.
class oMicrogame_Pippit : public rt::Instance {
  NG_OBJECT(oMicrogame_Pippit, rt::Instance)
 public:
  static constexpr int kPopups = 3;
  // Where a pop-up's top-left corner may start: 0 to these, whole pixels.
  static constexpr int kMaxStartX = 436, kMaxStartY = 232;
  // The pop-ups' speed at the chain's speed 1, in pixels per frame.
  static constexpr double kSpeed = 2;

  void on_create() override;
  void on_step() override;

  bool decided() const { return turn_.decided(); }

 private:
  MicrogameTurn turn_;
};

// One advert window with its close box (the 16 x 14 box at (182, 6) of the window, widened by 4 pixels
// on every side, right and bottom edges outside) and the bear dancing at its bottom left.
class oPopupGrumwald : public rt::Instance {
  NG_OBJECT(oPopupGrumwald, rt::Instance)
 public:
  static constexpr double kCloseLeft = 178, kCloseRight = 202, kCloseTop = 2, kCloseBottom = 24;

  int Ad = 0;               // the frame of the advert sheet
  int PippitAnimation = 0;  // which of the two dances
  double PippitFrame = 0;   // the dance's clock, wrapping at 60
  double Direction = 0;     // degrees
  double XSpeed = 0, YSpeed = 0;
  NG_FIELDS(Ad, PippitAnimation, PippitFrame, Direction, XSpeed, YSpeed)

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // True when a GUI point is on the widened close box.
  bool on_close_box(double gx, double gy) const;

 private:
  void move();
};

// Bounces a window of size (w, h) inside the 640 x 360 screen, each axis apart: a move that would reach
// the far edge or fall below 0 sets the window flush against that edge and reverses its speed on that
// axis; otherwise the window moves by its speed.
void bounce_in_screen(double& x, double& y, double& xspeed, double& yspeed, double w, double h);

// Registers both.
void register_close_popups();

}  // namespace game
