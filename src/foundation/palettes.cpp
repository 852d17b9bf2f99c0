// The palette table's copies, the recolour and key-green shaders, replace_color and the two palette
// objects.
#include "foundation/palettes.h"

#include <string>

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::ShaderRef shRecolor{"shRecolor"};
const rt::SpriteRef sPaletteSwapTest{"sPaletteSwapTest"};

// Each texel whose colour lies within "range" steps (of 255) of a match colour in every channel takes the
// paired replacement, keeping its alpha; the first match wins, so a row that reuses a colour is safe.
// Every other texel is left as it is. Then the vertex colour multiplies, as in the default shader.
const char* kRecolorFragment = R"(
uniform sampler2D u_BaseTexture;
uniform float range;
uniform vec3 colorMatch_A;
uniform vec3 colorMatch_B;
uniform vec3 colorMatch_C;
uniform vec3 colorMatch_D;
uniform vec3 colorReplace_A;
uniform vec3 colorReplace_B;
uniform vec3 colorReplace_C;
uniform vec3 colorReplace_D;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;

bool matches(vec3 texel, vec3 target) {
  vec3 d = abs(texel - target) * 255.0;
  return max(d.r, max(d.g, d.b)) < range + 0.5;
}

void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  vec3 c = texel.rgb;
  if (matches(c, colorMatch_A)) c = colorReplace_A;
  else if (matches(c, colorMatch_B)) c = colorReplace_B;
  else if (matches(c, colorMatch_C)) c = colorReplace_C;
  else if (matches(c, colorMatch_D)) c = colorReplace_D;
  out_Colour = vec4(c, texel.a) * v_Colour;
}
)";

// The key-green test both highlight shaders make: is_key_green(texel) holds for a texel that shows and
// strays from key green by at most the tolerance in every channel.
const char* kKeyGreenTest = R"(
bool is_key_green(vec4 texel) {
  vec3 d = abs(texel.rgb - vec3(0.0, 1.0, 0.0));
  return texel.a > 0.0 && max(d.r, max(d.g, d.b)) <= 48.0 / 255.0;
}
)";

// Key-green texels come out white (in the vertex colour); every other texel is left out, so drawing a
// picture through it over its recoloured copy turns only the highlights white.
const std::string kGreenToWhiteFragment = std::string(R"(
uniform sampler2D u_BaseTexture;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;
)") + kKeyGreenTest + R"(
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  if (!is_key_green(texel)) discard;
  out_Colour = vec4(v_Colour.rgb, texel.a * v_Colour.a);
}
)";

// The darkness sprite (the base texture) with the highlight pass's test made on the world image: a
// key-green world pixel comes out white and opaque, as the highlight drawn over the darkness would.
const std::string kDarknessHighlightsFragment = std::string(R"(
uniform sampler2D u_BaseTexture;
uniform sampler2D u_World;
uniform vec2 u_WorldSize;
in vec2 v_TexCoord;
in vec4 v_Colour;
in vec3 v_WorldPos;
out vec4 out_Colour;
)") + kKeyGreenTest + R"(
void main() {
  vec4 world = texture(u_World, v_WorldPos.xy / u_WorldSize);
  if (is_key_green(world)) {
    out_Colour = vec4(1.0, 1.0, 1.0, world.a);
  } else {
    out_Colour = texture(u_BaseTexture, v_TexCoord) * v_Colour;
  }
}
)";

const rt::ShaderRef shDarknessHighlights{"shDarknessHighlights"};

void set_colour_uniform(int shader, const char* name, int colour) {
  int u = rt::shader_get_uniform(shader, name);
  if (u < 0) return;
  rt::shader_set_uniform_f(u, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                           ((colour >> 16) & 0xFF) / 255.0);
}

}  // namespace

std::vector<std::vector<int>> palette_copy(int first_rows, std::initializer_list<int> extra_rows) {
  std::vector<std::vector<int>> out;
  for (int r = 0; r < first_rows && r < kPaletteRows; ++r)
    out.emplace_back(kPalettes[static_cast<size_t>(r)].begin(), kPalettes[static_cast<size_t>(r)].end());
  for (int r : extra_rows)
    if (r >= 0 && r < kPaletteRows)
      out.emplace_back(kPalettes[static_cast<size_t>(r)].begin(), kPalettes[static_cast<size_t>(r)].end());
  return out;
}

