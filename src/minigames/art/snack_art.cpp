// The snack games' pictures, painted hard-edged with the raster kit in the base colours only, so the
// recolour shader maps every pixel. Vimsy's sheet is placed at (96, 48) on the screen, so her mouth is
// drawn round (16, 32) of it, where every arc ends; throws and the cupcake are centred on their origin.
#include "minigames/art/snack_art.h"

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

// Where the mouth sits on Vimsy's sheet.
constexpr int kMouthX = 16, kMouthY = 32;

// The stage: a pale wall with a dark picture rail, the serving hatch on the left the throws leave from,
// and a checkered floor from the line where a dropped throw is gone.
Image stage(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kLightest);
  for (int y = 12; y < 112; y += 10)
    for (int x = (y / 10) % 2 * 10; x < s.width; x += 20) c.fill(x + 4, y + 4, x + 5, y + 5, kLight);
  c.fill(0, 104, s.width - 1, 127, kLight);
  c.fill(0, 102, s.width - 1, 103, kDark);
  // The hatch: a dark opening with a lighter sill at the arcs' height.
  c.fill(0, 70, 9, 92, kDarkest);
  c.fill(0, 88, 11, 91, kDark);
  for (int y = 128; y < s.height; y += 8)
    for (int x = 0; x < s.width; x += 8) c.fill(x, y, x + 7, y + 7, ((x + y) / 8) % 2 ? kDark : kLight);
  c.fill(0, 128, s.width - 1, 128, kDarkest);
  return img;
}

// Vimsy: a round head facing left with a beak-like snout round the mouth, a bib on a plump body.
// Frames: 0 and 1 idle (1 blinks), 2 mouth open, 3 chewing, 4 scorched after a bomb.
void vimsy(Canvas& c, int frame) {
  const bool scorched = frame == 4;
  const int skin = scorched ? kDark : kLightest;
  // Body and bib.
  c.ellipse(34, 74, 24, 24, kDarkest);
  c.ellipse(34, 74, 22, 22, scorched ? kDarkest : kLight);
  c.poly({{20, 56}, {48, 56}, {42, 86}, {26, 86}}, kLightest);
  c.outline(22, 58, 46, 60, kDark);
  // A pizza printed on the bib.
  c.triangle(28, 64, 40, 64, 34, 78, kDark);
  c.disc(32, 67, 1.5, kDarkest);
  c.disc(36, 68, 1.5, kDarkest);
  // Feet.
  c.fill(22, 92, 30, 95, kDarkest);
  c.fill(38, 92, 46, 95, kDarkest);
  // Head.
  c.disc(32, 26, 19, kDarkest);
  c.disc(32, 26, 17, skin);
  c.fill(26, 4, 29, 10, kDarkest);  // a tuft
  c.fill(31, 3, 34, 9, kDarkest);
  // Cheeks puff while chewing.
  if (frame == 3) c.disc(26, 36, 6, kLight);
  // Eyes.
  if (scorched) {
    for (int ex : {24, 36}) {
      c.line(ex - 3, 17, ex + 3, 23, kDarkest, 1.5);
      c.line(ex + 3, 17, ex - 3, 23, kDarkest, 1.5);
    }
  } else if (frame == 1) {
    c.fill(21, 20, 27, 21, kDarkest);
    c.fill(33, 20, 39, 21, kDarkest);
  } else {
    c.disc(24, 20, 3.5, kDarkest);
    c.disc(36, 20, 3.5, kDarkest);
    c.fill(24, 18, 25, 19, kLightest);
    c.fill(36, 18, 37, 19, kLightest);
  }
  // The mouth, round (16, 32), where the arcs end.
  const int mx = kMouthX, my = kMouthY;
  if (frame == 2 || frame == 4) {
    c.ellipse(mx, my, 8, 7, kDarkest);
    c.ellipse(mx + 1, my + 3, 4, 2, kDark);  // the tongue
  } else if (frame == 3) {
    c.ellipse(mx, my, 7, 3, kDarkest);
    c.fill(mx - 4, my - 1, mx + 4, my, kLight);  // a pizza crust being chewed
  } else {
    c.ellipse(mx, my, 8, 4, kDark);
    c.line(mx - 7, my, mx + 7, my, kDarkest, 1.5);
  }
  if (scorched) {
    c.disc(40, 12, 2, kLight);  // smoke puffs
    c.disc(45, 7, 3, kLight);
  }
}

