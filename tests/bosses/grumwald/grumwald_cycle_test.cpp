// The final boss's microgame cycle through the real frame loop, with a stand-in turn for every microgame:
// the schedule of speed-ups, level-ups and the last stage at every difficulty and in endless mode, the
// interlude's wait, a turn ended early, the game over and its scores, the last stage's hand-over, the
// fight opened at its last stage, the pause, and the hub's opening with the real first microgame.
#include <algorithm>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald_game_over.h"
#include "bosses/grumwald/prefight_dialoguer.h"
#include "dialogue/box/text_box.h"
#include "foundation/pause.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "grumwald_support.h"
#include "minigames/micro/microgame.h"
#include "office/screens/jumpscare.h"
#include "runtime/audio/audio.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace grumtest {
namespace {

using game::oGrumwaldManager;
namespace special = game::special;

// Speeds such as 1.1 and 1.3 have no exact binary form, so they are compared within this margin
// instead of with plain equality.
constexpr double kTolerance = 1e-9;

// Reduces each entry to its command text, keeping the order, so that two states of a list can be
// compared with plain vector equality. It is the command that is collected, not the object.
std::vector<std::string> objects_of(const std::vector<game::MicrogameEntry>& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.command);
  return out;
}

// ---- the schedule ----

TEST_F(GrumwaldTest, EachDifficultyRaisesSpeedAndLevelOnItsScheduleAndEndsAtTheLastStageAfterTwenty) {
  // The state expected once `finished` microgames in total have ended. In the rows below, flag 1
  // goes with a rise in speed, 2 with a rise in level and 3 with the last stage; 0 means no
  // pop-up.
  struct Step {
    int finished;
    double speed;
    int level, flag;
  };
  // On normal the fight starts at speed 1, level 0: five turns give 1.1, ten keep 1.1 and raise
  // the level to 1, fifteen give 1.2, and twenty put both back to 1 and 0 for the last stage. The
  // easy rows at 4 and 19 also pin the turn just before a change, where no flag may be set yet.
  struct Case {
    int difficulty;
    double start_speed;
    int start_level;
    std::vector<Step> steps;
  } cases[] = {
      {game::difficulty::kEasy, 1, 0,
       {{4, 1, 0, 0}, {5, 1.1, 0, 1}, {10, 1.1, 1, 2}, {15, 1.2, 1, 1}, {19, 1.2, 1, 0}, {20, 1, 0, 3}}},
      {game::difficulty::kNormal, 1, 0, {{5, 1.1, 0, 1}, {10, 1.1, 1, 2}, {15, 1.2, 1, 1}, {20, 1, 0, 3}}},
      {game::difficulty::kHard, 1.1, 0, {{5, 1.1, 1, 2}, {10, 1.2, 1, 1}, {15, 1.2, 2, 2}, {20, 1, 0, 3}}},
      {game::difficulty::kLunatic, 1.1, 1, {{5, 1.2, 1, 1}, {10, 1.2, 2, 2}, {15, 1.3, 2, 1}, {20, 1, 0, 3}}},
  };
  for (const Case& c : cases) {
    boot(c.difficulty);
    start_fight();
    EXPECT_NEAR(global::MicrogameSpeed, c.start_speed, kTolerance) << c.difficulty;
    EXPECT_EQ(global::MicrogameLevel, c.start_level) << c.difficulty;
    // Runs on across the steps, so each step adds the difference alone: going from the row for 10
    // to the row for 15 makes five more calls.
    int done = 0;
    for (const Step& s : c.steps) {
      std::vector<std::string> before;
      while (done < s.finished) {
        // Overwritten on each pass, so after the loop it holds the order just before the last
        // call. That is the call expected to raise the level, and so the one that must have
        // changed the order.
        before = objects_of(manager->MicrogameList);
        manager->end_microgame();
        ++done;
      }
      const std::string at = "difficulty " + std::to_string(c.difficulty) + " after " + std::to_string(done);
      EXPECT_NEAR(global::MicrogameSpeed, s.speed, kTolerance) << at;
      EXPECT_EQ(global::MicrogameLevel, s.level) << at;
      EXPECT_EQ(manager->SpecialFlag, s.flag) << at;
      if (s.flag == special::kLevelUp) {
        EXPECT_NE(objects_of(manager->MicrogameList), before) << at << ": reshuffled";
      }
      // Comparing the two conditions with each other checks both directions: the command must be
      // there at the last stage and must be absent at each other step.
      EXPECT_EQ(manager->ChosenCommand == "SURVIVE!", s.flag == special::kLastStage) << at;
    }
    EXPECT_EQ(manager->ChosenRoom, "Office");
    EXPECT_EQ(manager->ChosenObject, "oGrumwald");
    rt::instance_destroy_all<oGrumwaldManager>();
    // Drops the whole game, so the next difficulty boots afresh and inherits no speed, level or
    // list order from this one.
    h.reset();
  }
}

