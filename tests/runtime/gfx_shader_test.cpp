// Shaders by name: set and reset, uniforms by name (float to vec4, arrays), samplers on their own
// texture stages with repeat, a source that does not build, and asset names that resolve to shaders.
#include "gfx_fixture.h"
#include "runtime/assets.h"
#include "runtime/gfx/shader.h"
#include "runtime/log.h"

using namespace gfxtest;

namespace {

const char* kSolid = R"(
uniform vec4 u_Colour;
out vec4 out_Colour;
void main() { out_Colour = u_Colour; }
)";

// Colour channels from uniforms of every size and from an array.
const char* kParts = R"(
uniform float u_Red;
uniform vec2 u_Green;
uniform vec3 u_Blue;
uniform float u_Levels[3];
in vec2 v_TexCoord;
out vec4 out_Colour;
void main() {
  if (v_TexCoord.x < 0.5) out_Colour = vec4(u_Red, u_Green.y, u_Blue.z, 1.0);
  else out_Colour = vec4(u_Levels[0], u_Levels[1], u_Levels[2], 1.0);
}
)";

// The base texture's red channel (0 to 1) picks an entry of a palette on stage 1, read one turn
// past its end, so only a repeating sampler finds it.
const char* kLookup = R"(
uniform sampler2D u_BaseTexture;
uniform sampler2D u_Palette;
in vec2 v_TexCoord;
in vec4 v_Colour;
out vec4 out_Colour;
void main() {
  float index = texture(u_BaseTexture, v_TexCoord).r;
  out_Colour = texture(u_Palette, vec2(index + 0.125 + 1.0, 0.5));
}
)";

}  // namespace

