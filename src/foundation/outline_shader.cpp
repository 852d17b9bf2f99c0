// The one-pass outline's shared GLSL.
#include "foundation/outline_shader.h"

namespace game {

// Supplies GLSL text in two pieces: an opening that leaves main() unclosed, and a product
// expression that calls the opening's clear_at and so compiles only after it.
std::string outline_shader_opening() {
  return R"(
uniform sampler2D u_BaseTexture;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;
ivec2 g_at, g_size;

float clear_at(int dx, int dy) {
  ivec2 q = g_at + ivec2(dx, dy);
  if (q.x < 0 || q.y < 0 || q.x >= g_size.x || q.y >= g_size.y) return 1.0;
  return 1.0 - texelFetch(u_BaseTexture, q, 0).a;
}

void main() {
  g_size = textureSize(u_BaseTexture, 0);
  g_at = ivec2(floor(v_TexCoord * vec2(g_size)));
)";
}

std::string clear_at_all(const std::vector<std::pair<int, int>>& offsets) {
  std::string f;
  for (const auto& [dx, dy] : offsets)
    f += (f.empty() ? "" : " * ") + std::string("clear_at(") + std::to_string(dx) + ", " +
         std::to_string(dy) + ")";
  // Offsets (1, 0) and (0, -1) give "clear_at(1, 0) * clear_at(0, -1)"; an empty list gives an
  // empty string, not 1.
  return f;
}

}  // namespace game
