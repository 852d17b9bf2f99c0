// The night step: the office tools from their keys, the usage and the power drain with the early
// nights' refund, the power-out, temperature and the heat death, the clock tick, and the counters that
// run down every frame.
#include "named_ids.h"
#include "office/night/night_fixture.h"
#include "roster/monitor_costs/dazuvodezo.h"

namespace nighttest {
namespace {

using game::Upgrade;

// Switches every powered tool on in the first frame: both doors, the monitor, the fan, the flashlight.
void everything_on(rt::Harness& h) {
  // Four tools toggle on a tap. The flashlight shines only while its key is held, so it gets a
  // press that is not released and still counts in the frames the caller runs afterwards.
  for (Tool tool : {kLeftDoor, kRightDoor, kMonitor, kFan}) h.tap(key(tool));
  h.press(key(kFlashlight));
  h.run(1);
}

// Each frame is checked on its own. With a DrainRate of 1, five units take 5 / 180, about 0.0278,
// and a refund of 0.2 gives back about 0.0056 of that. The refund is 0.2 on night 1, 0.1 on night
// 2 and nothing on the later nights listed.
TEST_F(NightTest, EveryToolOnCostsFiveUnitsAFrameLessTheEarlyNightsRefund) {
  struct Case {
    game::NightValue night;
    int difficulty;
    double speedup, refund;
  } cases[] = {
      {3, 1, 1, 0},   {6, 0, 1, 0},   {game::NightValue::Custom(), 1, 2, 0},
      {1, 0, 1, 0.2}, {1, 2, 1, 0.2}, {2, 1, 1, 0.1},
      {1, 3, 1, 0},   {2, 3, 1, 0},  // no refund at Lunatic
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "night " << c.night.number << " difficulty " << c.difficulty);
    start([&] {
      global::Night = c.night;
      global::Difficulty = c.difficulty;
      global::NightSpeedup = c.speedup;
    });
    everything_on(*h);
    // An assertion, because the arithmetic below has the five units built in and would mean
    // nothing at another usage.
    ASSERT_EQ(global::Usage, 5);
    // The speedup has no term of its own in the expected value; it can reach the drain only
    // through this rate.
    const double drain = cam()->DrainRate;
    for (int f = 0; f < 120; ++f) {
      // Taken anew before each frame, so rounding never adds up over the 120 frames and the exact
      // comparison can hold.
      double before = global::Power;
      h->run(1);
      double expected = before - drain * 5 / 180;
      // The refund scales with the usage but not with the drain rate. 180.0 has to be a double: 5
      // / 180 in integers is 0 and would drop the refund.
      if (c.refund > 0) expected += 5 / 180.0 * c.refund;
      ASSERT_EQ(global::Power, expected) << "frame " << f;
    }
  }
}

// Night 4 has no refund that could hide a small drain, and the exact 100 after ten seconds leaves
// no room for one.
TEST_F(NightTest, NothingSwitchedOnCostsNothing) {
  start([] { global::Night = game::NightValue(4); });
  h->run(600);
  EXPECT_EQ(global::Usage, 0);
  EXPECT_EQ(global::Power, 100);
}

TEST_F(NightTest, PowerHourHoldsThePowerForTheFirstGameHour) {
  start([] {
    global::Night = game::NightValue(3);
    global::Upgrades = upgrade_ids({Upgrade::PowerHour});
  });
  rt::instance_destroy_all<game::oDazuvodezo>();  // no music box to wind: the night outlasts its music

  // The raised monitor is the load. With nothing switched on the power would stay at 100 anyway
  // and the upgrade would not be tested.
  use(kMonitor);
  h->run(3599);
  EXPECT_EQ(global::Power, 100);
  // A game hour is 3600 frames. These two frames carry the night across its end, where the drain
  // sets in.
  h->run(2);
  EXPECT_LT(global::Power, 100);
}

TEST_F(NightTest, ThePowerOutLocksTheToolsOpensTheDoorsAndDarkensTheOffice) {
  start([] { global::Night = game::NightValue(3); });
  everything_on(*h);
  // Enough for one frame at five units but not for two: with a drain rate of 1, 0.05 falls to
  // about 0.022 and would then pass zero. The check after the first frame proves that the
  // power-out belongs to the second.
  global::Power = 0.05;
  h->run(1);
  ASSERT_GT(global::Power, 0);
  h->run(1);
  EXPECT_EQ(global::Power, -999);
  // Locks are counted in frames, 60 to the second: 9999 seconds are 599940 frames, and 599939 are
  // left here.
  const double locked = 9999 * 60 - 1;  // counted down once in the frame of the power-out
  EXPECT_EQ(global::Tools.Camera, locked);
  EXPECT_EQ(global::Tools.Fan, locked);
  EXPECT_EQ(global::Tools.Flashlight, locked);
  EXPECT_EQ(global::Tools.Doors, (std::array<double, 2>{locked, locked}));
  EXPECT_EQ(global::Tools.Mask, 0);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(global::Fan, 0);
  // The office is darkest around the power-out and brightens again frame by frame; by the end of
  // the test the value is back at 1.
  EXPECT_DOUBLE_EQ(global::Brightness, 0.51);

  h->run(1);
  EXPECT_FALSE(global::Flashlight) << "held, but locked";
  EXPECT_EQ(global::Usage, 0);
  use(kLeftDoor);
  EXPECT_EQ(global::Doors[0], 0);
  use(kMask);
  EXPECT_EQ(global::MaskDown, 1) << "the mask needs no power";
  h->run(60);
  EXPECT_EQ(global::Power, -999) << "it goes out once";
  EXPECT_EQ(global::Brightness, 1);
}

TEST_F(NightTest, WithoutTheFanTheHeatKillsOnceAndTheDeathIsSaved) {
  start([] { global::Night = game::NightValue(3); });
  rt::instance_destroy_all<game::oDazuvodezo>();  // no music box to wind: the night outlasts its music

  // 4800 frames are 80 seconds, the last moment the guard survives on this night without the fan.
  // The limit of 40 is reached in the very next frame.
  h->run(4800);
  EXPECT_LT(global::Temperature, 40);
  EXPECT_FALSE(cam()->Freeze);
  h->run(1);
  EXPECT_EQ(global::Temperature, 40);
  EXPECT_EQ(global::Jumpscare, anim::HeatDeath);
  EXPECT_TRUE(cam()->Freeze);
  EXPECT_EQ(global::DeathRecord[anim::kHeatDeathRecord], 1) << "the heat death counts under the phantoms";
  // The literal slot pins the layout of the saved file, whatever the constant says. The run file
  // counts by night instead, from zero, so night 3 is entry 2.
  EXPECT_EQ(records_file()["_DeathRecord"][19], 1);
  EXPECT_EQ(run_file()["_Deaths"][2], 1);

  use(kLeftDoor);
  EXPECT_EQ(global::Doors[0], 0) << "a frozen office takes no tool input";
  h->run(120);
  // The office stays this hot for the 120 frames just run; a death counted per frame would have
  // raised the record far above 1.
  EXPECT_EQ(global::DeathRecord[anim::kHeatDeathRecord], 1);
  EXPECT_GT(global::Timer, 80) << "the clock goes on";
}

// Starting at 30, the fan takes off 2 degrees a second, the Superfan 4 and the SuperfanPlus 10.
// PowerACPlus leaves the speed alone and moves the floor from 0 to -40.
TEST_F(NightTest, TheFanCoolsDownToTheLowestTemperature) {
  struct Case {
    std::vector<game::Upgrade> upgrades;
    double after_one_second, lowest;
  } cases[] = {{{}, 28, 0},
               {{Upgrade::Superfan}, 26, 0},
               {{Upgrade::SuperfanPlus}, 20, 0},
               {{Upgrade::SuperfanPlus, Upgrade::PowerACPlus}, 20, -40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.upgrades));
    start([&] {
      global::Night = game::NightValue(4);
      global::Upgrades = upgrade_ids(c.upgrades);
    });
    global::Temperature = 30;
    use(kFan);
    // The second is counted from the frame in which use switches the fan on, hence 59 more and not
    // 60.
    h->run(59);
    EXPECT_NEAR(global::Temperature, c.after_one_second, 1e-9);
    // Thirty seconds are enough for the slowest fan, which needs 14 to get from 28 to 0, and for
    // the longest way, 60 degrees at 10 a second. The exact value afterwards shows a floor, not a
    // passing temperature.
    h->run(60 * 30);
    EXPECT_EQ(global::Temperature, c.lowest);
  }
}

