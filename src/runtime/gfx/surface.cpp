// Surfaces: records that outlive nothing but their handle, the target stack calls, drawing surfaces
// and reading their pixels.
#include "runtime/gfx/surface.h"

#include <algorithm>

#include "runtime/gfx/core.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/log.h"

namespace rt {

using namespace gfx;

namespace {

// Largest width or height of a surface. surface_create clamps a bad size into 1..8192 and carries
// on, while surface_resize refuses it and leaves the surface as it was.
constexpr int kMaxSide = 8192;

// Looks through the whole stack, not just its top: a surface set as target below another one is
// drawn to again after the pops, so its GPU target must live until then.
bool in_stack(int surf) {
  for (const TargetEntry& t : core().stack)
    if (t.surface == surf) return true;
  return false;
}

// Frees the GPU target but keeps the slot, so the other handles, which are indices into the list,
// stay valid and this one now reads as not existing. The flush comes first because the pending
// batch may still draw to or from this target.
void destroy(int surf) {
  Core& c = core();
  SurfaceRec& s = c.surfaces[static_cast<size_t>(surf)];
  if (!s.exists) return;
  flush();
  destroy_target(s.target);
  s = SurfaceRec{};
}

}  // namespace

namespace gfx {

// Finds any live record, including one whose free is waiting for its release from the target
// stack. Code that works on the stack needs this form; the public calls use surface_rec, which
// hides such a surface. Null for a handle out of range or a freed slot.
SurfaceRec* surface_rec_raw(int surf) {
  Core& c = core();
  if (surf < 0 || surf >= static_cast<int>(c.surfaces.size())) return nullptr;
  SurfaceRec& s = c.surfaces[static_cast<size_t>(surf)];
  return s.exists ? &s : nullptr;
}

SurfaceRec* surface_rec(int surf) {
  SurfaceRec* s = surface_rec_raw(surf);
  return s && !s->free_when_released ? s : nullptr;
}

// Binds the GPU to the top stack entry with that entry's own viewport. Handle 0, the screen, is
// used when the entry names no live surface. The camera is left alone, so callers that need
// another one set it themselves.
void rebind_top() {
  Core& c = core();
  if (c.stack.empty()) return;
  const TargetEntry& t = c.stack.back();
  uint32_t handle = 0;
  if (SurfaceRec* s = surface_rec_raw(t.surface)) handle = s->target;
  c.be->bind_target(handle, t.vx, t.vy, t.vw, t.vh);
}

// Works out which part of the world the camera shows. A plain 2D camera (no rotation or scale in
// the view) is solved backwards: with p[0] = 2/640 and v[12] = -420, w is 640 and x is 420 - 320 =
// 100. For other cameras the answer is the size of the current target at 0,0, or 640x360 without
// one.
void view_rect(double& x, double& y, double& w, double& h) {
  Core& c = core();
  const Matrix& v = c.view;
  const Matrix& p = c.proj;
  bool plain = p[15] == 1 && p[0] != 0 && p[5] != 0 && v[0] == 1 && v[5] == 1 && v[10] == 1;
  if (plain) {
    w = 2 / p[0];
    h = -2 / p[5];
    x = -v[12] - w / 2;
    y = -v[13] - h / 2;
    return;
  }
  x = y = 0;
  w = 640, h = 360;
  if (!c.stack.empty())
    if (SurfaceRec* s = surface_rec_raw(c.stack.back().surface)) w = s->w, h = s->h;
}

// Gives 0, meaning draw nothing, for a missing surface or for the one now on top of the stack, as
// a texture cannot be read while it is written. The message stops after three times, so a mistake
// repeated each frame does not flood the log.
uint32_t surface_texture_for_draw(int surf) {
  Core& c = core();
  SurfaceRec* s = surface_rec(surf);
  if (!s) return 0;
  if (!c.stack.empty() && c.stack.back().surface == surf) {
    static int warned = 0;
    if (warned++ < 3) show_debug_message("a surface cannot be drawn into itself");
    return 0;
  }
  return c.be->target_texture(s->target);
}

// Every old handle becomes invalid here. As the list is emptied first, the application surface
// gets handle 0. It is made with a depth buffer whatever the current setting, which is then put
// back.
void reset_surfaces() {
  Core& c = core();
  for (SurfaceRec& s : c.surfaces)
    if (s.exists) destroy_target(s.target);
  c.surfaces.clear();
  c.stack.clear();
  bool saved = c.new_surface_depth;
  c.new_surface_depth = true;
  c.app_surface = surface_create(640, 360);
  c.new_surface_depth = saved;
}

// On failure the result is empty and w and h are 0. The flush makes drawing still waiting in the
// batch part of the pixels read.
std::vector<uint32_t> surface_read(int surf, int& w, int& h) {
  Core& c = core();
  w = h = 0;
  SurfaceRec* s = surface_rec(surf);
  if (!s || !c.drawing) return {};
  flush();
  w = s->w;
  h = s->h;
  return c.be->read_pixels(s->target, 0, 0, w, h).px;
}

std::vector<uint32_t> screen_read(int& w, int& h) {
  Core& c = core();
  w = h = 0;
  if (!c.drawing) return {};
  flush();
  c.be->screen_size(w, h);
  return c.be->read_pixels(0, 0, 0, w, h).px;
}

// Drops every surface as a lost graphics device does; the application surface is made anew (empty).
void lose_surfaces() {
  Core& c = core();
  flush();
  for (size_t k = 0; k < c.surfaces.size(); ++k) {
    SurfaceRec& s = c.surfaces[k];
    if (!s.exists) continue;
    // The application surface keeps its handle and size and only gets a new target, so code
    // holding the handle goes on working.
    if (static_cast<int>(k) == c.app_surface) {
      destroy_target(s.target);
      s.target = c.be->target_create(s.w, s.h, s.depth);
      s.opaque = s.fresh = false;
      continue;
    }
    // A surface still on the target stack is only marked; surface_reset_target destroys it when
    // its last entry is popped.
    if (in_stack(static_cast<int>(k))) {
      s.free_when_released = true;
    } else {
      destroy(static_cast<int>(k));
    }
  }
}

}  // namespace gfx

// Always adds a new slot, so the handle of a freed surface is not given to a later one until
// reset_surfaces empties the list.
int surface_create(int w, int h) {
  Core& c = core();
  if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
    show_debug_message("surface_create: bad size " + std::to_string(w) + "x" + std::to_string(h));
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
  }
  SurfaceRec s;
  s.exists = true;
  s.w = w;
  s.h = h;
  s.depth = c.new_surface_depth;
  s.target = c.be->target_create(w, h, s.depth);
  c.surfaces.push_back(s);
  return static_cast<int>(c.surfaces.size()) - 1;
}

