// What the player sees of the salvage boss's defeat, rendered: the lit boss in the window, the glass his
// fist breaks, the close-up in the flames, and the two scenes' subtitles at their heights. The scenes run
// through the real frame loop; their waits (the darkness, the clips) are cut short by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/salvage/salvage_support.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace salvagetest {
namespace {

using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

oSalvageCloser_Window* window() {
  return rt::instance_first<oSalvageCloser_Window>();
}
oSalvageCloser_UpClose* closeup() {
  return rt::instance_first<oSalvageCloser_UpClose>();
}

// The office window as seen from the desk, looking ahead.
constexpr int kWinX0 = 90, kWinY0 = 10, kWinX1 = 550, kWinY1 = 180;

// As the office's darkness shows them, at its normal half: his grey plates, his red eyes, the pale cracks
// of the glass and the white subtitle text.
bool metal(int c) {
  return std::abs(red(c) - green(c)) < 12 && std::abs(green(c) - blue(c)) < 14 && red(c) > 60 && red(c) < 130;
}
bool eye(int c) {
  return red(c) > 120 && green(c) < 50 && blue(c) < 45;
}
bool glass(int c) {
  return red(c) > 150 && green(c) > 150 && blue(c) > 150;
}
bool white(int c) {
  return red(c) > 250 && green(c) > 250 && blue(c) > 250;
}

// The lowest row of the centre strip with white text on it above the HUD's meters, or -1.
int text_bottom(const Screen& s) {
  for (int y = 335; y >= 200; --y)
    if (s.count(200, y, 440, y + 1, white) > 0) return y;
  return -1;
}

// How much redder than blue the screen's four corners are, on average.
double corner_red(const Screen& s) {
  double sum = 0;
  int n = 0;
  for (auto [x0, y0] : {std::pair{0, 0}, std::pair{600, 0}, std::pair{0, 320}, std::pair{600, 320}})
    for (int y = y0; y < y0 + 40; y += 4)
      for (int x = x0; x < x0 + 40; x += 4) {
        const int c = s.colour(x, y);
        sum += red(c) - blue(c);
        ++n;
      }
  return sum / n;
}

class SalvageDefeatScreen : public SalvageFight {
 public:
  void look_ahead() {
    start({}, true);
    h->mouse(320, 180);
    h->run(60);
  }
  void beat() {
    boss()->lose_hp(200);
    ASSERT_NE(window(), nullptr);
  }
  // Cuts the last clip short: the scene goes on as from its end.
  void end_clip() {
    rt::audio_stop_sound(window()->SoundPlaying);
    h->run(1);
  }
};

TEST_F(SalvageDefeatScreen, TheBeatenBossStandsLitInTheWindowAndHisFistBreaksTheGlass) {
  look_ahead();
  Screen before = grab("salvage_defeat_before.png");
  beat();
  window()->Delay = 62;  // the dark wait cut short
  h->run(3);             // the clip starts, the darkness falls toward normal
  ASSERT_GE(window()->SoundPlaying, 0);
  h->run(40);
  Screen lit = grab("salvage_defeat_lit.png");
  const int metal_before = before.count(kWinX0, kWinY0, kWinX1, kWinY1, metal);
  const int metal_lit = lit.count(kWinX0, kWinY0, kWinX1, kWinY1, metal);
  EXPECT_GT(metal_lit, metal_before + 8000) << "his plates fill the window, lit";
  EXPECT_GT(lit.count(kWinX0, kWinY0, kWinX1, kWinY1, eye),
            before.count(kWinX0, kWinY0, kWinX1, kWinY1, eye) + 100)
      << "his red eyes";
  EXPECT_LT(lit.count(kWinX0, kWinY0, kWinX1, kWinY1, glass), 20) << "the glass whole";

  end_clip();
  ASSERT_TRUE(h->run_until([] { return window()->PostVoiceTimer >= 40; }, 60));
  Screen punch = grab("salvage_defeat_punch.png");
  EXPECT_GT(punch.count(kWinX0, kWinY0, kWinX1, kWinY1, glass), 200) << "the cracks of the broken glass";
  EXPECT_GT(punch.count(kWinX0, 185, kWinX1, 260, metal), lit.count(kWinX0, 185, kWinX1, 260, metal) + 1500)
      << "the fist, in front of the wall below the window";
}

TEST_F(SalvageDefeatScreen, TheCloseUpBurnsAsItsClipRunsOutAndItsSubtitlesSitLowerThanTheWindows) {
  look_ahead();
  beat();
  window()->Delay = 61;
  h->run(2);
  Screen at_window = grab("salvage_defeat_window_subtitle.png");
  const int window_bottom = text_bottom(at_window);
  EXPECT_GE(window_bottom, 285);
  EXPECT_LE(window_bottom, 300);

  end_clip();
  window()->PostVoiceTimer = 119;  // the punch and the flicker cut short
  window()->FistTimer = 59;
  h->run(1);
  ASSERT_NE(closeup(), nullptr);
  h->run(45);  // the face swoops up and settles
  Screen start = grab("salvage_defeat_closeup.png");
  const int closeup_bottom = text_bottom(start);
  EXPECT_GT(closeup_bottom, window_bottom + 20) << "lower than at the window";
  EXPECT_LE(closeup_bottom, 326);
  EXPECT_GT(start.count(200, 100, 440, 300, metal), 12000) << "his face fills the screen";

  const double length = rt::audio_sound_length(rt::audio_get_index("voc_Salvage_Ending2"));
  rt::audio_sound_set_track_position(closeup()->SoundPlaying, length - 0.6);
  h->run(2);
  Screen flames = grab("salvage_defeat_flames.png");
  EXPECT_GT(corner_red(flames), corner_red(start) + 40) << "the flames close in";
}

}  // namespace
}  // namespace salvagetest
