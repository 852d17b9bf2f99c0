// Surfaces: off-screen pictures that are draw targets (in a stack) and textures. A surface can be lost
// at any time (the graphics device drops it): test surface_exists before use and create it anew. The
// application surface holds the world image (640x360, with a depth buffer) and always exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A new surface of w x h pixels (1 to 8192 a side), cleared to transparent black. Surfaces made while
// surface_depth_disable(false) is in force get a depth buffer too.
int surface_create(int w, int h);
bool surface_exists(int surf);
// Whether every pixel of the surface is known to be opaque: cleared or copied whole from an opaque
// surface, then drawn on only in ways that keep alpha at 1. Opaque surfaces are drawn without blending.
bool surface_is_opaque(int surf);
void surface_free(int surf);      // also for a surface in the target stack: it goes when released
int surface_get_width(int surf);  // 0 when it does not exist
int surface_get_height(int surf);
// Changes the size; the picture is lost (cleared). False for the application surface or a bad size.
bool surface_resize(int surf, int w, int h);
// Whether later surface_create calls leave out the depth buffer (default true: 2D surfaces).
void surface_depth_disable(bool disable);
bool surface_get_depth_disable();

// The target stack: drawing goes to the top surface, with a 2D camera over the surface; releasing it
// restores the previous target and its camera. False when the surface does not exist.
bool surface_set_target(int surf);
bool surface_reset_target();
int surface_get_target();  // the top of the stack; -1 for the screen

int application_surface();

// Draws a surface like a sprite frame with its origin at the top-left corner.
void draw_surface(int surf, double x, double y);
void draw_surface_ext(int surf, double x, double y, double xscale, double yscale, double angle, int colour,
                      double alpha);
void draw_surface_stretched(int surf, double x, double y, double w, double h);
void draw_surface_stretched_ext(int surf, double x, double y, double w, double h, int colour, double alpha);
void draw_surface_part(int surf, double left, double top, double width, double height, double x, double y);
void draw_surface_part_ext(int surf, double left, double top, double width, double height, double x, double y,
                           double xscale, double yscale, int colour, double alpha);
void draw_surface_general(int surf, double left, double top, double width, double height, double x, double y,
                          double xscale, double yscale, double angle, int c1, int c2, int c3, int c4,
                          double alpha);
void draw_surface_tiled(int surf, double x, double y);

// Copies the whole of src (or a part) into dest at (x, y), replacing the pixels there (no blending).
void surface_copy(int dest, double x, double y, int src);
void surface_copy_part(int dest, double x, double y, int src, double xs, double ys, double ws, double hs);
// One pixel of a surface: its colour, and the colour with alpha (alpha << 24); 0 without a GPU.
int surface_getpixel(int surf, int x, int y);
unsigned surface_getpixel_ext(int surf, int x, int y);
// Saves a surface (or a part of it) as a PNG.
bool surface_save(int surf, const std::string& file);
bool surface_save_part(int surf, const std::string& file, int x, int y, int w, int h);
// Saves the screen as the player sees it (the whole window) as a PNG.
bool screen_save(const std::string& file);

namespace gfx {
// The pixels of a surface, and of the screen (the window's drawable size), top row first, as
// r | g << 8 | b << 16 | a << 24. Empty without a GPU or when the surface does not exist.
std::vector<uint32_t> surface_read(int surf, int& w, int& h);
std::vector<uint32_t> screen_read(int& w, int& h);
// Drops every surface as a lost graphics device does (their handles stop existing; a surface in the
// target stack goes when released); the application surface is made anew, empty.
void lose_surfaces();
}  // namespace gfx

}  // namespace rt
