// The monitor: its create (every control of the four systems), the switching of systems and cameras, the
// static and the shock flash, and what it paints over the controls each frame.
#include "office/monitor/monitor.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/ui_functions.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/games_page.h"
#include "office/monitor/vents.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/shop/shop_catalogue.h"
#include "office/view/office_view.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {
// Holds nine empty strings until a monitor's create fills them, so before the first monitor every
// valid camera number has an empty name.
std::vector<std::string> CamName(game::kCameraCount + 1);
}

namespace game {

namespace {

const rt::SpriteRef sCameraUI{"sCameraUI"};
const rt::SpriteRef sStatic{"sStatic"};
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxClick{"sfxClick"};

const std::string kCameraNames[kCameraCount + 1] = {
    "",         "Showroom", "Dining Area",    "Pirate's Cove", "Staff Hallway", "Restroom Hallway",
    "Entrance", "Arcade",   "Parts & Service"};

// The building map: camera n's button, from the monitor origin.
constexpr MapSpot kButtonSpots[kCameraCount + 1] = {{0, 0},     {96, 120},  {96, 176}, {16, 129}, {47, 265},
                                                    {145, 265}, {177, 153}, {168, 72}, {96, 65}};

// The special buttons, from the monitor origin.
constexpr double kTabY = 306, kTabX[4] = {4, 62, 120, 178};
// The music reset and the controlled shock share one place on the frame, while the heater stands
// apart at the bottom, on nearly the same line as the tabs.
constexpr MapSpot kResetMusicSpot{245, 5}, kShockSpot{245, 5}, kHeaterSpot{264, 305};

const std::string kShopTitle = "Spend your tokens for items here.";
const std::string kGamesTitle = "Play minigames to earn tokens.";

// A negative sound index is skipped here, so callers can pass a sound reference without testing it
// first.
void play(int sound, double priority = 10) {
  if (sound >= 0) rt::audio_play_sound(sound, priority, false);
}

}  // namespace

// A number outside 1 to 8 gives the monitor origin, the same as the unused entry 0, so callers
// never index past the table.
MapSpot camera_button_spot(int cam) {
  if (cam < 1 || cam > kCameraCount) return {0, 0};
  return kButtonSpots[cam];
}

oCameraUI* monitor() {
  return rt::instance_first<oCameraUI>();
}

// The bound is the live table's own size, not kCameraCount, so a shorter table is still read
// within its range. The result refers into that table and its text changes when the table is
// rewritten; copy it to keep it. The static empty string gives the failing case something lasting
// to refer to.
const std::string& camera_name(int cam) {
  static const std::string none;
  if (cam < 0 || cam >= static_cast<int>(global::CamName.size())) return none;
  return global::CamName[static_cast<size_t>(cam)];
}

// Reads the constant table, so it works before any monitor exists. Numbers out of range fall back
// to entry 0, the empty name.
const std::string& camera_table_name(int cam) {
  return cam >= 0 && cam <= kCameraCount ? kCameraNames[cam] : kCameraNames[0];
}

bool system_shown(const std::string& system) {
  return global::MonitorSystem == system;
}

std::string monitor_title() {
  if (system_shown(monitor_system::kShop)) return kShopTitle;
  if (system_shown(monitor_system::kGames)) return kGamesTitle;
  // The cameras show the camera's name; the vent map shows camera 0's, the empty name.
  return camera_name(global::Cam);
}

bool switch_camera(int n) {
  if (!global::CamUp || !system_shown(monitor_system::kCameras) || global::Cam == n) return false;
  // Tested before anything is written, so a refused number leaves the camera, the saved camera and
  // the static as they were.
  if (n < 1 || n > kCameraCount) return false;
  // Both are set together: Cam is what shows now, SavedCam is what switch_system brings back when
  // the guard returns from another system.
  global::Cam = n;
  global::SavedCam = n;
  fuzz_up();
  play(sfxCamSwitch);
  return true;
}

bool switch_system(const std::string& system) {
  if (!global::CamUp || system_shown(system)) return false;
  if (system == monitor_system::kCameras) {
    global::MonitorSystem = system;
    global::Cam = global::SavedCam;
  } else {
    // An unknown name is refused before any state changes, so MonitorSystem cannot end up naming a
    // page that does not exist through this call.
    if (system != monitor_system::kVents && system != monitor_system::kShop &&
        system != monitor_system::kGames)
      return false;
    // Saves only on the way out of the cameras. From camera 3 to Vents, SavedCam becomes 3 and Cam
    // 0; from Vents on to Shop this is skipped, because saving then would store 0 and lose the 3.
    // Back on Cameras, Cam is 3 again. The test needs the old MonitorSystem, so the new one is
    // written after it.
    if (system_shown(monitor_system::kCameras)) {
      global::SavedCam = global::Cam;
      global::Cam = 0;
    }
    global::MonitorSystem = system;
  }
  play(sfxClick);
  return true;
}

// ---- oCameraUI ----

void oCameraUI::on_create() {
  sprite_index = sCameraUI;
  Frame = 0;
  FuzzDegree = 1;
  // The feed's corner in world coordinates, which the drawing below uses: with the monitor at
  // (640, 0) it is (880, 32).
  global::CamX = x + kFeedLeft;
  global::CamY = y + kFeedTop;
  build_camera_buttons();
  build_special_buttons();
  build_shop_catalogue(*this);
  build_games_list(*this);
  build_vent_grid(*this);
  reset_games_window();
  ShopkeepFrame = 0;
  ShopkeepAnim = 0;
  rt::instance_create_depth<oCamBackground>(x, y, 100);
  apply_overstock();  // once the catalogue exists
  ZapAlpha = 0;
}

void oCameraUI::build_camera_buttons() {
  // Each new monitor writes the nine names afresh, so a change made to the live table does not
  // outlast the monitor it was made under.
  global::CamName.assign(kCameraNames, kCameraNames + kCameraCount + 1);
  for (int n = 1; n <= kCameraCount; ++n) {
    auto* b = rt::instance_create_depth<oCamButton>(x + kButtonSpots[n].x, y + kButtonSpots[n].y, -1);
    // Set once the button exists, so the button's own create cannot rely on its number yet.
    b->CamNumber = n;
  }
}

void oCameraUI::build_special_buttons() {
  auto make = [&](double mx, double my, const std::string& text) {
    auto* b = rt::instance_create_depth<oCamButtonSpecial>(x + mx, y + my, -1);
    b->Text = text;
    return b;
  };
  // Same order as kTabX: Cameras at 4, Vents at 62, Shop at 120, Games at 178. Reordering one
  // array without the other puts a label on the wrong tab.
  const std::string* tabs[4] = {&monitor_system::kCameras, &monitor_system::kVents, &monitor_system::kShop,
                                &monitor_system::kGames};
  for (int i = 0; i < 4; ++i) make(kTabX[i], kTabY, *tabs[i])->image_xscale = kTabScale;
  make(kResetMusicSpot.x, kResetMusicSpot.y, special_button::kResetMusic);
  make(kShockSpot.x, kShockSpot.y, special_button::kControlledShock);
  make(kHeaterSpot.x, kHeaterSpot.y, special_button::kHeater);
}

void oCameraUI::on_begin_step() {
  ZapAlpha = 0;  // a shock keeps the flash only while someone writes it every frame
}

// Paints nothing itself, only sets text state. The monitor's picture waits for on_draw_end, so
// that it lies over the controls.
void oCameraUI::on_draw() {
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_font(global::FontW97Black);
}

// Without a mouse hitbox the light rests on the middle of the feed; with one it follows the mouse
// but is held inside the feed, even when the mouse is over the map or the tabs.
void oCameraUI::draw_darkness() {
  double px = global::CamX + kFeedWidth / 2, py = global::CamY + kFeedHeight / 2;
  if (oMouseHitbox* h = rt::instance_first<oMouseHitbox>()) {
    px = std::clamp(h->x, global::CamX, global::CamX + kFeedWidth);
    py = std::clamp(h->y, global::CamY, global::CamY + kFeedHeight);
  }
  oCamera* controller = rt::instance_first<oCamera>();
  double power = controller ? controller->FlashlightPower : 1;
  double alpha = std::min(global::Brightness, 1.0);
  // In colour mode 0 a brightness below 0.99 is halved: 0.8 gives an alpha of 0.4, while 1 stays
  // 1.
  if (global::Brightness < 0.99 && global::ColorMode == 0) alpha /= 2;
  // Only the part over the monitor: the sheet reaches far beyond it (it covers the whole monitor from
  // any point of the feed), and the world around the monitor is the office's.
  const double ox = rt::sprite_get_xoffset(sFlashlight), oy = rt::sprite_get_yoffset(sFlashlight);
  // Turns the monitor's corner into a pixel of the sheet. A sheet pixel u lands at px + (u - ox) *
  // power, so the one landing on x is ox + (x - px) / power: with power 2 and the light 440 right
  // of x, that is ox - 220. The clamp keeps the part from starting before the sheet.
  const double left = std::max(0.0, ox + (x - px) / power), top = std::max(0.0, oy + (y - py) / power);
  // The size is divided by power because the draw multiplies it again: at power 2, 320 sheet
  // pixels cover the 640 of the monitor. The position runs the formula above backwards, which
  // gives exactly (x, y) when nothing was clamped.
  rt::draw_sprite_part_ext(sFlashlight, global::Flashlight ? 1 : 0, left, top, kMonitorWidth / power,
                           kMonitorHeight / power, px + (left - ox) * power, py + (top - oy) * power, power,
                           power, rt::c_white, alpha);
}

void oCameraUI::on_draw_end() {
  rt::shader_set(TransparencyShader);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);

