// The 3D microgames' camera: creation, the step and the mirrored view.
#include "bosses/grumwald/grumwald_maze_camera.h"

#include <algorithm>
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
#include "runtime/audio/audio.h"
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
const rt::SoundRef sfxBump{"sfxBump"};

constexpr double kStartHeading = 90;
constexpr double kPitchLimit = 89;
constexpr double kDamping = 0.85;
constexpr double kArrowTurn = 0.5;
constexpr double kBob = 8;
constexpr double kBobStep = 9;
constexpr double kFootstepPhase = 90;
constexpr double kNoise = 512;
constexpr double kEase = 5;
constexpr double kDefaultHeight = 48, kDefaultSneakHeight = 16;

// A guard property as a number clamped into [lo, hi], or the default when it is missing or no number.
double guard_number(const char* key, double fallback, double lo, double hi) {
  const nlohmann::json v = get_guard_property(std::string(key), nlohmann::json(fallback), global::Guard);
  const double n = v.is_number() ? v.get<double>() : fallback;
  return std::clamp(std::isfinite(n) ? n : fallback, lo, hi);
}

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
  CustomHeight = guard_number("player_height", kDefaultHeight, 16, 80);
  CustomSneakHeight = guard_number("player_sneak_height", kDefaultSneakHeight, 8, 24);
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
  CameraRotationVTarget = std::clamp(CameraRotationVTarget, -kPitchLimit, kPitchLimit);
  turn();
  const double w = crouching_ ? 0.25 : input_check(slot::Sprint) ? 1 : 0.5;
  Frame = std::fmod(Frame, 180);
  double sideways = 0, lengthwise = 0;
  if (!locked()) {
    sideways = (input_check(slot::Right) ? 1 : 0) - (input_check(slot::Left) ? 1 : 0);
    lengthwise = (input_check(slot::Down) ? 1 : 0) - (input_check(slot::Up) ? 1 : 0);
  }
  const bool moving = sideways != 0 || lengthwise != 0;
  SpeedTurn += -kArrowTurn *
               ((rt::keyboard_check(rt::vk::left) ? 1 : 0) - (rt::keyboard_check(rt::vk::right) ? 1 : 0));
  move(w, sideways, lengthwise);
  CameraRotationH += SpeedTurn;
  SpeedX *= kDamping;
  SpeedY *= kDamping;
  SpeedTurn *= kDamping;
  const double bobbing = setting(settings_page::kGameplay, kViewBobbing);
  const double z = HeightOffset + std::abs(rt::dsin(Frame)) * kBob * w * bobbing;
  if (moving || Frame != 0) Frame += kBobStep;
  if (moving && Frame == kFootstepPhase)
    rt::audio_play_sound(sfxBump, 1, false, w, 0, rt::random_range(0.5, 0.6) * kDefaultHeight / CustomHeight);
  CameraRotationV = std::clamp(CameraRotationV, -kPitchLimit, kPitchLimit);
  CameraX = x;
  CameraY = y;
  CameraZ = z;
  const auto at = look_ahead_point(x, y, z, CameraRotationH, CameraRotationV);
  CameraXTo = at[0];
  CameraYTo = at[1];
  CameraZTo = at[2];
  HeightOffset += ((crouching_ ? CustomSneakHeight : CustomHeight) - HeightOffset) / kEase;
  if (rt::keyboard_check(rt::vk::up)) HeightOffset += 1;
  if (rt::keyboard_check(rt::vk::down)) HeightOffset -= 1;
  Loudness = moving ? kNoise * w * w : 0;
  if (!rt::instance_exists<oTextBox>()) LockOnTarget = rt::noone;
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