// Peaceful difficulty turns on endless mode. Its limit of 9999 keeps the twentieth turn from being
// the last, which is what the steps past 20 rely on.
TEST_F(GrumwaldTest, EndlessModePassesTwentyAndFortyWithLevelUpsAndWrapsAroundTheTwentyEntries) {
  boot(game::difficulty::kPeaceful);
  start_fight();
  EXPECT_TRUE(manager->Endless);
  EXPECT_EQ(manager->MaxMicrogames, 9999);
  // Speed climbs by 0.1 each five turns, and a level-up puts it back to 1: 15 turns give 1.3, 20
  // give speed 1 at level 1, and 40 give speed 1 at level 2. At 60 there is no third level-up, so
  // the speed goes on to 1.4 with the level still 2. The row for 21 shows that the flag lasts for
  // one interlude.
  struct Step {
    int finished;
    double speed;
    int level, flag;
  } steps[] = {{5, 1.1, 0, 1},  {10, 1.2, 0, 1}, {15, 1.3, 0, 1}, {20, 1, 1, 2}, {21, 1, 1, 0},
               {25, 1.1, 1, 1}, {35, 1.3, 1, 1}, {40, 1, 2, 2},  {45, 1.1, 2, 1}, {60, 1.4, 2, 1}};
  int done = 0;
  for (const Step& s : steps) {
    while (done < s.finished) {
      manager->end_microgame();
      ++done;
    }
    const std::string at = "after " + std::to_string(done);
    EXPECT_NEAR(global::MicrogameSpeed, s.speed, kTolerance) << at;
    EXPECT_EQ(global::MicrogameLevel, s.level) << at;
    EXPECT_EQ(manager->SpecialFlag, s.flag) << at;
    EXPECT_NE(manager->ChosenCommand, "SURVIVE!") << at << ": no last stage";
    // The list has twenty entries and the index wraps: 20, 40 and 60 finished turns point at entry
    // 0, and 21 at entry 1. The list is read after the call, so a reshuffle at a level-up is
    // already in it.
    EXPECT_EQ(manager->ChosenCommand, manager->MicrogameList[static_cast<size_t>(done % 20)].command) << at;
  }
}

// ---- the interlude's wait ----

TEST_F(GrumwaldTest, TheInterludeWaitsLongerForAPopUpAndLongestForAPopUpAfterALoss) {
  // A finished_before of -1 stands for the fight's opening interlude, with no microgame ended yet.
  // With 0, one turn has ended and no pop-up is due, so even a loss waits 180. With 4, the fifth
  // turn brings a speed-up: 240 after a win, 360 after a loss.
  struct Case {
    int finished_before;
    bool won;
    double wait;
  } cases[] = {{-1, true, 180}, {0, false, 180}, {4, true, 240}, {4, false, 360}};
  for (const Case& c : cases) {
    boot();
    start_fight();
    if (c.finished_before >= 0) {
      // end_microgame() adds one to the number, so it is set one short of the count wanted: 4 here
      // makes the call below end the fifth turn.
      manager->MicrogameNumber = c.finished_before;
      global::MicrogameWin = c.won;
      manager->end_microgame();
      // The fifth turn has just raised the speed to 1.1, which would make the cycle pass its wait
      // in fewer real frames. At speed 1 a cycle frame equals a real one, so the frame count
      // further down can be exact.
      global::MicrogameSpeed = 1;  // whole frames of the wait
    }
    EXPECT_EQ(manager->wait(), c.wait) << c.finished_before << " " << c.won;
    EXPECT_EQ(run_until_room("GrumwaldMinigames"), static_cast<long>(c.wait) + 1)
        << "the room changes on the frame the cycle reaches the wait";
    if (c.wait == 360) {
      EXPECT_FALSE(manager->FailMode) << "the failure display is over";
      EXPECT_EQ(manager->wait(), 240) << "so the new room starts with the pop-up's wait, the backdrop gone";
    }
    h.reset();
  }
}

