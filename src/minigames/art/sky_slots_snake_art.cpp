// The three games' pictures, painted hard-edged with the raster kit in the base colours only, so the
// recolour shader maps every pixel. BB stands on its origin at the bottom-left of its frame; the slot
// symbols fill the window's 32-px cells; Skrindle's pieces point right, a corner coming in from the top,
// and are turned and flipped by the game.
#include "minigames/art/sky_slots_snake_art.h"

#include <cmath>
#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

using namespace base_shade;

// ---- Air Adventure ----

// The sky: pale with far clouds in the light green and rolling hills along the bottom, every shape
// inside the picture's width so two side by side join without a seam.
Image sky(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kLightest);
  for (int y = 0; y < 40; y += 4) c.fill(0, y, s.width - 1, y, kLight);
  const int puffs[][3] = {{24, 50, 7}, {34, 48, 9}, {44, 51, 6}, {100, 30, 6}, {110, 28, 8}, {120, 31, 5}};
  for (const auto& p : puffs) c.disc(p[0], p[1], p[2], kLight);
  for (int x = 0; x < s.width; ++x) {
    const int top = 122 + static_cast<int>(std::lround(6 * std::sin(x * 2 * M_PI / s.width * 2)));
    c.fill(x, top, x, s.height - 1, kLight);
    c.fill(x, top + 10, x, s.height - 1, kDark);
  }
  return img;
}

// BB: a round head with a cap, a striped shirt and two arms that flap as wings.
// Frames: 0 and 1 flapping (arms up, down), 2 rising, 3 idle, 4 as 3, 5 and 6 crashed (spun about).
void bb(Canvas& c, int frame) {
  const bool crashed = frame >= 5;
  // The body stands on the bottom row, the origin.
  c.fill(5, 10, 10, 15, kDarkest);
  c.fill(6, 11, 9, 15, kLight);
  c.fill(6, 13, 9, 13, kDark);
  // Arms: up while flapping's first beat and rising, level while idle, down in the second beat.
  const int arm = frame == 0 || frame == 2 ? 8 : frame == 1 ? 13 : 11;
  c.line(5, 11, 1, arm, kDarkest, 1.5);
  c.line(10, 11, 14, arm, kDarkest, 1.5);
  // Head and cap.
  c.disc(7.5, 6, 4.5, kDarkest);
  c.disc(7.5, 6, 3.5, kLightest);
  c.fill(3, 1, 12, 2, kDark);
  c.fill(11, 2, 14, 3, kDark);  // the peak, forward
  if (crashed) {
    // Crossed eyes, the second frame mirrored so the fall tumbles.
    const int ex = frame == 5 ? 9 : 5;
    c.line(ex - 1, 5, ex + 1, 7, kDarkest, 1);
    c.line(ex - 1, 7, ex + 1, 5, kDarkest, 1);
  } else {
    c.fill(9, 5, 9, 6, kDarkest);
    c.fill(6, 8, 9, 8, kDark);
  }
}

// A cloud column: a stack of puffs in the light green, rimmed in the dark one.
Image cloud(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const double r = s.width / 2.0;
  for (double y = r; y < s.height - r + 1; y += 6) c.disc(r - 0.5, y, r, kDark);
  c.fill(0, static_cast<int>(r), s.width - 1, s.height - static_cast<int>(r), kDark);
  for (double y = r; y < s.height - r + 1; y += 6) c.disc(r - 0.5, y, r - 2, kLight);
  c.fill(2, static_cast<int>(r), s.width - 3, s.height - static_cast<int>(r), kLight);
  for (double y = r + 3; y < s.height - r; y += 12) c.disc(r - 5, y, 3, kLightest);
  return img;
}

// ---- Gumbert's Slots ----

