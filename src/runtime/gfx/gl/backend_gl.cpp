// The OpenGL 3.3 core back end (loaded with libepoxy): textures, framebuffer targets, one streaming
// vertex buffer, sampler objects and programs built on first use. Every surface is a framebuffer whose
// memory rows run top first (the core turns clip y over); the screen is the window's own framebuffer,
// drawn into straight, its rows bottom first (its draws, viewports, copies and reads are turned back).
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <unordered_map>

#include "runtime/gfx/backend.h"

namespace rt::gfx {

namespace {

// A framebuffer with its colour texture and optional depth renderbuffer. A zero name means that
// piece does not exist, which is how destroy_target and target_has_depth tell. For the screen, fbo
// 0 is also GL's name for the window's own framebuffer.
struct Target {
  GLuint fbo = 0, tex = 0, depth = 0;
  int w = 0, h = 0;
};

// One linked program plus what was last uploaded to it. Uniform values live in the GL program
// object and survive switching programs, so the cached copies are kept per program and must be
// dropped together with it.
struct Program {
  GLuint id = 0;
  uint64_t source_version = 0;
  bool failed = false;
  std::string error;
  // Location -1 is GL's answer for a uniform the linked program does not use; uploads to it are
  // skipped.
  GLint wvp = -1, world = -1, view = -1, proj = -1;
  // Runs parallel to the uniforms of the ShaderDef: locs[k] belongs to uniforms[k].
  std::vector<GLint> locs;
  uint64_t values_uploaded = 0;
  std::array<float, 16> last_wvp{}, last_world{}, last_view{}, last_proj{};
  bool matrices_set = false;
};

GLenum gl_factor(Factor f) {
  switch (f) {
    case Factor::Zero:
      return GL_ZERO;
    case Factor::One:
      return GL_ONE;
    case Factor::SrcColour:
      return GL_SRC_COLOR;
    case Factor::InvSrcColour:
      return GL_ONE_MINUS_SRC_COLOR;
    case Factor::SrcAlpha:
      return GL_SRC_ALPHA;
    case Factor::InvSrcAlpha:
      return GL_ONE_MINUS_SRC_ALPHA;
    case Factor::DstAlpha:
      return GL_DST_ALPHA;
    case Factor::InvDstAlpha:
      return GL_ONE_MINUS_DST_ALPHA;
    case Factor::DstColour:
      return GL_DST_COLOR;
    case Factor::InvDstColour:
      return GL_ONE_MINUS_DST_COLOR;
    case Factor::SrcAlphaSat:
      return GL_SRC_ALPHA_SATURATE;
  }
  // Reached only by a value that none of the cases names.
  return GL_ONE;
}

GLenum gl_equation(Equation e) {
  switch (e) {
    case Equation::Add:
      return GL_FUNC_ADD;
    case Equation::RevSubtract:
      return GL_FUNC_REVERSE_SUBTRACT;
    // With GL_MAX the blend factors are ignored by GL, whatever apply has set for them.
    case Equation::Max:
      return GL_MAX;
  }
  return GL_FUNC_ADD;
}

// Returns the shader name, or 0 with the stage and the driver's log in err. A log longer than the
// buffer is cut. On success err is left alone, so build can pass the same string for both stages.
GLuint compile(GLenum kind, const std::string& src, std::string& err) {
  GLuint s = glCreateShader(kind);
  const char* text = src.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
    err = std::string(kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

class GlBackend final : public Backend {
 public:
  GlBackend(SDL_Window* window, SDL_GLContext ctx) : window_(window), ctx_(ctx) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_tex_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const uint32_t white = 0xFFFFFFFFu;
    // The 1x1 white texture stands in wherever a draw names no texture. Sampling it gives 1 in
    // every channel, so a shader that multiplies by the texture keeps the vertex colour.
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenSamplers(4, samplers_);
    // Bit 0 of the index selects linear filtering and bit 1 repeat wrapping: sampler 3 is linear
    // and repeating, sampler 0 nearest and clamped. apply builds its index the same way, so both
    // must change together.
    for (int k = 0; k < 4; ++k) {
      GLint filter = (k & 1) ? GL_LINEAR : GL_NEAREST;
      GLint wrap = (k & 2) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glSamplerParameteri(samplers_[k], GL_TEXTURE_MIN_FILTER, filter);
      glSamplerParameteri(samplers_[k], GL_TEXTURE_MAG_FILTER, filter);
      glSamplerParameteri(samplers_[k], GL_TEXTURE_WRAP_S, wrap);
      glSamplerParameteri(samplers_[k], GL_TEXTURE_WRAP_T, wrap);
    }
    // The core profile draws only with a vertex array bound. This one stays bound for the life of
    // the context, so the attribute setup below is done once.
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    vbo_size_ = 4u << 20;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_size_), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // The offsets mirror the memory layout of Vertex: three floats of position at 0, two of
    // texture coordinate at 12, four colour bytes at 20. The attribute numbers are those build
    // binds by name. The colour is normalised, so byte 255 arrives in the shader as 1.0.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(20));
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    GLint double_buffered = 0;
    glGetIntegerv(GL_DOUBLEBUFFER, &double_buffered);
    double_buffered_ = double_buffered != 0;
    bool hidden = (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0;
    // A hidden window swaps without waiting for the display's refresh; a visible one waits for it.
    SDL_GL_SetSwapInterval(hidden ? 0 : 1);
    resize_screen();
  }

  // GL names can be deleted only while their context exists, so the context goes last. The window
  // is not destroyed here.
  ~GlBackend() override {
    for (auto& [id, t] : targets_) destroy_target(t);
    destroy_target(screen_);
    for (Program& p : programs_)
      if (p.id) glDeleteProgram(p.id);
    glDeleteTextures(1, &white_);
    glDeleteSamplers(4, samplers_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    SDL_GL_DeleteContext(ctx_);
  }

  bool draws() const override { return true; }
  int max_texture_size() const override { return max_tex_; }

  uint32_t texture_create(const Image& img) override {
    // 0 is never a texture name in GL, so it serves as the failure result.
    if (img.empty() || img.w > max_tex_ || img.h > max_tex_) return 0;
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.w, img.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
    // Only level 0 is uploaded. Saying so keeps the texture complete even under a filter that
    // wants mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // The upload replaced the texture on the active unit, so what applied_ says about bindings no
    // longer holds and the next apply binds all stages again.
    bound_valid_ = false;
    return t;
  }

  void texture_destroy(uint32_t tex) override {
    if (!tex) return;
    GLuint t = tex;
    glDeleteTextures(1, &t);
    // GL may hand the deleted name out again for a new texture. Without this, apply could see an
    // equal number and skip a bind that is needed.
    bound_valid_ = false;
  }

  uint32_t target_create(int w, int h, bool depth) override {
    Target t = make_target(w, h, depth);
    // Ids count up from 1, as 0 means the screen, and are separate from GL names. An id is not
    // given out again after its target is destroyed.
    uint32_t id = next_target_++;
    targets_[id] = t;
    return id;
  }

  void target_destroy(uint32_t target) override {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // Deleting a bound framebuffer makes GL fall back to framebuffer 0, so the record of the
    // current target is cleared to ~0u, the mark for none.
    if (current_target_ == target) current_target_ = ~0u;
    destroy_target(it->second);
    targets_.erase(it);
    bound_valid_ = false;
  }

  // Gives 0 for an unknown id, and also for the screen while it is the window's own framebuffer,
  // which has no texture behind it.
  uint32_t target_texture(uint32_t target) override {
    const Target* t = find(target);
    return t ? t->tex : 0;
  }

  void target_add_depth(uint32_t target) override {
    auto it = targets_.find(target);
    if (it == targets_.end() || it->second.depth) return;
    add_depth(it->second);
    // add_depth leaves this target's framebuffer bound, so no target is recorded as current until
    // the next bind_target.
    current_target_ = ~0u;
  }

  bool target_has_depth(uint32_t target) const override {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.depth;
  }

  // Makes the target current for later clears and draws; an unknown id falls back to the screen.
  // The viewport is given with y counted from the top. In a window 720 high, vy 0 and vh 200
  // become a GL y of 720 - 0 - 200 = 520, the top strip.
  void bind_target(uint32_t target, int vx, int vy, int vw, int vh) override {
    const Target* t = find(target);
    if (!t) t = &screen_, target = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
    // The window's rows run bottom first.
    glViewport(vx, is_window(t) ? screen_.h - vy - vh : vy, vw, vh);
    current_target_ = target;
  }

  void clear(float r, float g, float b, float a, bool depth) override {
    Traced traced(*this, "clear", current_target_);
    const Target* t = find(current_target_);
    // glClear obeys the colour and depth write masks, so a mask left by an earlier draw would
    // leave channels or depth uncleared.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (depth && t && t->depth) {
      glDepthMask(GL_TRUE);
      bits |= GL_DEPTH_BUFFER_BIT;
    }
    glClearColor(r, g, b, a);
    glClear(bits);
    state_valid_ = false;  // masks were changed
  }

  // The order matters: apply sets fixed state and textures, the program must be in use before
  // upload_uniforms because glUniform calls act on the current program, and the vertices must be
  // in the buffer before the draw call. A shader that did not build draws nothing.
  void draw(const DrawState& s, const ShaderDef& shader, Prim prim, const Vertex* v, size_t n) override {
    if (n == 0) return;
    apply(s);
    Program* p = program_for(shader);
    if (!p) return;
    if (p->id != current_program_) {
      glUseProgram(p->id);
      current_program_ = p->id;
    }
    upload_uniforms(*p, shader, s);
    size_t bytes = n * sizeof(Vertex);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Batches are appended one after another. One larger than the whole buffer doubles it until it
    // fits: 10 MiB takes 4 to 8 to 16. One that only misses the remaining space, say 2 MiB at
    // offset 3 MiB of 4, restarts at 0 with a fresh store of the same size. Passing null lets the
    // driver keep the old store for draws still reading it. The buffer name stays the same, so the
    // attribute pointers remain valid.
    if (bytes > vbo_size_) {
      while (vbo_size_ < bytes) vbo_size_ *= 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_size_), nullptr, GL_STREAM_DRAW);
      vbo_offset_ = 0;
    } else if (vbo_offset_ + bytes > vbo_size_) {
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_size_), nullptr, GL_STREAM_DRAW);
      vbo_offset_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vbo_offset_), static_cast<GLsizeiptr>(bytes), v);
    GLenum mode = prim == Prim::Triangles ? GL_TRIANGLES : prim == Prim::Lines ? GL_LINES : GL_POINTS;
    // Created after the buffer upload, so the measured time leaves the upload out.
    Traced traced(*this, "draw", current_target_);
    if (trace) {
      traced.entry.shader = shader.name;
      traced.entry.vertices = static_cast<long>(n);
      // The bounding box is taken from the vertices as submitted, before any matrix is applied.
      if (n > 0) {
        traced.entry.x0 = traced.entry.x1 = v[0].x;
        traced.entry.y0 = traced.entry.y1 = v[0].y;
        for (size_t i = 1; i < static_cast<size_t>(n); ++i) {
          traced.entry.x0 = std::min(traced.entry.x0, v[i].x);
          traced.entry.x1 = std::max(traced.entry.x1, v[i].x);
          traced.entry.y0 = std::min(traced.entry.y0, v[i].y);
          traced.entry.y1 = std::max(traced.entry.y1, v[i].y);
        }
      }
      traced.entry.blended = s.blend.enabled;
      GLint tw = 0, th = 0;
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, s.tex[0] ? s.tex[0] : white_);  // as bound already: only to ask its size
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &tw);
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &th);
      traced.entry.texture = std::to_string(tw) + "x" + std::to_string(th);
      bound_valid_ = false;
    }
    double t0 = timing ? thread_cpu_ms() : 0;
    // The first vertex is counted in vertices, not bytes. The division is exact because the offset
    // only grows by whole multiples of sizeof(Vertex) or returns to 0.
    glDrawArrays(mode, static_cast<GLint>(vbo_offset_ / sizeof(Vertex)), static_cast<GLsizei>(n));
    // This is the CPU time of the calling thread inside the draw call, not the time the GPU takes.
    if (timing) driver_ms += thread_cpu_ms() - t0;
    vbo_offset_ += bytes;
  }

  // Returns rows top first for either kind of target. An unknown target or an empty size gives an
  // image that was never written to, transparent black. The rectangle itself is not clipped to the
  // target here.
  Image read_pixels(uint32_t target, int x, int y, int w, int h) override {
    Image img(w, h);
    const Target* t = find(target);
    if (!t || w <= 0 || h <= 0) return img;
    glFinish();  // the driver may not yet have finished a target drawn before the last buffer swap
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
    if (!is_window(t)) {
      glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
    } else {
      // Once shown, the frame is in the front buffer of a double-buffered window.
      glReadBuffer(presented_ && double_buffered_ ? GL_FRONT : GL_BACK);
      // The rectangle's y is turned over, then its rows. In a window 720 high, y 10 and h 100 read
      // from GL row 720 - 10 - 100 = 610. The loop then swaps outer rows inwards; with h 5 it
      // swaps 0 with 4 and 1 with 3, and row 2 stays.
      glReadPixels(x, screen_.h - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
      glReadBuffer(GL_BACK);
      for (int row = 0; row < h / 2; ++row)
        std::swap_ranges(img.px.begin() + row * w, img.px.begin() + (row + 1) * w,
                         img.px.begin() + (h - 1 - row) * w);
    }
    restore_binding();
    return img;
  }

  // Copies colour only, without scaling. An unknown source or destination makes it do nothing.
  void copy(uint32_t src, int sx, int sy, int w, int h, uint32_t dst, int dx, int dy) override {
    const Target* s = find(src);
    const Target* d = find(dst);
    if (!s || !d) return;
    Traced traced(*this, "copy", dst);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s->fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d->fbo);
    // Rows of the window run bottom first: its side of the copy is turned over.
    int sy0 = sy, sy1 = sy + h, dy0 = dy, dy1 = dy + h;
    // Giving the blit its rows in falling order mirrors them. For a window 720 high, sy 0 and h
    // 100 become 720 down to 620. If both sides are the window, both ranges fall and the image
    // stays upright.
    if (is_window(s)) sy0 = screen_.h - sy, sy1 = screen_.h - sy - h;
    if (is_window(d)) dy0 = screen_.h - dy, dy1 = screen_.h - dy - h;
    glBlitFramebuffer(sx, sy0, sx + w, sy1, dx, dy0, dx + w, dy1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    restore_binding();
  }

  // Builds at once rather than on first draw. The result is cached by build, so a later draw with
  // the same source does not compile again.
  bool shader_ok(const ShaderDef& shader, std::string& error) override {
    Program* p = build(shader);
    if (p->failed) error = p->error;
    return !p->failed;
  }

  void screen_size(int& w, int& h) override {
    w = screen_.w;
    h = screen_.h;
  }

  void begin_frame() override {
    // From here on reads of the window use the back buffer, where the new frame is being drawn.
    presented_ = false;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w != screen_.w || h != screen_.h) resize_screen();
  }

  void present() override {
    Traced traced(*this, "present", 0);
    // When the screen is a separate target, its top-first rows are turned over on the way to the
    // window by the falling destination range. When it is the window itself, the swap is enough.
    if (!is_window(&screen_)) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, screen_.w, screen_.h, 0, screen_.h, screen_.w, 0, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    }
    SDL_GL_SwapWindow(window_);
    presented_ = true;
    restore_binding();
  }

  void finish() override { glFinish(); }

 private:
  // Times one piece of work for the pass trace, the GPU finished before and after it.
  struct Traced {
    GlBackend& be;
    PassCost entry;
    double t0 = 0;
    // The first glFinish drains earlier work so that it is not charged to this entry; the one in
    // the destructor waits for the traced work itself. With no trace set neither runs, so normal
    // frames do not stall.
    Traced(GlBackend& b, const char* what, uint32_t target) : be(b) {
      if (!be.trace) return;
      glFinish();
      entry.what = what;
      const Target* t = be.find(target);
      // Targets other than the screen are labelled by size and id, for example "320x240 #3".
      entry.target = target == 0 ? "screen"
                     : t ? std::to_string(t->w) + "x" + std::to_string(t->h) + " #" + std::to_string(target)
                         : "?";
      t0 = now_ms();
    }
    ~Traced() {
      if (!be.trace) return;
      glFinish();
      entry.ms = now_ms() - t0;
      be.trace->push_back(std::move(entry));
    }
    static double now_ms() {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    }
  };

  // The pointer stays valid while other targets are added, since an unordered_map does not move
  // its elements, but not after the target is erased. The id ~0u finds nothing.
  const Target* find(uint32_t target) const {
    if (target == 0) return &screen_;
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
  }

  // Binds both the read and the draw side, ending the split that copy, present and read_pixels
  // leave. With no current target it binds the screen. The viewport is not touched.
  void restore_binding() {
    const Target* t = find(current_target_);
    glBindFramebuffer(GL_FRAMEBUFFER, t ? t->fbo : screen_.fbo);
  }

  // The new storage has undefined contents, so it is cleared at once, which needs depth writes on.
  // The caller is left with this target's framebuffer bound.
  static void add_depth(Target& t) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.w, t.h);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  Target make_target(int w, int h, bool depth) {
    Target t;
    t.w = w;
    t.h = h;
    glGenTextures(1, &t.tex);
    glBindTexture(GL_TEXTURE_2D, t.tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.tex, 0);
    // The texture was allocated without data, so its pixels are undefined until this clear makes
    // them transparent black. The mask must be open for the clear to reach all channels.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (depth) add_depth(t);
    // The masks and the bound texture were changed behind the back of applied_, so both records
    // are marked stale.
    state_valid_ = false;
    bound_valid_ = false;
    restore_binding();
    return t;
  }

  static void destroy_target(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.tex) glDeleteTextures(1, &t.tex);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Zeroing the names makes a second call do nothing. A screen that is the window has only zero
    // names, so nothing of the window is deleted.
    t = Target{};
  }

  // Whether a target is the window's own framebuffer (rows bottom first).
  bool is_window(const Target* t) const { return t == &screen_ && screen_.fbo == 0; }

  // The screen is the window's own framebuffer: the last pass of a frame draws straight into it. The
  // offscreen driver's window keeps the size it was made with, so once that window is given another
  // size the screen is a target of the new size, copied to the window when shown.
  void resize_screen() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // A drawable reported as empty falls back to the window size, and the size is then kept at 1
    // or more, as a texture of size 0 could not serve as a target.
    if (w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
    // Set by the first call only, from the constructor. The size is at least 1 by now, so 0
    // reliably means not yet recorded.
    if (made_w_ == 0) made_w_ = w, made_h_ = h;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool fixed_size = driver && std::strcmp(driver, "offscreen") == 0;
    destroy_target(screen_);
    if (fixed_size && (w != made_w_ || h != made_h_)) {
      screen_ = make_target(w, h, false);
    } else {
      screen_ = Target{};
      screen_.w = w;
      screen_.h = h;
    }
    // The old binding and viewport belong to the former screen, so the target must be bound again
    // before drawing.
    current_target_ = ~0u;
  }

  // Sends GL only what differs from applied_. Code elsewhere that changes masks or blending has to
  // clear state_valid_, and code that changes textures has to clear bound_valid_, or the
  // comparison here skips a needed call.
  void apply(const DrawState& s) {
    if (!state_valid_ || s.blend != applied_.blend) {
      if (s.blend.enabled) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(gl_factor(s.blend.src), gl_factor(s.blend.dst), gl_factor(s.blend.src_a),
                            gl_factor(s.blend.dst_a));
        glBlendEquationSeparate(gl_equation(s.blend.eq), gl_equation(s.blend.eq_a));
      } else {
        glDisable(GL_BLEND);
      }
    }
    if (!state_valid_ || s.mask != applied_.mask) glColorMask(s.mask[0], s.mask[1], s.mask[2], s.mask[3]);
    // The window's own depth buffer is not the screen's: the screen has none.
    const bool on_window = is_window(find(current_target_));
    if (!state_valid_ || s.ztest != applied_.ztest || s.zwrite != applied_.zwrite ||
        on_window != depth_off_) {
      depth_off_ = on_window;
      // Depth writes need the test on; "always" keeps them without testing.
      if ((s.ztest || s.zwrite) && !on_window) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(s.ztest ? GL_LEQUAL : GL_ALWAYS);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
      glDepthMask(s.zwrite && !on_window ? GL_TRUE : GL_FALSE);
    }
    for (int k = 0; k < kStages; ++k) {
      if (bound_valid_ && s.tex[k] == applied_.tex[k] && s.sampler[k] == applied_.sampler[k]) continue;
      // An extra stage that had no texture and still has none keeps the white texture. A new
      // sampler setting makes no difference to it, as each texel it can return is the same.
      if (k > 0 && s.tex[k] == 0 && bound_valid_ && applied_.tex[k] == 0) continue;
      glActiveTexture(GL_TEXTURE0 + k);
      glBindTexture(GL_TEXTURE_2D, s.tex[k] ? s.tex[k] : white_);
      glBindSampler(k, samplers_[(s.sampler[k].linear ? 1 : 0) | (s.sampler[k].repeat ? 2 : 0)]);
    }
    // Unit 0 is left active, so textures bound outside this method disturb only that unit.
    glActiveTexture(GL_TEXTURE0);
    applied_ = s;
    state_valid_ = true;
    bound_valid_ = true;
  }

  // Returns the cached program for the shader's index, rebuilding it when source_version changes.
  // A failure is cached too, so a broken shader is not compiled on each draw. The pointer is for
  // immediate use: a later build with a higher index may resize programs_ and move its elements.
  Program* build(const ShaderDef& def) {
    if (programs_.size() <= static_cast<size_t>(def.index))
      programs_.resize(static_cast<size_t>(def.index) + 1);
    Program& p = programs_[static_cast<size_t>(def.index)];
    if ((p.id || p.failed) && p.source_version == def.source_version) return &p;
    if (p.id) glDeleteProgram(p.id);
    // Forget the deleted program, since GL could reuse its name and draw would then skip
    // glUseProgram.
    if (current_program_ == p.id) current_program_ = 0;
    // Resetting the whole record drops old locations and matrices; matrices_set is false again, so
    // the next upload sends all four matrices.
    p = Program{};
    p.source_version = def.source_version;
    std::string err;
    GLuint vs = compile(GL_VERTEX_SHADER, def.vs, err);
    // The fragment stage is tried only after the vertex stage compiled, so err holds the log of
    // the first one to fail.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, def.fs, err) : 0;
    if (!vs || !fs) {
      if (vs) glDeleteShader(vs);
      p.failed = true;
      p.error = err;
      return &p;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Attribute locations take effect at link time, so they must be bound before glLinkProgram.
    glBindAttribLocation(prog, 0, "in_Position");
    glBindAttribLocation(prog, 1, "in_TextureCoord");
    glBindAttribLocation(prog, 2, "in_Colour");
    glLinkProgram(prog);
    // An attached shader is only marked here; GL frees it when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[2048] = {0};
      glGetProgramInfoLog(prog, sizeof log - 1, nullptr, log);
      glDeleteProgram(prog);
      p.failed = true;
      p.error = std::string("link: ") + log;
      return &p;
    }
    p.id = prog;
    p.wvp = glGetUniformLocation(prog, "u_MatrixWVP");
    p.world = glGetUniformLocation(prog, "u_MatrixWorld");
    p.view = glGetUniformLocation(prog, "u_MatrixView");
    p.proj = glGetUniformLocation(prog, "u_MatrixProjection");
    for (const UniformSlot& u : def.uniforms) p.locs.push_back(glGetUniformLocation(prog, u.name.c_str()));
    glUseProgram(prog);
    GLint base = glGetUniformLocation(prog, "u_BaseTexture");
    // Sampler uniforms hold texture unit numbers. The base texture is unit 0, and the named
    // samplers follow from unit 1 in their listed order, stopping at kStages units. They are set
    // once, as units do not change between draws.
    if (base >= 0) glUniform1i(base, 0);
    for (size_t k = 0; k < def.samplers.size() && k + 1 < static_cast<size_t>(kStages); ++k) {
      GLint loc = glGetUniformLocation(prog, def.samplers[k].c_str());
      if (loc >= 0) glUniform1i(loc, static_cast<GLint>(k + 1));
    }
    // glUseProgram was called above, so the record must follow it or draw would compare against
    // the wrong program.
    current_program_ = prog;
    return &p;
  }

  // Null when the source does not build (the core then only sets shaders that do).
  Program* program_for(const ShaderDef& def) {
    Program* p = build(def);
    return p->failed ? nullptr : p;
  }

  // Needs p to be the program in use. Matrices are compared with the last upload; other uniforms
  // are sent again only when values_version has moved.
  void upload_uniforms(Program& p, const ShaderDef& def, const DrawState& s) {
    auto put = [](GLint loc, const std::array<float, 16>& m, std::array<float, 16>& last, bool force) {
      if (loc < 0) return;
      if (!force && std::memcmp(m.data(), last.data(), sizeof(float) * 16) == 0) return;
      glUniformMatrix4fv(loc, 1, GL_FALSE, m.data());
      last = m;
    };
    bool force = !p.matrices_set;
    if (is_window(find(current_target_))) {
      // Drawn straight into the window, whose rows run bottom first: clip y is turned back.
      std::array<float, 16> wvp = s.wvp, proj = s.proj;
      // Matrices are column by column in memory, so elements 1, 5, 9 and 13 form the row that
      // yields clip y. The negated copy is what last_wvp and last_proj remember, so switching
      // between the window and another target uploads again by itself.
      for (int col = 0; col < 4; ++col)
        wvp[col * 4 + 1] = -wvp[col * 4 + 1], proj[col * 4 + 1] = -proj[col * 4 + 1];
      put(p.wvp, wvp, p.last_wvp, force);
      put(p.proj, proj, p.last_proj, force);
    } else {
      put(p.wvp, s.wvp, p.last_wvp, force);
      put(p.proj, s.proj, p.last_proj, force);
    }
    put(p.world, s.world, p.last_world, force);
    put(p.view, s.view, p.last_view, force);
    p.matrices_set = true;
    if (p.values_uploaded == def.values_version) return;
    p.values_uploaded = def.values_version;
    for (size_t k = 0; k < def.uniforms.size() && k < p.locs.size(); ++k) {
      const UniformSlot& u = def.uniforms[k];
      GLint loc = p.locs[k];
      if (loc < 0 || u.values.empty()) continue;
      GLsizei n = static_cast<GLsizei>(u.values.size());
      int comps = u.components;
      if (comps == 16) {
        // Sixteen values make one matrix, so 32 values upload two. Fewer than sixteen upload
        // nothing.
        if (n >= 16) glUniformMatrix4fv(loc, n / 16, GL_FALSE, u.values.data());
        continue;
      }
      if (u.is_int) {
        std::vector<GLint> iv(u.values.begin(), u.values.end());
        int c = std::max(1, std::min(comps, 4));
        // Too few integers are padded with zeros: two values for a four-component uniform give
        // count 1 and two added zeros.
        GLsizei count = std::max<GLsizei>(1, n / c);
        if (static_cast<GLsizei>(iv.size()) < count * c) iv.resize(static_cast<size_t>(count * c), 0);
        if (c == 1)
          glUniform1iv(loc, count, iv.data());
        else if (c == 2)
          glUniform2iv(loc, count, iv.data());
        else if (c == 3)
          glUniform3iv(loc, count, iv.data());
        else
          glUniform4iv(loc, count, iv.data());
        continue;
      }
      // Floats: as many elements as the values fill (a short vector is padded with zeros).
      int c = comps == 9 ? 9 : std::max(1, std::min(comps, 4));
      std::vector<float> fv = u.values;
      // Rounds up to whole elements: five values of four components give (5 + 3) / 4 = 2 elements,
      // and the vector grows to eight with three zeros at the end.
      GLsizei count = std::max<GLsizei>(1, (n + c - 1) / c);
      fv.resize(static_cast<size_t>(count * c), 0.0f);
      if (c == 9)
        glUniformMatrix3fv(loc, count, GL_FALSE, fv.data());
      else if (c == 1)
        glUniform1fv(loc, count, fv.data());
      else if (c == 2)
        glUniform2fv(loc, count, fv.data());
      else if (c == 3)
        glUniform3fv(loc, count, fv.data());
      else
        glUniform4fv(loc, count, fv.data());
    }
  }

  SDL_Window* window_;
  SDL_GLContext ctx_;
  GLint max_tex_ = 4096;
  GLuint white_ = 0;
  GLuint samplers_[4] = {0, 0, 0, 0};
  GLuint vao_ = 0, vbo_ = 0;
  size_t vbo_size_ = 0, vbo_offset_ = 0;
  Target screen_;
  std::unordered_map<uint32_t, Target> targets_;
  uint32_t next_target_ = 1;
  uint32_t current_target_ = ~0u;
  std::vector<Program> programs_;
  GLuint current_program_ = 0;
  DrawState applied_;
  // state_valid_ covers blending, masks and depth; bound_valid_ covers textures and samplers.
  // While false, applied_ is not relied on for that part.
  bool state_valid_ = false, bound_valid_ = false;
  int made_w_ = 0, made_h_ = 0;  // the window's drawable size when the context was made
  bool depth_off_ = false;       // depth testing held off for the window
  bool double_buffered_ = true;  // the window shows its front buffer
  bool presented_ = false;       // the frame was shown: reads of the screen read what is shown
};

}  // namespace

// On success the back end takes over the context and deletes it in its destructor. On failure it
// returns null with the reason in err, and a context that was created is deleted here.
std::unique_ptr<Backend> make_gl_backend(void* sdl_window, std::string& err) {
  auto* window = static_cast<SDL_Window*>(sdl_window);
  SDL_GLContext ctx = SDL_GL_CreateContext(window);
  if (!ctx) {
    err = std::string("no OpenGL context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, ctx);
  // epoxy reads the version from the current context, so the context must be made current first.
  // The version is major times ten plus minor: 3.3 is 33, and 21 would be reported as "2.1".
  if (epoxy_gl_version() < 33) {
    err = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
          std::to_string(epoxy_gl_version() % 10);
    SDL_GL_DeleteContext(ctx);
    return nullptr;
  }
  return std::make_unique<GlBackend>(window, ctx);
}

}  // namespace rt::gfx