bool surface_exists(int surf) {
  return surface_rec(surf) != nullptr;
}

bool surface_is_opaque(int surf) {
  SurfaceRec* s = surface_rec(surf);
  return s && s->opaque;
}

// Does nothing for an unknown or already freed handle. A surface in use as a target vanishes for
// the public calls at once, but its GPU target stays until surface_reset_target pops its last
// entry.
void surface_free(int surf) {
  Core& c = core();
  if (!surface_rec(surf)) return;
  if (surf == c.app_surface) {
    show_debug_message("surface_free: the application surface cannot be freed");
    return;
  }
  if (in_stack(surf)) {
    c.surfaces[static_cast<size_t>(surf)].free_when_released = true;
    return;
  }
  destroy(surf);
}

int surface_get_width(int surf) {
  SurfaceRec* s = surface_rec(surf);
  return s ? s->w : 0;
}

int surface_get_height(int surf) {
  SurfaceRec* s = surface_rec(surf);
  return s ? s->h : 0;
}

// Keeps the handle but replaces the GPU target, so the old pixels are not carried over. The
// application surface and surfaces on the target stack are refused, the latter because their
// entries hold the old size as viewport.
bool surface_resize(int surf, int w, int h) {
  Core& c = core();
  SurfaceRec* s = surface_rec(surf);
  if (!s || surf == c.app_surface || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || in_stack(surf)) {
    return false;
  }
  flush();
  destroy_target(s->target);
  s->opaque = s->fresh = false;
  s->w = w;
  s->h = h;
  s->target = c.be->target_create(w, h, s->depth);
  return true;
}

