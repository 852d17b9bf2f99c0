// The opening of the salvage boss fight, oSalvageOpener_Manager: made by the night controller on the
// fight's night, it keeps the office tools locked and the office cold while the scene at the window plays,
// clears four animatronics out of the office, and shows the "Skip" button. A retry, a rematch or a click on
// the button starts the fight at once; otherwise the scene's last part does.
#pragma once

#include "runtime/instance.h"

namespace game {

class oSalvageOpener_Manager : public rt::Instance {
  NG_OBJECT(oSalvageOpener_Manager, rt::Instance)

  // The Skip button's top edge in the UI space: it slides up from the bottom edge to kSkipTop.
  static constexpr double kSkipLeft = 280, kSkipWidth = 80, kSkipHeight = 24, kSkipTop = 336;
  double PhoneButtonY = 360;
  NG_FIELDS(PhoneButtonY)

  void on_create() override;     // the scene's first part
  void on_step() override;       // the locks; leaves once the fight controller exists
  void on_post_draw() override;  // Marrit's subtitles, the skip, then the button
  void on_draw() override {}

  // Every sound stops, the fight starts and the scene's parts go (with their wall sprites).
  void skip();
};

void register_salvage_opener();

}  // namespace game
