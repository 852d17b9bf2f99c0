// The golden bear's defeat at 6 AM of the last stage, oGrumwald_EndingScare: the night controller makes it
// once the stage is scored. The lights flicker and go out, the bear's last animation plays over the dark
// office with its sounds, and at its end the night is won (win_night) and the scene's pause object goes.
// The clock stays at 5:59 meanwhile, and the office's heat can no longer kill.
#pragma once

#include "runtime/instance.h"

namespace game {

class oGrumwald_EndingScare : public rt::Instance {
  NG_OBJECT(oGrumwald_EndingScare, rt::Instance)

 public:
  static constexpr double kStart = -120;      // steps of lights going out before the animation
  static constexpr double kDark = -60;        // the flicker ends here
  static constexpr double kSlowUntil = 25;    // frames 0 to 24 take four steps each, the rest two
  static constexpr double kLastFrame = 109;   // the night is won on reaching it
  static constexpr double kHeldClock = 359;

  double Frame = kStart;
  NG_FIELDS(Frame)

  void on_create() override;
  void on_draw() override {}
  // The darkness, the animation and its sounds, drawn into the UI surface.
  void on_post_draw() override;
  void on_clean_up() override;

 private:
  bool won_ = false;
};

void register_grumwald_ending_scare();

}  // namespace game
