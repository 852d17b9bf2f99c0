// The AI schedule: the timetables, their scaling by difficulty and the salvage test, the levels it never
// lowers, the Head Start and Late Start shifts, night 1's cooling, the one-timers' times, boss nights.
#include <algorithm>
#include <climits>
#include <set>

#include "bosses/salvage/salvage.h"
#include "named_ids.h"
#include "office/night/ai_schedule.h"
#include "office/night/night_fixture.h"
#include "runtime/reflect.h"

namespace nighttest {
namespace {

using game::Upgrade;

// The schedule is tested at two depths. The plain functions (scheduled_at, scaled_level,
// may_act_tonight) are asked directly, and whole nights are started with chosen globals, stepped,
// and judged by global::AILevels. At normal speed 60 steps move Timer by 1, which is one minute on
// the office clock, so tests set Timer by hand to reach a later hour and run a step to let the
// schedule act.
int level(int id) {
  return global::AILevels[static_cast<size_t>(id)];
}

// The levels of the given IDs, in order.
std::vector<int> levels(std::initializer_list<int> ids) {
  std::vector<int> out;
  for (int id : ids) out.push_back(level(id));
  return out;
}

TEST(Schedule, TheTimetablesHoldTheirEntries) {
  EXPECT_EQ(game::timetable_entry_count(false), 351);
  EXPECT_EQ(game::timetable_entry_count(true), 1);
  // The start set stands alone at -30 and -15, and with the opening set at 0 and 30.
  EXPECT_EQ(game::scheduled_at(6, -30).size(), 3u);
  // A night need not begin at 0: Head Start Plus begins at -30 and Late Start at 30. The sets are
  // repeated at those minutes so that a shifted night still gets them, and the repeats do no harm
  // because a level is never lowered.
  EXPECT_EQ(game::scheduled_at(6, -15).size(), 3u);
  EXPECT_EQ(game::scheduled_at(6, 0).size(), 3u + 43u);
  EXPECT_EQ(game::scheduled_at(6, 30).size(), 3u + 43u);
  EXPECT_TRUE(game::scheduled_at(1, -30).empty()) << "night 1 has no start set";
  EXPECT_TRUE(game::scheduled_at(3, 61).empty());
  EXPECT_TRUE(game::scheduled_at(7, 0).empty());
  // This is the one exact entry counted above. It is applied as it stands, without scaling or a
  // salvage test.
  const auto& exact = game::scheduled_at(1, 50);
  ASSERT_EQ(exact.size(), 1u);
  EXPECT_TRUE(exact[0].exact);
  EXPECT_EQ(exact[0].id, 16);
  EXPECT_EQ(exact[0].level, 1);
}

// The factor is 1 + (difficulty - 1) x 0.5, so 0.5, 1, 1.5 and 2 for difficulties 0 to 3. Ties go
// to the even number: 5 x 0.5 = 2.5 gives 2, 3 x 0.5 = 1.5 also gives 2, and 5 x 1.5 = 7.5 gives
// 8. The cap comes into play at 15 x 1.5 = 22.5, which gives 20.
TEST(Schedule, ScaledLevelsRoundHalvesToEvenAndStopAt20) {
  struct Case {
    double level;
    int difficulty, scaled;
  } cases[] = {{1, 0, 0},   {5, 0, 2},   {3, 0, 2},   {9, 0, 4},   {3, 2, 4},   {5, 2, 8},
               {11, 2, 16}, {13, 2, 20}, {12, 2, 18}, {18, 3, 20}, {10, 1, 10}, {15, 2, 20}};
  for (const Case& c : cases)
    EXPECT_EQ(game::scaled_level(c.level, c.difficulty), c.scaled) << c.level << " at " << c.difficulty;
  EXPECT_EQ(game::difficulty_factor(0), 0.5);
  EXPECT_EQ(game::difficulty_factor(3), 2);
}

TEST(Schedule, ADifficultySetByHandScalesWithoutOverflowing) {
  // INT_MIN - 1 does not fit an int, so the subtraction has to be done in double.
  EXPECT_EQ(game::difficulty_factor(INT_MIN), 1 + (-2147483649.0) * 0.5);
  EXPECT_EQ(game::difficulty_factor(INT_MAX), 1 + 2147483646.0 * 0.5);
  EXPECT_EQ(game::scaled_level(5, INT_MAX), 20);
  // 5 x -1073741823.5 is about -5.4 billion, below the int range, so the result is held at
  // INT_MIN. There is a cap at 20 but no floor at 0.
  EXPECT_EQ(game::scaled_level(5, INT_MIN), INT_MIN) << "far below any level, and no overflow on the way";
  EXPECT_EQ(game::scaled_level(0, INT_MIN), 0);
}

// The harness check of night 6 on the money route: only the salvaged animatronics wake, scaled by Hard.
// (--set replaces a list such as the salvages whole.)
TEST_F(NightTest, NightSixOfTheMoneyRouteWakesOnlyTheSalvagedThroughTheBinary) {
  nlohmann::json d = run_binary(dir,
                                "--room Office --set Night=6 --set Route=1 --set Difficulty=2"
                                " --set 'AllTimeSalvages=[1,14,16]' --frames 10",
                                "AILevels,oCamera.BossMode");
  ASSERT_TRUE(d.contains("AILevels")) << d.dump();
  EXPECT_EQ(d["oCamera.BossMode"], 0) << "the money route has no boss";
  // The whole list is compared, so an animatronic woken without a salvage fails the test too. 16.5
  // goes down to the even 16 and 19.5 up to 20.
  std::vector<int> expected(48, 0);
  expected[1] = 16;   // 11 x 1.5 = 16.5
  expected[14] = 20;  // 13 x 1.5 = 19.5
  expected[16] = 18;  // 12 x 1.5
  EXPECT_EQ(d["AILevels"].get<std::vector<int>>(), expected);
}

TEST_F(NightTest, NightTwoAtNormalWakesTheStartingRosterAtMidnight) {
  start([] {
    global::Night = game::NightValue(2);
    global::AllTimeSalvages = {0, 1, 2, 3, 16};
  });
  // One step is enough for the entries of minute 0. ID 0 is salvaged but still at 0, as its first
  // level comes at 1:00 AM.
  h->run(1);
  EXPECT_EQ(levels({0, 1, 2, 3, 16}), (std::vector<int>{0, 7, 5, 3, 5}));
  EXPECT_EQ(levels({4, 40, 41, 42, 43, 44, 45, 46}), std::vector<int>(8, 0)) << "not salvaged";
  // Jumping to 1:00 AM saves 3600 steps. IDs 3 and 16 keep their midnight levels.
  global::Timer = 60;
  h->run(1);
  EXPECT_EQ(levels({0, 1, 2, 3, 16}), (std::vector<int>{5, 10, 8, 3, 5}));
  EXPECT_EQ(levels({11, 12, 13, 14}), std::vector<int>(4, 0));
}

TEST_F(NightTest, DifficultyScalesTheTimetable) {
  struct Case {
    int night, difficulty;
    double timer;
    std::vector<int> ids, expected;
  } cases[] = {
      {1, 0, 30, {1}, {0}},                 // 0.5 goes to 0
      {1, 0, 120, {1, 2}, {2, 2}},          // 2.5 to 2, 1.5 to 2
      {1, 2, 0, {3}, {4}},                  // 4.5 to 4
      {1, 2, 120, {1}, {8}},                // 7.5 to 8
      {6, 3, 60, {0, 1, 2}, {20, 20, 20}},  // doubled and capped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "night " << c.night << " difficulty " << c.difficulty << " at "
                                    << c.timer);
    // Each case needs a night of its own: levels only go up, so a higher level left by one case
    // would hide a lower result in the next.
    start([&] {
      global::Night = game::NightValue(c.night);
      global::Difficulty = c.difficulty;
      global::AllTimeSalvages = {0, 1, 2, 3, 14, 16};
    });
    global::Timer = c.timer;
    h->run(1);
    std::vector<int> got;
    for (int id : c.ids) got.push_back(level(id));
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(NightTest, TheScheduleNeverLowersALevel) {
  start([] {
    global::Night = game::NightValue(2);
    global::AllTimeSalvages = {0, 1, 2, 3, 16};
  });
  h->run(1);
  global::AILevels[anim::Zibbet] = 15;  // raised by a summon
  global::Timer = 60;
  // Sixty steps keep the clock around the same minute, so the 1:00 AM entries may be met many
  // times over and must still leave the 15 alone.
  h->run(60);
  EXPECT_EQ(level(1), 15) << "1:00 AM schedules 10";
  EXPECT_EQ(level(2), 8);

  cam()->ai_set(anim::Vimsy, 3);
  EXPECT_EQ(level(2), 8);
  // 21 is above the cap of 20, so setting 20 would be a lowering and is ignored.
  global::AILevels[anim::Skarvo] = 21;  // the custom night's special level
  cam()->ai_set(anim::Skarvo, 20);
  EXPECT_EQ(level(3), 21);
  // On a numbered night ai_set itself tests the salvage, not just the timetable. The custom night
  // test below makes the same kind of call and gets its level.
  cam()->ai_set(anim::JollockVimsy, 20);
  EXPECT_EQ(level(47), 0) << "not salvaged";
  cam()->ai_set(anim::Gillick, 20);  // outside the levels: nothing happens
  // An ID past the end must not make the list grow.
  EXPECT_EQ(global::AILevels.size(), 48u);
}

// Whether the night may need an animatronic's pictures: night 1's timetable raises IDs 3 and 1 for the
// salvaged, and sets ID 16 to 1 for everyone.
TEST(Schedule, AnAnimatronicMayActTonightWhenItHasALevelOrTheTimetableRaisesIt) {
  // The answer comes from the globals alone, without a running night. A level above 0 is enough on
  // any night. Otherwise a numbered night needs an entry that is still above 0 after scaling, and
  // a salvage unless the entry is exact.
  struct Case {
    game::NightValue night;
    std::vector<int> salvaged;
    int difficulty, id, level;
    bool may_act;
  } cases[] = {
      {game::NightValue(1), {}, 1, 3, 0, false},          // scheduled, but not salvaged
      {game::NightValue(1), {3}, 1, 3, 0, true},          // salvaged
      {game::NightValue(1), {}, 1, 16, 0, true},          // an exact entry needs no salvage
      {game::NightValue(1), {1}, 0, 1, 0, true},          // 12:30's level 1 is 0 on Easy, 2 AM's 5 is not
      {game::NightValue(1), {26}, 3, 26, 0, false},       // not in night 1's timetable
      {game::NightValue(1), {}, 1, 26, 4, true},          // summoned: a level already
      {game::NightValue::Custom(), {3}, 1, 3, 0, false},  // a custom night has only its levels
      {game::NightValue::Custom(), {}, 1, 26, 5, true},
  };
  for (const Case& c : cases) {
    global::Night = c.night;
    global::AllTimeSalvages = c.salvaged;
    global::Difficulty = c.difficulty;
    // Refilling the list removes the level the previous case gave to another ID.
    global::AILevels.assign(48, 0);
    global::AILevels[static_cast<size_t>(c.id)] = c.level;
    EXPECT_EQ(game::may_act_tonight(c.id), c.may_act) << "ID " << c.id << " at level " << c.level;
  }
  EXPECT_FALSE(game::may_act_tonight(-1));
  EXPECT_FALSE(game::may_act_tonight(4000));
  // A plain TEST has no fixture to tidy up, and these globals outlive it.
  global::AILevels.clear();
  global::AllTimeSalvages.clear();
}

TEST_F(NightTest, OnACustomNightAiSetNeedsNoSalvage) {
  start([] {
    global::Night = game::NightValue::Custom();
    global::AILevels.assign(48, 0);
  });
  // 600 steps take the clock from midnight to minute 10, past the entries a numbered night has at
  // 0.
  h->run(600);
  EXPECT_EQ(global::AILevels, std::vector<int>(48, 0)) << "a custom night has no timetable";
  cam()->ai_set(anim::JollockVimsy, 12);
  EXPECT_EQ(level(47), 12);
}

TEST_F(NightTest, NightOneSetsIdSixteenToExactlyOneAt1250) {
  // Scaling would show at both ends: 1 x 0.5 rounds to 0 on difficulty 0, and 1 x 2 gives 2 on
  // difficulty 3. Both must stay at 1 with nobody salvaged.
  for (int difficulty : {0, 3}) {
    start([&] {
      global::Night = game::NightValue(1);
      global::Difficulty = difficulty;
      global::AllTimeSalvages = {};
    });
    global::Timer = 50;
    h->run(1);
    EXPECT_EQ(level(16), 1) << "no scaling, no salvage test";
  }
  start([] {
    global::Night = game::NightValue(1);
    global::AllTimeSalvages = {16};
  });
  global::Timer = 50;
  h->run(1);
  EXPECT_EQ(level(16), 1);
  // The exact 1 does not hold the level down: at 2:00 AM the ordinary entry raises it to 5, now
  // that ID 16 is salvaged.
  global::Timer = 120;
  h->run(1);
  EXPECT_EQ(level(16), 5);
}

TEST_F(NightTest, HeadStartWakesTheStartSetAtOnceAndTheRestLater) {
  start([] {
    global::Night = game::NightValue(4);
    global::Upgrades = upgrade_ids({Upgrade::HeadStartPlus});
    global::AllTimeSalvages = {0, 6, 42};
  });
  h->run(1);
  // One step in, the timer is just above -30, and the minute is rounded down. Cutting toward zero
  // would give -29 and miss the start set.
  EXPECT_EQ(cam()->schedule_minute(), -30);
  EXPECT_EQ(levels({6, 42, 0}), (std::vector<int>{10, 8, 0}));
  // After 1791 steps in all the timer is near -30 + 29.85 = -0.15. That is still minute -1, or
  // -1/60 of an hour, so the opening set must wait. Cutting toward zero would call it minute 0 and
  // wake ID 0 early.
  h->run(30 * 60 - 10);
  EXPECT_EQ(level(0), 0);
  EXPECT_EQ(cam()->get_time(), -1.0 / 60);
  // 1802 steps bring the timer just past 0.
  h->run(11);
  EXPECT_EQ(level(0), 8) << "the opening set 30 seconds in";
}

TEST_F(NightTest, LateStartBeginsWithTheOpeningSet) {
  start([] {
    global::Night = game::NightValue(5);
    global::Upgrades = upgrade_ids({Upgrade::LateStart});
    global::AllTimeSalvages = {6, 22, 42, 0};
  });
  h->run(1);
  // The night begins at minute 30, where the start set and the opening set are both listed, so IDs
  // from both have levels after one step.
  EXPECT_EQ(levels({6, 42, 0, 22}), (std::vector<int>{12, 9, 11, 0}));
  // The timer stands near 30 + 29.85 = 59.85, just short of 1:00 AM. The 11 steps after that carry
  // it over.
  h->run(30 * 60 - 10);
  EXPECT_EQ(level(22), 0);
  h->run(11);
  EXPECT_EQ(level(22), 1) << "1:00 AM, 30 seconds in";
}

TEST_F(NightTest, NightOneCoolsTheOfficeUntil2AM) {
  start([] { global::Night = game::NightValue(1); });
  h->run(600);
  // The usual warming is 0.5 for each 60 steps, which gives 5 over 600 steps as night 3 shows
  // below. Night 1 gets 0.1 for each 60, hence 1.
  EXPECT_NEAR(global::Temperature, 1, 1e-9) << "a fifth of the usual warming";
  global::Timer = 120;
  global::Temperature = 10;
  // From 2:00 AM the full rate is back: 120 steps add 2 x 0.5 = 1.
  h->run(120);
  EXPECT_NEAR(global::Temperature, 11, 1e-9);

  start([] { global::Night = game::NightValue(3); });
  h->run(600);
  EXPECT_NEAR(global::Temperature, 5, 1e-9) << "only night 1";
}

TEST_F(NightTest, TheOneTimersGetTheirTimesOncePerNight) {
  for (double speedup : {1.0, 2.0}) {
    start([&] {
      global::Night = game::NightValue::Custom();
      global::NightSpeedup = speedup;
    });
    EXPECT_FALSE(cam()->OnetimersScheduled);
    // Taken before the first step, because the times are drawn from the timer as it stood when the
    // night began.
    const double start_time = global::Timer;
    h->run(1);
    ASSERT_TRUE(cam()->OnetimersScheduled);
    std::vector<double> times = cam()->OnetimerTimes;
    ASSERT_EQ(times.size(), 4u);
    // The times are dealt to the one-timers in random order, so the gaps can only be checked on a
    // sorted copy.
    std::sort(times.begin(), times.end());
    // At normal speed the first comes 45 to 60 after the start and each later one 60 to 75 after
    // the one before, so the last falls between 225 and 285. At speedup 2 all of these are halved.
    EXPECT_GE(times[0], start_time + 45 / speedup);
    EXPECT_LT(times[0], start_time + 60 / speedup);
    for (size_t i = 1; i < 4; ++i) {
      EXPECT_GE(times[i] - times[i - 1], 60 / speedup - 1e-9);
      EXPECT_LT(times[i] - times[i - 1], 75 / speedup);
    }
    // This copy keeps the drawn order, which the sorted one has lost, so a later reshuffle would
    // show as well as a new draw.
    std::vector<double> drawn = cam()->OnetimerTimes;
    h->run(120);
    EXPECT_EQ(cam()->OnetimerTimes, drawn) << "drawn once";
  }
}

TEST_F(NightTest, TheOneTimersAreShuffled) {
  // Over a few seeds the earliest time does not always go to the same one-timer.
  std::set<size_t> earliest;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    start([] { global::Night = game::NightValue(3); }, seed);
    h->run(1);
    const auto& t = cam()->OnetimerTimes;
    // The index of the smallest time tells which one-timer goes first. The seeds are fixed, so the
    // outcome does not vary between runs.
    earliest.insert(static_cast<size_t>(std::min_element(t.begin(), t.end()) - t.begin()));
  }
  EXPECT_GT(earliest.size(), 1u);
}

TEST_F(NightTest, MinuteTwoWinItSendsEveryOneTimerAtOnce) {
  start([] {
    global::Night = game::NightValue::Custom();
    global::ChallengeTitle = "Minute 2 Win It";
  });
  h->run(1);
  // A time of 0 has already been reached when the night starts, so none of the four waits, and the
  // random spacing is skipped.
  EXPECT_EQ(cam()->OnetimerTimes, std::vector<double>(4, 0));
  // The title is a global, so it is put back for the tests that follow.
  global::ChallengeTitle = "None";
}

TEST_F(NightTest, BossNightsRunNoScheduleAndNoOneTimers) {
  for (int route : {2, 3, 4}) {
    start([&] {
      global::Night = game::NightValue(6);
      global::Route = route;
      global::BossPhase = 1;  // a retry: the salvage fight starts at once, without its opening
      // These are IDs the night 6 timetable can raise, so a schedule that ran by mistake would
      // show in AILevels. There are six of them for a fight that summons five, which leaves 16 at
      // 0 on route 3.
      global::AllTimeSalvages = {0, 1, 2, 3, 14, 16};
      cheat_slot(game::Cheat::FreezeTemperature) = true;
    });
    h->run(5);
    // The salvage boss's fight summons the first five of the salvages; nothing else raises a level.
    std::vector<int> levels(48, 0);
    if (route == 3)
      for (int id : {0, 1, 2, 3, 14}) levels[static_cast<size_t>(id)] = game::oSalvage::summon_level();
    EXPECT_EQ(global::AILevels, levels) << route;
    EXPECT_FALSE(cam()->OnetimersScheduled) << route;
  }
}

// Turning a double outside the int range into an int is undefined in C++, so the value must be
// clamped first. 2147483648.5 and -2147483649.0 lie just past the two limits, and 61.5 shows that
// an ordinary time is simply rounded down.
TEST_F(NightTest, TheScheduleMinuteOfATimerSetByHandIsClamped) {
  start([] { global::Night = game::NightValue(2); });
  struct Case {
    double timer;
    int minute;
  } cases[] = {
      {1e300, INT_MAX}, {-1e300, INT_MIN}, {2147483648.5, INT_MAX}, {-2147483649.0, INT_MIN}, {61.5, 61}};
  for (const Case& c : cases) {
    global::Timer = c.timer;
    EXPECT_EQ(cam()->schedule_minute(), c.minute) << c.timer;
  }
  // The last case left the timer at 61.5, and the night must still run on from there without the
  // session ending.
  h->run(2);
  EXPECT_FALSE(h->session().ended());
}

}  // namespace
}  // namespace nighttest
