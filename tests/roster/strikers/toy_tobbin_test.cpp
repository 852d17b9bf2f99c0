// Toy Tobbin's targets and their beating: the level's targets recomputed every step (level 21 as 10 at
// normal speed, halves to even), strict comparisons, the satisfaction at one target (eight at level 21,
// with the countdown notices and the early 5:58 AM), the sobbing heard only on the raised camera 7, and
// an instance created after 5:48 AM leaving at once.
#include <string>
#include <vector>

#include "foundation/run_predicates.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "named_ids.h"
#include "roster/contract_fixture.h"
#include "roster/strikers/toy_tobbin.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oToyTobbin;
namespace mg = game::minigame;

// A guard's best of the night that beats the target of every game by one.
double beating(int game, double target) {
  bool timed = game == mg::Zuravuvazed || game == mg::HarePairs || game == mg::GoldenZuravuvazed;
  return timed ? target - 1 : target + 1;
}

std::vector<std::string> sounds_started(const std::string& name) {
  std::vector<std::string> out;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == name) out.push_back(r.name);
  return out;
}

class ToyTobbin : public RosterNight {
 protected:
  oToyTobbin* rival() { return first<oToyTobbin>(); }
  void night_at(int level, double speedup = 1) {
    NightSetup s;
    s.levels = {{anim::ToyTobbin, level}};
    start(s);
    global::NightSpeedup = speedup;
    run(1);
    ASSERT_NE(rival(), nullptr);
  }
  // The newest notice's text, "" without one.
  std::string newest_notice() {
    std::string text;
    for (game::oNotificationWindow* n : rt::instances_of<game::oNotificationWindow>()) text = n->Text;
    return text;
  }
};

TEST_F(ToyTobbin, TargetsFollowTheLevelAndTheNightSpeedWithHalvesToEven) {
  struct Case {
    int level;
    double speedup;
    std::vector<double> targets;
  } cases[] = {
      {0, 1, {120, 5, 0, 10, 360, 5, 10, 360, 5, 50, 20}},
      {20, 1, {45, 25, 100, 30, 60, 25, 30, 360, 20, 200, 100}},
      // 82.5 and 12.5 go to the even neighbours.
      {10, 1, {82, 15, 50, 20, 210, 15, 20, 360, 12, 125, 60}},
      // The challenge level at normal speed takes the targets of level 10.
      {21, 1, {82, 15, 50, 20, 210, 15, 20, 360, 12, 125, 60}},
      // Level 20 at double speed counts as level 10, level 21 at speed 3 as level 7.
      {20, 2, {82, 15, 50, 20, 210, 15, 20, 360, 12, 125, 60}},
      {21, 3, {94, 12, 35, 17, 255, 12, 17, 360, 10, 102, 48}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " speed " + std::to_string(c.speedup));
    night_at(c.level, c.speedup);
    EXPECT_EQ(rival()->TyboScores, c.targets);
  }
}

TEST_F(ToyTobbin, SkrindleTangleManiaAtLevelTwoIsSixAndGoldenZuravuvazedStays360) {
  night_at(2);
  EXPECT_EQ(rival()->TyboScores[mg::SkrindleTangleMania], 6) << "6.5 goes to the even neighbour";
  for (int level : {0, 7, 20, 21}) {
    global::AILevels[anim::ToyTobbin] = level;
    run(1);
    EXPECT_EQ(rival()->TyboScores[mg::GoldenZuravuvazed], 360) << level;
  }
}

TEST(ToyTobbinTargets, AnEqualBestNeverBeatsAndOnlyTheRightSideDoes) {
  for (int g = 0; g < game::kMinigameCount; ++g) {
    SCOPED_TRACE(g);
    const double target = 100;
    double better = beating(g, target), worse = 2 * target - better;
    EXPECT_FALSE(game::beats_target(g, target, target));
    EXPECT_TRUE(game::beats_target(g, better, target));
    EXPECT_FALSE(game::beats_target(g, worse, target));
  }
}

