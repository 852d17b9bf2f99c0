// The drawing core: batching, state changes, matrices, the target stack and the frame phases.
#include "runtime/gfx/core.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ctime>

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/instance.h"
#include "runtime/log.h"
#include "runtime/platform.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace rt::gfx {

namespace {

// 2D cameras look along +z from this far away, so 2D drawing at any depth within it stays in view.
constexpr double kCameraZ = 1e6;
// In vertices: 262144, or 43690 whole quads of six. A single request larger than this is still
// taken, as a batch of its own.
constexpr size_t kMaxBatch = 1 << 18;

std::array<float, 16> to_float(const Matrix& m) {
  std::array<float, 16> f{};
  for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
  return f;
}

// Targets are addressed top row first: the projection sent to the GPU turns clip y over.
Matrix flipped(const Matrix& p) {
  Matrix r = p;
  // Matrices are stored column by column, so index col * 4 + 1 is the y row. Negating that row
  // negates clip y and nothing else.
  for (int col = 0; col < 4; ++col) r[col * 4 + 1] = -p[col * 4 + 1];
  return r;
}

void gui_camera() {
  Matrix v, p;
  camera_2d(0, 0, 640, 360, v, p);
  set_camera(v, p);
}

void reset_to_screen() {
  Core& c = core();
  flush();
  bool unbalanced = false;
  for (const TargetEntry& t : c.stack) unbalanced = unbalanced || !t.base;
  if (unbalanced && c.warned_unbalanced < 3) {
    ++c.warned_unbalanced;
    show_debug_message("surface_set_target without surface_reset_target: the target stack was reset");
  }
  const platform::Viewport& vp = platform::viewport();
  int sw = 0, sh = 0;
  c.be->screen_size(sw, sh);
  TargetEntry screen;
  screen.surface = -1;
  screen.base = true;
  if (platform::has_window()) {
    screen.vx = vp.x, screen.vy = vp.y, screen.vw = vp.w, screen.vh = vp.h;
  } else {
    screen.vx = 0, screen.vy = 0, screen.vw = sw, screen.vh = sh;
  }
  screen.view = c.view;
  screen.proj = c.proj;
  // Surfaces released by the reset may have been freed meanwhile. The stack keeps its room: a frame resets
  // it many times.
  for (size_t k = 1; k < c.stack.size(); ++k) {
    SurfaceRec* s = surface_rec_raw(c.stack[k].surface);
    if (s && s->free_when_released) {
      destroy_target(s->target);
      *s = SurfaceRec{};
    }
  }
  c.stack.clear();
  c.stack.push_back(screen);
  rebind_top();
  c.stats.target_changes++;
  gui_camera();
}

// Called from init() once the backend is chosen and c.drawing is set; otherwise apply_matrices()
// would leave the float copies unfilled.
void reset_state() {
  Core& c = core();
  c.colour = 0xFFFFFF;
  c.alpha = 1;
  c.font = -1;
  c.halign = c.valign = 0;
  c.circle_precision = 24;
  c.blend_mode = 0;
  c.depth_set = false;
  c.depth_value = 0;
  c.new_surface_depth = false;
  c.st = DrawState{};
  c.world = matrix_identity();
  camera_2d(0, 0, 640, 360, c.view, c.proj);
  apply_matrices();
  c.verts.clear();
  c.verts.reserve(1 << 15);
  c.prim = Prim::Triangles;
  c.stack.clear();
  c.stats = Stats{};
  c.last_stats = Stats{};
  c.warned_unbalanced = 0;
  c.textures.clear();
  c.texture_ids.clear();
}

}  // namespace

