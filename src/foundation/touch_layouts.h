// The three objects that rearrange the touch buttons for the boss fights that need another layout:
// placed by rooms, they park buttons out of play or bring the platformer's buttons in.
#pragma once

#include "runtime/instance.h"

namespace game {

// In its first step: with the final boss's manager about, parks the menu's arrows, its confirm button and
// the pause button at (-999, -999); then it goes.
class obj_mobile_brindlestop : public rt::Instance {
  NG_OBJECT(obj_mobile_brindlestop, rt::Instance)
  void on_step() override;
  void on_draw() override {}
};

// Every step while the platformer's player exists: keeps the door and fan buttons parked.
class obj_nightmaremobilelol : public rt::Instance {
  NG_OBJECT(obj_nightmaremobilelol, rt::Instance)
  void on_step() override;
  void on_draw() override {}
};

// Every step: while the platformer's player exists, brings the location's left, right and space
// buttons to the platformer's places; without it, parks left and right and shows space small.
class obj_mobile_idk : public rt::Instance {
  NG_OBJECT(obj_mobile_idk, rt::Instance)
  void on_step() override;
  void on_draw() override {}
};

// Registers the three.
void register_touch_layouts();

// The platformer guard lives above the foundation: the boss fights hand over the test of whether one
// exists. Without it the platformer's layout never shows.
void set_platformer_guard_test(bool (*exists)());

}  // namespace game