// A throw on a 16-px sheet centred on (8, 8): 0 a pizza slice, 1 a bomb with its lit fuse, 2 and 3
// their shadows, flat on the ground.
void throws(Canvas& c, int frame) {
  switch (frame) {
    case 0:
      c.triangle(2, 3, 14, 3, 8, 15, kDarkest);
      c.triangle(3.5, 4.5, 12.5, 4.5, 8, 13, kLight);
      c.fill(2, 1, 14, 3, kDark);  // the crust
      c.fill(3, 2, 13, 2, kLightest);
      c.disc(6.5, 6.5, 1.2, kDarkest);
      c.disc(9.5, 7, 1.2, kDarkest);
      c.disc(8, 10, 1, kDarkest);
      break;
    case 1:
      c.disc(8, 9.5, 5.5, kDarkest);
      c.fill(6, 9, 7, 10, kLight);  // the shine
      c.fill(7, 2, 9, 4, kDark);    // the cap
      c.line(9, 2, 12, 0, kDark, 1);
      c.disc(13, 1, 1.2, kLightest);  // the spark
      break;
    case 2:
      c.ellipse(8, 12, 6, 2, kDark);
      break;
    default:
      c.ellipse(8, 13, 5, 2, kDark);
      break;
  }
}

// The cupcake on a 64-px sheet centred on (32, 32): a striped wrapper, a domed swirl of frosting with a
// cherry, and a face on the frosting. Frames 0 to 2 close the eyes for a blink; 3 squeezes them shut
// with the mouth wide, for a bite and for the burst.
void cupcake(Canvas& c, int frame) {
  // Wrapper.
  c.poly({{13, 36}, {51, 36}, {45, 60}, {19, 60}}, kDarkest);
  c.poly({{15, 38}, {49, 38}, {44, 58}, {20, 58}}, kLight);
  for (int x = 19; x <= 45; x += 6) c.line(x, 39, x + (x < 32 ? 1.5 : -1.5), 57, kDark, 1.5);
  // Frosting: a dome of three tiers.
  c.ellipse(32, 34, 22, 8, kDarkest);
  c.ellipse(32, 33, 20, 6.5, kLightest);
  c.ellipse(32, 26, 16, 7, kDarkest);
  c.ellipse(32, 25, 14, 5.5, kLightest);
  c.ellipse(32, 18, 9, 5, kDarkest);
  c.ellipse(32, 17, 7.5, 3.5, kLightest);
  c.disc(32, 10, 4, kDarkest);  // the cherry, with a shine
  c.disc(32, 10, 2.5, kLight);
  c.fill(31, 9, 31, 9, kLightest);
  c.line(33, 7, 37, 2, kDarkest, 1);
  // Face on the middle tier.
  const int ey = 25;
  if (frame == 0) {
    c.disc(26, ey, 2.2, kDarkest);
    c.disc(38, ey, 2.2, kDarkest);
  } else if (frame == 1) {
    c.fill(24, ey - 1, 28, ey + 1, kDarkest);
    c.fill(36, ey - 1, 40, ey + 1, kDarkest);
  } else if (frame == 2) {
    c.fill(24, ey, 28, ey, kDarkest);
    c.fill(36, ey, 40, ey, kDarkest);
  } else {
    c.line(24, ey - 2, 28, ey, kDarkest, 1);
    c.line(24, ey + 2, 28, ey, kDarkest, 1);
    c.line(40, ey - 2, 36, ey, kDarkest, 1);
    c.line(40, ey + 2, 36, ey, kDarkest, 1);
  }
  if (frame == 3)
    c.ellipse(32, 33, 4, 3, kDarkest);  // a wide bite
  else
    c.fill(30, 32, 34, 32, kDarkest);
}

}  // namespace

void add_snack_art(ArtBook& book) {
  book.emplace("sCFF_Background", one_picture(stage));
  book.emplace("sCFF_Vimsy", [](const rt::SpriteInfo& s) { return paint_frames(s, vimsy); });
  book.emplace("sCFF_Projectiles", [](const rt::SpriteInfo& s) { return paint_frames(s, throws); });
  book.emplace("sCC_Cupcake", [](const rt::SpriteInfo& s) { return paint_frames(s, cupcake); });
}

}  // namespace game
