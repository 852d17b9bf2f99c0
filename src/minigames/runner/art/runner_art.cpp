// The runner's pictures, hard-edged in a few strong colours so that every tile reads at a glance at the
// window's size over a dark office: warm blocks to stand on, steel and fire to avoid, gold to reach.
#include "minigames/runner/art/runner_art.h"

#include <cmath>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kInk = hex(0x14101C), kSkin = hex(0xF2C79B), kShirt = hex(0x3FA7E0), kShirtDark = hex(0x2366A0),
          kCap = hex(0xE2403A), kBrick = hex(0xB8612F), kBrickLight = hex(0xE08A48), kMortar = hex(0x5A2A14),
          kStone = hex(0x6E6A86), kStoneLight = hex(0x9D99B8), kStoneDark = hex(0x3C3952),
          kSteel = hex(0xD8DDE6), kSteelDark = hex(0x7D8596), kRed = hex(0xE23A3A), kFire = hex(0xFF7A1A),
          kFlame = hex(0xFFD23A), kLavaDeep = hex(0xA81E0E), kGold = hex(0xFFC928), kGoldDark = hex(0xB3801A),
          kDull = hex(0x9C8A50), kDullDark = hex(0x5E5330), kGreen = hex(0x4CB84A),
          kGreenDark = hex(0x2A6E2C), kWhite = hex(0xFFFFFF), kFrameLight = hex(0xC9C3E6),
          kFrameDark = hex(0x38324F);

// The runner: a capped kid in a blue shirt, 16 px wide from x 8, feet on the bottom row. Frames 0 and 1
// run (legs apart, legs crossed), 2 stands, 3 is the head alone, larger, for the life counter.
void runner(Canvas& c, int frame) {
  if (frame == 3) {
    c.disc(16, 18, 11, kInk);
    c.disc(16, 18, 9.5, kSkin);
    c.fill(6, 6, 26, 12, kCap);
    c.fill(22, 10, 30, 12, kCap);
    c.fill(11, 16, 13, 19, kInk);
    c.fill(19, 16, 21, 19, kInk);
    c.fill(12, 23, 20, 24, kInk);
    return;
  }
  // Head and cap, facing right.
  c.fill(10, 4, 22, 7, kCap);
  c.fill(20, 6, 25, 7, kCap);
  c.fill(11, 8, 21, 14, kSkin);
  c.fill(18, 10, 19, 11, kInk);
  c.outline(10, 8, 22, 15, kInk);
  // Body.
  c.fill(10, 16, 22, 24, kShirt);
  c.fill(10, 22, 22, 24, kShirtDark);
  c.outline(9, 16, 23, 25, kInk);
  // Arms swing with the legs.
  const int swing = frame == 0 ? 2 : frame == 1 ? -2 : 0;
  c.fill(15 + swing, 18, 17 + swing, 23, kSkin);
  // Legs.
  if (frame == 0) {
    c.fill(9, 26, 12, 29, kShirtDark);
    c.fill(19, 26, 22, 29, kShirtDark);
    c.fill(8, 30, 12, 31, kInk);
    c.fill(19, 30, 23, 31, kInk);
  } else {
    c.fill(13, 26, 18, 29, kShirtDark);
    c.fill(12, 30, 19, 31, kInk);
  }
}

// A floor block: warm bricks in two courses with a bright top lip.
void floor_block(Canvas& c, int) {
  c.fill(0, 0, 31, 31, kMortar);
  for (int row = 0; row < 4; ++row) {
    const int y0 = row * 8 + 1, shift = row % 2 ? 8 : 0;
    for (int x0 = -shift; x0 < 32; x0 += 16)
      c.fill(std::max(0, x0 + 1), y0, std::min(31, x0 + 14), y0 + 5, kBrick);
  }
  c.fill(0, 0, 31, 2, kBrickLight);
}

