// The parent of the title diorama's props: the fog shader, the local point functions every prop builds
// its corners with, the floor as the base height, and the quad mesh a prop fills in every draw.
#pragma once

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/fog_shader.h"
#include "runtime/instance.h"

namespace game {

// The fog every prop draws with (the 3D kit registers it).
using rt::shFog;

// One corner of a face: a world point and its texture coordinate.
struct MeshPoint {
  double x, y, z, u, v;
};

class oTitleObjectParent : public rt::Instance {
  NG_OBJECT(oTitleObjectParent, rt::Instance)

  void on_create() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_post_draw() override;

  // The local frame (a across, b front to back, c up) in world units: turned by the angle about the
  // position and raised from the depth, in whole units; props with frames of their own replace them.
  virtual double fx(double a, double b) const;
  virtual double fy(double a, double b) const;
  virtual double fz(double c) const;
  // A local corner with its texture coordinate, through the point functions.
  MeshPoint at(double a, double b, double c, double u, double v) const;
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

// Registers the parent type.
void register_title_object_parent();

}  // namespace game
