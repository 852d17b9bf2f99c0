// Drawing calls: sprites, shapes, primitives and the GPU switches, turned into batched vertices.
#include "runtime/gfx/draw.h"

#include <algorithm>
#include <cmath>

#include "runtime/gfx/core.h"
#include "runtime/gfx/sprite_registry.h"

namespace rt {

using namespace gfx;

namespace {

constexpr double kPi = 3.14159265358979323846;

void same4(uint32_t* out, int colour, double alpha) {
  uint32_t p = pack(colour, alpha);
  out[0] = out[1] = out[2] = out[3] = p;
}

// False in a headless run, where the drawing calls that ask this return before looking up sprites
// or building vertices.
bool drawing() {
  return core().drawing;
}

// An untextured axis-aligned box [x0, x1) x [y0, y1) with corner colours TL, TR, BR, BL.
void box(double x0, double y0, double x1, double y1, const uint32_t* c) {
  // The corners go round as top-left, top-right, bottom-right, bottom-left, the order emit_quad
  // expects, so the colours in c line up with them one to one.
  const float xy[8] = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                       static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
                       static_cast<float>(x0), static_cast<float>(y1)};
  emit_quad(0, xy, 0, 0, 1, 1, c, draw_z());
}

// Writes straight into the room that reserve gives in the pending batch. Consecutive untextured
// triangles therefore share one draw call until the primitive class or the texture changes.
void triangle(double x1, double y1, double x2, double y2, double x3, double y3, uint32_t c1, uint32_t c2,
              uint32_t c3) {
  Vertex* v = reserve(Prim::Triangles, 0, 3);
  float z = draw_z();
  v[0] = Vertex{static_cast<float>(x1), static_cast<float>(y1), z, 0, 0, c1};
  v[1] = Vertex{static_cast<float>(x2), static_cast<float>(y2), z, 0, 0, c2};
  v[2] = Vertex{static_cast<float>(x3), static_cast<float>(y3), z, 0, 0, c3};
}

// A segment as a quad of the given width, its ends squared off by half the width.
void segment(double x1, double y1, double x2, double y2, double width, uint32_t c1, uint32_t c2) {
  // A segment of no length has no direction, so (1, 0) stands in and no division by zero happens.
  // From (10, 20) to itself at width 1 this gives the box 10..11 x 20..21, one pixel.
  double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
  double ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  double hw = width / 2;
  // Adding 0.5 moves each end from its pixel's corner to its centre, and the half width then
  // lengthens the segment at both ends. A line from (2, 5) to (6, 5) at width 1 covers x 2..7 and
  // y 5..6: five pixels, both end pixels included.
  double ax = x1 + 0.5 - ux * hw, ay = y1 + 0.5 - uy * hw;
  double bx = x2 + 0.5 + ux * hw, by = y2 + 0.5 + uy * hw;
  // The direction turned by a quarter and scaled to half the width: the step from the centre line
  // to either long side.
  double nx = -uy * hw, ny = ux * hw;
  const float xy[8] = {static_cast<float>(ax + nx), static_cast<float>(ay + ny), static_cast<float>(bx + nx),
                       static_cast<float>(by + ny), static_cast<float>(bx - nx), static_cast<float>(by - ny),
                       static_cast<float>(ax - nx), static_cast<float>(ay - ny)};
  // The corners run start, end, end, start, so each end keeps its own colour across the width and
  // the blend runs along the length.
  const uint32_t c[4] = {c1, c2, c2, c1};
  emit_quad(0, xy, 0, 0, 1, 1, c, draw_z());
}

// The circle precision is a lower bound that large radii raise. At the default 24, radius 32 still
// gives 24 segments and radius 100 gives 75; the cap of 256 is reached at a radius a little above
// 340.
int segments_for(double rx, double ry) {
  double r = std::max(std::fabs(rx), std::fabs(ry));
  int n = std::max(core().circle_precision, static_cast<int>(std::ceil(r * 0.75)));
  return std::clamp(n, 4, 256);
}

// Builds the shape from n separate triangles round the centre, or from n pairs of them for an
// outline. It checks drawing() itself, so the circle and ellipse calls need not.
void ellipse(double cx, double cy, double rx, double ry, uint32_t centre, uint32_t rim, bool outline) {
  if (!drawing()) return;
  int n = segments_for(rx, ry);
  for (int i = 0; i < n; ++i) {
    // One segment's end angle and the next one's start angle come from the same expression, so
    // neighbours share exactly the same rim point and leave no crack between them.
    double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    double x0 = cx + rx * std::cos(a0), y0 = cy - ry * std::sin(a0);
    double x1 = cx + rx * std::cos(a1), y1 = cy - ry * std::sin(a1);
    if (outline) {
      // A ring one pixel wide inside the rim.
      double ix0 = cx + (rx - 1) * std::cos(a0), iy0 = cy - (ry - 1) * std::sin(a0);
      double ix1 = cx + (rx - 1) * std::cos(a1), iy1 = cy - (ry - 1) * std::sin(a1);
      // The strip between rim and inner edge is a four-cornered piece, split along the diagonal
      // from (x0, y0) to (ix1, iy1).
      triangle(x0, y0, x1, y1, ix1, iy1, rim, rim, rim);
      triangle(x0, y0, ix1, iy1, ix0, iy0, rim, rim, rim);
    } else {
      triangle(cx, cy, x0, y0, x1, y1, centre, rim, rim);
    }
  }
}

// ---- primitives under construction ----
struct PrimBuild {
  // True between draw_primitive_begin and draw_primitive_end; vertices that arrive at other times
  // are dropped.
  bool open = false;
  int kind = pr_trianglelist;
  uint32_t tex = 0;
  std::vector<Vertex> v;
};
// One build is shared by all the primitive calls, so a second begin before an end throws away the
// vertices gathered so far.
PrimBuild& prim_build() {
  static PrimBuild p;
  return p;
}

// A value that is none of the listed factors counts as one.
Factor factor_of(int f) {
  switch (f) {
    case bm_zero:
      return Factor::Zero;
    case bm_one:
      return Factor::One;
    case bm_src_colour:
      return Factor::SrcColour;
    case bm_inv_src_colour:
      return Factor::InvSrcColour;
    case bm_src_alpha:
      return Factor::SrcAlpha;
    case bm_inv_src_alpha:
      return Factor::InvSrcAlpha;
    case bm_dest_alpha:
      return Factor::DstAlpha;
    case bm_inv_dest_alpha:
      return Factor::InvDstAlpha;
    case bm_dest_colour:
      return Factor::DstColour;
    case bm_inv_dest_colour:
      return Factor::InvDstColour;
    case bm_src_alpha_sat:
      return Factor::SrcAlphaSat;
    default:
      return Factor::One;
  }
}

// The part [l, rgt) x [t, btm) of a frame, its top-left corner at (ox, oy) from the draw's origin: one
// quad, or, unturned and when clear pixels change nothing, a quad for each part of its layout that shows
// something, the solid ones marked so that they can be drawn unblended.
void frame_quads(const SpriteFrameRef& r, double x, double y, double ox, double oy, double l, double t,
                 double rgt, double btm, double xscale, double yscale, double angle, const uint32_t* c) {
  // Both marks belong to a single quad: they are set just before it is emitted and cleared right
  // after, so that no later draw inherits them. The offset grows by (a - l, b - t) to keep a tile
  // at its place within the part.
  auto quad = [&](double a, double b, double e, double f, bool solid) {
    core().next_quad_opaque = solid;
    core().next_label = r.name;
    emit_frame_part(r, x, y, ox + (a - l), oy + (b - t), a, b, e, f, xscale, yscale, angle, c);
    core().next_quad_opaque = false;
    core().next_label = nullptr;
  };
  // Turned tiles would not meet exactly at their shared edges (each corner is rounded on its own).
  if (!r.shown || angle != 0 || !clear_changes_nothing()) {
    // Here the part goes out in one piece, so it can count as opaque only when the whole frame is.
    quad(l, t, rgt, btm, r.opaque);
    return;
  }
  // Each box is cut to the requested part, and boxes outside it are skipped. For a part starting
  // at l = 8, a box [0, 16) becomes [8, 16) and is drawn at offset ox + 0.
  for (const FrameBox& s : *r.shown) {
    double a = std::max(l, static_cast<double>(s.x0)), b = std::max(t, static_cast<double>(s.y0));
    double e = std::min(rgt, static_cast<double>(s.x1)), f = std::min(btm, static_cast<double>(s.y1));
    if (e > a && f > b) quad(a, b, e, f, s.solid);
  }
}

void sprite_quad(int sprite, double frame, double left, double top, double width, double height, double x,
                 double y, double ox, double oy, double xscale, double yscale, double angle,
                 const uint32_t* c) {
  SpriteFrameRef r;
  if (!sprite_frame_for_draw(sprite, frame, r)) return;
  // Clip the part to the frame.
  double l = std::max(0.0, left), t = std::max(0.0, top);
  double rgt = std::min(static_cast<double>(r.w), left + width),
         btm = std::min(static_cast<double>(r.h), top + height);
  // A part that lies wholly outside the frame, or has no size, draws nothing.
  if (rgt <= l || btm <= t) return;
  // What was cut off at the left and top is added to the offset, so the remaining pixels stay
  // where they would have been. With left = -4 and width = 10, the frame's pixels 0..6 are drawn 4
  // further right, before scaling.
  frame_quads(r, x, y, ox + (l - left), oy + (t - top), l, t, rgt, btm, xscale, yscale, angle, c);
}

}  // namespace

