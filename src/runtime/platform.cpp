// SDL window, events, cursor, confinement, message boxes and pacing.
#include "runtime/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "runtime/frame_pacer.h"
#include "runtime/input.h"
#include "runtime/log.h"

namespace rt::platform {

namespace {

// Owns the single SDL window and links it to the rest of the runtime. Opening it installs the
// message box and pointer hooks, and closing it takes them back. Each poll drains the SDL queue,
// turning events into calls on the input module in the game's 640x360 space or its own key codes.
// Size and focus changes pass through the viewport and confinement helpers, which work from the
// state kept here. Many calls also work without a window, either doing nothing, storing the
// setting or answering with headless defaults.
SDL_Window* g_window = nullptr;
std::string g_title = "game";
bool g_quit = false;
// Confinement takes both the request and the focus; they are stored apart so that regaining focus
// restores the confinement the game asked for.
bool g_confine = false;
bool g_focus = true;
bool g_hidden = false;  // the window is an offscreen one of a headless run
Viewport g_view;

void update_viewport() {
  if (!g_window) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(g_window, &w, &h);
  if (w <= 0 || h <= 0) SDL_GetWindowSize(g_window, &w, &h);
  // The smaller ratio makes the whole picture fit, and the rest becomes bars. A 1280x800 drawable
  // gives scale 2, a 1280x720 picture and y = 40.
  double scale = std::min(w / 640.0, h / 360.0);
  if (scale <= 0) scale = 1;
  g_view.w = static_cast<int>(std::lround(640 * scale));
  g_view.h = static_cast<int>(std::lround(360 * scale));
  g_view.x = (w - g_view.w) / 2;
  g_view.y = (h - g_view.h) / 2;
  // Mouse events arrive in window points, which may differ from drawable pixels on high-density screens.
  int ww = 0, wh = 0;
  SDL_GetWindowSize(g_window, &ww, &wh);
  // Drawable pixels per window point. With a 640x400 window on that 1280x800 drawable it is 2, so
  // input gets an offset of 20 points and a scale of 1.
  double px = ww > 0 ? static_cast<double>(w) / ww : 1.0;
  // A hidden window draws the offscreen picture; the mouse keeps acting on the headless 1280x720 window.
  if (g_hidden) return;
  input::set_window_transform(g_view.x / px, g_view.y / px, scale / px, ww, wh);
}

void apply_confine() {
  if (!g_window) return;
  if (g_confine && g_focus) {
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    SDL_Rect r{0, 0, w, h};
    // The rectangle is a fixed copy of the current size, so each resize must apply it again; a
    // null rectangle lifts the limit.
    SDL_SetWindowMouseRect(g_window, &r);
  } else {
    SDL_SetWindowMouseRect(g_window, nullptr);
  }
}

// The display under the window, for the game's display mouse.
void update_display() {
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(g_window, &wx, &wy);
  SDL_DisplayMode mode{};
  // The display index is negative on failure, and max turns that into the first display. If the
  // mode can't be read, input keeps its earlier values.
  if (SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(g_window)), &mode) != 0) return;
  input::set_display(wx, wy, mode.w, mode.h);
}

void warp_pointer(double wx, double wy) {
  if (g_window)
    SDL_WarpMouseInWindow(g_window, static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy)));
}

void show_box(const std::string& text) {
  // This hook replaces the stderr branch of show_message, so it prints the text itself to keep it
  // in the console output too.
  std::fprintf(stderr, "[message] %s\n", text.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, g_title.c_str(), text.c_str(), g_window);
}

}  // namespace

void set_title(const std::string& title) {
  g_title = title;
  if (g_window) SDL_SetWindowTitle(g_window, g_title.c_str());
}

