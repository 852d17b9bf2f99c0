// Cropped block sides.
#include "freeroam/maze/block.h"

#include "foundation/block_script.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"

namespace game {

namespace {

// One side from a (u 0) to b (u u_end), in the kit's vertex order.
void cropped_side(double ax, double ay, double bx, double by, double z_top, double z_bottom, double v_top,
                  double v_bottom, double u_end, rt::Texture tex) {
  // Builds, submits and deletes the buffer within one call, so nothing outlives the side.
  const int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  // Two triangles share the diagonal from a's top to b's bottom. A triangle list has no indices,
  // so those two corners are written twice, making six vertices for four corners.
  vertex_set_point(buf, ax, ay, z_top, 0, v_top);
  vertex_set_point(buf, bx, by, z_bottom, u_end, v_bottom);
  vertex_set_point(buf, ax, ay, z_bottom, 0, v_bottom);
  vertex_set_point(buf, ax, ay, z_top, 0, v_top);
  vertex_set_point(buf, bx, by, z_bottom, u_end, v_bottom);
  vertex_set_point(buf, bx, by, z_top, u_end, v_top);
  rt::vertex_end(buf);
  rt::vertex_submit(buf, rt::pr_trianglelist, tex);
  rt::vertex_delete_buffer(buf);
}

}  // namespace

void begin_block_sides() {
  rt::shader_set(TransparencyShader);
}

void end_block_sides() {
  // Goes back to the default shader, not to whichever one was set before begin_block_sides, so a
  // caller with its own shader must set it again.
  rt::shader_reset();
}

void draw_cropped_sides(const BlockCorners& c, double z_top, double z_bottom, double v_top, double v_bottom,
                        double repeat_x, double repeat_y, rt::Texture north, rt::Texture east,
                        rt::Texture south, rt::Texture west) {
  if (!rt::vertex_data_used()) return;
  // The order of the corners decides where u is 0: at the east end for north and south, the south
  // end for east, and the north end for west. Swapping a pair would mirror that side's picture.
  if (north != rt::kNoTexture) cropped_side(c.x2, c.y2, c.x1, c.y1, z_top, z_bottom, v_top, v_bottom, repeat_x, north);
  if (east != rt::kNoTexture) cropped_side(c.x4, c.y4, c.x2, c.y2, z_top, z_bottom, v_top, v_bottom, repeat_y, east);
  if (south != rt::kNoTexture) cropped_side(c.x4, c.y4, c.x3, c.y3, z_top, z_bottom, v_top, v_bottom, repeat_x, south);
  if (west != rt::kNoTexture) cropped_side(c.x1, c.y1, c.x3, c.y3, z_top, z_bottom, v_top, v_bottom, repeat_y, west);
}

}  // namespace game