// ---- state ----

void draw_set_colour(int colour) {
  // Drops anything above the low 24 bits; the alpha is kept apart and joined only by pack.
  core().colour = colour & 0xFFFFFF;
}
int draw_get_colour() {
  return core().colour;
}
void draw_set_alpha(double alpha) {
  core().alpha = std::clamp(alpha, 0.0, 1.0);
}
double draw_get_alpha() {
  return core().alpha;
}
void draw_set_circle_precision(int segments) {
  // These are the same limits that segments_for applies to its result.
  core().circle_precision = std::clamp(segments, 4, 256);
}

// ---- sprites ----

void draw_sprite(int sprite, double frame, double x, double y) {
  // White leaves the sprite's own colours as they are. The current drawing colour is not used, but
  // the current alpha is.
  draw_sprite_ext(sprite, frame, x, y, 1, 1, 0, 0xFFFFFF, core().alpha);
}

void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     int colour, double alpha) {
  if (!drawing()) return;
  SpriteFrameRef r;
  if (!sprite_frame_for_draw(sprite, frame, r)) return;
  uint32_t c[4];
  same4(c, colour, alpha);
  // The offset of minus the origin puts the sprite's origin on (x, y), and scaling and turning
  // happen about that point.
  frame_quads(r, x, y, -r.xorig, -r.yorig, 0, 0, r.w, r.h, xscale, yscale, angle, c);
}

