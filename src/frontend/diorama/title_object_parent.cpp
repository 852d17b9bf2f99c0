// The diorama's prop parent, its fog and the transient quad mesh.
#include "frontend/diorama/title_object_parent.h"

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"

namespace game {

// Props hand over corners already in world units, so a world matrix left set by other code would
// shift them a second time.
void oTitleObjectParent::on_create() {
  rt::matrix_set(rt::matrix_world, rt::matrix_identity());
}

// Several props write their height into depth while drawing. Without this reset fz would start
// from the height of the previous draw.
void oTitleObjectParent::on_pre_draw() {
  depth = 0;
}

// Derived draws call this before submitting faces. The shader is set first because the uniforms go
// to the selected one, and the fog globals are read afresh in each draw.
void oTitleObjectParent::on_draw() {
  rt::shader_set(shFog);
  rt::shader_set_uniform_f(rt::shader_get_uniform(shFog, "fogStart"), global::FogStart);
  rt::shader_set_uniform_f(rt::shader_get_uniform(shFog, "fogEnd"), global::Fog);
}

void oTitleObjectParent::on_post_draw() {
  rt::shader_reset();
}

// The qualifier is needed: inside the class a bare fx finds the member and hides the free
// function.
double oTitleObjectParent::fx(double a, double b) const {
  return game::fx(*this, a, b);
}

double oTitleObjectParent::fy(double a, double b) const {
  return game::fy(*this, a, b);
}

double oTitleObjectParent::fz(double c) const {
  return game::fz(*this, c);
}

// The point functions are virtual, so a prop that overrides them gets its own frame here too.
MeshPoint oTitleObjectParent::at(double a, double b, double c, double u, double v) const {
  return {fx(a, b), fy(a, b), fz(c), u, v};
}

// Whether vertices are wanted is asked once, so all faces of a mesh are treated alike.
PropMesh::PropMesh() : buffer_(rt::vertex_create_buffer()), fill_(rt::vertex_data_used()) {
  rt::vertex_begin(buffer_, global::VertexFormat);
}

// Frees a buffer that was never submitted; after a submit it is -1 and there is nothing left to
// free.
PropMesh::~PropMesh() {
  if (buffer_ >= 0) rt::vertex_delete_buffer(buffer_);
}

void PropMesh::put(const MeshPoint& p) {
  vertex_set_point(buffer_, p.x, p.y, p.z, p.u, p.v);
}

void PropMesh::quad(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d) {
  if (!fill_ || buffer_ < 0) return;
  // Corners go row by row, not round the outline: b and c are the shared diagonal, and each quad
  // adds six vertices.
  for (const MeshPoint* p : {&a, &b, &c, &b, &c, &d}) put(*p);
}

void PropMesh::triangle(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c) {
  if (!fill_ || buffer_ < 0) return;
  for (const MeshPoint* p : {&a, &b, &c}) put(*p);
}

void PropMesh::submit(int sprite) {
  submit_texture(rt::sprite_get_texture(sprite, 0));
}

void PropMesh::submit_texture(rt::Texture tex) {
  if (buffer_ < 0) return;
  rt::vertex_end(buffer_);
  rt::vertex_submit(buffer_, rt::pr_trianglelist, tex);
  rt::vertex_delete_buffer(buffer_);
  // Marks the buffer as gone, which turns later faces or a second submit into no-ops and keeps the
  // destructor from freeing it twice.
  buffer_ = -1;
}

void register_title_object_parent() {
  rt::register_type<oTitleObjectParent>();
}

}  // namespace game