void replace_color(int match1, int match2, int match3, int match4, int replace1, int replace2, int replace3,
                   int replace4) {
  int shader = rt::shader_current();
  if (shader < 0) return;
  int range = rt::shader_get_uniform(shader, "range");
  if (range >= 0) rt::shader_set_uniform_f(range, 1.0);
  set_colour_uniform(shader, "colorMatch_A", match1);
  set_colour_uniform(shader, "colorMatch_B", match2);
  set_colour_uniform(shader, "colorMatch_C", match3);
  set_colour_uniform(shader, "colorMatch_D", match4);
  set_colour_uniform(shader, "colorReplace_A", replace1);
  set_colour_uniform(shader, "colorReplace_B", replace2);
  set_colour_uniform(shader, "colorReplace_C", replace3);
  set_colour_uniform(shader, "colorReplace_D", replace4);
}

void set_recolour(const PaletteRow& row) {
  rt::shader_set(shRecolor);
  const PaletteRow& b = kBaseColours;
  replace_color(b[0], b[1], b[2], b[3], row[0], row[1], row[2], row[3]);
}

// ---- oScreenRecolorer ----

void oScreenRecolorer::on_create() {
  Palettes = palette_copy(16, {19});
}

void oScreenRecolorer::on_pre_draw() {
  rt::shader_reset();
}

void oScreenRecolorer::on_gui_begin() {
  // A row outside the table (or a short one) leaves the base colours as they are.
  PaletteRow row = kBaseColours;
  if (CurrentPalette >= 0 && CurrentPalette < static_cast<int>(Palettes.size())) {
    const std::vector<int>& r = Palettes[static_cast<size_t>(CurrentPalette)];
    for (size_t k = 0; k < row.size() && k < r.size(); ++k) row[k] = r[k];
  }
  set_recolour(row);
  int app = rt::application_surface();
  if (rt::surface_exists(app)) rt::draw_surface(app, 0, 0);
}

// ---- oPalleteSwapTest ----

void oPalleteSwapTest::on_create() {
  if (sprite_index < 0) sprite_index = sPaletteSwapTest;
}

void oPalleteSwapTest::on_draw() {
  rt::shader_set(shRecolor);
  // Only one pair is named; the other three map black onto black, which changes nothing.
  replace_color(rgb(0x88C070), 0, 0, 0, rgb(0xFCA18B), 0, 0, 0);
  draw_self();
  rt::shader_reset();
}

bool draw_darkness_with_highlights(int sprite, double frame, double x, double y, double scale, double alpha) {
  const int app = rt::application_surface(), target = rt::surface_get_target();
  const int w = rt::surface_get_width(target), h = rt::surface_get_height(target);
  if (target < 0 || target == app || !rt::surface_exists(app) || !rt::surface_is_opaque(app) ||
      rt::surface_get_width(app) != w || rt::surface_get_height(app) != h)
    return false;
  // The highlight pass is drawn whole-heartedly at the drawing alpha, with the default shader and blending.
  if (rt::draw_get_alpha() < 1 || rt::shader_current() != -1 || rt::gpu_get_blendmode() != rt::bm_normal ||
      scale <= 0)
    return false;
  const double left = x - rt::sprite_get_xoffset(sprite) * scale,
               top = y - rt::sprite_get_yoffset(sprite) * scale;
  if (left > 0 || top > 0 || left + rt::sprite_get_width(sprite) * scale < w ||
      top + rt::sprite_get_height(sprite) * scale < h)
    return false;
  rt::shader_set(shDarknessHighlights);
  rt::texture_set_stage(rt::shader_get_sampler_index(shDarknessHighlights, "u_World"),
                        rt::surface_get_texture(app));
  rt::shader_set_uniform_f(rt::shader_get_uniform(shDarknessHighlights, "u_WorldSize"), w, h);
  rt::draw_sprite_ext(sprite, frame, x, y, scale, scale, 0, rt::c_white, alpha);
  rt::shader_reset();
  return true;
}

void register_palette_types() {
  rt::shader_register("shRecolor", "", kRecolorFragment);
  rt::shader_register("shGreenToWhite", "", kGreenToWhiteFragment);
  rt::shader_register("shDarknessHighlights", "", kDarknessHighlightsFragment);
  rt::register_type<oScreenRecolorer>();
  rt::register_type<oPalleteSwapTest>();
}

}  // namespace game
