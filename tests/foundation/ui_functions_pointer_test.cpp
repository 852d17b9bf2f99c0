// The pointer tests of the shared library in a running game: hit zones, the click test, the bounding-box
// test, the minigame window and the scroll bar.
#include <nlohmann/json.hpp>
#include "foundation/game_manager.h"
#include "foundation/ui_functions.h"

#include "runtime/assets.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "shared_probe.h"

namespace sharedtest {
namespace {

class Pointer : public Game {
 protected:
  bool zone_at(double mx, double my, double x, double y, double w, double h2) {
    h->mouse(mx, my);
    return in_frame([&] { return game::mouse_in_zone(x, y, w, h2); });
  }
};

TEST_F(Pointer, ZonesHoldTheirLeftAndTopEdgesButNotTheRightAndBottom) {
  struct Case {
    double mx, my;
    bool inside;
  } cases[] = {
      {10, 10, true},  {29, 10, true},    {30, 10, false},   {29.99, 29.99, true}, {10, 29, true},
      {10, 30, false}, {9.99, 15, false}, {15, 9.99, false}, {20, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mx << ", " << c.my);
    EXPECT_EQ(zone_at(c.mx, c.my, 10, 10, 20, 20), c.inside);
    h->mouse(c.mx, c.my);
    EXPECT_EQ(in_frame([] { return game::in_window(10, 10, 20, 20); }), c.inside);
  }
  EXPECT_FALSE(zone_at(10, 10, 10, 10, 0, 0)) << "an empty rectangle holds nothing";
}

TEST_F(Pointer, ClickedOnlyInTheFrameOfThePress) {
  auto clicked = [&] { return in_frame([] { return game::clicked(100, 100, 50, 20); }); };
  h->mouse(120, 110);
  h->run(1);
  EXPECT_FALSE(clicked()) << "pointer inside, no button";
  h->button_down();
  EXPECT_TRUE(clicked()) << "the frame of the press";
  EXPECT_FALSE(clicked()) << "still held";
  EXPECT_FALSE(clicked());
  h->button_up();
  EXPECT_FALSE(clicked()) << "the release";
  h->button_down(rt::mb::right);
  EXPECT_FALSE(clicked()) << "another button";
  h->button_up(rt::mb::right);
  h->run(1);

  h->mouse(150, 110);  // the right edge
  h->button_down();
  EXPECT_FALSE(clicked()) << "a press outside";
  h->button_up();
  h->run(1);
}

TEST_F(Pointer, TouchingMouseUsesTheCallersBoundingBoxInRoomSpace) {
  oSharedProbe* p = probe();
  p->sprite_index = rt::sprite_find("sButtonMini");  // 16x16, origin at its top-left corner
  ASSERT_GE(p->sprite_index, 0);
  p->x = 100;
  p->y = 200;
  bool touching = false;
  p->step = [&] { touching = game::touching_mouse(); };
  struct Case {
    double mx, my;
    bool inside;
  } cases[] = {
      {100, 200, true}, {115.5, 215.5, true}, {116, 205, false}, {105, 216, false}, {99.5, 205, false}};
  for (const Case& c : cases) {
    h->mouse(c.mx, c.my);
    h->run(1);
    EXPECT_EQ(touching, c.inside) << c.mx << ", " << c.my;
  }
  p->image_xscale = 2;  // the box follows the instance's scale
  h->mouse(120, 205);
  h->run(1);
  EXPECT_TRUE(touching);
  EXPECT_TRUE(game::touching_mouse(p)) << "any instance can be asked";

  p->step = nullptr;
  EXPECT_FALSE(game::touching_mouse()) << "outside any handler there is no caller";
}

TEST_F(Pointer, MinigameWindowMapsThePointerOntoTheScreen) {
  global::MinigameWindowX = 313;
  global::MinigameWindowY = 37;
  global::MinigameWindowScale = 2;
  struct Case {
    double mx, my;
    bool on;
  } cases[] = {
      {313, 37, true},        {313 + 319.9, 37, true}, {313 + 320, 37, false}, {313, 37 + 287.9, true},
      {313, 37 + 288, false}, {312.9, 100, false},     {400, 36.9, false},
  };
  for (const Case& c : cases) {
    h->mouse(c.mx, c.my);
    EXPECT_EQ(in_frame([] { return game::mouse_in_minigame_window(); }), c.on) << c.mx << ", " << c.my;
  }
}

TEST_F(Pointer, RestartsTheRoomOnROnlyInDeveloperMode) {
  oSharedProbe* p = probe();
  rt::InstanceId id = p->id();
  p->step = [] { game::check_reset(); };
  h->tap('R');
  h->run(2);
  EXPECT_TRUE(rt::instance_exists(id)) << "developer mode is off";
  global::DevMode = true;
  h->tap('R');
  h->run(2);
  EXPECT_FALSE(rt::instance_exists(id)) << "the room started over without the probe";
  EXPECT_EQ(h->room(), "Init");
}

TEST_F(Pointer, StartValuesOfTheLibrary) {
  EXPECT_EQ(h->global("MinigameWindowX").number(), 0);
  EXPECT_EQ(h->global("MinigameWindowY").number(), 0);
  EXPECT_EQ(h->global("MinigameWindowScale").number(), 1);
  // Every one of the eleven minigames has a high score; the timed ones start at six minutes.
  EXPECT_EQ(h->global("HiScores").to_json(), nlohmann::json::parse("[360,0,0,0,360,0,0,360,0,0,0]"));
  EXPECT_EQ(global::HiScores.size(), static_cast<size_t>(game::kMinigameCount));
}

// A list of 10 rows of 30 pixels shown in a view 100 high at (200, 50), its bar at x 300.
class Scroll : public Game {
 protected:
  static constexpr double kX = 200, kY = 50, kW = 100, kH = 100, kContent = 300, kStep = 30;
  game::ScrollBar bar;
  // Runs one frame in which the bar is drawn and handled, as a list does in its draw event.
  void frame() {
    oSharedProbe* p = probe();
    p->draw = [&] { bar = game::scroll_bar(bar.offset, bar.dragging, kX, kY, kW, kH, kContent, kStep); };
    h->run(1);
    rt::instance_destroy(p);
  }
  void wheel(bool up) {
    rt::input::wheel(up ? 1 : -1);
    frame();
  }
};

TEST_F(Scroll, TheWheelOverTheListOrItsBarMovesOneStep) {
  h->mouse(250, 100);  // over the list
  wheel(false);
  EXPECT_EQ(bar.offset, 30);
  wheel(false);
  EXPECT_EQ(bar.offset, 60);
  wheel(true);
  EXPECT_EQ(bar.offset, 30);
  h->mouse(308, 100);  // over the bar
  wheel(false);
  EXPECT_EQ(bar.offset, 60);
  h->mouse(320, 100);  // beside both
  wheel(false);
  EXPECT_EQ(bar.offset, 60);
  h->mouse(250, 100);
  for (int i = 0; i < 10; ++i) wheel(false);
  EXPECT_EQ(bar.offset, 200) << "held at the largest offset, content - view";
  for (int i = 0; i < 10; ++i) wheel(true);
  EXPECT_EQ(bar.offset, 0);
}

TEST_F(Scroll, AButtonMovesOneStepPerClickNotPerHeldFrame) {
  h->mouse(305, 140);  // the down button: 16x16 at (300, 134)
  h->button_down();
  frame();
  EXPECT_EQ(bar.offset, 30);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(bar.offset, 30) << "holding does not repeat";
  h->button_up();
  frame();
  h->button_down();
  frame();
  EXPECT_EQ(bar.offset, 60);
  h->button_up();
  frame();
  h->mouse(305, 55);  // the up button at (300, 50)
  h->button_down();
  frame();
  EXPECT_EQ(bar.offset, 30);
  h->button_up();
  frame();
  EXPECT_FALSE(bar.dragging);
}

TEST_F(Scroll, DraggingTheThumbMovesTheListInProportion) {
  // Track 68 high, thumb 68 x 100 / 300 high: a pixel of thumb travel is 200 / (68 - 68 / 3) of list.
  const double per_pixel = 200 / (68 - 68.0 / 3);
  h->mouse(305, 70);  // on the thumb, whose top is at y 66
  frame();
  EXPECT_FALSE(bar.dragging) << "no button yet";
  h->button_down();
  frame();
  EXPECT_TRUE(bar.dragging);
  EXPECT_EQ(bar.offset, 0);
  h->mouse(305, 80);
  frame();
  EXPECT_NEAR(bar.offset, 10 * per_pixel, 1e-9);
  h->mouse(250, 75);  // off the bar: the drag holds while the button does
  frame();
  EXPECT_TRUE(bar.dragging);
  EXPECT_NEAR(bar.offset, 5 * per_pixel, 1e-9);
  h->mouse(250, 350);
  frame();
  EXPECT_EQ(bar.offset, 200) << "held at the end";
  h->button_up();
  frame();
  EXPECT_FALSE(bar.dragging);
  h->mouse(305, 100);
  frame();
  EXPECT_EQ(bar.offset, 200) << "released: moving the pointer moves nothing";
}

TEST_F(Scroll, ContentShorterThanTheViewStaysAtTheTop) {
  h->mouse(250, 100);
  oSharedProbe* p = probe();
  game::ScrollBar short_bar;
  p->draw = [&] {
    short_bar = game::scroll_bar(short_bar.offset, short_bar.dragging, kX, kY, kW, kH, 60, kStep);
  };
  rt::input::wheel(-1);
  h->run(1);
  EXPECT_EQ(short_bar.offset, 0);
  h->mouse(305, 100);  // on the thumb, which fills the track
  h->button_down();
  h->run(1);
  EXPECT_TRUE(short_bar.dragging);
  h->mouse(305, 140);
  h->run(1);
  EXPECT_EQ(short_bar.offset, 0) << "dragging moves nothing";
  h->button_up();
  h->run(1);
  EXPECT_FALSE(short_bar.dragging);
}

}  // namespace
}  // namespace sharedtest
