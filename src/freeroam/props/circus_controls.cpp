// The circus controls.
#include "freeroam/props/circus_controls.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"
#include "runtime/math.h"

namespace game {

// Draws a desk from world coordinates, taking only the prop's position and using neither its angle
// nor its scales. All faces go into one mesh with one picture.
void oMazeProp_CircusControls::on_draw() {
  depth = Height;
  // World corners, in whole units; heights from the floor.
  const double xl = rt::round_even(x - 48), xr = rt::round_even(x + 48);
  const double yb = rt::round_even(y - 16), yf = rt::round_even(y + 24), yt = rt::round_even(y - 8);
  draw_prop_layers(true, {{prop_texture(sMazeTex_CircusControls), [&](PropMesh& m) {
                             if (!m.filling()) return;
                             // v runs from 1 at the floor to 0.6 at height 32, and the sloping
                             // panel carries on from 0.6 to 0, so the picture continues across the
                             // bend.
                             m.quad({xr, yf, 0, 1, 1}, {xr, yf, 32, 1, 0.6}, {xl, yf, 0, 0, 1}, {xl, yf, 32, 0, 0.6});
                             m.quad({xr, yf, 32, 1, 0.6}, {xr, yt, 48, 1, 0}, {xl, yf, 32, 0, 0.6}, {xl, yt, 48, 0, 0});
                             // All corners share one texture point, which gives the strip a single
                             // colour.
                             m.quad({xr, yt, 48, 0, 0}, {xr, yb, 48, 0, 0}, {xl, yt, 48, 0, 0}, {xl, yb, 48, 0, 0});
                             for (double end : {xl, xr}) {
                               m.quad({end, yf, 0, 0, 0}, {end, yf, 32, 0, 0}, {end, yb, 0, 0, 0}, {end, yb, 32, 0, 0});
                               m.quad({end, yf, 32, 0, 0}, {end, yt, 48, 0, 0}, {end, yb, 32, 0, 0}, {end, yb, 48, 0, 0});
                             }
                           }}});
}

}  // namespace game