// ---- a turn that ends early ----

TEST_F(GrumwaldTest, EndingAMicrogameLeavesAtMostOneCycleSecondAndNeverLengthensIt) {
  struct Case {
    double call_at, speed;
    long after_call_lo, after_call_hi;
  } cases[] = {{4, 1, 59, 60}, {4, 1.2, 49, 51}, {0.5, 1, 29, 31}};  // the calling frame is the first
  for (const Case& c : cases) {
    boot();
    start_fight();
    // Each entry gets the same length, so the result doesn't depend on which microgame the shuffle
    // put first. The choice is then made again, because the one from the fight's start was made
    // with the old lengths.
    for (auto& e : manager->MicrogameList) e.seconds = {6};
    manager->choose_microgame();
    oStandInTurn::CallAt = c.call_at;
    global::MicrogameSpeed = c.speed;
    ASSERT_LE(run_until_room("GrumwaldMinigames"), 3000);
    const long arrived = rt::World::get().frame();
    ASSERT_LE(run_until_room("GrumwaldHome"), 3000);
    const long back = rt::World::get().frame();
    ASSERT_GE(oStandInTurn::CalledAtFrame, 0);
    const long after = back - oStandInTurn::CalledAtFrame;
    EXPECT_GE(after, c.after_call_lo) << c.call_at << " at speed " << c.speed;
    EXPECT_LE(after, c.after_call_hi) << c.call_at << " at speed " << c.speed;
    if (c.call_at < 1) {
      // Six seconds at 60 frames a second, at speed 1, make 360 frames. The call with half a
      // second left must not shift this by more than a frame.
      EXPECT_NEAR(back - arrived, 360, 1) << "the turn keeps its six seconds";
    }
    h.reset();
    // This is a static, so it outlives the game dropped above. It goes back to -1 so that an old
    // frame number can't satisfy the next case's check that the call was made.
    oStandInTurn::CalledAtFrame = -1;
  }
}

// ---- game over ----

TEST_F(GrumwaldTest, LosingTheFirstFourMicrogamesEndsTheFightWithThreeOnTheNewScoreboard) {
  // The final score of 3 replaces a lower record and leaves a higher one alone: 0 becomes 3, while
  // 5 stays 5.
  struct Case {
    double best_before, best_after;
  } cases[] = {{0, 3}, {5, 5}};
  for (const Case& c : cases) {
    boot();
    // Emptied first, so that finding a board later proves the fight itself wrote it.
    global::GrumwaldScoreboard.reset();
    global::BossHiScores[game::boss_record::kFinalBoss][0] = c.best_before;
    start_fight();
    for (int i = 0; i < 3; ++i) ASSERT_LE(play_turn(false), 6000) << i;
    EXPECT_EQ(manager->Lives, 1);
    oStandInTurn::Outcome = false;
    ASSERT_LE(run_until_room("GrumwaldMinigames"), 3000);
    ASSERT_LE(run_until_room("GrumwaldHome"), 3000);
    EXPECT_EQ(manager->Lives, 0);
    EXPECT_EQ(manager->ChosenRoom, "Grumwald_GameOver");
    EXPECT_EQ(manager->ChosenCommand, " ");
    EXPECT_EQ(manager->SpecialFlag, special::kNone);
    ASSERT_TRUE(global::GrumwaldScoreboard.has_value());
    // Four turns were played but the score is 3, since the turn that takes the last life isn't
    // counted. The board puts that score under a fixed entry of 20.
    EXPECT_EQ(*global::GrumwaldScoreboard,
              (std::vector<game::ScoreboardEntry>{{"KVZ", 20}, {"YOU", 3}}));
    // The run is 20 frames longer than the 120 at which the cycle should stop, so a cycle that
    // failed to hold would show a higher number.
    h->run(140);
    EXPECT_EQ(manager->Frame, 120) << "the game-over interlude holds at cycle frame 120";
    EXPECT_EQ(h->room(), "GrumwaldHome");
    // Counts on from the 140 frames already run, so 10 more make 150. The bound of 20 in the loop
    // ends it if the jumpscare never appears.
    long to_jumpscare = 0;
    while (!rt::instance_exists<game::oJumpscare_Grumwald>() && to_jumpscare <= 20) {
      h->run(1);
      ++to_jumpscare;
    }
    EXPECT_EQ(to_jumpscare, 10) << "the jumpscare 150 frames after the turn ended";
    // One of the jumpscare's 94 frames was already spent in the last pass of the loop above, which
    // leaves 93.
    EXPECT_EQ(run_until_room("Grumwald_GameOver", 200), 93) << "and the room after its 94 frames";
    EXPECT_EQ(global::ThisBossHiScore, 3);
    EXPECT_EQ(global::BossHiScores[game::boss_record::kFinalBoss][0], c.best_after) << "kept only when higher";
    h.reset();
  }
}

