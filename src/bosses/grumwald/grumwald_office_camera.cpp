// The microgames' office controller: its reset, the tools, the meters, the eased view and the HUD.
#include "bosses/grumwald/grumwald_office_camera.h"

#include <algorithm>
#include <cmath>

#include "dialogue/addons/import_media.h"
#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_pictures.h"
#include "office/night/night_state.h"
#include "office/props/doors.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "office/view/office_view.h"
#include "run/upgrade_ids.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Creation resets the office, and from then on the state of the tools lives mostly in globals.
// Each step reads the tool keys unless the guard is frozen, derives usage, power and temperature
// from the result, and last counts the tool locks down. Each draw eases the look-at point towards
// the mouse's heading, stores the room's matrices, and swaps in a flat view once the monitor is
// fully up. Clean-up releases the view's resources and stops the looping sounds.
const rt::SoundRef sfxDoor{"sfxDoor"};
const rt::SoundRef sfxMonitor{"sfxMonitor"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxFan{"sfxFan"};
const rt::SoundRef sfxMaskOn{"sfxMaskOn"};
const rt::SoundRef sfxMaskOff{"sfxMaskOff"};
const rt::SoundRef sfxFlashlightOn{"sfxFlashlightOn"};
const rt::SoundRef sfxFlashlightOff{"sfxFlashlightOff"};
const rt::SoundRef sfxError{"sfxError"};
const rt::SoundRef sfxNubbetScreech{"sfxNubbetScreech"};

constexpr double kLookAhead = 128;
constexpr double kFrozenEyeHeight = 275;  // caught, the guard looks a little up, straight ahead
constexpr double kMufflerCutoff = 600;

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

void stop(int sound) {
  if (sound >= 0) rt::audio_stop_sound(sound);
}

// Stops at exactly 0, which use_tools() compares against: a lock of 2.5 goes 1.5, 0.5, 0.
void count_locks_down() {
  auto down = [](double v) { return std::max(v - 1, 0.0); };
  ToolsRecord t = global::Tools;
  t.Camera = down(t.Camera);
  t.Doors = {down(t.Doors[0]), down(t.Doors[1])};
  t.Fan = down(t.Fan);
  t.Mask = down(t.Mask);
  t.Flashlight = down(t.Flashlight);
  global::Tools = t;
}

}  // namespace

// The power makes the easing scale with speed: speed 1 closes 1/15 of the gap, and speed 2 closes
// about 0.129, the same as two frames at speed 1.
double oCamera_GrumwaldOffice::view_ease(double speed) {
  return 1 - std::pow(14.0 / 15.0, speed);
}

// Speed 1 closes 0.2 of the gap a frame, speed 2 closes 0.36.
double oCamera_GrumwaldOffice::frozen_ease(double speed) {
  return 1 - std::pow(0.8, speed);
}

void oCamera_GrumwaldOffice::on_create() {
  rt::World::get().app_surface_auto_draw = false;  // the boss's manager shows the composed screen
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  load_night_pictures();  // what is not on the GPU yet, before the microgame's first frame
  // The fields start at the night controller's defaults; these differ or follow the position.
  BossMode = boss_mode::kNone;
  CameraX = x;
  CameraY = y;
  CameraZ = kEyeHeight;
  CameraXTo = x;
  // The first look is straight ahead, towards smaller y, the direction that heading 0 gives in
  // on_draw.
  CameraYTo = y - 32;
  CameraZTo = kEyeHeight;
  EntranceAlpha = 0;  // a microgame starts at once, with no fade-in
  reset_office_values(0);
  TokenBoxValue = global::Tokens;
  MaskImage = owns_upgrade(Upgrade::CoolGlasses) ? 1 : 0;
  Muffler = rt::AudioEffect::lowpass(kMufflerCutoff, 0.7071);
  FaceSprites = import_guard_sprites("Reflection");
  MaskSprite = initialize_mask_sprites();
  // The main bus outlives the room, so an effect left in this slot would muffle the new microgame.
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
}

void oCamera_GrumwaldOffice::use_tools() {
  const bool laser_doors = rt::instance_exists<oLaserDoor>();
  for (int side = 0; side < 2; ++side) {
    if (!input_check_pressed(side == 0 ? slot::LeftDoor : slot::RightDoor)) continue;
    const size_t s = static_cast<size_t>(side);
    // Either a lock or the presence of laser doors refuses the key with the error sound.
    if (global::Tools.Doors[s] == 0 && !laser_doors) {
      global::Doors[s] = !global::Doors[s];
      simple_sound(sfxDoor, side == 0 ? -400 : 400, 0, false);
    } else {
      error();
    }
  }

  // Monitor and mask exclude each other, and the blocked key is ignored without an error sound.
  // The monitor is handled first, so if both keys are pressed in one step with both tools down,
  // the monitor goes up and the mask stays off.
  if (input_check_pressed(slot::Monitor) && !global::MaskDown) {
    if (global::Tools.Camera == 0) {
      global::CamUp = !global::CamUp;
      CamAlpha = 1;
      play(sfxMonitor);
    } else {
      error();
    }
  }
  // Repeated every step while the monitor is down, so it next opens on the camera system at the
  // saved camera.
  if (!global::CamUp) {
    global::MonitorSystem = "Cameras";
    global::Cam = global::SavedCam;
  }

  if (input_check_pressed(slot::Fan)) {
    if (global::Tools.Fan == 0) {
      play(sfxBump);
      global::Fan = !global::Fan;
      if (global::Fan) fan_loop_ = simple_sound(sfxFan, 64, -128, true);
    } else {
      error();
    }
  }
  // Tests the state and not the key, so the loop also ends when something else has turned the fan
  // off.
  if (!global::Fan && fan_loop_ >= 0) {
    rt::audio_stop_sound(fan_loop_);
    fan_loop_ = -1;
  }

  if (input_check_pressed(slot::Mask) && !global::CamUp && !HandheldUp) {
    if (global::Tools.Mask != 0) {
      error();
    } else if (!global::MaskDown) {
      global::MaskDown = 1;
      play(sfxMaskOn);
      rt::audio_bus_set_effect(rt::audio_bus_main, 0, Muffler);
    } else {
      global::MaskDown = 0;
      rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
      play(sfxMaskOff);
    }
  }
  // Puts the muffler back if the slot was emptied while the mask is on.
  if (global::MaskDown && !rt::audio_bus_get_effect(rt::audio_bus_main, 0))
    rt::audio_bus_set_effect(rt::audio_bus_main, 0, Muffler);

  const bool flashlight_free = global::Tools.Flashlight == 0;
  // The light is held, not toggled. A lock that begins while the key is down puts it out, and the
  // release then makes no sound.
  global::Flashlight = input_check(slot::Flashlight) && flashlight_free;
  if (input_check_pressed(slot::Flashlight))
    play(flashlight_free ? sfxFlashlightOn : sfxError);
  else if (input_check_released(slot::Flashlight) && flashlight_free)
    play(sfxFlashlightOff);
}

