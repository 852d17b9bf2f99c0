// 6 AM: a whole night played through the game binary to the win, the token debt, the jumpscare that is
// already running, the game-over jingle, the boss nights' clocks and the final stage's end, and the
// developer skip.
#include <fstream>

#include "foundation/game_manager.h"
#include "named_ids.h"
#include "office/night/night_fixture.h"
#include "office/screens/jumpscare.h"
#include "runtime/input.h"
#include "runtime/reflect.h"
#include "runtime/room.h"

namespace nighttest {
namespace {

// Night 1 with the fan switched on in the first frame, the least a guard must do to outlast the heat,
// the music box the only salvaged animatronic to come for him, and the starter tokens of Early
// Investment+.
TEST_F(NightTest, AWholeNightThroughTheBinaryEndsAt6AMWithItsEarnings) {
  const std::string kDump = "room,frame,Timer,Power,Tokens,RunEarnings,Jumpscare";
  std::string script = dir + "/fan.txt";
  // The music box, wound every 45 seconds from the start of its music: the monitor up for six frames
  // each time, on camera 6, a click on "Reset Music" and down again.
  constexpr int kWindings = 7, kMonitorFrames = 6 * kWindings;
  {
    std::ofstream out(script);
    out << "# the fan, once\n1 tap X\n";
    for (int w = 0, f = 5000; w < kWindings; ++w, f += 2700)
      out << f << " tap S\n" << f + 2 << " tap 6\n" << f + 4 << " click left 302 15\n" << f + 6 << " tap S\n";
  }
  const std::string night =
      "--room Office --set Night=1 --set 'Upgrades=[21]' --set 'AllTimeSalvages=[16]' --input " + script;

  nlohmann::json before = run_binary(dir, night + " --frames 21599", kDump);
  ASSERT_TRUE(before.contains("room")) << before.dump();
  EXPECT_EQ(before["room"], "Office") << "one frame before 6 AM";

  nlohmann::json d = run_binary(dir, night + " --frames 21600", kDump);
  ASSERT_TRUE(d.contains("room")) << d.dump();
  EXPECT_EQ(d["room"], "NightClear");
  EXPECT_EQ(d["frame"], 21600);
  EXPECT_GE(d["Timer"].get<double>(), 360);
  EXPECT_EQ(d["Jumpscare"], 0) << "nobody died";
  double power = d["Power"].get<double>(), tokens = d["Tokens"].get<double>();
  EXPECT_NEAR(power, 100 - (21600 + kMonitorFrames) * 0.8 / 180, 1e-6)
      << "the fan and the windings' monitor, with night 1's refund";
  EXPECT_EQ(tokens, 15);
  EXPECT_DOUBLE_EQ(d["RunEarnings"].get<double>(), game::night_earnings(power, tokens));
  EXPECT_DOUBLE_EQ(d["RunEarnings"].get<double>(), 0.38 + 1.5);

  nlohmann::json run = run_file();
  EXPECT_EQ(run["_StartRoom"], rt::rooms::index_of("MidnightCutscnes"));
  EXPECT_DOUBLE_EQ(run["_Paycheck"].get<double>(), d["RunEarnings"].get<double>());
}

TEST_F(NightTest, ATokenDebtAt6AMBringsTheCollectorAndNoWin) {
  start([] {
    global::Night = game::NightValue(3);
    cheat_slot(game::Cheat::JumpscareImmunity) =
        true;  // the immunity cheat does not stop the collector either
  });
  global::Timer = 359.99;
  global::Tokens = -1;
  h->run(1);
  EXPECT_EQ(global::Jumpscare, anim::Gillick);
  EXPECT_TRUE(global::UnlockedAnimatronics[anim::Gillick]) << "the collector's gallery entry";
  EXPECT_EQ(global::DeathRecord[anim::Gillick], 1);
  EXPECT_TRUE(cam()->Block6AMTransition);
  h->run(30);
  EXPECT_EQ(h->room(), "Office");
  EXPECT_EQ(global::RunEarnings, 0);
}

TEST_F(NightTest, CaughtInTheLastMomentsTheNightIsStillWonWithATrophy) {
  start([] { global::Night = game::NightValue(4); });
  global::Timer = 359.99;
  game::jumpscare(anim::Skarvo, 1);
  ASSERT_TRUE(game::jumpscare_showing());
  EXPECT_FALSE(earned(game::Trophy::EndNightMidJumpscare));
  h->run(1);
  EXPECT_TRUE(earned(game::Trophy::EndNightMidJumpscare));
  EXPECT_EQ(h->room(), "NightClear");
}

TEST_F(NightTest, TheGameOverJingleHoldsOff6AM) {
  start([] { global::Night = game::NightValue(4); });
  int jingle = rt::audio_get_index("sfxVevozLose");
  rt::audio_play_sound(jingle, 10, false);
  global::Timer = 359.99;
  h->run(2);
  EXPECT_EQ(h->room(), "Office");
  rt::audio_stop_sound(jingle);
  h->run(1);
  EXPECT_EQ(h->room(), "NightClear");
}

TEST_F(NightTest, ThePlatformerAndSalvageBossesStopTheClock) {
  for (int route : {2, 3}) {
    start([&] {
      global::Night = game::NightValue(6);
      global::Route = route;
      cheat_slot(game::Cheat::FreezeTemperature) = true;
    });
    h->run(600);
    EXPECT_EQ(global::Timer, 0) << route;
  }
}

TEST_F(NightTest, TheFinalStageEndsAt6AMWithItsScore) {
  struct Case {
    double stored, best;
  } cases[] = {{0, 21}, {15, 21}, {30, 30}};
  for (const Case& c : cases) {
    start([&] {
      global::Night = game::NightValue(6);
      global::Route = game::route::kUltimate;
      global::NightSpeedup = 3;
      global::Difficulty = 2;
      global::BossHiScores = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, c.stored, 0, 0}};
    });
    EXPECT_DOUBLE_EQ(global::Timer, 240);
    global::Timer = 359.99;
    h->run(1);
    EXPECT_EQ(global::ThisBossHiScore, 21) << "no hearts left";
    EXPECT_EQ(global::BossHiScores[2][2], c.best);
    EXPECT_TRUE(cam()->Block6AMTransition);
    EXPECT_TRUE(cam()->Freeze);
    h->run(10);
    EXPECT_EQ(h->room(), "Office") << "the ending scare takes over";
  }
}

