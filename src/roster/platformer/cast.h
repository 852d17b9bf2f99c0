// The platformer-boss night's cast (IDs 51 to 54): present in room Office only on that night, one of
// each, made by the night controller's boss-night start before the room's roster placement runs.
#pragma once

#include "office/view/office_box.h"
#include "runtime/instance.h"

namespace game {

// Creates one instance of each cast type at (0, 0) on layer "Room" (a type already present is skipped).
void place_platformer_cast();

// A still office part of the cast on a wall layer, painted by that DrawDepth; it waits off the plan until
// placed.
oOfficeSprite* make_cast_part(int sprite, double draw_depth, const char* layer = kLayerBehindWall);
// Puts a part (a gone one: nothing) at a plan point with its image angle and horizontal scale.
void place_cast_part(rt::InstanceId id, double x, double y, double image_angle, double xscale = 1);

}  // namespace game