// The loss takes the last life on the very turn that would open the last stage, and the game over
// must win. The -1 put in BeartrapsToGenerate is a marker: the hand-over would overwrite it with
// the lives left.
TEST_F(GrumwaldTest, LosingTheLastLifeOnTheTwentiethScoresNineteenAndNeverStartsTheLastStage) {
  boot();
  start_fight();
  global::BeartrapsToGenerate = -1;
  manager->Lives = 1;
  manager->MicrogameNumber = 19;
  ASSERT_LE(play_turn(false), 6000);
  EXPECT_EQ(manager->MicrogameNumber, 20);
  EXPECT_EQ(manager->ChosenRoom, "Grumwald_GameOver");
  EXPECT_EQ(manager->SpecialFlag, special::kNone);
  EXPECT_EQ(manager->alarm[1], -1) << "no last-stage music";
  EXPECT_EQ(global::BeartrapsToGenerate, -1);
  ASSERT_LE(run_until_room("Grumwald_GameOver", 400), 400);
  EXPECT_EQ(global::ThisBossHiScore, 19);
  EXPECT_EQ(starts("mus_BossGrumwald_Phase2"), 0);
}

// ---- the last stage ----

TEST_F(GrumwaldTest, TheTwentiethHandsOverToTheLastStageWithTheLivesLeftAsHeartItems) {
  // A loss adds 120 frames both to the interlude's wait (240 to 360) and to the music's delay (30
  // to 150). The second case starts on night 3 and route 0 to show that the hand-over moves the
  // run to night 6 and route 4; the third shows that a custom night stays custom.
  struct Case {
    bool won;
    int music_frames;
    double wait;
    game::NightValue night;
    int route;
    game::NightValue night_after;
    int route_after;
  } cases[] = {
      {false, 150, 360, 6, 4, 6, 4},
      {true, 30, 240, 3, 0, 6, 4},
      {true, 30, 240, game::NightValue::Custom(), 4, game::NightValue::Custom(), 4},
  };
  for (const Case& c : cases) {
    boot();
    start_fight();
    global::Night = c.night;
    global::Route = c.route;
    manager->Lives = 3;
    manager->MicrogameNumber = 19;
    oStandInTurn::Outcome = c.won;
    ASSERT_LE(run_until_room("GrumwaldMinigames"), 3000);
    ASSERT_LE(run_until_room("GrumwaldHome"), 3000);
    const int lives = c.won ? 3 : 2;
    EXPECT_EQ(manager->Lives, lives);
    EXPECT_EQ(manager->ChosenCommand, "SURVIVE!");
    EXPECT_EQ(manager->ChosenRoom, "Office");
    EXPECT_EQ(manager->SpecialFlag, special::kLastStage);
    EXPECT_EQ(manager->wait(), c.wait);
    EXPECT_EQ(global::BeartrapsToGenerate, lives);
    EXPECT_EQ(global::NightSpeedup, 3);
    EXPECT_EQ(global::Night, c.night_after);
    EXPECT_EQ(global::Route, c.route_after);
    EXPECT_EQ(global::MicrogameSpeed, 1);
    EXPECT_EQ(global::MicrogameLevel, 0);
    // Stopping one frame short and then running a single frame pins the music to its exact frame:
    // silent after 149 and started after 150 in the lost case.
    h->run(c.music_frames - 1);
    EXPECT_EQ(starts("mus_BossGrumwald_Phase2"), 0) << c.won;
    h->run(1);
    ASSERT_EQ(starts("mus_BossGrumwald_Phase2"), 1) << c.won;
    for (const auto& r : rt::audio::trace()) {
      if (r.name == "mus_BossGrumwald_Phase2") {
        EXPECT_DOUBLE_EQ(r.gain, 0.6);
      }
    }
    h.reset();
  }
}

