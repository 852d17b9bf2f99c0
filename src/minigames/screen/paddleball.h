// PADDLEBALL!: a survive turn of the boss's chain on the screen room, a paddle rally against the
// rabbit's paddle. The guard's paddle follows the pointer; a ball that gets past it loses the turn, and
// once the rabbit has made its five returns the next ball the guard sends back clears the court.
#pragma once

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_Coffee : public rt::Instance {
  NG_OBJECT(oMicrogame_Coffee, rt::Instance)
 public:
  // The court in screen pixels: its walls, the return lines at level 0 and how far both come in per
  // level, the line a missed ball is let through to, the pointer's reach and the rabbit's returns.
  static constexpr double kTop = 16, kBottom = 344, kLeftLine = 72, kRightLine = 568, kLevelStep = 48;
  static constexpr double kMissLine = -32, kReach = 48;
  static constexpr int kRabbitReturns = 5;

  double BallX = 544, BallY = 180;
  double XSpeed = -4, YSpeed = 4;  // pixels per frame
  double BunnyY = 180, BunnySpeed = 0;
  int Returns = 0;        // made by the rabbit
  bool Cleared = false;   // the ball has left the court
  double SpriteDraw = 1;  // 0 to 1: how much of each picture's height shows
  double Frame = 0;       // seconds since creation
  NG_FIELDS(BallX, BallY, XSpeed, YSpeed, BunnyY, BunnySpeed, Returns, Cleared, SpriteDraw, Frame)

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // The guard's return line and the rabbit's at this turn's level.
  double left_line() const { return kLeftLine + kLevelStep * turn_.level(); }
  double right_line() const { return kRightLine - kLevelStep * turn_.level(); }
  // True once the turn is decided (only a loss decides it).
  bool decided() const { return turn_.decided(); }

 private:
  void rally();
  void clear_court();
  void bounce(bool paddle) const;

  MicrogameTurn turn_;
  bool served_ = false;
};

void register_paddleball();

}  // namespace game
