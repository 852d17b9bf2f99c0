// The shopkeeper on the shop page: the happy reaction to a purchase frame by frame (the tilt to -45
// degrees with its servo, the arm up for 120 frames, the two hops, the eyes), the pose that changes every
// 120 frames to another one, the puppet's parts in his picture, and the pages and owners of the shop
// under which he is hidden and stands still.
#include <algorithm>
#include <set>

#include "named_ids.h"
#include "office/monitor/monitor_support.h"
#include "office/shop/shop_support.h"
#include "office/shop/shopkeeper.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"

namespace {

using game::CogwellPart;
using game::oCogwell;
class Shopkeeper : public shoptest::ShopTest {
 public:
  oCogwell* cogwell() { return rt::instance_first<oCogwell>(); }
  void open_shop() {
    raise();
    tab(game::monitor_system::kShop);
    ASSERT_EQ(global::MonitorSystem, game::monitor_system::kShop);
  }
  static int servos() {
    std::vector<std::string> s = started_sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), "sfxServo"));
  }
  // What one shown frame of his did, read after it.
  struct Step {
    int eye;
    double arm_target, target_offset, bounce, body_y;
    int servos;
  };
  Step frame() {
    clear_sounds();
    h->run(1);
    const oCogwell* c = cogwell();
    return {c->part(CogwellPart::LeftEye).frame,
            c->ArmDirectionTarget,
            c->TargetOffset,
            c->BounceFrames,
            c->part(CogwellPart::Body).y,
            servos()};
  }
  // A purchase as the shop makes it: the reaction starts from the top.
  void purchase() { cogwell()->HappyFrames = cogwell()->MaxHappyFrames; }
  // A battery bought on the shop page: the click's press reaches the row in the next frame.
  void buy_battery() {
    global::Tokens = 100;
    monitortest::Spot s = row_spot(*row("Battery Pack"));
    h->click(s.x, s.y);
  }
};

TEST_F(Shopkeeper, APurchaseGivesTheWholeHappyReaction) {
  start();
  open_shop();
  h->run(30);
  oCogwell* c = cogwell();
  ASSERT_TRUE(c->Shown);
  ASSERT_NE(c->TargetOffset, -45) << "not yet in the purchase pose";
  const double timer_before = c->Timer;

  buy_battery();
  std::vector<Step> steps;
  for (int k = 0; k < 130; ++k) steps.push_back(frame());
  ASSERT_EQ(row("Battery Pack")->Stock, 2) << "bought in the first of those frames";

  // The head goes to pose 0, -45 degrees, with one servo on the purchase frame.
  EXPECT_EQ(c->HeadPosition, 0);
  EXPECT_EQ(steps[0].target_offset, -45);
  EXPECT_EQ(steps[0].servos, 1);
  EXPECT_NEAR(c->HeadOffset, -45, 1) << "the head spring has settled on the tilt";
  // The arm is up for exactly 120 frames.
  for (int k = 0; k < 130; ++k) EXPECT_EQ(steps[k].arm_target, k < 120 ? 240 : 360) << "frame " << k;
  // A hop at once and another 5 frames before the end.
  std::vector<int> hops;
  for (int k = 0; k < 130; ++k)
    if (steps[k].bounce == 59) hops.push_back(k);
  EXPECT_EQ(hops, (std::vector<int>{0, 115}));
  // Eyes: glad on the purchase frame, delighted while a hop is young, glad until the end, then spinning.
  for (int k = 0; k < 130; ++k) {
    int want = (k >= 1 && k <= 4) || (k >= 116 && k <= 119) ? 2 : k < 120 ? 1 : 0;
    EXPECT_EQ(steps[k].eye, want) << "frame " << k;
  }
  // The hop moves the body off its idle circle and back.
  double idle_circle = 292 - 16 * rt::dsin(timer_before + 10);
  EXPECT_NE(steps[10].body_y, idle_circle);
  EXPECT_EQ(c->HappyFrames, 0);
}

TEST_F(Shopkeeper, NoServoWhenThePurchasePoseIsAlreadyThere) {
  start();
  open_shop();
  h->run(5);
  buy_battery();
  h->run(30);
  ASSERT_EQ(cogwell()->TargetOffset, -45);
  ASSERT_EQ(cogwell()->AnimationFrame < 120, true);
  buy_battery();
  Step s = frame();
  EXPECT_EQ(s.servos, 0);
  EXPECT_EQ(s.target_offset, -45);
  EXPECT_EQ(s.arm_target, 240);
  EXPECT_EQ(s.bounce, 59) << "the hop starts over all the same";
}

TEST_F(Shopkeeper, WithoutPurchasesThePoseChangesEvery120FramesToAnother) {
  start();
  // A stream of its own: how many distinct poses eleven picks show depends on it, and every animatronic
  // that draws at the night's start moves it.
  rt::rng::seed(11);
  open_shop();
  oCogwell* c = cogwell();
  std::vector<double> change_timers;
  std::set<int> poses;
  int last = c->HeadPosition;
  for (int k = 0; k < 1300; ++k) {
    double timer = c->Timer, tilt = c->TargetOffset;
    Step s = frame();
    if (c->HeadPosition != last) {
      change_timers.push_back(timer);
      EXPECT_EQ(s.target_offset, (c->HeadPosition - 3) * 15.0);
      EXPECT_EQ(s.servos, s.target_offset != tilt ? 1 : 0) << "the servo sounds when the tilt changes";
    } else {
      EXPECT_EQ(s.servos, 0);
    }
    last = c->HeadPosition;
    poses.insert(last);
  }
  ASSERT_EQ(change_timers.size(), 10u) << "one change per 120 shown frames, never the same pose twice";
  for (size_t i = 0; i < change_timers.size(); ++i) EXPECT_EQ(change_timers[i], 120.0 * (i + 1));
  EXPECT_GE(poses.size(), 4u);
  // The gears tick once a second by 45 degrees.
  EXPECT_EQ(c->GearDirectionTarget, 45.0 * std::ceil(c->Timer / 60));
}

