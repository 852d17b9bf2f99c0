// A salvage made the way a player makes one: the reticle on a spot, confirm, through the meeting to the
// offer, "Yes"; then the pay, the lists, the sheets, the spot going when the box closes and the new
// salvage face dropping into the overlay.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/save_data.h"
#include "freeroam/location_globals.h"
#include "interaction_rig.h"
#include "roster/salvage_data.h"
#include "run/sheet/salvage_sheet.h"

namespace {

using namespace interactiontest;

using SalvageAtSpot = InteractionRig;

TEST_F(SalvageAtSpot, YesAtAWitheredTobbinPaysItsCutInTheFrameAndTheSpotGoesWhenTheBoxCloses) {
  global::SalvagesCurrent.clear();
  global::AllTimeSalvages.clear();
  global::SalvageQuota = 3;
  global::Night = 1;
  global::Guard = 0;
  auto* s = rt::instance_create_depth<oInteraction_Animatronic>(kX - 72, kY, 0, [](oInteraction_Animatronic* p) {
    p->AnimatronicID = 10;
    p->Text = "Withered Tobbin";
  });
  const rt::InstanceId id = s->id();
  h.run(3);
  EXPECT_EQ(reticle->Text, "Talk");
  confirm();
  oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr) << "the meeting opened";
  EXPECT_EQ(camera->LockOnTarget, id);
  EXPECT_EQ(camera->LockZ, 64) << "the table's height of ID 10";
  // Through the meeting to the offer.
  for (int f = 0; f < 4000 && box->TextPage < box->TextPageNumber - 2; ++f) {
    h.run(1);
    if (box->TextPage < box->TextPageNumber - 2 || box->fully_typed()) confirm();
  }
  for (int f = 0; f < 600 && !box->fully_typed(); ++f) h.run(1);
  ASSERT_EQ(box->TextOptionLink[0], "Salvage_Yes");
  const double earnings = global::RunEarnings;
  confirm();
  EXPECT_NEAR(global::RunEarnings - earnings, game::get_salvage_data()[10].value * 0.01, 1e-9)
      << "1 % of its value, in the frame of the choice";
  EXPECT_EQ(global::SalvagesCurrent, std::vector<int>{10});
  const auto sheets = rt::instances_of<game::oSalvageSheet>();
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_TRUE(sheets[0]->Delete) << "the offer's sheet goes";
  EXPECT_EQ(sheets[1]->ID, 10);
  EXPECT_EQ(s->Text, game::kDestroyPointKey);
  EXPECT_TRUE(rt::instance_exists(id)) << "kept while the box is open";
  for (int f = 0; f < 4000 && rt::instance_exists<oTextBox>(); f += 2) {
    h.run(1);
    if (rt::instance_exists<oTextBox>() && rt::instance_first<oTextBox>()->fully_typed()) confirm();
  }
  ASSERT_FALSE(rt::instance_exists<oTextBox>());
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(id)) << "gone once the box closed";
  EXPECT_EQ(camera->SalvageAmount, 1) << "its face came into the overlay";
  EXPECT_LT(camera->SalvageIconOffset, 48) << "and is dropping";
}

}  // namespace
