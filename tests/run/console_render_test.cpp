// The developer console rendered through a real GL context: each history line in its colour one line
// step below the last, the white typing line, and its cursor blinking when idle and steady while a key is
// held. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <cstdlib>

#include "foundation/fonts.h"
#include "run/console_support.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/text.h"
#include "screen_reader.h"

using namespace consoletest;
using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

namespace {

bool near(int c, int want, int tolerance = 12) {
  return std::abs(red(c) - red(want)) <= tolerance && std::abs(green(c) - green(want)) <= tolerance &&
         std::abs(blue(c) - blue(want)) <= tolerance;
}
bool reddish(int c) {
  return red(c) > 120 && green(c) < 40 && blue(c) < 40;
}
bool greenish(int c) {
  return green(c) > 120 && red(c) < 40 && blue(c) < 40;
}
bool whitish(int c) {
  return red(c) > 200 && green(c) > 200 && blue(c) > 200;
}

// The top of history line i while the view has not scrolled.
int line_top(int i) {
  return 8 + 32 * i;
}

class ConsoleRender : public Console {
 protected:
  // White pixels where the cursor of the typing line stands (line `row`, after "> " + the line).
  int cursor_pixels(const Screen& s, int row) {
    rt::draw_set_font(global::FontHanddrawn);
    const int x = 8 + static_cast<int>(rt::string_width("> " + prompter()->CurrentLine));
    return s.count(x, line_top(row), x + 18, line_top(row) + 24, whitish);
  }
};

TEST_F(ConsoleRender, EachLineShowsInItsColourAndTheCursorFollowsTheTypingLine) {
  boot({}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  enter("unlock trophies");
  enter("unlock");
  enter("hello");
  h->type("room");
  h->run(1);
  prompter()->TimeSinceLastInput = 0;
  h->run(1);
  Screen s = grab("console_lines.png");
  ASSERT_GT(s.w, 0);

  struct Band {
    int row;
    const char* what;
    bool (*ink)(int);
    bool (*never)(int);
  };
  auto grey = [](int c) { return near(c, colour::kEcho); };
  const Band bands[] = {
      {0, "welcome", greenish, reddish}, {1, "welcome", greenish, reddish},
      {2, "echo", grey, greenish},       {3, "reply", greenish, reddish},
      {4, "echo", grey, reddish},        {5, "error", reddish, greenish},
      {6, "echo", grey, greenish},       {7, "typing line", whitish, greenish},
  };
  for (const Band& b : bands) {
    const int top = line_top(b.row);
    EXPECT_GT(s.count(8, top, 600, top + 24, b.ink), 60) << b.what << " on line " << b.row;
    EXPECT_EQ(s.count(0, top, 640, top + 24, b.never), 0) << b.what << " on line " << b.row;
  }
  EXPECT_EQ(s.count(0, line_top(8), 640, 360, whitish), 0) << "nothing below the typing line";
  EXPECT_EQ(s.count(0, 0, 640, 7, whitish), 0) << "nothing above the first line";
  EXPECT_GT(cursor_pixels(s, 7), 10);
}

TEST_F(ConsoleRender, TheCursorBlinksThirtyFramesOnAndOffWhenIdleAndStaysOnWhileAKeyIsHeld) {
  boot({}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  h->type("abc");
  h->run(1);
  prompter()->TimeSinceLastInput = 0;
  struct Moment {
    int idle_frames;  // frames since the last held key, counted before drawing
    bool on;
  };
  const Moment idle[] = {{1, true}, {29, true}, {30, false}, {59, false}, {60, true}, {95, false}};
  int run = 0;
  for (const Moment& m : idle) {
    h->run(m.idle_frames - run);
    run = m.idle_frames;
    ASSERT_EQ(prompter()->TimeSinceLastInput, m.idle_frames);
    Screen s = grab("console_idle_" + std::to_string(m.idle_frames) + ".png");
    EXPECT_EQ(cursor_pixels(s, 2) > 10, m.on) << m.idle_frames << " idle frames";
    if (!m.on) {
      EXPECT_EQ(cursor_pixels(s, 2), 0) << m.idle_frames << " idle frames";
    }
  }

  // Held from an idle moment when it was off: on at once, and on through the frames it would be off.
  h->press(rt::vk::shift);
  for (int held = 1; held <= 70; ++held) {
    h->run(1);
    if (held % 10 != 5) continue;
    Screen s = grab("console_held_" + std::to_string(held) + ".png");
    EXPECT_GT(cursor_pixels(s, 2), 10) << held << " frames held";
    EXPECT_EQ(prompter()->TimeSinceLastInput, 0);
  }
  h->release(rt::vk::shift);
  h->run(31);
  EXPECT_EQ(cursor_pixels(grab("console_released_30.png"), 2), 0) << "idle again: off after thirty frames";
}

}  // namespace
