// The 3D drawing kit every 3D room builds its props with: the shared vertex format, one-vertex appends,
// box sides, signs, billboards, the 2D turn of plan offsets, prop corners, and the projection of world
// points to the 640x360 screen and of screen points to rays. World x, y are the room's plan (y down),
// z is height (up); an instance's height is its depth. Every buffer is built, submitted and deleted in
// the draw that uses it.
#pragma once

#include <array>

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"

namespace rt {
class Instance;
}

namespace global {

extern int VertexFormat;  // Vertex3D: position (3 floats), texture coordinate (2), colour
extern int WallColor;     // 16777215 (white)

}  // namespace global

namespace game {

// Texture times vertex colour; texels that are fully transparent leave no mark (nor depth).
inline const rt::ShaderRef TransparencyShader{"TransparencyShader"};
// The same at the overall alpha of its uniform "Alpha_Value".
inline const rt::ShaderRef TransparencyShaderAlpha{"TransparencyShaderAlpha"};
// Sprite quads turned toward the camera at the world matrix's position (its scale is not applied again).
inline const rt::ShaderRef BillboardShader{"BillboardShader"};

// Registers the kit's shaders (with the runtime's fog, rt::shFog) and globals (once per process).
void register_block_script();
// Start-up unit BlockScript: the vertex format and the wall colour.
void block_script_init();

// The point a free camera looks at: 128 units ahead of the eye, turned h degrees about the vertical and
// pitched v degrees down (the rooms' walking, flying and drifting cameras).
std::array<double, 3> look_ahead_point(double eye_x, double eye_y, double eye_z, double h, double v);
// A free camera's frame: the screen cleared black, the view from the eye to the point with up (0, 0, -up),
// a perspective of fov degrees at the aspect given (negative for the rooms' flipped x), and the listener
// at (lx, ly, lz) facing h degrees.
void set_free_camera(const std::array<double, 3>& eye, const std::array<double, 3>& at, double up, double fov,
                     double aspect, double lx, double ly, double lz, double h);

// Appends one vertex of global::VertexFormat, white at alpha 1.
void vertex_set_point(int buffer, double x, double y, double z, double u, double v);

// Quads written by hand are six vertices of a triangle list: in the order of a box side below, or
// A, B, C, B, C, D (triangles A-B-C and B-C-D) with A and D opposite corners.

// The four vertical sides of a box with floor corners p1..p4 (callers pass (x-w, y-h), (x+w, y-h),
// (x-w, y+h), (x+w, y+h): side 1 faces -y, 2 faces +x, 3 faces +y, 4 faces -x), from z_top (v 0) to
// z_bottom (v 1). repeat_x repeats the texture across sides 1 and 3, repeat_y across 2 and 4. Each side
// is its own buffer of six vertices, drawn in the order 1 to 4; a side whose texture is kNoTexture is left
// out. No top or bottom.
void draw_3d_square(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    double z_top, double z_bottom, double repeat_x, double repeat_y, rt::Texture tex1,
                    rt::Texture tex2, rt::Texture tex3, rt::Texture tex4);
// One vertical quad from (x1, y1) (u 0) to (x2, y2) (u repeat_u), z_top at v 0 to z_bottom at v 1;
// repeat_v has no effect.
void draw_3d_sign(double x1, double y1, double x2, double y2, double z_top, double z_bottom, rt::Texture tex,
                  double repeat_u, double repeat_v);
// A sprite frame at (x, y, z) turned toward the camera, scaled; the shader and world matrix are put back.
void draw_billboard(int sprite, double frame, double x, double y, double z, double xscale, double yscale);

// A plan offset turned by angle degrees (the instance's angle).
double rot_x(double x, double y, double angle);
double rot_y(double x, double y, double angle);

// Prop corners: the prop's own plan offset (a, b) and height offset c as whole world units, turned by
// its angle about its position and raised from its depth (halves round to the even neighbour).
double fx(const rt::Instance& prop, double a, double b);
double fy(const rt::Instance& prop, double a, double b);
double fz(const rt::Instance& prop, double c);

// The 640x360 screen point of a world point through a view and a projection; [-1, -1] when the point
// lies at zero forward distance (a point behind the eye comes out mirrored through the centre).
std::array<double, 2> world_to_screen(double x, double y, double z, const rt::Matrix& view,
                                      const rt::Matrix& proj);
// The ray under a window point (window pixels): [dx, dy, dz, ox, oy, oz]. The direction is not
// normalised, and its vertical component has the opposite sign to world_to_screen's.
std::array<double, 6> screen_to_world(double sx, double sy, const rt::Matrix& view, const rt::Matrix& proj);

}  // namespace game
