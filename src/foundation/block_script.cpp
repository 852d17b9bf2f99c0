// The 3D drawing kit and its shaders.
#include "foundation/block_script.h"

#include <cmath>

#include "runtime/audio/audio.h"
#include "runtime/gfx/fog_shader.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/input.h"
#include "runtime/reflect.h"

namespace global {

// Draws walls and signs as textured quads and sprites that face the camera, and converts points
// between an object's own space, the world and the screen. register_block_script sets up the
// shaders; block_script_init builds the vertex format that side_quad needs, so it must run before
// a wall or sign is drawn. set_free_camera sets the view and projection for the drawing that
// follows. The two screen conversions use the matrices passed to them, not the ones currently set.
int VertexFormat = -1;
int WallColor = 16777215;

}  // namespace global

namespace game {

namespace {

// The cutoff lies halfway between alpha 0 and 1/255, so only fully clear texels of an 8-bit
// picture are dropped. It tests the texel before the vertex colour is applied, so fading through
// the colour discards nothing more.
const char* kTransparencyFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  if (texel.a < 0.5 / 255.0) discard;
  out_Colour = texel * v_Colour;
}
)";

const char* kTransparencyAlphaFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
uniform float Alpha_Value;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  if (texel.a < 0.5 / 255.0) discard;
  out_Colour = texel * v_Colour * vec4(1.0, 1.0, 1.0, Alpha_Value);
}
)";

// The sprite's quad, drawn at the origin, is laid along the view's sideways and vertical axes (the
// vertical axis points down the screen) around the world matrix's position.
const char* kBillboardVertex = R"(
in vec3 in_Position;
in vec2 in_TextureCoord;
in vec4 in_Colour;
uniform mat4 u_MatrixWorld;
uniform mat4 u_MatrixView;
uniform mat4 u_MatrixProjection;
out vec2 v_TexCoord;
out vec4 v_Colour;
void main() {
  vec3 centre = u_MatrixWorld[3].xyz;
  vec3 side = vec3(u_MatrixView[0][0], u_MatrixView[1][0], u_MatrixView[2][0]);
  vec3 down = vec3(u_MatrixView[0][1], u_MatrixView[1][1], u_MatrixView[2][1]);
  vec3 p = centre + side * in_Position.x + down * in_Position.y;
  gl_Position = u_MatrixProjection * u_MatrixView * vec4(p, 1.0);
  v_TexCoord = in_TextureCoord;
  v_Colour = in_Colour;
}
)";

// One quad of a side: a = (ax, ay) at u 0, b = (bx, by) at u u_end.
void side_quad(double ax, double ay, double bx, double by, double z_top, double z_bottom, double u_end,
               rt::Texture tex) {
  // Two triangles share the diagonal from a's top to b's bottom. The texture's v runs from 0 at
  // z_top to 1 at z_bottom, so it stretches over the height once, while u_end 3 makes u run to 3
  // along the side. The buffer lives for this one quad and must be submitted before it is deleted.
  int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  vertex_set_point(buf, ax, ay, z_top, 0, 0);
  vertex_set_point(buf, bx, by, z_bottom, u_end, 1);
  vertex_set_point(buf, ax, ay, z_bottom, 0, 1);
  vertex_set_point(buf, ax, ay, z_top, 0, 0);
  vertex_set_point(buf, bx, by, z_bottom, u_end, 1);
  vertex_set_point(buf, bx, by, z_top, u_end, 0);
  rt::vertex_end(buf);
  rt::vertex_submit(buf, rt::pr_trianglelist, tex);
  rt::vertex_delete_buffer(buf);
}

}  // namespace

void register_block_script() {
  // All three discard what is clear, so a sprite drawn through them may leave its clear parts out; two
  // write the texel times the colour, so an opaque picture drawn through them needs no blending.
  const int transparency = rt::shader_register("TransparencyShader", "", kTransparencyFragment);
  const int faded = rt::shader_register("TransparencyShaderAlpha", "", kTransparencyAlphaFragment);
  const int billboard = rt::shader_register("BillboardShader", kBillboardVertex, kTransparencyFragment);
  for (int s : {transparency, faded, billboard}) rt::shader_set_discards_clear(s);
  // The faded shader is left out because Alpha_Value can make even an opaque picture see-through,
  // which then needs blending.
  for (int s : {transparency, billboard}) rt::shader_set_texel_times_colour(s);
  rt::register_fog_shader();
  NG_GLOBAL(VertexFormat);
  NG_GLOBAL(WallColor);
}

