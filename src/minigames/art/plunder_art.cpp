// Diziru Zirediv's pictures, painted hard-edged with the raster kit in the base colours only. The sea is
// the whole picture at its full height (the view scrolls 32 px down it): the ship at the top left is the
// bank, a rope ladder runs down the left side to the shore, whose sand path leads right to the chest;
// the creature's head fills the middle with two empty sockets, where the game draws its pupils. Each
// tentacle rises beside the stop it guards and curls onto it in its strike pose.
#include "minigames/art/plunder_art.h"

#include <array>
#include <cmath>

#include "foundation/palettes.h"
#include "minigames/plunder/pirate_plunder.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

using namespace base_shade;

// The tentacles' sheet sits 32 px down the sea.
constexpr double kSheetY = 32;

// The sea: waves drifting right a pixel pair a frame, the creature, the ship, the ladder, the shore and
// the chest.
void sea(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, kLight);
  for (int y = 6; y < h; y += 9)
    for (int x = ((y / 9) % 2) * 10 + frame * 2 - 20; x < w; x += 20) {
      c.fill(x, y, x + 3, y, kDark);
      c.fill(x + 4, y - 1, x + 6, y - 1, kDark);
    }
  // The creature: a great dark head rising from the water, two sockets for its eyes.
  c.ellipse(118, 84, 34, 28, kDark);
  c.fill(84, 84, 152, 112, kDark);
  c.disc(108, 69, 10, kDarkest);
  c.disc(129, 76, 10, kDarkest);
  c.line(104, 96, 134, 100, kDarkest, 2);
  // The ship, moored at the top left: hull, mast and sail.
  c.poly({{2, 22}, {46, 22}, {40, 34}, {8, 34}}, kDarkest);
  c.fill(6, 24, 42, 25, kDark);
  c.fill(22, 2, 23, 21, kDarkest);
  c.triangle(24, 3, 24, 18, 38, 16, kLightest);
  c.fill(16, 1, 23, 4, kDarkest);  // its flag
  // The rope ladder down the left side, from the deck to the shore.
  c.fill(18, 34, 19, 140, kDarkest);
  c.fill(29, 34, 30, 140, kDarkest);
  for (int y = 38; y < 140; y += 6) c.fill(20, y, 28, y, kDark);
  // The shore: a sand bank along the bottom, with the path from the ladder's foot to the chest.
  c.fill(0, 140, w - 1, h - 1, kLightest);
  for (int x = 0; x < w; x += 6) c.put(x + (x / 6) % 3, 141, kLight);
  for (double p = 112; p <= 192; p += 1) {
    auto [x, y] = plunder_screen_point(p);
    c.fill(static_cast<int>(x) - 4, static_cast<int>(y) - 1, static_cast<int>(x) + 4, static_cast<int>(y) + 1,
           kLight);
  }
  // The chest at the path's end, brimming with coins.
  auto [cx, cy] = plunder_screen_point(192);
  const int x0 = static_cast<int>(cx) + 9, y0 = static_cast<int>(cy) - 9;
  c.fill(x0, y0, x0 + 13, y0 + 8, kDarkest);
  c.fill(x0 + 1, y0 + 3, x0 + 12, y0 + 7, kDark);
  c.fill(x0 + 6, y0 + 3, x0 + 7, y0 + 5, kLightest);
  for (int i = 0; i < 4; ++i) c.disc(x0 + 2 + i * 3, y0 - 1, 1.5, kLightest);
}

