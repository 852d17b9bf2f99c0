// The three visitors of the suit spot: Golden Tobbin's one roll a lowering, its 2 seconds held through a
// phantom scare and tested before the mask, its fade and its beartrap reset; Shadow Tobbin's claim, its
// darkness, the flicker and the light given back; Klonkle's rare showing; and nothing at all at level 0.
#include <cmath>

#include "foundation/run_ids.h"
#include "office/night/night_controller.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/passive_items.h"
#include "roster/suitspot/golden_tobbin.h"
#include "roster/suitspot/klonkle.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "suitspot_fixture.h"

namespace suitspottest {
namespace {

using game::oGoldenTobbin;
using game::oKlonkle;
using game::oShadowTobbin;
using rostertest::Outcome;

// Tests that begin with show_up count from the lowering frame: frame shown + n is the image's
// counted frame n + 1, so the 120th is shown + 119.
class GoldenTobbin : public SuitSpotNight {
 protected:
  // Level 20 wins every roll: the image shows on the lowering frame, which is the first counted frame.
  oGoldenTobbin* show_up() {
    night({{anim::GoldenTobbin, 20}});
    // The night starts with the monitor down, so it has to go up for a frame before there is a
    // lowering to roll on.
    flip_monitor();
    oGoldenTobbin* g = first<oGoldenTobbin>();
    EXPECT_EQ(g->Mode, "Active");
    EXPECT_EQ(showing(game::sGoldenTobbin).size(), 1u);
    return g;
  }
};

TEST_F(GoldenTobbin, ShowsAtTheSuitSpotOnTheLoweringAndKillsOnTheHundredAndTwentiethFrame) {
  oGoldenTobbin* g = show_up();
  const long shown = frame();
  game::oOfficeSprite* image = showing(game::sGoldenTobbin).front();
  EXPECT_EQ(image->x, 1120);
  EXPECT_EQ(image->y, 448);
  EXPECT_EQ(image->DrawDepth, 35);
  EXPECT_EQ(image->layer, rt::World::get().layer_id("InFrontOf_Wall"));
  EXPECT_NEAR(g->Timer, 2 - 1.0 / 60, 1e-9) << "the lowering frame counts";
  // 118 more frames make 119 counted, which leaves 1/60 of a second on the clock. The single frame
  // after them takes it to zero and kills.
  run(118);
  EXPECT_TRUE(attacks().empty());
  run(1);
  EXPECT_EQ(attacks(), (std::vector<Outcome>{{anim::GoldenTobbin, 0, shown + 119, false}}));
  EXPECT_TRUE(died());
  EXPECT_TRUE(showing(game::sGoldenTobbin).empty());
}

// The clock is tested before the mask: a mask in the kill frame is one frame late.
TEST_F(GoldenTobbin, TheMaskMustBeOnBeforeTheLastFrame) {
  struct Case {
    long mask_after;  // frames after the lowering frame
    bool dies;
  };
  // The mask goes on just before frame shown + mask_after runs. At 118 that frame is the 119th
  // counted and the clock still holds 1/60, so the guard lives; at 119 it is the 120th and the
  // clock runs out first. The case of 1 masks at the earliest frame after the showing.
  for (const Case& c : {Case{118, false}, Case{119, true}, Case{1, false}}) {
    SCOPED_TRACE(c.mask_after);
    show_up();
    const double tokens = global::Tokens;
    run(c.mask_after - 1);
    mask(true);
    run(1);
    EXPECT_EQ(!attacks().empty(), c.dies);
    // A killed guard has no fade to follow, so the checks below are for the surviving cases.
    if (c.dies) continue;
    oGoldenTobbin* g = first<oGoldenTobbin>();
    EXPECT_EQ(g->Mode, "Fadeout");
    run(40);
    EXPECT_TRUE(attacks().empty());
    EXPECT_EQ(g->Mode, "WaitForCam");
    EXPECT_TRUE(showing(game::sGoldenTobbin).empty()) << "faded out within 30 frames";
    EXPECT_EQ(global::Tokens, tokens) << "it pays nothing";
  }
}

TEST_F(GoldenTobbin, HoldsItsClockWhileAPhantomScareRuns) {
  oGoldenTobbin* g = show_up();
  const long shown = frame();
  // Thirty frames are counted by now, the lowering frame and these 29, so the clock stands at 1.5
  // seconds with 90 frames to go.
  run(29);
  const double held = g->Timer;
  auto* scare = rt::instance_create_depth<game::oJumpscarePhantoms>(0, 0, 0);
  // The scare ends by destroying itself, so the wait asks for its id instead of reading through a
  // pointer that would dangle.
  const rt::InstanceId scare_id = scare->id();
  ASSERT_TRUE(run_until([&] { return !rt::instance_exists(scare_id); }, 400));
  const long scare_frames = frame() - shown - 29;
  EXPECT_GE(scare_frames, 90);
  EXPECT_NEAR(g->Timer, held, 1e-9);
  ASSERT_TRUE(run_until([&] { return !attacks().empty(); }, 200));
  // The 90 frames left start after the scare: shown + 29 + scare_frames + 90 gives the expected
  // frame.
  EXPECT_EQ(attacks().front().frame, shown + 119 + scare_frames)
      << "120 counted frames, none during the scare";
}

TEST_F(GoldenTobbin, RollsOnceALoweringAndNeverAtLevel0) {
  // At level 0 no draw from 1 to 20 is at most the level.
  night({{anim::GoldenTobbin, 0}});
  for (int i = 0; i < 200; ++i) flip_monitor();
  EXPECT_TRUE(showing(game::sGoldenTobbin).empty());
  EXPECT_TRUE(attacks().empty());

  // At level 1 about one lowering in 20 brings it; staying down rolls no more.
  night({{anim::GoldenTobbin, 1}});
  oGoldenTobbin* g = first<oGoldenTobbin>();
  // Were the roll made each frame with the monitor down, 600 draws at one in 20 would almost
  // surely have brought the image.
  run(600);
  EXPECT_EQ(g->Mode, "WaitForCam");
  int lowerings = 0;
  // The cap keeps a broken roll from looping forever. At one in 20, missing 2000 times running is
  // out of the question in practice.
  while (g->Mode != "Active" && lowerings < 2000) {
    flip_monitor();
    ++lowerings;
  }
  EXPECT_EQ(g->Mode, "Active");
  EXPECT_GT(lowerings, 0);
}

TEST_F(GoldenTobbin, ABeartrapThatBlocksItBringsItBackWaitingForTheMonitor) {
  oGoldenTobbin* g = show_up();
  // The blocked kill replaces the instance, so the old id is kept for the comparison and g is not
  // read after the kill frame.
  const rt::InstanceId old = g->id();
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  run(118);
  mask(true);  // in the kill frame: too late, and the fresh one must not take it as a fade
  run(1);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(attacks().front().blocked);
  EXPECT_FALSE(died());
  oGoldenTobbin* fresh = first<oGoldenTobbin>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->id(), old);
  EXPECT_EQ(fresh->Mode, "WaitForCam");
  EXPECT_TRUE(showing(game::sGoldenTobbin).empty());
  // The mask stays on and the monitor down for another second: the fresh instance must neither
  // fade nor strike without a new lowering.
  run(60);
  EXPECT_EQ(fresh->Mode, "WaitForCam");
  EXPECT_EQ(attacks().size(), 1u);
}

class ShadowTobbin : public SuitSpotNight {};

TEST_F(ShadowTobbin, ItsTimeIsAWholeMinuteFrom30To240UntilTheScheduleHandsOutItsOwn) {
  for (uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    rostertest::NightSetup boss;  // the platformer boss's night: no schedule of one-timers
    boss.route = game::route::kGood;
    boss.seed = seed;
    // The previous seed's harness is dropped first, so that each seed begins from a fresh one.
    h.reset();
    start(boss);
    run(2);
    const double t = first<oShadowTobbin>()->ActivationTime;
    EXPECT_EQ(t, std::floor(t));
    EXPECT_GE(t, 30);
    EXPECT_LE(t, 240);
  }
  night({{anim::ShadowTobbin, 5}});
  // night() has already run the first frame, in which the schedule replaces the visitor's own draw
  // with its first entry.
  EXPECT_EQ(first<oShadowTobbin>()->ActivationTime, cam()->OnetimerTimes.at(0));
}

TEST_F(ShadowTobbin, DoesNothingAtLevel0EvenWhenDue) {
  night({{anim::ShadowTobbin, 0}});
  oShadowTobbin* s = first<oShadowTobbin>();
  // Being due from the start leaves the level as the one thing that can hold it back during the
  // flips.
  s->ActivationTime = 0;
  const double brightness = global::Brightness;
  for (int i = 0; i < 5; ++i) flip_monitor();
  EXPECT_EQ(s->Mode, "Reset");
  EXPECT_EQ(s->InOffice, 0);
  EXPECT_TRUE(showing(game::sShadowTobbin).empty());
  EXPECT_EQ(global::Brightness, brightness);
}

// Its act at level 1: 12.5 seconds of darkness at the night's speed, then half a second of flicker.
TEST_F(ShadowTobbin, ClaimsTheOfficeThenDarkensItFadesAndGivesTheLightBack) {
  night({{anim::ShadowTobbin, 1}});
  oShadowTobbin* s = first<oShadowTobbin>();
  s->ActivationTime = global::Timer + 1;
  run(30);
  EXPECT_EQ(s->InOffice, 0) << "not due yet";
  ASSERT_TRUE(run_until([&] { return global::Timer >= s->ActivationTime; }, 120));
  run(5);
  EXPECT_EQ(s->InOffice, 0) << "due, but it claims the office only while the monitor is up";
  monitor(true);
  run(1);
  EXPECT_EQ(s->InOffice, 1);
  EXPECT_EQ(s->Mode, "Waiting");
  run(20);
  EXPECT_TRUE(showing(game::sShadowTobbin).empty()) << "nothing shows while the monitor is up";

  // Taken before the strike, as the level to measure the darkening from and the one the light must
  // return to. Brightness rises as the office darkens, with 1 the darkest.
  const double base = global::BaseBrightness;
  monitor(false);
  run(1);
  const long struck = frame();
  EXPECT_EQ(s->Mode, "PowerOut");
  ASSERT_EQ(showing(game::sShadowTobbin).size(), 1u);
  game::oOfficeSprite* image = showing(game::sShadowTobbin).front();
  EXPECT_EQ(image->DrawDepth, 50);
  EXPECT_EQ(image->x, 1120);
  EXPECT_NEAR(global::Brightness, base + 0.005, 1e-9);
  run(29);
  EXPECT_EQ(image->image_alpha, 1) << "it stands for half a second";
  // The claim ends with the image, about 90 frames after the strike, while the darkness keeps
  // counting on Timer. Other visitors can therefore have the office again long before the light is
  // back.
  ASSERT_TRUE(run_until([&] { return s->InOffice == 0; }, 200));
  EXPECT_NEAR(static_cast<double>(frame() - struck), 30 + 60, 2) << "then fades over a second";
  EXPECT_TRUE(showing(game::sShadowTobbin).empty());
  ASSERT_TRUE(run_until([&] { return s->Timer <= 0; }, 1000));
  // At level 1 the dark lasts 12.5 seconds, 750 frames from the strike. The two frames of
  // tolerance cover rounding in the clock.
  EXPECT_NEAR(static_cast<double>(frame() - struck), 12.5 * 60, 2);
  EXPECT_GE(global::Brightness, 0.999) << "the dark has closed in";

  // The flicker: the light jumps about for half a second, then it is gone for the night.
  int jumps = 0;
  double last = global::Brightness;
  // The visitor destroys itself when the flicker ends, so from here on it is followed by id and s
  // must not be read.
  const rt::InstanceId id = s->id();
  ASSERT_TRUE(run_until(
      [&] {
        if (global::Brightness != last) ++jumps;
        last = global::Brightness;
        return !rt::instance_exists(id);
      },
      60));
  EXPECT_GE(jumps, 20);
  EXPECT_EQ(global::Brightness, base);
  EXPECT_EQ(count<oShadowTobbin>(), 0);
  for (int i = 0; i < 5; ++i) flip_monitor();
  EXPECT_EQ(count<oShadowTobbin>(), 0) << "once a night";
}

TEST_F(ShadowTobbin, AtLevel21StrikesOnTheFirstFrameForTheRestOfTheNight) {
  night({{anim::ShadowTobbin, 21}});
  const oShadowTobbin* s = first<oShadowTobbin>();
  EXPECT_EQ(s->Mode, "PowerOut") << "monitor down from the start";
  // No claim with the monitor up is needed at this level: the first frame, run inside night(), has
  // already struck and taken its 1/60.
  EXPECT_NEAR(s->Timer, 360 - 1.0 / 60, 1e-9);
  EXPECT_EQ(oShadowTobbin::darkness_seconds(21, 1), 360);
  EXPECT_EQ(oShadowTobbin::darkness_seconds(21, 3), 360);
  // Level 10 gives 35 seconds and level 1 gave 12.5, both matching 10 + 2.5 x level; level 21
  // departs from that with a flat 360 at either speed.
  EXPECT_EQ(oShadowTobbin::darkness_seconds(10, 1), 35);
  EXPECT_EQ(oShadowTobbin::darkness_seconds(10, 2), (35 + 17.5) / 2) << "a shorter night, a shorter dark";
  run(200);
  EXPECT_NEAR(global::Brightness, 1, 0.006) << "the dark stays";
}

TEST_F(ShadowTobbin, ItsClaimSpendsGoldenTobbinsRollOfThatLowering) {
  // At level 20 Golden Tobbin wins every roll, so its absence below can come from the claim alone.
  night({{anim::GoldenTobbin, 20}, {anim::ShadowTobbin, 20}});
  oShadowTobbin* s = first<oShadowTobbin>();
  oGoldenTobbin* g = first<oGoldenTobbin>();
  s->ActivationTime = 0;
  flip_monitor();
  EXPECT_EQ(s->Mode, "PowerOut");
  EXPECT_EQ(g->Mode, "WaitForCam") << "its roll is spent";
  EXPECT_TRUE(showing(game::sGoldenTobbin).empty());
  // Still claimed while its image fades: the next lowering brings no Golden Tobbin either.
  flip_monitor();
  EXPECT_TRUE(showing(game::sGoldenTobbin).empty());
  ASSERT_TRUE(run_until([&] { return s->InOffice == 0; }, 200));
  // The end of the claim does not bring Golden Tobbin by itself; it takes a fresh lowering, and
  // with it a fresh roll.
  flip_monitor();
  EXPECT_EQ(g->Mode, "Active");
  EXPECT_EQ(showing(game::sGoldenTobbin).size(), 1u);
}

TEST_F(ShadowTobbin, GoneBeforeItsActTheLightComesBackUnlessThePowerIsOut) {
  struct Case {
    double power;
    bool restored;
  };
  for (const Case& c : {Case{50, true}, Case{game::kPowerOut, false}}) {
    SCOPED_TRACE(c.power);
    night({{anim::ShadowTobbin, 21}});
    // The dark must have risen above the base first, or a restored light and one left alone would
    // look the same.
    run(60);
    const double dark = global::Brightness;
    ASSERT_GT(dark, global::BaseBrightness);
    global::Power = c.power;
    // Destroyed from outside, with no frame run after the power is set, so what is checked is the
    // clean-up on destruction and not a step of the act.
    rt::instance_destroy_all<oShadowTobbin>();
    EXPECT_EQ(global::Brightness, c.restored ? global::BaseBrightness : dark);
    EXPECT_TRUE(showing(game::sShadowTobbin).empty());
  }
}

class Klonkle : public SuitSpotNight {
 protected:
  // Lowers the monitor until Klonkle shows (one lowering in 1024); false when it never did.
  bool until_it_shows(oKlonkle* k) {
    // At one in 1024, 20000 lowerings miss with a chance of about 3 in a billion, so a false
    // result means the roll is broken.
    for (int i = 0; i < 20000 && k->Mode != "Active"; ++i) flip_monitor();
    return k->Mode == "Active";
  }
};

TEST_F(Klonkle, ShowsFiveFramesOnARareLoweringThenIsGoneForTheNight) {
  night({});
  oKlonkle* k = first<oKlonkle>();
  ASSERT_NE(k, nullptr) << "an ordinary night holds one";
  ASSERT_TRUE(until_it_shows(k));
  ASSERT_EQ(showing(game::sKlonkle).size(), 1u);
  EXPECT_EQ(showing(game::sKlonkle).front()->x, 1120);
  // The lowering frame has used one of the five. Three more leave the image up with 1 on the
  // timer, and the next removes both image and visitor.
  EXPECT_EQ(k->Timer, 4);
  run(3);
  EXPECT_EQ(showing(game::sKlonkle).size(), 1u);
  run(1);
  EXPECT_EQ(count<oKlonkle>(), 0);
  EXPECT_TRUE(showing(game::sKlonkle).empty());
  EXPECT_TRUE(attacks().empty());
}

TEST_F(Klonkle, SeenWithTheMaskOnFadesAndDoesNotReturn) {
  night({});
  oKlonkle* k = first<oKlonkle>();
  ASSERT_TRUE(until_it_shows(k));
  const double tokens = global::Tokens;
  mask(true);
  run(1);
  EXPECT_EQ(k->Mode, "Fadeout");
  game::oOfficeSprite* image = showing(game::sKlonkle).front();
  EXPECT_LT(image->image_alpha, 1);
  // Eleven frames after the showing, an unmasked visit would be long over.
  run(10);
  EXPECT_EQ(count<oKlonkle>(), 1) << "a fade outlasts the five frames";
  ASSERT_TRUE(run_until([&] { return count<oKlonkle>() == 0; }, 40));
  EXPECT_TRUE(showing(game::sKlonkle).empty());
  mask(false);
  // A visitor still waiting would show in 3000 lowerings about 95 times in 100; the mask is off so
  // that it could stay in view.
  for (int i = 0; i < 3000; ++i) flip_monitor();
  EXPECT_EQ(count<oKlonkle>(), 0);
  EXPECT_TRUE(attacks().empty());
  EXPECT_EQ(global::Tokens, tokens);
}

TEST_F(Klonkle, NoneOnABossNight) {
  struct Case {
    game::NightValue night;
    int route;
    int klonkles;
  };
  // A custom night alone does not keep Klonkle away: without a route it still has one, and it is
  // the boss mode that leaves it out.
  for (const Case& c : {Case{game::NightValue(3), 0, 1}, Case{game::NightValue::Custom(), 0, 1},
                        Case{game::NightValue::Custom(), game::route::kGood, 0},
                        Case{game::NightValue(6), game::route::kEvil, 0}}) {
    SCOPED_TRACE(c.route);
    rostertest::NightSetup s;
    s.night = c.night;
    s.route = c.route;
    start(s);
    EXPECT_EQ(cam()->BossMode == game::boss_mode::kNone, c.klonkles == 1);
    EXPECT_EQ(count<oKlonkle>(), c.klonkles);
  }
}

}  // namespace
}  // namespace suitspottest