// The order of position, texture coordinate and colour must match the order in which
// vertex_set_point writes them, or the vertices would be misread.
void block_script_init() {
  rt::vertex_format_begin();
  rt::vertex_format_add_position_3d();
  rt::vertex_format_add_texcoord();
  rt::vertex_format_add_colour();
  global::VertexFormat = rt::vertex_format_end();
  global::WallColor = 16777215;
}

// White at full alpha leaves the texel's own colour unchanged when the shader multiplies the two.
void vertex_set_point(int buffer, double x, double y, double z, double u, double v) {
  rt::vertex_position_3d(buffer, x, y, z);
  rt::vertex_texcoord(buffer, u, v);
  rt::vertex_colour(buffer, rt::c_white, 1);
}

// The corners run 1, 2, 4, 3 around the block, not 1, 2, 3, 4. Sides 1-2 and 4-3 take repeat_x,
// sides 4-2 and 1-3 take repeat_y. Passing kNoTexture for a side leaves it open.
void draw_3d_square(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double z_top, double z_bottom, double repeat_x, double repeat_y, rt::Texture tex1,
                    rt::Texture tex2, rt::Texture tex3, rt::Texture tex4) {
  if (!rt::vertex_data_used()) return;
  if (tex1 != rt::kNoTexture) side_quad(x2, y2, x1, y1, z_top, z_bottom, repeat_x, tex1);
  if (tex2 != rt::kNoTexture) side_quad(x4, y4, x2, y2, z_top, z_bottom, repeat_y, tex2);
  if (tex3 != rt::kNoTexture) side_quad(x4, y4, x3, y3, z_top, z_bottom, repeat_x, tex3);
  if (tex4 != rt::kNoTexture) side_quad(x1, y1, x3, y3, z_top, z_bottom, repeat_y, tex4);
}

void draw_3d_sign(double x1, double y1, double x2, double y2, double z_top, double z_bottom, rt::Texture tex,
                  double repeat_u, double /*repeat_v*/) {
  // Here u starts at the first point, whereas the first side of draw_3d_square starts it at its
  // second point.
  side_quad(x1, y1, x2, y2, z_top, z_bottom, repeat_u, tex);
}

void draw_billboard(int sprite, double frame, double x, double y, double z, double xscale, double yscale) {
  rt::shader_set(BillboardShader);
  // The billboard shader reads only the position from this matrix, so the scale that shows is the
  // one given to draw_sprite_ext: an xscale of 2 doubles the width once, not twice.
  rt::matrix_set(rt::matrix_world, rt::matrix_build(x, y, z, 0, 0, 0, xscale, yscale, 1));
  rt::draw_sprite_ext(sprite, frame, 0, 0, xscale, yscale, 0, rt::c_white, 1);
  // The world matrix goes back to identity, not to what it was before, so a caller using its own
  // must set it again.
  rt::matrix_set(rt::matrix_world, rt::matrix_identity());
  rt::shader_reset();
}

// Together with rot_y this turns a point about the origin by degrees. The angle is negated because
// y grows downwards on screen: at 90, the point (1, 0) becomes (0, -1).
double rot_x(double x, double y, double angle) {
  double a = -angle * rt::kPi / 180;
  return x * std::cos(a) - y * std::sin(a);
}

double rot_y(double x, double y, double angle) {
  double a = -angle * rt::kPi / 180;
  return x * std::sin(a) + y * std::cos(a);
}

// Pairs with fy to place an offset in the prop's own axes into the world, turned by its
// image_angle. For a prop at (100, 50) with angle 90, the offset a 10, b 0 gives fx 100 and fy 40.
double fx(const rt::Instance& prop, double a, double b) {
  double t = -prop.image_angle * rt::kPi / 180;
  return rt::round_even(prop.x + a * std::cos(t) - b * std::sin(t));
}

double fy(const rt::Instance& prop, double a, double b) {
  double t = -prop.image_angle * rt::kPi / 180;
  return rt::round_even(prop.y + b * std::cos(t) + a * std::sin(t));
}

