// What the frame loop asks of drawing at each phase of a frame. The back end (GL or null) decides what
// each phase does with pixels; the order of phases is fixed by the world.
#pragma once

#include <string>

namespace rt {
class Instance;
struct RoomView;
}  // namespace rt

namespace rt::gfx {

// Starts drawing: with a window, the GL back end on its context; without one, the null back end, which
// keeps the same state (surfaces, sizes) and draws nothing.
bool init(bool use_gl);
void shutdown();
bool using_gl();
// Saves the last finished frame as a PNG (false when nothing can be read back).
bool save_screenshot(const std::string& path);

// Start of the draw events: the screen is the draw target (pre-draw draws here).
void frame_begin();
// Before draw begin: the application surface becomes the target with the room view's 2D camera.
void world_begin(const RoomView& view);
// After draw end: the application surface is released; post-draw draws to the screen.
void world_end();
// After post-draw: the automatic drawing of the application surface, when it is switched on.
void present_app_surface();
// Before GUI begin: the GUI layer (640x360 scaled to the window) becomes the target.
void gui_begin();
// After GUI end: the frame is shown.
void frame_end();
// The default drawing of an instance without a draw handler: its sprite with its frame, scales,
// angle, blend and alpha.
void draw_instance_default(const Instance& inst);

}  // namespace rt::gfx
