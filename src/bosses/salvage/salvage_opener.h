// The opening of the salvage boss fight, oSalvageOpener_Manager, made by the night controller on the
// fight's night. It starts the fight in its first post-draw, as the skip of a retry or a rematch does,
// and goes once the fight runs.
#pragma once

#include "runtime/instance.h"

namespace game {

class oSalvageOpener_Manager : public rt::Instance {
  NG_OBJECT(oSalvageOpener_Manager, rt::Instance)

  bool Started = false;  // start_salvage_fight was called
  NG_READ_FIELDS(Started)

  void on_step() override;       // leaves once the fight controller exists
  void on_post_draw() override;  // the skip: every sound stops and the fight starts
  void on_draw() override {}
};

void register_salvage_opener();

}  // namespace game
