// The test and debug objects and the retro-shader kit.
#include "foundation/test_objects.h"
#include "foundation/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "runtime/assets.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/platform.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

// These starting values hold until the first RFX_init. With no shader chosen, RFX_set_shader stops
// early and the draws come out plain.
int RFXshader = -1;
double RFXscale = 1;
int RFXdith = -1;
double RFXspread = 0;
double RFXcdepth = 10;
int RFXpal = -1;
bool RFXenabled = true;
bool RFX2wide = false;
std::array<double, 2> RFXPixelScale = {1, 1};
// Used as the power 1 / RFXGamma, so a value above 1 lifts the middle tones: at 1.2 a channel of
// 0.5 becomes about 0.56, while 0 and 1 stay put.
double RFXGamma = 1.2;
double RFXSSAA = 0;

}  // namespace global

namespace game {

namespace {

// The three shader names here must match the strings given to rt::shader_register in
// register_test_objects.
const rt::ShaderRef shEvilDemonShader{"shEvilDemonShader"};
const rt::ShaderRef shRFXPalSwap{"shRFXPalSwap"};
const rt::ShaderRef shRFXColDepth{"shRFXColDepth"};
const rt::SpriteRef sShaderTest{"sShaderTest"};
const rt::SpriteRef sPlayerTest{"sPlayerTest"};
const rt::SpriteRef spr_DitherPattern{"spr_DitherPattern"};
const rt::SpriteRef RFXpalettes_spr{"RFXpalettes_spr"};

// The picture as a glowing red negative: obviously "through the shader" at a glance.
const char* kEvilDemonFragment = R"(
uniform sampler2D u_BaseTexture;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;
void main() {
  vec4 t = texture(u_BaseTexture, v_TexCoord) * v_Colour;
  float dark = 1.0 - dot(t.rgb, vec3(0.299, 0.587, 0.114));
  out_Colour = vec4(dark, dark * 0.12, 0.04, t.a);
}
)";

// Shared by both retro shaders: the picture sampled on a grid of PixelScale texels (four samples per
// cell with supersampling), gamma, and an ordered-dither offset from -0.5 to 0.5 taken from the
// repeating dither texture, one dither texel per effect pixel of the picture (screensize pixels).
const char* kRetroCommon = R"(
uniform sampler2D u_BaseTexture;
uniform sampler2D s_lutmap;
uniform sampler2D s_dithmap;
uniform float u_Gamma;
uniform vec2 PixelScale;
uniform vec2 screensize;
uniform float dspread;
uniform float cdepth;
uniform float u_SSAA;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;

vec4 retro_sample() {
  vec2 size = vec2(textureSize(u_BaseTexture, 0));
  vec2 cell = max(PixelScale, vec2(1.0));
  vec2 centre = (floor(v_TexCoord * size / cell) + 0.5) * cell / size;
  if (u_SSAA <= 0.0) return texture(u_BaseTexture, centre);
  vec2 q = 0.25 * cell / size;
  return 0.25 * (texture(u_BaseTexture, centre + vec2(-q.x, -q.y)) + texture(u_BaseTexture, centre + vec2(q.x, -q.y)) +
                 texture(u_BaseTexture, centre + vec2(-q.x, q.y)) + texture(u_BaseTexture, centre + vec2(q.x, q.y)));
}

float retro_dither() {
  vec2 cell = max(PixelScale, vec2(1.0));
  vec2 pixel = floor(v_TexCoord * max(screensize, vec2(1.0)) / cell);
  vec2 dsize = vec2(textureSize(s_dithmap, 0));
  return texture(s_dithmap, (pixel + 0.5) / dsize).r - 0.5;
}

vec3 retro_gamma(vec3 c) { return pow(clamp(c, 0.0, 1.0), vec3(1.0 / max(u_Gamma, 0.01))); }
)";

