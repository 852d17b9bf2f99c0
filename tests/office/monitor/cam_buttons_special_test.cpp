// The special buttons: the heater held on the vent map, "Reset Music" on the music box's camera, and
// "Controlled Shock" with its targets, its dimmed look and its sounds.
#include <algorithm>

#include "bosses/grumwald/grumwald_power_out.h"
#include "named_ids.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/monitor_support.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"

namespace monitortest {
namespace {

namespace sys = game::monitor_system;
namespace special = game::special_button;
using game::slot::Cam1;

// Both special-button fixtures build on these helpers. They look the button up by its text in the
// running room, so a test has to call start() first.
class SpecialButtons : public MonitorTest {
 protected:
  // Takes the monitor's origin (x 640, y 0) off the button's room position, giving the monitor
  // position that click() and the mouse expect. The position is read at the call, so ask again
  // after a button has moved.
  Spot middle_of(const std::string& text) {
    game::oCamButtonSpecial* b = special(text);
    return {b->x - 640 + game::kSpecialButtonWidth / 2.0, b->y + game::kSpecialButtonHeight / 2.0};
  }
  bool heater_sounding() { return rt::audio_is_playing(rt::audio_get_index("sfxHeater")); }
  // Holds the left button down on the heater from the next frame on.
  void hold_heater() {
    // The left button stays down when this returns; a test ends the hold by changing the input
    // itself.
    Spot s = middle_of(special::kHeater);
    h->mouse(s.x, s.y);
    h->button_down();
    h->run(1);
  }
};

TEST_F(SpecialButtons, TheHeaterRunsWhileHeldAndWarmsTheOfficeTwoDegreesASecond) {
  start([] {
    global::Night = game::NightValue(2);
    global::CallMuted = true;  // the night's call was heard: no ring among the button's sounds
  });
  raise();
  use(game::slot::VentsSystem);
  // Raising the monitor and changing the page make sounds of their own, so the trace is emptied
  // just before the hold.
  clear_sounds();
  double before = global::Temperature;
  hold_heater();
  EXPECT_TRUE(global::Heater);
  EXPECT_TRUE(heater_sounding());
  EXPECT_EQ(special(special::kHeater)->image_index, 1);
  // hold_heater() already ran one frame, so these 59 make the 60 of a full second: 2 + 0.5 = 2.5
  // degrees.
  h->run(59);
  // One second: 2 degrees from the heater on top of the office's own 0.5.
  EXPECT_NEAR(global::Temperature - before, 2.5, 1e-9);
  // The button's own sounds; the vent crawlers it pushes back crunch on their own.
  std::vector<std::string> button_sounds = started_sounds();
  std::erase(button_sounds, "sfxBitCrunch");
  EXPECT_EQ(button_sounds, (std::vector<std::string>{"sfxClick", "sfxHeater"}));
}

TEST_F(SpecialButtons, EveryWayOfLettingGoStopsTheHeaterWithinAFrame) {
  struct Case {
    const char* what;
    std::function<void(MonitorTest&)> let_go;
  } cases[] = {
      {"releasing the button", [](MonitorTest& t) { t.h->button_up(); }},
      {"moving off it", [](MonitorTest& t) { t.h->mouse(100, 100); }},
      {"lowering the monitor", [](MonitorTest& t) { t.h->tap(game::input_binding(game::slot::Monitor)); }},
      {"leaving the vent map",
       [](MonitorTest& t) { t.h->tap(game::input_binding(game::slot::CameraSystem)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case boots the game anew, so neither the held button nor the page of the case before
    // carries over.
    start();
    raise();
    use(game::slot::VentsSystem);
    hold_heater();
    h->run(10);
    // Without this a heater that never started would pass the checks for a stopped one.
    ASSERT_TRUE(global::Heater);
    // This only changes the input; the single frame after it is all the heater gets to stop in.
    c.let_go(*this);
    h->run(1);
    EXPECT_FALSE(global::Heater);
    EXPECT_FALSE(heater_sounding());
    EXPECT_EQ(special(special::kHeater)->image_index, 0);
  }
}

TEST_F(SpecialButtons, TheHeaterIsOnlyOnTheVentMap) {
  start();
  raise();
  clear_sounds();
  // The point (321, 315) lies inside the opening the vent page keeps for the heater, x 264 to 378
  // and y 305 to 324.
  Spot s{264 + 57, 315};  // its place on the cameras' page, over the feed
  h->mouse(s.x, s.y);
  h->button_down();
  h->run(5);
  EXPECT_FALSE(global::Heater);
  EXPECT_EQ(started_sounds(), std::vector<std::string>{});
}

TEST_F(SpecialButtons, ResetMusicRewindsTheMusicBoxOnItsCameraAndRaisesTheStaticWhenLow) {
  start();
  auto* box = rt::instance_first<game::oDazuvodezo>();  // active: salvaged by the run from the start
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(game::character_active(anim::Dazuvodezo));
  raise();
  // A special button is hidden by moving it 360 down from its shown place at y 5, so its y tells
  // whether it is on show.
  EXPECT_EQ(special(special::kResetMusic)->y, 5 + 360);
  EXPECT_EQ(special(special::kControlledShock)->x, 885);
  // Cam1 is camera 1's slot, so this picks camera 6.
  use(Cam1 + 5);
  h->run(30);
  EXPECT_EQ(special(special::kResetMusic)->y, 5);
  EXPECT_EQ(special(special::kControlledShock)->x, 885 + 119);  // beside it
  struct Case {
    double timer;
    bool static_up;
  } cases[] = {{14, false}, {10, true}, {3.5, true}};
  // The cases place the limit for "low" somewhere above 10 and no higher than 14: a reset at 14
  // leaves the static alone, one at 10 raises it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    box->MusicTimer = c.timer;
    // Static raised by the case before needs about 17 frames to fall back to rest; 20 keep it out
    // of this case's reading.
    h->run(20);
    clear_sounds();
    click(middle_of(special::kResetMusic));
    EXPECT_EQ(box->MusicTimer, box->MusicMax);
    EXPECT_EQ(box->MusicMax, 60) << "a full box at level 0";
    // The click runs two frames and static fades by 0.05 a frame, so a raised one is still near 1
    // here, while the resting strength is far below 0.5.
    EXPECT_EQ(ui()->FuzzDegree > 0.5, c.static_up);
    EXPECT_EQ(started_sounds(), (std::vector<std::string>{"sfxClick"}));
  }
  use(Cam1 + 4);
  EXPECT_EQ(special(special::kResetMusic)->y, 5 + 360);
  EXPECT_EQ(special(special::kControlledShock)->x, 885);
}

class ControlledShock : public SpecialButtons {
 protected:
  // This boots the game again, so pointers to animatronics must be fetched after it. The trace is
  // emptied last, leaving just the sounds of what the test does next.
  void on_camera(int cam) {
    start();
    raise();
    use(Cam1 + cam - 1);
    clear_sounds();
  }
  void press() { click(middle_of(special::kControlledShock)); }
  // Hides the base class's button(int): within this fixture the name means the shock button, not a
  // camera's.
  game::oCamButtonSpecial* button() { return special(special::kControlledShock); }
};

TEST_F(ControlledShock, APressShocksEveryTargetOnTheCameraWithItsSoundsPerTarget) {
  on_camera(2);
  global::AILevels[anim::Rufflin] = 3;
  auto* dog = rt::instance_first<oRufflin>();
  dog->Active = true;
  dog->CurrentCam = 2;
  auto* wick = rt::instance_first<oFizzlewick>();
  wick->Active = true;
  wick->CurrentCam = 2;
  wick->TargetCam = 7;
  // The fields were set from outside; the button takes them into account when a frame runs.
  h->run(1);
  EXPECT_EQ(button()->y, 5);  // shown while the dog takes part
  EXPECT_EQ(button()->image_index, 0);
  double tokens = global::Tokens;
  press();
  // The dog counts its shock down from the press on, and its wobble eases from 180.
  EXPECT_NEAR(dog->ShockTimer, 3, 2.5 / 60);
  EXPECT_NEAR(dog->ShakeSpeed, 180, 15);
  EXPECT_EQ(dog->KillTimer, 999);
  EXPECT_EQ(wick->ShockTimer, 3);
  EXPECT_EQ(wick->PreviousTargetCam, 7);
  EXPECT_EQ(global::Tokens - tokens, 2);
  // The order matters: click and zap come once per target, the dog first with its own cry in
  // between.
  EXPECT_EQ(started_sounds(),
            (std::vector<std::string>{"sfxClick", "sfxRufflinDie", "sfxZap", "sfxClick", "sfxZap"}));
}

TEST_F(ControlledShock, ATargetStillShakingCannotBeShockedAgainAndThePressIsRefused) {
  on_camera(8);
  global::AILevels[anim::Junkabelle] = 5;
  auto* junk = rt::instance_first<oJunkabelle>();
  junk->Active = true;
  junk->ShockTimer = 2.5;  // in the shock's first second it is still awake
  h->run(1);
  EXPECT_EQ(button()->y, 5);
  EXPECT_EQ(button()->image_index, 1);  // dimmed: nothing to shock
  press();
  // A new shock would have set the timer back to 3; a value under 2.5 shows the old one still
  // counting down.
  EXPECT_LT(junk->ShockTimer, 2.5) << "not started again";
  EXPECT_EQ(started_sounds(), (std::vector<std::string>{"sfxError"}));
  // Once its shock is over it can be shocked again.
  junk->ShockTimer = 0;
  junk->Active = true;
  // A long wait already run up, so that its restart can be told from a timer that was low anyway.
  junk->Timer = 40;
  clear_sounds();
  press();
  EXPECT_NEAR(junk->ShockTimer, 3, 2.5 / 60);
  EXPECT_LT(junk->Timer, 3) << "its wait starts over";
  EXPECT_GE(junk->RandomValue, 0.8);
  EXPECT_LT(junk->RandomValue, 1.2);
  EXPECT_EQ(started_sounds(), (std::vector<std::string>{"sfxClick", "sfxZap"}));
}

// The rows in turn: camera 3 matches the siphon, 7 matches the boss's own camera, 2 matches the
// latter but has no button on show, and 6 matches neither.
TEST_F(ControlledShock, TheSalvageBossIsZappedOnItsSiphonCameraOrOnTheCameraItHolds) {
  struct Case {
    int shown, siphon, current;
    bool zapped;
  } cases[] = {{3, 3, 1, true}, {7, 2, 7, true}, {2, 5, 2, false}, {6, 5, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    on_camera(c.shown);
    rt::instance_destroy_all<oSalvage>();
    auto* boss = with_salvage_boss();
    boss->SiphonCam = c.siphon;
    boss->CurrentCam = c.current;
    h->run(1);
    bool shown = c.shown == 3 || c.shown == 6 || c.shown == 7 || c.shown == 8;
    EXPECT_EQ(button()->y, shown ? 5 : 5 + 360);
    // Camera 2 ends here: with the button hidden there is nothing to press.
    if (!shown) continue;
    press();
    EXPECT_EQ(boss->SiphonCooldown > 0, c.zapped) << "a zap holds off the next siphon";
    EXPECT_EQ(boss->HP < 100, c.zapped);
  }
}

TEST_F(ControlledShock, WithNothingThatCallsForItTheButtonIsHidden) {
  on_camera(8);
  h->run(1);
  EXPECT_EQ(button()->y, 5 + 360);
  // The click goes to the hidden place and starts no sound at all, whereas a dimmed button answers
  // with sfxError.
  press();
  EXPECT_EQ(started_sounds(), std::vector<std::string>{});
}

TEST_F(ControlledShock, TheFinalBossInThePowerOutIsZappedOnlyOnHisCameraAndOnlyOnce) {
  using game::oGrumwaldAttack_PowerOut;
  struct Case {
    const char* what;
    int his_camera;  // where he shows; 99 before the fourth camera is seen
    bool zapped_before;
    bool zaps;
  } cases[] = {{"not placed yet", oGrumwaldAttack_PowerOut::kNotPlaced, false, false},
               {"on another camera", 5, false, false},
               {"zapped already", 3, true, false},
               {"on his camera", 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    on_camera(3);
    auto* p = rt::instance_create_depth<oGrumwaldAttack_PowerOut>(0, 0, 0);
    p->CurrentCam = c.his_camera;
    if (c.zapped_before) {
      // Zapped directly, without the button: after the half second about 2.5 of the shock's 3
      // seconds remain, so the press meets a boss still being shocked.
      p->zap();
      h->run(30);  // the zap's first half second
    }
    h->run(1);
    EXPECT_EQ(button()->y, 5) << "shown while the power-out lasts";
    const double tokens = global::Tokens, shock = p->ShockTimer;
    clear_sounds();
    press();
    const std::vector<std::string> sounds = started_sounds();
    // Counting single sounds keeps the check independent of whatever else the power-out plays.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxZap"), c.zaps ? 1 : 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxError"), c.zaps ? 0 : 1);
    EXPECT_EQ(global::Tokens, tokens) << "no reward";
    if (c.zaps) {
      EXPECT_FALSE(p->Active);
      EXPECT_NEAR(p->ShockTimer, 3, 2.5 / 60);
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sfxGrumwaldGrowl_Pain"), 1);
    } else {
      // Covers both kinds of refusal: an untouched boss keeps his timer, one zapped before has his
      // running down.
      EXPECT_LE(p->ShockTimer, shock) << "not started again";
      // A zap clears Active, so after a refused press it is false just for the boss zapped
      // beforehand.
      EXPECT_EQ(p->Active, !c.zapped_before);
    }
    rt::instance_destroy(p);
  }
}

}  // namespace
}  // namespace monitortest
