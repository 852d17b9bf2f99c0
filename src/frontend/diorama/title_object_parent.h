// The parent of the title diorama's props: the fog shader, the local point functions every prop builds
// its corners with and the floor as the base height; a prop fills a PropMesh (foundation/prop_mesh.h) in
// every draw.
#pragma once

#include "foundation/prop_mesh.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/fog_shader.h"
#include "runtime/instance.h"

namespace game {

// The fog every prop draws with (the 3D kit registers it).
using rt::shFog;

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

// Registers the parent type.
void register_title_object_parent();

}  // namespace game
