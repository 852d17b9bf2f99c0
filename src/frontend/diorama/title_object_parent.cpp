// The diorama's prop parent, its fog and the transient quad mesh.
#include "frontend/diorama/title_object_parent.h"

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"

namespace game {

namespace {

// The distance to the eye is worked out per vertex: the props' faces are small next to the fog range, so
// its interpolation across a face cannot be told from a per-pixel one.
const char* kFogVertex = R"(
in vec3 in_Position;
in vec2 in_TextureCoord;
in vec4 in_Colour;
uniform mat4 u_MatrixWVP;
uniform mat4 u_MatrixWorld;
uniform mat4 u_MatrixView;
out vec2 v_TexCoord;
out vec4 v_Colour;
out float v_EyeDistance;
void main() {
  gl_Position = u_MatrixWVP * vec4(in_Position, 1.0);
  v_TexCoord = in_TextureCoord;
  v_Colour = in_Colour;
  v_EyeDistance = length((u_MatrixView * u_MatrixWorld * vec4(in_Position, 1.0)).xyz);
}
)";

// Linear toward black: the title camera clears to black, so the far props sink into the night.
const char* kFogFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
in float v_EyeDistance;
uniform sampler2D u_BaseTexture;
uniform float fogStart;
uniform float fogEnd;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord) * v_Colour;
  if (texel.a < 0.5 / 255.0) discard;
  float fade = clamp((v_EyeDistance - fogStart) / max(fogEnd - fogStart, 0.0001), 0.0, 1.0);
  out_Colour = vec4(texel.rgb * (1.0 - fade), texel.a);
}
)";

}  // namespace

void oTitleObjectParent::on_create() {
  rt::matrix_set(rt::matrix_world, rt::matrix_identity());
}

void oTitleObjectParent::on_pre_draw() {
  depth = 0;
}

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

MeshPoint oTitleObjectParent::at(double a, double b, double c, double u, double v) const {
  return {fx(a, b), fy(a, b), fz(c), u, v};
}

PropMesh::PropMesh() : buffer_(rt::vertex_create_buffer()), fill_(rt::vertex_data_used()) {
  rt::vertex_begin(buffer_, global::VertexFormat);
}

PropMesh::~PropMesh() {
  if (buffer_ >= 0) rt::vertex_delete_buffer(buffer_);
}

void PropMesh::put(const MeshPoint& p) {
  vertex_set_point(buffer_, p.x, p.y, p.z, p.u, p.v);
}

void PropMesh::quad(const MeshPoint& a, const MeshPoint& b, const MeshPoint& c, const MeshPoint& d) {
  if (!fill_ || buffer_ < 0) return;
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
  buffer_ = -1;
}

void register_title_object_parent() {
  const int fog = rt::shader_register("shFog", kFogVertex, kFogFragment);
  rt::shader_set_discards_clear(fog);
  rt::register_type<oTitleObjectParent>();
}

}  // namespace game
