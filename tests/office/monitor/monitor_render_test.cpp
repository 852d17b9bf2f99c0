// The raised monitor rendered through a real GL context and the office view's flat view of the monitor's
// rectangle: the feed, the building map with its eight buttons, the tabs, the title line and the marks
// where a player sees them. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <cstdlib>

#include "named_ids.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/monitor_support.h"
#include "office/shop/shop_catalogue.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "screen_reader.h"

namespace monitortest {
namespace {

using game::Upgrade;

using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

bool dark(int c) {
  return red(c) + green(c) + blue(c) < 120;
}
bool near(int c, int want, int tolerance = 12) {
  return std::abs(red(c) - red(want)) <= tolerance && std::abs(green(c) - green(want)) <= tolerance &&
         std::abs(blue(c) - blue(want)) <= tolerance;
}

class MonitorRender : public MonitorTest {
 protected:
  // Raises the monitor and puts the office view past its slide and the fade of the office (frames on
  // the GPU are dear): from then on the flat view shows the monitor's rectangle.
  void raise_fully() {
    raise();
    game::oCamera* c = rt::instance_first<game::oCamera>();
    c->EntranceAlpha = 0;
    c->CamAnimation = 1;
    c->CamAlpha = 0.1;
    h->run(2);
    ASSERT_EQ(c->CamAlpha, 0);
  }
};

TEST_F(MonitorRender, CameraOneShowsTheFeedTheMapWithEightButtonsAndTheTabs) {
  start({}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  h->mouse(440, 180);  // the flashlight's spot in the middle of the feed
  raise_fully();
  h->run(20);  // the static settles
  ASSERT_EQ(global::Cam, 1);
  Screen s = grab("monitor_cam1.png");
  ASSERT_GT(s.w, 0);

  // The feed: a picture of many colours, not the panel and not black.
  EXPECT_GT(s.colours(250, 40, 630, 320), 40);
  EXPECT_LT(s.count(250, 40, 630, 320, dark), 380 * 280 * 9 / 10);
  // The map is a dark screen; each button stands on it in the panel's grey, camera 1's lit green.
  EXPECT_TRUE(dark(s.colour(30, 60)));
  for (int n = 1; n <= 8; ++n) {
    Spot b = camera_spot(n);
    int face = s.colour(b.x + 16, b.y + 6);
    if (n == 1) {
      EXPECT_GT(green(face), red(face) + 30) << "button " << n;
    } else {
      EXPECT_TRUE(near(face, game::kPanelColour, 40)) << "button " << n << " " << std::hex << face;
    }
    // Its label "CAM n" in black.
    EXPECT_GT(s.count(static_cast<int>(b.x) - 17, static_cast<int>(b.y) - 12, static_cast<int>(b.x) + 14,
                      static_cast<int>(b.y), [](int c) { return c == 0; }),
              10)
        << "button " << n;
  }
  // The four tabs with their labels along the bottom; the Cameras tab is the pressed one.
  for (const std::string& t : {game::monitor_system::kCameras, game::monitor_system::kVents,
                               game::monitor_system::kShop, game::monitor_system::kGames}) {
    Spot tab = tab_spot(t);
    EXPECT_GT(s.count(static_cast<int>(tab.x) - 27, 307, static_cast<int>(tab.x) + 27, 325,
                      [](int c) { return c == 0; }),
              10)
        << t;
  }
  EXPECT_LT(red(s.colour(tab_spot(game::monitor_system::kCameras).x + 24, 322)),
            red(s.colour(tab_spot(game::monitor_system::kVents).x + 24, 322)));
  // The title line "Showroom" in black in its white field.
  EXPECT_GT(s.count(92, 24, 160, 38, [](int c) { return c == 0; }), 30);
  EXPECT_EQ(s.colour(200, 30), 0xFFFFFF);
}

// Writes the shock flash in its step, as a shocked animatronic does every frame of its shock.
class oZapWriter : public rt::Instance {
  NG_OBJECT(oZapWriter, rt::Instance)
  void on_step() override {
    if (game::oCameraUI* m = game::monitor()) m->ZapAlpha = 1;
  }
};

TEST_F(MonitorRender, TheShockFlashBlackensTheFeedOnlyWhileWrittenAndTheShopPageHidesTheMap) {
  start({}, true);
  raise_fully();
  h->run(20);
  rt::register_type<oZapWriter>();
  auto* writer = rt::instance_create_depth<oZapWriter>(0, 0, 0);
  h->run(1);
  Screen zapped = grab("monitor_zap.png");
  EXPECT_EQ(zapped.count(250, 40, 630, 320, [](int c) { return c == 0; }), 380 * 280);
  EXPECT_FALSE(dark(zapped.colour(30 + 96, 6 + 120)));  // the map's buttons stay lit
  rt::instance_destroy(writer);
  h->run(1);
  Screen after = grab("monitor_zap_over.png");
  EXPECT_GT(after.colours(250, 40, 630, 320), 40);

  // The shop's own rows stand where the map's buttons stood; without them the page shows its bare panel.
  rt::instance_destroy_all<game::oCamButtonShopItem>();
  click(tab_spot(game::monitor_system::kShop));
  Screen shop = grab("monitor_shop.png");
  // No camera buttons on the shop page: no label and no dark map where they stood, only grey panel.
  for (int n = 1; n <= 8; ++n) {
    Spot b = camera_spot(n);
    int x0 = static_cast<int>(b.x) - 22, y0 = static_cast<int>(b.y) - 13;
    EXPECT_EQ(shop.count(x0, y0, x0 + 44, y0 + 26, [](int c) { return c == 0 || dark(c); }), 0) << n;
    int c = shop.colour(b.x, b.y);
    EXPECT_TRUE(std::abs(red(c) - green(c)) < 12 && std::abs(green(c) - blue(c)) < 12) << n;
  }
  EXPECT_GT(shop.count(92, 24, 280, 38, [](int c) { return c == 0; }), 60);  // "Spend your tokens..."
}

TEST_F(MonitorRender, RadarIconsPackTighterPastFourAndTheFirstAddedLiesOnTop) {
  start([] { global::Upgrades = upgrade_ids({Upgrade::CamRadarPlus}); }, true);
  raise_fully();
  global::AILevels[anim::Tobbin] = 5;
  global::AILevels[anim::Skrindle] = 5;
  global::AILevels[anim::Phantoms] = 5;
  global::AILevels[anim::Rufflin] = 5;
  rt::instance_first<oTobbin>()->Stage = "ShowStage";
  rt::instance_first<oSkrindle>()->CurrentCam = 1;
  auto* ph = rt::instance_first<oPhantoms>();
  ph->AmountOfPhantoms = 1;
  ph->CurrentCams = {0, 1};
  auto* dog = rt::instance_first<oRufflin>();
  dog->CurrentCam = 1;
  dog->Active = true;
  h->run(1);
  Screen four = grab("monitor_radar_four.png");
  ASSERT_EQ(button(1)->CharsOnCam, (std::vector<int>{1, 5, 8, 22}));
  const double row = 120 + 3 + 18;  // the icons' middle row under the label
  auto icon_at = [&](const Screen& s, double x) { return s.colour(x, row); };
  EXPECT_TRUE(near(icon_at(four, 96 + 3 + 4), game::animatronic_colour(0), 30));
  EXPECT_TRUE(near(icon_at(four, 96 + 3 + 8 + 4), game::animatronic_colour(9), 30));
  EXPECT_TRUE(near(icon_at(four, 96 + 3 + 24 + 4), game::animatronic_colour(43), 30));

  with_salvage_boss()->CurrentCam = 1;
  h->run(1);
  Screen five = grab("monitor_radar_five.png");
  ASSERT_EQ(button(1)->CharsOnCam.size(), 5u);
  EXPECT_TRUE(near(icon_at(five, 96 + 3 + 4), game::animatronic_colour(0), 30));  // on top of the second
  EXPECT_TRUE(near(icon_at(five, 96 + 3 + 16 + 4), game::animatronic_colour(49), 30));
  // Nothing past the fifth icon: the button's face, as at its right end.
  EXPECT_EQ(icon_at(five, 96 + 3 + 24 + 4), icon_at(five, 96 + 40));
}

TEST_F(MonitorRender, WarningMarksSitAtTheirButtonsCorners) {
  start({}, true);
  raise_fully();
  rt::instance_first<game::oDazuvodezo>()->MusicTimer = 10;  // the warning lit
  auto* boss = with_salvage_boss();
  boss->BreakerWarnings = {3};
  boss->VentWarningTimer = 20;  // the second quarter of the second
  h->run(1);
  Screen s = grab("monitor_warnings.png");
  auto yellow = [](int c) { return red(c) > 200 && green(c) > 160 && blue(c) < 80; };
  // The music box's warning at camera 6's lower right, the breaker's at camera 3's upper right.
  EXPECT_GT(s.count(177 + 38, 153 + 20, 177 + 50, 153 + 32, yellow), 20);
  EXPECT_GT(s.count(16 + 38, 129 - 6, 16 + 50, 129 + 6, yellow), 20);
  boss->VentWarningTimer = 35;  // the third quarter: the breaker's mark is off
  h->run(1);
  Screen off = grab("monitor_warnings_off.png");
  EXPECT_EQ(off.count(16 + 38, 129 - 6, 16 + 50, 129 + 6, yellow), 0);
  // Away from the cameras the warning moves to the Cameras tab.
  tab(game::monitor_system::kShop);
  Screen shop = grab("monitor_warnings_shop.png");
  EXPECT_GT(shop.count(62 - 6, 326 - 6, 62 + 6, 326 + 6, yellow), 20);
}

}  // namespace
}  // namespace monitortest