namespace {

// Whether an opaque picture drawn at full alpha in this state replaces what it covers.
bool opaque_may_replace(const DrawState& st) {
  // Needs the default shader, or one declared to output texel times colour, and exactly the
  // default blend. A different shader could output an alpha below 1 even from opaque input.
  return (st.shader == 0 || shader_def(st.shader).texel_times_colour) && st.blend == Blend{};
}

// Whether one quad of the pending batch covers the whole target, every pixel of it written: an opaque
// picture drawn so leaves the target opaque.
bool covers_target(const Core& c, const SurfaceRec& target) {
  const DrawState& st = c.st;
  // Without a depth buffer the depth test passes everywhere.
  if (c.prim != Prim::Triangles || (st.ztest && target.depth) || !st.mask[0] || !st.mask[1] || !st.mask[2] ||
      !st.mask[3])
    return false;
  const auto& m = st.wvp;
  // Looks at no more than the first 16 quads, to bound the cost for each flush. Missing a later
  // one is harmless: the target just isn't marked opaque.
  const size_t quads = std::min<size_t>(c.verts.size() / 6, 16);
  for (size_t q = 0; q < quads; ++q) {
    const Vertex* v = &c.verts[q * 6];
    // The corners of a quad as emitted: 0, 1, 2, then 0, 2, 3.
    const Vertex* corner[4] = {&v[0], &v[1], &v[2], &v[5]};
    float nx[4], ny[4];
    bool ok = true;
    for (int k = 0; k < 4 && ok; ++k) {
      const Vertex& p = *corner[k];
      // Takes the corner through the combined matrix by hand. A w of zero or less is not in front
      // of the camera and can't be divided by, so such a quad is passed over.
      const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
      ok = w > 0;
      nx[k] = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
      ny[k] = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
    }
    // Corners run round the quad, so an upright one has equal x at 0 and 3 and at 1 and 2, and
    // equal y at 0 and 1 and at 2 and 3. The comparison is exact: a slightly turned quad doesn't
    // count.
    if (!ok || nx[0] != nx[3] || nx[1] != nx[2] || ny[0] != ny[1] || ny[2] != ny[3]) continue;
    // The target spans -1 to 1 on both axes after the division, so the quad must reach or pass all
    // four limits.
    if (std::min(nx[0], nx[1]) <= -1 && std::max(nx[0], nx[1]) >= 1 && std::min(ny[0], ny[2]) <= -1 &&
        std::max(ny[0], ny[2]) >= 1)
      return true;
  }
  return false;
}

}  // namespace

// Sends the pending vertices as one draw with the current state. Anything that changes state or
// target must call it first, or vertices already queued would be drawn with the new settings. An
// empty batch costs nothing and isn't counted.
void flush() {
  Core& c = core();
  if (c.verts.empty()) return;
  // Untextured shapes and opaque pictures at full alpha under normal blending replace what they cover:
  // drawn unblended they give the same pixels, and blending is much of a software rasteriser's fill.
  const bool replaces =
      opaque_may_replace(c.st) && (c.st.tex[0] == 0 || c.batch_opaque) &&
      std::all_of(c.verts.begin(), c.verts.end(), [](const Vertex& v) { return v.colour >> 24 == 0xFF; });
  // Keeps the target surface's record true. It is no longer freshly cleared; it loses its opaque
  // mark if the draw may lower its alpha, and gains it if an opaque quad covers it all. This
  // happens even when draws are discarded, so later decisions don't differ.
  if (SurfaceRec* s = c.stack.empty() ? nullptr : surface_rec_raw(c.stack.back().surface)) {
    s->fresh = false;
    if (!replaces && !keeps_opaque(c.st)) s->opaque = false;
    if (replaces && !s->opaque && covers_target(c, *s)) s->opaque = true;
  }
  if (c.drawing && !c.discard) {
    DrawState unblended;
    if (replaces) {
      // Blending is switched off in a copy. The real state keeps its blend, so the setters go on
      // comparing with what the caller asked for.
      unblended = c.st;
      unblended.blend.enabled = false;
    }
    c.be->draw(replaces ? unblended : c.st, shader_def(c.st.shader), c.prim, c.verts.data(), c.verts.size());
    if (c.be->trace && !c.be->trace->empty() && c.batch_label) c.be->trace->back().label = c.batch_label;
    // The backend's time is taken over and zeroed, so that each draw is counted once.
    c.stats.driver_draw_ms += c.be->driver_ms;
    c.be->driver_ms = 0;
  }
  c.stats.draw_calls++;
  c.stats.vertices += static_cast<long>(c.verts.size());
  c.verts.clear();
  // An empty batch counts as opaque; reserve() lowers the mark when a picture that isn't opaque
  // joins.
  c.batch_opaque = true;
}

