// The imported death picture rendered through a real GL context: black, a one-pixel dark-red outline of
// frame 1 around the red-tinted frame 0.
#include <gtest/gtest.h>

#include "addon_folders.h"
#include "dialogue/addons/import_media.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprites.h"
#include "runtime/instance.h"
#include "screen_reader.h"

namespace addontest {
namespace {

// Puts the death picture on screen through a bare object whose GUI event calls the game's drawing
// function, then samples single pixels of the grabbed frame. The world draw event is left empty,
// so the picture comes from the GUI pass alone. The two frames differ in shape, which lets the
// samples tell which frame makes the outline and which the inside.
class oDeathscreenProbe : public rt::Instance {
  NG_OBJECT(oDeathscreenProbe, rt::Instance)
  int picture = -1;
  void on_draw() override {}
  void on_gui() override { game::draw_imported_deathscreen(picture); }
};

class Deathscreen : public AddonFolders {
 protected:
  bool want_gl() const override { return true; }
};

TEST_F(Deathscreen, ARedTintedPictureInADarkRedOutlineOnBlack) {
  rt::register_type<oDeathscreenProbe>();
  launch();
  ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  // Frame 0 a white 40 x 40 square; frame 1, the outline's shape, a 40 x 20 bar along its top.
  rt::gfx::Image square(40, 40, rt::gfx::rgba(0xFFFFFF)), bar(40, 40);
  bar.fill_rect(0, 0, 40, 20, rt::gfx::rgba(0xFFFFFF));
  int picture = rt::sprite_create_from_images("death", {square, bar}, 0, 0);
  auto* p = rt::instance_create_depth<oDeathscreenProbe>(0, 0, 0);
  p->picture = picture;
  game_->run(2);
  testkit::Screen s = testkit::grab("imported_deathscreen.png");
  // Red sits in the lowest byte: the tint is red 232, green 20, blue 20, and the outline is red 40
  // alone.
  const int tint = 232 | 20 << 8 | 20 << 16, outline = 40;
  // Channels are compared one by one, since a single step of blue would change the whole number by
  // 65536.
  auto near = [](int got, int want) {
    for (int shift : {0, 8, 16})
      if (std::abs((got >> shift & 255) - (want >> shift & 255)) > 3) return false;
    return true;
  };
  struct Case {
    int x, y, colour;
    const char* where;
  };
  // The picture covers x 320 to 359 and y 180 to 219, and the bar only y 180 to 199. The outline
  // therefore shows at x 319 and 360 beside the bar, but not at y 210.
  const Case cases[] = {
      {100, 100, 0, "the black screen"},
      {340, 200, tint, "inside the picture"},
      {320, 180, tint, "its top-left pixel"},
      {340, 179, outline, "the outline above"},
      {319, 190, outline, "the outline left of the bar"},
      {360, 190, outline, "the outline right of the bar"},
      {319, 210, 0, "no outline beside the square's lower half: the outline follows frame 1"},
      {340, 222, 0, "nothing two pixels below"},
      {318, 190, 0, "the outline is one pixel wide"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(near(s.colour(c.x, c.y), c.colour))
        << c.where << ": " << std::hex << s.colour(c.x, c.y) << " wanted " << c.colour;
}

}  // namespace
}  // namespace addontest
