// The title screen's row of completion stars: one filled star for each route ending held, an empty slot
// for each one still missing, and pink stars beyond the fifth for the challenges and total completion.
// They bob to the title music's beat, and so do the route characters.
#pragma once

#include "runtime/instance.h"

namespace game {

class oTitleStars : public rt::Instance {
  NG_OBJECT(oTitleStars, rt::Instance)

  double Alpha = 0;
  bool Show = false;        // set by the title camera once the intro reaches the logo
  int StarAmount = 0;       // filled stars
  int StarEmptyAmount = 0;  // empty slots after them
  double DanceFrame = -2;   // the beat clock, one a frame
  double DanceOffset = -8;  // eased toward -1 or +1 with the beat
  NG_FIELDS(Alpha, Show, StarAmount, StarEmptyAmount, DanceFrame, DanceOffset)

  // Counts the stars from the trophies held.
  void on_create() override;
  void on_draw() override {}
  // The beat, the characters' squash, the fade and the row, painted on the UI surface.
  void on_post_draw() override;

  // Whether the row is hidden: no filled star, no title menu, or the menu on another page than "Title".
  bool hidden() const;
};

// The filled and empty stars for the trophies held.
struct StarCounts {
  int filled = 0, empty = 0;
};
StarCounts title_star_counts();

}  // namespace game