TEST_F(NightTest, TheFreezeCheatAndThePlatformerNightKeepTheOfficeCool) {
  start([] {
    global::Night = game::NightValue::Custom();
    cheat_slot(game::Cheat::FreezeTemperature) = true;
  });
  // Longer than the 4801 frames after which the heat kills on night 3, so an office that still
  // warmed up at that pace would be frozen by now.
  h->run(6000);
  EXPECT_EQ(global::Temperature, 0);
  EXPECT_FALSE(cam()->Freeze);

  start([] {
    global::Night = game::NightValue(6);
    global::Route = game::route::kGood;
  });
  h->run(600);
  EXPECT_EQ(global::Temperature, 0);
  use(kFan);
  EXPECT_EQ(global::Fan, 0) << "the platformer night has no fan";
}

TEST_F(NightTest, DoorsToggleWithTheirSoundAndRefuseWhileLocked) {
  start([] { global::Night = game::NightValue(2); });
  rt::audio::clear_trace();
  use(kLeftDoor);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{1, 0}));
  EXPECT_EQ(started_sounds(), std::vector<std::string>{"sfxDoor"});
  use(kRightDoor);
  // The second use opens the left door again. One closed door remains, and an open one adds
  // nothing to the usage.
  use(kLeftDoor);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(global::Usage, 1);

  // Written straight into the record, because game::disable_doors would also open the closed door
  // whose state is checked here.
  global::Tools.Doors = {0, 100};
  rt::audio::clear_trace();
  use(kRightDoor);
  EXPECT_EQ(global::Doors[1], 1) << "a locked door stays as it is";
  EXPECT_EQ(started_sounds(), std::vector<std::string>{"sfxError"});
}

