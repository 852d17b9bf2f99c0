// What the player sees of the salvage boss's threats, rendered: his head in the left doorway, a wire on
// the vent map, a held dangler with its bubble, and the wire tangle over the office. With
// NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/salvage/salvage_support.h"
#include "foundation/block_script.h"
#include "foundation/input_slots.h"
#include "office/monitor/vents.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/shop/items/passive_items.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace salvagetest {
namespace {

using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

bool red_eye(int c) {
  return red(c) > 170 && green(c) < 90 && blue(c) < 90;
}
bool cable(int c) {
  return red(c) < 70 && green(c) < 70 && blue(c) < 80 && std::abs(red(c) - blue(c)) < 20;
}
// His head's bare metal, lit by the office.
bool metal(int c) {
  const int lo = std::min({red(c), green(c), blue(c)}), hi = std::max({red(c), green(c), blue(c)});
  return lo > 60 && hi < 220 && hi - lo < 40;
}

using SalvageThreatsScreen = SalvageFight;

TEST_F(SalvageThreatsScreen, HisHeadFillsTheLeftDoorway) {
  start({}, true);
  h->mouse(0, 180);  // the view turns to the left door
  h->run(60);
  Screen before = grab("salvage_left_doorway_empty.png");
  game::oSalvage* b = boss();
  b->CurrentCam = b->TargetCam = 4;
  move_now();
  h->run(40);
  ASSERT_EQ(count<oSalvageHead>(), 1);
  Screen s = grab("salvage_head_left_doorway.png");
  // The doorway, dark before, his face filling it after.
  EXPECT_GT(s.count(250, 90, 390, 230, metal), before.count(250, 90, 390, 230, metal) + 4000);
}

TEST_F(SalvageThreatsScreen, TheVentMapShowsHisWire) {
  start({}, true);
  auto* w = rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0);
  w->VentX = -1;
  w->VentY = 0;
  w->Path = {{-2, -2}, {-2, -1}, {-1, -1}, {-1, 0}};
  w->WaitTime = 1e9;
  h->tap(game::input_binding(game::slot::Monitor));
  h->run(2);
  h->tap(game::input_binding(game::slot::VentsSystem));
  h->run(40);
  Screen s = grab("salvage_vent_wire.png");
  const game::VentSpot head = game::vent_cell_spot(-1, 0);
  EXPECT_GT(s.count(static_cast<int>(head.x) - 30, static_cast<int>(head.y) - 30,
                    static_cast<int>(head.x) + 30, static_cast<int>(head.y) + 30, red_eye),
            4)
      << "the wire's head";
}

TEST_F(SalvageThreatsScreen, AHeldDanglerHangsBeforeTheGuardWithItsBubble) {
  start({}, true);
  h->mouse(320, 180);
  h->run(60);
  game::oCamera* guard = rt::instance_first<game::oCamera>();
  auto* w = rt::instance_create_depth<oSalvage_Dangler>(0, 0, 0);
  w->image_angle = 90 - guard->CameraRotation - 20;
  w->Timer = 1000;
  w->Tutorialize = true;
  h->run(90);
  Screen hanging = grab("salvage_dangler_hanging.png");
  const std::array<double, 2> end =
      game::world_to_screen(w->x, w->y, w->Height, guard->ViewMat, guard->ProjMat);
  h->mouse(end[0], end[1]);
  h->button_down();
  h->run(1);
  ASSERT_EQ(w->Grabbed, game::dangler::kHeld);
  h->mouse(end[0], end[1] + 60);
  h->run(30);
  Screen held = grab("salvage_dangler_held.png");
  EXPECT_GT(held.count(0, 0, 640, 360, cable), 100) << "the cable";
  EXPECT_GT(w->TutorialSize, 0.9) << "the bubble grown";
  h->button_up();
  h->run(1);
  (void)hanging;
}

TEST_F(SalvageThreatsScreen, TheTangleFillsTheOfficeWithWires) {
  start({}, true);
  h->run(30);
  Screen before = grab("salvage_office_before_tangle.png");
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  game::start_salvage_tangle();
  h->run(70);
  Screen s = grab("salvage_tangle.png");
  // The strands' clamps at the edges they reach across to, their red eyes.
  EXPECT_GT(s.count(0, 0, 640, 360, red_eye), before.count(0, 0, 640, 360, red_eye) + 200);
}

}  // namespace
}  // namespace salvagetest
