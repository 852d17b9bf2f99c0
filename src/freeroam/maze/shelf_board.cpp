// The shelf board.
#include "freeroam/maze/shelf_board.h"

#include "foundation/block_script.h"
#include "frontend/diorama/diorama_textures.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"

namespace game {

// Draws a slab in three parts: cropped sides, an underside built by hand as two triangles, and the
// instance's own picture as the top, which uses the depth set at the start of the draw.
void oMazeShelf::on_create() {
  fix_footprint(rt::sprite_get_texture(sMazeTex_Shelf, 0));
  sprite_index = sMazeTex_Ceiling;
  depth = Height;
}

void oMazeShelf::on_draw() {
  depth = Height;
  const double under = Height - kThickness;
  draw_cropped_sides(corners(), Height, under, 0, 1, image_xscale, image_yscale, Texture, Texture, Texture, Texture);
  if (rt::vertex_data_used()) {
    const int buf = rt::vertex_create_buffer();
    rt::vertex_begin(buf, global::VertexFormat);
    // Corners 2 and 3 form the diagonal shared by both triangles. With Height 40 the whole face
    // lies at z 32.
    vertex_set_point(buf, x1, y1, under, 0, 0);
    vertex_set_point(buf, x2, y2, under, 1, 0);
    vertex_set_point(buf, x3, y3, under, 0, 1);
    vertex_set_point(buf, x2, y2, under, 1, 0);
    vertex_set_point(buf, x3, y3, under, 0, 1);
    vertex_set_point(buf, x4, y4, under, 1, 1);
    rt::vertex_end(buf);
    rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(sMazeTex_Ceiling, 0));
    rt::vertex_delete_buffer(buf);
  }
  draw_self();
}

}  // namespace game
