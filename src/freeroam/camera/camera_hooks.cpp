// The location camera's plug-in points.
#include "freeroam/camera/camera_hooks.h"

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/random_slot.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/maze_object.h"
#include "runtime/world.h"

namespace game {

void create_location_reticle(oCamera3DMaze& camera) {
  rt::instance_create_depth<oCamera3DMaze_Cursor>(camera.x, camera.y, 4);
}

// Sets the flags on the drawables that exist when this runs; one created afterwards keeps its own
// initial values.
void mark_maze_drawables_shown() {
  for (oMaze_Object* o : rt::instances_of<oMaze_Object>()) {
    o->InView = true;
    o->InZone = true;
  }
}

void camera_load_zone_step(oCamera3DMaze& camera) {
  update_load_zones(camera);
}

void oCamera3DMaze::randomize_animatronics() {
  // The game:: prefix is required: inside the class the bare name finds this member, which takes
  // no argument, and hides the free function.
  game::randomize_animatronics(location_);
}

}  // namespace game