// One of the five faces or the wild in a square of side n at (x, y): a round head told apart by its
// ears and mark, so each reads at the pay table's small size too.
void face(Canvas& c, int symbol, int x, int y, int n) {
  const double m = n / 2.0, r = n * 0.34, cx = x + m, cy = y + m + n * 0.04;
  auto at = [&](double fx, double fy) { return std::array<double, 2>{x + fx * n, y + fy * n}; };
  if (symbol == 5) {
    // The wild: a dark star with a light heart.
    c.fill(x + 1, y + 1, x + n - 2, y + n - 2, kDark);
    std::vector<std::array<double, 2>> star;
    for (int k = 0; k < 10; ++k) {
      const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? n * 0.18 : n * 0.44;
      star.push_back({cx + rr * std::cos(a), y + m + rr * std::sin(a)});
    }
    c.poly(star, kLightest);
    return;
  }
  const int fill = symbol == 4 ? kLight : kLightest;
  switch (symbol) {
    case 0:  // a bear: round ears
      c.disc(cx - r * 0.85, cy - r * 0.85, r * 0.42, kDarkest);
      c.disc(cx + r * 0.85, cy - r * 0.85, r * 0.42, kDarkest);
      break;
    case 1:  // a rabbit: tall ears
      c.ellipse(cx - r * 0.5, cy - r * 1.25, r * 0.25, r * 0.7, kDarkest);
      c.ellipse(cx + r * 0.5, cy - r * 1.25, r * 0.25, r * 0.7, kDarkest);
      break;
    case 2:  // a chicken: a comb on top
      c.disc(cx - r * 0.3, cy - r * 1.05, r * 0.3, kDark);
      c.disc(cx + r * 0.2, cy - r * 1.15, r * 0.3, kDark);
      break;
    case 3:  // a fox: pointed ears
      c.poly({at(0.2, 0.08), at(0.42, 0.3), at(0.22, 0.42)}, kDarkest);
      c.poly({at(0.8, 0.08), at(0.58, 0.3), at(0.78, 0.42)}, kDarkest);
      break;
    case 4:  // the gold bear: round ears and a crown
      c.disc(cx - r * 0.85, cy - r * 0.85, r * 0.42, kDarkest);
      c.disc(cx + r * 0.85, cy - r * 0.85, r * 0.42, kDarkest);
      c.poly({at(0.32, 0.2), at(0.36, 0.04), at(0.44, 0.14), at(0.5, 0.02), at(0.56, 0.14), at(0.64, 0.04),
              at(0.68, 0.2)},
             kDark);
      break;
  }
  c.disc(cx, cy, r + (n >= 24 ? 1.5 : 1), kDarkest);
  c.disc(cx, cy, r, fill);
  const int eye = n >= 24 ? 2 : 1;
  for (double ex : {cx - r * 0.42, cx + r * 0.42})
    c.fill(static_cast<int>(ex), static_cast<int>(cy - r * 0.2), static_cast<int>(ex) + eye - 1,
           static_cast<int>(cy - r * 0.2) + eye - 1, kDarkest);
  if (symbol == 2)
    c.triangle(cx - r * 0.3, cy + r * 0.15, cx + r * 0.3, cy + r * 0.15, cx, cy + r * 0.6, kDark);
  else
    c.fill(static_cast<int>(cx - r * 0.35), static_cast<int>(cy + r * 0.45), static_cast<int>(cx + r * 0.35),
           static_cast<int>(cy + r * 0.45) + eye - 1, kDarkest);
}

void symbol(Canvas& c, int frame) {
  face(c, frame, 2, 2, c.img.w - 4);
}

// The machine: a light cabinet round the reels' window (56, 24) to (151, 119), left open, with the pay
// table down its left panel (a small face a row; the game writes the values at x 30), a title on top and
// a tray under the window for the winnings.
Image machine(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kLight);
  c.rim(0, 0, s.width - 1, s.height - 1, kLightest, kDarkest, 1);
  // The pay table.
  c.fill(2, 2, 52, 99, kLightest);
  c.outline(2, 2, 52, 99, kDark);
  for (int n = 0; n < 5; ++n) face(c, n, 6, 3 + 16 * n, 14);
  face(c, 5, 6, 83, 14);
  c.text(24, 88, "ANY", kDarkest);
  // The title over the window.
  c.fill(56, 3, 151, 19, kDarkest);
  c.text_centred(104, 8, "SLOTS", kLightest);
  // The window's bezel, and the window itself left open.
  c.fill(53, 21, 154, 122, kDarkest);
  c.clear(56, 24, 151, 119);
  // The tray for the winnings, and the buttons' shelf.
  c.fill(2, 128, 46, 141, kLightest);
  c.outline(2, 128, 46, 141, kDark);
  c.fill(47, 126, 144, 127, kDark);
  return img;
}

// The buttons: bet one, bet max and spin, each raised and lit while it takes a click, sunk and dark
// while it does not.
void button(Canvas& c, int frame) {
  static const char* const kLabels[] = {"BET", "MAX", "SPIN"};
  const bool ready = frame % 2 == 0;
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, ready ? kLightest : kDark);
  if (ready)
    c.rim(0, 0, w - 1, h - 1, kLightest, kDarkest, 2);
  else
    c.rim(0, 0, w - 1, h - 1, kDarkest, kDark, 1);
  c.text_centred(w / 2, 5, kLabels[frame / 2 % 3], ready ? kDarkest : kLight);
}

// ---- Skrindle Tangle Mania ----

constexpr int kCell = 8;

// The board: a dark header over a checkered field of 16 x 16 cells from (16, 16), walled in on both sides.
Image board(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kDarkest);
  for (int y = 16; y < s.height; y += 4)
    for (int x = (y / 4) % 2 * 4; x < s.width; x += 8) c.fill(x, y, x + 3, y + 1, kDark);
  for (int cy = 0; cy < 16; ++cy)
    for (int cx = 0; cx < 16; ++cx) {
      const int x = 16 + cx * kCell, y = 16 + cy * kCell;
      c.fill(x, y, x + kCell - 1, y + kCell - 1, (cx + cy) % 2 ? kLight : kLightest);
    }
  c.outline(15, 15, 144, s.height - 1, kDarkest);
  return img;
}

