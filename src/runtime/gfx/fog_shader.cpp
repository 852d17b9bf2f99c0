// The fog shader's sources and registration.
#include "runtime/gfx/fog_shader.h"

#include "runtime/gfx/shader.h"

namespace rt {

namespace {

// The distance to the eye is worked out per vertex: faces are small next to the fog range, so its
// interpolation across a face cannot be told from a per-pixel one.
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

// Linear toward black: the 3D rooms clear to black, so what is far sinks into the night.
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

int register_fog_shader() {
  const int fog = shader_register("shFog", kFogVertex, kFogFragment);
  shader_set_discards_clear(fog);
  return fog;
}

}  // namespace rt