TEST_F(ToyTobbin, TheFirstBeatenTargetSatisfiesAndALaterLevelDoesNotReviveIt) {
  for (int level : {1, 10, 20}) {
    SCOPED_TRACE(level);
    night_at(level);
    auto* t = rival();
    global::HiScores[mg::CircusSorter] = t->TyboScores[mg::CircusSorter];  // equal: not beaten
    run(1);
    ASSERT_TRUE(t->Active);
    rt::audio::clear_trace();
    global::HiScores[mg::CircusSorter] = beating(mg::CircusSorter, t->TyboScores[mg::CircusSorter]);
    run(1);
    EXPECT_FALSE(t->Active);
    EXPECT_EQ(t->BeatenAmount, 1);
    EXPECT_TRUE(t->BeatenScores[mg::CircusSorter]);
    EXPECT_EQ(sounds_started("sfxChildrenCheering").size(), 1u);
    EXPECT_EQ(sounds_started("voc_ToyTobbin_AwMan").size(), 1u);
    EXPECT_EQ(sounds_started("voc_ToyTobbin_Sobbing").size(), 1u);
    EXPECT_LT(global::Timer, 1) << "only the challenge level ends the night early";
    // A harder level later: the targets move, the satisfaction stays.
    global::AILevels[anim::ToyTobbin] = 20;
    run(1);
    EXPECT_FALSE(t->Active);
    EXPECT_EQ(t->TyboScores[mg::CircusSorter], 30);
    EXPECT_EQ(sounds_started("voc_ToyTobbin_AwMan").size(), 1u);
  }
}

TEST_F(ToyTobbin, AtLevelZeroABeatenTargetCountsForNothing) {
  night_at(0);
  global::HiScores[mg::AirAdventure] = 99;
  run(2);
  EXPECT_TRUE(rival()->Active);
  EXPECT_EQ(rival()->BeatenAmount, 0);
}

TEST_F(ToyTobbin, AtLevel21EightTargetsCountDownAndEndTheNightAt558) {
  night_at(21);
  auto* t = rival();
  const int order[8] = {mg::Zuravuvazed, mg::AirAdventure,  mg::ChompingWithVimsy, mg::PuppetPatrol,
                        mg::HarePairs,   mg::DiziruZirediv, mg::CircusSorter,      mg::CupcakeClicker};
  for (int n = 0; n < 8; ++n) {
    SCOPED_TRACE(n + 1);
    int g = order[n];
    global::HiScores[static_cast<size_t>(g)] = beating(g, t->TyboScores[static_cast<size_t>(g)]);
    run(1);
    EXPECT_EQ(t->BeatenAmount, n + 1);
    if (n < 7) {
      EXPECT_EQ(newest_notice(), std::to_string(7 - n) + " more to go!");
      EXPECT_TRUE(t->Active);
    }
  }
  EXPECT_EQ(newest_notice(), "0 left! Good job!");
  EXPECT_FALSE(t->Active);
  EXPECT_NEAR(global::Timer, 358, 1e-9);
  // The clock is never turned back.
  global::Timer = 359;
  run(1);
  EXPECT_GT(global::Timer, 359);
}

TEST_F(ToyTobbin, TheSobbingIsHeardOnlyOnTheRaisedCamera7) {
  night_at(5);
  global::HiScores[mg::AirAdventure] = 99;
  run(1);
  ASSERT_FALSE(rival()->Active);
  rt::SoundId sob = -1;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == "voc_ToyTobbin_Sobbing") sob = r.handle;
  ASSERT_GE(sob, 0);
  ASSERT_TRUE(rt::audio_is_playing(sob));
  struct Case {
    int cam_up, cam;
    double gain;
  } cases[] = {{0, 7, 0}, {1, 7, 0.25}, {1, 6, 0}};
  for (const Case& c : cases) {
    global::CamUp = c.cam_up;
    global::Cam = c.cam;
    run(1);
    global::Cam = c.cam;  // the lowered monitor puts back the saved camera
    EXPECT_EQ(rt::audio_sound_get_gain(sob), c.gain) << c.cam_up << " " << c.cam;
  }
  // Gone, it stops the sobbing and gives the sound its gain back.
  rt::instance_destroy(rival());
  EXPECT_FALSE(rt::audio_is_playing(sob));
  EXPECT_EQ(rt::audio_sound_get_gain(rt::audio_get_index("voc_ToyTobbin_Sobbing")), 1);
}

TEST_F(ToyTobbin, OneCreatedAfter548LeavesAtOnce) {
  night_at(5);
  global::Timer = 348;
  rt::instance_create_layer<oToyTobbin>(0, 0, "Room");
  EXPECT_EQ(count<oToyTobbin>(), 2) << "at 5:48 itself it stays";
  global::Timer = 348.5;
  rt::instance_create_layer<oToyTobbin>(0, 0, "Room");
  EXPECT_EQ(count<oToyTobbin>(), 2);
}

}  // namespace
}  // namespace rostertest
