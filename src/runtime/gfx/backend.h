// What the drawing core asks of a back end: textures, render targets, batched draws and read-backs.
// The GL back end (gl/) does the work on an OpenGL 3.3 core context; the null back end (null/) keeps
// handles and sizes and draws nothing. Pictures are addressed top row first on every target.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/gfx/image.h"
#include "runtime/gfx/stats.h"

namespace rt::gfx {

// The one vertex layout of all drawing: position, texture coordinate, colour (RGBA bytes).
struct Vertex {
  float x, y, z;
  float u, v;
  uint32_t colour;
};
static_assert(sizeof(Vertex) == 24);

enum class Prim : uint8_t { Triangles, Lines, Points };

enum class Factor : uint8_t {
  Zero,
  One,
  SrcColour,
  InvSrcColour,
  SrcAlpha,
  InvSrcAlpha,
  DstAlpha,
  InvDstAlpha,
  DstColour,
  InvDstColour,
  SrcAlphaSat
};
enum class Equation : uint8_t { Add, RevSubtract, Max };

struct Blend {
  bool enabled = true;
  Factor src = Factor::SrcAlpha, dst = Factor::InvSrcAlpha;
  Factor src_a = Factor::One, dst_a = Factor::InvSrcAlpha;
  Equation eq = Equation::Add, eq_a = Equation::Add;
  bool operator==(const Blend&) const = default;
};

struct Sampler {
  bool linear = false, repeat = false;
  bool operator==(const Sampler&) const = default;
};

constexpr int kStages = 8;

// Everything a draw call depends on besides its vertices.
struct DrawState {
  Blend blend;
  std::array<bool, 4> mask{true, true, true, true};
  bool ztest = false, zwrite = false;
  int shader = 0;                       // index in the shader table; 0 is the default shader
  std::array<uint32_t, kStages> tex{};  // back-end textures per stage; 0 is plain white
  std::array<Sampler, kStages> sampler{};
  std::array<float, 16> wvp{}, world{}, view{}, proj{};
};

struct UniformSlot {
  std::string name;
  bool is_int = false;
  int components = 0;         // floats per element as declared (1 to 4, 16 for mat4)
  std::vector<float> values;  // empty: never set
};

struct ShaderDef {
  int index = 0;  // in the shader table
  std::string name;
  std::string vs, fs;                 // complete sources
  std::vector<UniformSlot> uniforms;  // declared uniforms, built-in matrices excluded
  std::vector<std::string> samplers;  // samplers other than u_BaseTexture: stages 1, 2, ...
  uint64_t values_version = 1;        // bumps when a uniform value changes
  uint64_t source_version = 1;        // bumps when the shader is registered again
  bool discards_clear = false;        // writes nothing (colour or depth) where the base texel is clear
  bool texel_times_colour = false;    // where it writes, it writes the base texel times the vertex colour
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool draws() const = 0;
  virtual int max_texture_size() const = 0;

  virtual uint32_t texture_create(const Image& img) = 0;  // 0 when it cannot be made
  virtual void texture_destroy(uint32_t tex) = 0;

  // Render targets; target 0 is the screen (the window's drawable size).
  virtual uint32_t target_create(int w, int h, bool depth) = 0;
  virtual void target_destroy(uint32_t target) = 0;
  virtual uint32_t target_texture(uint32_t target) = 0;
  virtual void target_add_depth(uint32_t target) = 0;
  virtual bool target_has_depth(uint32_t target) const = 0;
  // Makes the target current with the viewport (top-left origin, in target pixels).
  virtual void bind_target(uint32_t target, int vx, int vy, int vw, int vh) = 0;
  // Clears the whole current target (colour write masks do not apply).
  virtual void clear(float r, float g, float b, float a, bool depth) = 0;
  virtual void draw(const DrawState& s, const ShaderDef& shader, Prim prim, const Vertex* v, size_t n) = 0;
  virtual Image read_pixels(uint32_t target, int x, int y, int w, int h) = 0;
  virtual void copy(uint32_t src, int sx, int sy, int w, int h, uint32_t dst, int dx, int dy) = 0;
  // Whether the shader builds; its error text otherwise.
  virtual bool shader_ok(const ShaderDef& shader, std::string& error) = 0;

  // The screen: resized to the window's drawable size at the start of each frame.
  virtual void screen_size(int& w, int& h) = 0;
  virtual void begin_frame() = 0;
  virtual void present() = 0;
  virtual void finish() = 0;

  // Benchmarks: when timing, the CPU time of the calling thread inside the driver's draw calls adds up
  // here (a software rasteriser does its geometry work there).
  bool timing = false;
  double driver_ms = 0;
  // Benchmarks: when set, every draw, clear, copy and present is timed with the GPU finished around it.
  std::vector<PassCost>* trace = nullptr;
};

double thread_cpu_ms();

std::unique_ptr<Backend> make_gl_backend(void* sdl_window, std::string& err);
std::unique_ptr<Backend> make_null_backend();

}  // namespace rt::gfx