TEST_F(NightTest, TheMonitorAndTheMaskShutEachOtherOut) {
  start([] { global::Night = game::NightValue(2); });
  use(kMonitor);
  EXPECT_EQ(global::CamUp, 1);
  EXPECT_EQ(cam()->CamAlpha, 1);
  use(kMask);
  EXPECT_EQ(global::MaskDown, 0) << "no mask while the monitor is up";
  use(kMonitor);
  EXPECT_EQ(global::CamUp, 0);

  use(kMask);
  EXPECT_EQ(global::MaskDown, 1);
  // The mask puts its effect into the first slot of the main bus and empties that slot when it
  // comes off.
  EXPECT_EQ(rt::audio_bus_get_effect(rt::audio_bus_main, 0), cam()->Muffler) << "the mask muffles the office";
  use(kMonitor);
  EXPECT_EQ(global::CamUp, 0) << "no monitor while the mask is on";
  use(kMask);
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0));

  global::Tools.Camera = 10;
  rt::audio::clear_trace();
  use(kMonitor);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(started_sounds(), std::vector<std::string>{"sfxError"});
}

TEST_F(NightTest, TheMonitorOpensOnTheCamerasAndTheLastCamera) {
  start([] { global::Night = game::NightValue(2); });
  use(kMonitor);
  global::MonitorSystem = "Shop";
  // The current and the saved camera differ on purpose; otherwise the return to the saved one
  // would not show.
  global::Cam = 0;
  global::SavedCam = 5;
  h->run(1);
  EXPECT_EQ(global::MonitorSystem, "Shop") << "kept while the monitor is up";
  // The reset happens as the monitor goes down, so the next time it comes up it already stands on
  // the cameras and on camera 5.
  use(kMonitor);
  EXPECT_EQ(global::MonitorSystem, "Cameras");
  EXPECT_EQ(global::Cam, 5);
}

