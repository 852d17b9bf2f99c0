// The side quest on the GPU (SDL's offscreen driver), through the location camera's recolour: the
// Dazuvodezo lowered with the mask, its roused face under palette row 14, the keypad and the keyboard over
// the location, a child figure down a corridor and the gag's full-screen picture. With
// NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "dialogue/box/text_box.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/figures/disappearing_figure.h"
#include "freeroam/figures/klonkle_jumpscare.h"
#include "freeroam/location_globals.h"
#include "freeroam/locks/keyboard_input.h"
#include "freeroam/locks/keypad.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "scenes/game_text.h"
#include "screen_reader.h"

namespace {

using game::oCamera3DMaze;

class SideQuestShot : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  void TearDown() override { h.reset(); }

  // Location 1's room: a floor, a corridor of walls running north, the guard at its south end looking
  // north, its opening letterbox open and no opening talk.
  oCamera3DMaze* enter_corridor(const std::string& name) {
    rt::RoomDef room;
    room.name = name;
    room.defined = true;
    room.width = room.height = 1024;
    room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
    auto put = [&](const std::string& type, double x, double y) {
      rt::PlacedInstance p;
      p.type = type;
      p.x = x;
      p.y = y;
      p.layer = "Instances";
      room.instances.push_back(p);
    };
    for (int fx = 0; fx < 8; ++fx)
      for (int fy = 0; fy < 20; ++fy) put("oMazeFloor", 400 + 32 * fx, 96 + 32 * fy);
    put("oMazeCeiling", 0, 0);
    for (int k = 0; k < 20; ++k) {
      put("oMazeWall", 400, 96 + 32 * k);
      put("oMazeWall", 624, 96 + 32 * k);
    }
    rt::rooms::define(room);
    h->goto_room(room.name);
    auto* cam = rt::instance_create_depth<oCamera3DMaze>(512, 700, 0);
    cam->PlayOpening = false;
    cam->TransitionFrames = 0;
    cam->TransitionPercent = 0;
    cam->CameraRotationH = cam->CameraRotationHTarget = 270;  // facing north, up the corridor
    global::Night = 1;
    global::SalvagedMasks.assign(5, true);
    global::SalvagedScraps.assign(5, true);
    return cam;
  }
  // The row's colour for a base colour.
  static int shade(int row, int base_index) {
    return game::kPalettes[static_cast<size_t>(row)][static_cast<size_t>(base_index)];
  }
  // Pixels of a rectangle in that colour.
  static int in_colour(const testkit::Screen& s, int x0, int y0, int x1, int y1, int colour) {
    return s.count(x0, y0, x1, y1, [&](int c) { return c == colour; });
  }

  std::unique_ptr<rt::Harness> h;
};

TEST_F(SideQuestShot, TheDazuvodezoComesDownWithTheMaskAndShowsItsRousedFaceInTheEscapeColours) {
  oCamera3DMaze* cam = enter_corridor("SideQuestShotDazuvodezo");
  global::SalvagesCurrent = {20, 20};
  global::SalvageQuota = 2;
  auto* prop = rt::instance_create_depth<game::oDazuvodezoProp>(512, 560, 0);
  prop->Holding = game::oDazuvodezoProp::kHoldingMask;
  h->run(1);
  const testkit::Screen up = testkit::grab("dazuvodezo_pulled_up.png");
  h->run(200);
  const testkit::Screen down = testkit::grab("dazuvodezo_with_mask.png");
  EXPECT_EQ(prop->x, 512);
  // The puppet fills the middle of the view once down; before, that was floor and ceiling.
  int changed = 0;
  for (int y = 100; y < 300; y += 2)
    for (int x = 220; x < 420; x += 2) changed += up.colour(x, y) != down.colour(x, y);
  EXPECT_GT(changed, 2000);
  const int row = cam->CurrentPalette;
  EXPECT_GT(in_colour(down, 200, 60, 440, 330, shade(row, 0)), 200) << "its pale face and mask";

  prop->Activated = true;
  cam->CurrentPalette = 14;
  h->run(2);
  const testkit::Screen roused = testkit::grab("dazuvodezo_roused_row14.png");
  int row14 = 0, other = 0;
  for (int y = 0; y < 360; y += 2)
    for (int x = 0; x < 640; x += 2) {
      const int c = roused.colour(x, y);
      bool found = false;
      for (int k = 0; k < 4; ++k) found = found || c == shade(14, k);
      (found ? row14 : other) += 1;
    }
  EXPECT_GT(row14, other * 10) << "the escape phase's colours";
}

