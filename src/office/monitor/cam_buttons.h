// The controls of the monitor: the mouse hitbox every control is clicked through, the camera background,
// the eight camera buttons of the building map with their radar and warning marks, and the special
// buttons (the four system tabs, "Reset Music", "Controlled Shock", "Heater (HOLD)").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/instance.h"

namespace game {

// Labels of the special buttons; a tab's label is its system's name.
namespace special_button {
inline const std::string kResetMusic = "Reset Music";
inline const std::string kControlledShock = "Controlled Shock";
inline const std::string kHeater = "Heater (HOLD)";
}  // namespace special_button

// The pointer on the monitor: while the monitor is up it stands at the GUI pointer plus the monitor
// origin, otherwise it parks at world (0, 0), where no control can be reached. Room Office places one
// ahead of the monitor, so every control of a frame tests it where the pointer is in that frame.
class oMouseHitbox : public rt::Instance {
  NG_OBJECT(oMouseHitbox, rt::Instance)
  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override {}

 private:
  void follow_pointer();
};

// The empty room of the camera shown, under every picture of the feed (depth 100).
class oCamBackground : public rt::Instance {
  NG_OBJECT(oCamBackground, rt::Instance)
  void on_draw() override;
};

class oCamButton : public rt::Instance {
  NG_OBJECT(oCamButton, rt::Instance)

  int CamNumber = 0;            // 1 to 8, set by the monitor after creation
  double BaseY = 0;             // the creation y
  std::vector<int> CharsOnCam;  // radar icons of this frame
  int RadarMode = 0;            // 2 with Cam Radar+, 1 with Cam Radar, else 0; fixed at create
  NG_FIELDS(CamNumber, BaseY, RadarMode)
  NG_READ_FIELDS(CharsOnCam)

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  // Adds an icon to this button's radar when cam is its camera (once per icon): the icon itself in
  // radar mode 2, the plain occupied mark 0 in mode 1.
  void radar_draw(int icon, int cam);
};

class oCamButtonSpecial : public rt::Instance {
  NG_OBJECT(oCamButtonSpecial, rt::Instance)

  std::string Text = "Huh?";  // label and role, set by the monitor
  double BaseX = 0, BaseY = 0;
  NG_FIELDS(Text, BaseX, BaseY)

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override;

 private:
  bool is_tab() const;
  void step_reset_music(bool pressed);
  void step_heater();
  void step_controlled_shock(bool pressed);
};

// The convention of every control of one system: at base_y while the system is shown, kHiddenDrop
// lower otherwise.
void place_for_system(rt::Instance& control, double base_y, const std::string& system);
// True when the hitbox overlaps the control and the left button went down in this frame.
bool clicked_on_monitor(const rt::Instance& control);
// True while the hitbox overlaps the control.
bool hitbox_over(const rt::Instance& control);
// True while the hitbox overlaps a drawn pixel of the sprite's frame drawn at (x, y): a picture the size
// of the camera feed is hit only where it shows something.
bool hitbox_over_frame(int sprite, double frame, double x, double y);

// Every radar mark of this frame as (icon, camera), in the order of the radar table.
std::vector<std::pair<int, int>> radar_marks();

// Registers the controls and their fields.
void register_cam_buttons();

}  // namespace game
