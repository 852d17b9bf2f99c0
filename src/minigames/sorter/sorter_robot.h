// The robots of Circus Sorter and SORT!: a Wumbit or a Teenel that wanders the middle of the screen on
// its own countdown until it is dragged out to a side. It finds its controller by the arcade game's type,
// so the microgame twin drives it just the same.
#pragma once

#include "runtime/instance.h"

namespace game {

// The robots wander with x above kSortLeft up to kSortRight and y above kWanderTop up to kWanderBottom;
// a held robot at kSortLeft or less is sorted left, one beyond kSortRight right.
constexpr double kSortLeft = 40, kSortRight = 104, kWanderTop = 16, kWanderBottom = 120;
// A robot's countdown in frames, and the last frames of it in which it flashes.
constexpr int kRobotFrames = 480, kFlashFrom = 360;

class oCS_Wumbit : public rt::Instance {
  NG_OBJECT(oCS_Wumbit, rt::Instance)

  int Kind = -1;  // its sprite: sCS_Wumbit or sCS_Teenel
  double XSpeed = 0, YSpeed = 0;
  int Timer = kRobotFrames;
  bool Grabbed = false;
  double TickdownSpeed = 1;  // the strength of the mascot's hop it causes
  NG_FIELDS(Timer, Grabbed, XSpeed, YSpeed, TickdownSpeed)

  // Picks its kind at random, each with equal chance.
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  // Drawn by its controller, into the handheld screen.
  void on_draw() override {}

  // True for a Wumbit, which belongs on the left; a Teenel belongs on the right.
  bool wumbit() const;
  // Makes it a Wumbit or a Teenel.
  void set_kind(bool wumbit);
  // True while it is drawn a second time in the lightest colour.
  bool flashing() const;
  // Draws it at its position (rounded to whole pixels when asked).
  void draw_robot(bool whole_pixels) const;
  // Draws it a second time in the draw colour while it flashes, under the flash shader set by the caller.
  void draw_flash(bool whole_pixels) const;

 private:
  // One axis of wandering: turns back at the bounds in quarter-pixel steps, then moves.
  static void wander(double& pos, double& speed, double low, double high);
};

// Every flashing robot drawn again in the lightest colour, under the flash shader.
void draw_flashes(bool whole_pixels);

void register_sorter_robot();

}  // namespace game
