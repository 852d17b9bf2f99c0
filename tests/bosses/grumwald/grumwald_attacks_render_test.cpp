// The golden bear's attacks rendered through GL on the offscreen driver, read back by pixel: "MASH!" over
// his claw at the left door, four small bears out of the walls, the dark office and him on a camera, and
// three pop-up ads.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bosses/grumwald/grumwald_claw.h"
#include "bosses/grumwald/grumwald_nubbets.h"
#include "bosses/grumwald/grumwald_popups.h"
#include "bosses/grumwald/grumwald_power_out.h"
#include "bosses/grumwald/grumwald_stage_render_fixture.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"

namespace {

using grumwaldrender::is_gold;
using testkit::blue;
using testkit::green;
using testkit::red;

bool is_white(int c) {
  return red(c) > 230 && green(c) > 230 && blue(c) > 230;
}
bool is_dark(int c) {
  return red(c) < 30 && green(c) < 30 && blue(c) < 30;
}

class GrumwaldAttacksRender : public grumwaldrender::GrumwaldStageRenderTest {
 protected:
  // The stage in the office on Easy, the bear at the window gone and no launch of its own.
  void start_stage() {
    GrumwaldStageRenderTest::start_stage();
    if (HasFatalFailure()) return;
    stage->TimeToNextAttack = game::oGrumwald::kNoMoreAttacks;
    h->run(214);  // the bear at the window has come and gone
  }
  // The guard turned to a GUI x (0 the left door, 320 ahead) and settled there.
  void look(double gx) {
    h->mouse(gx, 180);
    h->run(90);
  }
};

TEST_F(GrumwaldAttacksRender, MashShowsOverHisClawAtTheLeftDoor) {
  start_stage();
  look(0);
  testkit::Screen before = testkit::grab("grumwald_claw_before.png");
  // The claw's card comes first: launched now, its claw made a second later.
  std::rotate(stage->AttackList.begin(),
              std::find_if(stage->AttackList.begin(), stage->AttackList.end(),
                           [](const game::GrumwaldAttack& a) { return a.title == "MASH!"; }),
              stage->AttackList.end());
  stage->TimeToNextAttack = 0;
  h->run(61);
  auto* claw = rt::instance_first<game::oGrumwaldAttack_Claw>();
  ASSERT_NE(claw, nullptr);
  claw->Side = -1;
  h->run(14);  // the card at its full size, just before it leaves
  testkit::Screen s = testkit::grab("grumwald_claw.png");
  EXPECT_GT(s.count(200, 140, 440, 220, is_white), 800) << "the card's white letters";
  EXPECT_GT(s.count(0, 0, 640, 360, is_gold), before.count(0, 0, 640, 360, is_gold) + 1500)
      << "his claw and face in the doorway";
}

TEST_F(GrumwaldAttacksRender, FourSmallBearsStandOutOfTheWalls) {
  start_stage();
  look(260);  // ahead, the front wall's left corner in view
  testkit::Screen before = testkit::grab("grumwald_bears_before.png");
  auto* spawner = rt::instance_create_depth<game::oGrumwaldAttack_Nubbets>(0, 0, 0);
  // Only the four slots of the front wall and its left corner are free, so that all four are in view.
  for (size_t i = 0; i < spawner->NubbetSlots.size(); ++i) spawner->NubbetSlots[i] = i < 2 || i > 5;
  h->run(50);
  ASSERT_EQ(rt::instance_number<game::oGrumwald_Nubbet>(), 4);
  testkit::Screen s = testkit::grab("grumwald_bears.png");
  EXPECT_GT(s.count(0, 0, 640, 360, is_gold), before.count(0, 0, 640, 360, is_gold) + 2000)
      << "four gold bears";
}

TEST_F(GrumwaldAttacksRender, ThePowerOutDarkensTheOfficeAndHeShowsOnHisCamera) {
  start_stage();
  look(320);
  testkit::Screen lit = testkit::grab("grumwald_power_before.png");
  auto* p = rt::instance_create_depth<game::oGrumwaldAttack_PowerOut>(0, 0, 0);
  h->run(70);
  testkit::Screen dark = testkit::grab("grumwald_power_dark.png");
  EXPECT_GT(dark.count(0, 40, 640, 320, is_dark), lit.count(0, 40, 640, 320, is_dark) + 640 * 280 / 4)
      << "the lights are out";
  h->tap(game::setting(game::settings_page::kKeys, 6));  // the monitor up
  h->run(40);
  p->CurrentCam = global::Cam;
  h->run(2);
  testkit::Screen cams = testkit::grab("grumwald_power_camera.png");
  EXPECT_GT(cams.count(240, 32, 640, 332, is_gold), 2000) << "him in the feed";
}

TEST_F(GrumwaldAttacksRender, ThreePopUpAdsCoverTheOffice) {
  start_stage();
  look(320);
  testkit::Screen before = testkit::grab("grumwald_popups_before.png");
  rt::instance_create_depth<game::oGrumwaldAttack_PopUps>(0, 0, 0);
  h->run(16);
  ASSERT_EQ(rt::instance_number<game::oGrumwald_OfficePopup>(), 3);
  testkit::Screen s = testkit::grab("grumwald_popups.png");
  // The ads' loud colours: each window shows at least the part of its ad that no newer one covers.
  auto loud = [](int c) {
    const int hi = std::max({red(c), green(c), blue(c)}), lo = std::min({red(c), green(c), blue(c)});
    return hi - lo > 150;
  };
  EXPECT_GT(s.count(0, 0, 640, 360, loud), before.count(0, 0, 640, 360, loud) + 3 * 192 * 40);
  for (const game::oGrumwald_OfficePopup* w : rt::instances_of<game::oGrumwald_OfficePopup>())
    EXPECT_GT(s.count(static_cast<int>(w->x), static_cast<int>(w->y), static_cast<int>(w->x) + 204,
                      static_cast<int>(w->y) + 150, loud),
              0);
}

}  // namespace
