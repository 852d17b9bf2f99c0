// The drawing core shared by the modules of gfx/: drawing state, the batch of vertices waiting for one
// draw call, the target stack with its cameras, surfaces, textures and the frame's counters. Internal:
// the game uses draw.h, text.h, surface.h, shader.h, sprites.h and matrix.h.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/gfx/backend.h"
#include "runtime/gfx/frame_layout.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/stats.h"

namespace rt::gfx {

struct SurfaceRec {
  bool exists = false;
  int w = 0, h = 0;
  uint32_t target = 0;
  bool depth = false;
  bool free_when_released = false;
  bool opaque =
      false;  // every pixel is known to have alpha 1 (cleared or copied so, then drawn on keeping it)
  // Cleared to `cleared` (with its depth when cleared_depth) and not drawn on since: clearing it so again
  // would change nothing.
  bool fresh = false, cleared_depth = false;
  std::array<float, 4> cleared{};
};

struct TargetEntry {
  int surface = -1;   // -1: the screen
  bool base = false;  // set by the frame phases; surface_reset_target does not pop it
  Matrix view, proj;  // the camera in force before this entry was pushed
  int vx = 0, vy = 0, vw = 0, vh = 0;
};

struct TextureEntry {
  enum Kind { SpriteFrame, Surface } kind;
  int a = -1, b = 0;  // sprite and frame, or surface
};

struct Core {
  std::unique_ptr<Backend> be;
  bool drawing = false;  // the back end puts pixels somewhere

  // drawing state
  int colour = 0xFFFFFF;
  double alpha = 1;
  int font = -1;
  int halign = 0, valign = 0;
  int circle_precision = 24;
  int blend_mode = 0;
  bool depth_set = false;
  double depth_value = 0;
  bool new_surface_depth = false;

  DrawState st;  // the state of the pending batch and of the next draws
  Matrix world, view, proj;

  // the pending batch
  std::vector<Vertex> verts;
  Prim prim = Prim::Triangles;
  bool batch_opaque = true;          // every textured quad of the pending batch shows only opaque texels
  bool next_quad_opaque = false;     // set by a sprite draw whose next quad's texels are all opaque
  const char* next_label = nullptr;  // while tracing: the sprite of the next quad, for the pass trace
  const char* batch_label = nullptr;

  std::vector<TargetEntry> stack;
  std::vector<SurfaceRec> surfaces;
  int app_surface = -1;

  std::vector<TextureEntry> textures;
  std::unordered_map<uint64_t, int> texture_ids;

