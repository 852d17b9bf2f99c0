#include "bosses/platformer/level/art/level_art.h"

#include <cmath>

#include "foundation/palettes.h"
#include "foundation/pie_autotile.h"
#include "runtime/gfx/canvas.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;
using namespace base_shade;

// A wall tile: dark brick with a darkest rim on each open side and a notch at each open inner corner,
// so that the 47 tiles join into outlined blobs.
std::vector<Image> wall(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    int edges = 0, corners = 0;
    for (const AutotileEntry& e : kAutotileTable)
      if (e.tile == f) edges = e.edges, corners = e.corners;
    using namespace tile_dir;
    c.fill(0, 0, 15, 15, kDark);
    // Brick joints.
    c.fill(0, 7, 15, 7, kLight);
    c.fill(7, 0, 7, 6, kLight);
    c.fill(3, 8, 3, 15, kLight);
    c.fill(11, 8, 11, 15, kLight);
    if (!(edges & Up)) c.fill(0, 0, 15, 1, kDarkest);
    if (!(edges & Down)) c.fill(0, 14, 15, 15, kDarkest);
    if (!(edges & Left)) c.fill(0, 0, 1, 15, kDarkest);
    if (!(edges & Right)) c.fill(14, 0, 15, 15, kDarkest);
    if ((edges & Up) && (edges & Left) && !(corners & UpLeft)) c.fill(0, 0, 1, 1, kDarkest);
    if ((edges & Up) && (edges & Right) && !(corners & UpRight)) c.fill(14, 0, 15, 1, kDarkest);
    if ((edges & Down) && (edges & Left) && !(corners & DownLeft)) c.fill(0, 14, 1, 15, kDarkest);
    if ((edges & Down) && (edges & Right) && !(corners & DownRight)) c.fill(14, 14, 15, 15, kDarkest);
  });
}

// Three teeth pointing up from the tile's bottom.
std::vector<Image> spike(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    for (int i = 0; i < 3; ++i) {
      const double x0 = 1 + i * 5;
      c.poly({{x0, 15.5}, {x0 + 4.5, 15.5}, {x0 + 2.25, 5}}, kDarkest);
      c.fill(static_cast<int>(x0) + 2, 8, static_cast<int>(x0) + 2, 12, kLight);
    }
    c.fill(0, 14, 15, 15, kDarkest);
  });
}

// A ball with eight points.
std::vector<Image> spiked_ball(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4, b = a + 0.35, d = a - 0.35;
      c.poly({{8 + 7.5 * std::cos(a), 8 + 7.5 * std::sin(a)},
              {8 + 4 * std::cos(b), 8 + 4 * std::sin(b)},
              {8 + 4 * std::cos(d), 8 + 4 * std::sin(d)}},
             kDarkest);
    }
    c.disc(8, 8, 4.5, kDark);
    c.disc(6.5, 6.5, 1.5, kLight);
  });
}

// The spike block: calm (a plain block with a slot), spikes out (dark, the slot open), and the warning
// (the slot lit).
std::vector<Image> spike_block(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    c.fill(0, 0, 15, 15, f == 1 ? kDarkest : kDark);
    c.rim(0, 0, 15, 15, kLight, kDarkest, 1);
    c.fill(3, 1, 12, 3, f == 0 ? kDarkest : f == 1 ? kDark : kLightest);
    c.fill(5, 7, 10, 10, f == 2 ? kLightest : kLight);
    c.fill(7, 8, 8, 9, kDarkest);
  });
}

// A moving platform: a bar of riveted planks.
std::vector<Image> moving_platform(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const int w = c.img.w;
    c.fill(0, 0, w - 1, 7, kDark);
    c.fill(0, 0, w - 1, 1, kLight);
    c.fill(0, 6, w - 1, 7, kDarkest);
    for (int x = 3; x < w; x += 8) c.fill(x, 3, x + 1, 4, kLightest);
  });
}

