// The runner's tiles: the cells of a screen that the runner stands on, dies on or reaches, each stepping
// by the runner that exists (its speed and its x) and drawn only inside the runner's window picture.
//
// Which tiles block and which harm: walls and floors are solid; spikes, fireballs and the dragon harm;
// the fake-floor marker, the switch, the fake trophy and every strip drawn under a marker or a dragon
// are pictures the runner passes through, so a fake floor is a gap to jump and a dragon must be knocked
// down (or cleared) before its gap is jumped.
#pragma once

#include "runtime/instance.h"

namespace game {

class oPixbrat_Player;

// Every tile: it draws nothing in the room; the runner draws it into its window and removes them as one set.
class oPixbrat_Object : public rt::Instance {
  NG_OBJECT(oPixbrat_Object, rt::Instance)

  void on_draw() override {}
  // Draws the tile into the window picture (the target set by the runner).
  virtual void draw_in_window() const;

 protected:
  // The runner whose screen this is, or null.
  static const oPixbrat_Player* runner();
};

// The solid family: the runner and the spikes stop on it.
class oPixbrat_Wall : public oPixbrat_Object {
  NG_OBJECT(oPixbrat_Wall, oPixbrat_Object)
  void on_create() override;
};

class oPixbrat_Floor : public oPixbrat_Wall {
  NG_OBJECT(oPixbrat_Floor, oPixbrat_Wall)
  void on_create() override;
};

// The harmful family: touching one costs the runner a life.
class oPixbrat_Hazard : public oPixbrat_Object {
  NG_OBJECT(oPixbrat_Hazard, oPixbrat_Object)
};

// A spike hung over the run that drops, at 0.75 of the runner's speed, once the runner has passed it,
// and stops on whatever solid it meets.
class oPixbrat_SpikeTrap : public oPixbrat_Hazard {
  NG_OBJECT(oPixbrat_SpikeTrap, oPixbrat_Hazard)

  double FallSpeed = 0;
  bool Triggered = false;
  NG_FIELDS(FallSpeed, Triggered)

  void on_create() override;
  void on_step() override;

 protected:
  // True once a runner at runner_x sets the spike off.
  virtual bool sets_off(double runner_x) const { return runner_x > x + 16; }
};

// The spike that drops ahead of the runner, as it comes within 96 px.
class oPixbrat_SpikeTrap2 : public oPixbrat_SpikeTrap {
  NG_OBJECT(oPixbrat_SpikeTrap2, oPixbrat_SpikeTrap)
  void on_create() override;

 protected:
  bool sets_off(double runner_x) const override { return runner_x > x - 96; }
};

// A spike on the ground that patrols left and right between solids and the screen's sides.
class oPixbrat_SpikeTrap3 : public oPixbrat_Hazard {
  NG_OBJECT(oPixbrat_SpikeTrap3, oPixbrat_Hazard)

  double Speed = 0;  // px per frame, right first
  NG_FIELDS(Speed)

  void on_create() override;
  void on_step() override;
};

// A fireball that waits below the window and leaps out of the lava; its row sets its first delay.
class oPixbrat_Fireball : public oPixbrat_Hazard {
  NG_OBJECT(oPixbrat_Fireball, oPixbrat_Hazard)

  double Phase = 0;
  double VerticalSpeed = 0;
  NG_FIELDS(Phase, VerticalSpeed)

  void on_create() override;
  void on_step() override;
};

// The marker of a two-cell floor strip, one row below and one column right of it, that slides down out
// of the window once the runner has passed the marker.
class oPixbrat_FakeFloor : public oPixbrat_Object {
  NG_OBJECT(oPixbrat_FakeFloor, oPixbrat_Object)

  double Offset = 0;  // how far the strip has slid down
  bool Triggered = false;
  NG_FIELDS(Offset, Triggered)

  void on_create() override;
  void on_step() override;
  void draw_in_window() const override;
};

// The goal: touching it ends the runner.
class oPixbrat_Trophy : public oPixbrat_Object {
  NG_OBJECT(oPixbrat_Trophy, oPixbrat_Object)
  void on_create() override;
};

// A switch that, touched once, knocks every dragon down.
class oPixbrat_Switch : public oPixbrat_Object {
  NG_OBJECT(oPixbrat_Switch, oPixbrat_Object)

  bool Pressed = false;
  NG_FIELDS(Pressed)

  void on_create() override;
  void on_step() override;
};

// A dragon on a two-cell floor strip (drawn under it and its right neighbour) over a gap; it falls with
// its strip once the switch is pressed.
class oPixbrat_Dragon : public oPixbrat_Hazard {
  NG_OBJECT(oPixbrat_Dragon, oPixbrat_Hazard)

  double FallSpeed = 0;
  NG_FIELDS(FallSpeed)

  void on_create() override;
  void on_step() override;
  void draw_in_window() const override;
};

// A trophy look-alike drawn 16 px left of its cell; nothing happens when the runner touches it.
class oPixbrat_FakeTrophy : public oPixbrat_Object {
  NG_OBJECT(oPixbrat_FakeTrophy, oPixbrat_Object)
  void on_create() override;
};

// Registers the tile types.
void register_pixbrat_tiles();

}  // namespace game