  Stats stats, last_stats;
  bool tracing = false;
  std::vector<PassCost> passes, last_passes;
  bool timing = false, discard = false;
  int warned_unbalanced = 0;
};

// Inline: every drawing call asks for it, and headless frames make thousands of them.
inline Core& core() {
  static Core c;
  return c;
}

// Sends the pending batch to the back end.
void flush();
// Clears the whole current target (see Backend::clear); a surface cleared opaque is known to be opaque. A
// surface already so cleared and not drawn on since is left as it is.
void clear_target(float r, float g, float b, float a, bool depth);
// Whether draws in this state leave an opaque target opaque (its alpha stays 1 whatever they draw).
bool keeps_opaque(const DrawState& s);
// Room for n vertices of a primitive class with a base texture: the batch is flushed first when either
// differs from the pending one.
Vertex* reserve(Prim prim, uint32_t tex, size_t n);
// Vertices of a primitive kind (pr_trianglelist...) as points, lines or triangles of the batch.
void submit_primitive(int kind, uint32_t tex, const Vertex* v, size_t n);
// State changes flush the batch first when they change anything.
void set_stage_texture(int stage, uint32_t tex);
void set_sampler(int stage, Sampler s);
void set_blend(const Blend& b);
void set_mask(std::array<bool, 4> m);
void set_shader_index(int index);
void set_ztest(bool on);
void set_zwrite(bool on);
void set_camera(const Matrix& view, const Matrix& proj);
void apply_matrices();

// Frees a back-end texture or target after sending what may still use it; stages bound to it go
// back to plain white (the GPU may reuse the name for a new texture).
void destroy_texture(uint32_t tex);
void destroy_target(uint32_t target);

// The z of 2D drawing: gpu_set_depth, else the depth of the instance whose event runs.
float draw_z();

// Vertex colours.
inline uint32_t pack(int colour, double alpha) {
  double a = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha;
  return (static_cast<uint32_t>(colour) & 0xFFFFFFu) | (static_cast<uint32_t>(std::lround(a * 255)) << 24);
}

// Frame index of a sprite with n frames: wraps modulo n, negative ones too.
inline int wrap_frame(double frame, int n) {
  if (n <= 0) return 0;
  long long f = static_cast<long long>(std::floor(frame));
  long long r = f % n;
  return static_cast<int>(r < 0 ? r + n : r);
}

// A textured quad with corners top-left, top-right, bottom-right, bottom-left.
void emit_quad(uint32_t tex, const float* xy, float u0, float v0, float u1, float v1, const uint32_t* colours,
               float z);
// A quad of a w x h rectangle at offset (ox, oy) from the pivot (x, y), scaled, then turned by angle.
void emit_transformed_quad(uint32_t tex, double x, double y, double ox, double oy, double w, double h,
                           double xscale, double yscale, double angle, float u0, float v0, float u1, float v1,
                           const uint32_t* colours);

// Surfaces and textures for other modules.
SurfaceRec* surface_rec(int surf);      // null unless it exists (a surface freed in the stack does not)
SurfaceRec* surface_rec_raw(int surf);  // also a freed surface still in the target stack
// The back-end target of the top of the stack, bound again (after a copy or a loss).
void rebind_top();
// The area the current 2D camera shows; the target's size when the camera is not a plain 2D one.
void view_rect(double& x, double& y, double& w, double& h);
// The back-end texture of a surface, 0 when it does not exist or is the current target.
uint32_t surface_texture_for_draw(int surf);
// The 2D camera of a w x h area whose top-left corner is (x, y).
void camera_2d(double x, double y, double w, double h, Matrix& view, Matrix& proj);
// Resolves a Texture handle; false when it does not exist.
bool resolve_texture(int tex, uint32_t& handle, int& w, int& h);
// Whether a Texture handle is a surface's picture known to be opaque throughout.
bool texture_is_opaque(int tex);
void reset_surfaces();

// Sprites (sprites.cpp).
struct SpriteFrameRef {
  uint32_t tex = 0;
  // A frame's clear border is left off its sheet: the texture holds only its crop box [cx0, cx1) x
  // [cy0, cy1) (frame pixels, the whole frame when nothing is cropped), at u0..u1, v0..v1; (zu, zv) is
  // the middle of a clear corner of the page, whose filtered samples are clear.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  float zu = 0, zv = 0;
  int sprite = -1, frame = 0;
  int w = 0, h = 0;
  double xorig = 0, yorig = 0;
  bool opaque = false;                           // every pixel of the frame is opaque
  bool clear = false;                            // no pixel of the frame shows
  const std::vector<FrameBox>* shown = nullptr;  // the parts to draw, when not the whole frame
  const char* name = nullptr;                    // the sprite's
};
// The frame of a sprite as drawn in 2D (a cell of its sheet); false when it does not exist.
bool sprite_frame_for_draw(int sprite, double frame, SpriteFrameRef& out);
// Whether the frame's sheet leaves part of it out (see SpriteFrameRef).
inline bool frame_is_cropped(const SpriteFrameRef& r) {
  return r.cx0 > 0 || r.cy0 > 0 || r.cx1 < r.w || r.cy1 < r.h;
}
// Whether a draw in the current state leaves a pixel as it was where the picture is clear (all zero):
// the shader discards it, or the default shader's zero colour is blended by a factor that keeps the target.
bool clear_changes_nothing();
// The part [a, e) x [b, f) of a frame (in its pixels) as a quad whose corner (a, b) lies at offset (ox, oy)
// from the pivot (x, y), scaled, then turned by angle (see emit_transformed_quad); colours are its corners'.
// A cropped frame drawn unturned in one colour gives the pixels of the whole frame: only the part inside
// its crop box is drawn when clear pixels change nothing, and otherwise the rest samples the page's clear
// corner. Turned or with corner colours mixed over it, it is drawn from the frame's own texture
// (sprite_frame_texture), as the pieces' corners would round otherwise than the whole quad's.
void emit_frame_part(const SpriteFrameRef& r, double x, double y, double ox, double oy, double a, double b,
                     double e, double f, double xscale, double yscale, double angle, const uint32_t* colours);
// The frame's own texture (repeatable); 0 when the sprite does not exist.
uint32_t sprite_frame_texture(int sprite, int frame);
const std::vector<Image>* sprite_pixels(int sprite);
// A run-time sprite made from pictures (all of the first one's size).
int sprite_from_frames(const std::string& name, std::vector<Image> frames, double xorig, double yorig);
void sprites_release_gpu();

// Shaders (shader.cpp).
void shaders_register_builtin();
const ShaderDef& shader_def(int index);
void shaders_release();

}  // namespace rt::gfx
