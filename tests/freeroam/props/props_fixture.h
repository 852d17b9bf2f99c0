// Shared rig of the prop tests: the architecture tests' booted plain room, props placed by class or by
// type name (scale and angle before their creation runs), and the recorded buffer of one texture read as
// quads by the quad rule (P0, P1, P2, P1, P2, P3).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "freeroam/maze/maze_fixture.h"
#include "runtime/world.h"

namespace proptest {

// A world point.
struct P {
  double x, y, z;
  bool operator==(const P& o) const { return x == o.x && y == o.y && z == o.z; }
};
inline std::ostream& operator<<(std::ostream& os, const P& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

struct Bounds {
  double x0, x1, y0, y1, z0, z1;
};

// One submitted buffer read as quads (or as triangles, for the roof's gable). A buffer keeps its
// vertices as floats: a texture point such as 1/3 comes back within 1e-7.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(rt::gfx::SubmitRecord r) : r_(std::move(r)) {}

  const std::vector<rt::gfx::BufferVertex>& vertices() const { return r_.vertices; }
  int quads() const { return static_cast<int>(r_.vertices.size() / 6); }
  int shader() const { return r_.shader; }
  // Corner k (0 to 3) of quad q.
  const rt::gfx::BufferVertex& corner(int q, int k) const {
    static const int slot[4] = {0, 1, 2, 5};
    return r_.vertices.at(static_cast<size_t>(6 * q + slot[k]));
  }
  P p(int q, int k) const {
    const auto& v = corner(q, k);
    return {v.x, v.y, v.z};
  }
  std::pair<double, double> uv(int q, int k) const {
    const auto& v = corner(q, k);
    return {v.u, v.v};
  }
  // Every corner of the quad at one texture point: a single-colour face. flat() asks for the corner texel.
  bool same_point(int q, double u, double v) const {
    for (int k = 0; k < 4; ++k)
      if (uv(q, k) != std::pair<double, double>{u, v}) return false;
    return true;
  }
  bool flat(int q) const { return same_point(q, 0, 0); }
  // Every corner of the quad at height z.
  bool level(int q, double z) const {
    for (int k = 0; k < 4; ++k)
      if (p(q, k).z != z) return false;
    return true;
  }
  // The quad rule: the fourth and fifth vertices repeat P1 and P2.
  bool follows_quad_rule() const {
    if (r_.vertices.size() % 6) return false;
    for (size_t q = 0; q + 5 < r_.vertices.size(); q += 6) {
      const auto& v = r_.vertices;
      auto same = [](const rt::gfx::BufferVertex& a, const rt::gfx::BufferVertex& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.u == b.u && a.v == b.v;
      };
      if (!same(v[q + 3], v[q + 1]) || !same(v[q + 4], v[q + 2])) return false;
    }
    return true;
  }
  Bounds bounds() const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    Bounds b{inf, -inf, inf, -inf, inf, -inf};
    for (const auto& v : r_.vertices) {
      b.x0 = std::min(b.x0, v.x), b.x1 = std::max(b.x1, v.x);
      b.y0 = std::min(b.y0, v.y), b.y1 = std::max(b.y1, v.y);
      b.z0 = std::min(b.z0, v.z), b.z1 = std::max(b.z1, v.z);
    }
    return b;
  }

 private:
  rt::gfx::SubmitRecord r_;
};

class PropTest : public mazetest::MazeTest {
 protected:
  // A prop by its type's name, as a room places one.
  rt::Instance* place_named(const std::string& type, double x, double y, double sx = 1, double sy = 1,
                            double angle = 0, const std::function<void(rt::Instance*)>& fields = {}) {
    rt::TypeInfo* t = rt::find_type(type);
    EXPECT_NE(t, nullptr) << type;
    if (!t) return nullptr;
    std::function<void(rt::Instance*)> pre = [&](rt::Instance* i) {
      i->image_xscale = sx;
      i->image_yscale = sy;
      i->image_angle = angle;
      if (fields) fields(i);
    };
    return rt::World::get().create(*t, x, y, 0, -1, nullptr, &pre);
  }
  // The one buffer of that texture the last recorded frame submitted (a failure, and an empty mesh, when
  // there is not exactly one).
  static Mesh only_mesh(rt::Texture t) {
    const auto s = submits_of(t);
    EXPECT_EQ(s.size(), 1u) << "buffers of the texture in the frame";
    if (s.size() != 1) return Mesh{};
    Mesh m(s[0]);
    EXPECT_TRUE(m.follows_quad_rule() || m.vertices().size() % 3 == 0);
    return m;
  }
  // Vertex buffers alive now.
  static int live_buffers() {
    int n = 0;
    for (int id = 0; id < 20000; ++id) n += rt::vertex_buffer_exists(id);
    return n;
  }
};

}  // namespace proptest
