// The building viewer's camera: its step, its view and its overlay.
#include "frontend/viewer/camera_main_building.h"

#include <algorithm>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "foundation/tables.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kWarpTable = "src/frontend/viewer/data/camera_warps.json";
constexpr const char* kGuideTable = "src/frontend/viewer/data/viewer_guide.json";
constexpr const char* kTextureGroup = "BuildingTextures";
constexpr const char* kBackRoom = "Extras";

const rt::SoundRef musTitleScreen{"musTitleScreen"};
const rt::SoundRef sfxBump{"sfxBump"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};

constexpr int kWarpCount = 8;
constexpr double kEase = 5;        // heading, pitch, panel and bars move a fifth of the way a frame
constexpr double kDamping = 0.85;  // of the velocity, every frame
constexpr double kClimb = 4;       // eye height a frame
constexpr double kPitchLimit = 89;
constexpr double kPanelWidth = 120, kPanelHidden = -120, kPanelMargin = 6;
constexpr double kBarHeight = 180;
constexpr double kLeaveFrames = 60;
// The mouse sensitivity setting runs 0 to 8; 4 is one degree for four pixels.
constexpr double kSensitivityUnit = 4, kPixelsPerStep = 4;

struct GuideLine {
  std::string text;
  std::vector<int> slots;
};

const tables::Registry<CameraWarp>& warp_table() {
  static const tables::Registry<CameraWarp> warps =
      tables::load_keyed<CameraWarp>(kWarpTable, [](tables::Row& row) {
        CameraWarp w;
        w.x = row.number("x");
        w.y = row.number("y");
        w.height = row.number("height");
        w.heading = row.number("heading");
        w.pitch = row.number("pitch");
        w.fog_start = row.number("fog_start");
        w.fog_end = row.number("fog_end");
        w.sound = row.flag("sound", true);
        return w;
      });
  return warps;
}

const tables::Registry<GuideLine>& guide_table() {
  static const tables::Registry<GuideLine> lines =
      tables::load_rows<GuideLine>(kGuideTable, [](tables::Row& row) {
        GuideLine g;
        g.text = row.text("text");
        g.slots = row.ids("slots", kInputSlotCount);
        return g;
      });
  return lines;
}

void set_layer_visible(const char* name, bool on) {
  rt::World& w = rt::World::get();
  if (rt::RoomLayer* l = w.layer_mut(w.layer_id(name))) l->visible = on;
}

// The text with each {n} replaced by the key name of the line's n-th slot.
std::string fill_keys(const GuideLine& line) {
  std::string out = line.text;
  for (size_t n = 0; n < line.slots.size(); ++n) {
    std::string mark(1, '{');
    mark += std::to_string(n);
    mark += '}';
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
      const std::string name = cur_key_name(line.slots[n]);
      out.replace(at, mark.size(), name);
      at += name.size();
    }
  }
  return out;
}

}  // namespace

const std::vector<CameraWarp>& camera_warps() {
  return warp_table().records();
}

std::vector<std::string> viewer_guide_lines() {
  std::vector<std::string> out;
  for (const GuideLine& line : guide_table().records()) out.push_back(fill_keys(line));
  return out;
}

void oCameraMainBuilding::on_create() {
  rt::World& world = rt::World::get();
  world.app_surface_auto_draw = false;  // the camera presents the composed screen
  if (rt::audio_is_playing(musTitleScreen)) rt::audio_stop_sound(musTitleScreen);
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  rt::gpu_set_texrepeat(true);
  set_layer_visible("Ceiling", visible);
  set_layer_visible("Floor", visible);
  Width = world.room().width;
  Height = world.room().height;
  warp(1, false);
  // Mouse look reads the mouse's distance from the display's centre: wherever the way here left it, the
  // first frame would throw the starting view round, so it starts at the centre.
  if (rt::window_has_focus())
    rt::display_mouse_set(rt::display_get_width() / 2.0, rt::display_get_height() / 2.0);
  rt::texturegroup_load(kTextureGroup);
  // The props' draws need this frame's view first, and the overlay must start the UI surface before
  // anything paints on it: the camera claims the first place of both events.
  world.set_runs_first(this, rt::Ev::Draw);
  claim_compositor(this);
}

void oCameraMainBuilding::on_clean_up() {
  rt::texturegroup_unload(kTextureGroup);
  if (cursor_hidden_) rt::platform::window_set_cursor(rt::platform::Cursor::Default);
}

void oCameraMainBuilding::warp(int n, bool audible) {
  if (n < 1 || n > static_cast<int>(camera_warps().size())) return;
  const CameraWarp& w = camera_warps()[static_cast<size_t>(n - 1)];
  x = w.x;
  y = w.y;
  HeightOffset = w.height;
  CameraRotationH = CameraRotationHTarget = w.heading;
  CameraRotationV = CameraRotationVTarget = w.pitch;
  global::FogStart = w.fog_start;
  global::Fog = w.fog_end;
  if (audible && w.sound) rt::audio_play_sound(sfxCamSwitch, 10, false);
}

