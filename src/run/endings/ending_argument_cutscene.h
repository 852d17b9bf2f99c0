// The argument before the credits, in room EndingArgumentScene after the talk with Mirabey. On creation
// the route becomes the ultimate one (4), a fade lifts the dialogue box's darkening over six seconds and
// the box opens "EndingArgument" (an addon guard's own script first). The picture is silent for 120
// frames, the voices rise to 0.1 over the next 120, then the layered picture pans down over 360 frames
// until the hooded man (left) and the white rabbit (right) stand in view, the voices rising to full.
// The scene's pages turn the two figures (brevin_switch, marrit_switch); the left and right actions turn
// them too. Its last page sets Transitioning and Timer 179.5: a curtain crosses in 30 frames, covering
// the screen at its middle, when the second picture (the view back up from the street) takes over and
// pans up over 359 frames while the voices sink; a music box plays, the voices fall silent by Timer -60,
// a black cover rises over 180 frames and 60 frames later the credits roll.
//
// The host sets the gains of the talk blips and its two ambiences every frame (a gain a page sets lasts
// one frame); it gives the six sounds their full gain back when it ends, so that the talk blips of later
// scenes are heard.
#pragma once

#include "runtime/instance.h"

namespace game {

class oEndingArgumentCutscene : public rt::Instance {
  NG_OBJECT(oEndingArgumentCutscene, rt::Instance)

 public:
  static constexpr double kDefaultSquish = -0.04;  // the impulse of a turn
  static constexpr double kStartTimer = -120;
  static constexpr double kTurnedTimer = 180;  // the pan's end, and the curtain's full angle
  static constexpr double kCurtainStep = 6;    // degrees a frame
  static constexpr double kFadeFrames = 180;   // the black cover's rise
  static constexpr double kCreditsDelay = 60;  // frames of full black before the credits

  double PanPercent = 0;
  double Timer = kStartTimer;
  double TransitionPercent = 0;
  double TransitionTimer = 0;
  bool Transitioning = false;
  int MarrSprite = 0;
  double MarrSquish = 1, MarrSquishSpeed = 0;
  int TavikSprite = 0;
  double TavikSquish = 1, TavikSquishSpeed = 0;
  double Fadeout = 0;
  double VoiceVolume = 0;
  NG_FIELDS(PanPercent, Timer, TransitionPercent, TransitionTimer, Transitioning, MarrSprite, MarrSquish,
            MarrSquishSpeed, TavikSprite, TavikSquish, TavikSquishSpeed, Fadeout, VoiceVolume)

  // The left figure's next picture, with a squash impulse.
  void brevin_switch(double impulse = kDefaultSquish);
  // The right figure's next picture, with a squash impulse.
  void marrit_switch(double impulse = kDefaultSquish);

  // What the last draw showed: the first and the second picture, the curtain's left edge, and the frames
  // of the two figures (their picture numbers wrapped round their sprites' frames).
  struct Shown {
    bool first = false, second = false;
    double curtain = -1000;
    int left_frame = 0, right_frame = 0;
  };
  const Shown& shown() const { return shown_; }

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

 private:
  void draw_first_picture();
  void draw_second_picture();
  void draw_curtain();
  void set_gains() const;
  Shown shown_;
};

// Registers the type.
void register_ending_argument_cutscene();

}  // namespace game