bool open_window(int width, int height, bool fullscreen, bool hidden, std::string* err) {
  // With a window already open the arguments are ignored and the call succeeds.
  if (g_window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (err) *err = SDL_GetError();
    return false;
  }
  // SDL reads the GL attributes when it creates the window, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Nothing tests depth on the window (3D is drawn into surfaces that have their own depth buffers).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  g_window =
      SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!g_window) {
    if (err) *err = SDL_GetError();
    // Balances the SDL_InitSubSystem call above, so that a failed attempt leaves no subsystem
    // reference behind and the caller can try again.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_StartTextInput();
  // Must be set before update_viewport, which reads it to decide whether the mouse transform
  // follows this window.
  g_hidden = hidden;
  // A hidden window keeps the headless behaviour: messages go to stderr, and the real pointer and
  // display are left alone.
  if (!hidden) {
    log_config::message_box = show_box;
    input::set_pointer_warp(warp_pointer);
    update_display();
  }
  update_viewport();
  return true;
}

void close_window() {
  if (!g_window) return;
  // The hooks go first, so that no message or pointer warp reaches the window while it is being
  // destroyed.
  log_config::message_box = nullptr;
  input::set_pointer_warp(nullptr);
  input::set_display(0, 0, 0, 0);
  SDL_DestroyWindow(g_window);
  g_window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool has_window() {
  return g_window != nullptr;
}
void* sdl_window() {
  return g_window;
}

int map_sdl_key(int key, int scancode) {
  // Letters and digits go by the character of the active layout and map to their ASCII capitals
  // and digits, so SDLK_c gives 67. This check comes before the scancode switch, so a letter wins
  // over the punctuation that sits at the same position on another layout.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::f1 + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    case SDLK_LGUI:
    case SDLK_RGUI:
      return 91;
    case SDLK_APPLICATION:
      return 93;
    case SDLK_KP_0:
      return 96;
    case SDLK_KP_1:
      return 97;
    case SDLK_KP_2:
      return 98;
    case SDLK_KP_3:
      return 99;
    case SDLK_KP_4:
      return 100;
    case SDLK_KP_5:
      return 101;
    case SDLK_KP_6:
      return 102;
    case SDLK_KP_7:
      return 103;
    case SDLK_KP_8:
      return 104;
    case SDLK_KP_9:
      return 105;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_PERIOD:
      return 110;
    case SDLK_KP_DIVIDE:
      return 111;
    case SDLK_NUMLOCKCLEAR:
      return 144;
    case SDLK_SCROLLLOCK:
      return 145;
    case SDLK_LSHIFT:
      return vk::lshift;
    case SDLK_RSHIFT:
      return vk::rshift;
    case SDLK_LCTRL:
      return vk::lcontrol;
    case SDLK_RCTRL:
      return vk::rcontrol;
    case SDLK_LALT:
      return vk::lalt;
    case SDLK_RALT:
      return vk::ralt;
    default:
      break;
  }
  // Punctuation by position on the keyboard, as the desktop virtual-key numbering does.
  switch (scancode) {
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_BACKSLASH:
      return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 226;
    default:
      // Zero means the key has no code here; poll_events still passes it on to input.
      return 0;
  }
}

