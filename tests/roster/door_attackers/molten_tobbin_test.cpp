// Molten Tobbin: the wait drawn at each reset, the door that must be held shut for a second after the
// attack's first one, the strike at the kill time, a block that keeps the counter, and the clatter's mix
// on the special bus 0 (its gain and reverb, the emitter closing in from the attack's side), which
// carries nothing once a death has ended the night.
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundation/sound_helpers.h"
#include "named_ids.h"
#include "office/night/night_controller.h"
#include "roster/contract_fixture.h"
#include "roster/door_attackers/molten_tobbin.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oMoltenTobbin;

class MoltenTobbin : public RosterNight {
 protected:
  void start_at(int level) {
    NightSetup s;
    s.levels[anim::MoltenTobbin] = level;
    start(s);
    ASSERT_NE(mt(), nullptr);
  }
  oMoltenTobbin* mt() { return first<oMoltenTobbin>(); }
  // Starts an attack at once: the wait drawn on the first frame is cut short. Afterwards, in frame
  // attack_start() + j of the office the attack's counter reads j/60 s.
  void begin_attack() {
    run(1);
    mt()->WaitTime = 0;
    run(1);
    ASSERT_TRUE(mt()->Attacking);
    attack_start_ = frame();
  }
  long attack_start() const { return attack_start_; }
  rt::AudioBus bus0() const { return game::get_bus(0); }

 private:
  long attack_start_ = 0;
};