void oCameraMainBuilding::look_with_mouse() {
  const bool looking = rt::window_has_focus() && !Perspective;
  if (looking != cursor_hidden_) {
    cursor_hidden_ = looking;
    rt::platform::window_set_cursor(looking ? rt::platform::Cursor::None : rt::platform::Cursor::Default);
  }
  if (!looking) return;
  const double m = setting(settings_page::kGameplay, kMouseSensitivity) / kSensitivityUnit;
  const double cx = rt::display_get_width() / 2.0, cy = rt::display_get_height() / 2.0;
  CameraRotationHTarget -= m * (rt::display_mouse_get_x() - cx) / kPixelsPerStep;
  CameraRotationVTarget += m * (rt::display_mouse_get_y() - cy) / kPixelsPerStep;
  rt::display_mouse_set(cx, cy);
}

void oCameraMainBuilding::fly() {
  const double forward = (input_check(slot::Down) ? 1 : 0) - (input_check(slot::Up) ? 1 : 0);
  const double side = (input_check(slot::Right) ? 1 : 0) - (input_check(slot::Left) ? 1 : 0);
  SpeedX += rt::lengthdir_x(forward, CameraRotationH) + rt::lengthdir_x(side, CameraRotationH + 90);
  SpeedY += rt::lengthdir_y(forward, CameraRotationH) + rt::lengthdir_y(side, CameraRotationH + 90);
  x += SpeedX;
  y += SpeedY;
  SpeedX *= kDamping;
  SpeedY *= kDamping;
}

void oCameraMainBuilding::take_keys() {
  if (input_check_pressed(slot::Flashlight)) {
    Perspective = !Perspective;
    rt::audio_play_sound(sfxBump, 10, false);
  }
  if (input_check_pressed(slot::Fan)) {
    ShowGuide = !ShowGuide;
    rt::audio_play_sound(sfxBump, 10, false);
  }
  // The guide names the sprint key as the one that climbs.
  if (input_check(slot::Sprint)) HeightOffset += kClimb;
  if (input_check(slot::Sneak)) HeightOffset -= kClimb;
  if (input_check(slot::Back) && !Transitioning) {
    Transitioning = true;
    rt::audio_play_sound(sfxBump, 10, false);
  }
}

void oCameraMainBuilding::on_step() {
  look_with_mouse();
  CameraRotationVTarget = std::clamp(CameraRotationVTarget, -kPitchLimit, kPitchLimit);
  CameraRotationH += (CameraRotationHTarget - CameraRotationH) / kEase;
  CameraRotationV += (CameraRotationVTarget - CameraRotationV) / kEase;
  fly();
  const double h = CameraRotationH, v = CameraRotationV;
  CameraX = x;
  CameraY = y;
  CameraZ = HeightOffset;
  const auto at = look_ahead_point(x, y, HeightOffset, h, v);
  CameraXTo = at[0];
  CameraYTo = at[1];
  CameraZTo = at[2];
  take_keys();
}

void oCameraMainBuilding::on_draw() {
  set_free_camera({CameraX, CameraY, CameraZ}, {CameraXTo, CameraYTo, CameraZTo}, 1, FOV, -(Width / Height), x,
                  y, depth, CameraRotationH);
}

void oCameraMainBuilding::paint_guide() {
  GuideOffset += ((ShowGuide ? 0 : kPanelHidden) - GuideOffset) / kEase;
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(GuideOffset, 0, GuideOffset + kPanelWidth, kUiHeight, false);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_font(global::FontW97White);
  rt::draw_set_halign(rt::fa_left);
  std::string text;
  for (const std::string& line : viewer_guide_lines()) text += line + "\n";
  rt::draw_text(GuideOffset + kPanelMargin, kPanelMargin, text);
}

void oCameraMainBuilding::paint_bars() const {
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kUiWidth, kBarHeight * TransitionAmount, false);
  rt::draw_rectangle(0, kUiHeight - kBarHeight * TransitionAmount, kUiWidth, kUiHeight, false);
  rt::draw_set_colour(rt::c_white);
}

void oCameraMainBuilding::on_post_draw() {
  // The camera paints first, while the last prop's shader may still be selected: the fog would blacken
  // the overlay.
  rt::shader_reset();
  initialize_ui_surface();
  paint_guide();
  TransitionAmount += ((Transitioning ? 1 : 0) - TransitionAmount) / kEase;
  paint_bars();
  rt::surface_reset_target();
  if (Transitioning) {
    TransitionFrame += 1;
    Perspective = true;
    if (TransitionFrame == kLeaveFrames) rt::room_goto(kBackRoom);
  }
  // In table order, so the last of several pressed together wins.
  for (int n = 1; n <= kWarpCount; ++n)
    if (input_check_pressed(slot::Cam1 + n - 1)) warp(n, true);
}

void oCameraMainBuilding::on_gui() {
  draw_filtered_screen();
}

void register_camera_main_building() {
  warp_table();
  guide_table();
  rt::register_type<oCameraMainBuilding>();
}

}  // namespace game
