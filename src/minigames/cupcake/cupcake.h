// Cupcake Clicker: a cupcake that scores a point a click and pays a token every fifth, while every click
// fills the night's hunger meter until the cupcake bursts; and MAX OUT!, its microgame twin, won by
// filling a meter of its own before it drains.
#pragma once

#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"

namespace game {

// "Cupcake Clicker": on global::CupcakeMeter, which its hosts reset and drain. Everything happens in the
// draw. A game made while the meter is full shows no cupcake and takes no click.
class oMinigame_CupcakeClicker : public oMinigameParent {
  NG_OBJECT(oMinigame_CupcakeClicker, oMinigameParent)

  int Score = 0;            // clicks in this game
  double Shake = 0;         // pixels of jitter
  double CupcakeSize = 1;   // its scale; 0 when the meter was full at creation
  double CupcakeAngle = 0;  // degrees
  double CupcakeY = 0, CupcakeYSpeed = 0;
  int AnimFrame = 0;   // frames since creation
  int BlinkFrame = 0;  // the start of the next blink
  NG_FIELDS(Score, CupcakeSize)

  void on_create() override;
  void on_draw() override;

  // The face drawn this frame: 0 open, 1 and 2 a blink, 3 a bite or the burst.
  int face() const { return face_; }

 protected:
  // The meter this game fills (0 to 1).
  virtual double& meter();
  // What a click adds to it.
  virtual double click_fill() const { return 1.0 / 30; }
  // True when this frame brings a click.
  virtual bool clicked() const;
  // A click taken: its token and records, before the meter moves.
  virtual void score_click();
  // The meter just filled.
  virtual void filled();
  // After the click of the frame: the game's own drain.
  virtual void drain() {}
  // The texts at the top.
  virtual void draw_texts() const;

 private:
  void play_frame();
  void step_face();

  int face_ = 0;
};

// "MAX OUT!": a do-it turn on the monitor stage, the same at every level and speed: won when its own
// meter (a tenth a click, draining 0.002 a frame) fills.
class oMicrogame_CupcakeClicker : public oMinigame_CupcakeClicker {
  NG_OBJECT(oMicrogame_CupcakeClicker, oMinigame_CupcakeClicker)

  double CupcakeMeter = 0;
  NG_FIELDS(CupcakeMeter)

  void on_create() override;

 protected:
  double& meter() override { return CupcakeMeter; }
  double click_fill() const override { return 0.1; }
  bool clicked() const override;
  void score_click() override;
  void filled() override;
  void drain() override;
  void draw_texts() const override {}

 private:
  MicrogameTurn turn_;
};

void register_cupcake();

}  // namespace game
