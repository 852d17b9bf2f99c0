// Frame phases with no drawing back end yet: every phase is a no-op.
#include "runtime/gfx/frame.h"

namespace rt::gfx {

bool init(bool) { return true; }
void shutdown() {}
bool using_gl() { return false; }
bool save_screenshot(const std::string&) { return false; }

void frame_begin() {}
void world_begin(const RoomView&) {}
void world_end() {}
void present_app_surface() {}
void gui_begin() {}
void frame_end() {}
void draw_instance_default(const Instance&) {}

}  // namespace rt::gfx
