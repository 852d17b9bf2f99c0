// The salvage boss's wire tangle: its strands from alternate edges, the tool locks, the strike 75 to 90
// steps in whatever the power, and a blocked strike that clears his threats while the tangle plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/salvage/salvage_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/passive_items.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

using SalvageTangle = SalvageFight;

// Seventy steps leave room for every strand, at most twelve at five steps apiece, and end before
// the earliest strike at 75, so the strands gathered by pointer are still there when they are
// checked.
TEST_F(SalvageTangle, StrandsComeFromAlternateEdgesEveryFiveStepsUntil360) {
  start();
  game::start_salvage_tangle();
  std::vector<oSalvage_Tangler*> strands;
  std::vector<long> frames;
  std::vector<double> angles;  // as each shot in
  const long begun = h->frame();
  for (int step = 0; step < 70; ++step) {
    h->run(1);
    for (oSalvage_Tangler* t : rt::instances_of<oSalvage_Tangler>())
      if (std::find(strands.begin(), strands.end(), t) == strands.end()) {
        // A strand is recorded in the first frame it is seen, with its angle copied then, so that
        // the later checks use the angle it came in at.
        strands.push_back(t);
        frames.push_back(h->frame() - begun);
        angles.push_back(t->image_angle);
      }
  }
  // Gaps of 32 to 40 pixels bound the number: at 40 the ninth strand stands at 320 and the next
  // would be at 360, while at 32 the twelfth stands at 352.
  ASSERT_GE(strands.size(), 9u);
  ASSERT_LE(strands.size(), 12u);
  for (size_t i = 0; i < strands.size(); ++i) {
    SCOPED_TRACE(i);
    const oSalvage_Tangler* t = strands[i];
    // Even strands start at the right edge and point left, near 180 degrees; odd ones start at the
    // left edge and point right, near 0.
    const bool from_right = i % 2 == 0;
    EXPECT_EQ(t->BaseX, from_right ? 640 : 0);
    if (from_right) {
      EXPECT_TRUE(angles[i] >= 178 && angles[i] <= 190) << angles[i];
    } else {
      EXPECT_TRUE(angles[i] >= -10 && angles[i] <= 2) << angles[i];
    }
    EXPECT_LT(t->BaseY, 360);
    if (i > 0) {
      EXPECT_GE(t->BaseY - strands[i - 1]->BaseY, 32);
      EXPECT_LE(t->BaseY - strands[i - 1]->BaseY, 40);
      EXPECT_EQ(frames[i] - frames[i - 1], 5);
    } else {
      EXPECT_EQ(t->BaseY, 0) << "the first at the top";
    }
  }
  // Had the last strand stood at 310, even the widest gap would reach only 350 and another strand
  // would be due.
  EXPECT_GE(strands.back()->BaseY + 40, 360) << "the last one before 360";
}

TEST_F(SalvageTangle, TheStrikeFalls75To90StepsInWhetherOrNotThePowerIsOut) {
  // The strike's step varies, so each power level is tried four times, each on a freshly booted
  // game.
  for (double power : {50.0, 0.0}) {
    for (int run = 0; run < 4; ++run) {
      SCOPED_TRACE(testing::Message() << "power " << power << ", run " << run);
      start();
      global::Power = power;
      // With the power at 0 nothing is called here: the outage itself has to start the tangle.
      if (power > 0) game::start_salvage_tangle();
      const long begun = h->frame();
      ASSERT_TRUE(h->run_until([] { return rt::instance_exists<game::oJumpscare>(); }, 100));
      EXPECT_GE(h->frame() - begun, 75);
      // The upper bound allows one frame beyond the 90 steps.
      EXPECT_LE(h->frame() - begun, 91);
      EXPECT_EQ(global::Jumpscare, game::anim::Salvage);
      EXPECT_EQ(rt::instance_first<game::oJumpscare>()->Side, 0);
    }
  }
}