void clear_target(float r, float g, float b, float a, bool depth) {
  Core& c = core();
  // Earlier draws must land before the clear. Flushing them also drops the surface's fresh mark,
  // so the shortcut below can't skip a clear that is needed.
  flush();
  SurfaceRec* s = c.stack.empty() ? nullptr : surface_rec_raw(c.stack.back().surface);
  const std::array<float, 4> colour{r, g, b, a};
  // A surface untouched since a clear to the same colour needs no second one, unless depth is
  // asked for now and wasn't cleared then. The screen has no record and is cleared each time.
  if (s && s->fresh && s->cleared == colour && (s->cleared_depth || !depth)) return;
  c.be->clear(r, g, b, a, depth);
  if (!s) return;
  s->opaque = a >= 1;
  s->fresh = true;
  s->cleared = colour;
  s->cleared_depth = depth;
}

bool keeps_opaque(const DrawState& s) {
  if (!s.mask[3]) return true;  // alpha is not written
  // Without blending the source's alpha is written as it is, and it may be below 1.
  if (!s.blend.enabled) return false;
  const Blend& b = s.blend;
  // With the destination's alpha at 1, the result's alpha must come out at 1 (or above, clamped).
  switch (b.eq_a) {
    case Equation::Add:
      // With One for the destination the sum starts at 1 and can't fall. With One and InvSrcAlpha
      // it is exactly 1: a source alpha of 0.3 gives 0.3 + 0.7.
      return b.dst_a == Factor::One || (b.src_a == Factor::One && b.dst_a == Factor::InvSrcAlpha);
    case Equation::Max:
      return b.dst_a == Factor::One;
    // Destination minus source: with the source's factor at zero, 1 - 0 leaves the alpha at 1.
    case Equation::RevSubtract:
      return b.dst_a == Factor::One && b.src_a == Factor::Zero;
  }
  return false;
}

// Makes room for n vertices in a batch of this primitive and texture and returns where to write
// them. The caller must fill them all before the next call here or to flush(), since either can
// move or drop the storage.
Vertex* reserve(Prim prim, uint32_t tex, size_t n) {
  Core& c = core();
  if (c.st.tex[0] != tex) {
    // Flushed before the texture is replaced, as the queued vertices still need the old one.
    flush();
    c.st.tex[0] = tex;
    c.stats.texture_changes++;
  }
  if (c.prim != prim) {
    flush();
    c.prim = prim;
  }
  if (c.verts.size() + n > kMaxBatch) flush();
  // A batch carries the label in force when its first vertices came; later ones in it don't change
  // that.
  if (c.verts.empty()) c.batch_label = c.next_label;
  // Untextured shapes leave the mark alone, because flush() accepts texture 0 without looking at
  // it.
  if (tex != 0) {
    // Opaque pictures go in batches of their own where they could be drawn unblended.
    if (!c.verts.empty() && c.batch_opaque != c.next_quad_opaque && opaque_may_replace(c.st)) flush();
    // Within a batch the mark only ever goes from true to false, so one translucent picture makes
    // the whole batch blend.
    if (!c.next_quad_opaque) c.batch_opaque = false;
  }
  size_t old = c.verts.size();
  c.verts.resize(old + n);
  return c.verts.data() + old;
}

namespace {
// The common path of the state setters: setting an equal value does nothing, and otherwise the
// queue is drawn under the old value before the new one is stored. Writing to the state directly
// skips that flush, so code doing so has to flush for itself.
template <class T>
void change(T& slot, const T& value) {
  if (slot == value) return;
  Core& c = core();
  if (!c.verts.empty()) {
    flush();
    c.stats.state_changes++;
  } else {
    c.stats.flushes_empty++;
  }
  slot = value;
}
}  // namespace

void set_stage_texture(int stage, uint32_t tex) {
  // Stages outside 0 to kStages - 1 are ignored, which keeps the index inside the array.
  if (stage >= 0 && stage < kStages) change(core().st.tex[stage], tex);
}
void set_sampler(int stage, Sampler s) {
  if (stage >= 0 && stage < kStages) change(core().st.sampler[stage], s);
}
void set_blend(const Blend& b) {
  change(core().st.blend, b);
}
void set_mask(std::array<bool, 4> m) {
  change(core().st.mask, m);
}
void set_shader_index(int index) {
  change(core().st.shader, index);
}
void set_ztest(bool on) {
  change(core().st.ztest, on);
}
void set_zwrite(bool on) {
  change(core().st.zwrite, on);
}

void set_camera(const Matrix& view, const Matrix& proj) {
  Core& c = core();
  // A repeated camera returns early, so it neither splits the batch nor recomputes the matrices.
  if (c.view == view && c.proj == proj) return;
  if (!c.verts.empty()) {
    flush();
    c.stats.state_changes++;
  }
  c.view = view;
  c.proj = proj;
  // Must follow the flush, since it overwrites the matrices the queued vertices were meant for.
  apply_matrices();
}

