// The exit.
#include "freeroam/dazuvodezo/escape_point.h"

#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "runtime/world.h"

namespace game {

void oInteraction_Escape::on_create() {
  oInteractionPoint::on_create();
  // Saved before the move, because on_begin_step restores the exit from these fields.
  OriginalX = x;
  OriginalY = y;
  x = y = kAway;
}

void oInteraction_Escape::on_begin_step() {
  const oDazuvodezoProp* d = rt::instance_first<oDazuvodezoProp>();
  // Nothing here sends the exit away again once it has been placed.
  if (!d || !d->Activated) return;
  x = OriginalX;
  y = OriginalY;
}

}  // namespace game
