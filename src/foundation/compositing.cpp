// The UI surface, its three functions, the stand-alone compositor and the shader unit's globals.
#include "foundation/compositing.h"

#include "foundation/palettes.h"
#include "foundation/test_objects.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

int UISurface = -1;
int MinigameSurface = -1;
int ColorMode = 0;
bool GoGreen = false;
double FogStart = 0;
double Fog = 512;

}  // namespace global

namespace game {

namespace {

// The handle in UISurface names the UI surface only while it exists at the UI size: a lost surface's
// handle must not be taken for whatever surface the device hands out next.
bool ui_surface_ok() {
  int s = global::UISurface;
  return s >= 0 && s != rt::application_surface() && rt::surface_exists(s) &&
         rt::surface_get_width(s) == kUiWidth && rt::surface_get_height(s) == kUiHeight;
}

void ensure_ui_surface() {
  if (ui_surface_ok()) return;
  // A 2D surface, whatever a 3D view last asked of new surfaces.
  bool no_depth = rt::surface_get_depth_disable();
  rt::surface_depth_disable(true);
  global::UISurface = rt::surface_create(kUiWidth, kUiHeight);
  rt::surface_depth_disable(no_depth);
}

}  // namespace

void initialize_ui_surface() {
  ensure_ui_surface();
  // Already the target: this frame's picture is being painted, so it must not be started again.
  if (rt::surface_get_target() == global::UISurface) return;
  rt::surface_set_target(global::UISurface);
  int app = rt::application_surface();
  // An opaque world image drawn over transparent black is the world image itself: a copy gives the same
  // picture, and leaves the UI surface known to be opaque (so it reaches the screen unblended).
  if (rt::surface_is_opaque(app) && rt::surface_get_width(app) == kUiWidth &&
      rt::surface_get_height(app) == kUiHeight) {
    rt::surface_copy(global::UISurface, 0, 0, app);
    return;
  }
  rt::draw_clear_alpha(0, 0);
  if (rt::surface_exists(app)) rt::draw_surface_ext(app, 0, 0, 1, 1, 0, kWhite, 1);
}

void set_target_to_ui() {
  ensure_ui_surface();
  rt::surface_set_target(global::UISurface);
}

void draw_filtered_screen(int tint) {
  if (!ui_surface_ok()) return;
  rt::draw_surface_ext(global::UISurface, 0, 0, 1, 1, 0, tint, 1);
}

void claim_compositor(rt::Instance* inst) {
  rt::World::get().set_runs_first(inst, rt::Ev::PostDraw);
}

void oScreenDrawer::on_create() {
  rt::World::get().app_surface_auto_draw = false;
  claim_compositor(this);
}

void oScreenDrawer::on_post_draw() {
  initialize_ui_surface();
  rt::surface_reset_target();
}

void oScreenDrawer::on_gui() {
  draw_filtered_screen();
}

void shader_script_init() {
  global::UISurface = -1;
  global::MinigameSurface = -1;
  global::ColorMode = 0;
  global::GoGreen = false;
  global::FogStart = 0;
  global::Fog = 512;
}

void register_compositing_types() {
  NG_GLOBAL(UISurface);
  NG_GLOBAL(MinigameSurface);
  NG_GLOBAL(ColorMode);
  NG_GLOBAL(GoGreen);
  NG_GLOBAL(FogStart);
  NG_GLOBAL(Fog);
  rt::register_type<oScreenDrawer>();
  register_palette_types();
  register_test_objects();
}

}  // namespace game
