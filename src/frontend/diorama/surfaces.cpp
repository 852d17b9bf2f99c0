// Wall panels, floor tiles and wall shelves.
#include "frontend/diorama/surfaces.h"

#include "foundation/block_script.h"
#include "frontend/diorama/diorama_textures.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

// A sprite the room named, or the prop's own when it named none (or one that does not exist).
int texture_or(int sprite, int fallback) {
  return rt::sprite_exists(sprite) ? sprite : fallback;
}

}  // namespace

// Repeats the parent's matrix reset instead of calling it, so anything added to the parent's
// on_create will not reach the walls or the test panel.
void oTitle_Wall::on_create() {
  rt::matrix_set(rt::matrix_world, rt::matrix_identity());
}

// One repeat spans a quarter of the texture's pixel width: sx = 2 with 128 texels gives u = 1 over
// 32 units. A width of 0 falls back to sx repeats and avoids the division. A panel from 32 to 96
// shows v from 0.75 to 0.25.
void oTitle_Wall::draw_panel(int sprite) const {
  const double sx = image_xscale, w = 8 * sx;
  const int texels = rt::sprite_get_width(texture_or(Tex, sTitleTex_Wall));
  const double u = texels > 0 ? sx * 64 / texels : sx;
  auto v = [](double height) { return 1 - height / 128; };
  PropMesh m;
  m.quad(at(-w, 8, Top, 0, v(Top)), at(w, 8, Top, u, v(Top)), at(-w, 8, Bottom, 0, v(Bottom)),
         at(w, 8, Bottom, u, v(Bottom)));
  m.submit(sprite);
}

void oTitle_Wall::on_draw() {
  // Panel heights are counted from the depth through fz, so it has to be 0 before the corners are
  // built.
  depth = 0;
  oTitleObjectParent::on_draw();
  draw_panel(texture_or(Tex, sTitleTex_Wall));
}

void oTitle_Wall_Test::on_draw() {
  depth = 0;
  // Calls the grandparent's draw, since oTitle_Wall's would also draw the panel with Tex. The
  // reset after it takes the fog off again.
  oTitleObjectParent::on_draw();
  rt::shader_reset();
  draw_panel(sTitleTex_Wall_Test);
}

void oTitle_Floor::on_draw() {
  oTitleObjectParent::on_draw();
  const double sx = image_xscale, sy = image_yscale, w = 32 * sx, d = 32 * sy;
  // z is a plain 0 rather than fz(0), so no depth can lift the tile. The texture repeats once per
  // 32 units: scales 2 and 3 give 64 by 96 with 2 by 3 repeats.
  auto floor = [&](double a, double b, double u, double v) { return MeshPoint{fx(a, b), fy(a, b), 0, u, v}; };
  PropMesh m;
  m.quad(floor(0, 0, 0, 0), floor(w, 0, sx, 0), floor(0, d, 0, sy), floor(w, d, sx, sy));
  m.submit(texture_or(Tex, sTitleTex_Floor_Carpet));
}

void oTitle_Shelf::on_create() {
  oTitleObjectParent::on_create();
  const double w = 16 * image_xscale, d = 16 * image_yscale;
  // Kept in the order PropMesh::quad needs, with the first and last opposite. Moving the shelf
  // later does not move these corners.
  Corners = {x - w, y - d, x + w, y - d, x - w, y + d, x + w, y + d};
}

void oTitle_Shelf::on_draw() {
  // Set before the fz calls, which count from it: a Height of 40 gives top 40 and bottom 36.
  depth = Height;
  const double top = fz(0), bottom = fz(-4);
  const rt::Texture tex = rt::sprite_get_texture(sTitleTex_Shelf, 0);
  const auto& c = Corners;
  draw_3d_square(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], top, bottom, image_xscale, image_yscale, tex,
                 tex, tex, tex);
  // The square above gives the four sides; these two quads close it below and above. With every
  // coordinate at (0, 0) they take a single texel's colour.
  PropMesh m;
  for (double z : {bottom, top})
    m.quad({c[0], c[1], z, 0, 0}, {c[2], c[3], z, 0, 0}, {c[4], c[5], z, 0, 0}, {c[6], c[7], z, 0, 0});
  m.submit_texture(tex);
}

void register_surfaces() {
  rt::register_type<oTitle_Wall>();
  rt::register_type<oTitle_Wall_Test>();
  rt::register_type<oTitle_Floor>();
  rt::register_type<oTitle_Shelf>();
}

}  // namespace game
