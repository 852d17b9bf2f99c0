// The interaction on the GPU (SDL's offscreen driver): a spot ahead with the "Talk" prompt and the
// spinning marker on it, the offer sheet beside the spot with the view turned aside, and a random slot a
// trading tier shows. The pictures come through the location's recolour; the tests compare regions of
// the frame with and without what they show. With NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <gtest/gtest.h>

#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "freeroam/interaction/random_slot.h"
#include "freeroam/location_globals.h"
#include "interaction_rig.h"
#include "run/upgrade_ids.h"
#include "runtime/gfx/surface.h"
#include "screen_reader.h"

namespace {

using namespace interactiontest;

class InteractionRender : public InteractionRig {
 protected:
  InteractionRender() : InteractionRig(true) {}
  void SetUp() override {
    InteractionRig::SetUp();
    camera->TransitionFrames = 0;
    camera->TransitionPercent = 0;
  }
  bool drawing() const { return rt::surface_exists(global::UISurface); }
  // Pixels of a GUI rectangle that differ between two frames.
  static int changed(const testkit::Screen& a, const testkit::Screen& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += a.colour(x, y) != b.colour(x, y);
    return n;
  }
};

TEST_F(InteractionRender, ASpotAheadShowsTalkAndTheSpinningMarker) {
  h.run(2);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  const testkit::Screen empty = testkit::grab("interaction_empty.png");
  spot(10, kX - 72, kY);
  h.run(40);
  ASSERT_EQ(reticle->Text, "Talk");
  ASSERT_TRUE(reticle->marker_shown());
  const testkit::Screen shown = testkit::grab("interaction_spot_talk.png");
  EXPECT_GT(changed(empty, shown, 280, 40, 360, 260), 800) << "the cut-out stands ahead";
  EXPECT_GT(changed(empty, shown, 230, 270, 410, 330), 500) << "the prompt's box is up";
  const int mx = static_cast<int>(reticle->marker_x()), my = static_cast<int>(reticle->marker_y());
  h.run(15);  // 45 degrees further round
  const testkit::Screen turned = testkit::grab("interaction_spot_turned.png");
  EXPECT_GT(changed(shown, turned, mx - 16, my - 16, mx + 16, my + 16), 10) << "the marker turned";
}

TEST_F(InteractionRender, TheOfferSheetStandsBesideTheSpotWithTheViewTurnedAside) {
  global::SalvagesCurrent.clear();
  global::SalvageQuota = 3;
  global::Night = 1;
  global::Guard = 0;
  rt::instance_create_depth<oInteraction_Animatronic>(kX - 72, kY, 0, [](oInteraction_Animatronic* p) {
    p->AnimatronicID = 10;
    p->Text = "Withered Tobbin";
  });
  h.run(3);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  confirm();
  oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  for (int f = 0; f < 4000 && box->TextPage < box->TextPageNumber - 2; ++f) {
    h.run(1);
    if (box->TextPage < box->TextPageNumber - 2 || box->fully_typed()) confirm();
  }
  h.run(90);
  const testkit::Screen offer = testkit::grab("interaction_offer_sheet.png");
  EXPECT_GT(offer.colours(0, 0, 320, 260), 2) << "the sheet and the spot are drawn";
}

TEST_F(InteractionRender, ARandomSlotShowsWhenTheTradingTierRevealsIt) {
  global::AllTimeSalvages.clear();
  h.run(2);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  rt::instance_create_depth<game::oInteraction_AnimatronicRandom>(kX - 72, kY, 0);
  global::Upgrades.clear();
  game::randomize_animatronics(1);
  h.run(5);
  const testkit::Screen hidden = testkit::grab("interaction_slot_hidden.png");
  global::Upgrades = {static_cast<int>(game::Upgrade::BackdoorTrading)};
  h.run(5);
  const testkit::Screen shown = testkit::grab("interaction_slot_shown.png");
  EXPECT_GT(changed(hidden, shown, 280, 40, 360, 260), 800) << "the slot's cut-out stands ahead";
}

}  // namespace
