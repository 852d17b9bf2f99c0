// The clear border of a frame is left off its sheet: drawn in every way the game draws sprites, a cropped
// frame gives the pixels of the whole frame, and the sheet holds only the frames' crop boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "gfx_fixture.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/stats.h"

using namespace gfxtest;
using rt::gfx::Image;

namespace {

constexpr uint32_t kRed = 0xFF0000FFu, kHalfGreen = 0x8000FF00u, kBlue = 0xFFFF0000u;

// A w x h picture, clear but for a block at (x0, y0) to (x1, y1) inclusive: opaque red inside a
// see-through green rim, with a blue pixel at its top-left corner so that mirroring shows.
Image bordered(int w, int h, int x0, int y0, int x1, int y1) {
  Image img(w, h, 0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      img.at(x, y) = (x == x0 || x == x1 || y == y0 || y == y1) ? kHalfGreen : kRed;
  img.at(x0, y0) = kBlue;
  return img;
}

// A fragment stage that paints where the picture is clear too: a crop that left pixels undrawn shows.
constexpr const char* kPaintsClear = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  vec4 t = texture(u_BaseTexture, v_TexCoord);
  out_Colour = vec4(t.rgb, 1.0) * 0.75 + vec4(0.1, 0.2, 0.25, 0.25);
}
)";

// Unturned, a sample that falls exactly on the edge between two texels (a half-pixel position at scale 1)
// may take either of them, whatever the sheet: the poses stay clear of that.
struct Pose {
  const char* what;
  double x, y, xs, ys, angle;
  bool linear;
};

const Pose kPoses[] = {
    {"in place", 40, 30, 1, 1, 0, false},
    {"scaled and filtered", 35.5, 20.25, 1.5, 1.25, 0, true},
    {"mirrored", 150, 40, -1, 1, 0, false},
    {"turned and filtered", 90, 110, 1, -1.25, 30, true},
};

// The frame drawn as a primitive on its own texture (the whole frame), with the corners draw_sprite_ext
// gives it: the picture the sheet's crop must not change.
void draw_whole(int spr, int frame, const Pose& p, double xo, double yo, int w, int h, double alpha) {
  const double x0 = -xo * p.xs, y0 = -yo * p.ys, x1 = (-xo + w) * p.xs, y1 = (-yo + h) * p.ys;
  const double r = p.angle * 3.14159265358979323846 / 180.0, cs = std::cos(r), sn = std::sin(r);
  auto corner = [&](double dx, double dy, double u, double v) {
    const double px = p.angle == 0 ? p.x + dx : p.x + dx * cs + dy * sn;
    const double py = p.angle == 0 ? p.y + dy : p.y - dx * sn + dy * cs;
    rt::draw_vertex_texture_colour(px, py, u, v, 0xFFFFFF, alpha);
  };
  rt::draw_primitive_begin_texture(rt::pr_trianglelist, rt::sprite_get_texture(spr, frame));
  corner(x0, y0, 0, 0), corner(x1, y0, 1, 0), corner(x1, y1, 1, 1);
  corner(x0, y0, 0, 0), corner(x1, y1, 1, 1), corner(x0, y1, 0, 1);
  rt::draw_primitive_end();
}

class SpriteCrop : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    // A sheet whose frames leave clear borders of their own sizes, and a picture of one frame.
    sheet = make_sprite(
        harness->save_dir(), "sCropSheet",
        {bordered(96, 80, 30, 20, 60, 50), bordered(96, 80, 0, 10, 40, 79), bordered(96, 80, 70, 0, 95, 30)},
        20, 15);
    single = make_sprite(harness->save_dir(), "sCropSingle", {bordered(120, 90, 10, 25, 100, 60)}, 60, 45);
    ASSERT_GE(sheet, 0);
    ASSERT_GE(single, 0);
    paints_clear = rt::shader_register("shGfxTestPaintsClear", "", kPaintsClear);
    ASSERT_TRUE(rt::shader_is_compiled(paints_clear));
    // Their sheets are made by a first draw, before anything reads their pixels (which keeps a sheet whole).
    draw_frame([&] {
      rt::draw_sprite(sheet, 0, 0, 0);
      rt::draw_sprite(single, 0, 0, 0);
    });
  }
  // The application surface after one frame drawn by paint over a known background.
  Pixels painted(const std::function<void()>& paint, bool linear) {
    draw_frame([&] {
      rt::draw_clear(0x204060);
      rt::gpu_set_texfilter(linear);
      paint();
      rt::gpu_set_texfilter(false);
    });
    return app();
  }
  static int differing(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.px.size(), b.px.size());
    int n = 0;
    for (size_t i = 0; i < a.px.size() && i < b.px.size(); ++i) n += a.px[i] != b.px[i];
    return n;
  }
  int sheet = -1, single = -1, paints_clear = -1;
};

TEST_F(SpriteCrop, ACroppedFrameGivesThePixelsOfTheWholeFrameInEveryPoseShaderAndBlend) {
  struct State {
    const char* what;
    std::function<void()> set, reset;
  };
  const State states[] = {
      {"normal blending", [] {}, [] {}},
      {"additive blending", [] { rt::gpu_set_blendmode(rt::bm_add); },
       [] { rt::gpu_set_blendmode(rt::bm_normal); }},
      {"blending off", [] { rt::gpu_set_blendenable(false); }, [] { rt::gpu_set_blendenable(true); }},
      {"a shader that paints clear pixels", [&] { rt::shader_set(paints_clear); },
       [] { rt::shader_reset(); }},
  };
  struct Frame {
    int sprite, frame, w, h;
    double xo, yo;
  };
  const Frame frames[] = {{sheet, 0, 96, 80, 20, 15},
                          {sheet, 1, 96, 80, 20, 15},
                          {sheet, 2, 96, 80, 20, 15},
                          {single, 0, 120, 90, 60, 45}};
  for (const State& st : states)
    for (const Pose& p : kPoses)
      for (const Frame& f : frames) {
        Pixels want = painted(
            [&] {
              st.set();
              draw_whole(f.sprite, f.frame, p, f.xo, f.yo, f.w, f.h, 0.8);
              st.reset();
            },
            p.linear);
        Pixels got = painted(
            [&] {
              st.set();
              rt::draw_sprite_ext(f.sprite, f.frame, p.x, p.y, p.xs, p.ys, p.angle, 0xFFFFFF, 0.8);
              st.reset();
            },
            p.linear);
        EXPECT_EQ(differing(want, got), 0)
            << st.what << ", " << p.what << ", sprite " << f.sprite << " frame " << f.frame;
      }
}