// Tentacle t (0 to 3) in pose 0 to 4: pose 4 lies low by its base, poses 3 to 1 rise higher each, and
// pose 0 curls over onto the stop it guards.
void tentacle(Canvas& c, int frame) {
  const int t = frame / 5, pose = frame % 5;
  auto [sx, stop_y] = plunder_screen_point(kPlunderStops[t + 1]);
  const double sy = stop_y - kSheetY;
  const double bx = sx + 20, by = sy + 10;
  std::array<double, 2> tip;
  if (pose == 0)
    tip = {sx + 2, sy - 6};
  else
    tip = {bx + 2 + pose, by - 6 - (4 - pose) * 7};
  const std::array<double, 2> mid =
      pose == 0 ? std::array<double, 2>{bx + 4, sy - 14} : std::array<double, 2>{bx - 3, (by + tip[1]) / 2};
  c.line(bx, by, mid[0], mid[1], kDarkest, 5);
  c.line(mid[0], mid[1], tip[0], tip[1], kDarkest, 3);
  // Suckers along it.
  for (double k = 0.2; k < 1; k += 0.3) {
    c.put(static_cast<int>(bx + (mid[0] - bx) * k), static_cast<int>(by + (mid[1] - by) * k), kLight);
    c.put(static_cast<int>(mid[0] + (tip[0] - mid[0]) * k), static_cast<int>(mid[1] + (tip[1] - mid[1]) * k),
          kLight);
  }
  // The water it rises from.
  c.ellipse(bx, by + 1, 6, 2, kDark);
}

// Skarvo, facing right: a fox in a pirate hat. 0 stands, 1 strides, 2 and 3 climb with his back turned,
// 4 and 5 lift a coin, 6 is struck with crossed eyes.
void skarvo(Canvas& c, int frame) {
  const bool climbing = frame == 2 || frame == 3, plundering = frame == 4 || frame == 5, struck = frame == 6;
  // Tail.
  c.line(3, 11, 1, 7, kDark, 2);
  c.put(1, 6, kLightest);
  // Body and legs.
  c.fill(5, 8, 10, 12, kDark);
  if (frame == 1) {
    c.fill(4, 13, 5, 15, kDarkest);
    c.fill(10, 13, 11, 15, kDarkest);
  } else {
    c.fill(5, 13, 6, 15, kDarkest);
    c.fill(9, 13, 10, 15, kDarkest);
  }
  // Head with ears and snout; a hat on top.
  c.fill(5, 3, 11, 7, kDark);
  c.triangle(5, 3, 7, 3, 5, 0, kDark);
  c.triangle(9, 3, 11, 3, 11, 0, kDark);
  c.fill(4, 2, 12, 3, kDarkest);
  if (!climbing) {
    c.fill(11, 5, 13, 6, kLight);  // snout
    c.put(13, 5, kDarkest);
    if (struck) {
      c.put(8, 4, kDarkest);
      c.put(10, 4, kDarkest);
      c.put(9, 5, kDarkest);
    } else {
      c.put(9, 4, kDarkest);
    }
    c.fill(6, 9, 9, 10, kLightest);  // his shirt's stripe
  }
  // Arms.
  if (climbing) {
    c.line(5, 8, 4, frame == 2 ? 3 : 5, kDarkest);
    c.line(10, 8, 11, frame == 2 ? 5 : 3, kDarkest);
  } else if (plundering) {
    const int up = frame == 4 ? 0 : 2;
    c.line(10, 8, 12, 3 + up, kDarkest);
    c.disc(13, 2 + up, 1.5, kLightest);
    c.outline(12, 1 + up, 14, 3 + up, kDarkest);
  } else if (struck) {
    c.line(5, 8, 2, 4, kDarkest);
    c.line(10, 8, 14, 9, kDarkest);
  } else {
    c.line(10, 8, 12, 11, kDarkest);
  }
}

}  // namespace

void add_plunder_art(ArtBook& book) {
  book.emplace("sPiP_Background", [](const rt::SpriteInfo& s) { return paint_frames(s, sea); });
  book.emplace("sPiP_Tentacles", [](const rt::SpriteInfo& s) { return paint_frames(s, tentacle); });
  book.emplace("sPiP_Skarvo", [](const rt::SpriteInfo& s) { return paint_frames(s, skarvo); });
}

}  // namespace game