TEST_F(SideQuestShot, TheKeypadAndTheKeyboardSitOverTheLocationInItsColours) {
  oCamera3DMaze* cam = enter_corridor("SideQuestShotLocks");
  const int row = cam->CurrentPalette;
  // Each lock is opened by its scene, whose box holds the view on the lock's spot and frees the pointer.
  auto open = [&](const std::string& scene) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    game::game_text(*box, scene);
    cam->LockOnTarget = box->id();
    cam->LockX = 512, cam->LockY = 300, cam->LockZ = 48;
  };
  open("Keypad_Yes");
  h->run(60);
  auto* pad = rt::instance_first<game::oKeypad>();
  ASSERT_NE(pad, nullptr);
  const testkit::Screen keypad = testkit::grab("keypad_over_location.png");
  // Each cell: a dark frame round a light raised tile with a dark knob in its middle.
  for (int cell = 0; cell < 9; ++cell) {
    SCOPED_TRACE(cell);
    const int x = 224 + 64 * (cell % 3), y = 20 + 64 * (cell / 3);
    EXPECT_EQ(keypad.colour(x + 1, y + 1), shade(row, 3));
    EXPECT_EQ(keypad.colour(x + 12, y + 12), shade(row, 1));
    EXPECT_EQ(keypad.colour(x + 32, y + 32), shade(row, 2));
  }
  rt::instance_destroy_all<game::oTextBox>();
  rt::instance_destroy(pad);
  open("Box_Yes");
  h->run(60);
  auto* kb = rt::instance_first<game::oKeyboardInput>();
  ASSERT_NE(kb, nullptr);
  for (int k : {11, 11, 0, 4}) {  // S S Q T
    h->click(game::oKeyboardInput::key_x(k) + 16, game::oKeyboardInput::key_y(k) + 16);
    h->run(3);  // the button is let go two frames after the click
  }
  h->run(30);
  EXPECT_EQ(kb->String, "SSQT");
  const testkit::Screen keyboard = testkit::grab("keyboard_over_location.png");
  EXPECT_EQ(keyboard.colour(191, 125), shade(row, 3)) << "the base between the keys";
  EXPECT_GT(in_colour(keyboard, 162, 110, 188, 138, shade(row, 0)), 300) << "the Q key's cap";
  EXPECT_GT(in_colour(keyboard, 80, 52, 200, 80, shade(row, 0)), 20) << "the typed letters in the field";
}

TEST_F(SideQuestShot, AChildFigureStandsDownTheCorridor) {
  enter_corridor("SideQuestShotFigure");
  h->run(1);
  const testkit::Screen empty = testkit::grab("corridor_without_figure.png");
  auto* f = rt::instance_create_depth<game::oInteraction_Disappearing>(512, 400, 0);
  f->CanAppear = true;
  f->AnimatronicID = 2;
  h->run(2);
  const testkit::Screen shown = testkit::grab("child_figure_in_corridor.png");
  EXPECT_FALSE(f->Disappearing) << "300 units away";
  int changed = 0;
  for (int y = 60; y < 300; y += 2)
    for (int x = 240; x < 400; x += 2) changed += empty.colour(x, y) != shown.colour(x, y);
  EXPECT_GT(changed, 300);
}

TEST_F(SideQuestShot, TheGagCoversTheScreen) {
  oCamera3DMaze* cam = enter_corridor("SideQuestShotGag");
  auto* gag = rt::instance_create_depth<game::oKlonkleJumpscare>(0, 0, 0);
  gag->Delay = 0;
  h->run(5);
  const testkit::Screen s = testkit::grab("gag_screamer.png");
  const int row = cam->CurrentPalette;
  EXPECT_EQ(s.colour(2, 2), shade(row, 3)) << "its dark corner, not the corridor";
  EXPECT_EQ(s.colour(320 - 80, 190 - 56), shade(row, 3)) << "an eye";
  EXPECT_EQ(s.colour(320, 190 + 120), shade(row, 2)) << "the tongue in its open mouth";
}

}  // namespace