// Affects only surfaces created from now on; each keeps the choice in its record, and
// surface_resize reuses it.
void surface_depth_disable(bool disable) {
  core().new_surface_depth = !disable;
}
bool surface_get_depth_disable() {
  return !core().new_surface_depth;
}

// Pushes the surface together with the camera in force before the call, then sets a camera of one
// unit per pixel over the whole surface. The flush must precede the binding, or waiting quads
// would land on the new target. Each successful call needs one surface_reset_target.
bool surface_set_target(int surf) {
  Core& c = core();
  SurfaceRec* s = surface_rec(surf);
  if (!s) {
    show_debug_message("surface_set_target: surface " + std::to_string(surf) + " does not exist");
    return false;
  }
  flush();
  TargetEntry t;
  t.surface = surf;
  t.view = c.view;
  t.proj = c.proj;
  t.vx = 0, t.vy = 0, t.vw = s->w, t.vh = s->h;
  c.stack.push_back(t);
  c.be->bind_target(s->target, 0, 0, s->w, s->h);
  c.stats.target_changes++;
  Matrix v, p;
  camera_2d(0, 0, s->w, s->h, v, p);
  set_camera(v, p);
  return true;
}

bool surface_reset_target() {
  Core& c = core();
  // A base entry is not the caller's to pop, so one reset too many is refused.
  if (c.stack.empty() || c.stack.back().base) {
    show_debug_message("surface_reset_target without a surface_set_target");
    return false;
  }
  flush();
  TargetEntry top = c.stack.back();
  c.stack.pop_back();
  rebind_top();
  c.stats.target_changes++;
  // The popped entry holds the camera from before its surface_set_target, which is what the outer
  // target was using.
  set_camera(top.view, top.proj);
  // The same surface can be on the stack more than once. With A, B, A set and A freed, the first
  // reset keeps A, since the bottom entry still needs it; the pop of that last entry destroys it.
  if (top.surface >= 0 && !in_stack(top.surface)) {
    SurfaceRec& rec = c.surfaces[static_cast<size_t>(top.surface)];
    if (rec.exists && rec.free_when_released) destroy(top.surface);
  }
  return true;
}

int surface_get_target() {
  Core& c = core();
  return c.stack.empty() ? -1 : c.stack.back().surface;
}

int application_surface() {
  return core().app_surface;
}

// ---- drawing surfaces ----