TEST_F(NightTest, TheFlashlightShinesWhileHeldAndUnlocked) {
  start([] { global::Night = game::NightValue(2); });
  rt::audio::clear_trace();
  press(kFlashlight);
  h->run(10);
  EXPECT_TRUE(global::Flashlight);
  EXPECT_EQ(global::Usage, 1);
  release(kFlashlight);
  h->run(1);
  EXPECT_FALSE(global::Flashlight);
  // One sound for the press and one for the release, although the light was on for ten frames
  // between them.
  EXPECT_EQ(started_sounds(), (std::vector<std::string>{"sfxFlashlightOn", "sfxFlashlightOff"}));

  global::Tools.Flashlight = 100;
  rt::audio::clear_trace();
  // A locked flashlight complains once for the whole press, not in each of the five frames, and
  // since it never came on the release makes no sound.
  press(kFlashlight);
  h->run(5);
  EXPECT_FALSE(global::Flashlight);
  release(kFlashlight);
  h->run(1);
  EXPECT_EQ(started_sounds(), std::vector<std::string>{"sfxError"});
}

TEST_F(NightTest, TheFanRunsItsSoundUntilItIsSwitchedOff) {
  start([] { global::Night = game::NightValue(2); });
  use(kFan);
  EXPECT_EQ(global::Fan, 1);
  h->run(300);
  EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxFan"))) << "audible as long as it runs";
  use(kFan);
  EXPECT_EQ(global::Fan, 0);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxFan")));
}

TEST_F(NightTest, ThePlatformerNightRaisesTheHandheldInsteadOfTheMonitor) {
  start([] {
    global::Night = game::NightValue(6);
    global::Route = game::route::kGood;
    global::BossPhase = 1;  // the fight has begun: no opening call holds the handheld down
  });
  EXPECT_EQ(global::Brightness, 0.8);
  use(kLeftDoor);
  EXPECT_EQ(global::Doors[0], 0);
  // The monitor's key raises the handheld here, and CamUp stays 0, so code that asks for the
  // monitor does not see it.
  use(kMonitor);
  EXPECT_TRUE(cam()->HandheldUp);
  EXPECT_EQ(global::CamUp, 0);
  press(kFlashlight);
  h->run(1);
  EXPECT_FALSE(global::Flashlight) << "no flashlight while the handheld is up";
}

TEST_F(NightTest, TheWallClockTicksOncePerGameMinute) {
  start([] { global::Night = game::NightValue(2); });
  rt::audio::clear_trace();
  // Three ticks in 181 frames are one per 60, which agrees with a game hour of 3600 frames.
  h->run(181);
  std::vector<rt::audio::TraceRecord> ticks;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == "sfxClockTicking") ticks.push_back(r);
  ASSERT_EQ(ticks.size(), 3u);
  for (const auto& t : ticks) {
    EXPECT_EQ(t.gain, 0.5);
    EXPECT_EQ(t.priority, 1);
    // The pitch varies from tick to tick, so the test can hold it to a range but not to a value.
    EXPECT_GE(t.pitch, 0.9);
    EXPECT_LT(t.pitch, 1.1);
  }
}

TEST_F(NightTest, LocksAndEffectsRunDownEveryFrame) {
  start([] { global::Night = game::NightValue(2); });
  // The locks start at different heights so that two frames show both cases: 3 and 5 fall to 1 and
  // 3, while the 1 and the 2 reach 0 and do not go below it.
  global::Tools.Camera = 3;
  global::Tools.Doors = {1, 0};
  global::Tools.Fan = 2;
  global::Tools.Flashlight = 5;
  cam()->StareFrames = 5;
  global::CupcakeMeter = 0.5;
  h->run(2);
  game::ToolsRecord expected;
  expected.Camera = 1;
  expected.Flashlight = 3;
  EXPECT_EQ(global::Tools, expected);
  EXPECT_EQ(cam()->StareFrames, 3);
  EXPECT_DOUBLE_EQ(global::CupcakeMeter, 0.496);
  // Long enough to pass every floor. StareFrames would be at -297 without its stop at -180, and
  // the meter, losing 0.002 a frame, needs 248 frames from 0.496 to 0.
  h->run(300);
  EXPECT_EQ(global::Tools, game::ToolsRecord{});
  EXPECT_EQ(cam()->StareFrames, -180);
  EXPECT_EQ(global::CupcakeMeter, 0);
  global::CupcakeMeter = 1;
  h->run(10);
  EXPECT_EQ(global::CupcakeMeter, 1) << "a full meter stays full";
}

}  // namespace
}  // namespace nighttest