TEST_F(DrawTest, ShaderSetByNameWithUniformsThenReset) {
  int solid = rt::shader_register("shGfxTestSolid", "", kSolid);
  ASSERT_EQ(rt::shader_find("shGfxTestSolid"), solid);
  ASSERT_TRUE(rt::shader_is_compiled(solid));
  int u = rt::shader_get_uniform(solid, "u_Colour");
  ASSERT_GE(u, 0);
  EXPECT_EQ(rt::shader_get_uniform(solid, "u_Nothing"), -1);
  draw_frame([&] {
    rt::draw_set_colour(0xFFFFFF);
    rt::shader_set(solid);
    EXPECT_EQ(rt::shader_current(), solid);
    rt::shader_set_uniform_f(u, 0, 1, 0, 1);
    rt::draw_rectangle(0, 0, 9, 9, false);
    rt::shader_set_uniform_f(u, 0, 0, 1, 1);  // a new value ends the batch drawn with the old one
    rt::draw_rectangle(10, 0, 19, 9, false);
    rt::shader_set_uniform_f(-1, 1);  // an unknown uniform changes nothing
    rt::shader_reset();
    EXPECT_EQ(rt::shader_current(), -1);
    rt::draw_rectangle(20, 0, 29, 9, false);
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(5, 5), 0x00FF00);
  EXPECT_EQ(p.colour(15, 5), 0xFF0000);
  EXPECT_EQ(p.colour(25, 5), 0xFFFFFF);
}

TEST_F(DrawTest, UniformsOfEverySize) {
  int sh = rt::shader_register("shGfxTestParts", "", kParts);
  ASSERT_TRUE(rt::shader_is_compiled(sh));
  int tex = make_sprite(harness->save_dir(), "white",
                        {image(2, 1, [](int, int) { return rt::gfx::rgba(0xFFFFFF); })});
  draw_frame([&] {
    rt::shader_set(sh);
    rt::shader_set_uniform_f(rt::shader_get_uniform(sh, "u_Red"), 1);
    rt::shader_set_uniform_f(rt::shader_get_uniform(sh, "u_Green"), 0, 0.5);
    rt::shader_set_uniform_f(rt::shader_get_uniform(sh, "u_Blue"), 0, 0, 1);
    rt::shader_set_uniform_f_array(rt::shader_get_uniform(sh, "u_Levels"), {0, 1, 0});
    rt::draw_sprite_stretched(tex, 0, 0, 0, 20, 10);
    rt::shader_reset();
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(2, 2) & 255, 255);
  EXPECT_NEAR((p.colour(2, 2) >> 8) & 255, 128, 1);
  EXPECT_EQ(p.colour(2, 2) >> 16, 255);
  EXPECT_EQ(p.colour(17, 2), 0x00FF00);
}

TEST_F(DrawTest, SamplerStageWithItsOwnRepeat) {
  int sh = rt::shader_register("shGfxTestLookup", "", kLookup);
  ASSERT_TRUE(rt::shader_is_compiled(sh));
  int stage = rt::shader_get_sampler_index(sh, "u_Palette");
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(rt::shader_get_sampler_index(sh, "u_BaseTexture"), 0);
  EXPECT_EQ(rt::shader_get_sampler_index(sh, "u_None"), -1);
  const int colours[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
  int palette = make_sprite(harness->save_dir(), "palette",
                            {image(4, 1, [&](int x, int) { return rt::gfx::rgba(colours[x]); })});
  // Red 0.5 looks up 1.625: with repeat the third entry (blue), clamped the last (white).
  int index = make_sprite(harness->save_dir(), "index",
                          {image(1, 1, [](int, int) { return rt::gfx::rgba(0x000080); })});
  auto draw = [&](bool repeat) {
    draw_frame([&] {
      rt::shader_set(sh);
      rt::texture_set_stage(stage, rt::sprite_get_texture(palette, 0));
      rt::gpu_set_texrepeat_ext(stage, repeat);
      rt::draw_sprite_stretched(index, 0, 0, 0, 4, 4);
      rt::gpu_set_texrepeat_ext(stage, false);
      rt::shader_reset();
    });
    return app().colour(1, 1);
  };
  EXPECT_EQ(draw(true), 0xFF0000) << "the lookup reaches past 1 and wraps";
  EXPECT_EQ(draw(false), 0xFFFFFF) << "clamped to the last entry";
}

// A shader marked as leaving out clear texels leaves them out however it is drawn: the picture's clear band
// is white at alpha 0, over a green ground, and a blue sheet follows at a farther depth. Wherever a clear
// texel were drawn after all (a shortcut through another shader), the ground or the sheet would show it.
TEST_F(DrawTest, AShaderThatLeavesOutClearTexelsLeavesThemOutWhereverItMatters) {
  int sh = rt::shader_register("shGfxTestCutout", "", std::string(R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  vec4 texel = texture(u_BaseTexture, v_TexCoord);
  if (texel.a < 0.5 / 255.0) discard;
  out_Colour = texel * v_Colour;
}
)"));
  rt::shader_set_discards_clear(sh);
  rt::shader_set_texel_times_colour(sh);
  ASSERT_TRUE(rt::shader_is_compiled(sh));
  // Opaque red with a clear white band down the middle (within its crop box: the picture is drawn whole).
  int banded = make_sprite(harness->save_dir(), "banded", {image(8, 8, [](int x, int) {
                             return x >= 3 && x < 6 ? rt::gfx::rgba(0xFFFFFF, 0) : rt::gfx::rgba(0x0000FF);
                           })});
  struct Case {
    const char* what;
    bool additive;  // one and one: a clear white texel drawn would add white
    bool depth;
    int band;  // the colour the clear band must leave
  };
  const Case cases[] = {
      {"normal blending, depth written: the sheet shows through the band", false, true, 0xFF0000},
      {"normal blending, no depth: the ground stays", false, false, 0x00FF00},
      {"added, no depth: the clear white adds nothing", true, false, 0x00FF00},
      {"added, depth written: the sheet shows through the band", true, true, 0xFF0000},
  };
  for (const Case& k : cases) {
    draw_frame([&] {
      rt::draw_clear(0x00FF00);
      rt::gpu_set_ztestenable(k.depth);
      rt::gpu_set_zwriteenable(k.depth);
      if (k.additive) rt::gpu_set_blendmode_ext(rt::bm_one, rt::bm_one);
      rt::shader_set(sh);
      rt::gpu_set_depth(-10);
      rt::draw_sprite_stretched(banded, 0, 0, 0, 16, 16);
      rt::shader_reset();
      rt::gpu_set_blendmode(rt::bm_normal);
      if (k.depth) {
        rt::gpu_set_depth(10);
        rt::draw_set_colour(0xFF0000);
        rt::draw_rectangle(0, 0, 16, 16, false);
        rt::draw_set_colour(0xFFFFFF);
      }
      rt::gpu_reset_depth();
      rt::gpu_set_ztestenable(false);
      rt::gpu_set_zwriteenable(false);
    });
    Pixels p = app();
    EXPECT_EQ(p.colour(8, 8), k.band) << k.what;
    EXPECT_EQ(p.colour(2, 8), k.additive ? 0x00FFFF : 0x0000FF) << k.what;
  }
}

TEST_F(DrawTest, ASourceThatDoesNotBuildDrawsWithTheDefault) {
  rt::clear_logs();
  int bad = rt::shader_register("shGfxTestBroken", "",
                                "out vec4 out_Colour; void main() { out_Colour = nonsense; }");
  EXPECT_FALSE(rt::shader_is_compiled(bad));
  bool logged = false;
  for (const std::string& l : rt::debug_lines())
    logged = logged || l.find("shGfxTestBroken") != std::string::npos;
  EXPECT_TRUE(logged);
  draw_frame([&] {
    rt::shader_set(bad);
    rt::draw_set_colour(0x0000FF);
    rt::draw_rectangle(0, 0, 3, 3, false);
    rt::shader_reset();
  });
  EXPECT_EQ(app().colour(1, 1), 0x0000FF);
  // Every shader the game registered builds on this GPU.
  for (int k = 0; k < rt::shader_count(); ++k) {
    if (k == bad) continue;
    EXPECT_TRUE(rt::shader_is_compiled(k)) << rt::shader_get_name(k);
  }
}

TEST_F(NullDrawTest, ShaderNamesResolveAndMissingOnesAreReported) {
  int solid = rt::shader_register("shGfxTestSolid", "", kSolid);
  static const rt::ShaderRef known{"shGfxTestSolid"};
  static const rt::ShaderRef later{"shGfxTestRegisteredLater"};
  EXPECT_EQ(known.id(), solid);
  EXPECT_EQ(later.id(), -1);
  auto missing = rt::assets::missing_refs();
  EXPECT_NE(std::find(missing.begin(), missing.end(), "shader shGfxTestRegisteredLater"), missing.end());
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "shader shGfxTestSolid"), missing.end());
  // Registering the name resolves the reference (and leaves no unknown name behind for other tests).
  int registered = rt::shader_register("shGfxTestRegisteredLater", "", kSolid);
  EXPECT_EQ(later.id(), registered);
  missing = rt::assets::missing_refs();
  EXPECT_EQ(std::find(missing.begin(), missing.end(), "shader shGfxTestRegisteredLater"), missing.end());
  EXPECT_TRUE(rt::shader_is_compiled(solid)) << "without a GPU a registered shader counts as built";
  EXPECT_GE(rt::shader_get_uniform(solid, "u_Colour"), 0) << "uniforms are known from the source";
  rt::shader_set(known);
  EXPECT_EQ(rt::shader_current(), solid);
  rt::shader_reset();
  EXPECT_EQ(rt::shader_find("shDefault"), 0) << "the default shader comes first, whoever registers early";
  EXPECT_EQ(rt::shader_register("shDefault", "", kSolid), 0);
  EXPECT_EQ(rt::shader_get_uniform(0, "u_Colour"), -1) << "and cannot be replaced";
}