namespace {

// All the surface drawing calls end here. The part is given in surface pixels, and colours holds
// four packed corner colours.
void draw_surface_quad(int surf, double left, double top, double width, double height, double x, double y,
                       double xscale, double yscale, double angle, const uint32_t* colours) {
  Core& c = core();
  if (!c.drawing) return;
  SurfaceRec* s = surface_rec(surf);
  uint32_t tex = surface_texture_for_draw(surf);
  if (!s || !tex) return;
  // A part reaching past the surface is cut to it.
  double l = std::max(0.0, left), t = std::max(0.0, top);
  // With left = -10 and width = 50 the part becomes 0..40 of the surface, and the quad below
  // starts at l - left = 10. The visible pixels thus stay where they would be without the cut.
  double r = std::min(static_cast<double>(s->w), left + width),
         b = std::min(static_cast<double>(s->h), top + height);
  if (r <= l || b <= t) return;
  float u0 = static_cast<float>(l / s->w), v0 = static_cast<float>(t / s->h);
  float u1 = static_cast<float>(r / s->w), v1 = static_cast<float>(b / s->h);
  // An opaque picture drawn whole-heartedly (alpha 1, normal blending, the default shader) replaces what
  // it covers: blending it would give the same pixels at more cost.
  const bool replaces = s->opaque && c.st.shader == 0 && c.st.blend == Blend{} &&
                        (colours[0] & colours[1] & colours[2] & colours[3]) >> 24 == 0xFF;
  if (replaces) {
    Blend off;
    off.enabled = false;
    set_blend(off);
  }
  emit_transformed_quad(tex, x, y, l - left, t - top, r - l, b - t, xscale, yscale, angle, u0, v0, u1, v1,
                        colours);
  if (replaces) {
    // What it wrote is opaque: a target that was opaque stays so.
    SurfaceRec* target = c.stack.empty() ? nullptr : surface_rec_raw(c.stack.back().surface);
    // Noted before the flush and put back after it, so that sending this quad cannot cost the
    // target its opaque mark. The flush must also come before the blend is restored, as the quad
    // has to go out with blending off. Restoring Blend{} is right because only that state gets
    // here.
    const bool was_opaque = target && target->opaque;
    flush();
    if (target) target->opaque = was_opaque;
    set_blend(Blend{});
  }
}

void same4(uint32_t* out, int colour, double alpha) {
  uint32_t p = pack(colour, alpha);
  out[0] = out[1] = out[2] = out[3] = p;
}

}  // namespace

void draw_surface(int surf, double x, double y) {
  draw_surface_ext(surf, x, y, 1, 1, 0, 0xFFFFFF, draw_get_alpha());
}

void draw_surface_ext(int surf, double x, double y, double xscale, double yscale, double angle, int colour,
                      double alpha) {
  uint32_t c[4];
  same4(c, colour, alpha);
  draw_surface_quad(surf, 0, 0, surface_get_width(surf), surface_get_height(surf), x, y, xscale, yscale,
                    angle, c);
}

void draw_surface_stretched(int surf, double x, double y, double w, double h) {
  draw_surface_stretched_ext(surf, x, y, w, h, 0xFFFFFF, draw_get_alpha());
}

// A missing surface has size 0, so the test also guards the divisions that turn the wanted size
// into scales.
void draw_surface_stretched_ext(int surf, double x, double y, double w, double h, int colour, double alpha) {
  int sw = surface_get_width(surf), sh = surface_get_height(surf);
  if (sw <= 0 || sh <= 0) return;
  uint32_t c[4];
  same4(c, colour, alpha);
  draw_surface_quad(surf, 0, 0, sw, sh, x, y, w / sw, h / sh, 0, c);
}

void draw_surface_part(int surf, double left, double top, double width, double height, double x, double y) {
  draw_surface_part_ext(surf, left, top, width, height, x, y, 1, 1, 0xFFFFFF, draw_get_alpha());
}

void draw_surface_part_ext(int surf, double left, double top, double width, double height, double x, double y,
                           double xscale, double yscale, int colour, double alpha) {
  uint32_t c[4];
  same4(c, colour, alpha);
  draw_surface_quad(surf, left, top, width, height, x, y, xscale, yscale, 0, c);
}

void draw_surface_general(int surf, double left, double top, double width, double height, double x, double y,
                          double xscale, double yscale, double angle, int c1, int c2, int c3, int c4,
                          double alpha) {
  uint32_t c[4] = {pack(c1, alpha), pack(c2, alpha), pack(c3, alpha), pack(c4, alpha)};
  draw_surface_quad(surf, left, top, width, height, x, y, xscale, yscale, angle, c);
}

void draw_surface_tiled(int surf, double x, double y) {
  Core& c = core();
  if (!c.drawing) return;
  SurfaceRec* s = surface_rec(surf);
  if (!s) return;
  double vx, vy, vw, vh;
  view_rect(vx, vy, vw, vh);
  // Steps back to the last tile edge at or before the view's edge, so the tiles cover it without a
  // gap. With x = 100, vx = 0 and a width of 64, ceil(1.56) = 2 and the first tile starts at 100 -
  // 128 = -28.
  double sx = x - std::ceil((x - vx) / s->w) * s->w, sy = y - std::ceil((y - vy) / s->h) * s->h;
  for (double yy = sy; yy < vy + vh; yy += s->h)
    for (double xx = sx; xx < vx + vw; xx += s->w) draw_surface(surf, xx, yy);
}