// The final boss's ending, built with the bosses; a stand-in of that name counts its creations until then.
class oEndingScareStandIn : public rt::Instance {
 public:
  using Parent = rt::Instance;
  static rt::TypeInfo& static_type() {
    static rt::TypeInfo& t = rt::make_type<oEndingScareStandIn>("oGrumwald_EndingScare");
    return t;
  }
};

TEST_F(NightTest, AJumpscareShowingAt6AMOfTheFinalStageMakesNoScoreAndNoEndingScare) {
  for (bool caught : {false, true}) {
    SCOPED_TRACE(caught ? "caught" : "not caught");
    start([] {
      global::Night = game::NightValue(6);
      global::Route = game::route::kUltimate;
      global::Difficulty = 2;
      global::BossHiScores = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 15, 0, 0}};
      global::ThisBossHiScore = -1;
    });
    rt::TypeInfo* ending = rt::find_type("oGrumwald_EndingScare");
    if (!ending) ending = &rt::register_type<oEndingScareStandIn>();
    ASSERT_EQ(cam()->BossMode, game::boss_mode::kFinalStage);
    global::Timer = 359.99;
    if (caught) game::jumpscare(anim::Skarvo, 1);
    h->run(1);
    EXPECT_EQ(global::ThisBossHiScore, caught ? -1 : 21);
    EXPECT_EQ(global::BossHiScores[2][2], caught ? 15 : 21);
    EXPECT_EQ(rt::World::get().collect(*ending).size(), caught ? 0u : 1u);
  }
}

TEST_F(NightTest, TheDeveloperSkipWinsTheNight) {
  auto set_dev = [](bool on) { global::DevMode = on; };

  set_dev(false);
  start([] { global::Night = game::NightValue(2); });
  h->press(70);
  h->run(1);
  h->tap(66);
  h->run(2);
  EXPECT_EQ(h->room(), "Office") << "not outside developer mode";
  h->release(70);

  set_dev(true);
  h->tap(66);
  h->run(2);
  EXPECT_EQ(h->room(), "Office") << "B alone";
  h->press(70);
  h->run(1);
  h->tap(66);
  h->run(2);
  EXPECT_EQ(h->room(), "NightClear");
  EXPECT_EQ(global::StartRoom, rt::rooms::index_of("MidnightCutscnes"));

  start([] {
    global::Night = game::NightValue(6);
    global::Route = game::route::kUltimate;
    global::BossHiScores = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  });
  set_dev(true);  // a new launch's game manager starts with developer mode off
  h->press(70);
  h->run(1);
  h->tap(66);
  h->run(1);
  EXPECT_TRUE(cam()->Block6AMTransition) << "the final stage ends";
  EXPECT_EQ(global::BossHiScores[2][1], 0) << "without a score";
  set_dev(false);
}

}  // namespace
}  // namespace nighttest
