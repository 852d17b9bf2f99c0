// The child figures.
#include "freeroam/figures/disappearing_figure.h"

#include <cmath>

#include "foundation/block_script.h"
#include "foundation/run_predicates.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze/maze_wall.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sMaze_Kids{"sMaze_Kids"};  // 5 figures in a row
constexpr const char* kFirstLocation = "MinigameMaze_1";
constexpr double kOwnWidth = 32, kFrameSeconds = 1.0 / 60, kSpread = 1.5;
constexpr double kBreathSteps = 12, kBreathDegrees = 15, kBreathDepth = 25;

double radians(double degrees) {
  return degrees * rt::kPi / 180;
}

}  // namespace

void oInteraction_Disappearing::on_create() {
  give_own_picture(*this, sMazeFlatShape);
}

bool oInteraction_Disappearing::shown() const {
  // Integer halving makes the blink: frame 15 is hidden (7 is odd), 16 and 17 show (8), 18 and 19
  // are hidden (9).
  return CanAppear && (DisappearFrame < kShownFrames || (DisappearFrame / 2) % 2 == 0);
}

void oInteraction_Disappearing::on_draw() {
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  // With a 64-wide Sprite the scale is 2, and the 32-wide marker times 2 gives w = 64 below.
  image_xscale = rt::sprite_get_width(Sprite) / kOwnWidth;
  if (shown() && cam) {
    // The extra 90 degrees lays the board's width across the line to the camera, so it faces the
    // guard.
    const double a = radians(rt::point_direction(x, y, cam->x, cam->y) + 90);
    const double w = rt::sprite_get_width(sprite_index) * image_xscale;
    // Rounding makes the breath move in 12 steps a second of 15 degrees each, so one breath takes
    // 2 seconds.
    const double p = radians(std::round(Frame * kBreathSteps) * kBreathDegrees);
    // Height is the inverse of width, which keeps the area constant: at the widest, 1.04 times the
    // width and about 123 units tall.
    const double widen = 1 + std::cos(p) / kBreathDepth, heighten = 1 / widen;
    // This is half the board, so the whole is 4/3 of w before breathing. dy is negative because
    // angles run counterclockwise while y grows downward.
    const double half = w * widen / kSpread, dx = half * std::cos(a), dy = -half * std::sin(a);
    const double bottom = DepthOffset, top = DepthOffset + kTall * heighten;
    // Figure 3 takes u 0.6 to 0.8.
    const double u0 = static_cast<double>(AnimatronicID % kAtlasColumns) / kAtlasColumns;
    const double u1 = u0 + 1.0 / kAtlasColumns;
    const double v0 = std::floor(AnimatronicID / static_cast<double>(kAtlasColumns)), v1 = v0 + 1;
    const int buf = rt::vertex_create_buffer();
    rt::vertex_begin(buf, global::VertexFormat);
    // Top left, top right, bottom left; top right, bottom left, bottom right.
    vertex_set_point(buf, x - dx, y - dy, top, u0, v0);
    vertex_set_point(buf, x + dx, y + dy, top, u1, v0);
    vertex_set_point(buf, x - dx, y - dy, bottom, u0, v1);
    vertex_set_point(buf, x + dx, y + dy, top, u1, v0);
    vertex_set_point(buf, x - dx, y - dy, bottom, u0, v1);
    vertex_set_point(buf, x + dx, y + dy, bottom, u1, v1);
    rt::vertex_end(buf);
    rt::shader_set(TransparencyShader);
    rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(sMaze_Kids, 0));
    rt::shader_reset();
    rt::vertex_delete_buffer(buf);
  }
  // The clocks move after the drawing and run even when nothing was shown or there is no camera.
  Frame += kFrameSeconds;
  if (Disappearing) DisappearFrame += 1;
  if (DisappearFrame >= kGoneFrame) {
    rt::instance_destroy(this);
    // Leaves at once, so the tests below are not run on a destroyed figure.
    return;
  }
  // CanAppear is only ever set here, not cleared, so a figure stays allowed if the route test
  // later fails.
  if (rt::room_name() != kFirstLocation && currently_ultimate() && has_been_ultimate()) CanAppear = true;
  // Set after the counter above, so the count begins with the next draw.
  if (cam && rt::point_distance(x, y, cam->x, cam->y) < kNear) Disappearing = true;
}

}  // namespace game
