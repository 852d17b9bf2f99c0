// The game-over screens are full 640 x 360 pictures; the board (frame 2) leaves its right half a sheet of
// paper, where the scoreboard lines are written from (356, 170), and its left a place for the remains.
#include "bosses/grumwald/art/game_over_art.h"

#include <cmath>
#include <string>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kGold = hex(0xE8B830), kGoldDark = hex(0x9A6A10), kBrown = hex(0x5A3410), kBlack = hex(0x000000),
          kRed = hex(0xC8102E), kRedDark = hex(0x5A0810), kPaper = hex(0xF2E8D0), kPaperLine = hex(0xB8A888),
          kWhiteC = hex(0xFFFFFF), kCream = hex(0xFFF3CD), kNight = hex(0x101018);

// The bear's face at a size, its eyes glowing and its mouth open by `open` (0 to 1).
void grinning_bear(Canvas& c, double cx, double cy, double r, double open) {
  c.disc(cx - r * 0.78, cy - r * 0.78, r * 0.32, kGoldDark);
  c.disc(cx + r * 0.78, cy - r * 0.78, r * 0.32, kGoldDark);
  c.disc(cx, cy, r, kGold);
  c.disc(cx - r * 0.38, cy - r * 0.25, r * 0.16, kBlack);
  c.disc(cx + r * 0.38, cy - r * 0.25, r * 0.16, kBlack);
  c.disc(cx - r * 0.38, cy - r * 0.25, r * 0.06, kWhiteC);
  c.disc(cx + r * 0.38, cy - r * 0.25, r * 0.06, kWhiteC);
  c.ellipse(cx, cy + r * 0.4, r * 0.6, r * (0.2 + 0.3 * open), kRedDark);
  for (int i = -3; i <= 3; ++i) {
    const double tx = cx + i * r * 0.15;
    c.triangle(tx - r * 0.06, cy + r * (0.25 - 0.1 * open), tx + r * 0.06, cy + r * (0.25 - 0.1 * open), tx,
               cy + r * 0.42, kCream);
  }
}

std::vector<Image> screens(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    if (f == 0) {  // the office at night, the bear in the doorway: four columns uncover it
      c.vgrad(0, 0, w - 1, h - 1, kNight, kBlack, 0.05, 7);
      c.fill(220, 40, 420, h - 1, kBrown);
      c.fill(236, 56, 404, h - 1, kBlack);
      grinning_bear(c, 320, 170, 70, 0.2);
      c.fill(0, 300, w - 1, h - 1, kBrown);
      return;
    }
    if (f == 1) {  // the grin fills the screen
      c.fill(0, 0, w - 1, h - 1, kBlack);
      grinning_bear(c, 320, 200, 220, 1);
      c.text_centred(320, 16, "GAME OVER", kRed, 4);
      return;
    }
    // The board: a dark wall, the paper sheet on the right with its title and ruled lines.
    c.fill(0, 0, w - 1, h - 1, kRedDark);
    c.fill(336, 110, 620, 350, kPaper);
    c.outline(336, 110, 620, 350, kBrown);
    for (int y = 165; y < 290; y += 30) c.line(350, y + 22, 606, y + 22, kPaperLine);
    c.text_centred(478, 124, "HIGH SCORES", kBlack, 2);
    c.text_centred(170, 40, "GAME OVER", kGold, 5);
    c.fill(40, 120, 216, 300, kBlack);
    c.outline(40, 120, 216, 300, kGoldDark);
  });
}

// What is left of each built-in guard, in the guard's colour: a flattened cap, a shoe and scraps.
std::vector<Image> remains(const rt::SpriteInfo& s) {
  static const int kGuards[] = {hex(0x3050A0), hex(0x6A3A8A), hex(0x2A7A4A), hex(0xA0602A)};
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height;
    const int uniform = kGuards[f % 4];
    c.ellipse(w * 0.5, h * 0.8, w * 0.45, h * 0.12, kRed);
    c.ellipse(w * 0.5, h * 0.72, w * 0.3, h * 0.1, uniform);
    c.fill(static_cast<int>(w * 0.3), static_cast<int>(h * 0.55), static_cast<int>(w * 0.7),
           static_cast<int>(h * 0.62), uniform);
    c.fill(static_cast<int>(w * 0.38), static_cast<int>(h * 0.62), static_cast<int>(w * 0.62),
           static_cast<int>(h * 0.66), kBlack);
    c.disc(w * 0.2, h * 0.85, w * 0.07, kBlack);
    c.disc(w * 0.82, h * 0.68, w * 0.05, kCream);
    c.line(w * 0.7, h * 0.85, w * 0.9, h * 0.8, uniform, 3);
    c.text_centred(w / 2, static_cast<int>(h * 0.15), "GUARD " + std::to_string(f + 1), kWhiteC, 1);
  });
}

// The choices: try again, quit, and the rematch's quit back to the extras.
std::vector<Image> options(const rt::SpriteInfo& s) {
  static const char* kLabels[] = {"TRY AGAIN", "QUIT", "BACK"};
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(0, 0, w - 1, h - 1, kBlack);
    c.outline(0, 0, w - 1, h - 1, kWhiteC);
    c.text_centred(w / 2, h / 2 - 7, kLabels[f % 3], kWhiteC, 2);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sGrumwaldGameOver", screens},
      {"sGrumwaldGameOver_GuardKersploded", remains},
      {"sGrumwaldGameOver_Options", options},
  };
  return m;
}

}  // namespace

void register_grumwald_game_over_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
