// The static and the shock flash as the monitor draws them frame by frame: full strength at a switch,
// the fade to the resting strength, the flash that lasts only while someone writes it, and the feed's
// place.
#include "office/monitor/monitor_support.h"
#include "office/night/office_actions.h"

namespace monitortest {
namespace {

// Reads the monitor's static and flash in its draw, between the step handlers and the monitor's own
// painting: what the frame shows.
class oStaticProbe : public rt::Instance {
  NG_OBJECT(oStaticProbe, rt::Instance)
  std::vector<double> fuzz, zap, frame;
  void on_draw() override {
    game::oCameraUI* m = game::monitor();
    fuzz.push_back(m->FuzzDegree);
    zap.push_back(m->ZapAlpha);
    frame.push_back(m->Frame);
  }
};

// Writes the flash in its step while it lives, as a shocked animatronic does.
class oFlashWriter : public rt::Instance {
  NG_OBJECT(oFlashWriter, rt::Instance)
  void on_step() override { game::monitor()->ZapAlpha = 0.8; }
};

class MonitorStatic : public MonitorTest {
 protected:
  oStaticProbe* probe() {
    rt::register_type<oStaticProbe>();
    return rt::instance_create_depth<oStaticProbe>(0, 0, 50);
  }
};

TEST_F(MonitorStatic, ASwitchShowsFullStaticThatRestsAtItsLowestSeventeenFramesLater) {
  start();
  raise();
  h->run(30);
  EXPECT_DOUBLE_EQ(ui()->FuzzDegree, game::kFuzzRest);
  oStaticProbe* p = probe();
  h->tap(game::input_binding(game::slot::Cam1 + 1));
  h->run(25);
  ASSERT_EQ(global::Cam, 2);
  ASSERT_EQ(p->fuzz.size(), 25u);
  EXPECT_EQ(p->fuzz[0], 1);  // the frame of the switch
  for (int k = 1; k < 17; ++k) EXPECT_NEAR(p->fuzz[k], 1 - 0.05 * k, 1e-9) << k;
  EXPECT_NEAR(p->fuzz[17], 0.15, 1e-9);
  for (int k = 18; k < 25; ++k) EXPECT_DOUBLE_EQ(p->fuzz[k], game::kFuzzRest) << k;
}

TEST_F(MonitorStatic, TheStaticSheetTurnsEveryFourFramesMonitorUpOrDown) {
  start();
  oStaticProbe* p = probe();
  h->run(8);
  raise();
  h->run(6);
  ASSERT_EQ(p->frame.size(), 16u);
  for (size_t k = 1; k < p->frame.size(); ++k) EXPECT_DOUBLE_EQ(p->frame[k] - p->frame[k - 1], 0.25);
}

TEST_F(MonitorStatic, TheFlashLastsOnlyWhileItIsWrittenEveryFrame) {
  start();
  raise();
  oStaticProbe* p = probe();
  rt::register_type<oFlashWriter>();
  auto* w = rt::instance_create_depth<oFlashWriter>(0, 0, 0);
  h->run(3);
  rt::instance_destroy(w);
  h->run(2);
  EXPECT_EQ(p->zap, (std::vector<double>{0.8, 0.8, 0.8, 0, 0}));
  EXPECT_EQ(ui()->ZapAlpha, 0);
}

TEST_F(MonitorStatic, AnimatronicsRaiseTheStaticOnlyOnTheCameraShown) {
  start();
  raise();
  h->run(30);
  game::fuzz_up(5);  // moving on a camera not shown
  EXPECT_DOUBLE_EQ(ui()->FuzzDegree, game::kFuzzRest);
  game::fuzz_up(1, 6);
  EXPECT_EQ(ui()->FuzzDegree, 1);
}

TEST_F(MonitorStatic, TheFeedLiesAtTheMonitorOriginPlusItsOffsetAndTheBackgroundUnderIt) {
  start();
  EXPECT_EQ(ui()->x, 640);
  EXPECT_EQ(ui()->y, 0);
  EXPECT_EQ(global::CamX, 880);
  EXPECT_EQ(global::CamY, 32);
  ASSERT_EQ(rt::instance_number<game::oCamBackground>(), 1);
  EXPECT_EQ(rt::instance_first<game::oCamBackground>()->depth, 100);
}

}  // namespace
}  // namespace monitortest
