// The points of the location camera's creation and step where other parts of the locations plug in:
// the interaction reticle, and the view and zone culling of the maze drawables.
#pragma once

namespace game {

class oCamera3DMaze;

// Creation: the interaction reticle the camera carries.
void create_location_reticle(oCamera3DMaze& camera);

// Creation: every maze drawable starts in view and in its zone.
void mark_maze_drawables_shown();

// The step's last part: the in-view marks of the props, the load zone under the guard (the camera's
// CurrentLoadZone) and each maze drawable's visibility. Nothing yet: the load zones fill it in.
void camera_load_zone_step(oCamera3DMaze& camera);

}  // namespace game
