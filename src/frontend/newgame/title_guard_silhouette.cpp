// The guard's silhouette: its picture, taken anew from the guard folders, and its rise.
#include "frontend/newgame/title_guard_silhouette.h"

#include "dialogue/addons/import_media.h"
#include "foundation/save_data.h"
#include "frontend/newgame/title_taxi.h"
#include "runtime/gfx/sprites.h"

namespace game {

void oTitleGuardSilhouette::on_create() {
  oTitleObjectParent::on_create();
  Sprite = import_guard_sprites("Silhouette");
  ImageIndex = global::Guard;
}

void oTitleGuardSilhouette::on_draw() {
  oTitleObjectParent::on_draw();
  draw_cutscene_sign(*this, Sprite, ImageIndex, Height, VerticalStretch);
  VerticalStretch += (1 - VerticalStretch) / 10;
}

void oTitleGuardSilhouette::on_clean_up() {
  if (Sprite >= 0) rt::sprite_delete(Sprite);
  Sprite = -1;
}

}  // namespace game