// A wall block: a bevelled grey stone with a cross of seams.
void wall_block(Canvas& c, int) {
  c.fill(0, 0, 31, 31, kStone);
  c.rim(0, 0, 31, 31, kStoneLight, kStoneDark, 3);
  c.fill(15, 4, 16, 27, kStoneDark);
  c.fill(4, 15, 27, 16, kStoneDark);
}

// A hanging spike: a bracket at the top, the blade pointing down to the bottom row.
void hanging_spike(Canvas& c, bool eyed) {
  c.fill(6, 0, 25, 5, kSteelDark);
  c.outline(6, 0, 25, 5, kInk);
  c.triangle(8, 6, 23, 6, 15.5, 31, kInk);
  c.triangle(10, 6, 21, 6, 15.5, 28, kSteel);
  c.fill(15, 8, 16, 24, kSteelDark);
  if (eyed) {
    c.disc(15.5, 12, 3, kWhite);
    c.disc(15.5, 12.5, 1.6, kRed);
  }
}

// The patrolling spike: a blade pointing up on a little wheeled cart.
void patrol_spike(Canvas& c, int) {
  c.triangle(9, 26, 22, 26, 15.5, 2, kInk);
  c.triangle(11, 25, 20, 25, 15.5, 5, kSteel);
  c.fill(15, 8, 16, 24, kSteelDark);
  c.fill(6, 25, 25, 28, kRed);
  c.outline(6, 25, 25, 28, kInk);
  c.disc(10, 29.5, 2.5, kInk);
  c.disc(21, 29.5, 2.5, kInk);
}

// A fireball: a yellow core in orange flame; its tail trails below while rising, above while falling.
void fireball(Canvas& c, int frame) {
  if (frame == 0) c.triangle(10, 18, 21, 18, 15.5, 31, kFire);
  if (frame == 2) c.triangle(10, 14, 21, 14, 15.5, 0, kFire);
  c.disc(15.5, 15.5, 8, kRed);
  c.disc(15.5, 15.5, 6.5, kFire);
  c.disc(15.5, 15.5, 3.5, kFlame);
}

// The fake-floor marker: grit crumbling off the edge into the cell beside it.
void fake_floor_marker(Canvas& c, int) {
  for (int i = 0; i < 5; ++i) {
    const int gx = 24 + (i * 5) % 8, gy = 14 + i * 4;
    c.fill(gx, gy, gx + 1, gy + 1, kBrickLight);
  }
  c.line(27, 27, 31, 31, kMortar, 1);
}

// A trophy cup on a stand; the look-alike is duller and cracked.
void cup(Canvas& c, bool real) {
  const int body = real ? kGold : kDull, shade = real ? kGoldDark : kDullDark;
  c.ring(7, 11, 4, 2, shade);
  c.ring(24, 11, 4, 2, shade);
  c.poly({{7, 5}, {24, 5}, {21, 19}, {10, 19}}, body);
  c.fill(14, 19, 17, 24, shade);
  c.fill(9, 25, 22, 31, body);
  c.outline(9, 25, 22, 31, kInk);
  c.line(7, 5, 24, 5, kInk, 1);
  if (real) {
    c.fill(11, 7, 12, 15, kWhite);
  } else {
    c.line(15, 6, 13, 11, kInk, 1);
    c.line(13, 11, 17, 16, kInk, 1);
  }
}

// The switch: a red button on a grey box, popped up, or pressed flat.
void switch_box(Canvas& c, int frame) {
  c.fill(4, 20, 27, 31, kStone);
  c.rim(4, 20, 27, 31, kStoneLight, kStoneDark, 2);
  if (frame == 0) {
    c.fill(9, 10, 22, 19, kRed);
    c.outline(9, 10, 22, 19, kInk);
    c.fill(11, 12, 14, 13, kWhite);
  } else {
    c.fill(9, 17, 22, 19, kRed);
    c.outline(9, 17, 22, 19, kInk);
  }
}