TEST_F(SpriteCrop, PartsTilesFreeCornersAndStretchesOfACroppedFrameDrawAsTheWholeFrame) {
  // Each way of drawing, against the same way on a copy of the frame kept whole on its sheet by two
  // corner pixels that are all but clear.
  struct Way {
    const char* what;
    std::function<void(int spr)> draw;
  };
  const Way ways[] = {
      {"a part across the crop's edge", [](int s) { rt::draw_sprite_part(s, 0, 5, 5, 80, 60, 30.5, 20); }},
      {"a part outside the crop", [](int s) { rt::draw_sprite_part(s, 0, 0, 0, 8, 8, 10, 10); }},
      {"stretched", [](int s) { rt::draw_sprite_stretched(s, 0, 7, 9, 200, 133); }},
      {"tiled", [](int s) { rt::draw_sprite_tiled(s, 0, 13, 7); }},
      {"four free corners", [](int s) { rt::draw_sprite_pos(s, 0, 20, 10, 230, 30, 210, 170, 5, 150, 1); }},
      {"general, with corner colours",
       [](int s) {
         rt::draw_sprite_general(s, 0, 0, 0, 120, 90, 40, 30, 1, 1, 0, 0xFFFFFF, 0xFF8080, 0x80FF80, 0x8080FF,
                                 1);
       }},
  };
  Image full = bordered(120, 90, 10, 25, 100, 60);
  Image marked = full;
  marked.at(0, 0) = marked.at(119, 89) = 0x01000000u;  // next to nothing, but not clear: nothing is cropped
  int whole = make_sprite(harness->save_dir(), "sCropWhole", {marked}, 60, 45);
  int cropped = make_sprite(harness->save_dir(), "sCropMarkless", {full}, 60, 45);
  ASSERT_GE(whole, 0);
  for (bool through_shader : {false, true})
    for (const Way& w : ways) {
      Pixels got[2];
      for (int k = 0; k < 2; ++k)
        got[k] = painted(
            [&] {
              if (through_shader) rt::shader_set(paints_clear);
              w.draw(k == 0 ? whole : cropped);
              rt::shader_reset();
            },
            true);
      // The marks may show (alpha 1/255 over the background) wherever the way puts them.
      int differ = 0;
      for (size_t i = 0; i < got[0].px.size(); ++i) {
        const uint32_t a = got[0].px[i], b = got[1].px[i];
        for (int c = 0; c < 32; c += 8)
          differ += std::abs(static_cast<int>((a >> c) & 255) - static_cast<int>((b >> c) & 255)) > 1;
      }
      EXPECT_EQ(differ, 0) << w.what << (through_shader ? ", through a shader" : "");
    }
}

TEST_F(SpriteCrop, ASheetHoldsOnlyItsFramesCropBoxesAndAFontsFramesStayWhole) {
  const size_t before = rt::gfx::sprite_texture_bytes();
  // Eight 256x256 frames, each showing a 20x20 block: the whole sheet would take 2 MiB.
  std::vector<Image> frames;
  for (int k = 0; k < 8; ++k)
    frames.push_back(bordered(256, 256, 10 + 25 * k, 200 - 20 * k, 29 + 25 * k, 219 - 20 * k));
  int spr = make_sprite(harness->save_dir(), "sCropEight", frames);
  draw_frame([&] {
    for (int k = 0; k < 8; ++k) rt::draw_sprite(spr, k, 0, 0);
  });
  const size_t sheet = rt::gfx::sprite_texture_bytes() - before;
  EXPECT_GT(sheet, 8u * 20 * 20 * 4);
  EXPECT_LT(sheet, 8u * 40 * 40 * 4) << "the crop boxes and their edges, not the frames";
  for (int k = 0; k < 8; ++k) {
    Pixels p = painted([&] { rt::draw_sprite(spr, k, 0, 0); }, false);
    EXPECT_EQ(p.colour(10 + 25 * k, 200 - 20 * k), 0xFF0000) << "frame " << k << ": its blue corner";
    EXPECT_EQ(p.colour(15 + 25 * k, 205 - 20 * k), 0x0000FF) << "frame " << k << ": its red middle";
    EXPECT_EQ(p.colour(9 + 25 * k, 200 - 20 * k), 0x204060) << "frame " << k << ": the clear border";
  }
  // A sprite whose pixels the game reads (as a font does) keeps its frames whole on its sheet.
  int read = make_sprite(harness->save_dir(), "sCropRead", {frames[0], frames[1]});
  ASSERT_NE(rt::sprite_frame_pixels(read, 0), nullptr);
  const size_t at = rt::gfx::sprite_texture_bytes();
  draw_frame([&] { rt::draw_sprite(read, 0, 0, 0); });
  EXPECT_GE(rt::gfx::sprite_texture_bytes() - at, 2u * 256 * 256 * 4);
}

}  // namespace
