// The two test views of the handheld screen.
#include "minigames/test_views.h"

#include <cmath>

#include "bosses/grumwald/grumwald_manager.h"
#include "foundation/compositing.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sMicrogameBorder{"sMicrogameBorder"};
constexpr double kBossWindowX = 160, kBossWindowY = 36, kBossWindowScale = 2;
constexpr int kTestWidth = 320, kTestHeight = 288;

}  // namespace

// ---- oTestTobbMinigameDrawer ----

void oTestTobbMinigameDrawer::on_create() {
  // The instance draws just the screen and its border, so the room's own image has to reach the
  // window by the automatic draw.
  rt::World::get().app_surface_auto_draw = true;
}

void oTestTobbMinigameDrawer::on_step() {
  if (rt::instance_exists<oGrumwaldManager>()) rt::instance_destroy(this);
}

void oTestTobbMinigameDrawer::on_gui() {
  // These repeat the place and scale of the draw below; change both together, or the published
  // window no longer matches the picture.
  global::MinigameWindowX = kBossWindowX;
  global::MinigameWindowY = kBossWindowY;
  global::MinigameWindowScale = kBossWindowScale;
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  if (rt::surface_exists(global::MinigameSurface))
    rt::draw_surface_ext(global::MinigameSurface, kBossWindowX, kBossWindowY, kBossWindowScale,
                         kBossWindowScale, 0, rt::c_white, 1);
  // Drawn last so that the border lies over the screen's edges; it shows even while there is no
  // surface.
  rt::draw_sprite(sMicrogameBorder, 0, 0, 0);
}

// ---- oTestCamera ----

void oTestCamera::on_create() {
  CameraX = std::round(x);
  CameraY = std::round(y);
  rt::platform::window_set_size(kTestWidth, kTestHeight);
}

void oTestCamera::on_step() {
  const rt::RoomDef& room = rt::World::get().room();
  // With a centre of 160, a camera at 0 moves to 20, then 37.5 rounds to 38. A step under half a
  // pixel rounds away, so from below it rests at 157.
  CameraX = std::round(CameraX + (room.width / 2 - CameraX) / 8);
  CameraY = std::round(CameraY + (room.height / 2 - CameraY) / 8);
}

void oTestCamera::on_draw_begin() {
  // The eye at depth -10 with clip planes 1 and 32000 sees depths from -9 to 31990.
  rt::matrix_set(rt::matrix_view,
                 rt::matrix_build_lookat(CameraX, CameraY, -10, CameraX, CameraY, 0, 0, 1, 0));
  rt::matrix_set(rt::matrix_projection, rt::matrix_build_projection_ortho(kTestWidth, kTestHeight, 1, 32000));
}

void oTestCamera::on_gui() {
  // At scale 1 from the corner, window and screen coordinates are the same.
  global::MinigameWindowX = 0;
  global::MinigameWindowY = 0;
  global::MinigameWindowScale = 1;
  if (rt::surface_exists(global::MinigameSurface))
    rt::draw_surface_ext(global::MinigameSurface, 0, 0, 1, 1, 0, rt::c_white, 1);
}

void register_test_views() {
  rt::register_type<oTestCamera>();
  rt::register_type<oTestTobbMinigameDrawer>();
}

}  // namespace game