void poll_events() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        g_quit = true;
        break;
      case SDL_KEYDOWN:
        // Holding a key makes SDL send repeated key-down events; only the first one counts as a
        // press.
        if (!e.key.repeat) input::key_down(map_sdl_key(e.key.keysym.sym, e.key.keysym.scancode));
        break;
      case SDL_KEYUP:
        input::key_up(map_sdl_key(e.key.keysym.sym, e.key.keysym.scancode));
        break;
      case SDL_TEXTINPUT:
        input::text(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. They are skipped here and for buttons, since
        // the finger events below already report the same contact.
        if (e.motion.which != SDL_TOUCH_MOUSEID) input::mouse_move_window(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = 0;
        switch (e.button.button) {
          case SDL_BUTTON_LEFT:
            b = 1;
            break;
          case SDL_BUTTON_RIGHT:
            b = 2;
            break;
          case SDL_BUTTON_MIDDLE:
            b = 3;
            break;
          case SDL_BUTTON_X1:
            b = 4;
            break;
          case SDL_BUTTON_X2:
            b = 5;
            break;
        }
        // Moves the pointer first, so that the button change takes effect where the click
        // happened. A button outside the five listed only moves it.
        input::mouse_move_window(e.button.x, e.button.y);
        if (b) input::mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL:
        // Reduces the movement to one step by its sign: 3 notches up give 1, and a purely
        // horizontal scroll gives 0.
        input::wheel(e.wheel.y > 0 ? 1 : (e.wheel.y < 0 ? -1 : 0));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int finger = static_cast<int>(e.tfinger.fingerId % kMaxTouches);
        const Viewport& v = g_view;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(g_window, &w, &h);
        double px = e.tfinger.x * w, py = e.tfinger.y * h;
        // SDL reports fingers as 0..1 fractions of the window. On a 1280x800 drawable the centre
        // is pixel (640, 400), and taking off the 40-pixel bar and scaling gives (320, 180).
        // Touches on the bars fall outside 640x360. The max calls prevent a division by zero when
        // the viewport is empty.
        double gx = (px - v.x) * 640.0 / std::max(1, v.w), gy = (py - v.y) * 360.0 / std::max(1, v.h);
        input::touch(finger, gx, gy, e.type != SDL_FINGERUP);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            g_focus = true;
            input::focus(true);
            apply_confine();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            g_focus = false;
            input::focus(false);
            apply_confine();
            break;
          case SDL_WINDOWEVENT_MOVED:
            if (!(SDL_GetWindowFlags(g_window) & SDL_WINDOW_HIDDEN)) update_display();
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            update_viewport();
            apply_confine();
            break;
        }
        break;
    }
  }
}

bool quit_requested() {
  return g_quit;
}
void clear_quit() {
  g_quit = false;
}

void window_set_size(int w, int h) {
  if (!g_window) return;
  SDL_SetWindowSize(g_window, w, h);
  update_viewport();
  apply_confine();
}

void window_set_fullscreen(bool full) {
  if (!g_window) return;
  SDL_SetWindowFullscreen(g_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The switch changes the window's size, so the viewport and the confinement rectangle are worked
  // out again at once instead of waiting for the resize event.
  update_viewport();
  apply_confine();
}

bool window_get_fullscreen() {
  return g_window && (SDL_GetWindowFlags(g_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int window_get_width() {
  // These defaults stand when there is no window, so headless callers still get a usable size.
  int w = kHeadlessWindowWidth, h = kHeadlessWindowHeight;
  if (g_window) SDL_GetWindowSize(g_window, &w, &h);
  return w;
}

int window_get_height() {
  int w = kHeadlessWindowWidth, h = kHeadlessWindowHeight;
  if (g_window) SDL_GetWindowSize(g_window, &w, &h);
  return h;
}

void window_center() {
  if (g_window) SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

const Viewport& viewport() {
  return g_view;
}

namespace {
Cursor g_cursor = Cursor::Default;
}  // namespace

void window_set_cursor(Cursor c) {
  // Stored even without a window, so window_get_cursor returns what was last asked for.
  g_cursor = c;
  if (!g_window) return;
  SDL_ShowCursor(c == Cursor::None ? SDL_DISABLE : SDL_ENABLE);
  if (c == Cursor::Default) SDL_SetCursor(SDL_GetDefaultCursor());
}

Cursor window_get_cursor() {
  return g_cursor;
}

void set_mouse_confine(bool on) {
  g_confine = on;
  apply_confine();
}

bool mouse_confine() {
  return g_confine;
}

namespace {
std::optional<System> g_forced_system;
}  // namespace

System system_type() {
  // A forced value wins over the real platform until it is cleared with an empty optional.
  if (g_forced_system) return *g_forced_system;
  const std::string name = SDL_GetPlatform();
  if (name == "Windows") return System::Windows;
  if (name == "Mac OS X") return System::MacOS;
  if (name == "Linux") return System::Linux;
  if (name == "Android") return System::Android;
  if (name == "iOS") return System::IOS;
  return System::Other;
}

void force_system_type(std::optional<System> s) {
  g_forced_system = s;
}

void pace_frame() {
  // The pacer is built on the first call and kept, so its state carries over from frame to frame.
  static FramePacer pacer(system_pace_clock());
  pacer.pace();
}

}  // namespace rt::platform
