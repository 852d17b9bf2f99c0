// From the death to the game-over room: the white transition with the lose theme, its fade over the
// game-over screen, and in the final boss's last stage the score, the scoreboard and the boss's own room.
#include "named_ids.h"
#include "office/screens/death_support.h"
#include "runtime/gfx/draw.h"

namespace deathtest {
namespace {

using game::oJumpscare;
using game::oJumpscareTransition;

// Follows a death frame by frame from the jumpscare to the room it leads to. Outside the final
// stage a persistent transition turns white, starts the lose theme, carries the white into the
// game-over room and goes once the fade and the theme are both over. With BossMode 3 the lunge
// ends in the boss's own room instead, and the score goes to the scoreboard and the best scores.
// Those live in globals that outlast a room change, so the tests depend on what is in them at the
// start.
TEST_F(Death, AHeatDeathReachesTheGameOverRoomAndTheWhiteFadesOverIt) {
  boot();
  global::Fan = 0;
  // At 1/120 of a degree a frame, two frames leave it 0.5/120 short and the third passes 40. The
  // half step keeps rounding from shifting the frame.
  global::Temperature = 40 - 2.5 / 120;  // the third frame of heat reaches 40
  global::Timer = 200;
  ASSERT_TRUE(h->run_until([] { return count<oJumpscare>() > 0; }, 10));
  long death = h->frame();
  EXPECT_EQ(death, 3);
  EXPECT_EQ(global::Jumpscare, anim::HeatDeath);
  EXPECT_EQ(global::DeathRecord[anim::kHeatDeathRecord], 1) << "counted under the phantoms";
  EXPECT_NEAR(rt::reflect::get_global("TimeOfDeath")->number(), 200 + 2.0 / 60, 1e-9)
      << "the clock at the moment of death";
  EXPECT_TRUE(controller()->Freeze);

  ASSERT_TRUE(h->run_until([&] { return h->room() == "GameOver"; }, 100));
  // One frame for the transition to appear, then 60 until the room changes.
  EXPECT_EQ(h->frame() - death, 61);
  EXPECT_EQ(global::Jumpscare, anim::HeatDeath);
  ASSERT_EQ(count<game::oGameOver>(), 1);
  ASSERT_EQ(count<oJumpscareTransition>(), 1) << "it survives the change of room";
  EXPECT_EQ(first<oJumpscareTransition>()->Alpha, 1);

  h->run(60);
  ASSERT_EQ(count<oJumpscareTransition>(), 1) << "still fading 60 frames on";
  // Half gone after 60 frames means 1/120 a frame, so the fade needs 60 more.
  EXPECT_NEAR(first<oJumpscareTransition>()->Alpha, 0.5, 1e-9);
  ASSERT_TRUE(h->run_until([] { return count<oJumpscareTransition>() == 0; }, 80));
  EXPECT_EQ(h->room(), "GameOver");
}

TEST_F(Death, TheTransitionTurnsWhiteInFiveFramesAndWaitsForTheLoseTheme) {
  boot();
  game::jumpscare(anim::HeatDeath);
  h->run(1);
  ASSERT_EQ(count<oJumpscareTransition>(), 1);
  auto* t = first<oJumpscareTransition>();
  EXPECT_NEAR(t->Alpha, 0.2, 1e-9);
  h->run(4);
  EXPECT_NEAR(t->Alpha, 1, 1e-9) << "white in 5 frames";
  EXPECT_TRUE(t->persistent);
  const rt::audio::TraceRecord* theme = start_of("sfxVevozLose");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->priority, 100);
  EXPECT_EQ(theme->gain, 1);
  EXPECT_EQ(theme->handle, t->Theme);

  // The theme started again 150 frames in: the white is gone at frame 180, the transition waits for it.
  h->run(145);
  // The transition may be destroyed during the next run. Looking it up by id gives null then,
  // where the old pointer would dangle.
  rt::InstanceId id = t->id();
  rt::audio_sound_set_track_position(t->Theme, 0);
  h->run(40);
  auto* waiting = rt::Ref<oJumpscareTransition>(id).get();
  ASSERT_NE(waiting, nullptr);
  EXPECT_LE(waiting->Alpha, 0);
  ASSERT_TRUE(h->run_until([] { return count<oJumpscareTransition>() == 0; }, 200));
  EXPECT_FALSE(rt::audio_is_playing(start_of("sfxVevozLose")->handle));
}

TEST_F(Death, TwoDeathsInTheFinalStageGoToTheBosssRoomAndFillTheScoreboard) {
  boot();
  global::Difficulty = 1;
  // The row is indexed by Difficulty: at 1 the 12 is beaten by 20, while the 25 belongs to
  // Difficulty 2.
  global::BossHiScores[2] = {0, 12, 25, 0, 0};
  for (int death = 1; death <= 2; ++death) {
    SCOPED_TRACE(death);
    // The first death ends in the boss's room, so the second has to start from the office again.
    h->goto_room("Office");
    controller()->BossMode = 3;
    game::jumpscare(anim::PsychoFoeGrumwald, 0);
    h->run(89);
    EXPECT_EQ(h->room(), "Office");
    EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxGrumwaldGrowl2")));
    h->run(1);
    EXPECT_EQ(h->room(), "Grumwald_GameOver");
    EXPECT_EQ(count<oJumpscareTransition>(), 0) << "nothing else happens";
    EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxGrumwaldGrowl2")));
    EXPECT_EQ(global::ThisBossHiScore, 20);
  }
  using E = game::ScoreboardEntry;
  ASSERT_TRUE(global::GrumwaldScoreboard.has_value());
  EXPECT_EQ(*global::GrumwaldScoreboard, (std::vector<E>{{"KVZ", 20}, {"YOU", 20}, {"YOU", 20}}));
  EXPECT_EQ(global::BossHiScores[2], (std::vector<double>{0, 20, 25, 0, 0})) << "a better best stays";
  // Now the slot holding 25 is in play, and a lower score must leave it alone.
  global::Difficulty = 2;
  h->goto_room("Office");
  controller()->BossMode = 3;
  game::jumpscare(anim::PsychoFoeGrumwald, 0);
  h->run(90);
  EXPECT_EQ(global::BossHiScores[2][2], 25);
}

TEST_F(Death, TheScoreboardKeepsEqualScoresInArrivalOrder) {
  using E = game::ScoreboardEntry;
  // The board must be unset here: the first score creates it with the KVZ entry already in place.
  game::add_to_scoreboard(5);
  EXPECT_EQ(*global::GrumwaldScoreboard, (std::vector<E>{{"KVZ", 20}, {"YOU", 5}}));
  game::add_to_scoreboard(20);
  game::add_to_scoreboard(31);
  EXPECT_EQ(*global::GrumwaldScoreboard, (std::vector<E>{{"YOU", 31}, {"KVZ", 20}, {"YOU", 20}, {"YOU", 5}}));
  boot();
  EXPECT_EQ(h->global("GrumwaldScoreboard").array().size(), 4u) << "reachable by name, kept across boots";
  EXPECT_EQ(h->global("GrumwaldScoreboard").array()[0].members().at("Score").number(), 31);
}

TEST_F(Death, OutsideTheFinalStageTheDeathGoesToGameOver) {
  boot();
  controller()->BossMode = 2;  // the salvage boss
  game::jumpscare(anim::Salvage, -1, 3);
  // The 90th frame is the last of the lunge, where the transition starts.
  h->run(90);
  EXPECT_EQ(count<oJumpscareTransition>(), 1);
  EXPECT_FALSE(global::GrumwaldScoreboard.has_value());
}

}  // namespace
}  // namespace deathtest
