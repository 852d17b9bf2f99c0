// The dresser.
#include "freeroam/props/dresser.h"

#include <algorithm>

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

// Draws a dresser as one box whose picture, width and height follow from Size, clamped first so
// that it can index the picture list.
int oMazeProp_Dresser::variant() const {
  // A room's Size beyond the four pictures draws the nearest one rather than nothing.
  return std::clamp(Size, 0, kSizes - 1);
}

void oMazeProp_Dresser::on_draw() {
  depth = Height;
  const int size = variant();
  const rt::SpriteRef* pictures[kSizes] = {&sMazeTex_Dresser0, &sMazeTex_Dresser1, &sMazeTex_Dresser2,
                                           &sMazeTex_Dresser3};
  const double half = size == 0 ? 16 : 32;
  // The long face's share of the picture, in proportion to the widths: 32 / (32 + 32) is 0.5, and
  // 64 / (64 + 32) is 2/3.
  const double w = size == 0 ? 0.5 : 2.0 / 3;
  // Sizes 0 and 1 are both 32 tall.
  const PropBox e{-half, half, -16, 16, 0, 32.0 * std::max(size, 1)};
  const UprightUV long_side{w, 0, 0, 1}, end{1, w, 0, 1};
  const PropFrame f(*this);
  draw_prop_layers(true, {{prop_texture(*pictures[size]),
                           [&](PropMesh& m) { f.box(m, e, {kTexelFlat, {long_side, end, long_side, end}}); }}});
}

}  // namespace game
