// Frame compositing: the 640x360 UI surface that every overlay of a frame is painted into, the functions
// that start it, paint on it and put it on the screen, the stand-alone compositor oScreenDrawer, and the
// drawing globals of the shader unit.
//
// A composed frame: the world is drawn into the application surface; in post-draw the room's compositor
// starts the UI surface (initialize_ui_surface: cleared, then given the world image) and every painter
// adds its overlay (set_target_to_ui, never clearing); in GUI draw the compositor puts the surface on the
// screen once (draw_filtered_screen). The compositor must start the surface before any painter paints,
// or the start would wipe what was painted. Depth cannot promise that (painters sit at every depth and
// change it), so a compositor claims the first place of the post-draw event from the world itself
// (claim_compositor): the world runs claiming instances before all others in that event, whatever their
// depths.
//
// The passes of an office frame and what each costs on a software rasteriser: compositing_passes.md.
#pragma once

#include "runtime/instance.h"

namespace global {

extern int UISurface;        // the UI surface (-1: none); made on first use and whenever it is missing
extern int MinigameSurface;  // the 160x144 surface of the handheld games (-1: none)
extern int ColorMode;        // colour mode read by the camera view; only the shader test object changes it
extern bool GoGreen;         // set by the office view each frame: the key-green highlight pass is due
extern double FogStart;      // start and end distances of the fog shader
extern double Fog;

}  // namespace global

namespace game {

constexpr int kUiWidth = 640, kUiHeight = 360;
constexpr int kWhite = 16777215;

// Makes the UI surface when it is missing. Unless it is already the draw target: makes it the target,
// clears it to transparent black and draws the application surface into it at (0, 0). It leaves the UI
// surface as the target; the caller releases it (surface_reset_target) when done.
void initialize_ui_surface();
// Makes the UI surface when it is missing and makes it the target, without clearing it. The caller
// releases the target when done.
void set_target_to_ui();
// Draws the UI surface at (0, 0) multiplied by the tint; nothing when the surface is missing.
void draw_filtered_screen(int tint = kWhite);
// Makes an instance the compositor of its frames: its post-draw runs before every other instance's.
// Call it from the compositor's create handler.
void claim_compositor(rt::Instance* inst);

// The room's compositor where no camera or menu object composes the screen.
class oScreenDrawer : public rt::Instance {
  NG_OBJECT(oScreenDrawer, rt::Instance)
  void on_create() override;
  void on_post_draw() override;
  void on_gui() override;
};

// Start-up unit: the drawing globals at their starting values.
void shader_script_init();
// Registers the object types, globals and shaders of compositing, palettes, pie and autotile and the
// test objects (once per process).
void register_compositing_types();

}  // namespace game