void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h) {
  draw_sprite_stretched_ext(sprite, frame, x, y, w, h, 0xFFFFFF, core().alpha);
}

void draw_sprite_stretched_ext(int sprite, double frame, double x, double y, double w, double h, int colour,
                               double alpha) {
  if (!drawing()) return;
  SpriteFrameRef r;
  if (!sprite_frame_for_draw(sprite, frame, r)) return;
  uint32_t c[4];
  same4(c, colour, alpha);
  // The sprite's origin plays no part: the frame's top-left corner goes to (x, y). The size
  // becomes a scale, so a frame 32 wide drawn 48 wide gets 1.5.
  frame_quads(r, x, y, 0, 0, 0, 0, r.w, r.h, w / r.w, h / r.h, 0, c);
}

void draw_sprite_part(int sprite, double frame, double left, double top, double width, double height,
                      double x, double y) {
  draw_sprite_part_ext(sprite, frame, left, top, width, height, x, y, 1, 1, 0xFFFFFF, core().alpha);
}

void draw_sprite_part_ext(int sprite, double frame, double left, double top, double width, double height,
                          double x, double y, double xscale, double yscale, int colour, double alpha) {
  if (!drawing()) return;
  uint32_t c[4];
  same4(c, colour, alpha);
  // (x, y) is where the top-left corner of the requested part goes, whatever the sprite's origin,
  // and it is also the pivot for scaling.
  sprite_quad(sprite, frame, left, top, width, height, x, y, 0, 0, xscale, yscale, 0, c);
}

void draw_sprite_general(int sprite, double frame, double left, double top, double width, double height,
                         double x, double y, double xscale, double yscale, double angle, int c1, int c2,
                         int c3, int c4, double alpha) {
  if (!drawing()) return;
  // The colours go to the top-left, top-right, bottom-right and bottom-left corners of the part
  // that is left after clipping, all with the same alpha.
  uint32_t c[4] = {pack(c1, alpha), pack(c2, alpha), pack(c3, alpha), pack(c4, alpha)};
  sprite_quad(sprite, frame, left, top, width, height, x, y, 0, 0, xscale, yscale, angle, c);
}

void draw_sprite_tiled(int sprite, double frame, double x, double y) {
  draw_sprite_tiled_ext(sprite, frame, x, y, 1, 1, 0xFFFFFF, core().alpha);
}

