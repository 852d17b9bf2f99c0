// Shared rig of the diorama prop tests: the real game booted on a save folder of its own (with a GL
// context on the offscreen driver when a test looks at pixels), a room of the test's own holding the
// props it places and, when asked, a fixed camera looking at them; the buffers of a frame recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/compositing.h"
#include "frontend/diorama/arcade.h"
#include "frontend/diorama/diorama_textures.h"
#include "frontend/diorama/frames.h"
#include "frontend/diorama/furniture.h"
#include "frontend/diorama/play_props.h"
#include "frontend/diorama/showstage.h"
#include "frontend/diorama/surfaces.h"
#include "frontend/diorama/title_object_parent.h"
#include "frontend/diorama/title_tv.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace dioramatest {

using Record = rt::gfx::SubmitRecord;
using Vertex = rt::gfx::BufferVertex;

// The eye of the fixed camera and the point it looks at; the fog range it sets every frame.
struct Eye {
  double x = 0, y = 0, z = 64, tx = 0, ty = -100, tz = 48;
  double fog_start = 0, fog_end = 640;
};
inline Eye& eye() {
  static Eye e;
  return e;
}

// A camera fixed at eye(): clears to black, puts its view first in the world draw and sets the fog.
class oDioramaTestCamera : public rt::Instance {
  NG_OBJECT(oDioramaTestCamera, rt::Instance)

  void on_create() override {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    rt::gpu_set_texrepeat(true);
    rt::World::get().set_runs_first(this, rt::Ev::Draw);
  }
  void on_step() override {
    global::FogStart = eye().fog_start;
    global::Fog = eye().fog_end;
  }
  void on_draw() override {
    const Eye& e = eye();
    rt::draw_clear(rt::c_black);
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(e.x, e.y, e.z, e.tx, e.ty, e.tz, 0, 0, -1));
    rt::matrix_set(rt::matrix_projection,
                   rt::matrix_build_projection_perspective_fov(60, -640.0 / 360, 1, 32000));
  }
};

// The extent of a coordinate over vertices.
struct Range {
  double lo = 1e300, hi = -1e300;
  bool operator==(const Range& o) const { return std::abs(lo - o.lo) < 1e-5 && std::abs(hi - o.hi) < 1e-5; }
};
inline std::ostream& operator<<(std::ostream& os, const Range& r) {
  return os << "[" << r.lo << ", " << r.hi << "]";
}
template <class F>
Range range(const std::vector<Vertex>& vs, F of) {
  Range r;
  for (const Vertex& v : vs) {
    r.lo = std::min(r.lo, of(v));
    r.hi = std::max(r.hi, of(v));
  }
  return r;
}
inline double vx(const Vertex& v) {
  return v.x;
}
inline double vy(const Vertex& v) {
  return v.y;
}
inline double vz(const Vertex& v) {
  return v.z;
}
inline double vu(const Vertex& v) {
  return v.u;
}
inline double vv(const Vertex& v) {
  return v.v;
}

// The quads of a buffer: six vertices each.
inline std::vector<std::vector<Vertex>> quads(const Record& r) {
  std::vector<std::vector<Vertex>> out;
  for (size_t k = 0; k + 6 <= r.vertices.size(); k += 6)
    out.emplace_back(r.vertices.begin() + static_cast<long>(k),
                     r.vertices.begin() + static_cast<long>(k + 6));
  return out;
}
// The quads whose every vertex has one value of a coordinate.
template <class F>
std::vector<std::vector<Vertex>> quads_at(const Record& r, F of, double value) {
  std::vector<std::vector<Vertex>> out;
  for (auto& q : quads(r))
    if (std::all_of(q.begin(), q.end(), [&](const Vertex& v) { return std::abs(of(v) - value) < 1e-5; }))
      out.push_back(q);
  return out;
}

class DioramaTest : public ::testing::Test {
 protected:
  virtual bool gl() const { return false; }
  void SetUp() override {
    rt::register_type<oDioramaTestCamera>();
    eye() = Eye{};
    dir = rt::make_temp_dir("ng-diorama-");
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl();
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (gl()) {
      ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    }
    room.name = "DioramaTestRoom";
    room.defined = true;
    room.width = 1024;
    room.height = 1024;
    room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  }
  void TearDown() override {
    rt::gfx::record_submits(false);
    h.reset();
    rt::remove_tree(dir);
  }

  // Places a prop in the test room (in order: props are created and drawn in room order).
  rt::PlacedInstance& place(const std::string& type, double x, double y, double angle = 0, double sx = 1,
                            double sy = 1) {
    rt::PlacedInstance p;
    p.type = type;
    p.x = x;
    p.y = y;
    p.image_angle = angle;
    p.image_xscale = sx;
    p.image_yscale = sy;
    p.layer = "Instances";
    room.instances.push_back(p);
    return room.instances.back();
  }
  // Enters the room and runs its first frame.
  void enter() {
    rt::rooms::define(room);
    h->goto_room(room.name);
    h->run(1);
    ASSERT_EQ(h->room(), room.name);
  }
  // The buffers submitted in the next frame.
  std::vector<Record> frame() {
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
    h->run(1);
    return rt::gfx::recorded_submits();
  }
  // The buffers of one texture sprite in the next frame.
  static std::vector<Record> of_sprite(const std::vector<Record>& all, int sprite) {
    std::vector<Record> out;
    const rt::Texture tex = rt::sprite_get_texture(sprite, 0);
    for (const Record& r : all)
      if (r.tex == tex) out.push_back(r);
    return out;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
  rt::RoomDef room;
};

class DioramaGlTest : public DioramaTest {
 protected:
  bool gl() const override { return true; }
};

}  // namespace dioramatest
