// The cards and Zibbet, painted hard-edged in the base colours only. The six faces differ twice over,
// by the card's ground (pale for the first three, light for the rest) and by a bold sign: a disc, a
// diamond, a triangle, a ring, a cross and a pair of long ears. Zibbet is a hare beside the board.
#include "minigames/pairs/art/pairs_art.h"

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace base_shade;

// A card on a 24x32 sheet: a rounded border in the darkest green, the ground and one sign in the middle.
void card(Canvas& c, int face) {
  c.fill(1, 0, 22, 31, kDarkest);
  c.fill(0, 1, 23, 30, kDarkest);
  c.fill(2, 2, 21, 29, face < 3 ? kLightest : kLight);
  c.outline(3, 3, 20, 28, kDark);
  const double cx = 11.5, cy = 15.5;
  switch (face) {
    case 0:
      c.disc(cx, cy, 6, kDarkest);
      break;
    case 1:
      c.poly({{cx, cy - 8}, {cx + 6, cy}, {cx, cy + 8}, {cx - 6, cy}}, kDark);
      c.poly({{cx, cy - 4}, {cx + 3, cy}, {cx, cy + 4}, {cx - 3, cy}}, kDarkest);
      break;
    case 2:
      c.triangle(cx, cy - 7, cx + 7, cy + 6, cx - 7, cy + 6, kDarkest);
      break;
    case 3:
      c.ring(cx, cy, 7, 3, kDarkest);
      break;
    case 4:
      c.fill(9, 8, 14, 23, kDarkest);
      c.fill(4, 13, 19, 18, kDarkest);
      c.fill(10, 9, 13, 22, kLightest);
      c.fill(5, 14, 18, 17, kLightest);
      break;
    default:
      c.ellipse(8.5, 11, 2.5, 6, kDarkest);
      c.ellipse(14.5, 11, 2.5, 6, kDarkest);
      c.ellipse(8.5, 11, 1, 4, kLightest);
      c.ellipse(14.5, 11, 1, 4, kLightest);
      c.disc(cx, 21, 4.5, kDarkest);
      break;
  }
}

// Zibbet on a 40x128 sheet at the board's right: a hare sitting on the bottom bar's edge. 0 to 2 the
// eyes open, half shut and shut; 3 and 4 a cheer, paws up, hopping; 5 and 6 ears down, the head turning.
void zibbet(Canvas& c, int frame) {
  const bool cheer = frame == 3 || frame == 4, sad = frame >= 5;
  const int hop = frame == 4 ? -4 : 0, turn = frame == 6 ? 1 : frame == 5 ? -1 : 0;
  const double hx = 20 + turn, hy = 76 + hop;
  // Body and feet.
  c.ellipse(20, 104 + hop, 13, 18, kDarkest);
  c.ellipse(20, 104 + hop, 11, 16, kLight);
  c.ellipse(20, 108 + hop, 6, 10, kLightest);
  c.ellipse(12, 123 + hop, 6, 3, kDarkest);
  c.ellipse(28, 123 + hop, 6, 3, kDarkest);
  // Ears: up, or flopped down the sides when sad.
  if (sad) {
    c.line(hx - 6, hy - 6, hx - 15, hy + 10, kDarkest, 5);
    c.line(hx + 6, hy - 6, hx + 15, hy + 10, kDarkest, 5);
    c.line(hx - 6, hy - 5, hx - 14, hy + 9, kLight, 2);
    c.line(hx + 6, hy - 5, hx + 14, hy + 9, kLight, 2);
  } else {
    c.ellipse(hx - 5, hy - 22, 4, 14, kDarkest);
    c.ellipse(hx + 5, hy - 22, 4, 14, kDarkest);
    c.ellipse(hx - 5, hy - 22, 2, 11, kLightest);
    c.ellipse(hx + 5, hy - 22, 2, 11, kLightest);
  }
  // Head.
  c.disc(hx, hy, 11, kDarkest);
  c.disc(hx, hy, 9.5, kLight);
  c.ellipse(hx, hy + 4, 5, 4, kLightest);
  c.disc(hx, hy + 2, 1.5, kDarkest);  // the nose
  // Eyes.
  for (int side : {-1, 1}) {
    const int ex = static_cast<int>(hx) + side * 4 - (side < 0 ? 1 : 0), ey = static_cast<int>(hy) - 4;
    if (frame == 2 || cheer) {
      c.fill(ex, ey + 1, ex + 1, ey + 1, kDarkest);  // shut (or squeezed with joy)
    } else if (frame == 1) {
      c.fill(ex, ey + 1, ex + 1, ey + 2, kDarkest);
    } else {
      c.fill(ex, ey, ex + 1, ey + 2, kDarkest);
    }
  }
  // Mouth.
  const int mx = static_cast<int>(hx), my = static_cast<int>(hy) + 6;
  if (cheer) {
    c.ellipse(mx, my + 1, 2.5, 2, kDarkest);
  } else if (sad) {
    c.fill(mx - 2, my + 1, mx + 2, my + 1, kDarkest);
    c.put(mx - 3, my + 2, kDarkest);
    c.put(mx + 3, my + 2, kDarkest);
  } else {
    c.put(mx - 1, my, kDarkest);
    c.put(mx + 1, my, kDarkest);
  }
  // Paws: raised in a cheer, folded otherwise.
  if (cheer) {
    c.line(10, 92 + hop, 4, 74 + hop, kDarkest, 4);
    c.line(30, 92 + hop, 36, 74 + hop, kDarkest, 4);
    c.disc(4, 73 + hop, 2.5, kLightest);
    c.disc(36, 73 + hop, 2.5, kLightest);
  } else {
    c.ellipse(14, 95 + hop, 3, 2, kDarkest);
    c.ellipse(26, 95 + hop, 3, 2, kDarkest);
  }
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sHP_Cards", [](const rt::SpriteInfo& s) { return paint_frames(s, card); }},
      {"sHP_Zibbet", [](const rt::SpriteInfo& s) { return paint_frames(s, zibbet); }},
  };
  return m;
}

}  // namespace

void register_pairs_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
