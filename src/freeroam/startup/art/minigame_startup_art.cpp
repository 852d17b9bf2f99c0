// Placeholder intro pictures. The backdrop: a starry night sky with a moon, low hills, a field and the
// pale path at the guard's feet. The buildings stand on the path's line (row 96 of their frame, where the
// guard's feet fall) on a patch of lawn: the guard's office with its door open toward the right, then the
// pizzeria, the bigger new pizzeria, the fright house, the cabin in the woods and the rentals' tent, each
// painted as seen and flipped, because the screen draws them mirrored at its right edge.
#include "freeroam/startup/art/minigame_startup_art.h"

#include <algorithm>
#include <utility>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;
using namespace base_shade;

constexpr int kGround = 96;  // the building's foot, level with the guard's feet

void backdrop(Canvas& c) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, kDarkest);
  for (int i = 0; i < 70; ++i) {
    const int x = static_cast<int>(hash01(i, 7, 5) * w), y = static_cast<int>(hash01(i, 9, 5) * 100);
    c.put(x, y, hash01(i, 3, 5) < 0.3 ? kLightest : kLight);
  }
  c.disc(166, 74, 12, kLightest);
  c.disc(171, 70, 10, kDarkest);
  // Hills, the field and the path.
  for (int x = 0; x < w; ++x) {
    const int top = 104 + static_cast<int>(8 * hash01(x / 24, 1, 9) + 4 * hash01(x / 7, 2, 9));
    c.fill(x, top, x, 124, kDark);
  }
  c.fill(0, 125, w - 1, 137, kDark);
  for (int i = 0; i < 90; ++i)
    c.put(static_cast<int>(hash01(i, 4, 6) * w), 126 + static_cast<int>(hash01(i, 8, 6) * 11), kLight);
  c.fill(0, 138, w - 1, 143, kLight);
  c.fill(0, 144, w - 1, h - 1, kDarkest);
  for (int x = 0; x < w; x += 9) c.put(x + static_cast<int>(hash01(x, 1, 3) * 5), 146, kDark);
}

void lawn(Canvas& c) {
  c.fill(0, kGround + 1, c.img.w - 1, kGround + 6, kLight);
  c.fill(0, kGround + 7, c.img.w - 1, c.img.h - 1, kDarkest);
  for (int x = 2; x < c.img.w; x += 5) c.put(x, kGround + 8 + (x % 3), kDark);
}

void windows(Canvas& c, int x0, int y0, int cols, int rows, int lit_seed) {
  for (int r = 0; r < rows; ++r)
    for (int k = 0; k < cols; ++k) {
      const int x = x0 + k * 12, y = y0 + r * 14;
      c.fill(x, y, x + 7, y + 8, hash01(k, r, lit_seed) < 0.5 ? kLightest : kDarkest);
      c.outline(x - 1, y - 1, x + 8, y + 9, kDarkest);
    }
}

// The guard's office: a small block, flat roof, its door open on the right where the guard steps out.
void office(Canvas& c) {
  c.fill(6, 44, 74, kGround, kLight);
  c.fill(2, 38, 78, 44, kDarkest);
  windows(c, 14, 54, 3, 1, 11);
  c.fill(60, 64, 74, kGround, kDarkest);  // the open door
  c.fill(58, 64, 59, kGround, kDark);
  c.fill(12, 24, 16, 38, kDark);  // a lamp post
  c.disc(14, 22, 4, kLightest);
  c.text(12, 76, "SEC", kDarkest);
}

void pizzeria(Canvas& c, bool bigger) {
  const int top = bigger ? 20 : 40;
  c.fill(4, top, 76, kGround, kLight);
  c.triangle(0, top, 40, top - 16, 80, top, kDarkest);
  for (int x = 4; x < 76; x += 8) c.fill(x, top + 4, x + 3, top + 10, kDarkest);  // the awning
  c.fill(4, top + 4, 76, top + 4, kDarkest);
  windows(c, 36, top + 18, 3, bigger ? 3 : 2, bigger ? 5 : 3);
  c.fill(6, 66, 20, kGround, kDarkest);  // the door faces the path
  c.fill(18, top - 2, 62, top + 2, kDarkest);
  c.text(5, top + 14, "PIZZA", kDarkest);
  if (bigger) {
    c.fill(50, top - 22, 74, top - 12, kLightest);
    c.outline(50, top - 22, 74, top - 12, kDarkest);
    c.text(52, top - 22, "NEW", kDarkest);
  }
}

void fright(Canvas& c) {
  c.fill(8, 36, 72, kGround, kDark);
  c.triangle(4, 36, 26, 6, 48, 36, kDarkest);
  c.triangle(36, 36, 58, 14, 78, 36, kDarkest);
  c.fill(56, 4, 58, 14, kDarkest);
  windows(c, 30, 46, 3, 2, 17);
  c.fill(8, 60, 24, kGround, kDarkest);
  c.disc(16, 56, 8, kDarkest);
  c.text(12, 84, "BOO", kLightest);
}

void woods(Canvas& c) {
  for (const auto& [tx, ty] : {std::pair{10, 20}, std::pair{68, 12}, std::pair{40, 4}, std::pair{76, 40}}) {
    c.triangle(tx - 14, ty + 40, tx, ty, tx + 14, ty + 40, kDark);
    c.triangle(tx - 12, ty + 56, tx, ty + 18, tx + 12, ty + 56, kDark);
    c.fill(tx - 2, ty + 56, tx + 2, kGround, kDarkest);
  }
  // The cabin.
  c.fill(8, 62, 60, kGround, kLight);
  c.triangle(4, 62, 34, 44, 64, 62, kDarkest);
  for (int y = 66; y < kGround; y += 5) c.fill(8, y, 60, y, kDark);
  c.fill(10, 74, 22, kGround, kDarkest);
  windows(c, 36, 70, 2, 1, 23);
}

void tent(Canvas& c) {
  c.fill(4, 50, 76, kGround, kLight);
  for (int x = 4; x < 76; x += 12) c.fill(x, 50, x + 5, kGround, kDark);
  c.triangle(0, 52, 40, 10, 80, 52, kDarkest);
  for (int k = 0; k < 5; ++k) c.triangle(8 + k * 16, 52, 40, 12, 16 + k * 16, 52, kDark);
  c.fill(39, 0, 41, 12, kDarkest);
  c.triangle(41, 0, 54, 3, 41, 6, kLightest);  // the flag
  c.fill(8, 68, 24, kGround, kDarkest);
  c.fill(30, 56, 74, 66, kLightest);
  c.outline(30, 56, 74, 66, kDarkest);
  c.text(32, 56, "RENT", kDarkest);
}

void flip(Canvas& c) {
  auto& img = c.img;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w / 2; ++x) std::swap(img.at(x, y), img.at(img.w - 1 - x, y));
}

void building(Canvas& c, int frame) {
  lawn(c);
  switch (frame) {
    case 0:
      office(c);
      return;  // drawn as it is, at the left
    case 1:
      pizzeria(c, false);
      break;
    case 2:
      pizzeria(c, true);
      break;
    case 3:
      fright(c);
      break;
    case 4:
      woods(c);
      break;
    default:
      tent(c);
      break;
  }
  flip(c);
}

}  // namespace

void register_minigame_startup_art() {
  use_as_generated_art({
      {"sMinigameStartupBG",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int) { backdrop(c); }); }},
      {"sMinigameStartupBuilding", [](const rt::SpriteInfo& info) { return paint_frames(info, building); }},
  });
}

}  // namespace game