  draw_darkness();
  rt::draw_sprite_ext(sStatic, std::floor(Frame), global::CamX, global::CamY, 1, 1, 0, rt::c_white,
                      FuzzDegree);
  if (ZapAlpha > 0)
    rt::draw_sprite_ext(sStatic, 0, global::CamX, global::CamY, 1, 1, 0, rt::c_black,
                        std::min(ZapAlpha, 1.0));
  // The games window goes under the frame picture and its texts go over it, so the two calls
  // cannot be merged on one side of the frame.
  if (system_shown(monitor_system::kGames)) draw_games_window(*this);

  int page = system_shown(monitor_system::kVents)   ? 1
             : system_shown(monitor_system::kShop)  ? 2
             : system_shown(monitor_system::kGames) ? 3
                                                    : 0;
  rt::draw_sprite_ext(sCameraUI, page, x, y, 1, 1, 0, rt::c_white, 1);

  // The glyphs of the black font are black; the built-in font takes the colour.
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(1);
  rt::draw_text(x + 92, y + 25, monitor_title());
  rt::draw_set_colour(rt::c_white);
  if (system_shown(monitor_system::kShop)) draw_shop_page(*this);
  if (system_shown(monitor_system::kGames)) draw_games_texts(*this);

  rt::shader_reset();
  // These advance with each draw, not in a step. At 0.25 a draw, one picture of the static stays
  // for four draws.
  Frame += 0.25;
  ShopkeepFrame += 1;
  // From full strength 1, the static needs 17 draws to reach its rest: 0.85 / 0.05. The lower
  // bound then holds it at 0.15, so the feed keeps a faint static.
  FuzzDegree = std::max(FuzzDegree - kFuzzFade, kFuzzRest);
}

void register_monitor() {
  rt::register_type<oCameraUI>();
  NG_GLOBAL_ACCESS(CamName, rt::kRead | rt::kAddonRead);
  register_cam_buttons();
  register_monitor_art();
}

}  // namespace game
