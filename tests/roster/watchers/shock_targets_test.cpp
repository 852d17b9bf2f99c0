// The shock-button targets: Junkabelle's wait, drain, shock and power-out kill, Rufflin's barks and
// hunt, and Fizzlewick's choice, move, kill and shock.
#include "named_ids.h"
#include "office/night/night_state.h"
#include "roster/watchers/watcher_kit.h"
#include "watchers_rig.h"

namespace watcherstest {
namespace {

using game::oFizzlewick;
using game::oJunkabelle;
using game::oRufflin;
using game::oSkrindle;

// ---- Junkabelle ----

TEST_F(WatchersNight, JunkabelleAtTwentyWithNoSpreadWakesAfter35SecondsAndDrainsFiveSecondsLater) {
  night({{anim::Junkabelle, 20}});
  auto* jb = first<oJunkabelle>();
  jb->RandomValue = 1;
  // Both marks start at -1, so if the loop runs out its 3000 frames without seeing one of them,
  // the checks below fail and the test does not hang.
  long woke = -1, warned = -1;
  clear_sounds();
  while (frame() < 3000 && warned < 0) {
    run(1);
    if (woke < 0 && jb->Active) woke = frame();
    if (warned < 0 && jb->ShowWarning) warned = frame();
  }
  // At 60 frames a second, 35 seconds is frame 2100 and the warning's five seconds are 300 frames
  // more.
  EXPECT_NEAR(woke, 2100, 2);
  EXPECT_NEAR(warned - woke, 300, 2);
  EXPECT_EQ(started({"sfxClatter"}).size(), 1u);
  // The drain: two more usage bars' worth a second.
  double power = global::Power;
  run(180);
  double usage_drain = power - global::Power;
  EXPECT_GT(usage_drain, 2 * cam()->DrainRate - 1e-6);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(WatchersNight, AShockOnCameraEightPutsItBackToSleepAndASecondOneDuringItIsRefused) {
  night({{anim::Junkabelle, 20}});
  auto* jb = first<oJunkabelle>();
  jb->RandomValue = 1;
  // Five frames short of the 2100 at which it wakes in the test above, so the ten frames run next
  // carry it over without playing out the wait.
  jb->Timer = 2095;
  run(10);
  ASSERT_TRUE(jb->Active);
  raise_on(oJunkabelle::kCamera);

  double tokens = global::Tokens;
  press_shock();
  // The press itself runs two frames, so the countdown has already begun when it is read here;
  // hence a lower bound and not an exact value.
  EXPECT_GT(jb->ShockTimer, 2.9);
  EXPECT_LT(jb->Timer, 5);
  EXPECT_EQ(global::Tokens - tokens, 1);
  run(20);
  double left = jb->ShockTimer;
  clear_sounds();
  press_shock();
  // Only the press's own two frames have come off the countdown. A restart would have lifted it
  // back above 2.9.
  EXPECT_NEAR(jb->ShockTimer, left - 2.0 / 60, 1e-9) << "not started again";
  EXPECT_EQ(started({"sfxError", "sfxZap"}), (std::vector<std::string>{"sfxError"}));
  EXPECT_EQ(global::Tokens - tokens, 1);
  // In the last two seconds it is asleep; the flash fades with the time left.
  run(60);
  EXPECT_FALSE(jb->Active);
  // The flash is half the time left: with 1.6 seconds on the timer it stands at 0.8. The tolerance
  // of a frame allows for which of the two is updated first.
  EXPECT_NEAR(game::monitor()->ZapAlpha, jb->ShockTimer / 2, 1.0 / 60);
  // With the frames already run since the first press this makes 234, or 3.9 seconds, so the shock
  // is over and the timer must rest at exactly 0, not below it.
  run(150);
  EXPECT_EQ(jb->ShockTimer, 0);
  EXPECT_FALSE(jb->Active);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxClatter")));
}

TEST_F(WatchersNight, AnyPowerOutLeadsToJunkabellesKill330FramesLater) {
  struct Case {
    int level;
    bool awake;
  } cases[] = {{1, false}, {20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    night({{anim::Junkabelle, c.level}});
    auto* jb = first<oJunkabelle>();
    // Far beyond the waking point, so it is awake within the five frames below; the level 1 case
    // keeps its own clock and stays asleep.
    if (c.awake) jb->Timer = 99999;
    run(5);
    ASSERT_EQ(jb->Active, c.awake);
    clear_sounds();
    global::Power = 0;  // whatever emptied it
    long out = frame();
    // The cap of 400 leaves room beyond the expected 330 frames (5.5 seconds), and the assertion
    // stops the test before the first attack is read from an empty list.
    ASSERT_TRUE(h->run_until([&] { return !attacks().empty(); }, 400));
    EXPECT_EQ(attacks()[0].id, anim::Junkabelle);
    EXPECT_NEAR(attacks()[0].frame - out, 330, 1);
    EXPECT_EQ(started({"sfxJunkabelleRun"}).size(), 1u);
  }
}

TEST_F(WatchersNight, JunkabelleAtLevelZeroNeitherWakesNorKills) {
  night({{anim::Fizzlewick, 1}});  // someone lethal keeps the night going
  fan_on();
  // 100 seconds, nearly three times the 35 that level 20 needs to wake.
  run(6000);
  // A level of 0 still leaves an instance in the room, so the checks are made on the object itself
  // and not passed by its absence.
  ASSERT_NE(first<oJunkabelle>(), nullptr);
  EXPECT_FALSE(first<oJunkabelle>()->Active);
  global::Power = 0;
  // Longer than the 330 frames a power-out kill takes at level 1 or 20.
  run(400);
  EXPECT_TRUE(attacks().empty());
}

// ---- Rufflin ----

class Rufflin : public WatchersNight {
 protected:
  // Brings it out on a camera other than the given ones; its hunt starts.
  oRufflin* bring_out(std::initializer_list<int> not_on = {}) {
    auto* dog = first<oRufflin>();
    // The camera differs from draw to draw, so it is sent back and brought out again, up to 50
    // times, until it lands on an allowed one. A wait of 1/60 second runs out in the single frame
    // that follows.
    for (int i = 0; i < 50; ++i) {
      dog->WaitTime = 1.0 / 60;
      dog->Active = false;
      run(1);
      if (std::find(not_on.begin(), not_on.end(), dog->CurrentCam) == not_on.end()) break;
    }
    EXPECT_TRUE(dog->Active);
    EXPECT_EQ(dog->WaitTime, 0);
    return dog;
  }
  // Frame by frame while fn works the monitor: the seconds its hunt's clock alone took off (twice the
  // time while the cameras are up), to tell them from the barks' seconds.
  double clock_seconds(long frames) {
    double s = 0;
    for (long i = 0; i < frames; ++i) {
      run(1);
      // The rate is read after each frame has run, so a frame in which the monitor changes state
      // counts at its new rate. Four frames with the cameras up give 8/60 of a second.
      s += game::watchers::cameras_up() ? 2.0 / 60 : 1.0 / 60;
    }
    return s;
  }
};

TEST_F(Rufflin, ASwitchToAnotherCameraCostsASecondAndTheVentMapAndBackNothing) {
  night({{anim::Rufflin, 20}});
  run(1);
  raise_on(3);

  // The steps show only cameras 3 and 4, so keeping it off both means it is never the one being
  // looked at.
  oRufflin* dog = bring_out({3, 4});
  struct Step {
    const char* what;
    int slot;
    int barks;
  } steps[] = {{"to the vent map", game::slot::VentsSystem, 0},
               {"back to camera 3", game::slot::CameraSystem, 0},
               {"to camera 4", game::slot::Cam1 + 3, 1},
               {"back to camera 3", game::slot::Cam1 + 2, 1}};
  // The steps share one night and build on each other: each starts from the view the one before it
  // left, so their order matters.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    clear_sounds();
    double before = dog->KillTimer;
    // The key is only queued here and takes effect in the four frames run by the next line. The
    // rig's use() would run two frames of its own, which the clock would then miss.
    h->tap(game::setting(game::settings_page::kKeys, s.slot));
    double clock = clock_seconds(4);
    EXPECT_NEAR(before - dog->KillTimer - clock, s.barks, 1e-6);
    EXPECT_EQ(started({"sfxBark"}).size(), static_cast<size_t>(s.barks));
  }
}

TEST_F(Rufflin, HuntedWithTheMonitorUpItsTimeRunsTwiceAsFastLessASecondASwitch) {
  // A hunt of 25 seconds at double speed lasts 12.5. Two switches take two seconds off the clock
  // first: (25 - 2) / 2 = 11.5.
  struct Case {
    int switches;
    double kill_seconds;
  } cases[] = {{0, 12.5}, {2, 11.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    night({{anim::Rufflin, 20}});
    run(1);
    raise();
    oRufflin* dog = bring_out();
    EXPECT_NEAR(dog->KillTimer, 25, 2.5 / 60) << "its hunt began in the frame it came out";
    // The last frame that bring_out ran already belongs to the hunt, so the count starts one frame
    // back.
    long start = frame() - 1;
    int shown = global::Cam;
    for (int i = 0; i < c.switches; ++i) {
      // Steps to the next camera, wrapping from 8 to 1, and skips the one it is on: from 8 with
      // the dog on 1, the choice is 2.
      int other = shown % 8 + 1;
      if (other == dog->CurrentCam) other = other % 8 + 1;
      show(other);
      shown = other;
    }
    ASSERT_TRUE(h->run_until([&] { return !attacks().empty(); }, 1000));
    EXPECT_EQ(attacks()[0].id, anim::Rufflin);
    EXPECT_NEAR((attacks()[0].frame - start) / 60.0, c.kill_seconds, 2.0 / 60);
  }
}

TEST_F(Rufflin, ItNeverComesOutOnSkrindlesCamera) {
  night({{anim::Rufflin, 10}, {anim::Skrindle, 10}});
  run(1);
  int skrindles = first<oSkrindle>()->CurrentCam;
  ASSERT_NE(skrindles, 0);
  auto* dog = first<oRufflin>();
  std::set<int> cams;
  // With even draws over seven cameras, the chance that 80 of them miss any one is about 3 in
  // 100,000.
  for (int i = 0; i < 80; ++i) {
    dog->WaitTime = 1.0 / 60;
    dog->Active = false;
    run(1);
    ASSERT_TRUE(dog->Active);
    cams.insert(dog->CurrentCam);
  }
  EXPECT_EQ(cams.count(skrindles), 0u);
  // Eight cameras less Skrindle's: only that one is barred.
  EXPECT_EQ(cams.size(), 7u);
}

TEST_F(Rufflin, AShockOnItsCameraSlidesItsPictureInAndStartsANewWait) {
  night({{anim::Rufflin, 20}});
  run(1);
  raise();
  oRufflin* dog = bring_out();
  // A switch makes it bark, so one is made only when needed, and the sounds are cleared after it.
  if (global::Cam != dog->CurrentCam) show(dog->CurrentCam);
  clear_sounds();
  press_shock();
  EXPECT_EQ(started({"sfxRufflinDie", "sfxZap"}), (std::vector<std::string>{"sfxRufflinDie", "sfxZap"}));
  EXPECT_FALSE(dog->Active);
  EXPECT_GT(dog->KillTimer, 998) << "no longer hunting";
  run(40);
  EXPECT_LT(dog->Offset, 0.2) << "slid in";
  EXPECT_GT(game::monitor()->ZapAlpha + 1, 0);
  // With the press's two frames and the 40 above, this is 182 frames, just over three seconds.
  run(140);
  EXPECT_EQ(dog->ShockTimer, 0);
  double spawn = oRufflin::spawn_time(20, 1);
  EXPECT_GT(dog->WaitTime, 0);
  // The new wait is random, so only its range is checked: at most 1.32 times the base time.
  EXPECT_LE(dog->WaitTime, spawn * 1.2 * 1.1);
  EXPECT_TRUE(attacks().empty());
  run(30);
  EXPECT_GT(dog->Offset, 0.5) << "slid out again";
}

// ---- Fizzlewick ----

TEST_F(WatchersNight, FizzlewickAtTenWithNoSpreadChoosesAt40MovesAt80AndKillsAt120) {
  night({{anim::Fizzlewick, 10}});
  fan_on();
  auto* fw = first<oFizzlewick>();
  fw->Randomizer = 1;
  long chose = -1, moved = -1;
  int target = 0;
  // The kill is due at frame 7200; the limit of 8000 ends the loop if it never comes.
  while (attacks().empty() && frame() < 8000) {
    run(1);
    if (chose < 0 && fw->TargetCam != 1) {
      chose = frame();
      target = fw->TargetCam;
      EXPECT_EQ(fw->CurrentCam, 1) << "betrayed on camera 1 first";
    }
    if (moved < 0 && fw->CurrentCam != 1) moved = frame();
  }
  EXPECT_NEAR(chose / 60.0, 40, 2.0 / 60);
  EXPECT_NEAR(moved / 60.0, 80, 2.0 / 60);
  EXPECT_TRUE(target == 2 || target == 3 || target == 7 || target == 8) << target;
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_EQ(attacks()[0].id, anim::Fizzlewick);
  EXPECT_NEAR(attacks()[0].frame / 60.0, 120, 2.0 / 60);
}

TEST_F(WatchersNight, AfterAShockFizzlewickIsBackOnCameraOneASecondLaterWithANewFactor) {
  night({{anim::Fizzlewick, 20}});
  auto* fw = first<oFizzlewick>();
  fw->Randomizer = 1;
  fw->WaitFrame = 39.9;
  run(30);
  ASSERT_TRUE(fw->Active);
  int target = fw->CurrentCam;
  raise_on(target);

  press_shock();
  EXPECT_EQ(fw->PreviousTargetCam, target);
  EXPECT_FALSE(fw->Active);
  // Still on its target camera until the shock's first second is over.
  h->run(55);
  // The press's two frames and these 55 make 57, short of a second; the next five make 62, past
  // it.
  EXPECT_EQ(fw->CurrentCam, target);
  h->run(5);
  EXPECT_EQ(fw->CurrentCam, 1);
  EXPECT_EQ(fw->TargetCam, 1);
  // The new factor may by chance be 1 again, so its range is checked and not that it changed.
  EXPECT_GE(fw->Randomizer, 0.8);
  EXPECT_LT(fw->Randomizer, 1.2);
  h->run(200);
  EXPECT_EQ(fw->ShockTimer, 0);
  EXPECT_LT(fw->WaitFrame, 1.5) << "its wait starts over after the shock";
  EXPECT_TRUE(attacks().empty());
}

TEST_F(WatchersNight, FizzlewicksPicturesFollowItsCameraAndTarget) {
  struct Case {
    int camera, frame;
  } cases[] = {{1, 0}, {2, 1}, {3, 2}, {7, 3}, {8, 4}, {4, 0}};
  for (const Case& c : cases) EXPECT_EQ(oFizzlewick::cam_to_sprite(c.camera), c.frame) << c.camera;
}

TEST_F(WatchersNight, ABlockedFizzlewickKillLeavesOneFreshInstanceOnCameraOne) {
  night({{anim::Fizzlewick, 20}});
  cheat_slot(game::Cheat::JumpscareImmunity) = true;
  auto* fw = first<oFizzlewick>();
  // Well past the 120 seconds at which level 10 kills, so the attack comes in the next frame.
  fw->WaitFrame = 200;
  // Kept by value, because the kill replaces the instance and fw must not be used after the next
  // frame.
  rt::InstanceId old = fw->id();
  run(1);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(attacks()[0].blocked);
  ASSERT_EQ(count<oFizzlewick>(), 1);
  auto* fresh = first<oFizzlewick>();
  EXPECT_NE(fresh->id(), old);
  EXPECT_EQ(fresh->CurrentCam, 1);
  EXPECT_EQ(fresh->WaitFrame, 0);
  // One more frame shows that the fresh instance does not inherit the expired wait and attack
  // again.
  run(1);
  EXPECT_EQ(attacks().size(), 1u);
  cheat_slot(game::Cheat::JumpscareImmunity) = false;
}

}  // namespace
}  // namespace watcherstest