// The phase has to be set before start_fight(), because the manager takes up its opening state
// there. No turn has been lost, so the wait is the 240 of a plain pop-up.
TEST_F(GrumwaldTest, AFightOpenedAtTheLastStageShowsSurviveWithOneLife) {
  boot();
  global::BossPhase = 2;
  start_fight();
  EXPECT_EQ(manager->Lives, 1);
  EXPECT_EQ(manager->MicrogameNumber, 20);
  EXPECT_EQ(manager->ChosenCommand, "SURVIVE!");
  EXPECT_EQ(manager->SpecialFlag, special::kLastStage);
  EXPECT_EQ(manager->wait(), 240);
  EXPECT_EQ(global::BeartrapsToGenerate, 1);
}

// ---- pause ----

TEST_F(GrumwaldTest, ThePauseFreezesTheCycleAndItsAlarms) {
  boot();
  start_fight();
  auto* pauser = rt::instance_create_depth<game::oPersistentPauser>(0, 0, 0);
  // Losing the twentieth turn gives the music its longer delay of 150 frames, so its alarm is
  // still running after the 20 frames below and the pause has something to freeze.
  manager->MicrogameNumber = 19;
  ASSERT_LE(play_turn(false), 6000);
  h->run(20);
  ASSERT_GT(manager->alarm[1], 0) << "the last stage's music is due";
  h->tap(rt::vk::escape);
  h->run(2);
  ASSERT_TRUE(pauser->Paused);
  const double frame = manager->Frame;
  const int alarm = manager->alarm[1];
  // Longer than both the interlude's wait of 360 and what is left of the alarm, so either one
  // running on under the pause would show.
  h->run(400);
  EXPECT_EQ(manager->Frame, frame);
  EXPECT_EQ(manager->alarm[1], alarm);
  EXPECT_EQ(starts("mus_BossGrumwald_Phase2"), 0);
  EXPECT_EQ(h->room(), "GrumwaldHome") << "the interlude does not run out while paused";
  game::unpause_all();
  h->run(3);
  EXPECT_FALSE(pauser->Paused);
  EXPECT_GT(manager->Frame, frame);
  EXPECT_LT(manager->alarm[1], alarm);
}

// ---- the opening in the hub ----

