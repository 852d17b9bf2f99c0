// Gnarlfang: one roll a raise, armed by the monitor going down, the entry on the lowering (lost when the
// office is taken), the dispel by any click with its fade and its 300 frames of rest, the kill past its
// time limit, the lean's rig, and Golden Tobbin kept out while it waits.
#include <cmath>

#include "foundation/block_script.h"
#include "intruders_fixture.h"
#include "office/monitor/cam_buttons.h"
#include "roster/intruders/gnarlfang_rig.h"
#include "roster/suitspot/golden_tobbin.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/withered_zibbet.h"
#include "runtime/gfx/sprite_registry.h"

namespace intruderstest {
namespace {

using game::oGnarlfang;
using rostertest::Outcome;

const char* const kBodySprites[] = {"sGnarlfang_Legs",    "sGnarlfang_Torso",    "sGnarlfang_Head",
                                    "sGnarlfang_BackArm", "sGnarlfang_FrontArm", "sGnarlfang_Hand"};

class Gnarlfang : public IntruderNight {
 protected:
  // Every office sprite showing one of its six body sprites.
  static std::vector<game::oOfficeSprite*> body() {
    std::vector<game::oOfficeSprite*> out;
    for (const char* name : kBodySprites)
      for (game::oOfficeSprite* s : showing(rt::sprite_find(name))) out.push_back(s);
    return out;
  }
  // True once the raise of this frame rolled (either way).
  bool rolled() { return gnarlfang()->WaitToAttack || gnarlfang()->RollFailed; }
};

TEST_F(Gnarlfang, AtLevelZeroNothingHappensHoweverTheMonitorMoves) {
  night({{anim::Gnarlfang, 0}});
  for (int i = 0; i < 200; ++i) flip_monitor();
  oGnarlfang* g = gnarlfang();
  EXPECT_FALSE(g->WaitToAttack);
  EXPECT_FALSE(g->InOffice);
  EXPECT_TRUE(g->RollFailed) << "never armed";
  EXPECT_EQ(g->Frame, 300);
  EXPECT_TRUE(body().empty());
}

// A failed roll can only be seen when the roll was armed, so the held raise is watched for a success:
// at level 20 eleven of sixteen rolls win.
TEST_F(Gnarlfang, TheFirstRollOfTheNightWaitsForOneFrameWithTheMonitorDown) {
  night_from({{anim::Gnarlfang, 20}}, 1, true);
  run(300);
  EXPECT_FALSE(gnarlfang()->WaitToAttack) << "a raise held from the start never rolls";
  monitor(false);
  run(1);
  EXPECT_FALSE(gnarlfang()->RollFailed);
  monitor(true);
  run(1);
  EXPECT_TRUE(rolled());
}

// At level 1 most rolls fail: the seed picks a night whose first roll does.
TEST_F(Gnarlfang, AfterAFailedRollTheNextWaitsForTheMonitorToGoDown) {
  bool failed = false;
  for (uint64_t seed = 1; seed < 40 && !failed; ++seed) {
    night_from({{anim::Gnarlfang, 1}}, seed, false);
    monitor(true);
    run(1);
    failed = gnarlfang()->RollFailed;
  }
  ASSERT_TRUE(failed);
  run(300);  // held up: a second roll would win in about a third of the frames
  EXPECT_FALSE(gnarlfang()->WaitToAttack);
  monitor(false);
  run(1);
  EXPECT_FALSE(gnarlfang()->RollFailed) << "re-armed";
  monitor(true);
  run(1);
  EXPECT_TRUE(rolled());
}

TEST_F(Gnarlfang, AfterAWonRollNoneFollowsUntilTheLoweringBringsItIn) {
  night({{anim::Gnarlfang, 1}});
  ASSERT_TRUE(arm_gnarlfang());
  run(300);  // held up: a second roll would fail in about two thirds of the frames
  EXPECT_TRUE(gnarlfang()->WaitToAttack);
  EXPECT_FALSE(gnarlfang()->RollFailed);
  EXPECT_FALSE(gnarlfang()->InOffice);
  rt::audio::clear_trace();
  monitor(false);
  run(1);
  oGnarlfang* g = gnarlfang();
  EXPECT_TRUE(g->InOffice);
  EXPECT_FALSE(g->WaitToAttack);
  EXPECT_EQ(body().size(), 6u);
  EXPECT_NE(game::office_part(g->Disc), nullptr);
  EXPECT_GE(g->DiscPosition, 0);
  EXPECT_LE(g->DiscPosition, 5);
  EXPECT_EQ(started("sfxWindowScare"), 1);
  for (game::oOfficeSprite* s : body()) EXPECT_EQ(s->layer, rt::World::get().layer_id("InFrontOf_Wall"));
}

// Shadow Tobbin's claim or Withered Zibbet's attack at the lowering: the won roll is spent for nothing.
TEST_F(Gnarlfang, ABlockedEntryIsLostAndTheNextChanceNeedsANewRoll) {
  struct Blocker {
    const char* what;
    std::function<void(bool)> block;
  };
  const Blocker blockers[] = {
      {"Shadow Tobbin's claim", [this](bool on) { first<game::oShadowTobbin>()->InOffice = on ? 1 : 0; }},
      {"Withered Zibbet's attack",
       [this](bool on) { first<game::oWitheredZibbet>()->Mode = on ? "Attack" : "Reset"; }},
  };
  for (const Blocker& b : blockers) {
    SCOPED_TRACE(b.what);
    night({{anim::Gnarlfang, 20}});
    ASSERT_TRUE(arm_gnarlfang());
    b.block(true);
    monitor(false);
    run(1);
    EXPECT_FALSE(gnarlfang()->InOffice);
    EXPECT_FALSE(gnarlfang()->WaitToAttack);
    EXPECT_TRUE(body().empty());
    b.block(false);
    run(120);
    EXPECT_FALSE(gnarlfang()->InOffice) << "no entry without a new roll";
    ASSERT_TRUE(arm_gnarlfang());
    monitor(false);
    run(1);
    EXPECT_TRUE(gnarlfang()->InOffice);
  }
}

// No position test: a press anywhere, on the office or on a camera button of the raised monitor.
TEST_F(Gnarlfang, ALeftClickAnywhereDispelsItAndPaysTokens) {
  struct Case {
    const char* where;
    bool monitor_up;
    bool on_button;
  };
  for (const Case& c : {Case{"on the office", false, false}, Case{"on a camera button", true, true},
                        Case{"beside the monitor", true, false}}) {
    SCOPED_TRACE(c.where);
    night({{anim::Gnarlfang, 10}});
    bring_in_gnarlfang();
    monitor(c.monitor_up);
    run(5);
    double gx = 40, gy = 320;
    if (c.on_button) {
      game::oCamButton* b = first<game::oCamButton>();
      ASSERT_NE(b, nullptr);
      gx = b->x - 640 + 4;
      gy = b->y + 4;
    }
    const double tokens = global::Tokens;
    rt::audio::clear_trace();
    h->click(gx, gy);
    run(1);
    oGnarlfang* g = gnarlfang();
    EXPECT_FALSE(g->InOffice);
    EXPECT_TRUE(g->Despawning);
    EXPECT_EQ(g->Frame, 1);
    EXPECT_EQ(global::Tokens, tokens + 1);
    EXPECT_EQ(started("sfxMarioKick"), 1);
    EXPECT_EQ(started("sfxBitKnockout"), 1);
    EXPECT_EQ(g->Disc, rt::noone);
    EXPECT_TRUE(showing(game::sGnarlfang_IllusionDisc).empty());
    EXPECT_EQ(showing(game::sGnarlfang_Plushie).size(), 1u);
    EXPECT_EQ(g->Legs, rt::noone) << "the parts are dropped";
    EXPECT_EQ(body().size(), 6u) << "and fade on their own";
    run(400);
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(Gnarlfang, TheDispelledPartsFadeRisingInThirtyFramesAndThePlushFallsAway) {
  night({{anim::Gnarlfang, 10}});
  bring_in_gnarlfang();
  run(40);  // settled in its lean
  std::map<int, double> y_before;
  for (game::oOfficeSprite* s : body()) y_before[s->sprite_index] = s->y;
  const double plush_y = 448 + 156;
  h->click(40, 320);
  run(15);  // the dispel frame and 14 more: 15 fade steps
  ASSERT_EQ(body().size(), 6u);
  for (game::oOfficeSprite* s : body()) {
    EXPECT_EQ(s->image_index, 1);
    EXPECT_NEAR(s->image_alpha, 0.5, 1e-9);
    // Fifteen rises of 3 x alpha: 33 in all (the lean itself moves a part by a few).
    EXPECT_LT(s->y, y_before[s->sprite_index] - 25);
  }
  game::oOfficeSprite* plush = showing(game::sGnarlfang_Plushie).front();
  EXPECT_EQ(plush->image_xscale, 0.5);
  EXPECT_NEAR(plush->image_angle, 75, 1e-9);
  // Thrown up at 5, slowing by a half each frame: after 15 frames it is back near where it started.
  EXPECT_NEAR(plush->y, plush_y - (5 + 4.5 + 4 + 3.5 + 3 + 2.5 + 2 + 1.5 + 1 + 0.5 + 0 - 0.5 - 1 - 1.5 - 2),
              1e-9);
  run(14);
  EXPECT_EQ(body().size(), 6u);
  run(1);
  EXPECT_TRUE(body().empty());
  run(60);
  EXPECT_TRUE(showing(game::sGnarlfang_Plushie).empty()) << "gone below the wall";
  EXPECT_EQ(gnarlfang()->Plushie, rt::noone);
  EXPECT_FALSE(gnarlfang()->Despawning);
}

// The parts still fading are its own: a Death Coin's removal in the middle of the fade takes them too.
TEST_F(Gnarlfang, ItsDestroyRemovesThePartsStillFadingAndThePlush) {
  night({{anim::Gnarlfang, 10}});
  bring_in_gnarlfang();
  h->click(40, 320);
  run(10);
  ASSERT_EQ(body().size(), 6u);
  rt::instance_destroy(gnarlfang());
  run(1);
  EXPECT_TRUE(body().empty());
  EXPECT_TRUE(showing(game::sGnarlfang_Plushie).empty());
}

TEST_F(Gnarlfang, NoRollForThreeHundredFramesAfterADispel) {
  night({{anim::Gnarlfang, 20}});
  bring_in_gnarlfang();
  h->click(40, 320);
  run(1);
  // Frames 1 to 300 after the dispel: raised every other frame, re-armed in between.
  for (int f = 1; f < 300; f += 2) {
    monitor(false);
    run(1);
    monitor(true);
    run(1);
    ASSERT_FALSE(rolled()) << "frame " << f + 1 << " after the dispel";
  }
  monitor(false);
  run(1);
  monitor(true);
  run(1);
  EXPECT_TRUE(rolled()) << "the 302nd frame rolls";
}

TEST_F(Gnarlfang, KillsOnTheFirstFrameBeyondItsTimeLimit) {
  struct Case {
    int level;
    long limit;  // frames after the entry frame
  };
  for (const Case& c : {Case{1, 291}, Case{10, 210}, Case{20, 120}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(oGnarlfang::time_limit(c.level), c.limit);
    night({{anim::Gnarlfang, c.level}});
    bring_in_gnarlfang();
    run(c.limit);
    EXPECT_TRUE(attacks().empty());
    EXPECT_TRUE(gnarlfang()->InOffice);
    run(1);
    EXPECT_EQ(attacks(), (std::vector<Outcome>{{anim::Gnarlfang, 0, frame(), false}}));
    EXPECT_TRUE(died());
  }
}

// The rig's table against the positions worked out by hand at the entry pose and beyond the settled one,
// for the parts no random turn moves.
TEST_F(Gnarlfang, TheRigPlacesEachPartByItsReach) {
  night({{anim::Gnarlfang, 0}});
  struct Case {
    const char* part;
    double reach;
    double x, y, angle, scale;
  };
  const double bx = 1088, by = 448;
  // The torso hangs from the legs at (18, -172) by R 0 and (26, -160) by R 1, turned by the legs' angle.
  const Case cases[] = {
      {"Legs", 0, bx + 270, by + 498, 0, 1},
      {"Legs", 1, bx + 270, by + 502, -2, 1},
      {"Torso", 0, bx + 288, by + 326, 0, 1},
      {"Torso", 1, bx + 270 + game::rot_x(26, -160, -2), by + 502 + game::rot_y(26, -160, -2), 0, 1},
      {"Hand", 0, bx + 150, by + 320, -10, 1},
      {"Hand", 1, bx + 216, by + 350, -15, 1.15},
      {"Hand", 1.2, bx + 229.2, by + 356, -16, 1.18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " at " + std::to_string(c.reach));
    const std::vector<game::GnarlfangPartPose> pose = game::gnarlfang_pose(c.reach);
    const game::GnarlfangPartPose& p = pose[static_cast<size_t>(game::gnarlfang_part_index(c.part))];
    EXPECT_NEAR(p.pose.x, c.x, 1e-9);
    EXPECT_NEAR(p.pose.y, c.y, 1e-9);
    if (std::string(c.part) == "Torso")
      EXPECT_NEAR(p.pose.angle, -1 + 6 * c.reach, 0.5) << "its turn, give or take its jitter";
    else
      EXPECT_NEAR(p.pose.angle, c.angle, 1e-9);
    EXPECT_NEAR(p.scale, c.scale, 1e-9);
  }
}

TEST_F(Gnarlfang, TheHeadLeansTowardTheGuardAndTheFrontArmFollowsTheHand) {
  night({{anim::Gnarlfang, 0}});
  const std::vector<game::GnarlfangPartPose> pose = game::gnarlfang_pose(1);
  auto at = [&](const char* key) { return pose[static_cast<size_t>(game::gnarlfang_part_index(key))]; };
  const game::PartPose torso = at("Torso").pose, hand = at("Hand").pose;
  const double qx = torso.x + game::rot_x(-26, -112, torso.angle),
               qy = torso.y + game::rot_y(-26, -112, torso.angle);
  EXPECT_NEAR(at("Head").pose.x, 0.8 * qx + 0.2 * (1088 + 256) + 16, 1e-9);
  EXPECT_NEAR(at("Head").pose.y, 0.8 * qy + 0.2 * (448 + 256) - 16, 1e-9);
  const double ax = torso.x + game::rot_x(-185, -38, torso.angle),
               ay = torso.y + game::rot_y(-185, -38, torso.angle);
  EXPECT_NEAR(at("FrontArm").pose.x, 0.75 * ax + 0.25 * hand.x, 1e-9);
  EXPECT_NEAR(at("FrontArm").pose.y, 0.75 * ay + 0.25 * hand.y, 1e-9);
  EXPECT_NEAR(at("FrontArm").scale, (at("Hand").scale + 1) / 2, 1e-9);
  const game::PartPose back = at("BackArm").pose;
  EXPECT_NEAR(back.x, torso.x + game::rot_x(105, -118, torso.angle), 1e-9);
  EXPECT_NEAR(back.y, torso.y + game::rot_y(105, -118, torso.angle), 1e-9);
  EXPECT_NEAR(back.angle, -2, 1e-9);
  // The disc: in the hand at the hand's size, elsewhere at full size off its holder.
  const game::GnarlfangPartPose in_hand = game::gnarlfang_disc_pose(0, pose);
  EXPECT_NEAR(in_hand.pose.x, hand.x, 1e-9);
  EXPECT_NEAR(in_hand.scale, 1.15, 1e-9);
  const game::GnarlfangPartPose by_head = game::gnarlfang_disc_pose(5, pose);
  const game::PartPose head = at("Head").pose;
  EXPECT_NEAR(by_head.pose.x, head.x + game::rot_x(0, -35, head.angle), 1e-9);
  EXPECT_NEAR(by_head.pose.y, head.y + game::rot_y(0, -35, head.angle), 1e-9);
  EXPECT_EQ(by_head.scale, 1);
}

TEST_F(Gnarlfang, TheLeanSwingsBackFirstThenSettlesAndTheDiscBlinksEveryFifteenFrames) {
  night({{anim::Gnarlfang, 1}});
  bring_in_gnarlfang();
  double lowest = gnarlfang()->Reach;
  for (int i = 0; i < 6; ++i) {
    run(1);
    lowest = std::min(lowest, gnarlfang()->Reach);
  }
  EXPECT_LT(lowest, -0.8);
  EXPECT_GT(lowest, -1.05);
  run(200);
  EXPECT_NEAR(gnarlfang()->Reach, 1.2, 0.01);
  // Frame counts from the entry frame's 0: the disc's frame is (Frame / 15) mod 2 as its last placing saw.
  game::oOfficeSprite* disc = game::office_part(gnarlfang()->Disc);
  ASSERT_NE(disc, nullptr);
  const int placed_at = static_cast<int>(gnarlfang()->Frame) - 1;
  EXPECT_EQ(disc->image_index, (placed_at / 15) % 2);
  for (game::oOfficeSprite* s : body()) EXPECT_EQ(s->image_index, 0);
}

// Golden Tobbin at level 20 wins every roll: only Gnarlfang's won roll keeps it from the suit spot.
TEST_F(Gnarlfang, WhileItWaitsToAttackGoldenTobbinDoesNotAppearOnThatLowering) {
  for (bool armed : {true, false}) {
    SCOPED_TRACE(armed ? "Gnarlfang armed" : "Gnarlfang idle");
    night({{anim::Gnarlfang, armed ? 20 : 0}});
    if (armed) {
      ASSERT_TRUE(arm_gnarlfang());
    }
    monitor(true);
    global::AILevels[anim::GoldenTobbin] = 20;
    run(1);
    monitor(false);
    run(1);
    EXPECT_EQ(showing(game::sGoldenTobbin).empty(), armed);
    EXPECT_EQ(first<game::oGoldenTobbin>()->Mode, armed ? "WaitForCam" : "Active");
    EXPECT_EQ(gnarlfang()->InOffice, armed);
  }
}

}  // namespace
}  // namespace intruderstest