void draw_sprite_tiled_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                           int colour, double alpha) {
  if (!drawing()) return;
  SpriteFrameRef r;
  if (!sprite_frame_for_draw(sprite, frame, r)) return;
  double tw = std::fabs(r.w * xscale), th = std::fabs(r.h * yscale);
  // Tiles under half a pixel are not drawn. This also keeps a zero scale from dividing by zero
  // below and from making loops that never advance.
  if (tw < 0.5 || th < 0.5) return;
  double vx, vy, vw, vh;
  view_rect(vx, vy, vw, vh);
  // The tile whose origin is at (x, y), stepped back to cover the view's top-left corner.
  double ox = x - r.xorig * xscale, oy = y - r.yorig * yscale;
  // A mirrored tile extends to the left of (or above) its pivot, so its low edge is one tile size
  // before it. The stepping below works on low edges only.
  double left = xscale < 0 ? ox - tw : ox, top = yscale < 0 ? oy - th : oy;
  // This lands in (vx - tw, vx], at most one tile before the view. With tw = 32 and vx = 100, left
  // = 10 gives 10 + 2 * 32 = 74 and left = 170 gives 170 - 3 * 32 = 74; that tile covers 74..106.
  double sx = left - std::ceil((left - vx) / tw) * tw, sy = top - std::ceil((top - vy) / th) * th;
  uint32_t c[4];
  same4(c, colour, alpha);
  const bool cropped = frame_is_cropped(r);
  for (double ty = sy; ty < vy + vh; ty += th)
    for (double tx = sx; tx < vx + vw; tx += tw) {
      // Goes back from the low edge to the pivot: for a negative scale that is the far edge, from
      // which the quad extends backwards.
      const double px = tx + (xscale < 0 ? tw : 0), py = ty + (yscale < 0 ? th : 0);
      // An uncropped frame needs no splitting, so its stored texture coordinates serve for each
      // tile as they are.
      if (cropped)
        emit_frame_part(r, px, py, 0, 0, 0, 0, r.w, r.h, xscale, yscale, 0, c);
      else
        emit_transformed_quad(r.tex, px, py, 0, 0, r.w, r.h, xscale, yscale, 0, r.u0, r.v0, r.u1, r.v1, c);
    }
}

void draw_sprite_pos(int sprite, double frame, double x1, double y1, double x2, double y2, double x3,
                     double y3, double x4, double y4, double alpha) {
  if (!drawing()) return;
  SpriteFrameRef r;
  if (!sprite_frame_for_draw(sprite, frame, r)) return;
  // The four points are taken as the corners top-left, top-right, bottom-right, bottom-left of the
  // frame. The sprite's origin is not applied.
  const float xy[8] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2), static_cast<float>(x3), static_cast<float>(y3),
                       static_cast<float>(x4), static_cast<float>(y4)};
  uint32_t c[4];
  same4(c, 0xFFFFFF, alpha);
  // A free quad maps the frame by two triangles of their own, which a crop box does not follow: a cropped
  // frame is drawn from the whole frame's own texture.
  if (frame_is_cropped(r)) {
    emit_quad(sprite_frame_texture(r.sprite, r.frame), xy, 0, 0, 1, 1, c, draw_z());
    return;
  }
  emit_quad(r.tex, xy, r.u0, r.v0, r.u1, r.v1, c, draw_z());
}

// ---- shapes ----

void draw_clear(int colour) {
  draw_clear_alpha(colour, 1);
}

