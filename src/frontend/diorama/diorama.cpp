// The diorama's registration table, one line per family.
#include "frontend/diorama/diorama.h"

#include "frontend/diorama/arcade.h"
#include "frontend/diorama/art/diorama_art.h"
#include "frontend/diorama/art/scenery_art.h"
#include "frontend/diorama/building_exterior.h"
#include "frontend/diorama/frames.h"
#include "frontend/diorama/furniture.h"
#include "frontend/diorama/play_props.h"
#include "frontend/diorama/polar_props.h"
#include "frontend/diorama/scenery.h"
#include "frontend/diorama/showstage.h"
#include "frontend/diorama/signs.h"
#include "frontend/diorama/surfaces.h"
#include "frontend/diorama/title_object_parent.h"
#include "frontend/diorama/title_tv.h"

namespace game {

// Calls each family's own register function in turn, the prop parent first and the pictures drawn
// in code last. The polar props and the building exterior also read their data tables here, so
// that loading is done before the first draw. A new family needs its own line in this list.
void register_diorama() {
  register_title_object_parent();
  register_furniture();
  register_play_props();
  register_showstage();
  register_frames();
  register_surfaces();
  register_title_tv();
  register_arcade();
  register_signs();
  register_polar_props();
  register_building_exterior();
  register_scenery();
  register_diorama_art();
  register_scenery_art();
}

}  // namespace game
