// The office view on real pixels (offscreen GL): the HUD's frame and meters as drawn, markers hung on the
// walls showing upright and unmirrored where the view puts them, the turn to the right wall, the flat
// point the pointer reports lying under the mouse on the screen, the monitor's flat view once raised, the
// heat vignette and the frozen office without its HUD.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "office/view/office_view_fixture.h"
#include "runtime/gfx/draw.h"

namespace {

using viewtest::OfficeGlTest;
using viewtest::Pixels;

constexpr int kMagenta = 0xFF00FF, kCyan = 0xFFFF00, kYellow = 0x00FFFF;

// Where a marker of a pure colour shows, darkened or not: the centre of the pixels of its hue that were
// not of that hue in the picture without the markers.
std::optional<std::array<double, 2>> find(const Pixels& p, const Pixels& without, int colour) {
  auto hue = [&](const Pixels& q, int x, int y) {
    int r = q.red(x, y), g = q.green(x, y), b = q.blue(x, y);
    int cr = colour & 255, cg = (colour >> 8) & 255, cb = (colour >> 16) & 255;
    int hi = std::min({cr ? r : 255, cg ? g : 255, cb ? b : 255});
    int lo = std::max({cr ? 0 : r, cg ? 0 : g, cb ? 0 : b});
    return hi > 70 && hi > 3 * lo + 30;
  };
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (hue(p, x, y) && !hue(without, x, y)) {
        sx += x;
        sy += y;
        ++n;
      }
  if (n < 4) return std::nullopt;
  return std::array<double, 2>{sx / n + 0.5, sy / n + 0.5};
}

Pixels ui() {
  return viewtest::read(global::UISurface);
}

// The screen without the office sprites (moved off every wall for one frame), then with them.
std::pair<Pixels, Pixels> with_and_without(rt::Harness& h) {
  std::vector<std::pair<rt::Instance*, std::array<double, 2>>> moved;
  for (rt::Instance* i : rt::World::get().all_instances())
    if (i->is<game::oOfficeSprite>()) {
      moved.push_back({i, {i->x, i->y}});
      i->x = i->y = -5000;
    }
  h.run(1);
  Pixels without = ui();
  for (auto& [i, at] : moved) {
    i->x = at[0];
    i->y = at[1];
  }
  h.run(1);
  return {ui(), without};
}

TEST_F(OfficeGlTest, TheHudOverTheOfficeAtNightStart) {
  start();
  cam()->EntranceAlpha = 0;  // past the fade-in
  look(320, 180);
  EXPECT_EQ(game::clock_text(global::Timer), "12:00 AM");
  Pixels p = ui();
  ASSERT_EQ(p.w, 640);
  ASSERT_EQ(p.h, 360);
  // The clock's panel with writing in it, and the full power meter.
  EXPECT_GT(p.red(28, 2), 240) << "the panel's light edge";
  int ink = 0;
  for (int y = 6; y < 34; ++y)
    for (int x = 34; x < 100; ++x) ink += p.red(x, y) < 80;
  EXPECT_GT(ink, 40) << "the clock and night texts are written on the panel";
  EXPECT_GT(p.green(100, 346), 150) << "power";
  // The room behind it: the desk's wood low in the middle, the window's dark party room above.
  EXPECT_GT(p.red(320, 300), p.blue(320, 300) + 10) << "the desk";
  EXPECT_LT(p.red(320, 40) + p.green(320, 40) + p.blue(320, 40), 200) << "the dark room beyond the window";
  std::string file = dir + "/office.png";
  EXPECT_TRUE(rt::surface_save(global::UISurface, file));
}

TEST_F(OfficeGlTest, MeterBarsAsDrawn) {
  start([] {});
  cam()->MinTemperature = -40;
  cam()->EntranceAlpha = 0;  // past the fade-in
  h->run(1);
  struct Case {
    const char* what;
    double power, temperature;
    double x0;  // the meter's box
    int frame, from, width;
  };
  const Case cases[] = {
      {"power 100", 100, 10, 49, 0, 0, 120},
      {"power 0.1", 0.1, 10, 49, 0, 0, 6},
      {"power 101: the overcharge bar", 101, 10, 49, 4, 0, 6},
      {"temperature -3: the cold bar at the right end", 50, -3, 511, 5, 108, 12},
      {"temperature 39.9", 50, 39.9, 511, 3, 0, 114},
  };
  const int meter = rt::sprite_find("sMeter");
  for (const Case& c : cases) {
    global::Power = c.power;
    global::Temperature = c.temperature;
    h->run(1);
    Pixels p = ui();
    const rt::gfx::Image* bar = rt::sprite_frame_pixels(meter, c.frame);
    ASSERT_NE(bar, nullptr);
    int width = 0, first = -1;
    for (int i = 0; i < 120; ++i)
      if (p.at(static_cast<int>(c.x0) + i, 346) == bar->at(i, 2)) {
        if (first < 0) first = i;
        ++width;
      }
    EXPECT_EQ(width, c.width) << c.what;
    EXPECT_EQ(first, c.from) << c.what;
  }
}

TEST_F(OfficeGlTest, WallsShowTheirLayoutUprightWhereTheViewLooks) {
  start();
  int magenta = solid_sprite("magenta", kMagenta), cyan = solid_sprite("cyan", kCyan),
      yellow = solid_sprite("yellow", kYellow);
  part(game::kLayerInFrontOfWall, 1344, 704, magenta);
  part(game::kLayerInFrontOfWall, 1344 + 60, 704, cyan);
  part(game::kLayerInFrontOfWall, 1344, 704 - 60, yellow);
  cam()->EntranceAlpha = 0;  // past the fade-in
  look(320, 180);
  auto [p, without] = with_and_without(*h);
  auto m = find(p, without, kMagenta), c = find(p, without, kCyan), y = find(p, without, kYellow);
  ASSERT_TRUE(m && c && y);
  EXPECT_NEAR((*m)[0], 320, 2) << "the front wall's centre straight ahead";
  EXPECT_NEAR((*m)[1], 180, 2);
  EXPECT_GT((*c)[0], (*m)[0] + 30) << "flat x grows to the right on the front wall";
  EXPECT_NEAR((*c)[1], (*m)[1], 2);
  EXPECT_LT((*y)[1], (*m)[1] - 30) << "flat y grows downward: the layout stands upright";
  // Turned to the right edge: the right wall's centre comes to the middle of the screen.
  for (rt::Instance* i : rt::World::get().all_instances())
    if (i->is<game::oOfficeSprite>()) i->x += game::kRightCentreX - game::kFrontCentreX;
  look(640, 180);
  auto [q, q_without] = with_and_without(*h);
  m = find(q, q_without, kMagenta);
  c = find(q, q_without, kCyan);
  ASSERT_TRUE(m && c);
  EXPECT_NEAR((*m)[0], 320, 2) << "the right wall's centre";
  EXPECT_NEAR((*m)[1], 180, 2);
  EXPECT_GT((*c)[0], (*m)[0] + 30) << "unmirrored on the right wall too";
}

TEST_F(OfficeGlTest, ThePointersFlatPointLiesUnderTheMouse) {
  start();
  int magenta = solid_sprite("magenta", kMagenta, 8, 8);
  game::oOfficeSprite* marker = part(game::kLayerInFrontOfWall, -1000, -1000, magenta);
  cam()->EntranceAlpha = 0;  // past the fade-in
  const double spots[][2] = {{320, 180}, {180, 270}, {470, 110}, {600, 300}, {40, 60}};
  for (const auto& s : spots) {
    look(s[0], s[1]);
    marker->x = pointer()->x;
    marker->y = pointer()->y;
    auto [p, without] = with_and_without(*h);
    auto m = find(p, without, kMagenta);
    ASSERT_TRUE(m) << "mouse at " << s[0] << "," << s[1] << ", pointer " << pointer()->x << ","
                   << pointer()->y;
    EXPECT_NEAR((*m)[0], s[0], 4) << "mouse at " << s[0] << "," << s[1];
    EXPECT_NEAR((*m)[1], s[1], 4) << "mouse at " << s[0] << "," << s[1];
  }
}

// Something of the monitor, drawn in world space in the monitor's area (from world (640, 0)), nearer than
// the monitor's own frame and controls.
class oMonitorProbe : public rt::Instance {
  NG_OBJECT(oMonitorProbe, rt::Instance)
  void on_draw() override {
    rt::draw_set_colour(0x00C000);
    rt::draw_rectangle(640 + 60, 50, 640 + 80, 70, false);
  }
};

TEST_F(OfficeGlTest, RaisingTheMonitorShowsItsFlatView) {
  start();
  rt::register_type<oMonitorProbe>();
  rt::instance_create_depth<oMonitorProbe>(0, 0, -5);
  cam()->EntranceAlpha = 0;
  h->run(2);
  EXPECT_NE(ui().colour(70, 60), 0x00C000) << "with the monitor down the office is shown";
  // Raised, and (to spare frames on the GPU) past its slide and most of the office's fade.
  h->tap(viewtest::monitor_key());
  h->run(1);
  cam()->CamAnimation = 1;
  cam()->CamAlpha = 0.1;
  h->run(2);
  ASSERT_EQ(cam()->CamAlpha, 0);
  Pixels p = ui();
  EXPECT_EQ(p.colour(70, 60), 0x00C000) << "monitor position (60, 50) at GUI (60, 50)";
  EXPECT_NE(p.colour(59, 60), 0x00C000) << "the square starts at monitor x 60";
  h->tap(viewtest::monitor_key());
  h->run(2);
  EXPECT_NE(ui().colour(70, 60), 0x00C000) << "lowered, the office view is back at once";
}

TEST_F(OfficeGlTest, HeatGlowsAtTheEdgesAndAFrozenOfficeHidesItsHud) {
  start();
  cam()->EntranceAlpha = 0;
  global::Temperature = 20;
  h->run(1);
  Pixels cool = ui();
  global::Temperature = 39;
  h->run(1);
  Pixels hot = ui();
  EXPECT_GT(hot.red(4, 180) - hot.blue(4, 180), cool.red(4, 180) - cool.blue(4, 180) + 40)
      << "the burning vignette";
  EXPECT_NEAR(hot.red(320, 180), cool.red(320, 180), 12) << "the middle stays clear";
  EXPECT_GT(hot.red(28, 2), 240);
  cam()->Freeze = true;
  h->run(1);
  EXPECT_LT(ui().red(28, 2), 200) << "frozen, the HUD is gone";
}

}  // namespace
