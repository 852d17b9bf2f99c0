// The 3D microgames' camera: creation, the step and the mirrored view.
#include "bosses/grumwald/grumwald_maze_camera.h"

#include <cmath>
#include <string>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "freeroam/camera/camera_hooks.h"
#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sCamera3DMazeMask{"sCamera3DMazeMask"};

constexpr double kStartHeading = 90;

double window_centre_x() {
  return rt::window_get_x() + std::round(rt::window_width() / 2.0);
}

double window_centre_y() {
  return rt::window_get_y() + std::round(rt::window_height() / 2.0);
}

}  // namespace

void oCamera3DMaze_Grumwald::on_create() {
  for (const oCamera3DMaze* other : rt::instances_of<oCamera3DMaze>())
    if (other != this) {
      rt::instance_destroy(this);
      return;
    }
  rt::World& world = rt::World::get();
  world.app_surface_auto_draw = false;
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  mask_index = sCamera3DMazeMask;
  CameraRotationH = CameraRotationHTarget = kStartHeading;
  CameraRotationV = CameraRotationVTarget = 0;
  CameraX = x;
  CameraY = y;
  CameraZ = 32;
  CameraXTo = x;
  CameraYTo = y - 32;
  CameraZTo = 32;
  LockOnTarget = rt::noone;
  Palettes = palette_copy(kPaletteRows);
  CurrentPalette = kGreys;
  CustomHeight = player_height();
  CustomSneakHeight = player_sneak_height();
  create_location_reticle(*this);
  // Mouse look reads the pointer's offset from the window's centre: the pointer starts there, so that
  // wherever the cycle left it the first free frame does not throw the view round.
  if (rt::window_has_focus()) rt::display_mouse_set(window_centre_x(), window_centre_y());
  // The view goes before the geometry's draws and the UI surface before anything paints on it.
  world.set_runs_first(this, rt::Ev::Draw);
  claim_compositor(this);
}

void oCamera3DMaze_Grumwald::on_step() {
  crouching_ = (input_check(slot::Sneak) && !locked()) || rt::place_meeting<oMazeWallParent>(*this, x, y);
  if (rt::window_has_focus() && !locked())
    look_with_mouse(mouse_strength(setting(settings_page::kGameplay, kMouseSensitivity)));
  walk_and_aim();
}

void oCamera3DMaze_Grumwald::on_draw() {
  const int dw = rt::display_get_width(), dh = rt::display_get_height();
  // Negative: the picture is mirrored sideways, as in the locations.
  const double aspect = -(dw > 0 && dh > 0 ? static_cast<double>(dw) / dh : 16.0 / 9.0);
  set_free_camera({CameraX, CameraY, CameraZ}, {CameraXTo, CameraYTo, CameraZTo}, 1, FOV, aspect, x, y, depth,
                  CameraRotationH);
  ViewMat = rt::matrix_get(rt::matrix_view);
  ProjMat = rt::matrix_get(rt::matrix_projection);
}

void oCamera3DMaze_Grumwald::on_post_draw() {
  rt::shader_reset();
  initialize_ui_surface();
  rt::surface_reset_target();
}

void register_grumwald_maze_camera() {
  rt::register_type<oCamera3DMaze_Grumwald>();
}

}  // namespace game