void oCamera_GrumwaldOffice::on_step() {
  // Freezing takes away the tools only; the meters and locks below keep running.
  if (!Freeze) use_tools();
  const bool laser_doors = rt::instance_exists<oLaserDoor>();
  // Each tool in use counts 1, laser doors nothing: both doors, the fan and the light make 4,
  // which drains 4/180 of a unit of power a step.
  global::Usage = global::CamUp + (laser_doors ? 0 : global::Doors[0] + global::Doors[1]) +
                  (global::Flashlight ? 1 : 0) + global::Fan;
  global::Power -= global::Usage / 180.0;
  if (global::Fan)
    global::Temperature -= FanSpeed * 2 / 60;
  else
    global::Temperature += 1.0 / 120;
  global::Temperature = std::clamp(global::Temperature, MinTemperature, kHottest);
  // Comes after use_tools(), so a lock standing at 1 still refuses its tool in this step and frees
  // it in the next.
  count_locks_down();
}

void oCamera_GrumwaldOffice::on_draw() {
  rt::draw_clear(rt::c_black);
  const double s = global::MicrogameSpeed;
  const double h = view_turn(rt::mouse_gui_x(), rt::World::get().room().width, global::CamUp != 0);
  // The target is a point 128 px away on a circle around the guard; heading 0 gives (x, y - 128).
  double tx = x - rt::dsin(h) * kLookAhead, ty = y - rt::dcos(h) * kLookAhead, tz = kEyeHeight,
         k = view_ease(s);
  if (Freeze) {
    tx = x;
    ty = y - 32;
    tz = kFrozenEyeHeight;
    k = frozen_ease(s);
  }
  // The point is eased and not the angle; CameraRotation is then read back from it, so it follows
  // the view as shown.
  CameraXTo += (tx - CameraXTo) * k;
  CameraYTo += (ty - CameraYTo) * k;
  CameraZTo += (tz - CameraZTo) * k;
  CameraRotation = rt::point_direction(CameraX, CameraY, CameraXTo, CameraYTo);
  // Kept in the fields before the monitor branch sets its own matrices, so ViewMat and ProjMat
  // describe the room even while the monitor is up.
  ViewMat = rt::matrix_build_lookat(CameraX, CameraY, CameraZ, CameraXTo, CameraYTo, CameraZTo, 0, 0, -1);
  ProjMat = rt::matrix_build_projection_perspective_fov(FOV, 16.0 / 9.0, 1, 32000);
  ViewStored = true;
  rt::matrix_set(rt::matrix_view, ViewMat);
  rt::matrix_set(rt::matrix_projection, ProjMat);
  // The ears turn only a quarter as far from 90 as the eyes: a view at 130 is heard from 100.
  const double m = rt::lerp(CameraRotation, 90, 0.75);
  rt::audio_listener_position(x, y, depth);
  rt::audio_listener_orientation(-rt::dcos(m), -rt::dsin(m), 0, 0, 0, -1);
  if (global::CamUp && monitor_slide_complete(CamAnimation)) {
    global::GoGreen = false;
    CamAlpha = std::max(CamAlpha - 0.1, 0.0);
    // Looks squarely at the plan from x 640 to 1280 and y 0 to 360: 640x360 around (960, 180).
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(960, 180, -10, 960, 180, 0, 0, 1, 0));
    rt::matrix_set(rt::matrix_projection, rt::matrix_build_projection_ortho(640, 360, 1, 10000000));
  } else {
    CamAlpha = 1;
    global::GoGreen = true;
  }
}

void oCamera_GrumwaldOffice::on_post_draw() {
  paint_office_ui(*this, false);
}

void oCamera_GrumwaldOffice::on_clean_up() {
  free_office_view(*this);  // the surfaces, the guard's pictures and the muffler
  // The pictures behind these two were just freed, so the fields must not keep their numbers.
  FaceSprites = -1;
  MaskSprite = -1;
  rt::instance_destroy_all<oOfficeSprite>();
  // Stops by sound and not by fan_loop_, which covers a fan still running when the room ends.
  stop(sfxFan);
  stop(sfxNubbetScreech);
}

void register_grumwald_office_camera() {
  rt::register_type<oCamera_GrumwaldOffice>();
}

}  // namespace game
