// The diorama's prop parent and its fog.
#include "frontend/diorama/title_object_parent.h"

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"

namespace game {

// The point functions already give corners in world units, so the world matrix must add nothing to
// them.
void oTitleObjectParent::on_create() {
  rt::matrix_set(rt::matrix_world, rt::matrix_identity());
}

void oTitleObjectParent::on_pre_draw() {
  depth = 0;
}

// The uniforms go to the shader in force, so the fog is selected first. Both are read again on
// every draw, which lets a change to the globals show at once.
void oTitleObjectParent::on_draw() {
  rt::shader_set(shFog);
  rt::shader_set_uniform_f(rt::shader_get_uniform(shFog, "fogStart"), global::FogStart);
  rt::shader_set_uniform_f(rt::shader_get_uniform(shFog, "fogEnd"), global::Fog);
}

void oTitleObjectParent::on_post_draw() {
  rt::shader_reset();
}

double oTitleObjectParent::fx(double a, double b) const {
  return game::fx(*this, a, b);
}

double oTitleObjectParent::fy(double a, double b) const {
  return game::fy(*this, a, b);
}

double oTitleObjectParent::fz(double c) const {
  return game::fz(*this, c);
}

// The point functions are virtual, so a prop that overrides them gets its own frame here, while u
// and v pass through unchanged.
MeshPoint oTitleObjectParent::at(double a, double b, double c, double u, double v) const {
  return {fx(a, b), fy(a, b), fz(c), u, v};
}

void register_title_object_parent() {
  rt::register_type<oTitleObjectParent>();
}

}  // namespace game
