// The handheld's view of a level, shared by the host and the level editor: the camera that follows the
// guard inside its camera zone, and the level objects drawn around it.
#pragma once

#include "runtime/instance.h"

namespace game::level_view {

// The zone bounding the camera: the one held (lock), else the camera zone nearest the camera centre
// (cx, cy); null in a level without zones.
rt::Instance* camera_zone(rt::InstanceId lock, double cx, double cy);
// Moves the camera centre a quarter of the way to the guard's point (32 right of it), rounded and kept 80
// and 72 pixels inside the zone (when there is one).
void follow(rt::Instance& camera, const rt::Instance& guard, const rt::Instance* zone);
// Draws every level object but the zones and those without a sprite at its position plus its draw offset,
// plus (ox, oy): opaque, untinted, in no order of depth.
void draw_objects(double ox, double oy);

}  // namespace game::level_view