// Turns a point of a right-facing picture of side n to face another way (0 right, 1 up, 2 left, 3 down).
std::array<double, 2> turned(double x, double y, double n, int way) {
  const double m = n / 2.0, dx = x - m, dy = y - m;
  switch (way) {
    case 1:
      return {m + dy, m - dx};
    case 2:
      return {m - dx, m + dy};
    case 3:
      return {m - dy, m + dx};
    default:
      return {x, y};
  }
}

// Skrindle's head facing frame / 2 (right, up, left, down): a fox's snout with a pointed ear and one
// bright eye; the odd frames drop the jaw.
void head(Canvas& c, int frame) {
  const int way = frame / 2 % 4;
  const double n = c.img.w;
  const bool open = frame % 2 == 1;
  auto p = [&](double x, double y) { return turned(x, y, n, way); };
  c.poly({p(1, 3), p(7, 2), p(11, 5), p(11, 7), p(7, 9), p(1, 9)}, kDarkest);
  c.poly({p(2, 4), p(7, 3), p(10, 5.5), p(10, 6.5), p(7, 8), p(2, 8)}, kDark);
  c.poly({p(2, 0), p(5, 3), p(2, 4)}, kDarkest);
  if (open) c.poly({p(6, 8), p(11, 8), p(11, 11), p(7, 10)}, kDarkest);
  const auto eye = p(6, 5);
  c.fill(static_cast<int>(eye[0]), static_cast<int>(eye[1]), static_cast<int>(eye[0]),
         static_cast<int>(eye[1]), kLightest);
}

// A straight piece pointing right: a light band across the cell with a dark joint that slides along as
// the cell's crawl goes on (frames 0 to 7); frames 8 to 15 are its wider dark underlay.
void straight(Canvas& c, int frame) {
  if (frame >= 8) {
    c.fill(0, 1, kCell - 1, kCell - 2, kDarkest);
    return;
  }
  c.fill(0, 2, kCell - 1, kCell - 3, kLight);
  c.fill(frame, 2, frame, kCell - 3, kDark);
  c.fill(0, 3, kCell - 1, 3, kLightest);
}

// A corner coming in from the top and leaving to the right: a quarter band round the top-right corner,
// its joint sliding round with the frames; 8 to 15 its underlay.
void corner(Canvas& c, int frame) {
  const double cx = kCell, cy = 0;
  if (frame >= 8) {
    c.ring(cx, cy, kCell - 1, kCell - 2, kDarkest);
    return;
  }
  c.ring(cx, cy, kCell - 2, 4, kLight);
  c.ring(cx, cy, kCell - 3.5, 1, kLightest);
  const double a = M_PI / 2 + (frame + 0.5) / 8 * M_PI / 2;
  c.line(cx + std::cos(a) * 2, cy + std::sin(a) * 2, cx + std::cos(a) * 6, cy + std::sin(a) * 6, kDark, 1);
}

// A gear: a light wheel with six teeth and a dark hub, a step further round each frame.
void gear(Canvas& c, int frame) {
  const double m = kCell / 2.0 - 0.5;
  for (int k = 0; k < 6; ++k) {
    const double a = (k + frame / 9.0) * M_PI / 3;
    c.line(m, m, m + std::cos(a) * 3.8, m + std::sin(a) * 3.8, kDarkest, 1.6);
  }
  c.disc(m, m, 2.6, kDark);
  c.disc(m, m, 1, kLightest);
}

}  // namespace

void add_sky_slots_snake_art(ArtBook& book) {
  book.emplace("sAA_Background", one_picture(sky));
  book.emplace("sAA_BB", [](const rt::SpriteInfo& s) { return paint_frames(s, bb); });
  book.emplace("sAA_Cloud", one_picture(cloud));
  book.emplace("sGS_Symbols", [](const rt::SpriteInfo& s) { return paint_frames(s, symbol); });
  book.emplace("sGS_Machine", one_picture(machine));
  book.emplace("sGS_Buttons", [](const rt::SpriteInfo& s) { return paint_frames(s, button); });
  book.emplace("sSTM_Background", one_picture(board));
  book.emplace("sSTM_Head", [](const rt::SpriteInfo& s) { return paint_frames(s, head); });
  book.emplace("sSTM_Straight", [](const rt::SpriteInfo& s) { return paint_frames(s, straight); });
  book.emplace("sSTM_Corner", [](const rt::SpriteInfo& s) { return paint_frames(s, corner); });
  book.emplace("sSTM_Gear", [](const rt::SpriteInfo& s) { return paint_frames(s, gear); });
}

}  // namespace game
