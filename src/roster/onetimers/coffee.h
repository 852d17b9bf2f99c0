// Coffee: at its activation time a paddle duel over the whole screen. The guard's paddle follows the
// pointer; losing the ball empties the power, outlasting the opponent's returns wins.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oCoffee : public RosterObject {
  NG_OBJECT(oCoffee, RosterObject)

  // The field in UI pixels; the ball is returned on the left edge and at the right one.
  static constexpr double kTop = 16, kRight = 568, kBottom = 344, kLeft = 72;
  static constexpr double kMissLeft = -32;  // the left edge while the guard's paddle is not under the ball
  static constexpr double kReach = 48;      // how far from the ball the pointer may be and still return it
  static constexpr double kServeX = 96, kServeY = 180;

  oCoffee() : RosterObject(anim::Coffee) {}

  double ActivationTime = 5;  // game minute from which it acts; drawn at create, the schedule sets it
  double BallX = kServeX, BallY = kServeY;
  double XSpeed = 0, YSpeed = 0;  // pixels per frame
  double BunnyY = kServeY, BunnySpeed = 0;
  int Rallies = 0;        // returns made by the opponent
  double SpriteDraw = 0;  // how far the pieces are revealed, 0 to 1
  bool Cleared = false;   // the duel is over
  NG_FIELDS(ActivationTime, BallX, BallY, XSpeed, YSpeed, BunnyY, BunnySpeed, Rallies, SpriteDraw, Cleared)
  // Frame (the base's) counts seconds from -3, the countdown.

  // The ball leaves a paddle (true) or a wall: at level 21 a return sets the ball's speed by the clock;
  // the bounce sound plays either way.
  void bounce(bool paddle);
  // The opponent has made its returns (2 -> 8 by level; at level 21 only after 5:55 AM): it lets the
  // ball through.
  bool completed() const;

 protected:
  void reset() override;
  void tick() override;
  void post_draw_art() override;

 private:
  void rally();
  void end_duel();
  long frames_ = 0;  // frames since the duel began; Frame is -3 + frames_ / 60, free of drift
};

void register_coffee();

}  // namespace game
