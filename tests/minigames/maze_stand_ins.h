// Stand-ins of the final boss's 3D room while it is not built, with the names and fields its turns use:
// the room's first-person camera (it turns to its lock, cannot walk while locked, drops the lock when no
// dialogue box is left, looks at the room in 3D and shows the interface surface in the room's greys),
// and the locker that points it at the nearest point. talk_to() does what the reticle does with the
// confirm action.
#pragma once

#include <cmath>
#include <string>

#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/palettes.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace minitest {

// The room's greys, lightest to darkest, in place of the handheld's colours.
inline constexpr game::PaletteRow kMazeGreys = {15592941, 9211020, 5263440, 1579032};

// The billboard points are the game's own animatronic spots.
using game::oInteraction_Animatronic;

class oCamera3DMaze_Grumwald : public rt::Instance {
  NG_OBJECT(oCamera3DMaze_Grumwald, rt::Instance)
 public:
  double LockOnTarget = rt::noone;
  double LockX = 0, LockY = 0, LockZ = 0;
  double Direction = 90;  // degrees, 90 looking toward -y
  NG_FIELDS(LockOnTarget, LockX, LockY, LockZ, Direction)

  static constexpr double kEyeHeight = 48;

  void on_create() override {
    rt::World::get().app_surface_auto_draw = false;
    game::claim_compositor(this);
  }
  bool locked() const { return LockOnTarget != rt::noone; }
  // A step taken toward a point: refused while locked.
  bool walk(double dx, double dy) {
    if (locked()) return false;
    x += dx;
    y += dy;
    return true;
  }
  void on_step() override {
    if (!rt::instance_exists<game::oTextBox>()) LockOnTarget = rt::noone;
    if (!locked()) return;
    const double want = rt::radtodeg(std::atan2(-(LockY - y), LockX - x));
    double d = std::fmod(want - Direction + 540, 360) - 180;
    Direction += d / 4;
  }
  // The view and projection of the frame being drawn.
  rt::Matrix view() const {
    const double lx = x + 100 * rt::dcos(Direction), ly = y - 100 * rt::dsin(Direction);
    return rt::matrix_build_lookat(x, y, kEyeHeight, lx, ly, kEyeHeight, 0, 0, -1);
  }
  static rt::Matrix projection() {
    return rt::matrix_build_projection_perspective_fov(70, 640.0 / 360, 1, 4000);
  }
  void on_draw() override {
    // The room's darkest shade, which its greys turn to their darkest.
    rt::draw_clear(game::base_shade::kDarkest);
    rt::matrix_set(rt::matrix_view, view());
    rt::matrix_set(rt::matrix_projection, projection());
  }
  void on_post_draw() override {
    game::initialize_ui_surface();
    rt::surface_reset_target();
  }
  void on_gui() override {
    game::set_recolour(kMazeGreys);
    game::draw_filtered_screen();
    rt::shader_reset();
  }
};

class o3DMaze_CameraLocker : public rt::Instance {
  NG_OBJECT(o3DMaze_CameraLocker, rt::Instance)
 public:
  void on_step() override {
    auto* cam = rt::instance_first<oCamera3DMaze_Grumwald>();
    if (!cam) return;
    auto* nearest = rt::instance_nearest<oInteraction_Animatronic>(cam->x, cam->y);
    if (!nearest) return;
    cam->LockOnTarget = nearest->id();
    cam->LockX = nearest->x;
    cam->LockY = nearest->y;
    cam->LockZ = nearest->Height;
  }
};

inline void register_maze_stand_ins() {
  rt::register_type<oCamera3DMaze_Grumwald>();
  rt::register_type<o3DMaze_CameraLocker>();
}

// The confirm action on a point with no dialogue box present: an ordinary box runs the point's scene and
// the camera locks on the point. Null when a box is already there.
inline game::oTextBox* talk_to(oInteraction_Animatronic* point) {
  if (rt::instance_exists<game::oTextBox>()) return nullptr;
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text(*box, point->Text);
  if (auto* cam = rt::instance_first<oCamera3DMaze_Grumwald>()) {
    cam->LockOnTarget = point->id();
    cam->LockX = point->x;
    cam->LockY = point->y;
    cam->LockZ = point->Height;
  }
  return box;
}

}  // namespace minitest
