// The puppet box and the ball pit.
#include "frontend/diorama/play_props.h"

#include "frontend/diorama/diorama_textures.h"

namespace game {

// Draws a box with open lid flaps and a walled pit, both as quads in local coordinates. The box
// fixes its half sizes from the scales at creation and on_draw reads them back, while the pit
// works its sizes out anew on each draw. The pit submits two meshes, because its walls and its
// balls use different textures.
void oTitle_PuppetBox::on_create() {
  oTitleObjectParent::on_create();
  HalfWidth = 16 * image_xscale;
  HalfDepth = 16 * image_yscale;
}

void oTitle_PuppetBox::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kHeight = 48, kFlapFoot = 24, kFlapReach = 1.25;
  const double w = HalfWidth, d = HalfDepth;
  PropMesh m;
  for (double b : {-d, d})
    m.quad(at(-w, b, kHeight, 0, 0), at(w, b, kHeight, 1, 0), at(-w, b, 0, 0, 1), at(w, b, 0, 1, 1));
  for (double a : {-w, w}) {
    m.quad(at(a, -d, kHeight, 0, 0), at(a, d, kHeight, 1, 0), at(a, -d, 0, 0, 1), at(a, d, 0, 1, 1));
    // The flap's foot is pushed outward on either side, since a carries the sign: at a = 16 it
    // hangs from 16 at height 48 to 20 at height 24.
    const double reach = a * kFlapReach;
    m.quad(at(a, -d, kHeight, 0, 0.5), at(a, d, kHeight, 1, 0.5), at(reach, -d, kFlapFoot, 0, 1),
           at(reach, d, kFlapFoot, 1, 1));
  }
  m.quad(at(-w, -d, kHeight, 0, 0), at(w, -d, kHeight, 0, 0), at(-w, d, kHeight, 0, 0),
         at(w, d, kHeight, 0, 0));
  m.submit(sTitleTex_PuppetBox);
}

void oTitle_Ballpit::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kWall = 32, kRim = 8, kBalls = 24;
  const double sx = image_xscale, sy = image_yscale;
  // The rim keeps its width of 8 at any scale, so both scales must exceed 0.5 to leave room
  // inside; scale 2 gives 32 outside and 24 inside.
  const double w = 16 * sx, d = 16 * sy, iw = w - kRim, id = d - kRim;
  PropMesh walls;
  for (double s : {1.0, -1.0}) {
    for (double hw : {w, iw}) {
      // Pairs each half width with its own depth; the equality is exact because hw is a plain copy
      // of w.
      const double hd = hw == w ? d : id;
      auto p = [&](double a, double b, double c) { return at(a, b, c, 0, 0); };
      walls.quad(p(-hw, s * hd, kWall), p(hw, s * hd, kWall), p(-hw, s * hd, 0), p(hw, s * hd, 0));
      walls.quad(p(s * hw, -hd, kWall), p(s * hw, hd, kWall), p(s * hw, -hd, 0), p(s * hw, hd, 0));
    }
    // The rim's strips meet at mitred corners.
    auto r = [&](double a, double b) { return at(a, b, kWall, 0.5, 0); };
    walls.quad(r(-w, s * d), r(w, s * d), r(-iw, s * id), r(iw, s * id));
    walls.quad(r(s * w, -d), r(s * w, d), r(s * iw, -id), r(s * iw, id));
  }
  walls.submit(sTitleTex_Slide);

  PropMesh balls;
  // The surface reaches only to the inner walls and lies 8 below the rim.
  balls.quad(at(-iw, -id, kBalls, 0, 0), at(iw, -id, kBalls, sx, 0), at(-iw, id, kBalls, 0, sy),
             at(iw, id, kBalls, sx, sy));
  balls.submit(sTitleTex_BALLS);
}

void register_play_props() {
  rt::register_type<oTitle_PuppetBox>();
  rt::register_type<oTitle_Ballpit>();
}

}  // namespace game