// Brightness picks one colour of the palette row (darkest first).
const char* kPalSwapMain = R"(
void main() {
  vec4 c = retro_sample();
  float lum = dot(retro_gamma(c.rgb), vec3(0.299, 0.587, 0.114));
  float n = float(textureSize(s_lutmap, 0).x);
  float level = clamp(floor(lum * n + retro_dither() * dspread), 0.0, n - 1.0);
  out_Colour = vec4(texture(s_lutmap, vec2((level + 0.5) / n, 0.5)).rgb, c.a) * v_Colour;
}
)";

// Each channel keeps cdepth levels.
const char* kColDepthMain = R"(
void main() {
  vec4 c = retro_sample();
  float steps = max(cdepth - 1.0, 1.0);
  vec3 q = floor(retro_gamma(c.rgb) * steps + 0.5 + retro_dither() * dspread) / steps;
  out_Colour = vec4(clamp(q, 0.0, 1.0), c.a) * v_Colour;
}
)";

// A uniform the shader does not have gives a negative handle and is skipped. That lets
// RFX_set_shader send one list of values to both retro shaders, though only the colour-depth one
// computes with cdepth.
void set_f(int shader, const char* name, double a) {
  int u = rt::shader_get_uniform(shader, name);
  if (u >= 0) rt::shader_set_uniform_f(u, a);
}
void set_f(int shader, const char* name, double a, double b) {
  int u = rt::shader_get_uniform(shader, name);
  if (u >= 0) rt::shader_set_uniform_f(u, a, b);
}