// A falling platform: cracked light stone.
std::vector<Image> falling_platform(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const int w = c.img.w;
    c.fill(0, 0, w - 1, 7, kLight);
    c.outline(0, 0, w - 1, 7, kDarkest);
    c.line(9, 1, 12, 6, kDark);
    c.line(21, 1, 18, 6, kDark);
  });
}

// A bridge: a thin plank on two posts.
std::vector<Image> bridge(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    c.fill(0, 0, 15, 2, kDark);
    c.fill(0, 3, 15, 3, kDarkest);
    c.fill(2, 4, 3, 7, kDark);
    c.fill(12, 4, 13, 7, kDark);
  });
}

// A camera zone's square (never drawn by the host).
std::vector<Image> zone(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) { c.outline(0, 0, 15, 15, kDark); });
}

// The walking enemy: a cog on two feet, the feet swapped on the second frame; it looks left.
std::vector<Image> sprocklet(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    for (int k = 0; k < 6; ++k) {
      const double a = k * M_PI / 3;
      c.disc(8 + 5.5 * std::cos(a), 8 + 5.5 * std::sin(a), 1.6, kDarkest);
    }
    c.disc(8, 8, 5, kDark);
    c.disc(8, 8, 2, kLight);
    c.fill(4, 6, 5, 7, kLightest);  // the eye, on the left
    const int a = f == 0 ? 4 : 6, b = f == 0 ? 10 : 8;
    c.fill(a, 13, a + 1, 15, kDarkest);
    c.fill(b, 13, b + 1, 15, kDarkest);
  });
}

// The spring pot: a pot with a spring that squashes (frames 1 and 2) and shoots up (3 to 6).
std::vector<Image> hoppail(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    static constexpr int kTop[7] = {4, 7, 9, 0, 1, 2, 3};
    const int top = kTop[f];
    for (int y = top + 2; y < 10; y += 2) c.fill(5, y, 10, y, kDarkest);
    c.fill(3, top, 12, top + 1, kDark);
    c.fill(2, 10, 13, 15, kDark);
    c.fill(2, 10, 13, 10, kDarkest);
    c.fill(4, 12, 5, 13, kLight);
  });
}

// The checkpoint: a pole with its flag down (frame 0) or raised and waving (1 to 6).
std::vector<Image> checkpoint(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    c.fill(3, 1, 4, 15, kDarkest);
    c.fill(1, 14, 6, 15, kDark);
    if (f == 0) {
      c.fill(5, 10, 9, 13, kLight);
      return;
    }
    const int wave = (f - 1) % 3;
    for (int x = 5; x <= 13; ++x) {
      const int dy = static_cast<int>(std::lround(std::sin((x + wave * 2) * 0.9)));
      c.fill(x, 2 + dy, x, 6 + dy, (x + f) % 4 == 0 ? kDark : kDarkest);
    }
  });
}

// The puff: a ring of smoke that spreads and thins over its four frames.
std::vector<Image> puff(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    const double r = 3 + f * 1.5;
    for (int k = 0; k < 6; ++k) {
      const double a = k * M_PI / 3 + f * 0.3;
      c.disc(8 + r * std::cos(a), 8 + r * std::sin(a), 2.5 - f * 0.5, f < 2 ? kDark : kLight);
    }
  });
}

}  // namespace

void register_merrytide_level_art() {
  use_as_generated_art({{"sMTD_Wall", wall},
                        {"sMTD_Spike", spike},
                        {"sMTD_MovingSpike", spiked_ball},
                        {"sMTD_SpikeBlock", spike_block},
                        {"sMTD_MovingPlatform", moving_platform},
                        {"sMTD_FallingPlatform", falling_platform},
                        {"sMTD_Bridge", bridge},
                        {"sMTD_CamZone", zone},
                        {"sMTD_Sprocklet", sprocklet},
                        {"sMTD_Hoppail", hoppail},
                        {"sMTD_Checkpoint", checkpoint},
                        {"sMTD_Puff", puff}});
}

}  // namespace game
