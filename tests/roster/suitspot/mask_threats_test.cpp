// The two threats the mask answers: Withered Zibbet's wait, its entry held off by Shadow Tobbin's claim,
// the visit with the monitor locked down, the exposure against its strict limit, the tokens and the kill
// that waits for the mask to come off; Zidav's countdown, its lunge and withdrawal, the mask it needs all
// the while, and the countdowns that end on whole minutes.
#include <cmath>

#include "office/night/night_controller.h"
#include "office/props/office_tv.h"
#include "roster/suitspot/candy.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/withered_zibbet.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "suitspot_fixture.h"

namespace suitspottest {
namespace {

using game::oCandy;
using game::oShadowTobbin;
using game::oWitheredZibbet;

constexpr int kMonitorSlot = 6;

int rig_sprite(const char* name) {
  return rt::sprite_find(name);
}

class WitheredZibbet : public SuitSpotNight {
 protected:
  // A night at the level with the wait cut short: it enters on the next frame with the monitor down.
  oWitheredZibbet* about_to_enter(int level) {
    night({{anim::WitheredZibbet, level}});
    oWitheredZibbet* z = first<oWitheredZibbet>();
    EXPECT_EQ(z->Mode, "Waiting");
    z->Timer = 0;
    return z;
  }
};

TEST_F(WitheredZibbet, WaitsUpToItsLevelsTimeThenEntersWithTheMonitorDown) {
  struct Case {
    int level;
    double low, high;  // 1800 / (level + 10) seconds, x 0.8 and x 1.2
  };
  for (const Case& c : {Case{20, 48, 72}, Case{5, 96, 144}}) {
    SCOPED_TRACE(c.level);
    night({{anim::WitheredZibbet, c.level}});
    oWitheredZibbet* z = first<oWitheredZibbet>();
    EXPECT_GE(z->Timer, c.low - 1.0 / 60);
    EXPECT_LT(z->Timer, c.high);
    EXPECT_NE(z->Timer, std::round(z->Timer)) << "not rounded";
    const double wait = z->Timer;
    monitor(true);  // up when the wait runs out: it waits for the lowering
    ASSERT_TRUE(run_until([&] { return z->Timer <= 0; }, 9000));
    EXPECT_NEAR(frame() / 60.0, wait + 1.0 / 60, 0.05);
    run(30);
    EXPECT_EQ(z->Mode, "Waiting");
    monitor(false);
    run(1);
    EXPECT_EQ(z->Mode, "Attack");
  }
}

TEST_F(WitheredZibbet, TheVisitLocksTheMonitorDownFlickersTheScreenAndShowsTheRig) {
  oWitheredZibbet* z = about_to_enter(20);
  run(1);
  ASSERT_EQ(z->Mode, "Attack");
  EXPECT_EQ(cam()->StareFrames, 240);
  for (const char* name : {"sWitheredZibbetHead", "sWitheredZibbetTorso", "sWitheredZibbetArm",
                           "sWitheredZibbetLegs", "sWitheredZibbetWires"})
    EXPECT_EQ(showing(rig_sprite(name)).size(), 1u) << name;
  const game::oOfficeSprite* legs = showing(rig_sprite("sWitheredZibbetLegs")).front();
  const game::oOfficeSprite* torso = showing(rig_sprite("sWitheredZibbetTorso")).front();
  const game::oOfficeSprite* head = showing(rig_sprite("sWitheredZibbetHead")).front();
  EXPECT_EQ(legs->x, 1344);
  EXPECT_EQ(legs->y, 960);
  EXPECT_LE(std::abs(legs->image_angle), 1);
  // The torso hangs over the legs, the head over the torso, each a little turned and jittering.
  EXPECT_NEAR(torso->y, 960 - 204, 8);
  EXPECT_NEAR(head->y, torso->y - 90, 8);
  EXPECT_EQ(torso->DrawDepth, 31);
  EXPECT_EQ(head->DrawDepth, 32);
  const double angle = head->image_angle;
  run(1);
  EXPECT_NE(head->image_angle, angle) << "the head jitters from frame to frame";

  // The monitor cannot come up through the visit, nor for two frames after it.
  for (int i = 0; i < 250 && attacks().empty(); ++i) {
    h->tap(game::setting(game::settings_page::kKeys, kMonitorSlot));
    run(1);
    ASSERT_EQ(global::CamUp, 0) << "frame " << i;
  }
  // Unmasked throughout: it kills as the visit ends, its rig gone.
  EXPECT_EQ(attacks().size(), 1u);
  for (const char* name : {"sWitheredZibbetHead", "sWitheredZibbetLegs"})
    EXPECT_TRUE(showing(rig_sprite(name)).empty()) << name;
}

// The guard may go without the mask up to the limit, 120 frames at level 0 to 60 at 20; one more kills.
TEST_F(WitheredZibbet, ExposureBeyondItsStrictLimitKillsAndWithinItPaysTokens) {
  struct Case {
    int level;
    int unmasked;  // the first frames of the visit
    bool kills;
  };
  for (const Case& c : {Case{20, 60, false}, Case{20, 61, true}, Case{1, 117, false}, Case{1, 118, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.unmasked << " frames unmasked");
    oWitheredZibbet* z = about_to_enter(c.level);
    const double tokens = global::Tokens;
    run(c.unmasked);
    mask(true);
    ASSERT_TRUE(run_until([&] { return z->Mode != "Attack"; }, 300));
    EXPECT_EQ(z->Exposure, c.unmasked);
    EXPECT_EQ(z->Mode, c.kills ? "Kill" : "Reset");
    EXPECT_EQ(global::Tokens > tokens, !c.kills) << "tokens when it leaves";
    EXPECT_TRUE(attacks().empty()) << "the mask is still on";
  }
}

TEST_F(WitheredZibbet, AKillWithTheMaskOnStrikesTheFrameTheMaskComesOff) {
  oWitheredZibbet* z = about_to_enter(20);
  run(100);
  mask(true);
  ASSERT_TRUE(run_until([&] { return z->Mode == "Kill"; }, 300));
  run(200);
  EXPECT_TRUE(attacks().empty());
  mask(false);
  run(1);
  EXPECT_EQ(attacks(), (std::vector<rostertest::Outcome>{{anim::WitheredZibbet, 0, frame(), false}}));
  EXPECT_TRUE(died());
}

TEST_F(WitheredZibbet, WaitsAtZeroWhileShadowTobbinHoldsTheOffice) {
  night({{anim::WitheredZibbet, 20}, {anim::ShadowTobbin, 1}});
  oWitheredZibbet* z = first<oWitheredZibbet>();
  oShadowTobbin* s = first<oShadowTobbin>();
  s->ActivationTime = 0;
  z->Timer = 0;
  monitor(true);
  run(1);
  ASSERT_EQ(s->InOffice, 1);
  monitor(false);
  run(1);
  ASSERT_EQ(s->Mode, "PowerOut");
  long held = 0;
  while (s->InOffice && held < 300) {
    EXPECT_EQ(z->Mode, "Waiting");
    EXPECT_LE(z->Timer, 0);
    run(1);
    ++held;
  }
  EXPECT_GT(held, 60) << "its image fades for a second and a half";
  EXPECT_EQ(z->Mode, "Waiting") << "the claim ended after its tick";
  run(1);
  EXPECT_EQ(z->Mode, "Attack");
}

TEST_F(WitheredZibbet, DoesNothingAtLevel0) {
  night({{anim::WitheredZibbet, 0}});
  oWitheredZibbet* z = first<oWitheredZibbet>();
  z->Timer = 0;
  run(600);
  EXPECT_EQ(z->Mode, "Reset");
  EXPECT_TRUE(showing(rig_sprite("sWitheredZibbetLegs")).empty());
}

class Zidav : public SuitSpotNight {
 protected:
  // A night at the level whose countdown ends after `seconds`; gives the frame of the lunge.
  oCandy* counting_down(int level, double seconds) {
    night({{anim::Zidav, level}});
    oCandy* c = first<oCandy>();
    c->WaitTime = seconds;
    return c;
  }
  // The frame Mode leaves 2, the mask worn throughout.
  long lunge_frame(int level, double seconds) {
    oCandy* c = counting_down(level, seconds);
    mask(true);
    run_until([&] { return c->Mode != oCandy::kHidden; }, 4000);
    return frame();
  }
};

TEST_F(Zidav, TheCountdownIsCappedByLevelAndRunsOnTheTV) {
  struct Case {
    int level;
    double max;
  };
  for (const Case& c : {Case{0, 90}, Case{10, 60}, Case{20, 30}, Case{21, 27}, Case{7, 69}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(oCandy::max_wait(c.level), c.max);
  }
  night({{anim::Zidav, 20}});
  oCandy* z = first<oCandy>();
  EXPECT_NEAR(z->WaitTime, 30 - 1.0 / 60, 1e-9) << "999 at creation, capped from the first frame";
  EXPECT_TRUE(game::oOffice_TV::countdown_shown());
  global::AILevels[anim::Zidav] = 0;
  run(120);
  EXPECT_EQ(z->Mode, oCandy::kHidden);
  EXPECT_GT(z->WaitTime, 89) << "at level 0 it never runs out";
  EXPECT_FALSE(game::oOffice_TV::countdown_shown());
}

// The mask is needed from the frame the countdown ends through the lunge's 8 frames and the 60 out.
TEST_F(Zidav, TheMaskOneFrameLateKillsAndTakingItOffWhileOutKills) {
  const long lunge = lunge_frame(20, 1);
  struct Case {
    long mask_on, mask_off;  // frames; 0 for never
    long kill;               // the frame of the kill, 0 for none
  };
  for (const Case& c : {Case{lunge, 0, 0}, Case{lunge + 1, 0, lunge}, Case{2, lunge + 30, lunge + 30},
                        Case{2, lunge + 67, lunge + 67}, Case{2, lunge + 69, 0}}) {
    SCOPED_TRACE(testing::Message() << "on " << c.mask_on << ", off " << c.mask_off);
    counting_down(20, 1);
    for (long f = frame() + 1; f <= lunge + 120 && attacks().empty(); ++f) {
      if (f == c.mask_on) mask(true);
      if (f == c.mask_off) mask(false);
      run(1);
    }
    if (c.kill) {
      ASSERT_EQ(attacks().size(), 1u);
      EXPECT_EQ(attacks().front(), (rostertest::Outcome{anim::Zidav, 0, c.kill, false}));
    } else {
      EXPECT_TRUE(attacks().empty());
    }
  }
}

TEST_F(Zidav, LungesOutInEightFramesStaysSixtyAndWithdraws) {
  oCandy* c = counting_down(20, 1);
  mask(true);
  ASSERT_TRUE(run_until([&] { return c->Mode != oCandy::kHidden; }, 200));
  const long lunge = frame();
  ASSERT_TRUE(run_until([&] { return c->Mode == oCandy::kOut; }, 20));
  EXPECT_EQ(frame() - lunge, 8);
  EXPECT_GE(c->Position, 1);
  ASSERT_TRUE(run_until([&] { return c->Mode == oCandy::kHidden; }, 100));
  EXPECT_EQ(frame() - lunge, 8 + 60);
  ASSERT_TRUE(run_until([&] { return c->Position == 0; }, 100));
  EXPECT_NEAR(static_cast<double>(frame() - lunge - 68), 33, 6) << "the withdrawal";
  // The body has moved right and turned with the lunge, and is back.
  const game::oOfficeSprite* body = showing(rt::sprite_find("sCandy_Body")).front();
  EXPECT_EQ(body->x, 1088);
  EXPECT_EQ(body->layer, rt::World::get().layer_id("Behind_Wall"));
  EXPECT_EQ(showing(rt::sprite_find("sCandy_Arm")).size(), 2u);
}

TEST_F(Zidav, EveryLaterCountdownEndsOnAWholeMinuteAndTicksDownItsLastTenSeconds) {
  oCandy* c = counting_down(20, 7.3);
  mask(true);
  std::vector<double> lunges;  // the night clock at each lunge
  bool ticking_early = false, ticking_late = true;
  for (long f = 0; f < 60 * 140 && lunges.size() < 4; ++f) {
    const int before = c->Mode;
    run(1);
    const bool ticking = rt::audio_is_playing(game::sfxClockTickdown);
    if (c->Mode == oCandy::kHidden && c->WaitTime > 10.05 && ticking) ticking_early = true;
    if (c->Mode == oCandy::kHidden && c->WaitTime < 9.95 && c->WaitTime > 0.05 && !ticking)
      ticking_late = false;
    if (before == oCandy::kHidden && c->Mode == oCandy::kLunging) {
      lunges.push_back(global::Timer);
      EXPECT_FALSE(ticking) << "the lunge stops the tick-down";
    }
  }
  ASSERT_EQ(lunges.size(), 4u);
  EXPECT_FALSE(ticking_early);
  EXPECT_TRUE(ticking_late);
  for (size_t i = 1; i < lunges.size(); ++i) {
    const double off = lunges[i] - std::round(lunges[i]);
    EXPECT_LE(std::abs(off), 1.0 / 60 + 1e-6) << "lunge " << i << " at " << lunges[i];
    EXPECT_GT(lunges[i] - lunges[i - 1], 30) << "30 seconds hidden, and the lunge";
  }
  EXPECT_TRUE(attacks().empty());
}

}  // namespace
}  // namespace suitspottest