// A number as the debug output shows it: whole numbers plainly, others with two decimals.
std::string number_text(double v) {
  char buf[64];
  // Whole numbers from 1e15 up take the two-decimal form as well. So 3 gives "3" and 2.5 gives
  // "2.50"; snprintf cuts anything longer than the buffer.
  if (v == std::floor(v) && std::fabs(v) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", v);
  else
    std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

// ---- the retro-shader kit ----

void RFX_init(double scale, rt::Texture dither, double spread, double ssaa, bool wide) {
  // Forgets the chosen effect, so RFX_set_palswap or RFX_set_coldepth must come after RFX_init,
  // never before it.
  global::RFXshader = -1;
  global::RFXscale = scale;
  global::RFXdith = dither;
  global::RFXspread = spread;
  global::RFXcdepth = 10;
  global::RFXpal = rt::kNoTexture;
  global::RFXenabled = true;
  global::RFX2wide = wide;
  // Only the width doubles: scale 2 with wide gives cells of 4 x 2 texels. The shaders raise a
  // side below 1 to 1.
  global::RFXPixelScale = {wide ? scale * 2 : scale, scale};
  global::RFXGamma = 1.2;
  global::RFXSSAA = ssaa;
}

// The shader takes floor(brightness * colours + dither * spread), kept inside the row. With 4
// colours, brightness 0.5 and spread 1, a dither of -0.25 picks colour 1 and one of 0.25 picks
// colour 2.
void RFX_set_palswap(rt::Texture palette) {
  global::RFXshader = shRFXPalSwap;
  global::RFXpal = palette;
}

void RFX_set_coldepth(double depth) {
  global::RFXshader = shRFXColDepth;
  global::RFXcdepth = depth;
}

// Leaves the shader set for the caller's draw; the caller must then call rt::shader_reset, or
// later drawing goes through the effect too.
void RFX_set_shader(double w, double h) {
  int shader = global::RFXshader;
  rt::shader_set(shader);
  if (rt::shader_current() < 0) return;  // no effect chosen yet: plain drawing
  int lut = rt::shader_get_sampler_index(shader, "s_lutmap");
  // The colour-depth shader never samples the palette, so its sampler may be absent. Filtering is
  // off because blending two neighbouring entries would give colours that are not in the palette.
  if (lut >= 0) {
    rt::texture_set_stage(lut, global::RFXpal);
    rt::gpu_set_texrepeat_ext(lut, false);
    rt::gpu_set_texfilter_ext(lut, false);
  }
  int dith = rt::shader_get_sampler_index(shader, "s_dithmap");
  if (dith >= 0) {
    rt::texture_set_stage(dith, global::RFXdith);
    // Must repeat: the lookup runs past 1 as soon as the picture has more cells than the pattern
    // has texels. In a pattern 8 wide, cell 20 reads at 20.5 / 8, which wraps to texel 4.
    rt::gpu_set_texrepeat_ext(dith, true);
    rt::gpu_set_texfilter_ext(dith, false);
  }
  // Textures here are never mipmapped, so only filtering needs switching off.
  rt::gpu_set_texfilter(false);
  set_f(shader, "u_Gamma", global::RFXGamma);
  set_f(shader, "PixelScale", global::RFXPixelScale[0], global::RFXPixelScale[1]);
  // Sets how many dither cells span the picture: w = 320 with a PixelScale of 2 gives 160 across.
  set_f(shader, "screensize", w, h);
  set_f(shader, "dspread", global::RFXspread);
  set_f(shader, "cdepth", global::RFXcdepth);
  set_f(shader, "u_SSAA", global::RFXSSAA);
}

void RFX_draw_sprite(int sprite, double frame, double x, double y, double xscale, double yscale, double angle,
                     int colour, double alpha) {
  if (!global::RFXenabled) return;
  // Passes the sprite's own size without xscale and yscale, so the dither cells grow with the
  // sprite when it is drawn larger.
  RFX_set_shader(rt::sprite_get_width(sprite), rt::sprite_get_height(sprite));
  rt::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, colour, alpha);
  rt::shader_reset();
}

// Unlike RFX_draw_sprite, this measures the dither on the scaled size: a surface 400 wide drawn at
// xscale 2 counts as 800, which keeps the dither cells the same size on the target.
void RFX_draw_surface(int surf, double x, double y, double xscale, double yscale, double angle, int colour,
                      double alpha) {
  // Surfaces are never mipmapped here, so there is no mipmapping to switch off and restore.
  if (global::RFXenabled)
    RFX_set_shader(rt::surface_get_width(surf) * xscale, rt::surface_get_height(surf) * yscale);
  rt::draw_surface_ext(surf, x, y, xscale, yscale, angle, colour, alpha);
  if (global::RFXenabled) rt::shader_reset();
}

void RFX_apply_screen() {
  if (!global::RFXenabled) return;
  // The dither follows the GUI size being drawn to, whatever the size of the application surface.
  RFX_set_shader(kUiWidth, kUiHeight);
  rt::draw_surface_stretched_ext(rt::application_surface(), 0, 0, kUiWidth, kUiHeight, 0xFFFFFF, 1);
  rt::shader_reset();
}

// ---- oShaderTest ----

void oShaderTest::on_create() {
  BounceFrame = 0;
  // The resting height. on_step works y out from it afresh each time, so a change made to y
  // elsewhere lasts only until the next step.
  BaseY = y;
  if (sprite_index < 0) sprite_index = sShaderTest;
}

void oShaderTest::on_step() {
  // A sine whose height shrinks to a third, a fifth... with each quarter wave, at rest after 20 steps.
  y = BaseY + 10 * rt::dsin(BounceFrame) / (2 * std::floor(BounceFrame / 90) + 1);
  // BounceFrame is an angle in degrees. At 45, 90, 135, 180 and 225 the offsets are about 7.07,
  // 3.33, 2.36, 0 and -1.41. The cap of 900 is a multiple of 180, where the sine is zero, so y
  // settles on BaseY.
  BounceFrame = std::min(BounceFrame + 45, 900.0);
  if (input_check_pressed(slot::Confirm)) BounceFrame = 0;
}

void oShaderTest::on_draw() {
  rt::shader_set(shEvilDemonShader);
  draw_self();
  rt::shader_reset();
  // The font is shared drawing state, so the current one is kept and put back after the text.
  int font = rt::draw_get_font();
  rt::draw_set_font(global::FontW97White);
  rt::draw_text_ext(
      16, 16,
      "Check and see if this text is crunched up. If not, you should be good. Hold shift to switch "
      "color modes.",
      13, 256);
  rt::draw_set_font(font);
  // Written on every draw, so a ColorMode set elsewhere does not last while this object is
  // drawing.
  global::ColorMode = rt::keyboard_check(rt::vk::shift) ? 2 : 1;
}

// ---- oNOTHING ----

void oNOTHING::on_step() {
  rt::instance_destroy(this);
}

// ---- oPlayerTest ----

void oPlayerTest::on_create() {
  if (sprite_index < 0) sprite_index = sPlayerTest;
}

void oPlayerTest::on_step() {
  if (rt::keyboard_check(rt::vk::left)) image_angle += 5;
  if (rt::keyboard_check(rt::vk::right)) image_angle -= 5;
  // Steps 4 pixels in a direction. Each held key adds its own step, so W with D covers about 5.66
  // pixels and W with S cancels out. Turning comes first, so the steps use the new angle.
  auto move = [this](double dir) {
    x += rt::lengthdir_x(4, dir);
    y += rt::lengthdir_y(4, dir);
  };
  if (rt::keyboard_check('W')) move(image_angle);
  if (rt::keyboard_check('S')) move(image_angle + 180);
  if (rt::keyboard_check('A')) move(image_angle + 90);
  if (rt::keyboard_check('D')) move(image_angle - 90);
}

// ---- oTestDrawer ----

void oTestDrawer::on_create() {
  // The automatic draw of the application surface is turned off because on_gui puts the composed
  // picture on screen itself.
  rt::World::get().app_surface_auto_draw = false;
  claim_compositor(this);
}

void oTestDrawer::on_post_draw() {
  initialize_ui_surface();
  rt::surface_reset_target();
}

void oTestDrawer::on_gui() {
  // Runs on every GUI draw so that the current Spread reaches the shader; the palette has to be
  // chosen again each time because RFX_init clears it.
  RFX_init(1, rt::sprite_get_texture(spr_DitherPattern, 0), Spread);
  RFX_set_palswap(rt::sprite_get_texture(RFXpalettes_spr, 11));
  RFX_draw_surface(global::UISurface, 0, 0);
  // Changes by 1 per GUI draw while a key is held, and shows from the next draw on. There is no
  // limit: below zero the dither pattern is inverted.
  Spread += (input_check(slot::Up) ? 1 : 0) - (input_check(slot::Down) ? 1 : 0);
  if (rt::platform::window_get_width() != 800 || rt::platform::window_get_height() != 800)
    rt::platform::window_set_size(800, 800);
  rt::show_debug_message(number_text(Spread));
}

// ---- oEventTracker ----

void oEventTracker::on_step() {
  rt::show_debug_message("STEP");
}
void oEventTracker::on_draw() {
  rt::show_debug_message("DRAW");
}
void oEventTracker::on_post_draw() {
  rt::show_debug_message("POST-DRAW");
}

void register_test_objects() {
  rt::shader_register("shEvilDemonShader", "", kEvilDemonFragment);
  // kRetroCommon has to come first, since it declares the uniforms and the retro_ functions that
  // each main uses.
  rt::shader_register("shRFXPalSwap", "", std::string(kRetroCommon) + kPalSwapMain);
  rt::shader_register("shRFXColDepth", "", std::string(kRetroCommon) + kColDepthMain);

  NG_GLOBAL(RFXshader);
  NG_GLOBAL(RFXscale);
  NG_GLOBAL(RFXdith);
  NG_GLOBAL(RFXspread);
  NG_GLOBAL(RFXcdepth);
  NG_GLOBAL(RFXpal);
  NG_GLOBAL(RFXenabled);
  NG_GLOBAL(RFX2wide);
  NG_GLOBAL(RFXPixelScale);
  NG_GLOBAL(RFXGamma);
  NG_GLOBAL(RFXSSAA);

  // An object type added to this kit needs its own line here, as a new global needs one in the
  // list above.
  rt::register_type<oShaderTest>();
  rt::register_type<oNOTHING>();
  rt::register_type<oPlayerTest>();
  rt::register_type<oTestDrawer>();
  rt::register_type<oEventTracker>();
}

}  // namespace game