void apply_matrices() {
  Core& c = core();
  if (!c.drawing) return;  // only the GPU reads the float copies; matrix_get reads the matrices themselves
  Matrix p = flipped(c.proj);
  c.st.world = to_float(c.world);
  c.st.view = to_float(c.view);
  c.st.proj = to_float(p);
  // Multiplied in double and rounded only at the end. With the 2D camera a million units away this
  // matters: near that size neighbouring floats are 0.0625 apart.
  c.st.wvp = to_float(matrix_multiply(matrix_multiply(c.world, c.view), p));
}

// Pending vertices may still use the texture, so they are drawn first. Its id is then taken off
// every stage: if the driver gave the same id to a new texture, reserve() would otherwise believe
// it was already bound.
void destroy_texture(uint32_t tex) {
  Core& c = core();
  if (!tex || !c.be) return;
  flush();
  for (uint32_t& t : c.st.tex)
    if (t == tex) t = 0;
  c.be->texture_destroy(tex);
}

void destroy_target(uint32_t target) {
  Core& c = core();
  if (!c.be) return;
  flush();
  // Asked for before the target is destroyed, because its texture goes with it and must be unbound
  // in the same way.
  uint32_t tex = c.be->target_texture(target);
  for (uint32_t& t : c.st.tex)
    if (tex && t == tex) t = 0;
  c.be->target_destroy(target);
}

// An explicitly set depth wins, then the depth of the instance now running, then 0.
float draw_z() {
  Core& c = core();
  if (c.depth_set) return static_cast<float>(c.depth_value);
  const Instance* i = World::get().current();
  return i ? static_cast<float>(i->depth) : 0.0f;
}

void camera_2d(double x, double y, double w, double h, Matrix& view, Matrix& proj) {
  // A frame asks for the same few rectangles over and over (the GUI, the application surface, each
  // surface's own): the last ones asked are kept, matched bit for bit (so -0 is not taken for 0).
  struct Kept {
    std::array<uint64_t, 4> key{};
    bool used = false;
    Matrix view, proj;
  };
  thread_local std::array<Kept, 4> kept;
  thread_local size_t next = 0;
  const std::array<uint64_t, 4> key = {std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(y),
                                       std::bit_cast<uint64_t>(w), std::bit_cast<uint64_t>(h)};
  for (const Kept& k : kept) {
    if (k.used && k.key == key) {
      view = k.view;
      proj = k.proj;
      return;
    }
  }
  double cx = x + w / 2, cy = y + h / 2;
  view = matrix_build_lookat(cx, cy, -kCameraZ, cx, cy, 0, 0, 1, 0);
  proj = matrix_build_projection_ortho(w, h, 1, 2 * kCameraZ);
  kept[next] = Kept{key, true, view, proj};
  next = (next + 1) % kept.size();
}

void emit_quad(uint32_t tex, const float* xy, float u0, float v0, float u1, float v1, const uint32_t* colours,
               float z) {
  // Fully transparent under normal blending, through a shader that writes the texel times the colour, and
  // writing no depth (depth writes into a target without a depth buffer write nothing): no pixel changes.
  const Core& c = core();
  const DrawState& st = c.st;
  // The combined colours have a zero top byte only if all four alphas are zero; one visible corner
  // is enough to draw the quad.
  if ((colours[0] | colours[1] | colours[2] | colours[3]) >> 24 == 0 && opaque_may_replace(st)) {
    const SurfaceRec* target = c.stack.empty() ? nullptr : surface_rec_raw(c.stack.back().surface);
    if (!st.zwrite || !target || !target->depth) return;  // the screen has no depth buffer
  }
  Vertex* v = reserve(Prim::Triangles, tex, 6);
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  // Two triangles sharing the diagonal from corner 0 to corner 2. covers_target() reads corners
  // back from places 0, 1, 2 and 5 of this order, so the two must change together.
  static const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k = 0; k < 6; ++k) {
    int i = order[k];
    v[k] = Vertex{xy[i * 2], xy[i * 2 + 1], z, us[i], vs[i], colours[i]};
  }
}

