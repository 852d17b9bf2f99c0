// The office visitors' bodies.
#include "roster/vents/office_visitor.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "office/night/night_controller.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kBodyDistance = 128;
constexpr double kBodyBottom = 128, kBodyTop = 384;
constexpr double kSunk = 512;

}  // namespace

std::array<BodyCorner, 4> office_body_corners(const OfficeBody& body, double cx, double cy, double y_offset) {
  double a = body.angle * rt::kPi / 180;
  double mx = cx + kBodyDistance * std::sin(a), my = cy - kBodyDistance * std::cos(a);
  double ex = body.half_width * std::cos(a), ey = body.half_width * std::sin(a);
  double top = kBodyTop - y_offset, bottom = kBodyBottom - y_offset;
  // The plan's y runs down, so seen from the guard the edge along +(cos A, sin A) is the left one: the
  // picture starts there to read the right way round.
  return {{{mx + ex, my + ey, top, 0, 0},
           {mx + ex, my + ey, bottom, 0, 1},
           {mx - ex, my - ey, top, 1, 0},
           {mx - ex, my - ey, bottom, 1, 1}}};
}

double next_body_offset(double y_offset, bool inside) {
  if (inside) return y_offset + (0 - y_offset) / 8;
  return std::min(kSunk, y_offset + (y_offset + 1) / 4);
}

OfficeVisitor::OfficeVisitor(int id, const OfficeBody& body) : VentCrawler(id), body_(body) {}

void OfficeVisitor::set_up() {
  YOffset = kSunk;
}

void OfficeVisitor::draw_art() {
  draw_more();
  const oCamera* guard = rt::instance_first<oCamera>();
  if (guard && body_.sprite && rt::vertex_data_used()) {
    std::array<BodyCorner, 4> c = office_body_corners(body_, guard->x, guard->y, YOffset);
    rt::shader_set(TransparencyShader);
    const int buffer = rt::vertex_create_buffer();
    rt::vertex_begin(buffer, global::VertexFormat);
    // Triangles 0-1-2 and 1-2-3 over the four corners.
    for (int k : {0, 1, 2, 1, 2, 3}) vertex_set_point(buffer, c[k].x, c[k].y, c[k].z, c[k].u, c[k].v);
    rt::vertex_end(buffer);
    rt::vertex_submit(buffer, rt::pr_trianglelist, rt::sprite_get_texture(*body_.sprite, 0));
    rt::vertex_delete_buffer(buffer);
    rt::shader_reset();
  }
  YOffset = next_body_offset(YOffset, Mode == "InOffice");
}

}  // namespace game
