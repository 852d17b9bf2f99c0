// BB's quiz and a newspaper clipping on the screen, rendered through a real GL context: a stage's four
// answers in the choice panel with the hand beside the first, and a clipping's page under its name box.
// With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <cstdlib>
#include <functional>
#include <memory>

#include "prop_stand_ins.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"

namespace {

using game::oTextBox;

class QuizNotesRender : public ::testing::Test {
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
    global::Night = 2;
    h->goto_room(testkit::plain_room());
    h->run(1);
  }
  ~QuizNotesRender() override {
    h.reset();
    rt::remove_tree(dir);
  }
  void confirm() {
    h->tap(game::input_binding(game::slot::Confirm));
    h->run(1);
  }
  // Runs until the box shows the page fully typed.
  void show(oTextBox* box, int page) {
    for (int f = 0; f < 3000 && box->TextPage < page; ++f)
      if (box->fully_typed())
        confirm();
      else
        h->run(1);
    for (int f = 0; f < 600 && !box->fully_typed(); ++f) h->run(1);
    h->run(30);
  }
  std::vector<uint32_t> screen(int& w, int& hgt, const char* name) {
    std::vector<uint32_t> px = rt::gfx::screen_read(w, hgt);
    if (const char* d = std::getenv("NG_KEEP_SCREENSHOTS"))
      rt::gfx::save_screenshot(std::string(d) + "/" + name);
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
  std::string dir = rt::make_temp_dir("ng-quiz-render-");
  std::unique_ptr<rt::Harness> h;
};

int lum(uint32_t p) {
  return static_cast<int>((p & 255) + ((p >> 8) & 255) + ((p >> 16) & 255)) / 3;
}

TEST_F(QuizNotesRender, AStageShowsItsQuestionAndFourAnswersWithTheHandAtTheFirst) {
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*box, "BB_Quiz_1");
  show(box, 3);
  ASSERT_EQ(box->TextOptionNumber, 4);
  int w = 0, hgt = 0;
  const std::vector<uint32_t> px = screen(w, hgt, "quiz_stage.png");
  ASSERT_GT(w, 0);
  EXPECT_GT(box->OptionOffset, 40) << "the choices' panel is out";
  auto dark = [](uint32_t p) { return lum(p) < 90; };
  auto light = [](uint32_t p) { return lum(p) > 170; };
  // Each answer's label in light letters on its own row of the dark panel, 32 units apart.
  for (int i = 0; i < 4; ++i)
    EXPECT_GT(count(px, w, hgt, 40, 12 + 32.0 * i, 260, 36 + 32.0 * i, light), 30) << "answer " << i;
  EXPECT_LT(count(px, w, hgt, 40, 140, 260, 166, light), 10) << "no fifth row";
  EXPECT_GT(count(px, w, hgt, 10, 245, 600, 275, dark), 200) << "the question's letters over the box";
  // The hand stands left of the labels at the first row, not at the last.
  EXPECT_GT(count(px, w, hgt, 8, 14, 36, 40, light), 20) << "the hand at the first answer";
  EXPECT_LT(count(px, w, hgt, 8, 110, 36, 136, light), 5);
}

TEST_F(QuizNotesRender, AClippingsPageIsShownUnderTheNewspapersName) {
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  game::game_text(*box, "Newspaper1");
  show(box, 3);
  ASSERT_EQ(box->CharacterSpeaking[3], "Newspaper");
  int w = 0, hgt = 0;
  const std::vector<uint32_t> px = screen(w, hgt, "newspaper_page.png");
  ASSERT_GT(w, 0);
  auto dark = [](uint32_t p) { return lum(p) < 90; };
  EXPECT_GT(count(px, w, hgt, 10, 245, 600, 275, dark), 200) << "the headline's letters over the box";
  auto light = [](uint32_t p) { return lum(p) > 170; };
  EXPECT_GT(count(px, w, hgt, 8, 188, 120, 216, light), 50) << "the name in the name box";
}

}  // namespace
