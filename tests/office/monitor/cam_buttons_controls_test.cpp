// The monitor's controls as its create builds them (the building map, the tabs and special buttons), the
// hitbox every click goes through, and the convention that hides another system's controls 360 px lower.
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/monitor_support.h"

namespace monitortest {
namespace {

namespace sys = game::monitor_system;
namespace special = game::special_button;

// Starts a night, then compares the controls the monitor has built with fixed world positions, and
// drives the pointer and tabs to see how they respond. Clicks only count once raise() has brought
// the monitor up, so the tests that click call start() and then raise(). Camera clicks are judged
// through global::Cam and global::SavedCam, while page changes are judged by each control's y
// against its resting place.
class CamButtons : public MonitorTest {};

TEST_F(CamButtons, TheEightButtonsStandOnTheBuildingMapInWorldSpace) {
  start();
  ASSERT_EQ(rt::instance_number<game::oCamButton>(), 8);
  // Entry 0 is a filler, so that a camera's number, 1 to 8, indexes its own row.
  const double world[9][2] = {{0, 0},     {736, 120}, {736, 176}, {656, 129}, {687, 265},
                              {785, 265}, {817, 153}, {808, 72},  {736, 65}};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    game::oCamButton* b = button(n);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, world[n][0]);
    EXPECT_EQ(b->y, world[n][1]);
    EXPECT_EQ(b->BaseY, world[n][1]);
    EXPECT_EQ(b->depth, -1);
    EXPECT_EQ(b->RadarMode, 0);
  }
}

TEST_F(CamButtons, TheTabsAndSpecialButtonsStandWhereTheMonitorPutsThem) {
  start();
  // "Reset Music" and "Controlled Shock" share one base place; the second moves aside only while
  // both are shown.
  struct Expect {
    std::string text;
    double x, y, xscale;
  } expect[] = {{sys::kCameras, 644, 306, game::kTabScale},
                {sys::kVents, 702, 306, game::kTabScale},
                {sys::kShop, 760, 306, game::kTabScale},
                {sys::kGames, 818, 306, game::kTabScale},
                {special::kResetMusic, 885, 5, 1},
                {special::kControlledShock, 885, 5, 1},
                {special::kHeater, 904, 305, 1}};
  ASSERT_EQ(rt::instance_number<game::oCamButtonSpecial>(), 7);
  // The scale equals 58 / 115, and the tabs above stand 58 px apart: 644, 702, 760, 818.
  EXPECT_NEAR(game::kTabScale, 0.5043478260869565, 1e-15);
  for (const Expect& e : expect) {
    SCOPED_TRACE(e.text);
    game::oCamButtonSpecial* b = special(e.text);
    ASSERT_NE(b, nullptr);
    // The base place is compared, not x and y, since a control of a hidden page has its y moved.
    EXPECT_EQ(b->BaseX, e.x);
    EXPECT_EQ(b->BaseY, e.y);
    EXPECT_EQ(b->image_xscale, e.xscale);
  }
  EXPECT_EQ(global::SavedCam, 1);
}

TEST_F(CamButtons, TheHitboxFollowsThePointerOnTheRaisedMonitorAndParksAtTheOriginOtherwise) {
  start();
  auto* hit = rt::instance_first<game::oMouseHitbox>();
  ASSERT_NE(hit, nullptr);
  h->mouse(100, 50);
  h->run(1);
  EXPECT_EQ(hit->x, 0);
  EXPECT_EQ(hit->y, 0);
  raise();
  // World x is the pointer's 100 plus the monitor's offset of 640; y is unchanged.
  EXPECT_EQ(hit->x, 740);
  EXPECT_EQ(hit->y, 50);
  // Moved and clicked in one frame: the click lands where the pointer is in that frame.
  click(camera_spot(7));
  EXPECT_EQ(global::Cam, 7);
  lower();
  EXPECT_EQ(hit->x, 0);
  EXPECT_EQ(hit->y, 0);
}

TEST_F(CamButtons, ClickingEachButtonShowsItsCamera) {
  start();
  raise();
  // The order starts away from camera 1, the one saved at the start, and never steps to a
  // neighbouring number, so a click that did nothing or hit the next button would show.
  for (int n : {4, 8, 2, 6, 1, 5, 3, 7}) {
    click(camera_spot(n));
    EXPECT_EQ(global::Cam, n);
    EXPECT_EQ(global::SavedCam, n);
  }
}

TEST_F(CamButtons, AnotherSystemsControlsStand360PixelsLowerAndTheTabsStay) {
  start();
  raise();
  auto heater = [&] { return special(special::kHeater); };
  EXPECT_EQ(heater()->y, 305 + 360);
  // The cameras' page is showing already, so it comes last: the return to it is tested too, and
  // the direct placements below rely on it being the open page.
  for (const std::string& page : {sys::kVents, sys::kShop, sys::kGames, sys::kCameras}) {
    SCOPED_TRACE(page);
    tab(page);
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(button(n)->y, button(n)->BaseY + (page == sys::kCameras ? 0 : 360)) << n;
    EXPECT_EQ(heater()->y, 305 + (page == sys::kVents ? 0 : 360));
    for (const std::string& t : {sys::kCameras, sys::kVents, sys::kShop, sys::kGames})
      EXPECT_EQ(special(t)->y, 306);
  }
  // The convention other pages' controls use.
  game::place_for_system(*heater(), 100, sys::kShop);
  // The shop is not the open page, so 100 becomes 100 + 360.
  EXPECT_EQ(heater()->y, 460);
  game::place_for_system(*heater(), 100, sys::kCameras);
  EXPECT_EQ(heater()->y, 100);
}

}  // namespace
}  // namespace monitortest
