// The night's shared values: clock, power, usage, temperature, tokens, doors, tool locks, monitor, mask,
// fan, heater, brightness and the last attacker, with their start values. Start-up and the night
// controller, at the start of every night, set them from here; the office tools and the roster read them.
#pragma once

#include <array>
#include <string>

#include "runtime/value.h"

#include "runtime/reflect.h"

namespace game {

constexpr double kSixAM = 360;      // global::Timer at 6 AM, the end of the night
constexpr double kHottest = 40;     // global::Temperature of the heat death
constexpr double kPowerOut = -999;  // global::Power once the power is out

// The remaining lock time of each office tool in frames (seconds x 60); a tool is usable at 0.
struct ToolsRecord {
  double Camera = 0;
  std::array<double, 2> Doors{0, 0};  // left, right
  double Fan = 0;
  double Mask = 0;
  double Flashlight = 0;

  bool operator==(const ToolsRecord&) const = default;
};

// Registers the night's values for reflection (once per process).
void register_night_state();
// The night's values at start-up, before the first night: the start values of a night with the clock at
// 12 AM, and no usage, music, camera feed or office picture yet; the night-length factor 1.
void night_state_init();
// The night's values as a night starts: the same start values, the clock at 6 AM less the night's length
// (12 AM at the factor 1, later on a shorter night). The usage, the music, the camera feed and the office
// picture are left to the night.
void reset_night_state();
// The office's start values with the clock at `clock`: brightness, doors, flashlight, monitor, mask, fan,
// heater, time of death, power, tokens, temperature, the cupcake meter and the tool locks (the night's
// attacker is left as it is). Both of the above set these; so does every visit of the final boss's
// office room.
void reset_office_values(double clock);

}  // namespace game

namespace global {

extern double Timer;              // game minutes since 12 AM, +1/60 a frame; 6 AM is 360
extern double Power;              // percent; -999 once the power is out
extern double Tokens;             // may be fractional or negative; the HUD shows the whole part
extern std::array<int, 2> Doors;  // left, right; 1 = closed
extern game::ToolsRecord Tools;
extern int Jumpscare;              // ID of the night's deadly attack; -1 for the heat death
extern int CamUp;                  // the monitor is raised
extern int Cam;                    // camera shown, 1 to 8; 0 while another monitor system is shown
extern double CamX, CamY;          // top-left corner of the camera feed
extern int MaskDown;               // the mask is worn
extern int Fan;                    // the fan runs
extern bool Flashlight;            // the flashlight is on
extern int Music;                  // the night's music (a playing sound), -1 for none
extern int Usage;                  // power usage units of the frame, 0 to 5
extern double Temperature;         // office temperature, from the controller's lowest to 40 (the heat death)
extern int SavedCam;               // the camera the monitor opens on
extern std::string MonitorSystem;  // "Cameras", "Vents", "Shop" or "Games"
extern bool Heater;                // the heater runs
extern double TimeOfDeath;
extern double CupcakeMeter;  // the Cupcake Clicker's meter, 0 to 1
extern double BaseBrightness;
extern double Brightness;  // darkness of the office overlay
extern int Freezeframe;    // sprite of the last office frame for the night-clear screen, -1 for none

}  // namespace global

namespace rt {

template <>
struct ValueTraits<game::ToolsRecord> {
  static Value to(const game::ToolsRecord& t) {
    ValueStruct s;
    s["Camera"] = Value(t.Camera);
    s["Doors"] = ValueTraits<std::array<double, 2>>::to(t.Doors);
    s["Fan"] = Value(t.Fan);
    s["Mask"] = Value(t.Mask);
    s["Flashlight"] = Value(t.Flashlight);
    return Value(std::move(s));
  }
  // Members that are absent keep their values.
  static bool from(const Value& v, game::ToolsRecord& out, std::string& err) {
    if (!v.is_struct()) {
      err = std::string("expected a struct, got ") + kind_name(v.kind());
      return false;
    }
    game::ToolsRecord tmp = out;
    for (auto [name, field] : {std::pair{"Camera", &tmp.Camera}, std::pair{"Fan", &tmp.Fan},
                               std::pair{"Mask", &tmp.Mask}, std::pair{"Flashlight", &tmp.Flashlight}}) {
      auto it = v.members().find(name);
      if (it != v.members().end() && !ValueTraits<double>::from(it->second, *field, err)) {
        err = std::string(name) + ": " + err;
        return false;
      }
    }
    if (auto it = v.members().find("Doors");
        it != v.members().end() && !ValueTraits<std::array<double, 2>>::from(it->second, tmp.Doors, err)) {
      err = "Doors: " + err;
      return false;
    }
    out = tmp;
    return true;
  }
};

}  // namespace rt
