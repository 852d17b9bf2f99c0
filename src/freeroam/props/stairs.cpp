// The stairs.
#include "freeroam/props/stairs.h"

#include <algorithm>
#include <cmath>

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

int oMazeProp_Stairs::steps() const {
  // The footprint is 32 times the scale deep and a step is 8, so each unit of scale gives 4 steps;
  // 1.1 gives 4.4, rounded up to 5 below.
  const double n = 4 * image_yscale;
  // Negated so that a scale that is not a number also gives no steps.
  if (!(n > 0)) return 0;
  // The cap comes before the cast because converting a double beyond int's range is undefined.
  return static_cast<int>(std::ceil(std::min(n, 1e6)));
}

void oMazeProp_Stairs::on_draw() {
  depth = Height;
  const double half_a = 16 * image_xscale, half_b = 16 * image_yscale;
  const PropFrame f(*this);
  const int n = steps();
  draw_prop_layers(true, {{prop_texture(sMazeTex_Doorway), [&](PropMesh& m) {
                             if (!m.filling()) return;
                             for (int i = 0; i < n; ++i) {
                               const double t = -half_b + kStep * i, c = Height + kStep * i;
                               f.upright(m, half_a, t, -half_a, t, c, c + kStep, kTexelSide);
                               f.horizontal(m, c + kStep, -half_a, half_a, t, t + kStep, kCentreFlat);
                             }
                           }}});
}

}  // namespace game
