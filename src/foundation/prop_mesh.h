// The transient mesh every 3D prop fills in its draw: corners with their texture coordinates, gathered
// as quads and triangles into one vertex buffer of the kit's format, submitted once as a triangle list
// with one texture and deleted at once, so that no buffer outlives the draw that made it.
#pragma once

#include "runtime/gfx/draw.h"

namespace game {

// One corner of a face: a world point and its texture coordinate.
struct MeshPoint {
  double x, y, z, u, v;
};

// The faces of one texture, built in a transient vertex buffer and submitted as a triangle list. Without
// anywhere for the vertices to go the buffer is still made and submitted but left empty.
class PropMesh {
 public:
  PropMesh();
  ~PropMesh();
  PropMesh(const PropMesh&) = delete;
  PropMesh& operator=(const PropMesh&) = delete;

  // A quad whose corners a and d are opposite: the triangles a-b-c and b-c-d.
  void quad(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d);
  void triangle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c);
  // Whether added faces are kept (false when submitted vertices go nowhere, so corners need no working out).
  bool filling() const { return fill_ && buffer_ >= 0; }
  // Draws the faces with frame 0 of the sprite and frees the buffer; nothing can be added after.
  void submit(int sprite);
  void submit_texture(rt::Texture tex);

 private:
  void put(const MeshPoint& p);
  int buffer_ = -1;
  bool fill_ = false;
};

// A point with the texture coordinate of another.
inline MeshPoint with_uv(MeshPoint p, double u, double v) {
  p.u = u;
  p.v = v;
  return p;
}

}  // namespace game
