// The golden bear's last stage rendered through GL on the offscreen driver, read back by pixel: the bear
// risen at the front window, and his defeat over the dark office.
#include "bosses/grumwald/grumwald_ending_scare.h"
#include "bosses/grumwald/grumwald_stage_render_fixture.h"
#include "office/night/night_controller.h"
#include "office/night/night_pictures.h"
#include "runtime/gfx/sprites.h"

namespace {

using grumwaldrender::is_gold;
using testkit::blue;
using testkit::green;
using testkit::red;

// His eyes' red, also as the office's dim light shows it.
bool is_red_eye(int c) {
  return red(c) > 120 && green(c) < 50 && blue(c) < 50;
}

class GrumwaldStageRender : public grumwaldrender::GrumwaldStageRenderTest {};

TEST_F(GrumwaldStageRender, TheBearRisesAtTheFrontWindow) {
  start_stage();
  h->mouse(200, 180);  // the guard turns to the front window
  h->run(14);          // the bear is not up yet
  testkit::Screen before = testkit::grab("grumwald_window_before.png");
  h->run(86);
  testkit::Screen risen = testkit::grab("grumwald_window.png");
  const int gold_before = before.count(0, 0, 640, 360, is_gold);
  const int gold = risen.count(0, 0, 640, 360, is_gold);
  EXPECT_GT(gold, gold_before + 2000) << "his face fills part of the window";
  EXPECT_GT(risen.count(0, 0, 640, 360, is_red_eye), before.count(0, 0, 640, 360, is_red_eye) + 4)
      << "his eyes glow";
}

TEST_F(GrumwaldStageRender, TheDefeatPlaysOverTheDarkOffice) {
  start_stage();
  // At 6 AM no attack is on its way any more.
  rt::instance_first<game::oGrumwald>()->TimeToNextAttack = game::oGrumwald::kNoMoreAttacks;
  rt::instance_create_depth<game::oGrumwald_EndingScare>(0, 0, 0);
  h->run(120 + 4 * 25 + 2 * 30);  // the lights out, then into his roar
  testkit::Screen s = testkit::grab("grumwald_ending.png");
  EXPECT_GT(s.count(0, 0, 640, 360, is_gold), 640 * 360 / 10) << "his face fills the screen";
  EXPECT_GT(s.count(0, 0, 640, 20, [](int c) { return red(c) < 30 && green(c) < 30 && blue(c) < 30; }),
            640 * 20 / 2)
      << "the office around him is dark";
}

TEST_F(GrumwaldStageRender, HisPicturesAreOnTheGpuOnlyWhileTheStageIsPlayed) {
  start_stage();
  // With no budget, the load only says whether the whole group is up.
  EXPECT_TRUE(rt::texturegroup_load_within("FinalBossStage", 0)) << "up as the stage starts";
  rt::instance_destroy(stage);
  h->run(1);
  EXPECT_FALSE(rt::texturegroup_load_within("FinalBossStage", 0)) << "freed with the stage";
  game::load_night_pictures();
  EXPECT_FALSE(rt::texturegroup_load_within("FinalBossStage", 0)) << "an ordinary night leaves them out";
  EXPECT_TRUE(rt::texturegroup_load_within("Office", 0) && rt::texturegroup_load_within("Monitor", 0));
}

}  // namespace
