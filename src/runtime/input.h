// Keyboard, mouse, touch and window focus as the game reads them. Raw events (from SDL or the harness's
// script) are queued and applied at the start of a frame, so held, pressed and released stay the same
// for the whole frame. Key codes are the desktop virtual-key numbering the game uses throughout.
#pragma once

#include <string>
#include <vector>

namespace rt {

// Key codes.
namespace vk {
constexpr int nokey = 0, anykey = 1;
constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, pause = 19;
constexpr int capslock = 20, escape = 27, space = 32, pageup = 33, pagedown = 34, end = 35, home = 36;
constexpr int left = 37, up = 38, right = 39, down = 40, insert = 45, del = 46;
constexpr int numpad0 = 96, multiply = 106, add = 107, subtract = 109, decimal = 110, divide = 111;
constexpr int f1 = 112, f11 = 122, f12 = 123;
constexpr int lshift = 160, rshift = 161, lcontrol = 162, rcontrol = 163, lalt = 164, ralt = 165;
}  // namespace vk

// Mouse buttons (codes below 6 in a binding).
namespace mb {
constexpr int none = 0, left = 1, right = 2, middle = 3, side1 = 4, side2 = 5;
}

constexpr int kGuiWidth = 640, kGuiHeight = 360;
constexpr int kMaxTouches = 5;
// The window a run without a shown window acts as: 1280x720 at the display's origin, the 640x360 picture
// at scale 2.
constexpr int kHeadlessWindowWidth = 1280, kHeadlessWindowHeight = 720;
constexpr double kHeadlessWindowScale = 2;

namespace input {

// ---- feeding (platform layer and harness) ----
void key_down(int code);
void key_up(int code);
void mouse_button(int button, bool down);
// Mouse position in window pixels; converted to GUI space through the window transform.
void mouse_move_window(double wx, double wy);
// Mouse position given in GUI space directly (the harness).
void mouse_move_gui(double gx, double gy);
void wheel(int dy);  // positive: up
void text(const std::string& utf8);
void touch(int finger, double gx, double gy, bool down);
void focus(bool has_focus);
// The window's mapping from window pixels to GUI space: gui = (window - offset) / scale.
void set_window_transform(double offset_x, double offset_y, double scale, int window_w, int window_h);

// Where the window stands on the display and the display's size, in window pixels (the platform layer,
// for a window that is shown); without one the display is the window's own area.
void set_display(double window_x, double window_y, int display_w, int display_h);
// What moves the system's pointer to a window point when the game puts the mouse somewhere (the platform
// layer, for a window that is shown; null: nothing outside the game moves).
void set_pointer_warp(void (*warp)(double wx, double wy));

// Applies the queued events: call once at the start of every frame.
void begin_frame();
// Clears every state (tests, restarts of the harness).
void reset();

// ---- reading (the game) ----
const std::vector<int>& pressed_keys();   // keys that went down this frame
const std::vector<int>& released_keys();  // keys that went up this frame
}  // namespace input

bool keyboard_check(int code);
bool keyboard_check_pressed(int code);
bool keyboard_check_released(int code);
bool keyboard_check_any();
// Simulated key presses, seen by the game as real ones from the next frame.
void keyboard_key_press(int code);
void keyboard_key_release(int code);
// Characters typed since it was last cleared, and the last key pressed.
std::string& keyboard_string();
int& keyboard_lastkey();

bool mouse_check_button(int button);
bool mouse_check_button_pressed(int button);
bool mouse_check_button_released(int button);
bool mouse_wheel_up();
bool mouse_wheel_down();
double mouse_gui_x();
double mouse_gui_y();
double window_mouse_x();
double window_mouse_y();

// Touches (finger 0 to 4) in GUI space. The first finger also acts as the mouse: it moves the pointer
// and holds the left button.
bool touch_down(int finger);
bool touch_pressed(int finger);
bool touch_released(int finger);
double touch_gui_x(int finger);
double touch_gui_y(int finger);
// Whether a finger has touched the screen since the game started: the touch buttons show from then on.
bool touch_seen();
// The primary button of a pointer device, held: device 0 is the mouse's left button (which the first
// finger also holds), device 1 the right mouse button or a second finger; other devices are never held.
bool pointer_primary_down(int device);

// Touch areas that send a key code while a finger is on them (GUI space). Returns a handle.
int virtual_key_add(double x, double y, double w, double h, int key);
void virtual_key_delete(int handle);
bool virtual_key_exists(int handle);

bool window_has_focus();

// The window as the mouse sees it: where its top left corner stands on the display and its size, in
// pixels. A shown window is itself; without one (a headless run, whether or not it draws offscreen) the
// game acts as the 1280x720 window at the display's origin, whatever size the hidden window is given.
double window_get_x();
double window_get_y();
int window_width();
int window_height();

// The mouse on the display in pixels, and the display's size. Without a shown window the display is the
// window's area, so the harness's mouse is the display's mouse.
double display_mouse_get_x();
double display_mouse_get_y();
int display_get_width();
int display_get_height();
// Puts the mouse at a display point: the game reads it there from now on, until the next move arrives.
void display_mouse_set(double x, double y);

}  // namespace rt
