/*
 * Makes the platformer's level types known to the runtime in one call, then registers their art
 * and installs a test for the touch layer. The types are only named here; their behaviour sits in
 * their own handlers. The installed test captures nothing and looks for a guard each time it is
 * asked, so it follows the guard's coming and going without being told.
 */
#include "bosses/platformer/level/level_types.h"

#include "bosses/platformer/level/art/level_art.h"
#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_bridge.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_checkpoint.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_falling_platform.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level/mtd_hoppail.h"
#include "bosses/platformer/level/mtd_moving_platform.h"
#include "bosses/platformer/level/mtd_moving_spike.h"
#include "bosses/platformer/level/mtd_puff.h"
#include "bosses/platformer/level/mtd_respawner.h"
#include "bosses/platformer/level/mtd_spike.h"
#include "bosses/platformer/level/mtd_spike_block.h"
#include "bosses/platformer/level/mtd_spike_sb.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "foundation/touch_layouts.h"
#include "runtime/world.h"

namespace game {

void register_merrytide_level() {
  // Parents come before the types derived from them: the family root, then the wall and physics
  // parents, then the pieces, with oMTD_Wall ahead of the platforms and the pot that extend it.
  rt::register_type<oMerrytideObject>();
  rt::register_type<oMTD_WallParent>();
  rt::register_type<oMTD_PhysicsObject>();
  rt::register_type<oMTD_Wall>();
  rt::register_type<oMTD_Bridge>();
  rt::register_type<oMTD_CamZone>();
  rt::register_type<oMTD_Spike>();
  rt::register_type<oMTD_SpikeSB>();
  rt::register_type<oMTD_SpikeBlock>();
  rt::register_type<oMTD_MovingSpike>();
  rt::register_type<oMTD_MovingPlatform>();
  rt::register_type<oMTD_FallingPlatform>();
  rt::register_type<oMTD_Sprocklet>();
  rt::register_type<oMTD_Hoppail>();
  rt::register_type<oMTD_Checkpoint>();
  rt::register_type<oMTD_CutsceneZone>();
  rt::register_type<oMTD_Puff>();
  rt::register_type<oMTD_Respawner>();
  rt::register_type<oMTD_Guard>();
  register_merrytide_level_art();
  // The touch layer sits below the boss fights: it asks through this whether the platformer is played.
  set_platformer_guard_test([] { return rt::instance_exists<oMTD_Guard>(); });
}

}  // namespace game
