// Cost of 3D drawing with transient buffers: 400 vertex buffers of two quads each, built with the kit's
// vertex_set_point, submitted as triangle lists with a sprite frame's texture (40 textures, in runs of
// ten buffers or changing at every buffer) through TransparencyShader with depth test and write, and
// deleted, every frame, seen through the office's camera. The counters are as in gfx_sprites.cpp.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "foundation/block_script.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/stats.h"
#include "runtime/gfx/vertex.h"
#include "runtime/platform.h"
#include "runtime/room.h"

namespace {

double wall_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

bool open_gl() {
  static bool ok = [] {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string err;
    if (!rt::platform::has_window() && !rt::platform::open_window(1280, 720, false, true, &err)) return false;
    if (!rt::gfx::using_gl() && !rt::gfx::init(true)) return false;
    game::register_block_script();
    game::block_script_init();
    return rt::gfx::using_gl();
  }();
  return ok;
}

const std::vector<rt::Texture>& textures() {
  static std::vector<rt::Texture> t = [] {
    std::vector<rt::Texture> out;
    for (int k = 0; k < 40; ++k) {
      rt::SpriteInfo info;
      info.name = "sBenchProp" + std::to_string(k);
      info.width = 32;
      info.height = 32;
      info.frames = 2;
      out.push_back(rt::sprite_get_texture(rt::sprites::add(info), 1));
    }
    return out;
  }();
  return t;
}

// 400 props of two quads each, spread over the front half of the office box.
void draw_props(int per_texture) {
  const std::vector<rt::Texture>& tex = textures();
  rt::shader_set(game::TransparencyShader);
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_zwriteenable(true);
  for (int i = 0; i < 400; ++i) {
    double x = 40 + (i * 37) % 560, y = -90 + (i * 53) % 250, z = (i * 29) % 400;
    int buf = rt::vertex_create_buffer();
    rt::vertex_begin(buf, global::VertexFormat);
    for (int q = 0; q < 2; ++q) {
      double a = x + q * 8, b = y + q * 3;
      game::vertex_set_point(buf, a, b, z + 16, 0, 0);
      game::vertex_set_point(buf, a + 16, b, z, 1, 1);
      game::vertex_set_point(buf, a, b, z, 0, 1);
      game::vertex_set_point(buf, a, b, z + 16, 0, 0);
      game::vertex_set_point(buf, a + 16, b, z, 1, 1);
      game::vertex_set_point(buf, a + 16, b, z + 16, 1, 0);
    }
    rt::vertex_end(buf);
    rt::vertex_submit(buf, rt::pr_trianglelist, tex[static_cast<size_t>((i / per_texture) % 40)]);
    rt::vertex_delete_buffer(buf);
  }
  rt::gfx::flush_pending();
  rt::gpu_set_ztestenable(false);
  rt::gpu_set_zwriteenable(false);
  rt::shader_reset();
}

struct Totals {
  double submit = 0, driver = 0, raster = 0;
  long calls = 0;
};

void frame(Totals& t, bool discard, int per_texture) {
  rt::gfx::set_discard_draws(discard);
  rt::gfx::frame_begin();
  rt::gfx::world_begin(rt::RoomView{});
  rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(320, 192, 256, 320, 64, 256, 0, 0, -1));
  rt::matrix_set(rt::matrix_projection,
                 rt::matrix_build_projection_perspective_fov(64, 16.0 / 9.0, 1, 32000));
  rt::gfx::flush_pending();
  rt::gfx::reset_current_stats();
  double c0 = rt::gfx::thread_cpu_ms();
  draw_props(per_texture);
  t.submit += rt::gfx::thread_cpu_ms() - c0;
  t.driver += rt::gfx::current_stats().driver_draw_ms;
  t.calls = rt::gfx::current_stats().draw_calls;
  double w0 = wall_ms();
  rt::gfx::world_end();
  rt::gfx::present_app_surface();
  rt::gfx::gui_begin();
  rt::gfx::frame_end();
  rt::gfx::finish_gpu();
  t.raster += wall_ms() - w0;
  rt::gfx::set_discard_draws(false);
}

void BM_TransientVertexBuffers400(benchmark::State& state) {
  if (!open_gl()) {
    state.SkipWithError("no GL context on the offscreen driver");
    return;
  }
  rt::gfx::set_timing(true);
  Totals front, gl;
  for (auto _ : state) {
    frame(front, true, static_cast<int>(state.range(0)));
    frame(gl, false, static_cast<int>(state.range(0)));
  }
  rt::gfx::set_timing(false);
  double n = static_cast<double>(state.iterations());
  state.counters["front_end_cpu_ms"] = front.submit / n;
  state.counters["backend_cpu_ms"] = (gl.submit - gl.driver) / n;
  state.counters["driver_draw_ms"] = gl.driver / n;
  state.counters["raster_ms"] = gl.raster / n;
  state.counters["draw_calls"] = static_cast<double>(gl.calls);
}
// The argument is how many buffers in a row share a texture (1: a texture change at every buffer).
BENCHMARK(BM_TransientVertexBuffers400)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
