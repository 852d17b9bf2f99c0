// Circus Sorter's pictures, painted hard-edged with the raster kit in the base colours only. A Wumbit is
// a dark round robot with one antenna, a Teenel a light boxy one with two horns, so the two read apart at
// a glance even while they flash; the big top leaves see-through slots where the barriers scroll and the
// belts turn behind it.
#include "minigames/art/sorter_art.h"

#include <cmath>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

using namespace base_shade;

// A barrier tile, repeated down its slot: a diagonal hazard stripe, so its scroll shows.
void barrier(Canvas& c, int) {
  for (int y = 0; y < c.img.h; ++y)
    for (int x = 0; x < c.img.w; ++x) c.put(x, y, ((x + y) / 4) % 2 ? kDark : kLightest);
}

// A belt's mouth: rollers under a moving tread; frames 0 to 2 run down (the top belt), 3 to 5 up.
void belt(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, kDarkest);
  const int shift = frame < 3 ? frame : 2 - (frame - 3);
  for (int y = -4 + shift * 2; y < h; y += 6) c.fill(2, y, w - 3, y + 1, kDark);
  c.fill(0, 0, 1, h - 1, kLight);
  c.fill(w - 2, 0, w - 1, h - 1, kLight);
}

// The big top: a striped tent band at the top and a ring kerb at the bottom, the sawdust ring in the
// middle, a stand for each mascot, and see-through slots for the barriers and the belts.
Image big_top(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kLight);
  // The ring: light sawdust with a scatter of pale grains, darker than a flashing robot.
  c.fill(40, 16, 119, 135, kLight);
  for (int y = 18; y < 134; y += 7)
    for (int x = 42 + (y / 7) % 2 * 5; x < 118; x += 11) c.put(x, y, kLightest);
  // The tent band and the kerb, in stripes.
  for (int x = 0; x < s.width; x += 8) {
    c.fill(x, 0, x + 3, 15, kDarkest);
    c.fill(x + 4, 0, x + 7, 15, kDark);
    c.fill(x, 136, x + 3, s.height - 1, kDark);
    c.fill(x + 4, 136, x + 7, s.height - 1, kDarkest);
  }
  // The mascots' stands: a pedestal each side.
  for (int cx : {20, 140}) {
    c.fill(cx - 12, 96, cx + 11, 104, kDark);
    c.fill(cx - 10, 105, cx + 9, 135, kDarkest);
    c.fill(cx - 8, 107, cx + 7, 108, kLight);
  }
  // Arrows pointing each robot kind home: a round one left, a boxy one right.
  c.disc(20, 122, 3, kLight);
  c.fill(137, 119, 143, 125, kLight);
  // The slots.
  c.clear(32, 16, 39, 135);
  c.clear(120, 16, 127, 135);
  c.clear(68, 0, 91, 15);
  c.clear(68, 120, 91, 135);
  return img;
}

// A Wumbit: a dark round body on two feet, light eyes and one antenna; its four frames step and blink.
void wumbit(Canvas& c, int frame) {
  const int bob = frame % 2;
  c.line(8, 1 + bob, 8, 4 + bob, kDarkest);
  c.disc(8, 1 + bob, 1.2, kDark);
  c.disc(7.5, 9 + bob, 5.5, kDarkest);
  c.disc(5.5, 8 + bob, 1.3, kLightest);
  c.disc(10.5, 8 + bob, 1.3, kLightest);
  if (frame == 3) c.fill(4, 8 + bob, 12, 8 + bob, kDarkest);  // a blink
  c.fill(5, 11 + bob, 10, 11 + bob, kDark);
  c.fill(frame < 2 ? 3 : 4, 14, frame < 2 ? 5 : 6, 15, kDarkest);
  c.fill(frame < 2 ? 10 : 9, 14, frame < 2 ? 12 : 11, 15, kDarkest);
}

// A Teenel: a light box with a dark rim, two horns, a dark visor; its four frames step and wave.
void teenel(Canvas& c, int frame) {
  const int bob = frame % 2;
  c.triangle(2, 4 + bob, 5, 4 + bob, 2, 0 + bob, kDarkest);
  c.triangle(11, 4 + bob, 14, 4 + bob, 14, 0 + bob, kDarkest);
  c.fill(2, 4 + bob, 13, 13, kDarkest);
  c.fill(3, 5 + bob, 12, 12, kLightest);
  c.fill(4, 7 + bob, 11, 9 + bob, kDarkest);
  c.put(frame == 2 ? 5 : 6, 8 + bob, kLightest);
  c.put(frame == 2 ? 9 : 10, 8 + bob, kLightest);
  c.fill(frame < 2 ? 3 : 4, 14, frame < 2 ? 5 : 6, 15, kDarkest);
  c.fill(frame < 2 ? 10 : 9, 14, frame < 2 ? 12 : 11, 15, kDarkest);
}

