// The final boss's game-over room rendered through GL on the offscreen driver, read back by pixel: the
// picture uncovered a column at a time, the board's lines, and the choices at 9 s.
#include <memory>
#include <string>
#include <vector>

#include "bosses/grumwald/grumwald_game_over.h"
#include "foundation/save_data.h"
#include "gl_harness.h"
#include "grumwald_support.h"
#include "office/screens/jumpscare.h"
#include "runtime/gfx/frame.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace grumtest {
namespace {

using testkit::blue;
using testkit::green;
using testkit::red;

bool is_black(int c) {
  return red(c) < 8 && green(c) < 8 && blue(c) < 8;
}
// Ink and the dimmed grey below overlap between 50 and 70, so the two tests suit separate parts of
// the screen and can't tell ink from dimmed text in the same place.
bool is_ink(int c) {
  return red(c) < 70 && green(c) < 70 && blue(c) < 70;
}
bool is_floor_brown(int c) {
  return red(c) > 70 && red(c) < 110 && green(c) > 40 && green(c) < 70 && blue(c) < 30;
}
bool is_white(int c) {
  return red(c) > 240 && green(c) > 240 && blue(c) > 240;
}
bool is_dimmed(int c) {
  return red(c) > 50 && red(c) < 80 && green(c) > 50 && green(c) < 80 && blue(c) > 50 && blue(c) < 80;
}

class GrumwaldGameOverRender : public GrumwaldTest {
 protected:
  // The board must be in place before the room is entered, since the room fills in a sample when
  // it finds none. Night 6 with a single death makes the timer start at 0; a second death or a
  // custom night would start it at 2 and skip the reveal.
  void enter(std::vector<game::ScoreboardEntry> board) {
    ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir));
    global::Night = 6;
    global::Route = 4;
    global::Deaths = {0, 0, 0, 0, 0, 1};
    global::GrumwaldScoreboard = std::move(board);
    h->goto_room("Grumwald_GameOver");
    ASSERT_NE(sequence(), nullptr);
  }
  static game::oGrumwaldGameOverSequence* sequence() {
    return rt::instance_find<game::oGrumwaldGameOverSequence>(0);
  }
  // Runs until the frame drawn last had the timer at that many seconds.
  void draw_at(double seconds) {
    while (sequence()->Timer < seconds - 1e-6) h->run(1);
    // The frame on which the timer reaches the value was drawn with the earlier one, so one more
    // is needed before the screen is read.
    h->run(1);
  }
};

// A new column opens just after 0, 0.5, 1 and 1.5 seconds, hence two columns at 0.6. The cases
// share one room and must stay in rising order, because draw_at() can only run forward.
TEST_F(GrumwaldGameOverRender, ThePictureIsUncoveredFromTheLeftOneColumnEachHalfSecond) {
  enter({{"KVZ", 20}, {"YOU", 3}});
  struct Case {
    double at;
    int columns;
  } cases[] = {{0, 0}, {0.1, 1}, {0.6, 2}, {1.1, 3}, {1.6, 4}};
  for (const Case& c : cases) {
    draw_at(c.at);
    testkit::Screen s = testkit::grab("grumwald_game_over_reveal.png");
    for (int col = 0; col < 4; ++col) {
      const int x0 = 160 * col;
      // The strip is 160 by 60 pixels, 9600 in total, of which more than 8000 must be floor. A
      // column still covered is checked over its full height instead.
      const int floor = s.count(x0, 300, x0 + 160, 360, is_floor_brown);
      if (col < c.columns)
        EXPECT_GT(floor, 160 * 50) << "column " << col << " at " << c.at << " s shows the floor";
      else
        EXPECT_EQ(s.count(x0, 0, x0 + 160, 360, [](int p) { return !is_black(p); }), 0)
            << "column " << col << " at " << c.at << " s is still black";
    }
  }
}

// The second board has four entries and must still write three lines. The loop therefore looks at
// a fourth row in both cases and expects no ink there.
TEST_F(GrumwaldGameOverRender, TheBoardWritesOneLineForEachEntryUpToThree) {
  struct Case {
    std::vector<game::ScoreboardEntry> board;
    int lines;
  } cases[] = {
      {{{"KVZ", 20}, {"YOU", 3}}, 2},
      {{{"KVZ", 20}, {"YOU", 9}, {"YOU", 3}, {"YOU", 1}}, 3},
  };
  for (const Case& c : cases) {
    enter(c.board);
    draw_at(9);
    testkit::Screen s = testkit::grab("grumwald_game_over_board.png");
    for (int i = 0; i < 4; ++i) {
      // Rows are 30 pixels apart and read 20 high, so row 3 spans 260 to 280 and doesn't touch its
      // neighbours.
      const int y = 170 + 30 * i;
      const int ink = s.count(356, y, 600, y + 20, is_ink);
      if (i < c.lines)
        EXPECT_GT(ink, 40) << "line " << i << " of " << c.board.size();
      else
        EXPECT_EQ(ink, 0) << "line " << i << " of " << c.board.size();
    }
    h.reset();
  }
}

TEST_F(GrumwaldGameOverRender, AtNineSecondsTheChosenChoiceIsWhiteAndTheOtherDimmed) {
  enter({{"KVZ", 20}, {"YOU", 3}});
  draw_at(9);
  testkit::Screen s = testkit::grab("grumwald_game_over_choices.png");
  EXPECT_LT(sequence()->Offset, 0.5) << "the board has slid into place";
  // Both areas are 112 by 36 pixels. Finding no white at all in the second one shows that a single
  // choice is highlighted.
  EXPECT_GT(s.count(380, 300, 492, 336, is_white), 100) << "try again, chosen";
  EXPECT_EQ(s.count(505, 305, 617, 341, is_white), 0);
  EXPECT_GT(s.count(505, 305, 617, 341, is_dimmed), 100) << "quit, dimmed";
  EXPECT_GT(s.colours(48, 128, 224, 304), 3) << "the guard's remains";
}

}  // namespace
}  // namespace grumtest
