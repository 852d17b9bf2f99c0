// The window and the operating system: SDL window, events into the input state, letterboxing, cursor,
// mouse confinement, message boxes and frame pacing. Only this layer and the drawing and audio back ends
// talk to SDL.
#pragma once

#include <optional>
#include <string>

namespace rt::platform {

struct Viewport {
  int x = 0, y = 0, w = 640, h = 360;  // where the 640x360 picture lands in the window, in pixels
};

// The title of the window and of message boxes (the game's name).
void set_title(const std::string& title);
// Starts SDL's video (and the event loop). hidden: an invisible window for offscreen rendering.
bool open_window(int width, int height, bool fullscreen, bool hidden, std::string* err = nullptr);
void close_window();
bool has_window();
// The SDL_Window*, for the drawing back end.
void* sdl_window();

// Reads every pending window event into the input state.
void poll_events();
bool quit_requested();
void clear_quit();

void window_set_size(int w, int h);
void window_set_fullscreen(bool full);
bool window_get_fullscreen();
// The window's size in pixels; without a window, the headless run's 1280x720.
int window_get_width();
int window_get_height();
void window_center();
const Viewport& viewport();

enum class Cursor { Default, None };
void window_set_cursor(Cursor c);
// The cursor last set (the default until one is set), with or without a window.
Cursor window_get_cursor();
// Keeps the pointer inside the window while it has focus; released on focus loss.
void set_mouse_confine(bool on);
bool mouse_confine();

// The operating system the game runs on.
enum class System { Windows, MacOS, Linux, Android, IOS, Other };
System system_type();
// Makes system_type() answer s from now on (tests); nullopt gives back the real answer.
void force_system_type(std::optional<System> s);

// Sleeps until the next 1/60 s tick of the game clock, or returns at once when behind (real play only).
void pace_frame();

// Maps an SDL key code to the game's key code (0 when it has none).
int map_sdl_key(int sdl_keycode, int sdl_scancode);

}  // namespace rt::platform