double fz(const rt::Instance& prop, double c) {
  // The instance's depth serves as its height, and turning the prop does not affect it.
  return rt::round_even(prop.depth + c);
}

std::array<double, 2> world_to_screen(double x, double y, double z, const rt::Matrix& view,
                                      const rt::Matrix& proj) {
  double vx = view[0] * x + view[4] * y + view[8] * z + view[12];
  double vy = view[1] * x + view[5] * y + view[9] * z + view[13];
  double cx, cy;
  // A zero here marks a perspective projection, where the offsets must be divided by the view
  // depth w. An orthographic one has no such division.
  if (proj[15] == 0) {
    double w = view[2] * x + view[6] * y + view[10] * z + view[14];
    if (w == 0) return {-1, -1};
    cx = proj[8] + proj[0] * vx / w;
    cy = proj[9] + proj[5] * vy / w;
  } else {
    cx = proj[12] + proj[0] * vx;
    cy = proj[13] + proj[5] * vy;
  }
  // Maps -1 to 1 onto a 640 by 360 screen with y flipped: (0, 0) lands on (320, 180), and cy 1
  // lands on the top edge.
  return {(0.5 + 0.5 * cx) * 640, 360 - (0.5 + 0.5 * cy) * 360};
}

// The result is a ray: three direction values, then three for its origin. The input is in window
// pixels, not in the 640 by 360 units of world_to_screen, and the direction is not normalised.
std::array<double, 6> screen_to_world(double sx, double sy, const rt::Matrix& view, const rt::Matrix& proj) {
  double ww = rt::window_width(), wh = rt::window_height();
  double mx = 2 * (sx / ww - 0.5) / proj[0];
  double my = 2 * (sy / wh - 0.5) / proj[5];
  // Recovers the camera's position by undoing the view's translation with the transposed rotation,
  // which works only while the view has no scaling.
  double ex = -(view[12] * view[0] + view[13] * view[1] + view[14] * view[2]);
  double ey = -(view[12] * view[4] + view[13] * view[5] + view[14] * view[6]);
  double ez = -(view[12] * view[8] + view[13] * view[9] + view[14] * view[10]);
  if (proj[15] == 0) {
    // In perspective all rays leave the eye and the direction varies with the pixel; in the
    // orthographic case below, the direction is fixed and the origin shifts instead.
    return {view[2] + mx * view[0] + my * view[1],
            view[6] + mx * view[4] + my * view[5],
            view[10] + mx * view[8] + my * view[9],
            ex,
            ey,
            ez};
  }
  return {view[2],
          view[6],
          view[10],
          ex + mx * view[0] + my * view[1],
          ey + mx * view[4] + my * view[5],
          ez + mx * view[8] + my * view[9]};
}

std::array<double, 3> look_ahead_point(double eye_x, double eye_y, double eye_z, double h, double v) {
  constexpr double kLookAhead = 128;
  // Angles are in degrees. With h and v 0 the point lies 128 towards negative x; h 90 moves it
  // towards positive y, and v 90 towards negative z.
  return {eye_x - kLookAhead * rt::dcos(h) * rt::dcos(v), eye_y + kLookAhead * rt::dsin(h) * rt::dcos(v),
          eye_z - kLookAhead * rt::dsin(v)};
}

// The eye and the target must differ, since their difference gives the view direction. The
// listener's position is separate from the eye, and its orientation follows h alone, so tilting
// the view does not tilt the hearing.
void set_free_camera(const std::array<double, 3>& eye, const std::array<double, 3>& at, double up, double fov,
                     double aspect, double lx, double ly, double lz, double h) {
  rt::draw_clear(rt::c_black);
  rt::matrix_set(rt::matrix_view,
                 rt::matrix_build_lookat(eye[0], eye[1], eye[2], at[0], at[1], at[2], 0, 0, -up));
  rt::matrix_set(rt::matrix_projection, rt::matrix_build_projection_perspective_fov(fov, aspect, 1, 32000));
  rt::audio_listener_position(lx, ly, lz);
  rt::audio_listener_orientation(rt::dcos(h), -rt::dsin(h), 0, 0, 0, 1);
}

}  // namespace game
