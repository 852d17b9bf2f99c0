// PLKMOIJNBU (ID 18): a glitching flat figure that materialises front left of the guard, faster the
// hotter the office is; the flashlight on it drives it back out of sight, and at full anger it kills.
#pragma once

#include <array>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oPLKMOIJNBU : public RosterObject {
  NG_OBJECT(oPLKMOIJNBU, RosterObject)
 public:
  // Where the light must point: the flat x it is seen at, and how far off still counts.
  static constexpr double kLightX = 1100, kLightReach = 256;
  static constexpr double kHiddenAnger = -0.5;
  // The direction of its picture's width in the office's 3D space, degrees.
  static constexpr double kFacing = 55;

  oPLKMOIJNBU() : RosterObject(anim::PLKMOIJNBU) {}

  double Anger = kHiddenAnger;  // visible above 0; kills at 1
  bool Flashed = false;         // the flashlight is on it this frame
  NG_FIELDS(Anger, Flashed)
  // The picture's opacity this frame (its "Alpha_Value"); 0 while hidden.
  double Alpha = 0;

  // Anger gained per frame without the light, at a level and a temperature (below 0 counts as 0).
  static double growth(int level, double temperature);
  // One glitch offset of a corner of the picture: wider the less angry it is, far wider while lit.
  double corrupt_offset() const;
  // The picture's corners this frame: both ends of its width on the plan (x1, y1, x2, y2), its top and
  // bottom height, and the left edge of the picture's half of the texture (0, or 0.5 while lit).
  struct Quad {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, top = 0, bottom = 0, u = 0;
  };
  const Quad& quad() const { return quad_; }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  void start_loops();

  Quad quad_;
  rt::SoundId loop_ = -1, fade_ = -1;
};

}  // namespace game
