// The two pause controllers away from the office's own night: in a stand-in salvage location with its
// camera, the final boss's persistent controller, and the final boss's stage, which has none.
#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/run_ids.h"
#include "foundation/settings.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "office/night/night_controller.h"
#include "pause_support.h"
#include "plain_room.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"

namespace {

using namespace pausetest;

constexpr int kLocationPalette = 5;

using game::oCamera3DMaze;

// Paints the whole world in one colour, as the game under the pause.
class oPauseTestPainter : public rt::Instance {
  NG_OBJECT(oPauseTestPainter, rt::Instance)
  int Colour = rt::c_white;
  void on_draw() override {
    rt::draw_set_colour(Colour);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_colour(rt::c_white);
  }
};

int key(int slot) {
  return game::setting(game::settings_page::kKeys, slot);
}

// The UI surface's pixel as red, green, blue (the game's colour number).
int ui_pixel(int x, int y) {
  return rt::surface_getpixel(global::UISurface, x, y) & 0xFFFFFF;
}

// Each channel of a colour times f, as the 0.75 black cover leaves it (to a step of rounding).
void expect_dimmed(int got, int colour, double f, const std::string& what) {
  for (int shift : {0, 8, 16})
    EXPECT_NEAR((got >> shift) & 255, ((colour >> shift) & 255) * f, 2.5) << what << " channel " << shift;
}

// Paints the whole screen in one colour as a location's overlay does: onto the UI surface, after the
// location camera has started it with the world image.
class oPauseTestOverlay : public rt::Instance {
  NG_OBJECT(oPauseTestOverlay, rt::Instance)
  int Colour = rt::c_white;
  void on_post_draw() override {
    game::set_target_to_ui();
    rt::draw_set_colour(Colour);
    rt::draw_rectangle(0, 0, 640, 360, false);
    rt::draw_set_colour(rt::c_white);
    rt::surface_reset_target();
  }
};

TEST_F(PauseTest, InASalvageLocationThePictureKeepsTheLocationsPalette) {
  const testkit::BareRoom bare("MinigameMaze_1");  // the test brings the camera and the picture
  start("MinigameMaze_1", true);
  rt::register_type<oPauseTestOverlay>();
  // The location's camera, at a row of its own table, and the pause controller it creates; neither the
  // opening scene nor the opening letterbox covers the picture.
  auto* camera = rt::instance_create_depth<oCamera3DMaze>(0, 0, 0);
  camera->CurrentPalette = kLocationPalette;
  camera->PlayOpening = false;
  camera->TransitionFrames = 0;
  camera->TransitionPercent = 0;
  // The location's art is in the handheld's base colours.
  rt::instance_create_depth<oPauseTestOverlay>(0, 0, 0)->Colour = game::kBaseColours[1];
  h->run(3);
  ASSERT_NE(pauser(), nullptr);
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_TRUE(pauser()->Paused);
  const game::PaletteRow& row = game::kPalettes[kLocationPalette];
  EXPECT_EQ(pauser()->Palette, std::vector<int>(row.begin(), row.end()));
  // The camera moves on to another row while paused: the picture keeps the one it had.
  camera->CurrentPalette = 9;
  h->run(1);
  if (!rt::surface_exists(global::UISurface) || rt::surface_getpixel_ext(global::UISurface, 320, 300) == 0)
    GTEST_SKIP() << "no GPU pixels";
  expect_dimmed(ui_pixel(320, 300), row[1], 0.25, "the location's second colour, dimmed");
}

TEST_F(PauseTest, OutsideALocationThePictureIsShownUnchangedUnderTheDimming) {
  start("MinigameStartup", true);
  rt::register_type<oPauseTestPainter>();
  rt::instance_create_depth<oPauseTestPainter>(0, 0, 0);
  game::oPauser* p = rt::instance_create_depth<game::oPauser>(0, 0, 0);
  h->run(2);
  h->tap(key(game::slot::Back));
  h->run(2);
  ASSERT_TRUE(p->Paused);
  EXPECT_TRUE(p->Palette.empty());
  if (!rt::surface_exists(global::UISurface) || rt::surface_getpixel_ext(global::UISurface, 320, 300) == 0)
    GTEST_SKIP() << "no GPU pixels";
  expect_dimmed(ui_pixel(320, 300), rt::c_white, 0.25, "white, dimmed");
}

TEST_F(PauseTest, ThePersistentPauserKeepsOnlyTheManagerAndShowsTheMenuOnBlack) {
  start("Grumwald_MonitorMinigame", true);
  rt::register_type<oPauseTestPainter>();
  rt::instance_create_depth<oPauseTestPainter>(0, 0, 0);
  auto* p = rt::instance_create_depth<game::oPersistentPauser>(0, 0, 0);
  // Placed buttons stop with everything else under this controller.
  rt::instance_create_depth<game::obj_mobile_button_pause>(612, 48, 0);
  h->run(2);
  focus(false);
  h->run(2);
  ASSERT_TRUE(p->Paused);
  EXPECT_EQ(running_types(),
            (std::vector<std::string>{"oPersistentPauser", "oSuperGameManager", "oTitleMenu"}));
  // It lives across rooms, as the final boss's cycle moves through several.
  h->goto_room("Grumwald_3DMaze");
  h->run(1);
  ASSERT_EQ(rt::instance_first<game::oPersistentPauser>(), p);
  if (!rt::surface_exists(global::UISurface) || rt::surface_getpixel_ext(global::UISurface, 10, 300) == 0)
    GTEST_SKIP() << "no GPU pixels";
  EXPECT_EQ(ui_pixel(10, 300), 0) << "black, not the white game behind it";
}

TEST_F(PauseTest, TheFinalBossStageHasNoPauserAndOtherNightsHaveOne) {
  struct Case {
    int route;
    bool pauser;
  } cases[] = {{game::route::kUltimate, false}, {game::route::kGood, true}, {game::route::kMoney, true}};
  for (const Case& c : cases) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::Night = 6;
    global::Route = c.route;
    h->goto_room("Office");
    h->run(2);
    EXPECT_EQ(pauser() != nullptr, c.pauser) << "route " << c.route;
    ASSERT_NE(rt::instance_first<game::oCamera>(), nullptr);
    focus(false);
    h->run(2);
    EXPECT_EQ(rt::instance_first<game::oCamera>() == nullptr, c.pauser) << "nothing pauses the final stage";
    focus(true);
    h->run(1);
  }
}

}  // namespace
