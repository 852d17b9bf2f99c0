// The house roof.
#include "freeroam/props/house_roof.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

void oMazeProp_HouseRoof::on_draw() {
  depth = Height;
  const PropFrame f(*this);
  const double sx = image_xscale;
  const double X = 16 * sx, Y = 16 * image_yscale, xe = X + kOverhang, ye = Y + kOverhang;
  const double low = kEaves, r = ridge(), t = kThickness;
  // Every face of the slabs flat: the end strips in the centre texel, the rest in the corner texel.
  auto slabs = [&](PropMesh& m) {
    if (!m.filling()) return;
    auto at = [&](double a, double b, double c, double u) { return f.at(a, b, c, u, u); };
    const double ends[4][2] = {{xe, -ye}, {-xe, -ye}, {xe, ye}, {-xe, ye}};
    for (const auto& se : ends)
      m.quad(at(se[0], se[1], low, 0.5), at(se[0], se[1], low + t, 0.5), at(0, se[1], r, 0.5),
             at(0, se[1], r + t, 0.5));
    // The undersides of the +a and -a slopes, then their tops.
    for (double lift : {0.0, t}) {
      m.quad(at(xe, ye, low + lift, 0), at(xe, -ye, low + lift, 0), at(0, ye, r + lift, 0), at(0, -ye, r + lift, 0));
      m.quad(at(0, ye, r + lift, 0), at(0, -ye, r + lift, 0), at(-xe, ye, low + lift, 0),
             at(-xe, -ye, low + lift, 0));
    }
    // The fascias, then the attic ceiling (the overhang across a, not along b).
    for (double s : {xe, -xe})
      m.quad(at(s, ye, low, 0), at(s, ye, low + t, 0), at(s, -ye, low, 0), at(s, -ye, low + t, 0));
    m.quad(at(xe, Y, low, 0), at(xe, -Y, low, 0), at(-xe, Y, low, 0), at(-xe, -Y, low, 0));
  };
  // The wall picture once per 32 units across and 128 up, from the ridge.
  auto gable = [&](PropMesh& m) {
    if (!m.filling()) return;
    for (double s : {X, -X})
      m.triangle(f.at(s, -Y, low, sx / 2, sx / 16), f.at(0, -Y, low, 0, sx / 16), f.at(0, -Y, r, 0, 0));
  };
  draw_prop_layers(true, {{prop_texture(sMazeTex_Doorway), slabs}, {prop_texture(sMazeWall_HouseExterior), gable}});
}

}  // namespace game
