// The GLSL that outlines a picture in one pass: a pixel takes how clear the picture is at a set of whole
// texel offsets from it, as stamping the picture at each offset would paint it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// A fragment shader's opening: the base texture, v_TexCoord, v_Colour and out_Colour, clear_at(dx, dy)
// (1 minus the alpha of the texel (dx, dy) from the pixel's, 1 outside the picture), and main() opened
// with g_size and g_at (the pixel's texel) set. The caller writes the rest of main() and closes it.
std::string outline_shader_opening();
// The GLSL product of clear_at over the offsets: 1 where the picture is clear at all of them.
std::string clear_at_all(const std::vector<std::pair<int, int>>& offsets);

}  // namespace game