void emit_transformed_quad(uint32_t tex, double x, double y, double ox, double oy, double w, double h,
                           double xscale, double yscale, double angle, float u0, float v0, float u1, float v1,
                           const uint32_t* colours) {
  // Corner offsets from (x, y), scaled but not yet turned. Drawing a 10 wide picture about its
  // middle takes ox = -5, and a scale of 2 puts its sides at -10 and 10.
  double x0 = ox * xscale, y0 = oy * yscale, x1 = (ox + w) * xscale, y1 = (oy + h) * yscale;
  float xy[8];
  if (angle == 0) {
    xy[0] = static_cast<float>(x + x0), xy[1] = static_cast<float>(y + y0);
    xy[2] = static_cast<float>(x + x1), xy[3] = static_cast<float>(y + y0);
    xy[4] = static_cast<float>(x + x1), xy[5] = static_cast<float>(y + y1);
    xy[6] = static_cast<float>(x + x0), xy[7] = static_cast<float>(y + y1);
  } else {
    double r = angle * 3.14159265358979323846 / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    auto put = [&](int i, double dx, double dy) {
      // Positive angles turn anticlockwise on a screen whose y grows downwards: at 90 degrees the
      // offset (10, 0) becomes (0, -10), straight up.
      xy[i * 2] = static_cast<float>(x + dx * cs + dy * sn);
      xy[i * 2 + 1] = static_cast<float>(y - dx * sn + dy * cs);
    };
    put(0, x0, y0);
    put(1, x1, y0);
    put(2, x1, y1);
    put(3, x0, y1);
  }
  emit_quad(tex, xy, u0, v0, u1, v1, colours, draw_z());
}

