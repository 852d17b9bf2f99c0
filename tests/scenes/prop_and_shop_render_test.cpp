// The cabinet's turn and the shopkeeper's story menu on the screen, rendered through a real GL context:
// Chomping With Vimsy in the cabinet during a turn, and the five stories offered beside his page. With
// NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/shop/interaction_shop.h"
#include "minigames/cabinet/minigame_drawer.h"
#include "minigames/chomping/chomping.h"
#include "minigames/minigame_parent.h"
#include "prop_stand_ins.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"

namespace {

using game::oTextBox;

class PropRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    scenetest::register_prop_stand_ins();
    global::Guard = 0;
    global::Night = 1;
    global::MinigameCleared = 0;
  }
  void TearDown() override { global::UnlockFlags.clear(); }
  ~PropRender() override {
    h.reset();
    rt::remove_tree(dir);
  }
  void confirm() {
    h->tap(game::input_binding(game::slot::Confirm));
    h->run(1);
  }
  std::vector<uint32_t> screen(int& w, int& hgt, const char* name) {
    std::vector<uint32_t> px = rt::gfx::screen_read(w, hgt);
    if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
      rt::gfx::save_screenshot(std::string(dir) + "/" + name);
    return px;
  }
  // Pixels of the region (in 640x360 units) that pass the test.
  static int count(const std::vector<uint32_t>& px, int w, int hgt, double x0, double y0, double x1,
                   double y1, const std::function<bool(uint32_t)>& test) {
    const double s = w / 640.0;
    int n = 0;
    for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s) && y < hgt; ++y)
      for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s) && x < w; ++x)
        n += test(px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]);
    return n;
  }
  std::string dir = rt::make_temp_dir("ng-prop-render-");
  std::unique_ptr<rt::Harness> h;
};

int lum(uint32_t p) {
  return static_cast<int>((p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255)) / 3;
}

TEST_F(PropRender, ATurnAtTheCabinetShowsChompingWithVimsyInsideItsBorder) {
  // The cabinet's test room composes the screen; its own game and cabinet go, so the turn's show.
  h->goto_room("ArcadeCabinetTest");
  h->run(1);
  game::close_minigames();
  rt::instance_destroy_all<game::oMinigameDrawer>();
  h->run(1);
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  box->add_page("", "");
  box->add_page("Play?", "");
  box->add_option("Yes", "Arcade_Yes");
  box->add_page("", "");
  h->run(1);
  box->TextDrawChar = 99;
  confirm();
  ASSERT_EQ(box->TextPage, 1);
  ASSERT_EQ(rt::instances_of<game::oMinigameParent>().size(), 1u);
  EXPECT_EQ(rt::instance_first<game::oMinigameParent>()->object_name(), "oMinigame_VimsysFeedingFrenzy");
  h->run(90);  // the cabinet has slid up
  // The game opens paused; a click inside the cabinet's screen starts it.
  h->mouse(440, 180);
  h->button_down(rt::mb::left);
  h->run(1);
  h->button_up(rt::mb::left);
  h->run(150);
  EXPECT_FALSE(
      static_cast<game::oMinigame_VimsysFeedingFrenzy*>(rt::instance_first<game::oMinigameParent>())->Paused);
  int w = 0, hgt = 0;
  const std::vector<uint32_t> px = screen(w, hgt, "cabinet_turn.png");
  ASSERT_GT(w, 0);
  // The handheld screen (160x144 at twice its size from (284, 36)) holds the game in its four shades;
  // the cabinet's text column is written on the left.
  std::set<uint32_t> shades;
  const double s = w / 640.0;
  for (int y = static_cast<int>(40 * s); y < static_cast<int>(320 * s); y += 3)
    for (int x = static_cast<int>(290 * s); x < static_cast<int>(600 * s); x += 3)
      shades.insert(px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] & 0xFFFFFF);
  EXPECT_GE(shades.size(), 3u) << "a game in several shades, not a blank screen";
  auto darkest = [](uint32_t p) { return lum(p) < 70; };
  EXPECT_GT(count(px, w, hgt, 40, 35, 264, 200, darkest), 300) << "the description and the quit line";
  EXPECT_LT(count(px, w, hgt, 40, 35, 264, 200, darkest), 224 * 165 / 2);
}

TEST_F(PropRender, TheFreeStoryMenuOffersItsFiveEntriesBesideTheShopkeepersPage) {
  h->goto_room("MidnightCutscnes");
  h->run(1);
  global::UnlockFlags = {"CCStory_Money", "CCStory_Evil", "CCStory_Good", "CCStory_Ultimate"};
  rt::instance_create_depth<game::oInteraction_Shop>(0, 0, 0);
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*box, "Shop_Story");
  for (int f = 0; f < 400 && box->TextPage < 1; ++f) h->run(1);
  for (int f = 0; f < 400 && !box->fully_typed(); ++f) h->run(1);
  h->run(30);
  int w = 0, hgt = 0;
  const std::vector<uint32_t> px = screen(w, hgt, "story_menu.png");
  ASSERT_GT(w, 0);
  ASSERT_EQ(box->TextOptionNumber, 5);
  auto dark = [](uint32_t p) { return lum(p) < 90; };
  EXPECT_GT(count(px, w, hgt, 40, 250, 600, 340, dark), 300) << "the page's letters over the box";
  EXPECT_GT(box->OptionOffset, 40) << "the choices' panel is out";
}

}  // namespace