TEST_F(GrumwaldTest, TheHubGreetsThenStartsOneCycleAndItsFirstMicrogameRunsInItsRoom) {
  boot();
  std::vector<int> pages;
  // The deaths go into the slot of night 6, index 5. The order matters below: pages[1] belongs to
  // four deaths and pages[2] to three. Comparing differences leaves the length of the rest of the
  // dialogue free to change.
  for (const int deaths : {0, 4, 3}) {  // three pages of greeting, one, then two
    global::Deaths = {0, 0, 0, 0, 0, deaths};
    h->goto_room("GrumwaldHome");
    h->run(2);
    ASSERT_EQ(rt::instance_number<game::oTextBox>(), 1) << "the pre-fight dialogue opens once";
    pages.push_back(rt::instance_first<game::oTextBox>()->TextPageNumber);
  }
  EXPECT_EQ(pages[0] - pages[2], 1) << "three deaths: one greeting page fewer than none";
  EXPECT_EQ(pages[2] - pages[1], 1) << "and one more than four";
  const bool started = h->run_until(
      [&] {
        // A tap on each twentieth frame pages through the dialogue, with frames between the taps,
        // until the manager exists or 1000 frames have passed.
        if (h->frame() % 20 == 0) h->tap(rt::vk::space);
        return rt::instance_exists<oGrumwaldManager>();
      },
      1000);
  ASSERT_TRUE(started);
  h->run(2);
  EXPECT_EQ(rt::instance_number<oGrumwaldManager>(), 1);
  EXPECT_EQ(rt::instance_number<game::oPersistentPauser>(), 1);
  EXPECT_EQ(rt::instance_number<game::oGrumwaldPrefightDialoguer>(), 0);
  EXPECT_EQ(global::MicrogameSpeed, 1);
  EXPECT_EQ(global::MicrogameLevel, 0);
  auto* m = rt::instance_first<oGrumwaldManager>();
  // Copied now, because the manager's own choice changes when the turn ends, and both names are
  // needed after the room change.
  const std::string room = m->ChosenRoom, object = m->ChosenObject;
  rt::clear_logs();
  ASSERT_LE(run_until_room(room), 400);
  h->run(1);
  // The shuffle decides which microgame comes first, so its type is looked up by name at run time.
  rt::TypeInfo* type = rt::find_type(object);
  ASSERT_NE(type, nullptr) << object;
  EXPECT_EQ(rt::World::get().count(*type), 1) << object;
  const auto& lines = rt::debug_lines();
  // rfind with position 0 can match at the start of the line alone, so this counts the lines that
  // begin with the prefix. The log was cleared before the room change, so one line means one
  // microgame made.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Created object ", 0) == 0; }),
            1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Created object " + object), lines.end());
  // Leaves three frames of the turn at speed 1, in place of playing the real microgame to its end.
  m->MicrogameTimer = 0.05;
  ASSERT_LE(run_until_room("GrumwaldHome", 30), 30);
  h->run(3);
  EXPECT_FALSE(rt::instance_exists<game::oTextBox>()) << "no dialogue between microgames";
  EXPECT_EQ(rt::instance_number<game::oGrumwaldPrefightDialoguer>(), 0);
}

TEST_F(GrumwaldTest, EveryEntryMakesAGameOfTheGameAndFindMeMakesTheFinder) {
  boot();
  // Entries name their object as a string, so a wrong name would compile and fail only when that
  // microgame came up.
  for (const game::MicrogameEntry& e : game::microgames())
    EXPECT_NE(rt::find_type(e.object), nullptr) << e.command << " makes " << e.object;
  const auto& list = game::microgames();
  auto find_me = std::find_if(list.begin(), list.end(), [](const auto& e) { return e.command == "FIND ME!"; });
  ASSERT_NE(find_me, list.end());
  EXPECT_EQ(find_me->object, "oMicrogame_3DFinder");
  EXPECT_EQ(list.size(), 20u);
}

TEST_F(GrumwaldTest, ASeededRunShufflesTheChainTheSameWayEveryTime) {
  boot();
  std::vector<std::vector<std::string>> orders;
  for (int i = 0; i < 2; ++i) {
    // The list is shuffled while the manager is created, so the seed has to be set again before
    // each creation for both orders to start from the same state.
    rt::rng::seed_session(1234, true);
    auto* m = rt::instance_create_depth<oGrumwaldManager>(0, 0, 0);
    orders.push_back(objects_of(m->MicrogameList));
    rt::instance_destroy(m);
  }
  EXPECT_EQ(orders[0], orders[1]);
  // Two unshuffled lists would also be equal, so the order is compared with the source list as
  // well.
  EXPECT_NE(orders[0], objects_of(game::microgames())) << "shuffled";
}

TEST_F(GrumwaldTest, TheManagerTakesTheMasksMufflingWithIt) {
  boot();
  start_fight();
  // The test puts the effect in the slot itself, so the check doesn't depend on a microgame having
  // run.
  rt::audio_bus_set_effect(rt::audio_bus_main, 0, rt::AudioEffect::lowpass());
  rt::instance_destroy(manager);
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0)) << "the first slot is empty";
}

}  // namespace
}  // namespace grumtest