// The dragon: a green beast facing left with a fiery mouth; frames 0 and 1 step, 2 tumbles head down.
void dragon(Canvas& c, int frame) {
  Image body(32, 32);
  Canvas b{body};
  b.ellipse(18, 20, 11, 8, kInk);
  b.ellipse(18, 20, 9.5, 6.5, kGreen);
  b.disc(8, 12, 6.5, kInk);
  b.disc(8, 12, 5, kGreen);
  b.fill(1, 12, 5, 15, kGreenDark);
  b.fill(0, 14, 2, 15, kFire);
  b.disc(7, 10, 1.5, kFlame);
  b.triangle(14, 12, 20, 12, 17, 6, kGreenDark);
  b.triangle(20, 13, 26, 13, 23, 7, kGreenDark);
  b.line(27, 20, 31, 16, kGreenDark, 2);
  const bool lifted = frame == 1;
  b.fill(10, 26, 13, lifted ? 29 : 31, kGreenDark);
  b.fill(22, 26, 25, lifted ? 31 : 29, kGreenDark);
  for (int yy = 0; yy < 32; ++yy)
    for (int xx = 0; xx < 32; ++xx) {
      const int sy = frame == 2 ? 31 - yy : yy;
      c.img.at(xx, yy) = body.at(xx, sy);
    }
}

// Lava: glowing waves over a deep red; the second frame burns hotter.
void lava(Canvas& c, int frame) {
  const int top = frame == 0 ? kRed : kFire, glow = frame == 0 ? kFire : kFlame;
  c.fill(0, 0, 31, 31, kLavaDeep);
  c.fill(0, 6, 31, 31, top);
  for (int xx = 0; xx < 32; ++xx) {
    const int crest = 4 + static_cast<int>(std::lround(2 * std::sin(xx * 3.14159265 / 8)));
    c.fill(xx, crest, xx, crest + 2, glow);
  }
  for (int i = 0; i < 4; ++i) c.disc(4 + i * 8, 16 + (i % 2) * 8, 1.5, glow);
}

// The window's frame: a bevelled border 4 px wide round a clear middle.
Image window_frame(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kFrameDark);
  c.rim(0, 0, s.width - 1, s.height - 1, kFrameLight, kInk, 2);
  c.clear(4, 4, s.width - 5, s.height - 5);
  c.outline(3, 3, s.width - 4, s.height - 4, kInk);
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sPixbrat", [](const rt::SpriteInfo& s) { return paint_frames(s, runner); }},
      {"sPixbrat_Floor", [](const rt::SpriteInfo& s) { return paint_frames(s, floor_block); }},
      {"sPixbrat_Wall", [](const rt::SpriteInfo& s) { return paint_frames(s, wall_block); }},
      {"sPixbrat_SpikeTrap",
       [](const rt::SpriteInfo& s) {
         return paint_frames(s, [](Canvas& c, int) { hanging_spike(c, false); });
       }},
      {"sPixbrat_SpikeTrap2",
       [](const rt::SpriteInfo& s) {
         return paint_frames(s, [](Canvas& c, int) { hanging_spike(c, true); });
       }},
      {"sPixbrat_SpikeTrap3", [](const rt::SpriteInfo& s) { return paint_frames(s, patrol_spike); }},
      {"sPixbrat_Fireball", [](const rt::SpriteInfo& s) { return paint_frames(s, fireball); }},
      {"sPixbrat_FakeFloor", [](const rt::SpriteInfo& s) { return paint_frames(s, fake_floor_marker); }},
      {"sPixbrat_Trophy",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { cup(c, true); }); }},
      {"sPixbrat_FakeTrophy",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { cup(c, false); }); }},
      {"sPixbrat_Switch", [](const rt::SpriteInfo& s) { return paint_frames(s, switch_box); }},
      {"sPixbrat_Dragon", [](const rt::SpriteInfo& s) { return paint_frames(s, dragon); }},
      {"sPixbrat_Lava", [](const rt::SpriteInfo& s) { return paint_frames(s, lava); }},
      {"sPixbrat_Window", one_picture(window_frame)},
  };
  return m;
}

}  // namespace

void register_runner_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
