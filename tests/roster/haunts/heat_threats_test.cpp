// The two threats of the heat: Nightmare Grumwald's limit and time to kill by level, its fall and the
// HUD's jaws; PLKMOIJNBU's growth with level and heat, the flashlight that drives it back only when it
// is there to be seen, and its attack from the left.
#include <cmath>

#include "haunts_rig.h"
#include "office/night/night_controller.h"
#include "roster/haunts/nightmare_grumwald.h"
#include "roster/haunts/plkmoijnbu.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oNightmareGrumwald;
using game::oPLKMOIJNBU;
constexpr int kFlashlight = 10;
const rt::SoundRef sfxPLK{"sfxPLK"};
const rt::SoundRef sfxPLKFade{"sfxPLKFade"};

class HeatThreats : public HauntNight {
 protected:
  // Runs frames with the office held at a temperature.
  void run_at(double temperature, long frames) {
    for (long i = 0; i < frames; ++i) {
      global::Temperature = temperature;
      run(1);
    }
  }
  long frames_to_attack_at(double temperature, long max) {
    for (long n = 1; n <= max; ++n) {
      run_at(temperature, 1);
      if (!attacks().empty()) return n;
    }
    return -1;
  }
};

TEST_F(HeatThreats, GrumwaldRisesAboveItsLimitAndKillsAfterItsTime) {
  struct Case {
    int level;
    double limit, seconds;
  } cases[] = {{20, 10, 5}, {1, 29, 9.75}, {21, 9, 4.75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    night_with({{anim::NightmareGrumwald, c.level}});
    auto* g = first<oNightmareGrumwald>();
    ASSERT_NE(g, nullptr);
    run_at(c.limit - 0.25, 600);
    EXPECT_EQ(g->GrumwaldLevel, 0) << "at the limit nothing rises";
    long n = frames_to_attack_at(c.limit + 0.25, 1000);
    EXPECT_NEAR(n, c.seconds * 60, 1.5);
    ASSERT_FALSE(attacks().empty());
    EXPECT_EQ(attacks().front(), (Outcome{anim::NightmareGrumwald, 0, frame(), false}));
  }
}

TEST_F(HeatThreats, GrumwaldAtLevelZeroNeverRises) {
  night_with({{anim::NightmareGrumwald, 0}});
  run_at(39, 1200);
  EXPECT_EQ(first<oNightmareGrumwald>()->GrumwaldLevel, 0);
  EXPECT_EQ(cam()->JawLevel, 0);
}

TEST_F(HeatThreats, GrumwaldsJawsFollowItsLevelAndAFullLevelFallsAwayIn120Frames) {
  night_with({{anim::NightmareGrumwald, 10}});
  auto* g = first<oNightmareGrumwald>();
  run_at(25, 300);  // 300 of the 450 frames to kill at level 10
  EXPECT_NEAR(g->GrumwaldLevel, 300 / 450.0, 1e-9);
  EXPECT_NEAR(cam()->JawLevel, std::pow(300 / 450.0, 1.5), 1e-9);
  g->GrumwaldLevel = 1 - 1e-9;
  run_at(10, 119);
  EXPECT_GT(g->GrumwaldLevel, 0);
  run_at(10, 2);
  EXPECT_EQ(g->GrumwaldLevel, 0);
  EXPECT_EQ(cam()->JawLevel, 0);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(HeatThreats, GrumwaldGoneTakesTheJawsAlong) {
  night_with({{anim::NightmareGrumwald, 20}});
  run_at(30, 120);
  ASSERT_GT(cam()->JawLevel, 0);
  rt::instance_destroy_all<oNightmareGrumwald>();
  EXPECT_EQ(cam()->JawLevel, 0);
}

TEST_F(HeatThreats, PlkGrowsWithLevelAndHeatButNotSlowerInTheCold) {
  EXPECT_DOUBLE_EQ(oPLKMOIJNBU::growth(1, 0), 11.0 / 30);
  EXPECT_DOUBLE_EQ(oPLKMOIJNBU::growth(20, 0), 1);
  EXPECT_DOUBLE_EQ(oPLKMOIJNBU::growth(20, 20), 2);
  EXPECT_DOUBLE_EQ(oPLKMOIJNBU::growth(20, 40), 3);
  EXPECT_DOUBLE_EQ(oPLKMOIJNBU::growth(20, -20), 1);
  // In a night: 1.5 x 1200 / G frames from hidden to the kill.
  struct Case {
    int level;
    double temperature;
    long frames;
  } cases[] = {{20, 0, 1800}, {20, -15, 1800}, {20, 20, 900}, {10, 0, 2700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.temperature);
    night_with({{anim::PLKMOIJNBU, c.level}});
    h->mouse(639, 180);  // the light is not on it
    long n = frames_to_attack_at(c.temperature, 3000);
    EXPECT_NEAR(n, c.frames, 2);
    ASSERT_FALSE(attacks().empty());
    EXPECT_EQ(attacks().front().id, anim::PLKMOIJNBU);
    EXPECT_EQ(attacks().front().side, -1) << "from the left";
  }
}

TEST_F(HeatThreats, TheFlashlightDrivesPlkBackOnlyWhileItIsSeenWithTheMonitorDownAndThePointerOnIt) {
  struct Case {
    const char* what;
    double anger;
    int mouse_x;
    bool monitor_up;
    bool driven_back;
  } cases[] = {
      {"lit where it stands", 0.5, 320, false, true},
      {"hidden", -0.2, 320, false, false},
      {"the monitor up", 0.5, 320, true, false},
      {"the pointer on the right wall", 0.5, 639, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NightSetup s;
    s.levels = {{anim::PLKMOIJNBU, 20}};
    s.tools = {ToolStep{1, kFlashlight, ToolStep::Press}};
    start(s);
    look(c.mouse_x < 320 ? -1 : c.mouse_x > 320 ? 1 : 0, 60);
    auto* p = first<oPLKMOIJNBU>();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(global::Flashlight);
    if (c.mouse_x == 320) {
      ASSERT_LT(std::abs(pointer_x() - 1100), 256);
    }
    monitor(c.monitor_up);
    p->Anger = c.anger;
    run_at(0, 1);
    EXPECT_EQ(p->Flashed, c.driven_back);
    double anger = p->Anger;
    if (c.driven_back) {
      // The basic flashlight takes 1/180 a frame; once at 0 it drops out of sight to -0.5.
      EXPECT_NEAR(anger, 0.5 - cam()->FlashlightPower / 180, 1e-9);
      run_at(0, 90);
      EXPECT_NEAR(p->Anger, oPLKMOIJNBU::kHiddenAnger, 2.0 / 1200);
      run_at(0, 1);
      EXPECT_FALSE(p->Flashed) << "out of sight the light finds nothing";
    } else {
      // The office warms by a step before it is read: a hair over the growth at 0 degrees.
      EXPECT_NEAR(anger, c.anger + oPLKMOIJNBU::growth(20, 0) / 1200, 1e-6);
    }
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(HeatThreats, PlkIsSeenHalfAtATimeOfItsTextureAndHeardOnlyWhileThere) {
  NightSetup s;
  s.levels = {{anim::PLKMOIJNBU, 20}};
  start(s);
  auto* p = first<oPLKMOIJNBU>();
  h->mouse(639, 180);
  run_at(0, 2);
  EXPECT_EQ(p->Alpha, 0) << "hidden at the start";
  EXPECT_TRUE(rt::audio_is_playing(sfxPLK));
  EXPECT_TRUE(rt::audio_is_playing(sfxPLKFade));
  p->Anger = 0.64;
  run_at(0, 1);
  // Anger^1.5 within a hundredth of a quarter.
  EXPECT_NEAR(p->Alpha, std::pow(0.64, 1.5), 0.512 * 0.01 / 0.64 + 1e-9);
  EXPECT_EQ(p->quad().u, 0);
  // Its width lies along 55 degrees, about its place front left of the guard, within the glitch.
  const auto& q = p->quad();
  double size = 0.5 * (0.75 + 0.25 * 0.64);
  EXPECT_NEAR(std::hypot(q.x1 - q.x2, q.y1 - q.y2), 256 * size, 6);
  EXPECT_NEAR((q.x1 + q.x2) / 2 - cam()->x, 104.85, 3);
  EXPECT_NEAR((q.y1 + q.y2) / 2 - cam()->y, -73.42, 3);
  EXPECT_NEAR(q.top - q.bottom, 512 * size, 6);
}

}  // namespace
}  // namespace rostertest
