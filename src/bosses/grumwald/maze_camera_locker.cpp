// The locker's step.
#include "bosses/grumwald/maze_camera_locker.h"

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/interaction_point.h"
#include "runtime/world.h"

namespace game {

// Looks the nearest point up afresh each step and copies its id and position into the camera's
// lock. If the camera or the point is missing, the lock fields keep their last values.
void o3DMaze_CameraLocker::on_step() {
  oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam) return;
  const oInteractionPoint* point = rt::instance_nearest<oInteractionPoint>(cam->x, cam->y);
  if (!point) return;
  cam->LockOnTarget = point->id();
  cam->LockX = point->x;
  cam->LockY = point->y;
  cam->LockZ = point->Height;
}

void register_maze_camera_locker() {
  rt::register_type<o3DMaze_CameraLocker>();
}

}  // namespace game
