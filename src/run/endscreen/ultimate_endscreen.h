// The ultimate route's end screen, oUltimateEndscreen: the end screen turns into it in place on route 4.
// The credits' song fades out for the ultimate one; the scene rises into place from 1080 pixels below
// along half a cosine over 360 frames (its four figures each at a speed of their own) and rests; from
// the 481st frame the end title fades in over 120 frames and confirm opens the run results window (once).
#pragma once

#include "runtime/instance.h"

namespace game {

class oUltimateEndscreen : public rt::Instance {
  NG_OBJECT(oUltimateEndscreen, rt::Instance)

 public:
  static constexpr double kStartLevel = 1080;
  static constexpr double kRisenTimer = 180, kTitleTimer = 240;

  double Timer = 0;               // grows by 0.5 a frame
  double YLevel = kStartLevel;    // how far below its resting place the scene is
  double Alpha = 0;               // the end title's opacity
  NG_FIELDS(Timer, YLevel, Alpha)

  // The rising figures: a picture, its x and the factor of its rise.
  struct Figure {
    int sprite;
    double x, factor;
  };
  static const Figure* figures(int& count);

  // The fields at their start; the song swap.
  void on_create() override;
  bool PicturesReady = false;  // the window's and the closer's pictures are made

  // The rise, the scene, the title, confirm.
  void on_draw() override;
};

void register_ultimate_endscreen();

}  // namespace game
