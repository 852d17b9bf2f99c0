// The wipe transition: a black band that sweeps in from the right, changes room under full cover and
// sweeps out over the new room. Creating one saves the run on a numbered night, whatever the room it
// goes to, so that Continue after a quit during the wipe resumes at the location intro screen.
//
// To change room through it, create one (any position and depth) and, for a room other than the
// intro screen, set Destination right after, in the same action: the save has already happened by then.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oTransitionMinigame : public rt::Instance {
  NG_OBJECT(oTransitionMinigame, rt::Instance)

 public:
  // The frame the room changes in, and how far left the band goes before it is gone.
  static constexpr int kChangeFrame = 120;
  static constexpr double kGoneX = -1920;

  double XPosition = 640;  // the band's left edge on the screen; off the right edge at first
  int Frame = 0;           // GUI draws since creation
  std::string Destination = "MinigameStartup";
  int Color = 0;  // the band's tint: black
  NG_FIELDS(Frame, XPosition, Destination)

  void on_create() override;
  // The band, then the step: ease in (frames 0 to 59), change room (120), slide out (121 on).
  void on_gui() override;

 private:
  void draw_band(double x) const;
};

// Starts a wipe to a room; "" keeps the default (the intro screen, or the custom-night menu on a
// custom night, which the wipe picks itself). Returns the wipe.
oTransitionMinigame* start_wipe(const std::string& destination = "");

// Registers the wipe, its art and its fields.
void register_transition_minigame();

}  // namespace game