void draw_clear_alpha(int colour, double alpha) {
  // Red is the lowest byte of a colour: 0xFF8000 gives red 0, green 128/255 and blue 1. The last
  // argument clears the depth as well.
  clear_target((colour & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f, ((colour >> 16) & 255) / 255.0f,
               static_cast<float>(std::clamp(alpha, 0.0, 1.0)), true);
}

void draw_point(double x, double y) {
  if (!drawing()) return;
  uint32_t c[4];
  same4(c, core().colour, core().alpha);
  // Rounds down to the pixel that holds the point, also below zero: 3.7 fills 3..4 and -0.5 fills
  // -1..0.
  double px = std::floor(x), py = std::floor(y);
  box(px, py, px + 1, py + 1, c);
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  int col = core().colour;
  draw_rectangle_colour(x1, y1, x2, y2, col, col, col, col, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3, int c4,
                           bool outline) {
  if (!drawing()) return;
  double a = core().alpha;
  // When the corners come in reverse order, the colours are swapped along with the coordinates, so
  // each colour stays at the point it was given for. The rest of the method relies on x1 <= x2 and
  // y1 <= y2.
  if (x2 < x1) std::swap(x1, x2), std::swap(c1, c2), std::swap(c4, c3);
  if (y2 < y1) std::swap(y1, y2), std::swap(c1, c4), std::swap(c2, c3);
  uint32_t tl = pack(c1, a), tr = pack(c2, a), br = pack(c3, a), bl = pack(c4, a);
  // The far corner's pixel belongs to the rectangle: (0, 0) to (9, 9) covers 10 x 10 pixels.
  double r = x2 + 1, b = y2 + 1;
  // An outline at most two pixels wide or high has no inside left to spare, so the filled box
  // gives the same area.
  if (!outline || r - x1 <= 2 || b - y1 <= 2) {
    const uint32_t c[4] = {tl, tr, br, bl};
    box(x1, y1, r, b, c);
    return;
  }
  const uint32_t top[4] = {tl, tr, tr, tl}, bottom[4] = {bl, br, br, bl};
  const uint32_t left[4] = {tl, tl, bl, bl}, right[4] = {tr, tr, br, br};
  // The top and bottom rows take the full width and the sides only the rows between them. No pixel
  // is drawn twice, which would show at the corners with a translucent colour.
  box(x1, y1, r, y1 + 1, top);
  box(x1, y2, r, b, bottom);
  box(x1, y1 + 1, x1 + 1, y2, left);
  box(x2, y1 + 1, r, y2, right);
}

void draw_circle(double x, double y, double r, bool outline) {
  uint32_t c = pack(core().colour, core().alpha);
  ellipse(x, y, r, r, c, c, outline);
}

void draw_circle_colour(double x, double y, double r, int c1, int c2, bool outline) {
  ellipse(x, y, r, r, pack(c1, core().alpha), pack(c2, core().alpha), outline);
}

void draw_ellipse(double x1, double y1, double x2, double y2, bool outline) {
  uint32_t c = pack(core().colour, core().alpha);
  // The two points are opposite corners of the bounding box, in either order because of fabs: (0,
  // 0) and (10, 4) give centre (5, 2) and radii 5 and 2.
  ellipse((x1 + x2) / 2, (y1 + y2) / 2, std::fabs(x2 - x1) / 2, std::fabs(y2 - y1) / 2, c, c, outline);
}

void draw_line(double x1, double y1, double x2, double y2) {
  draw_line_width(x1, y1, x2, y2, 1);
}

void draw_line_width(double x1, double y1, double x2, double y2, double width) {
  if (!drawing()) return;
  uint32_t c = pack(core().colour, core().alpha);
  segment(x1, y1, x2, y2, width, c, c);
}

void draw_line_colour(double x1, double y1, double x2, double y2, int c1, int c2) {
  if (!drawing()) return;
  segment(x1, y1, x2, y2, 1, pack(c1, core().alpha), pack(c2, core().alpha));
}

void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  int c = core().colour;
  draw_triangle_colour(x1, y1, x2, y2, x3, y3, c, c, c, outline);
}

void draw_triangle_colour(double x1, double y1, double x2, double y2, double x3, double y3, int c1, int c2,
                          int c3, bool outline) {
  if (!drawing()) return;
  double a = core().alpha;
  if (outline) {
    // Each side blends between the colours of its own two ends, so the colours agree where sides
    // meet.
    segment(x1, y1, x2, y2, 1, pack(c1, a), pack(c2, a));
    segment(x2, y2, x3, y3, 1, pack(c2, a), pack(c3, a));
    segment(x3, y3, x1, y1, 1, pack(c3, a), pack(c1, a));
    return;
  }
  triangle(x1, y1, x2, y2, x3, y3, pack(c1, a), pack(c2, a), pack(c3, a));
}

// ---- primitives ----

void draw_primitive_begin(int kind) {
  PrimBuild& p = prim_build();
  p.open = true;
  p.kind = kind;
  p.tex = 0;
  // Empties the list but keeps its memory for the next primitive.
  p.v.clear();
}

void draw_primitive_begin_texture(int kind, Texture tex) {
  draw_primitive_begin(kind);
  uint32_t handle = 0;
  int w = 0, h = 0;
  resolve_texture(tex, handle, w, h);
  // Has to come after draw_primitive_begin, which sets the texture back to 0.
  prim_build().tex = handle;
}

void draw_vertex(double x, double y) {
  draw_vertex_texture_colour(x, y, 0, 0, core().colour, core().alpha);
}
void draw_vertex_colour(double x, double y, int colour, double alpha) {
  draw_vertex_texture_colour(x, y, 0, 0, colour, alpha);
}
void draw_vertex_texture(double x, double y, double u, double v) {
  draw_vertex_texture_colour(x, y, u, v, 0xFFFFFF, core().alpha);
}
void draw_vertex_texture_colour(double x, double y, double u, double v, int colour, double alpha) {
  PrimBuild& p = prim_build();
  if (!p.open) return;
  // The depth is read for each vertex as it is added, so a gpu_set_depth between two vertices
  // gives them different z values.
  p.v.push_back(Vertex{static_cast<float>(x), static_cast<float>(y), draw_z(), static_cast<float>(u),
                       static_cast<float>(v), pack(colour, alpha)});
}

void draw_primitive_end() {
  PrimBuild& p = prim_build();
  if (!p.open) return;
  // Closed before the drawing check, so that a headless run also leaves no primitive open.
  p.open = false;
  if (!drawing()) return;
  submit_primitive(p.kind, p.tex, p.v.data(), p.v.size());
}

namespace gfx {

bool clear_changes_nothing() {
  const DrawState& st = core().st;
  // A shader that discards such pixels writes neither colour nor depth, so the blend and depth
  // state need no look.
  if (shader_def(st.shader).discards_clear) return true;
  // Nothing is known here of what another shader makes of a clear pixel, and without blending the
  // zero would overwrite the target.
  if (st.shader != 0 || !st.blend.enabled) return false;
  if (st.zwrite) {
    // Depth is written only into a surface that has a depth buffer (never into the window).
    const Core& c = core();
    // The raw lookup is needed because a surface freed while on the target stack is still being
    // drawn to, and its depth buffer still counts.
    const SurfaceRec* target = c.stack.empty() ? nullptr : surface_rec_raw(c.stack.back().surface);
    if (target && target->depth) return false;
  }
  // With a zero source each of these factors comes to 1: one itself, 1 - source alpha and 1 -
  // source colour. The source's own term is zero whatever its factor.
  auto keeps = [](Factor f) {
    return f == Factor::One || f == Factor::InvSrcAlpha || f == Factor::InvSrcColour;
  };
  return keeps(st.blend.dst) && keeps(st.blend.dst_a);
}

void emit_frame_part(const SpriteFrameRef& r, double x, double y, double ox, double oy, double a, double b,
                     double e, double f, double xscale, double yscale, double angle,
                     const uint32_t* colours) {
  if (!frame_is_cropped(r)) {
    // Maps frame pixels linearly onto the frame's cell. With a 64 wide frame at u 0.5..0.75, pixel
    // 16 is a quarter across and gets u = 0.5625.
    const float du = r.u1 - r.u0, dv = r.v1 - r.v0;
    emit_transformed_quad(r.tex, x, y, ox, oy, e - a, f - b, xscale, yscale, angle,
                          r.u0 + static_cast<float>(a / r.w) * du, r.v0 + static_cast<float>(b / r.h) * dv,
                          r.u0 + static_cast<float>(e / r.w) * du, r.v0 + static_cast<float>(f / r.h) * dv,
                          colours);
    return;
  }
  const bool plain = colours[0] == colours[1] && colours[1] == colours[2] && colours[2] == colours[3];
  if (angle != 0 || !plain) {
    // This texture holds the whole frame over 0..1, so the coordinates are plain fractions of the
    // frame's size, with no crop box to allow for.
    const uint32_t tex = sprite_frame_texture(r.sprite, r.frame);
    emit_transformed_quad(tex, x, y, ox, oy, e - a, f - b, xscale, yscale, angle, static_cast<float>(a / r.w),
                          static_cast<float>(b / r.h), static_cast<float>(e / r.w),
                          static_cast<float>(f / r.h), colours);
    return;
  }
  // The piece [pa, pe) x [pb, pf) of the part, from the crop box or from the clear corner.
  const float du = r.u1 - r.u0, dv = r.v1 - r.v0;
  const double cw = r.cx1 - r.cx0, ch = r.cy1 - r.cy0;
  auto piece = [&](double pa, double pb, double pe, double pf, bool inside) {
    // Outside the crop box all four corners take the same clear point, so the piece is clear over
    // its whole area.
    float u0 = r.zu, v0 = r.zv, u1 = r.zu, v1 = r.zv;
    if (inside) {
      // Measured from the crop box, not the frame: for a box [8, 24), pixel 12 is (12 - 8) / 16, a
      // quarter of the way from u0 to u1.
      u0 = r.u0 + static_cast<float>((pa - r.cx0) / cw) * du;
      v0 = r.v0 + static_cast<float>((pb - r.cy0) / ch) * dv;
      u1 = r.u0 + static_cast<float>((pe - r.cx0) / cw) * du;
      v1 = r.v0 + static_cast<float>((pf - r.cy0) / ch) * dv;
    }
    emit_transformed_quad(r.tex, x, y, ox + (pa - a), oy + (pb - b), pe - pa, pf - pb, xscale, yscale, 0, u0,
                          v0, u1, v1, colours);
  };
  // The overlap of the part with the crop box; it is empty when either end does not pass its
  // start.
  const double ia = std::max(a, static_cast<double>(r.cx0)), ib = std::max(b, static_cast<double>(r.cy0));
  const double ie = std::min(e, static_cast<double>(r.cx1)), iff = std::min(f, static_cast<double>(r.cy1));
  const bool any_inside = ie > ia && iff > ib;
  if (clear_changes_nothing()) {
    if (any_inside) piece(ia, ib, ie, iff, true);
    return;
  }
  if (!any_inside) {
    // The part shows nothing but still has to reach the target, since in this state clear pixels
    // alter it.
    piece(a, b, e, f, false);
    return;
  }
  // Every pixel of the part once: the crop box, the rows above and below it, the columns beside it.
  piece(ia, ib, ie, iff, true);
  // Rows span the part's full width and columns only the box's height, so the corners are not
  // covered twice. For a 32 x 32 part with crop box [8, 24) x [4, 20): 256 inside, 128 above, 384
  // below and 128 on each side make 1024.
  if (ib > b) piece(a, b, e, ib, false);
  if (f > iff) piece(a, iff, e, f, false);
  if (ia > a) piece(a, ib, ia, iff, false);
  if (e > ie) piece(ie, ib, e, iff, false);
}

void submit_primitive(int kind, uint32_t tex, const Vertex* v, size_t n) {
  auto copy = [&](Prim prim, size_t count, auto&& index_of) {
    // Returning before reserve means that an empty primitive cannot flush the pending batch.
    if (count == 0) return;
    Vertex* out = reserve(prim, tex, count);
    for (size_t k = 0; k < count; ++k) out[k] = v[index_of(k)];
  };
  switch (kind) {
    case pr_pointlist:
      copy(Prim::Points, n, [](size_t k) { return k; });
      break;
    case pr_linelist:
      // A last vertex without a partner is dropped.
      copy(Prim::Lines, n - n % 2, [](size_t k) { return k; });
      break;
    case pr_linestrip:
      // Inner points are used twice: k = 0, 1, 2, 3, 4, 5 picks 0, 1, 1, 2, 2, 3. The test on n
      // comes first because n - 1 would wrap round for an empty list.
      if (n >= 2) copy(Prim::Lines, (n - 1) * 2, [](size_t k) { return k / 2 + k % 2; });
      break;
    case pr_trianglelist:
      // Only whole triangles are sent: of 7 vertices the first 6.
      copy(Prim::Triangles, n - n % 3, [](size_t k) { return k; });
      break;
    case pr_trianglestrip:
      // Every other triangle turned back, so all keep one winding.
      if (n >= 3)
        copy(Prim::Triangles, (n - 2) * 3, [](size_t k) {
          size_t t = k / 3, c = k % 3;
          // Swaps the first two corners of odd triangles: triangle 0 is 0, 1, 2 and triangle 1 is
          // 2, 1, 3.
          if (t % 2 == 1 && c < 2) c = 1 - c;
          return t + c;
        });
      break;
    case pr_trianglefan:
      if (n >= 3)
        copy(Prim::Triangles, (n - 2) * 3, [](size_t k) {
          size_t t = k / 3, c = k % 3;
          // Every triangle starts at vertex 0: 0, 1, 2, then 0, 2, 3.
          return c == 0 ? size_t{0} : t + c;
        });
      break;
    default:
      break;
  }
}

}  // namespace gfx

// ---- GPU state ----

void gpu_set_blendmode(int mode) {
  Blend b;
  switch (mode) {
    case bm_add:
      b.src = Factor::SrcAlpha, b.dst = Factor::One, b.src_a = Factor::SrcAlpha, b.dst_a = Factor::One;
      break;
    case bm_max:
      b.eq = b.eq_a = Equation::Max;
      // A target factor of one also lets clear_changes_nothing accept this mode, so sprites drawn
      // in it can leave out their clear parts.
      b.src = b.dst = b.src_a = b.dst_a = Factor::One;
      break;
    case bm_subtract:
      b.eq = Equation::RevSubtract;
      b.src = Factor::SrcAlpha, b.dst = Factor::One;
      // The source's alpha gets weight zero, so what is subtracted from the colours does not lower
      // the target's alpha.
      b.src_a = Factor::Zero, b.dst_a = Factor::One;
      break;
    default:
      // An unknown mode keeps the default Blend and is reported as bm_normal by gpu_get_blendmode.
      mode = bm_normal;
      break;
  }
  // Choosing a mode does not switch blending on or off; the same holds for the factor calls below.
  b.enabled = core().st.blend.enabled;
  core().blend_mode = mode;
  set_blend(b);
}

void gpu_set_blendmode_ext(int src, int dest) {
  gpu_set_blendmode_ext_sepalpha(src, dest, src, dest);
}

void gpu_set_blendmode_ext_sepalpha(int src, int dest, int src_alpha, int dest_alpha) {
  Blend b;
  b.enabled = core().st.blend.enabled;
  b.src = factor_of(src);
  b.dst = factor_of(dest);
  b.src_a = factor_of(src_alpha);
  b.dst_a = factor_of(dest_alpha);
  // Factors set one by one have no mode number, so gpu_get_blendmode returns -1 even if they match
  // one of the modes.
  core().blend_mode = -1;
  set_blend(b);
}

int gpu_get_blendmode() {
  return core().blend_mode;
}

void gpu_set_blendenable(bool on) {
  Blend b = core().st.blend;
  b.enabled = on;
  set_blend(b);
}

void gpu_set_colourwriteenable(bool r, bool g, bool b, bool a) {
  set_mask({r, g, b, a});
}

void gpu_get_colourwriteenable(bool& r, bool& g, bool& b, bool& a) {
  const auto& m = core().st.mask;
  r = m[0], g = m[1], b = m[2], a = m[3];
}

void gpu_set_texfilter(bool linear) {
  gpu_set_texfilter_ext(0, linear);
}
bool gpu_get_texfilter() {
  return core().st.sampler[0].linear;
}
void gpu_set_texrepeat(bool repeat) {
  gpu_set_texrepeat_ext(0, repeat);
}
bool gpu_get_texrepeat() {
  return core().st.sampler[0].repeat;
}

void gpu_set_texfilter_ext(int sampler, bool linear) {
  // The stage is used as an array index below, so one out of range is ignored.
  if (sampler < 0 || sampler >= kStages) return;
  // Changes a copy, which keeps the stage's repeat setting and lets set_sampler compare it with
  // the state in force.
  Sampler s = core().st.sampler[static_cast<size_t>(sampler)];
  s.linear = linear;
  set_sampler(sampler, s);
}

void gpu_set_texrepeat_ext(int sampler, bool repeat) {
  if (sampler < 0 || sampler >= kStages) return;
  Sampler s = core().st.sampler[static_cast<size_t>(sampler)];
  s.repeat = repeat;
  set_sampler(sampler, s);
}

void gpu_set_ztestenable(bool on) {
  set_ztest(on);
}
bool gpu_get_ztestenable() {
  return core().st.ztest;
}
void gpu_set_zwriteenable(bool on) {
  set_zwrite(on);
}
bool gpu_get_zwriteenable() {
  return core().st.zwrite;
}

void gpu_set_depth(double z) {
  // Needs no flush: the depth is stored in each vertex as it is made, so the pending ones keep
  // theirs. It holds until gpu_reset_depth.
  core().depth_set = true;
  core().depth_value = z;
}
void gpu_reset_depth() {
  core().depth_set = false;
}
double gpu_get_depth() {
  // The depth that draws get now, so without an override it is the running instance's and not the
  // last value set.
  return draw_z();
}

// ---- matrices ----

void matrix_set(int kind, const Matrix& m) {
  Core& c = core();
  Matrix* slot = kind == matrix_view         ? &c.view
                 : kind == matrix_projection ? &c.proj
                 : kind == matrix_world      ? &c.world
                                             : nullptr;
  // An unknown kind is ignored, and setting an equal matrix leaves the batch whole.
  if (!slot || *slot == m) return;
  if (!c.verts.empty()) {
    // The waiting vertices were meant for the old matrices, so they must be sent before the slot
    // changes. The change is counted only when it cut a batch short.
    flush();
    c.stats.state_changes++;
  }
  *slot = m;
  apply_matrices();
}

Matrix matrix_get(int kind) {
  Core& c = core();
  return kind == matrix_view         ? c.view
         : kind == matrix_projection ? c.proj
         : kind == matrix_world      ? c.world
                                     : matrix_identity();
}

namespace gfx {

bool sprite_frame_is_opaque(int sprite, double frame) {
  SpriteFrameRef r;
  // The frame is looked up only when something is drawn; a headless run and a missing sprite both
  // give false.
  return core().drawing && sprite_frame_for_draw(sprite, frame, r) && r.opaque;
}

}  // namespace gfx

}  // namespace rt
