// The scares on real pixels: the jumpscare art the HUD paints, and the phantoms' freeze frame fading out
// inverted over the office.
#include <cstdlib>

#include "foundation/compositing.h"
#include "office/screens/death_support.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"

namespace deathtest {
namespace {

// Stands in for the office's picture: a red sheet painted into the UI surface over the office view's own
// (after the view composes it, before the phantoms paint), with the jumpscare art painted into it as the
// office HUD paints it.
class oRedOffice : public rt::Instance {
  NG_OBJECT(oRedOffice, rt::Instance)
  void on_post_draw() override {
    game::set_target_to_ui();
    rt::draw_set_colour(rt::c_red);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_colour(rt::c_white);
    game::draw_jumpscare_art();
    rt::surface_reset_target();
  }
};

struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  int colour(int x, int y) const {
    return static_cast<int>(px.at(static_cast<size_t>(y) * w + x) & 0xFFFFFF);
  }
  // Pixels within a few steps of a colour.
  int count_near(int c, int tolerance = 6) const {
    int n = 0;
    for (uint32_t p : px) {
      int d = std::abs(static_cast<int>(p & 255) - (c & 255)) +
              std::abs(static_cast<int>((p >> 8) & 255) - ((c >> 8) & 255)) +
              std::abs(static_cast<int>((p >> 16) & 255) - ((c >> 16) & 255));
      n += d <= tolerance;
    }
    return n;
  }
};

class Render : public Death {
 protected:
  void SetUp() override {
    Death::SetUp();
    static bool registered = false;
    if (!registered) rt::register_type<oRedOffice>();
    registered = true;
    boot("Office", {}, true);
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    global::Fan = 1;
    office = rt::instance_create_depth<oRedOffice>(0, 0, -0.5);
  }
  // Drawing on the GPU costs frames: the lunge is put where its 90 frames take it.
  static void settle(game::Lunge* l) {
    l->JumpX = 320;
    l->JumpY = 180;
    l->SizeBody = 1.3;
    l->SizeHead = 1.66;
    l->Frame = 40;
  }
  static Pixels ui() {
    Pixels p;
    p.px = rt::gfx::surface_read(global::UISurface, p.w, p.h);
    return p;
  }
  oRedOffice* office = nullptr;
};

TEST_F(Render, TheArtShowsTheAttackersLungeTheFinalBossOrNothingForTheHeat) {
  int sheet = rt::gfx::name_colour("sJumpscare");
  int boss = game::animatronic_colour(55);
  struct Case {
    int id;
    int sheet_pixels_at_least, boss_pixels_at_least;
    bool nothing;
  };
  for (Case c : {Case{3, 5000, 0, false}, Case{55, 0, 5000, false}, Case{-1, 0, 0, true}}) {
    SCOPED_TRACE(c.id);
    rt::instance_destroy_all<game::oJumpscare>();
    game::jumpscare(c.id, -1);
    h->run(1);
    settle(first<game::oJumpscare>());
    h->run(1);
    Pixels p = ui();
    ASSERT_EQ(p.w, 640);
    if (c.nothing) {
      EXPECT_EQ(p.count_near(rt::c_red, 0), 640 * 360) << "only the office";
      continue;
    }
    EXPECT_GE(p.count_near(sheet), c.sheet_pixels_at_least);
    EXPECT_GE(p.count_near(boss), c.boss_pixels_at_least);
    EXPECT_EQ(p.colour(2, 2), rt::c_red) << "the corner shows the office";
  }
}

TEST_F(Render, ThePhantomsPictureFadesOutInverted) {
  auto* scare = rt::instance_create_depth<game::oJumpscarePhantoms>(0, 0, -1);
  settle(scare);
  scare->Frame = 88;
  h->run(2);
  Pixels at90 = ui();
  EXPECT_EQ(at90.colour(4, 4), rt::c_red);
  EXPECT_GT(at90.count_near(game::animatronic_colour(19)), 5000) << "the phantom's picture";
  h->run(1);
  Pixels at91 = ui();
  int corner = at91.colour(4, 4);
  EXPECT_LT(rt::colour_get_red(corner), 8) << "red turned cyan, almost opaque";
  EXPECT_GT(rt::colour_get_green(corner), 245);
  EXPECT_GT(rt::colour_get_blue(corner), 245);
  int inverted_phantom = 0xFFFFFF ^ game::animatronic_colour(19);
  EXPECT_GT(at91.count_near(inverted_phantom, 12), 3000) << "the picture holds the last phantom frame";
  scare->Frame = 149;
  h->run(1);
  int half = ui().colour(4, 4);
  EXPECT_NEAR(rt::colour_get_red(half), 128, 6) << "half way: the inverted picture at alpha 0.5";
  EXPECT_NEAR(rt::colour_get_green(half), 127, 6);
}

}  // namespace
}  // namespace deathtest
