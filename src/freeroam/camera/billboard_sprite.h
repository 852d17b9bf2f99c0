// A test object of the 3D kit in the salvage locations: its own sprite as a billboard turned toward the
// camera at its position and the floor, and in the GUI a marker at the screen point 128 units above it
// through the location camera's last view and projection. No part of the game places it; test rooms do.
#pragma once

#include <array>

#include "runtime/instance.h"

namespace game {

class oBillboardSprite : public rt::Instance {
  NG_OBJECT(oBillboardSprite, rt::Instance)

 public:
  void on_create() override;
  // Its sprite through the billboard shader at (x, y, 0), at its own scale.
  void on_draw() override;
  // Frame 0 of sCupcake at the screen point of (x, y, 128); the point goes to the debug output when it
  // changes.
  void on_gui() override;

  // The screen point of the last GUI draw ([-1, -1] before one, or without a location camera).
  const std::array<double, 2>& marker() const { return marker_; }

 private:
  std::array<double, 2> marker_{-1, -1};
  bool shown_ = false;
};

}  // namespace game