void surface_copy(int dest, double x, double y, int src) {
  surface_copy_part(dest, x, y, src, 0, 0, surface_get_width(src), surface_get_height(src));
}

// Copies pixels directly, without the camera, blending or scaling. Positions are rounded down and
// sizes cut to whole pixels. Copying a surface onto itself is refused.
void surface_copy_part(int dest, double x, double y, int src, double xs, double ys, double ws, double hs) {
  Core& c = core();
  SurfaceRec* d = surface_rec(dest);
  SurfaceRec* s = surface_rec(src);
  if (!d || !s || dest == src) return;
  flush();
  int ix = static_cast<int>(std::floor(xs)), iy = static_cast<int>(std::floor(ys));
  int iw = static_cast<int>(ws), ih = static_cast<int>(hs);
  int dx = static_cast<int>(std::floor(x)), dy = static_cast<int>(std::floor(y));
  // Clip to both surfaces.
  if (ix < 0) iw += ix, dx -= ix, ix = 0;
  // Cutting one side moves the other by the same amount, so pixels keep their pairing: iy = -5, ih
  // = 20, dy = 10 becomes 0, 15, 15. The cuts at the destination only raise the source position,
  // so they cannot undo the earlier ones.
  if (iy < 0) ih += iy, dy -= iy, iy = 0;
  if (dx < 0) iw += dx, ix -= dx, dx = 0;
  if (dy < 0) ih += dy, iy -= dy, dy = 0;
  iw = std::min({iw, s->w - ix, d->w - dx});
  ih = std::min({ih, s->h - iy, d->h - dy});
  if (iw <= 0 || ih <= 0) return;
  const bool whole = dx == 0 && dy == 0 && iw == d->w && ih == d->h;
  // The result is opaque only if the source is, and either the rest of the destination was opaque
  // too or nothing of it is left.
  d->opaque = s->opaque && (d->opaque || whole);
  d->fresh = false;
  c.be->copy(s->target, ix, iy, iw, ih, d->target, dx, dy);
  rebind_top();  // the copy may have bound other targets
}

// Gives 0 outside the surface or for a missing one. Each call flushes and reads back a single
// pixel; surface_read gets the whole picture in one go.
unsigned surface_getpixel_ext(int surf, int x, int y) {
  Core& c = core();
  SurfaceRec* s = surface_rec(surf);
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  flush();
  Image img = c.be->read_pixels(s->target, x, y, 1, 1);
  return img.empty() ? 0u : img.px[0];
}

int surface_getpixel(int surf, int x, int y) {
  return static_cast<int>(surface_getpixel_ext(surf, x, y) & 0xFFFFFFu);
}

bool surface_save_part(int surf, const std::string& file, int x, int y, int w, int h) {
  Core& c = core();
  SurfaceRec* s = surface_rec(surf);
  if (!s || !c.drawing) return false;
  x = std::clamp(x, 0, s->w);
  y = std::clamp(y, 0, s->h);
  // Uses the x already clamped, so the upper bound cannot be negative, as std::clamp requires.
  w = std::clamp(w, 0, s->w - x);
  h = std::clamp(h, 0, s->h - y);
  if (w <= 0 || h <= 0) return false;
  flush();
  std::string err;
  if (!save_png(file, c.be->read_pixels(s->target, x, y, w, h), &err)) {
    show_debug_message("surface_save \"" + file + "\": " + err);
    return false;
  }
  return true;
}

bool surface_save(int surf, const std::string& file) {
  return surface_save_part(surf, file, 0, 0, surface_get_width(surf), surface_get_height(surf));
}

bool screen_save(const std::string& file) {
  return gfx::save_screenshot(file);
}

}  // namespace rt