TEST_F(Shopkeeper, HiddenHeStandsStillAndForgetsThePurchase) {
  struct Case {
    const char* what;
    std::function<void(Shopkeeper&)> set_up;
  };
  const Case cases[] = {
      {"monitor down", [](Shopkeeper&) {}},
      {"monitor up on the cameras", [](Shopkeeper& t) { t.raise(); }},
      {"monitor up on the vents",
       [](Shopkeeper& t) {
         t.raise();
         t.tab(game::monitor_system::kVents);
       }},
      {"animatronic 25 runs the shop",
       [](Shopkeeper& t) {
         t.open_shop();
         ASSERT_TRUE(rt::instance_exists<shoptest::oSnerkle>()) << "placed with the roster";
         global::AILevels[anim::Snerkle] = 5;
       }},
      {"the shopkeeper offline (the final boss's last stage)",
       [](Shopkeeper& t) {
         t.open_shop();
         rt::instance_first<game::oCamera>()->BossMode = game::boss_mode::kFinalStage;
       }},
      {"the shopkeeper offline (the salvage boss's last phase)",
       [](Shopkeeper& t) {
         t.open_shop();
         rt::instance_first<game::oCamera>()->BossMode = game::boss_mode::kSalvage;
         global::BossPhase = 5;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    c.set_up(*this);
    h->run(2);
    oCogwell* k = cogwell();
    ASSERT_FALSE(k->Shown);
    const double timer = k->Timer, anim = k->AnimationFrame, gear = k->GearDirection, head = k->HeadOffset;
    const int pose = k->HeadPosition;
    purchase();
    h->run(200);
    EXPECT_EQ(k->HappyFrames, 0);
    EXPECT_EQ(k->Timer, timer);
    EXPECT_EQ(k->AnimationFrame, anim);
    EXPECT_EQ(k->GearDirection, gear);
    EXPECT_EQ(k->HeadOffset, head);
    EXPECT_EQ(k->HeadPosition, pose);
    EXPECT_EQ(k->ArmDirectionTarget, 360) << "no reaction when he comes back";
  }
}

TEST_F(Shopkeeper, ThePuppetHangsTogetherInsideHisPicture) {
  start();
  open_shop();
  oCogwell* c = cogwell();
  auto inside = [](const game::CogwellPlacement& p, double margin) {
    return p.x >= -margin && p.x <= game::kCogwellWidth + margin && p.y >= -margin &&
           p.y <= game::kCogwellHeight + margin;
  };
  // Over a whole idle cycle the head, eyes and antennae stay in the picture (the body's foot dips a little
  // below its edge), and the eyes sit on either side of the head's centre, the left one mirrored.
  for (int k = 0; k < 360; ++k) {
    h->run(1);
    ASSERT_TRUE(inside(c->part(CogwellPart::Body), 16)) << "at frame " << k;
    for (CogwellPart p : {CogwellPart::Head, CogwellPart::LeftEye, CogwellPart::RightEye,
                          CogwellPart::Antennae, CogwellPart::Neck})
      ASSERT_TRUE(inside(c->part(p), 0)) << "part " << static_cast<int>(p) << " at frame " << k;
    ASSERT_LT(c->part(CogwellPart::LeftEye).x, c->part(CogwellPart::Head).x);
    ASSERT_GT(c->part(CogwellPart::RightEye).x, c->part(CogwellPart::Head).x);
    ASSERT_EQ(c->part(CogwellPart::LeftEye).xscale, -1);
  }
  // The resting hand hangs below the picture; raised after a purchase it comes up into it.
  EXPECT_GT(c->part(CogwellPart::Hand).y, game::kCogwellHeight);
  purchase();
  h->run(60);
  EXPECT_NEAR(c->ArmDirection, 240, 1);
  EXPECT_TRUE(inside(c->part(CogwellPart::Hand), 0));
  EXPECT_LT(c->part(CogwellPart::Hand).y, c->part(CogwellPart::Forearm).y) << "the raised hand points up";
  // The mouth opens as the head tilts: with the head at -45 degrees the jaw hangs 32 x 3/4 + the rest.
  const game::CogwellPlacement& head = c->part(CogwellPart::Head);
  const game::CogwellPlacement& jaw = c->part(CogwellPart::Jaw);
  EXPECT_GT(std::hypot(jaw.x - head.x, jaw.y - head.y), 23);
  // Both pictures exist at his size while he is shown.
  EXPECT_EQ(rt::surface_get_width(c->MainSurf), game::kCogwellWidth);
  EXPECT_EQ(rt::surface_get_height(c->CogwellSurf), game::kCogwellHeight);
}

TEST_F(Shopkeeper, HisPicturesAreFreedWithTheRoom) {
  start();
  open_shop();
  h->run(3);
  int a = cogwell()->MainSurf, b = cogwell()->CogwellSurf;
  ASSERT_TRUE(rt::surface_exists(a));
  ASSERT_TRUE(rt::surface_exists(b));
  // A lost picture is made anew on the next shown frame.
  rt::gfx::lose_surfaces();
  h->run(1);
  EXPECT_TRUE(rt::surface_exists(cogwell()->MainSurf));
  a = cogwell()->MainSurf;
  b = cogwell()->CogwellSurf;
  h->goto_room("NightClear");
  h->run(1);
  EXPECT_FALSE(rt::surface_exists(a));
  EXPECT_FALSE(rt::surface_exists(b));
}

}  // namespace
