// Input state, updated once per frame from queued raw events.
#include "runtime/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <map>

namespace rt {

namespace {

// Raw events are queued by the feeding functions and turned into state by begin_frame, and the
// query functions read that state. Each frame first drops the old pressed and released marks, then
// replays the queue in order, then tests the touch areas against the fingers. Held state, typed
// text and the last key carry over between frames. Pointer positions are kept in both GUI and
// window space, and each move updates the two together. All of it sits in one function-local
// State, except the pointer warp callback.
constexpr int kKeys = 256;

// One record serves every kind of event: a holds the key, button, finger or wheel amount, down
// also carries the focus state, and fields a kind does not use keep their defaults.
struct RawEvent {
  enum Kind { KeyDown, KeyUp, Button, MoveWindow, MoveGui, Wheel, Text, Touch, Focus } kind;
  RawEvent(Kind k, int av = 0) : kind(k), a(av) {}
  int a = 0;
  double x = 0, y = 0;
  bool down = false;
  std::string text;
};

// The position is updated while the finger is down, so after a lift it still tells where the
// finger last was.
struct Touch {
  bool down = false, pressed = false, released = false;
  double x = 0, y = 0;
};

struct VirtualKey {
  double x, y, w, h;
  int key;
  bool held = false;
};

struct State {
  std::bitset<kKeys> down, pressed, released;
  // Buttons index these arrays directly by their codes 1 to 5, which leaves slot 0 unused.
  std::array<bool, 6> mdown{}, mpressed{}, mreleased{};
  bool wheel_up = false, wheel_down = false;
  double gx = 0, gy = 0, wx = 0, wy = 0;
  // Until a shown window says otherwise the game acts as the 1280x720 window at the display's origin,
  // showing the picture at scale 2 (the harness's runs, with or without an offscreen window).
  double off_x = 0, off_y = 0, scale = kHeadlessWindowScale;
  int win_w = kHeadlessWindowWidth, win_h = kHeadlessWindowHeight;
  std::array<Touch, kMaxTouches> touches{};
  bool focus = true;
  std::vector<RawEvent> queue;
  // The bitsets answer questions about one key; these lists keep the order in which keys changed
  // during the frame.
  std::vector<int> pressed_list, released_list;
  std::string typed;
  int last_key = 0;
  std::map<int, VirtualKey> vkeys;
  int next_vkey = 1;
  bool touched = false;           // a finger has touched the screen since the last reset
  double disp_x = 0, disp_y = 0;  // the window's place on the display
  int disp_w = 0, disp_h = 0;     // 0: the display is the window's area
};

// Kept outside State so that reset() does not disconnect it.
void (*g_pointer_warp)(double, double) = nullptr;

State& st() {
  static State s;
  return s;
}

// The upper bound also keeps the code inside the key bitsets.
bool valid_key(int code) {
  return code > 0 && code < kKeys;
}

// Sided modifier keys also drive their plain code.
int plain_of(int code) {
  switch (code) {
    case vk::lshift:
    case vk::rshift:
      return vk::shift;
    case vk::lcontrol:
    case vk::rcontrol:
      return vk::control;
    case vk::lalt:
    case vk::ralt:
      return vk::alt;
    default:
      return 0;
  }
}

// Just a real change counts as an edge: a repeated down while the key is held gives no second
// press, and an up for a key that is not held gives no release. A down and an up in one frame
// leave the key not held but both pressed and released, so a quick tap is still seen.
void apply_key(State& s, int code, bool down) {
  if (!valid_key(code)) return;
  if (down) {
    if (!s.down[code]) {
      s.pressed[code] = true;
      s.pressed_list.push_back(code);
      s.last_key = code;
    }
    s.down[code] = true;
  } else {
    if (s.down[code]) {
      s.released[code] = true;
      s.released_list.push_back(code);
    }
    s.down[code] = false;
  }
}

// Must run after apply_key has handled the sided key, because a release looks at which sides are
// still held. With 160 and 161 both down, releasing 160 finds 161 held and leaves the plain code
// 16 down; releasing 161 then lets 16 go.
void apply_plain_modifier(State& s, int code, bool down) {
  int plain = plain_of(code);
  if (!plain) return;
  bool any = false;
  for (int c : {vk::lshift, vk::rshift, vk::lcontrol, vk::rcontrol, vk::lalt, vk::ralt})
    if (plain_of(c) == plain && s.down[c]) any = true;
  if (down || !any) apply_key(s, plain, down);
}

// The first finger is also the mouse: it moves the pointer and holds the left button, so that what is
// played with the mouse can be played by touch.
void touch_as_mouse(State& s, const Touch& t) {
  // The pointer follows the finger while it is down and stays at the last point after a lift.
  if (t.down) {
    s.gx = t.x;
    s.gy = t.y;
    s.wx = t.x * s.scale + s.off_x;
    s.wy = t.y * s.scale + s.off_y;
  }
  // Both edges compare with the old button state, so mdown is written last. If a real mouse button
  // already holds left, the finger adds no second press.
  if (t.pressed && !s.mdown[mb::left]) s.mpressed[mb::left] = true;
  if (t.released && s.mdown[mb::left]) s.mreleased[mb::left] = true;
  s.mdown[mb::left] = t.down;
}

// An area is on while at least one finger is inside it, however many there are. The right and
// bottom edges are outside, so an area with x 0 and width 50 does not overlap a neighbour that
// starts at 50.
void update_virtual_keys(State& s) {
  for (auto& [h, v] : s.vkeys) {
    bool on = false;
    for (const Touch& t : s.touches)
      if (t.down && t.x >= v.x && t.y >= v.y && t.x < v.x + v.w && t.y < v.y + v.h) on = true;
    // Just changes are passed on, so an untouched area does not release a key that the keyboard is
    // holding. The key is applied directly, not queued, and so shows in the same frame as the
    // touch.
    if (on != v.held) {
      v.held = on;
      apply_key(s, v.key, on);
    }
  }
}

}  // namespace

namespace input {

void key_down(int code) {
  st().queue.push_back({RawEvent::KeyDown, code});
}
void key_up(int code) {
  st().queue.push_back({RawEvent::KeyUp, code});
}
void mouse_button(int button, bool down) {
  RawEvent e{RawEvent::Button, button};
  e.down = down;
  st().queue.push_back(e);
}
void mouse_move_window(double wx, double wy) {
  RawEvent e{RawEvent::MoveWindow};
  e.x = wx;
  e.y = wy;
  st().queue.push_back(e);
}
void mouse_move_gui(double gx, double gy) {
  RawEvent e{RawEvent::MoveGui};
  e.x = gx;
  e.y = gy;
  st().queue.push_back(e);
}
void wheel(int dy) {
  st().queue.push_back({RawEvent::Wheel, dy});
}
void text(const std::string& utf8) {
  RawEvent e{RawEvent::Text};
  e.text = utf8;
  st().queue.push_back(e);
}
void touch(int finger, double gx, double gy, bool down) {
  RawEvent e{RawEvent::Touch, finger};
  e.x = gx;
  e.y = gy;
  e.down = down;
  st().queue.push_back(e);
}
void focus(bool has_focus) {
  RawEvent e{RawEvent::Focus};
  e.down = has_focus;
  st().queue.push_back(e);
}

void set_window_transform(double offset_x, double offset_y, double scale, int window_w, int window_h) {
  State& s = st();
  s.off_x = offset_x;
  s.off_y = offset_y;
  // The mouse conversions divide by the scale, so zero or a negative value is replaced by 1.
  s.scale = scale > 0 ? scale : 1;
  s.win_w = window_w;
  s.win_h = window_h;
}

void begin_frame() {
  State& s = st();
  // These marks last one frame. Held keys, the pointer, typed text and the last key are
  // deliberately not cleared here.
  s.pressed.reset();
  s.released.reset();
  s.mpressed.fill(false);
  s.mreleased.fill(false);
  s.wheel_up = s.wheel_down = false;
  s.pressed_list.clear();
  s.released_list.clear();
  for (Touch& t : s.touches) t.pressed = t.released = false;
  std::vector<RawEvent> events;
  // Swapping takes the whole queue and leaves it empty, so no event is applied twice.
  events.swap(s.queue);
  for (const RawEvent& e : events) {
    switch (e.kind) {
      case RawEvent::KeyDown:
        apply_key(s, e.a, true);
        apply_plain_modifier(s, e.a, true);
        break;
      case RawEvent::KeyUp:
        apply_key(s, e.a, false);
        apply_plain_modifier(s, e.a, false);
        break;
      case RawEvent::Button:
        // The range check keeps the button inside the six-slot arrays and skips code 0.
        if (e.a >= 1 && e.a <= 5) {
          if (e.down && !s.mdown[e.a]) s.mpressed[e.a] = true;
          if (!e.down && s.mdown[e.a]) s.mreleased[e.a] = true;
          s.mdown[e.a] = e.down;
        }
        break;
      case RawEvent::MoveWindow:
        s.wx = e.x;
        s.wy = e.y;
        // With no offset and scale 2, the window point 640, 360 becomes the GUI point 320, 180.
        s.gx = (e.x - s.off_x) / s.scale;
        s.gy = (e.y - s.off_y) / s.scale;
        break;
      case RawEvent::MoveGui:
        s.gx = e.x;
        s.gy = e.y;
        s.wx = e.x * s.scale + s.off_x;
        s.wy = e.y * s.scale + s.off_y;
        break;
      case RawEvent::Wheel:
        // The wheel is kept as two flags, not an amount: several notches in one frame read as one,
        // and both directions can be set together.
        if (e.a > 0) s.wheel_up = true;
        if (e.a < 0) s.wheel_down = true;
        break;
      case RawEvent::Text:
        s.typed += e.text;
        break;
      case RawEvent::Touch:
        if (e.a >= 0 && e.a < kMaxTouches) {
          Touch& t = s.touches[e.a];
          if (e.down && !t.down) t.pressed = true;
          if (!e.down && t.down) t.released = true;
          t.down = e.down;
          if (e.down) {
            t.x = e.x;
            t.y = e.y;
            s.touched = true;
          }
          // The finger's own state must be final by now, since the mouse copies its edges and its
          // held state.
          if (e.a == 0) touch_as_mouse(s, t);
        }
        break;
      case RawEvent::Focus:
        s.focus = e.down;
        break;
    }
  }
  // Runs once after the whole queue, so the areas are tested against where the fingers ended up
  // this frame.
  update_virtual_keys(s);
}

// Queued events, virtual keys and the window transform go too, and virtual key handles start again
// from 1.
void reset() {
  State& s = st();
  s = State{};
}

void set_display(double window_x, double window_y, int display_w, int display_h) {
  State& s = st();
  s.disp_x = window_x;
  s.disp_y = window_y;
  s.disp_w = display_w;
  s.disp_h = display_h;
}

void set_pointer_warp(void (*warp)(double wx, double wy)) {
  g_pointer_warp = warp;
}

const std::vector<int>& pressed_keys() {
  return st().pressed_list;
}
const std::vector<int>& released_keys() {
  return st().released_list;
}

}  // namespace input

bool keyboard_check(int code) {
  // anykey has the value 1, which valid_key accepts, so it has to be caught before the lookup or
  // it would read the bit of key 1.
  if (code == vk::anykey) return keyboard_check_any();
  return valid_key(code) && st().down[code];
}
bool keyboard_check_pressed(int code) {
  if (code == vk::anykey) return !st().pressed_list.empty();
  return valid_key(code) && st().pressed[code];
}
bool keyboard_check_released(int code) {
  if (code == vk::anykey) return !st().released_list.empty();
  return valid_key(code) && st().released[code];
}
bool keyboard_check_any() {
  return st().down.any();
}
void keyboard_key_press(int code) {
  // Queued like a real key, so the current frame's state does not change under code that is still
  // reading it.
  input::key_down(code);
}
void keyboard_key_release(int code) {
  input::key_up(code);
}
// Text piles up across frames until the caller empties it through this reference.
std::string& keyboard_string() {
  return st().typed;
}
int& keyboard_lastkey() {
  return st().last_key;
}

bool mouse_check_button(int button) {
  return button >= 1 && button <= 5 && st().mdown[button];
}
bool mouse_check_button_pressed(int button) {
  return button >= 1 && button <= 5 && st().mpressed[button];
}
bool mouse_check_button_released(int button) {
  return button >= 1 && button <= 5 && st().mreleased[button];
}
bool mouse_wheel_up() {
  return st().wheel_up;
}
bool mouse_wheel_down() {
  return st().wheel_down;
}
double mouse_gui_x() {
  return st().gx;
}
double mouse_gui_y() {
  return st().gy;
}
double window_mouse_x() {
  return st().wx;
}
double window_mouse_y() {
  return st().wy;
}

bool touch_down(int f) {
  return f >= 0 && f < kMaxTouches && st().touches[f].down;
}
bool touch_pressed(int f) {
  return f >= 0 && f < kMaxTouches && st().touches[f].pressed;
}
bool touch_released(int f) {
  return f >= 0 && f < kMaxTouches && st().touches[f].released;
}
double touch_gui_x(int f) {
  return f >= 0 && f < kMaxTouches ? st().touches[f].x : 0;
}
double touch_gui_y(int f) {
  return f >= 0 && f < kMaxTouches ? st().touches[f].y : 0;
}
bool touch_seen() {
  return st().touched;
}

bool pointer_primary_down(int device) {
  if (device == 0) return mouse_check_button(mb::left);
  if (device == 1) return mouse_check_button(mb::right) || touch_down(1);
  return false;
}

int virtual_key_add(double x, double y, double w, double h, int key) {
  State& s = st();
  // Handles count up and are not reused after a delete, so an old handle cannot reach a newer
  // area.
  int handle = s.next_vkey++;
  s.vkeys[handle] = VirtualKey{x, y, w, h, key};
  return handle;
}

// An unknown handle is ignored. The release of a held area is queued, so its key still reads as
// held until the next begin_frame.
void virtual_key_delete(int handle) {
  State& s = st();
  auto it = s.vkeys.find(handle);
  if (it == s.vkeys.end()) return;
  // A finger on the area when it goes away lets the key go with it.
  if (it->second.held) input::key_up(it->second.key);
  s.vkeys.erase(it);
}

bool virtual_key_exists(int handle) {
  return st().vkeys.count(handle) != 0;
}

bool window_has_focus() {
  return st().focus;
}

double display_mouse_get_x() {
  return st().disp_x + st().wx;
}
double display_mouse_get_y() {
  return st().disp_y + st().wy;
}
double window_get_x() {
  return st().disp_x;
}
double window_get_y() {
  return st().disp_y;
}
int window_width() {
  return st().win_w;
}
int window_height() {
  return st().win_h;
}

int display_get_width() {
  return st().disp_w > 0 ? st().disp_w : st().win_w;
}
int display_get_height() {
  return st().disp_h > 0 ? st().disp_h : st().win_h;
}

// Takes effect at once instead of going through the queue. With the window at 100, 140, no offset
// and scale 2, the display point 900, 500 becomes the window point 800, 360 and the GUI point 400,
// 180.
void display_mouse_set(double x, double y) {
  State& s = st();
  s.wx = x - s.disp_x;
  s.wy = y - s.disp_y;
  s.gx = (s.wx - s.off_x) / s.scale;
  s.gy = (s.wy - s.off_y) / s.scale;
  if (g_pointer_warp) g_pointer_warp(s.wx, s.wy);
}

}  // namespace rt