// The door of the attack's side shut in the frames [from, to] of the attack (to -1: for good); the block
// or the strike comes in frame j of it. At level 10 the kill time is 4 s, the strike at frame 241.
TEST_F(MoltenTobbin, TheDoorCountsOnlyAfterTheFirstSecondAndMustBeHeldForOneMore) {
  struct Span {
    long from, to;
  };
  struct Case {
    const char* what;
    std::vector<Span> shut;
    long frame;
    bool blocked;
  } cases[] = {
      {"never shut", {}, 241, false},
      {"shut only in the first second", {{1, 60}}, 241, false},
      {"shut from the start", {{1, -1}}, 120, true},
      {"shut from its second second", {{61, -1}}, 120, true},
      {"shut late: blocked at the kill time", {{200, -1}}, 241, true},
      {"reopened early: the count starts over", {{61, 100}, {151, -1}}, 210, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_at(10);
    begin_attack();
    EXPECT_DOUBLE_EQ(mt()->kill_time(), 4);
    int side = mt()->Side;
    ASSERT_TRUE(side == -1 || side == 1);
    double tokens = global::Tokens;
    std::optional<long> blocked_at;
    for (long j = 1; j <= 300 && attacks().empty() && !blocked_at; ++j) {
      bool shut = false;
      for (const Span& s : c.shut) shut = shut || (j >= s.from && (s.to < 0 || j <= s.to));
      global::Doors[side < 0 ? 0 : 1] = shut;
      global::Doors[side < 0 ? 1 : 0] = 0;
      run(1);
      if (mt() && mt()->Reset) blocked_at = j;
    }
    if (c.blocked) {
      EXPECT_EQ(blocked_at, c.frame);
      EXPECT_TRUE(attacks().empty());
      EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
    } else {
      EXPECT_FALSE(blocked_at.has_value());
      EXPECT_EQ(first_attack(), (Outcome{anim::MoltenTobbin, side, attack_start() + c.frame, false}));
    }
  }
}

TEST_F(MoltenTobbin, ABlockKeepsTheCounterSoTheNextWaitCountsFromTheBlockedAttack) {
  start_at(10);
  begin_attack();
  global::Doors = {1, 1};
  run(120);
  ASSERT_TRUE(mt()->Reset);
  double frame_at_block = mt()->Frame;
  EXPECT_NEAR(frame_at_block, 121 / 60.0, 1e-9);
  run(1);
  EXPECT_FALSE(mt()->Reset);
  EXPECT_FALSE(mt()->Attacking);
  EXPECT_NEAR(mt()->Frame, frame_at_block + 1 / 60.0, 1e-9);
  // 30 -> 15 by level, times 0.8 to 1.2: 18 to 27 s at level 10.
  EXPECT_GE(mt()->WaitTime, 18);
  EXPECT_LT(mt()->WaitTime, 27);
  double wait = mt()->WaitTime;
  global::Doors = {0, 0};
  long next = 0;
  for (long i = 0; i < 2400 && !mt()->Attacking; ++i, ++next) run(1);
  EXPECT_NEAR((next + 1) / 60.0 + frame_at_block, wait, 2.0 / 60);
}

TEST_F(MoltenTobbin, TheFirstWaitIsDrawnAtLevelZeroAndCountsFromTheLevelsRise) {
  start_at(0);
  run(1);
  double wait = mt()->WaitTime;
  EXPECT_GE(wait, 24);
  EXPECT_LT(wait, 36);
  run(600);
  EXPECT_DOUBLE_EQ(mt()->Frame, 1.0 / 60) << "zeroed at every tick while its level is 0";
  EXPECT_EQ(mt()->WaitTime, wait);
  global::AILevels[anim::MoltenTobbin] = 20;
  long rise = frame();
  while (!mt()->Attacking && frame() < rise + 2400) run(1);
  EXPECT_NEAR((frame() - rise) / 60.0, wait, 2.0 / 60);
}

TEST_F(MoltenTobbin, TheClatterSwellsOnBusZeroAndClosesInFromTheAttacksSide) {
  start_at(10);
  rt::audio::clear_trace();
  begin_attack();
  // Started once on its emitter, routed to the special bus 0, not looping, priority 25.
  int starts = 0;
  for (const rt::audio::TraceRecord& r : rt::audio::trace()) {
    if (r.name != "sfxMoltenTobbinClatter" || r.kind != rt::audio::TraceKind::Start) continue;
    ++starts;
    EXPECT_EQ(r.emitter, mt()->CoolEmitter);
    EXPECT_EQ(r.bus, bus0());
    EXPECT_EQ(r.priority, 25);
  }
  EXPECT_EQ(starts, 1);
  const game::oCamera* listener = cam();
  int side = mt()->Side;
  double last_gain = -1;
  for (int j = 1; j <= 230; ++j) {
    run(1);
    double g = mt()->ClatterGain;
    ASSERT_GT(g, last_gain) << j;
    last_gain = g;
    rt::AudioEffectParams gain = rt::audio_bus_get_effect(bus0(), 1).params();
    rt::AudioEffectParams reverb = rt::audio_bus_get_effect(bus0(), 0).params();
    ASSERT_EQ(gain.type, rt::AudioEffectType::Gain);
    ASSERT_EQ(reverb.type, rt::AudioEffectType::Reverb);
    EXPECT_DOUBLE_EQ(gain.gain, 2 * g);
    EXPECT_DOUBLE_EQ(reverb.mix, 0.5 + g / 2);
    EXPECT_DOUBLE_EQ(reverb.size, 1 - g / 2);
    EXPECT_DOUBLE_EQ(rt::audio_emitter_get_x(mt()->CoolEmitter), listener->x + 256 * side);
    EXPECT_DOUBLE_EQ(rt::audio_emitter_get_y(mt()->CoolEmitter), listener->y - 256 * g);
  }
  // It reaches full loudness at the kill time (4 s at level 10).
  EXPECT_NEAR(last_gain, 231 / 240.0, 1e-9);
  EXPECT_TRUE(rt::audio_is_playing(mt()->Clatter));
}

TEST_F(MoltenTobbin, AfterADeathBusZeroCarriesNothingThatPlaysAndTheTickTouchesNothingMore) {
  // The level rises mid-attack, so that it strikes before the clatter is at full loudness and a bus driven
  // after the strike would show.
  start_at(10);
  begin_attack();
  run(60);
  global::AILevels[anim::MoltenTobbin] = 20;
  rt::AudioEmitter emitter = mt()->CoolEmitter;
  double gain_before = 0;
  while (attacks().empty() && frame() < attack_start() + 200) {
    gain_before = rt::audio_bus_get_effect(bus0(), 1).params().gain;
    run(1);
  }
  ASSERT_TRUE(died());
  ASSERT_LT(gain_before, 2) << "the clatter was still swelling";
  EXPECT_FALSE(rt::audio_emitter_exists(emitter)) << "its clean-up freed the emitter";
  // The strike ended the tick: the bus was not driven again in the frame of the attack.
  EXPECT_DOUBLE_EQ(rt::audio_bus_get_effect(bus0(), 1).params().gain, gain_before);
  run(30);
  for (const rt::audio::TraceRecord& r : rt::audio::trace()) {
    if (r.kind == rt::audio::TraceKind::Start && r.bus == bus0()) {
      EXPECT_FALSE(rt::audio_is_playing(r.handle)) << r.name;
    }
  }
}

TEST_F(MoltenTobbin, ItsOfflineMixGrowsLouderAsTheAttackGoesOn) {
  start_at(10);
  begin_attack();
  auto loudness = [] {
    std::vector<float> block = rt::audio::render_offline(2400);
    double sum = 0;
    for (float v : block) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(block.size()));
  };
  run(10);
  double early = loudness();
  run(200);
  double late = loudness();
  // The night's other sounds play on under it.
  EXPECT_GT(late, early * 2) << early << " then " << late;
}

// The game binary on a custom night with level 20 and no input: the clatter, then the death, then the
// game-over screen, with the ID counted once.
TEST(MoltenTobbinBinary, ACustomNightAtLevelTwentyWithNoInputEndsInItsDeath) {
  std::string dir = rt::make_temp_dir("ng-molten-");
  auto dump = [&](int frames) {
    std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --save-dir " + dir +
                      " --room Office --set 'Night=\"Custom\"' --set 'AILevels[34]=20' --frames " +
                      std::to_string(frames) + " --dump Jumpscare,DeathRecord,room 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[4096];
      while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
      EXPECT_EQ(WEXITSTATUS(pclose(p)), 0);
    }
    return nlohmann::json::parse(out, nullptr, false);
  };
  // 15 s x 0.8 to 1.2 of waiting and 2 s of attack at most: 20 s.
  nlohmann::json early = dump(600);
  EXPECT_EQ(early["Jumpscare"], 0);
  EXPECT_EQ(early["room"], "Office");
  nlohmann::json end = dump(1800);
  EXPECT_EQ(end["Jumpscare"], anim::MoltenTobbin);
  EXPECT_EQ(end["DeathRecord"][anim::MoltenTobbin], 1);
  EXPECT_EQ(end["room"], "GameOver");
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace rostertest
