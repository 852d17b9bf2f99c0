// The music selector: "Default" (the office picks by the line-up), the six custom tracks and the five
// nights' music, then the night-6 and boss tracks whose runs have been finished. Each entry is [label,
// track name]; the choice is global::CustomNightMusic and survives leaving the menu.
#pragma once

#include "frontend/customnight/custom_night_selector.h"

namespace game {

class oCustomNightMusicSelector : public oCustomNightSelector {
  NG_OBJECT(oCustomNightMusicSelector, oCustomNightSelector)
 public:
  // Builds the entries and starts at the remembered track, or at "Default" when it has no entry.
  void on_create() override;

 protected:
  double home_y() const override;
  int first_frame() const override { return 3; }
  void apply(const rt::Value& track) override;
};

}  // namespace game
