// The night-length selector: six lengths from "1 Min." to "6 Min.", each entry [label, speed-up]. Every
// entry into the menu starts it at "6 Min."; the chosen length's speed-up is global::NightSpeedup.
#pragma once

#include "frontend/customnight/custom_night_selector.h"

namespace game {

class oCustomNightDurationSelector : public oCustomNightSelector {
  NG_OBJECT(oCustomNightDurationSelector, oCustomNightSelector)
 public:
  void on_create() override;

 protected:
  double home_y() const override;
  int first_frame() const override { return 0; }
  void apply(const rt::Value& speedup) override;
};

}  // namespace game
