// The flat 2D drawing API the game calls: drawing state, sprites, shapes, primitives, blend modes and
// the GPU switches. Colours are r | g << 8 | b << 16; angles are degrees counter-clockwise on a y-down
// screen; a blend colour multiplies; frame indices wrap modulo the frame count (negative ones too).
// Without a GPU (headless) every call keeps its state and draws nothing.
#pragma once

#include <cstdint>

namespace rt {

// A texture to sample: a sprite frame (sprite_get_texture), a surface (surface_get_texture), or -1 (none).
using Texture = int;
constexpr Texture kNoTexture = -1;

enum Align : int { fa_left = 0, fa_center = 1, fa_right = 2, fa_top = 0, fa_middle = 1, fa_bottom = 2 };

enum PrimitiveKind : int {
  pr_pointlist = 1,
  pr_linelist = 2,
  pr_linestrip = 3,
  pr_trianglelist = 4,
  pr_trianglestrip = 5,
  pr_trianglefan = 6,
};

// Blend modes. Normal blends colour by the source alpha and adds coverage to the destination alpha
// (a surface stays opaque where it was opaque); add brightens; subtract takes the source (times its
// alpha) away from the destination and leaves its alpha; max keeps the brighter of both.
enum BlendMode : int { bm_normal = 0, bm_add = 1, bm_max = 2, bm_subtract = 3 };
// Factors for gpu_set_blendmode_ext.
enum BlendFactor : int {
  bm_zero = 1,
  bm_one,
  bm_src_colour,
  bm_inv_src_colour,
  bm_src_alpha,
  bm_inv_src_alpha,
  bm_dest_alpha,
  bm_inv_dest_alpha,
  bm_dest_colour,
  bm_inv_dest_colour,
  bm_src_alpha_sat,
};

// ---- drawing state (kept until changed, across frames) ----
void draw_set_colour(int colour);  // colour of shapes and text
int draw_get_colour();
void draw_set_alpha(double alpha);  // alpha of shapes, text and draw_sprite
double draw_get_alpha();
void draw_set_circle_precision(int segments);  // least number of segments of a circle (default 24)

// ---- sprites ----
// Draws frame `frame` of the sprite with its origin at (x, y), in the draw alpha.
void draw_sprite(int sprite, double frame, double x, double y);
// The same with scales (negative mirrors), angle, blend colour and alpha.
void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     int colour, double alpha);
// The frame stretched over the rectangle (x, y, w, h); the origin is ignored.
void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h);
void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h, int colour,
                               double alpha);
// A part (left, top, width, height in frame pixels) of a frame with its top-left at (x, y).
void draw_sprite_part(int sprite, double frame, double left, double top, double width, double height,
                      double x, double y);
void draw_sprite_part_ext(int sprite, double frame, double left, double top, double width, double height,
                          double x, double y, double xscale, double yscale, int colour, double alpha);
// A part of a frame, scaled and turned about (x, y), with one blend colour per corner (top-left,
// top-right, bottom-right, bottom-left).
void draw_sprite_general(int sprite, double frame, double left, double top, double width, double height,
                         double x, double y, double xscale, double yscale, double angle, int c1, int c2,
                         int c3, int c4, double alpha);
// The frame repeated over the whole current view (or target) so that one copy has its origin at (x, y).
void draw_sprite_tiled(int sprite, double frame, double x, double y);
void draw_sprite_tiled_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                           int colour, double alpha);
// Draws the frame with the four corners given (top-left, top-right, bottom-right, bottom-left).
void draw_sprite_pos(int sprite, double frame, double x1, double y1, double x2, double y2, double x3,
                     double y3, double x4, double y4, double alpha);

// ---- shapes (draw colour and alpha) ----
void draw_clear(int colour);                      // fills the whole target, depth too
void draw_clear_alpha(int colour, double alpha);  // fills with colour and alpha
void draw_point(double x, double y);
// Rectangle covering the pixels x1..x2 and y1..y2 inclusive; outline: its border pixels only.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Corner colours top-left, top-right, bottom-right, bottom-left.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline);
void draw_circle(double x, double y, double r, bool outline);
// Centre colour c1, rim colour c2.
void draw_circle_colour(double x, double y, double r, int c1, int c2, bool outline);
void draw_ellipse(double x1, double y1, double x2, double y2, bool outline);
void draw_line(double x1, double y1, double x2, double y2);  // one pixel wide
void draw_line_width(double x1, double y1, double x2, double y2, double width);
void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2,
                          int c3, bool outline);

// ---- primitives: begin, vertices, end ----
void draw_primitive_begin(int kind);
// A textured primitive (u, v in 0..1 over the texture; beyond 1 repeats when repeat is on).
void draw_primitive_begin_texture(int kind, Texture tex);
void draw_vertex(double x, double y);  // draw colour and alpha
void draw_vertex_colour(double x, double y, int colour, double alpha);
void draw_vertex_texture(double x, double y, double u, double v);
void draw_vertex_texture_colour(double x, double y, double u, double v, int colour, double alpha);
void draw_primitive_end();

// ---- GPU state (kept until changed) ----
void gpu_set_blendmode(int mode);
// Explicit factors, shared by colour and alpha.
void gpu_set_blendmode_ext(int src, int dest);
// Separate factors for colour and alpha.
void gpu_set_blendmode_ext_sepalpha(int src, int dest, int src_alpha, int dest_alpha);
int gpu_get_blendmode();  // the last mode set with gpu_set_blendmode (-1 after _ext)
void gpu_set_blendenable(bool on);
// Which channels drawing writes (clears write every channel).
void gpu_set_colourwriteenable(bool r, bool g, bool b, bool a);
void gpu_get_colourwriteenable(bool& r, bool& g, bool& b, bool& a);
void gpu_set_texfilter(bool linear);  // linear filtering of the base texture (off: nearest pixels)
bool gpu_get_texfilter();
void gpu_set_texrepeat(bool repeat);  // texture coordinates beyond 0..1 repeat (off: they clamp)
bool gpu_get_texrepeat();
// The same per sampler of the current shader (shader_get_sampler_index).
void gpu_set_texfilter_ext(int sampler, bool linear);
void gpu_set_texrepeat_ext(int sampler, bool repeat);
void gpu_set_ztestenable(bool on);  // depth test on targets that have a depth buffer
bool gpu_get_ztestenable();
void gpu_set_zwriteenable(bool on);
bool gpu_get_zwriteenable();
// The height z of 2D drawing; by default the depth of the instance whose event runs.
void gpu_set_depth(double z);
void gpu_reset_depth();  // back to the running instance's depth
double gpu_get_depth();

}  // namespace rt
