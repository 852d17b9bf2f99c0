// What the ending scenes ask of the ending rooms' hosts, which other parts of the game build: the
// argument's two figures change picture, and the reveal's Mirabey changes picture. The hosts implement
// these; the scenes find them by type (the closer's expressions are CloserCalls, beside the box).
#pragma once

namespace game {

// The argument's host: the right (Marrit's) or the left (Brevin's) figure shows its next picture with
// a squish impulse.
class ArgumentCalls {
 public:
  static constexpr double kDefaultSquish = -0.04;
  virtual ~ArgumentCalls() = default;
  virtual void marrit_switch(double squish) = 0;
  virtual void brevin_switch(double squish) = 0;
};

// The reveal's host: Mirabey's picture n (0 to 2) with a squash impulse.
class MirabeyCalls {
 public:
  virtual ~MirabeyCalls() = default;
  virtual void switch_mirabey_sprite(int n) = 0;
};

}  // namespace game
