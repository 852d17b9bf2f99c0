// Nightmare Zibbet on the platformer boss's night: when his first run starts, the doorway and the moment
// that repel him (and those that neither repel nor protect), the tokens a repel pays, the run on its bus
// and emitter, and the throw-back.
#include "cast_host.h"
#include "foundation/sound_helpers.h"
#include "named_ids.h"
#include "office/view/office_box.h"
#include "run/upgrade_ids.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oNightmareZibbet;
using game::oNightmareZibbetAnimation;

class NightmareZibbet : public CastNight {
 protected:
  // Starts the night (difficulty 3: level 20, 4 s runs) and runs to the start of his first run.
  void start_run(int difficulty = 3, std::function<void()> prepare = {}) {
    start_boss_night(difficulty, std::move(prepare));
    run(10);
    start_level(3);
    while (!zibbet()->Attacking && frame() < 2000) run(1);
    ASSERT_TRUE(zibbet()->Attacking);
  }
  // The front wall's centre plus an offset toward a side.
  static double doorway_x(double reach, int side) { return game::kFrontCentreX + reach * side; }
  void flashlight(bool on) {
    int key = game::setting(game::settings_page::kKeys, game::slot::Flashlight);
    on ? h->press(key) : h->release(key);
  }
};

TEST_F(NightmareZibbet, HisFirstRunStartsEightSecondsAfterLevelThreeOrTwoOnAFightResumedLater) {
  struct Case {
    int level;
    double seconds;
  } cases[] = {{3, 8}, {4, 2}, {5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    h.reset();
    start_boss_night();
    run(30);
    start_level(c.level);
    const long from = frame();
    while (!zibbet()->Attacking && frame() < from + 1200) run(1);
    EXPECT_NEAR(frame() - from, c.seconds * 60, 2);
  }
}

TEST_F(NightmareZibbet, TheRightDoorwayLitOnceTheClatterPassesAQuarterRepelsHimAndPaysTheBlocksTokens) {
  // Owned upgrades and the tokens one repel pays.
  struct Case {
    std::vector<int> upgrades;
    double tokens;
  } cases[] = {{{}, 1},
               {{static_cast<int>(game::Upgrade::BearChange)}, 1.5},
               {{static_cast<int>(game::Upgrade::BearChangePlus)}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tokens);
    h.reset();
    start_run(3, [&] { global::Upgrades = c.upgrades; });
    const int side = zibbet()->Side;
    point_at(doorway_x(500, side), 704);
    flashlight(true);
    const double tokens = global::Tokens;
    // At level 20 the clatter passes a quarter 1 s into the run, when the light first counts too.
    run(59);
    EXPECT_TRUE(zibbet()->Attacking) << "not before the run's first second";
    run(4);
    EXPECT_FALSE(zibbet()->Attacking);
    EXPECT_TRUE(zibbet()->Reset || zibbet()->WaitTime > 0);
    EXPECT_DOUBLE_EQ(global::Tokens, tokens + c.tokens);
    ASSERT_EQ(count<oNightmareZibbetAnimation>(), 1);
    EXPECT_EQ(first<oNightmareZibbetAnimation>()->Side, -side);
    flashlight(false);
    run(300);
    EXPECT_TRUE(attacks().empty());
    EXPECT_EQ(count<oNightmareZibbetAnimation>(), 0) << "the throw-back ends by itself";
  }
}

TEST_F(NightmareZibbet, TheWrongDoorwayTheEdgesOfTheDoorwayOrALightBeforeAQuarterNeitherRepelNorProtect) {
  // Where the pointer is (plan px from the front wall's centre, toward his side or away), and the frames
  // of the run during which the light is held.
  struct Case {
    const char* what;
    double reach;
    int toward;
    long lit_from, lit_to;
  } cases[] = {{"the other doorway", 500, -1, 0, 400},
               {"400 px out", 400, 1, 0, 400},
               {"620 px out", 620, 1, 0, 400},
               {"his doorway before a quarter", 500, 1, 0, 59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.reset();
    start_run();
    const int side = zibbet()->Side;
    point_at(doorway_x(c.reach, c.toward * side), 704);
    const double tokens = global::Tokens;
    for (long k = 0; k < 400 && attacks().empty(); ++k) {
      flashlight(k >= c.lit_from && k < c.lit_to);
      run(1);
    }
    ASSERT_EQ(attacks().size(), 1u);
    EXPECT_EQ(attacks()[0].id, anim::NightmareZibbet);
    EXPECT_EQ(attacks()[0].side, side);
    EXPECT_DOUBLE_EQ(global::Tokens, tokens);
    EXPECT_EQ(count<oNightmareZibbetAnimation>(), 0);
  }
}

TEST_F(NightmareZibbet, TheRunGrowsLouderAndNearerOnItsBusAndHisAttackFreesItsEmitter) {
  start_run();
  oNightmareZibbet* z = zibbet();
  const rt::AudioEmitter e = z->CoolEmitter;
  ASSERT_TRUE(rt::audio_emitter_exists(e));
  EXPECT_EQ(rt::audio_emitter_get_bus(e), global::AudioBusSPECIAL3);
  EXPECT_TRUE(rt::audio_is_playing(z->RunSound));
  run(120);  // half of a 4 s run
  EXPECT_NEAR(z->ClatterGain, 0.5, 0.01);
  const rt::AudioEffectParams gain = rt::audio_bus_get_effect(global::AudioBusSPECIAL3, 1).params();
  const rt::AudioEffectParams reverb = rt::audio_bus_get_effect(global::AudioBusSPECIAL3, 0).params();
  EXPECT_NEAR(gain.gain, 2 * z->ClatterGain, 1e-9);
  EXPECT_NEAR(reverb.mix, z->ClatterGain / 2 + 0.5, 1e-9);
  EXPECT_NEAR(reverb.size, 1 - z->ClatterGain / 2, 1e-9);
  EXPECT_NEAR(rt::audio_emitter_get_x(e), cam()->x + 256 * z->Side, 1e-9);
  EXPECT_NEAR(rt::audio_emitter_get_y(e), cam()->y - 256 * z->ClatterGain, 1e-9);
  run(130);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(died());
  EXPECT_EQ(count<oNightmareZibbet>(), 0);
  EXPECT_FALSE(rt::audio_emitter_exists(e));
}

TEST_F(NightmareZibbet, WhileFrozenALitDoorwayRepelsARunBeforeAQuarterAndNoNewRunStarts) {
  // Level 5: 6.25 s runs, a quarter of the clatter at 1.5625 s.
  start_run(0);
  run(70);
  const int side = zibbet()->Side;
  EXPECT_LT(zibbet()->ClatterGain, 0.25);
  set_frozen(true);
  point_at(doorway_x(500, side), 704);
  flashlight(true);
  const double tokens = global::Tokens;
  run(2);
  EXPECT_FALSE(zibbet()->Attacking);
  EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
  flashlight(false);
  run(3000);
  EXPECT_FALSE(zibbet()->Attacking) << "his clock stands while he is frozen";
  EXPECT_TRUE(attacks().empty());
}

}  // namespace
}  // namespace rostertest
