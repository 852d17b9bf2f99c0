// The location camera's creation, its step (look, lock, walking and the opening) and its view.
#include "freeroam/camera/camera_3d_maze.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/addons/guard_properties.h"
#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/palettes.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/sound_helpers.h"
#include "foundation/touch_buttons.h"
#include "freeroam/art/maze_overlay_art.h"
#include "freeroam/camera/camera_hooks.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/maze_object.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/props/prop_sets.h"
#include "freeroam/shop/shop_menu.h"
#include "minigames/minigame_parent.h"
#include "office/night/night_state.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "scenes/scene_conventions.h"

namespace game {

namespace {

const rt::SpriteRef sCamera3DMazeMask{"sCamera3DMazeMask"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef musMinigameA{"musMinigameA"}, musMinigameB{"musMinigameB"}, musMinigameC{"musMinigameC"},
    musMinigameD{"musMinigameD"}, musMinigameE{"musMinigameE"};

constexpr int kLocations = 5;
constexpr double kPitchLimit = 89;
constexpr double kEase = 5;               // heading, pitch and eye height move a fifth of the gap a frame
constexpr double kDamping = 0.85;         // of the velocity and the arrow turn, every frame
constexpr double kMousePixelsPerStep = 6;  // display pixels of mouse travel per degree at k = 1
constexpr double kTouchTurn = 0.2;         // degrees per display pixel of a finger's travel at k = 1
constexpr double kArrowTurn = 0.5;         // added to the turn velocity a frame
constexpr double kLookAhead = 128;
constexpr double kBob = 8;                 // eye rise at the top of the bob, per unit of speed
constexpr double kBobStep = 9;             // bob phase a frame, degrees
constexpr double kFootstepPhase = 90;      // the top of the bob
constexpr double kNoise = 512;             // Loudness = kNoise x speed x speed while moving
constexpr double kLockPitchEye = 1.25;     // the lock aims from 1.25 times the eye height
constexpr double kSheetOffset = -25, kShopOffset = 30;
constexpr double kOpeningReach = 128;      // the opening looks this far ahead of the guard
constexpr double kOpeningHeight = 48;
constexpr double kAspect = -16.0 / 9.0;    // negative: the locations' picture is mirrored in x
constexpr double kDefaultHeight = 48;  // the eye height the footsteps are pitched for

// a - b wrapped into -180 (inclusive) to 180 (exclusive).
double diff(double a, double b) {
  double d = std::fmod(a - b + 180, 360);
  if (d < 0) d += 360;
  return d - 180;
}

// The location a room is, 1 to 5; 0 for any other room.
int location_of_room(const std::string& room) {
  for (int n = 1; n <= kLocations; ++n)
    if (room == "MinigameMaze_" + std::to_string(n)) return n;
  return 0;
}

rt::SoundId location_music(int n) {
  const rt::SoundRef* tracks[kLocations] = {&musMinigameA, &musMinigameB, &musMinigameC, &musMinigameD,
                                            &musMinigameE};
  return n >= 1 && n <= kLocations ? static_cast<rt::SoundId>(*tracks[n - 1]) : -1;
}

std::string opening_scene(int n) {
  return n == 1 ? "PsychicFriendGrumwald_Intro" : "PsychicFriendGrumwald_" + std::to_string(n);
}

// Moves the camera to global FreeRoamStart ([x, y, heading]) when a test set it.
void place_at_test_start(oCamera3DMaze& cam) {
  const std::vector<double>& at = global::FreeRoamStart;
  if (at.empty()) return;
  if (at.size() != 3 || !std::all_of(at.begin(), at.end(), [](double v) { return std::isfinite(v); })) {
    rt::show_debug_message("FreeRoamStart is not [x, y, heading]: the camera stays where the room placed it");
    return;
  }
  cam.x = cam.xstart = cam.xprevious = at[0];
  cam.y = cam.ystart = cam.yprevious = at[1];
  cam.CameraRotationH = cam.CameraRotationHTarget = at[2] - 180;  // the guard faces CameraRotationH + 180
}

bool mouse_system() {
  using S = rt::platform::System;
  const S s = rt::platform::system_type();
  return s == S::Windows || s == S::MacOS || s == S::Linux;
}

}  // namespace

void oCamera3DMaze::on_create() {
  for (const oCamera3DMaze* other : rt::instances_of<oCamera3DMaze>())
    if (other != this) {
      rt::instance_destroy(this);
      return;
    }
  rt::World& world = rt::World::get();
  world.app_surface_auto_draw = false;  // the camera shows the finished picture itself
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  mask_index = sCamera3DMazeMask;
  place_at_test_start(*this);
  CameraX = x;
  CameraY = y;
  CameraXTo = x;
  CameraYTo = y - 32;
  Palettes = palette_copy(kPaletteRows);
  rt::audio_stop_all();
  const int room_location = location_of_room(rt::room_name());
  if (room_location > 0) {
    CurrentPalette = room_location - 1;
    global::Music = play_music(location_music(room_location));
  }
  create_location_reticle(*this);
  location_ = CurrentPalette + 1;
  global::Night = location_;
  global::SalvagesCurrent.clear();
  global::SalvageQuota = global::Difficulty + 1;
  global::MinigameCleared = 0;
  global::HasGift = false;
  SalvageAmount = 0;
  SalvageIconOffset = 48;
  PlayOpening = room_location > 0;  // only the five locations have an opening scene
  ScreenshotsTaken = 0;
  rt::platform::window_set_cursor(rt::platform::Cursor::None);
  cursor_hidden_ = true;
  DisplayedEarnings = global::RunEarnings;
  TransitionPercent = 1;
  TransitionFrames = 30;
  GiftOffset = -32;
  CurrentLoadZone = rt::noone;
  mark_maze_drawables_shown();
  rt::instance_create_depth<oPauser>(0, 0, 0);
  CustomHeight = player_height();
  CustomSneakHeight = player_sneak_height();
  // Mouse look reads the pointer's offset from the window's centre: wherever the way here left it, the
  // first free frame would throw the view round, so it starts at the centre.
  if (rt::window_has_focus() && mouse_system())
    rt::display_mouse_set(rt::window_get_x() + std::round(rt::window_width() / 2.0),
                          rt::window_get_y() + std::round(rt::window_height() / 2.0));
  // The geometry's draws need this frame's view first, and the overlay must start the UI surface before
  // anything paints on it: the camera claims the first place of both events, and of the GUI, where its
  // finished picture goes under whatever else is drawn there.
  world.set_runs_first(this, rt::Ev::Draw);
  claim_compositor(this);
  world.set_runs_first(this, rt::Ev::Gui);
  claim_developer_screenshots(this);
}

void oCamera3DMaze::on_clean_up() {
  if (cursor_hidden_) rt::platform::window_set_cursor(rt::platform::Cursor::Default);
  cursor_hidden_ = false;
}

std::vector<int> oCamera3DMaze::palette_row() const {
  if (CurrentPalette >= 0 && CurrentPalette < static_cast<int>(Palettes.size()) &&
      Palettes[static_cast<size_t>(CurrentPalette)].size() >= 4)
    return Palettes[static_cast<size_t>(CurrentPalette)];
  return {kBaseColours.begin(), kBaseColours.end()};
}

bool oCamera3DMaze::blocked_at(double at_x, double at_y) const {
  // Upright, every member of the wall set stops the guard; crouched, only the plain walls and the
  // furniture do.
  return crouching_ ? rt::place_meeting<oMazeWall>(*this, at_x, at_y) ||
                          rt::place_meeting<oMaze_PropSolid>(*this, at_x, at_y)
                    : rt::place_meeting<oMazeWallParent>(*this, at_x, at_y);
}

void oCamera3DMaze::look_with_mouse(double k) {
  const double cx = rt::window_get_x() + std::round(rt::window_width() / 2.0);
  const double cy = rt::window_get_y() + std::round(rt::window_height() / 2.0);
  CameraRotationHTarget -= k * (rt::display_mouse_get_x() - cx) / kMousePixelsPerStep;
  CameraRotationVTarget += k * (rt::display_mouse_get_y() - cy) / kMousePixelsPerStep;
  rt::display_mouse_set(cx, cy);
}

void oCamera3DMaze::look_with_touch(double k) {
  // A finger's raw position, in the window's pixels.
  const double px_per_gui = rt::window_width() / static_cast<double>(rt::kGuiWidth);
  if (camera_touch_id < 0) {
    for (int t = 0; t < rt::kMaxTouches; ++t) {
      if (!rt::touch_pressed(t)) continue;
      if (rt::instance_position<oTouchButton>(rt::touch_gui_x(t), rt::touch_gui_y(t))) continue;
      camera_touch_id = t;
      last_mouse_x = rt::touch_gui_x(t) * px_per_gui;
      last_mouse_y = rt::touch_gui_y(t) * px_per_gui;
      return;  // no turn in the frame the finger lands
    }
    return;
  }
  if (!rt::touch_down(camera_touch_id)) {
    camera_touch_id = -1;
    return;
  }
  const double tx = rt::touch_gui_x(camera_touch_id) * px_per_gui;
  const double ty = rt::touch_gui_y(camera_touch_id) * px_per_gui;
  CameraRotationHTarget -= (tx - last_mouse_x) * k * kTouchTurn;
  CameraRotationVTarget += (ty - last_mouse_y) * k * kTouchTurn;
  last_mouse_x = tx;
  last_mouse_y = ty;
}

void oCamera3DMaze::look() {
  if (!rt::window_has_focus() || locked()) return;
  const double s = setting(settings_page::kGameplay, kMouseSensitivity);
  const double k = 0.1 + 0.9 * s / 4;
  if (mouse_system())
    look_with_mouse(k);
  else
    look_with_touch(k);
}

void oCamera3DMaze::turn() {
  if (!locked()) {
    CameraRotationH += diff(CameraRotationHTarget, CameraRotationH) / kEase;
    CameraRotationV += diff(CameraRotationVTarget, CameraRotationV) / kEase;
    return;
  }
  double offset = 0;
  if (rt::instance_exists<oShopMenu>()) {
    offset = kShopOffset;
  } else {
    for (const oSalvageSheet* sheet : rt::instances_of<oSalvageSheet>())
      if (!sheet->Delete && sheet->PageMode == 0) offset = kSheetOffset;
  }
  const double d = rt::distance_to_point(*this, LockX, LockY);
  const double pitch = rt::radtodeg(std::atan2(kLockPitchEye * HeightOffset - LockZ, d));
  double heading = rt::point_direction(LockX, LockY, x, y) + offset;
  if (heading >= 180) heading -= 360;
  while (CameraRotationH >= 180) CameraRotationH -= 360;
  while (CameraRotationH <= -180) CameraRotationH += 360;
  CameraRotationH += diff(heading, CameraRotationH) / kEase;
  CameraRotationV += diff(pitch, CameraRotationV) / kEase;
  CameraRotationHTarget = CameraRotationH;
  CameraRotationVTarget = CameraRotationV;
}

void oCamera3DMaze::move(double w, double sideways, double lengthwise) {
  const double h = CameraRotationH;
  SpeedX += lengthwise * w * rt::dcos(h) + sideways * w * rt::dcos(h + 90);
  SpeedY += -lengthwise * w * rt::dsin(h) - sideways * w * rt::dsin(h + 90);
  // Against a wall the guard closes in one unit at a time, never further than the frame's move, so a
  // thin wall cannot be stepped over.
  if (blocked_at(x + SpeedX, y)) {
    const double sign = SpeedX > 0 ? 1 : -1;
    for (double done = 1; done <= std::abs(SpeedX) && !blocked_at(x + sign, y); done += 1) x += sign;
    SpeedX = 0;
  }
  x += SpeedX;
  if (blocked_at(x, y + SpeedY)) {
    const double sign = SpeedY > 0 ? 1 : -1;
    for (double done = 1; done <= std::abs(SpeedY) && !blocked_at(x, y + sign); done += 1) y += sign;
    SpeedY = 0;
  }
  y += SpeedY;
}

void oCamera3DMaze::walk_and_aim() {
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
  // A growing heading turns the view left: the Right arrow turns it left, as the sign says.
  if (rt::keyboard_check(rt::vk::right)) SpeedTurn += kArrowTurn;
  if (rt::keyboard_check(rt::vk::left)) SpeedTurn -= kArrowTurn;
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

void oCamera3DMaze::on_step() {
  image_angle = 0;
  crouching_ = (input_check(slot::Sneak) && !locked()) || rt::place_meeting<oMazeWallParent>(*this, x, y);
  look();
  walk_and_aim();
  if (PlayOpening) start_opening();
  camera_load_zone_step(*this);
}

void oCamera3DMaze::start_opening() {
  PlayOpening = false;
  if (location_ == 2) {
    LockX = x - kOpeningReach;
    LockY = y;
  } else {
    LockX = x;
    LockY = y + kOpeningReach;
  }
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game_text(*box, opening_scene(location_));
  global::Night = location_;
  // The look stays on the point ahead until a page of the scene re-aims it at the guide; without an
  // animatronic spot the box itself holds the lock, so the guard still waits for the scene.
  rt::Instance* spot = nearest_animatronic_point();
  LockOnTarget = spot ? spot->id() : box->id();
  LockZ = kOpeningHeight;
  randomize_animatronics();
}

void oCamera3DMaze::on_draw() {
  set_free_camera({CameraX, CameraY, CameraZ}, {CameraXTo, CameraYTo, CameraZTo}, 1, FOV, kAspect, x, y, depth,
                  CameraRotationH);
  ViewMat = rt::matrix_get(rt::matrix_view);
  ProjMat = rt::matrix_get(rt::matrix_projection);
}

}  // namespace game

namespace game {

void register_camera_3d_maze() {
  register_maze_overlay_art();
  rt::register_type<oCamera3DMaze>();
  // The foundation's helpers reach the camera through these: the listener of the location's positional
  // sounds, and the palette row a pause in a location keeps.
  set_location_listener([]() -> const rt::Instance* { return rt::instance_first<oCamera3DMaze>(); });
  set_location_palette_source([]() -> std::vector<int> {
    const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
    return cam ? cam->palette_row() : std::vector<int>{};
  });
}

}  // namespace game
