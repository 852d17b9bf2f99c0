// The monitor oCameraUI: the flat screen the guard raises in the office, drawn in world space in the
// 640x360 rectangle at its own position (world (640, 0)). Its create builds every control of the monitor;
// it keeps the static and the shock flash, switches systems and cameras, and paints the darkness, the
// static, the frame and the title line over the controls every frame.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance.h"

namespace game {

// The monitor's systems, one shown at a time.
namespace monitor_system {
inline const std::string kCameras = "Cameras";
inline const std::string kVents = "Vents";
inline const std::string kShop = "Shop";
inline const std::string kGames = "Games";
}  // namespace monitor_system

constexpr int kCameraCount = 8;
// The camera feed inside the monitor: its top-left corner from the monitor origin, and its size.
constexpr double kFeedLeft = 240, kFeedTop = 32, kFeedWidth = 400, kFeedHeight = 300;
constexpr double kMonitorWidth = 640, kMonitorHeight = 360;
// Controls of a system that is not shown stand this far below their place, off the monitor.
constexpr double kHiddenDrop = 360;
// Full static fades by this much a frame down to its resting strength.
constexpr double kFuzzFade = 0.05, kFuzzRest = 0.15;

// Where camera n's button stands on the building map, from the monitor origin (n 1 to 8). Roster
// objects measure distances and directions between cameras from these places.
struct MapSpot {
  double x, y;
};
MapSpot camera_button_spot(int cam);

class oCameraUI : public rt::Instance {
  NG_OBJECT(oCameraUI, rt::Instance)

  double Frame = 0;       // static animation: +0.25 a frame, the sheet's frame is its whole part
  double FuzzDegree = 1;  // strength of the static, kFuzzRest to 1
  double ZapAlpha = 0;    // the black shock flash over the feed; 0 at every begin step
  double ShopkeepFrame = 0;
  int ShopkeepAnim = 0;
  NG_FIELDS(Frame, FuzzDegree, ZapAlpha, ShopkeepFrame, ShopkeepAnim)

  void on_create() override;
  void on_begin_step() override;
  void on_draw() override;
  void on_draw_end() override;

 private:
  void build_camera_buttons();
  void build_special_buttons();
  void draw_darkness();
};

// The monitor of the night, or null.
oCameraUI* monitor();

// Shows camera n (1 to 8): only with the monitor up on the Cameras system and when n is not the camera
// shown; then the camera is saved, the static is full and the switch sound plays. True when it switched.
bool switch_camera(int n);
// Shows a system ("Cameras", "Vents", "Shop", "Games"): only with the monitor up and when another system
// is shown. Leaving the cameras saves the camera and shows camera 0; coming back shows the saved one.
// True when it switched.
bool switch_system(const std::string& system);
// True while the system is the one shown.
bool system_shown(const std::string& system);

// The name of camera n as the monitor shows it ("" for 0 and for numbers outside the table).
const std::string& camera_name(int cam);
// The camera table's name of camera n, whatever the monitor's table holds now.
const std::string& camera_table_name(int cam);
// The monitor's title line for the system shown.
std::string monitor_title();

// Registers the monitor and its controls, its globals and the pictures of its art (once per process).
void register_monitor();

}  // namespace game

namespace global {

extern std::vector<std::string> CamName;  // camera names, index 0 ("") to 8

}  // namespace global
