// Blocks, ceiling, sky, rain and the test arch.
#include "frontend/diorama/scenery.h"

#include <random>

#include "foundation/block_script.h"
#include "frontend/diorama/diorama_textures.h"
#include "frontend/title/title_camera.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Units are the room's own. The heights reach the flat sprites through depth, which is set just
// before each draw_sprite_ext.
constexpr double kCeiling = 128;
constexpr double kSkyHeight = 256, kSkyScale = 99, kSkyDrift = 0.25, kSkyWrap = 512;
constexpr int kDropsPerFrame = 8;
constexpr double kDropSpread = 64, kDropStart = 160, kDropFall = 8, kDropLength = 4, kDropHalfWidth = 0.125;
constexpr double kDropAlpha = 0.5;

}  // namespace

// Parts the roof from the walls: the roof keeps the Height found here, so a Height assigned later
// moves only the sides.
void oTitleProp_Building::on_create() {
  oTitleObjectParent::on_create();
  if (sprite_index < 0) sprite_index = sTitle_BlockRoof;
  RoofHeight = Height;
}

// Skips the parent's draw and with it the fog. The half sizes are 16 per unit of scale, so an
// image_xscale of 3 gives w = 48 and a side 96 wide.
void oTitleProp_Building::on_draw() {
  const double w = 16 * image_xscale, d = 16 * image_yscale;
  const rt::Texture black = rt::sprite_get_texture(sTitleTex_BLACK, 0);
  rt::shader_set(TransparencyShader);
  draw_3d_square(x - w, y - d, x + w, y - d, x - w, y + d, x + w, y + d, Height, 0, image_xscale,
                 image_yscale, black, black, black, black);
  // The roof sprite lies at the current depth, so this must come before it; on_pre_draw puts the
  // depth back to 0. The angle passed is 0 because the box below never turns either.
  depth = RoofHeight;
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, rt::c_white, 1);
  rt::shader_reset();
}

void oTitle_Ceiling::on_create() {
  oTitleObjectParent::on_create();
  if (sprite_index < 0) sprite_index = sMazeTex_Ceiling;
}

// The parent's draw selects the fog and on_post_draw drops it again, so no reset is needed here.
void oTitle_Ceiling::on_draw() {
  oTitleObjectParent::on_draw();
  depth = kCeiling;
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, rt::c_white, 1);
}

// Wherever the room placed the sky, it is moved to the centre. The same game seed gives the same
// rain.
void oTitleProp_Sky::on_create() {
  oTitleObjectParent::on_create();
  if (sprite_index < 0) sprite_index = sTitle_Sky;
  const rt::RoomDef& room = rt::World::get().room();
  x = room.width / 2;
  y = room.height / 2;
  rain_.seed(rt::rng::current_seed());
}

// The sky is drawn before it drifts, so a step shows one draw later. At 511.75 the next step
// reaches 512 and wraps to 0. Without a title camera the sky still drifts but no rain falls.
void oTitleProp_Sky::on_draw() {
  rt::shader_reset();
  depth = kSkyHeight;
  rt::draw_sprite_ext(sprite_index, 0, x, y, kSkyScale, kSkyScale, 0, rt::c_white, 1);
  y = rt::fmod_floor(y + kSkyDrift, kSkyWrap);
  const auto* cam = rt::instance_first<oCameraTitleScreen>();
  if (!cam) return;
  std::uniform_int_distribution<int> offset(-static_cast<int>(kDropSpread), static_cast<int>(kDropSpread));
  for (int k = 0; k < kDropsPerFrame; ++k) {
    // Whole offsets from -64 to 64, both ends included. Two declarators keep the x draw ahead of
    // the y draw; as arguments of one call their order would be unspecified, and a seed could give
    // different rain.
    const double dx = offset(rain_), dy = offset(rain_);
    rt::instance_create_depth<oRaindrop>(cam->x + dx, cam->y + dy, 0)->Height = kDropStart;
  }
}

// Not a child of the prop parent, so it must select and reset its own shader. The streak runs
// corner to corner, from (-0.125, -0.125) to (+0.125, +0.125), about 0.35 wide.
void oRaindrop::on_draw() {
  rt::shader_set(TransparencyShaderAlpha);
  rt::shader_set_uniform_f(rt::shader_get_uniform(TransparencyShaderAlpha, "Alpha_Value"), kDropAlpha);
  draw_3d_sign(x - kDropHalfWidth, y - kDropHalfWidth, x + kDropHalfWidth, y + kDropHalfWidth,
               Height + kDropLength, Height, rt::kNoTexture, 1, 1);
  rt::shader_reset();
  // Falls after drawing: the heights drawn are 160, 152 and so on down to 0, and the step to -8
  // destroys it. The test is strict so that the drop at 0 is still seen.
  Height -= kDropFall;
  if (Height < 0) rt::instance_destroy(this);
}

void oTitle_Archway::on_draw() {
  rt::shader_reset();
  constexpr double kInner = 32, kOuter = 48, kHub = 8, kChord = 30;
  auto px = [&](double r, double d) { return x + rt::lengthdir_x(r, d + image_angle); };
  auto py = [&](double r, double d) { return y + rt::lengthdir_y(r, d + image_angle); };
  rt::draw_set_colour(rt::c_white);
  for (double d = 0; d <= 180; d += kChord) {
    rt::draw_line(px(kInner, d), py(kInner, d), px(kOuter, d), py(kOuter, d));
    // At 180 only the closing radial line is drawn. The chord from 150 ends exactly on 180 and
    // passes this test, giving seven radial lines and six chords on each ring.
    if (d + kChord > 180) break;
    for (double r : {kInner, kOuter}) rt::draw_line(px(r, d), py(r, d), px(r, d + kChord), py(r, d + kChord));
  }
  rt::draw_circle(x, y, kHub, false);
}

void register_scenery() {
  rt::register_type<oTitleProp_Building>();
  rt::register_type<oTitle_Ceiling>();
  rt::register_type<oTitleProp_Sky>();
  rt::register_type<oRaindrop>();
  rt::register_type<oTitle_Archway>();
}

}  // namespace game