// The mascots on one sheet: Vudu (0 to 2), a round baby clown with a single curl, and Doravel (3 to 5),
// a tall ringmaster in a top hat; frame 1 of each blinks and frame 2 cheers with its arms up.
void mascots(Canvas& c, int frame) {
  const bool doravel = frame >= 3;
  const int pose = frame % 3;
  const int body = doravel ? kDarkest : kDark, face = kLightest;
  if (doravel) {
    c.fill(4, 7, 19, 8, kDarkest);  // the hat's brim and crown
    c.fill(7, 0, 16, 7, kDarkest);
    c.fill(7, 5, 16, 6, kLight);  // its band
  } else {
    c.ring(12, 4, 3, 1, kDarkest);  // the curl
  }
  c.disc(12, 13, 6, kDarkest);
  c.disc(12, 13, 5, face);
  if (pose == 1) {
    c.fill(9, 12, 10, 12, kDarkest);
    c.fill(14, 12, 15, 12, kDarkest);
  } else {
    c.fill(9, 11, 10, 12, kDarkest);
    c.fill(14, 11, 15, 12, kDarkest);
  }
  if (pose == 2)
    c.ellipse(12, 16, 2, 1.5, kDarkest);  // a cheer
  else
    c.fill(11, 16, 13, 16, kDarkest);
  c.fill(7, 20, 16, 29, body);
  c.fill(10, 21, 13, 27, doravel ? kLight : kLightest);
  if (pose == 2) {
    c.line(7, 21, 3, 15, body, 2);
    c.line(16, 21, 20, 15, body, 2);
  } else {
    c.line(7, 21, 4, 28, body, 2);
    c.line(16, 21, 19, 28, body, 2);
  }
  c.fill(8, 30, 10, 31, kDarkest);
  c.fill(13, 30, 15, 31, kDarkest);
}

// The jumpscare: the robot that ended the game filling the screen, mouth wide; frame 0 a Wumbit,
// frame 1 a Teenel.
void jumpscare(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, kDarkest);
  if (frame == 0) {
    c.line(80, 0, 80, 24, kDark, 4);
    c.disc(80, 8, 8, kLight);
    c.disc(80, 86, 62, kDark);
    c.disc(56, 66, 14, kLightest);
    c.disc(104, 66, 14, kLightest);
    c.disc(58, 70, 5, kDarkest);
    c.disc(102, 70, 5, kDarkest);
  } else {
    c.triangle(20, 40, 50, 40, 16, 0, kLight);
    c.triangle(110, 40, 140, 40, 144, 0, kLight);
    c.fill(16, 36, 143, 143, kLight);
    c.fill(24, 44, 135, 143, kLightest);
    c.fill(34, 56, 125, 78, kDarkest);
    c.disc(58, 67, 6, kLightest);
    c.disc(102, 67, 6, kLightest);
  }
  // The mouth: open wide, with teeth.
  c.ellipse(80, 114, 36, 22, kDarkest);
  for (int x = 50; x <= 106; x += 8) {
    c.triangle(x, 94, x + 8, 94, x + 4, 102, kLightest);
    c.triangle(x, 134, x + 8, 134, x + 4, 126, kLightest);
  }
}

}  // namespace

void add_sorter_art(ArtBook& book) {
  book.emplace("sCS_Barrier", [](const rt::SpriteInfo& s) { return paint_frames(s, barrier); });
  book.emplace("sCS_Belts", [](const rt::SpriteInfo& s) { return paint_frames(s, belt); });
  book.emplace("sCS_Background", one_picture(big_top));
  book.emplace("sCS_Wumbit", [](const rt::SpriteInfo& s) { return paint_frames(s, wumbit); });
  book.emplace("sCS_Teenel", [](const rt::SpriteInfo& s) { return paint_frames(s, teenel); });
  book.emplace("sCS_BabyDoravel", [](const rt::SpriteInfo& s) { return paint_frames(s, mascots); });
  book.emplace("sCS_Jumpscare", [](const rt::SpriteInfo& s) { return paint_frames(s, jumpscare); });
}

}  // namespace game
