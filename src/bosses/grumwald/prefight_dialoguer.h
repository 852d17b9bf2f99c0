// The pre-fight dialoguer of GrumwaldHome, oGrumwaldPrefightDialoguer: until the final boss's manager
// exists it keeps the dialogue "GrumwaldFightOpener" open (whose last page makes the manager and the
// cycle's pause). Once the manager exists it leaves the screen to the manager and removes itself: at
// once on a return between microgames, so no dialogue opens then.
#pragma once

#include "runtime/instance.h"

namespace game {

class oGrumwaldPrefightDialoguer : public rt::Instance {
  NG_OBJECT(oGrumwaldPrefightDialoguer, rt::Instance)

 public:
  void on_create() override;
  void on_draw() override;
};

void register_grumwald_prefight_dialoguer();

}  // namespace game