TEST_F(SalvageTangle, ItLocksTheDoorsCameraMaskAndFlashlightButNotTheFanUntilItsStrike) {
  start();
  // The trap's disappearance marks the strike, and it keeps a jumpscare from ending the scene
  // before the locks are checked.
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);  // takes the strike
  global::CamUp = 1;
  game::start_salvage_tangle();
  int frames = 0;
  // The trap is counted before each frame runs, so the locks are also checked in the very frame of
  // the strike. The cap of 120 ends the loop if no strike comes.
  while (count<game::oShopItem_Beartrap>() > 0 && frames++ < 120) {
    h->run(1);
    const game::ToolsRecord t = global::Tools;
    EXPECT_TRUE(t.Doors[0] > 0 && t.Doors[1] > 0 && t.Camera > 0 && t.Mask > 0 && t.Flashlight > 0)
        << "frame " << frames;
    EXPECT_EQ(t.Fan, 0) << "the fan stays free";
  }
  ASSERT_EQ(count<game::oShopItem_Beartrap>(), 0) << "the strike came";
  h->run(2);
  EXPECT_EQ(global::Tools, game::ToolsRecord{}) << "free after the strike";
  EXPECT_EQ(global::CamUp, 1) << "the raised monitor stays up";
  EXPECT_EQ(count<oSalvage_Jumpscarer>(), 1) << "the tangle plays on";
}

TEST_F(SalvageTangle, ABlockedStrikeClearsHeadsCrawlersAndDanglersWhileTheTanglePlaysOnToItsEnd) {
  start();
  global::Power = 0;
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  h->run(1);
  oSalvage_Jumpscarer* tangle = rt::instance_first<oSalvage_Jumpscarer>();
  ASSERT_NE(tangle, nullptr) << "the power out starts it";
  // The id is kept because the pointer can't be used once the tangle is destroyed, while a lookup
  // by id then simply finds nothing.
  const rt::InstanceId first = tangle->id();
  // Waits of 100 are longer than the 90 steps a strike can take, so it is the strike that removes
  // these three.
  rt::instance_create_layer<oSalvageHead>(832, 672, "Behind_Wall")->Timer = 100;
  rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0)->WaitTime = 100;
  rt::instance_create_depth<oSalvage_Dangler>(0, 0, 0)->Timer = 100;
  ASSERT_TRUE(h->run_until([] { return count<game::oShopItem_Beartrap>() == 0; }, 100)) << "the strike";
  EXPECT_EQ(count<game::oJumpscare>(), 0);
  EXPECT_EQ(count<oSalvageHead>() + count<oSalvage_VentCrawler>() + count<oSalvage_Dangler>(), 0);
  // Frame reads 30 here although the strike falls at least 75 steps in, so it is no plain count of
  // steps since the start. From 30, the 90 frames below bring it to exactly 120.
  EXPECT_EQ(tangle->Frame, 30);
  EXPECT_GT(count<oSalvage_Tangler>(), 0) << "its strands pull back";
  // It plays on to 120, then goes with its strands; the power still out, another begins.
  h->run(90);
  // The tangle is looked up first, so its Frame is read only while it still exists.
  ASSERT_NE(rt::World::get().find_by_id(first), nullptr);
  EXPECT_EQ(tangle->Frame, 120);
  h->run(1);
  EXPECT_EQ(rt::World::get().find_by_id(first), nullptr);
  EXPECT_EQ(count<oSalvage_Tangler>(), 0);
  h->run(1);
  ASSERT_EQ(count<oSalvage_Jumpscarer>(), 1);
  // The count alone could not tell a new tangle from the old one; the differing id does.
  EXPECT_NE(rt::instance_first<oSalvage_Jumpscarer>()->id(), first);
}

TEST_F(SalvageTangle, AStrandShootsInTo80PxBehindItsEdgeAndSwingsBackOut) {
  start();
  auto* t = rt::instance_create_depth<oSalvage_Tangler>(640, 100, -10);
  t->image_angle = 180;
  t->Angleness = 1;
  h->run(60);
  // Dist runs along the strand's angle from its base, and a negative value lies behind the edge:
  // at 180 degrees, -80 gives x = 640 + 80 = 720 and leaves y at 100.
  EXPECT_NEAR(t->Dist, -80, 1);
  EXPECT_NEAR(t->x, 640 + 80, 1) << "along its angle from the right edge";
  EXPECT_NEAR(t->y, 100, 1e-6);
  // The retreat is set by hand here, so the swing and the exit are tested without a strike.
  t->Retreating = true;
  t->DistSpeed = 15;
  const rt::InstanceId id = t->id();
  const double angle = t->image_angle;
  h->run(3);
  EXPECT_NE(t->image_angle, angle) << "it swings as it goes";
  ASSERT_TRUE(h->run_until([&] { return !rt::World::get().find_by_id(id); }, 60));
}

}  // namespace
}  // namespace salvagetest