const Stats& last_frame_stats() {
  return core().last_stats;
}
const Stats& current_stats() {
  return core().stats;
}
void reset_current_stats() {
  core().stats = Stats{};
}
void flush_pending() {
  flush();
}
void set_timing(bool on) {
  core().timing = on;
  if (core().be) core().be->timing = on;
}
void set_pass_trace(bool on) {
  Core& c = core();
  // The backend writes straight into c.passes through a pointer, so the list is emptied before it
  // is attached.
  c.tracing = on;
  c.passes.clear();
  if (c.be) c.be->trace = on ? &c.passes : nullptr;
}
const std::vector<PassCost>& last_frame_passes() {
  return core().last_passes;
}
void set_discard_draws(bool on) {
  // Discarded batches never reach the backend, but flush() still counts them.
  core().discard = on;
}
double thread_cpu_ms() {
  timespec ts;
  // Counts only time this thread spends on a processor, so waiting or sleeping doesn't add to it.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
double process_cpu_ms() {
  timespec ts;
  // Covers every thread of the process, so it can grow faster than real time.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
void finish_gpu() {
  // Queued vertices must reach the backend first, or the wait wouldn't include them.
  flush();
  if (core().be) core().be->finish();
}

// ---- frame phases ----

bool init(bool use_gl) {
  Core& c = core();
  // A second call starts over, releasing the old backend and what it made.
  if (c.be) shutdown();
  if (use_gl && platform::sdl_window()) {
    std::string err;
    c.be = make_gl_backend(platform::sdl_window(), err);
    if (!c.be) show_debug_message("drawing: " + err);
  }
  bool got = c.be != nullptr;
  // If GL wasn't asked for or couldn't start, a backend that draws nothing takes its place, so
  // later calls needn't check for none.
  if (!c.be) c.be = make_null_backend();
  c.drawing = c.be->draws();
  c.be->timing = c.timing;
  c.be->trace = c.tracing ? &c.passes : nullptr;
  reset_state();
  shaders_register_builtin();
  reset_surfaces();
  c.stack.clear();
  reset_to_screen();
  // False only when GL was asked for and didn't start; the runtime can carry on without pictures
  // even then.
  return got || !use_gl;
}

void shutdown() {
  Core& c = core();
  if (!c.be) return;
  // Dropped, not drawn: the destroy calls below flush, and the queue must be empty by then.
  c.verts.clear();
  sprites_release_gpu();
  shaders_release();
  for (SurfaceRec& s : c.surfaces)
    if (s.exists) destroy_target(s.target);
  c.surfaces.clear();
  c.app_surface = -1;
  c.stack.clear();
  // The backend goes after everything that is released through it.
  c.be.reset();
  c.drawing = false;
}

bool using_gl() {
  return core().drawing;
}

void frame_begin() {
  Core& c = core();
  flush();
  c.be->begin_frame();
  // The screen has to be the current target before the clear, which acts on whatever is on top of
  // the stack.
  reset_to_screen();
  clear_target(0, 0, 0, 1, true);
}

void world_begin(const RoomView& view) {
  Core& c = core();
  flush();
  SurfaceRec* app = surface_rec(c.app_surface);
  if (!app) {
    c.app_surface = surface_create(640, 360);  // lost: made anew
  }
  surface_set_target(c.app_surface);
  // Marks the entry as the frame's own, so that world_end() doesn't report it as a surface someone
  // forgot to reset.
  c.stack.back().base = true;
  clear_target(0, 0, 0, 1, true);
  Matrix v, p;
  // A view that is off or has no area falls back to the whole 640 by 360 picture, as no projection
  // can be built from an empty one.
  if (view.enabled && view.w > 0 && view.h > 0) {
    camera_2d(view.x, view.y, view.w, view.h, v, p);
  } else {
    camera_2d(0, 0, 640, 360, v, p);
  }
  set_camera(v, p);
}

void world_end() {
  reset_to_screen();
}

namespace {
// Draws with the default shader, normal blending, no masks or depth, the identity world matrix and the
// GUI camera, then puts the game's state back.
template <class F>
void with_plain_state(F draw) {
  Core& c = core();
  // The fields below are written directly, not through the setters, so the game's queued vertices
  // must be drawn before they change.
  flush();
  DrawState saved = c.st;
  Matrix w = c.world, v = c.view, p = c.proj;
  bool depth_set = c.depth_set;
  double depth_value = c.depth_value;
  c.st.blend = Blend{};
  c.st.mask = {true, true, true, true};
  c.st.ztest = c.st.zwrite = false;
  c.st.shader = 0;
  c.st.sampler[0] = Sampler{};
  c.world = matrix_identity();
  camera_2d(0, 0, 640, 360, c.view, c.proj);
  apply_matrices();
  // Fixes the depth at 0, so draw_z() doesn't pick up the current instance's.
  c.depth_set = true;
  c.depth_value = 0;
  draw();
  // Must come before the state is put back, or the plain drawing would be done with the game's
  // settings.
  flush();
  c.st = saved;
  c.world = w;
  c.view = v;
  c.proj = p;
  c.depth_set = depth_set;
  c.depth_value = depth_value;
  apply_matrices();
}
}  // namespace

void present_app_surface() {
  Core& c = core();
  if (!c.drawing) return;
  uint32_t tex = surface_texture_for_draw(c.app_surface);
  if (!tex) return;
  with_plain_state([&] {
    // Without blending the surface replaces the screen's pixels whatever alpha the game left in
    // it.
    c.st.blend.enabled = false;
    const float xy[8] = {0, 0, 640, 0, 640, 360, 0, 360};
    const uint32_t white[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    emit_quad(tex, xy, 0, 0, 1, 1, white, 0);
  });
}

void gui_begin() {
  reset_to_screen();
}

void frame_end() {
  Core& c = core();
  // Flushes the last batches, so they are shown and counted in this frame.
  reset_to_screen();
  c.be->present();
  c.last_stats = c.stats;
  c.stats = Stats{};
  // Swapping exchanges the contents and leaves c.passes where it is, so the pointer held by the
  // backend stays good.
  c.last_passes.swap(c.passes);
  c.passes.clear();
}

bool save_screenshot(const std::string& path) {
  Core& c = core();
  if (!c.drawing) return false;
  // What is still queued belongs in the picture too.
  flush();
  int w = 0, h = 0;
  c.be->screen_size(w, h);
  Image img = c.be->read_pixels(0, 0, 0, w, h);
  for (uint32_t& p : img.px) p |= 0xFF000000u;  // the screen is opaque
  std::string err;
  if (!save_png(path, img, &err)) {
    show_debug_message("screenshot \"" + path + "\": " + err);
    return false;
  }
  return true;
}

void draw_instance_default(const Instance& inst) {
  // A negative index means the instance has no sprite, so nothing is drawn for it.
  if (!core().drawing || inst.sprite_index < 0) return;
  draw_sprite_ext(inst.sprite_index, inst.image_index, inst.x, inst.y, inst.image_xscale, inst.image_yscale,
                  inst.image_angle, inst.image_blend, inst.image_alpha);
}

}  // namespace rt::gfx
