// The boss's 3D-room turns on the screen, rendered through a real GL context in the room itself:
// TYPE!'s keyboard and typed text, INPUT!'s pad at level 2, the quiz's box over the boss's billboard and
// FIND ME!'s eight billboards, every frame in the room's four greys. With NG_KEEP_SCREENSHOTS=DIR the
// frames are also saved there as PNG files.
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogue/box/text_box_grumwald.h"
#include "foundation/block_script.h"
#include "foundation/run_predicates.h"
#include "maze_room.h"
#include "microgame_stage.h"
#include "minigames/maze/keyboard_input.h"
#include "minigames/maze/keypad.h"
#include "minigames/micro/microgame.h"
#include "runtime/gfx/frame.h"

namespace minitest {
namespace {

// Sets the alpha byte to full on a 24-bit colour. The comparisons below mask that byte off again,
// so only red, green and blue decide a match.
uint32_t pixel_of(int colour) {
  return 0xFF000000u | static_cast<uint32_t>(colour);
}

class MazeRender : public ::testing::Test {
 protected:
  // The fatal checks end the set-up early, and the camera is looked up only after a frame has run
  // in the room. The manager type registered is the one-turn manager of microgame_stage.h, which
  // turn() later creates.
  void SetUp() override {
    dir = rt::make_temp_dir("ng-maze-render-");
    rt::register_type<oGrumwaldManager>();
    rt::Harness::Options o;
    o.gl = true;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    h->goto_room("Grumwald_3DMaze");
    h->run(1);
    camera = maze_camera();
    ASSERT_NE(camera, nullptr);
    global::Night = 6;
    global::Guard = 0;
  }
  // The harness goes first because its save folder is the directory removed next.
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  // At speed 1 the timer loses 1/60 a frame, so 1000 lasts about 60000 frames and no turn here can
  // end before its picture is taken. The single frame run is the manager's first step, which makes
  // the turn's object.
  void turn(const std::string& object, int level) {
    global::MicrogameLevel = level;
    global::MicrogameSpeed = 1;
    manager = rt::instance_create_depth<oGrumwaldManager>(0, 0, 0, [&](oGrumwaldManager* m) {
      m->Object = object;
      m->MicrogameTimer = 1000;
    });
    h->run(1);
  }
  // The button is held for one whole frame and released for the next, so two presses in a row stay
  // separate. Each call moves the turn on by two frames.
  void press_at(double gx, double gy) {
    h->mouse(gx, gy);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  // Also stores the frame's size in w and hgt, which at() and the size checks read, so a picture
  // must be taken before either is used.
  std::vector<uint32_t> screen(const char* name) {
    std::vector<uint32_t> px = rt::gfx::screen_read(w, hgt);
    if (const char* keep = std::getenv("NG_KEEP_SCREENSHOTS"))
      rt::gfx::save_screenshot(std::string(keep) + "/" + name);
    return px;
  }
  // Takes a point in 640 by 360 units and scales both axes by the width. In a frame 1280 wide,
  // (100, 50) is column 200 of row 100, index 128200. The point must lie inside the frame.
  uint32_t at(const std::vector<uint32_t>& px, double x, double y) const {
    const double s = w / 640.0;
    return px[static_cast<size_t>(y * s) * static_cast<size_t>(w) + static_cast<size_t>(x * s)];
  }
  // Takes one sample per unit, right and bottom edges excluded, so the total doesn't grow with the
  // frame's size: a 320 by 96 area always gives 30720 samples.
  int count(const std::vector<uint32_t>& px, double x0, double y0, double x1, double y1,
            const std::function<bool(uint32_t)>& test) const {
    int n = 0;
    for (double y = y0; y < y1; ++y)
      for (double x = x0; x < x1; ++x) n += test(at(px, x, y));
    return n;
  }
  // Pixels that are none of the room's four greys.
  int off_palette(const std::vector<uint32_t>& px) const {
    // Unlike count(), this goes through every real pixel, so its limits are given as a share of w
    // * hgt.
    std::set<uint32_t> greys;
    for (int g : kMazeGreys) greys.insert(pixel_of(g) & 0xFFFFFFu);
    int n = 0;
    for (uint32_t p : px) n += !greys.count(p & 0xFFFFFFu);
    return n;
  }
  static bool is(uint32_t p, int grey) { return (p & 0xFFFFFFu) == (pixel_of(grey) & 0xFFFFFFu); }
  static bool lightest(uint32_t p) { return is(p, kMazeGreys[0]); }
  static bool background(uint32_t p) { return is(p, kMazeGreys[3]); }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
  oCamera3DMaze_Grumwald* camera = nullptr;
  oGrumwaldManager* manager = nullptr;
  int w = 0, hgt = 0;
};

TEST_F(MazeRender, TypeShowsItsKeyboardAndTheTypedTextInTheRoomsGreys) {
  turn("oMicrogame_KeyboardInput", 0);
  auto* g = rt::instance_first<game::oMicrogame_KeyboardInput>();
  ASSERT_NE(g, nullptr);
  h->run(60);
  const std::vector<uint32_t> empty = screen("type_empty.png");
  for (char c : std::string("BEAR")) {
    // The string lists the keys in the order key_place() numbers them, so B is key 23. The added
    // 16 moves the press inside the key.
    const auto k = game::oMicrogame_KeyboardInput::key_place(
        static_cast<int>(std::string("QWERTYUIOPASDFGHJKLZXCVBNM").find(c)));
    press_at(k[0] + 16, k[1] + 16);
  }
  ASSERT_EQ(g->String, "BEAR");
  h->run(30);
  const std::vector<uint32_t> typed = screen("type_typed.png");
  ASSERT_GT(w, 0);
  // One percent of the frame may be off the greys: 2304 pixels at 640 by 360.
  EXPECT_LT(off_palette(typed), w * hgt / 100) << "the room's four greys";
  EXPECT_GT(count(typed, 160, 112, 480, 208, [](uint32_t p) { return !background(p); }), 320 * 96 / 2)
      << "the keys fill the keyboard";
  // The same area is counted before and after typing, so lightest pixels already in the field
  // don't pass for letters.
  const int letters_before = count(empty, 80, 52, 300, 90, lightest);
  const int letters_after = count(typed, 80, 52, 300, 90, lightest);
  EXPECT_GT(letters_after, letters_before + 60) << "the typed word shows in the field";
}

TEST_F(MazeRender, InputAtLevelTwoShowsItsPadAndTheSumToEnter) {
  turn("oMicrogame_Keypad", 2);
  h->run(90);
  const std::vector<uint32_t> px = screen("input_level2.png");
  ASSERT_GT(w, 0);
  EXPECT_LT(off_palette(px), w * hgt / 100);
  for (int d = 1; d <= 9; ++d) {
    const auto b = game::oMicrogame_Keypad::button_place(d);
    // The inset of 4 leaves 56 by 56 samples, 3136 in all, of which more than 1600 must differ
    // from the darkest grey.
    EXPECT_GT(count(px, b[0] + 4, b[1] + 4, b[0] + 60, b[1] + 60, [](uint32_t p) { return !background(p); }),
              40 * 40)
        << "button " << d;
  }
  EXPECT_GT(count(px, 20, 240, 620, 350, lightest), 200) << "the instruction's letters in the box";
}

TEST_F(MazeRender, TheQuizBoxStandsOverTheBossBillboard) {
  turn("oMicrogame_Quiz", 1);
  h->run(120);
  const std::vector<uint32_t> px = screen("quiz.png");
  ASSERT_GT(w, 0);
  EXPECT_LT(off_palette(px), w * hgt / 100);
  EXPECT_GT(count(px, 200, 20, 440, 230, lightest), 400) << "the golden bear, lightest of all, in the middle";
  EXPECT_GT(count(px, 20, 240, 620, 350, lightest), 200) << "the question's letters in the box";
}

TEST_F(MazeRender, FindMeShowsItsEightBillboardsWhereTheyStand) {
  // The room is pictured before the turn starts, as the baseline each billboard's pixels are
  // compared with.
  h->run(2);
  const std::vector<uint32_t> room = screen("find_me_room.png");
  turn("oMicrogame_3DFinder", 0);
  h->run(2);
  const std::vector<uint32_t> px = screen("find_me.png");
  ASSERT_GT(w, 0);
  EXPECT_LT(off_palette(px), w * hgt / 100);
  int in_view = 0, shown = 0;
  rt::with<oInteraction_Animatronic>([&](oInteraction_Animatronic* b) {
    // Projects the point at half the billboard's height, so the samples fall on its middle and not
    // on its foot.
    const auto s = game::world_to_screen(b->x, b->y, b->Height / 2, camera->ViewMat, camera->ProjMat);
    // The margin of 4 keeps the 6 by 6 samples around the point inside the frame.
    if (s[0] < 4 || s[0] > 636 || s[1] < 4 || s[1] > 356) return;
    ++in_view;
    int changed = 0;
    for (double y = s[1] - 3; y < s[1] + 3; ++y)
      for (double x = s[0] - 3; x < s[0] + 3; ++x) changed += at(px, x, y) != at(room, x, y);
    // More than half of the 36 samples must differ from the empty room for a billboard to count as
    // shown.
    shown += changed > 18;
  });
  // Without this minimum, the equality below would also hold with no billboard in view, as 0
  // equals 0.
  EXPECT_GE(in_view, 6) << "from the room's start all but the front row's two ends are in view";
  EXPECT_EQ(shown, in_view);
}

}  // namespace
}  // namespace minitest
