// The shared library's drawing and sound, rendered through a real GL context: the sprite outline and the
// refusal sound; and that drawing helpers called with nothing to draw do nothing.
#include "foundation/ui_functions.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "shared_probe.h"

namespace sharedtest {
namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlack = 0;

class Drawing : public Game {
 protected:
  bool want_gl() const override { return true; }
  void SetUp() override {
    Game::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  // A 5x5 sprite with a plus of green pixels around its centre; origin at its centre.
  int plus_sprite() {
    rt::gfx::Image img(5, 5);
    for (auto [x, y] : {std::pair{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}) img.set(x, y, 0xFF00FF00u);
    std::string path = h->save_dir() + "/plus.png";
    EXPECT_TRUE(rt::gfx::save_png(path, img));
    return rt::sprite_add(path, 1, 2, 2);
  }
  std::vector<uint32_t> frame(const std::function<void()>& draw) {
    oSharedProbe* p = probe();
    p->draw = [&] {
      rt::draw_clear(kBlack);
      draw();
    };
    h->run(1);
    rt::instance_destroy(p);
    std::vector<uint32_t> px = rt::gfx::surface_read(rt::application_surface(), w, h2);
    return px;
  }
  int colour(const std::vector<uint32_t>& px, int x, int y) const {
    return static_cast<int>(px.at(static_cast<size_t>(y) * w + x) & 0xFFFFFF);
  }
  int w = 0, h2 = 0;
};

TEST_F(Drawing, TheOutlineIsTheShapeFlatAtTheFourDiagonals) {
  int plus = plus_sprite();
  ASSERT_GE(plus, 0);
  std::vector<uint32_t> px = frame([&] {
    game::draw_outline(kRed, plus, 0, 100, 100);
    rt::draw_sprite(plus, 0, 100, 100);
  });
  ASSERT_EQ(w, 640);
  // The sprite itself on top.
  for (auto [x, y] : {std::pair{100, 99}, {99, 100}, {100, 100}, {101, 100}, {100, 101}})
    EXPECT_EQ(colour(px, x, y), kGreen) << x << "," << y;
  // The plus moved one pixel along each diagonal: the four corners between its arms and the pixels
  // beside its arm tips, in the flat colour.
  for (auto [dx, dy] : {std::pair{-1, -1},
                        {1, -1},
                        {-1, 1},
                        {1, 1},
                        {2, 1},
                        {1, 2},
                        {-2, -1},
                        {-1, -2},
                        {1, -2},
                        {2, -1},
                        {-2, 1},
                        {-1, 2}})
    EXPECT_EQ(colour(px, 100 + dx, 100 + dy), kRed) << dx << "," << dy;
  // Straight beyond the arms and on the far diagonals nothing is painted: the offsets are diagonal
  // and one pixel long.
  for (auto [dx, dy] :
       {std::pair{0, -2}, {0, 2}, {-2, 0}, {2, 0}, {2, 2}, {-2, -2}, {2, -2}, {-2, 2}, {3, 1}})
    EXPECT_EQ(colour(px, 100 + dx, 100 + dy), kBlack) << dx << "," << dy;
  EXPECT_EQ(rt::shader_current(), -1) << "the default shader is back";
}

TEST_F(Drawing, TheCallersOutlineUsesItsSpriteFrameAndPlace) {
  int plus = plus_sprite();
  oSharedProbe* p = probe();
  p->sprite_index = plus;
  p->x = 50;
  p->y = 60;
  p->draw = [&] {
    rt::draw_clear(kBlack);
    game::draw_outline(kRed);
  };
  h->run(1);
  std::vector<uint32_t> px = rt::gfx::surface_read(rt::application_surface(), w, h2);
  EXPECT_EQ(colour(px, 51, 61), kRed);
  EXPECT_EQ(colour(px, 49, 59), kRed);
  EXPECT_EQ(colour(px, 50, 59), kRed);
  EXPECT_EQ(colour(px, 50, 60), kBlack) << "no diagonal neighbour of the centre is in the plus";
  EXPECT_EQ(colour(px, 52, 62), kBlack);
  // Without a caller or a sprite there is nothing to outline.
  game::draw_outline(kRed);
  game::draw_outline(kRed, -1, 0, 10, 10);
}

TEST_F(Drawing, ErrorPlaysTheRefusalSound) {
  int sfx = rt::audio_get_index("sfxError");
  ASSERT_GE(sfx, 0);
  EXPECT_FALSE(rt::audio_is_playing(sfx));
  game::error();
  EXPECT_TRUE(rt::audio_is_playing(sfx));
}

}  // namespace
}  // namespace sharedtest
