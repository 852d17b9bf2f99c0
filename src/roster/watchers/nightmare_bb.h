// Nightmare BB: may pop up on the camera the monitor is raised to or switched to, and must be punched
// a number of times, anywhere in the camera picture, before its few seconds run out.
#pragma once

#include "roster/contract.h"

namespace game {

class oNightmareBB : public RosterObject {
  NG_OBJECT(oNightmareBB, RosterObject)
 public:
  // The camera picture in GUI space, where a click punches: [240, 640) x [32, 332).
  static constexpr double kPictureLeft = 240, kPictureTop = 32, kPictureRight = 640, kPictureBottom = 332;

  bool Active = false;     // out on a camera
  int Camera = 0;          // the camera it showed up on
  int PreviousCamera = 0;  // the camera shown at the last check
  int HitsLeft = 10;       // punches still needed
  double Shakiness = 0;    // shake of its picture after a punch
  double Height = 0;       // its flight out of the picture after the last punch
  double HeightSpeed = 0;
  bool WaitForFlip = false;  // the monitor was down since its last visit...
  bool CanSpawn = false;     // ...so it may show up once more
  NG_FIELDS(Active, Camera, PreviousCamera, HitsLeft, Shakiness, Height, HeightSpeed, WaitForFlip, CanSpawn)

  oNightmareBB();

  // Punches needed at level ai: round(3 -> 8 by level).
  static int hits_at(int ai);
  // Seconds out that kill at level ai: 10 -> 3 by level.
  static double time_at(int ai) { return 10 + (3.0 - 10) * ai / 20; }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  void check();
  void show_up();
  void punch();
  bool on_its_camera() const;
};

}  // namespace game
