// Rufflin: hides, unseen, on a random camera; every switch between cameras makes it bark from where its
// camera lies on the map, and each switch costs a second of the time the guard has to shock it.
#pragma once

#include "roster/contract.h"

namespace game {

class oRufflin : public RosterObject {
  NG_OBJECT(oRufflin, RosterObject)
 public:
  int CurrentCam = 1;                       // its camera
  int LastCam = 1;                          // the camera shown at the last frame
  double CurrentCamX = 0, CurrentCamY = 0;  // the map position of its camera's button
  double ClickedCamX = 0, ClickedCamY = 0;  // and of the camera just switched to
  bool Active = false;                      // out and hunting
  double WaitTime = 999;                    // seconds until it comes out; exactly 0 while it hunts
  double KillTimer = 999;                   // seconds left to find it; 999 when not hunting
  double Randomizer = 1;                    // factor of the wait
  double ShockTimer = 0;                    // seconds of the shock left
  double Offset = 1;                        // slide of its picture: 1 out of view, 0 in place
  double OffsetSpeed = 0;
  double Shake = 0;  // wobble of its picture after a shock
  double ShakeSpeed = 0;
  NG_FIELDS(CurrentCam, LastCam, CurrentCamX, CurrentCamY, ClickedCamX, ClickedCamY, Active, WaitTime,
            KillTimer, Randomizer, ShockTimer, Offset, OffsetSpeed, Shake, ShakeSpeed)

  oRufflin();

  // Seconds of its wait at level ai and factor r: (120 -> 30 by level) x r.
  static double spawn_time(int ai, double r) { return (120 + (30.0 - 120) * ai / 20) * r; }
  // Seconds the guard has to find it at level ai: 60 -> 25 by level.
  static double find_time(int ai) { return 60 + (25.0 - 60) * ai / 20; }
  // A bark's gain for the distance between the two cameras' buttons: 0.5 + 50 / max(distance, 25).
  static double bark_gain(double distance);

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  // The bark for a switch to camera shown, heard from where its camera's button lies from the dog's.
  void bark(int shown);
  // A frame's bark on a switch between cameras (none while it waits or is shocked) and its picture's
  // easing and shake.
  void bark_and_sway(bool shocked);

 private:
  void come_out();
};

}  // namespace game
