// The on-screen touch buttons: each sends one fixed key code while a finger is on its area, whatever the
// bindings, so the rest of the game sees ordinary key presses. Three latch a tap into a held key, the mask
// and monitor buttons hide each other, and the office pause controller swaps the office set for the menu
// set. Their codes, sets and pictures are the rows of foundation/data/touch_buttons.json.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

// The buttons the office pause controller swaps: the office set plays while running, the menu set while
// paused; the others are left as they are.
enum class TouchSet { None, Office, Menu };

// One button type's row.
struct TouchButtonRow {
  int sends = 0;       // the key code its area sends
  int latches = 0;     // a latch button's held key (0 for the others)
  std::string handle;  // the field that shows its area's handle ("": not kept)
  TouchSet set = TouchSet::None;
  bool drawn = true;
  std::string sprite;  // its picture, and so its area
  int frame = 0;
};

// The row of a button type, by the type's name; null for another name.
const TouchButtonRow* touch_button_row(const std::string& type);

// Where hidden and parked buttons wait, off screen.
constexpr double kTouchHidden = 9999, kTouchParked = -999;

// The parent of every touch button.
class oTouchButton : public rt::Instance {
  NG_OBJECT(oTouchButton, rt::Instance)
  // The handle of its touch area, -1 while it has none; each type shows it under its own field name.
  int Area = -1;

  void on_create() override;
  void on_clean_up() override;
  void on_draw() override {}  // drawn over the screen, in the GUI
  void on_gui() override;

  // The key its area sends.
  int key() const;
  const TouchButtonRow& row() const;
  bool has_area() const { return Area >= 0; }
  // Registers its area over the rectangle its sprite covers where it stands now (anew when it has one).
  void add_area();
  // Removes its area; a finger on it lets the key go.
  void remove_area();
  // Removes its area and moves it to (x, y); moving alone leaves the area where it was.
  void park(double to_x, double to_y);

  // Its area was removed by the swap of the office and menu sets, which gives it back.
  bool swapped_out = false;

 private:
  mutable const TouchButtonRow* row_ = nullptr;  // its type's row, looked up once (the table is fixed)
};

// The mask button: hides the monitor button while the mask is on. maskk mirrors the mask: it flips on
// every press of W, from the area or a keyboard.
class obj_mobile_button_mask : public oTouchButton {
  NG_OBJECT(obj_mobile_button_mask, oTouchButton)
  bool maskk = false;
  NG_FIELDS(maskk)
  void on_step() override;
};

// The monitor button: hides the mask button while the monitor is up; cams mirrors presses of S.
class obj_mobile_button_cams : public oTouchButton {
  NG_OBJECT(obj_mobile_button_cams, oTouchButton)
  bool cams = false;
  NG_FIELDS(cams)
  void on_step() override;
};

// What the three latch buttons share: a press of their own key flips the latch, and while it is on they
// press their held key every frame (a held key gives no new press), so a tap holds it until the next.
class TouchLatch : public oTouchButton {
 public:
  void on_clean_up() override;

 protected:
  void step_latch(bool& on);
  bool holding_ = false;
};

class obj_mobile_button_flashlght : public TouchLatch {
  NG_OBJECT(obj_mobile_button_flashlght, TouchLatch)
  bool flash = false;
  NG_FIELDS(flash)
  void on_step() override { step_latch(flash); }
};

class obj_mobile_button_shift : public TouchLatch {
  NG_OBJECT(obj_mobile_button_shift, TouchLatch)
  bool run = false;
  NG_FIELDS(run)
  void on_step() override { step_latch(run); }
};

class obj_mobile_button_crawl : public TouchLatch {
  NG_OBJECT(obj_mobile_button_crawl, TouchLatch)
  bool crawl = false;
  NG_FIELDS(crawl)
  void on_step() override { step_latch(crawl); }
};

// The office set.
class obj_mobile_button_door_left : public oTouchButton {
  NG_OBJECT(obj_mobile_button_door_left, oTouchButton)
};
class obj_mobile_button_door_right : public oTouchButton {
  NG_OBJECT(obj_mobile_button_door_right, oTouchButton)
};
class obj_mobile_button_fan : public oTouchButton {
  NG_OBJECT(obj_mobile_button_fan, oTouchButton)
};

// In both sets.
class obj_mobile_button_pause : public oTouchButton {
  NG_OBJECT(obj_mobile_button_pause, oTouchButton)
};

// The menu set.
class obj_mobile_button_up : public oTouchButton {
  NG_OBJECT(obj_mobile_button_up, oTouchButton)
};
class obj_mobile_button_down : public oTouchButton {
  NG_OBJECT(obj_mobile_button_down, oTouchButton)
};
class obj_mobile_button_left : public oTouchButton {
  NG_OBJECT(obj_mobile_button_left, oTouchButton)
};
class obj_mobile_button_right : public oTouchButton {
  NG_OBJECT(obj_mobile_button_right, oTouchButton)
};
class obj_mobile_button_space : public oTouchButton {
  NG_OBJECT(obj_mobile_button_space, oTouchButton)
};

// The salvage locations' set; left, right and space also serve the platformer boss.
class obj_mobile_button_up_maze : public oTouchButton {
  NG_OBJECT(obj_mobile_button_up_maze, oTouchButton)
};
class obj_mobile_button_down_maze : public oTouchButton {
  NG_OBJECT(obj_mobile_button_down_maze, oTouchButton)
};
class obj_mobile_button_left_maze : public oTouchButton {
  NG_OBJECT(obj_mobile_button_left_maze, oTouchButton)
};
class obj_mobile_button_right_maze : public oTouchButton {
  NG_OBJECT(obj_mobile_button_right_maze, oTouchButton)
};
class obj_mobile_button_space_maze : public oTouchButton {
  NG_OBJECT(obj_mobile_button_space_maze, oTouchButton)
};

// The platformer boss's buttons, never drawn.
class obj_mobile_left_mare : public oTouchButton {
  NG_OBJECT(obj_mobile_left_mare, oTouchButton)
};
class obj_mobile_right_mare : public oTouchButton {
  NG_OBJECT(obj_mobile_right_mare, oTouchButton)
};
class obj_mobile_space_mare : public oTouchButton {
  NG_OBJECT(obj_mobile_space_mare, oTouchButton)
};

// The office pause controller's swap, every frame: running, the menu set loses its areas and is
// deactivated while the office set gets back the areas the paused state took and runs; paused, the
// other way round.
void swap_touch_sets(bool paused);

// Reads the buttons' table and registers their types (once per process).
void register_touch_buttons();

}  // namespace game
