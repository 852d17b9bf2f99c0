// The golden bear's last-stage placeholders. The window frames show his head rising behind the glass,
// glaring with red eyes, then sinking away; the ending frames show him lunging at the guard, then
// recoiling in pain and falling apart into the dark. His attacks: the claw at a door and his face behind
// it, him on a camera in the dark, the small bears and the pop-up ads.
#include "bosses/grumwald/art/grumwald_stage_art.h"

#include <algorithm>
#include <cmath>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kGold = hex(0xE8B830), kGoldDark = hex(0x9A6A10), kBrown = hex(0x5A3410), kRed = hex(0xFF2020),
          kBlack = hex(0x000000), kHat = hex(0x181018), kBow = hex(0x8A1020), kCream = hex(0xFFF3CD);

// A snarling golden bear's face of radius r; open (0 to 1) opens the jaw, glow the red of its eyes.
void snarling_face(Canvas& c, double cx, double cy, double r, double open, double glow) {
  c.disc(cx - r * 0.8, cy - r * 0.8, r * 0.32, kGoldDark);
  c.disc(cx + r * 0.8, cy - r * 0.8, r * 0.32, kGoldDark);
  c.disc(cx, cy, r, kGold);
  c.ring(cx, cy, r, std::max(2.0, r * 0.05), kGoldDark);
  c.fill(static_cast<int>(cx - r * 0.4), static_cast<int>(cy - r * 1.5), static_cast<int>(cx + r * 0.4),
         static_cast<int>(cy - r * 0.85), kHat);
  c.fill(static_cast<int>(cx - r * 0.6), static_cast<int>(cy - r * 0.92), static_cast<int>(cx + r * 0.6),
         static_cast<int>(cy - r * 0.8), kHat);
  for (int side = -1; side <= 1; side += 2) {
    c.disc(cx + side * r * 0.38, cy - r * 0.2, r * 0.17, kBlack);
    c.disc(cx + side * r * 0.38, cy - r * 0.2, r * 0.08, kRed, glow);
    c.line(cx + side * r * 0.6, cy - r * 0.48, cx + side * r * 0.16, cy - r * 0.34, kBrown, r * 0.07);
  }
  c.ellipse(cx, cy + r * 0.4, r * 0.5, r * (0.25 + 0.25 * open), kCream);
  c.ellipse(cx, cy + r * 0.5, r * 0.36, r * (0.05 + 0.3 * open), kBlack);
  for (int t = -2; t <= 2; ++t)
    c.triangle(cx + t * r * 0.13 - r * 0.05, cy + r * 0.34, cx + t * r * 0.13 + r * 0.05, cy + r * 0.34,
               cx + t * r * 0.13, cy + r * (0.44 + 0.1 * open), kCream);
  c.disc(cx, cy + r * 0.22, r * 0.12, kBrown);
  c.triangle(cx - r * 0.35, cy + r * 0.9, cx, cy + r * 1.05, cx - r * 0.35, cy + r * 1.2, kBow);
  c.triangle(cx + r * 0.35, cy + r * 0.9, cx, cy + r * 1.05, cx + r * 0.35, cy + r * 1.2, kBow);
}

// At the window: he rises over the first 30 frames, glares, and sinks over the last 20.
std::vector<Image> window_bear(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height, r = w * 0.26;
    const double rise = std::clamp(f / 30.0, 0.0, 1.0) * std::clamp((s.frames - 1 - f) / 20.0, 0.0, 1.0);
    const double cy = h + r * 1.2 - rise * (h * 0.5 + r * 1.2);
    const double open = 0.5 + 0.5 * std::sin(f * 0.4);
    snarling_face(c, w / 2, cy, r, open * rise, rise);
  });
}

// The defeat: frames 0 to 24 he lunges close, 25 to 74 he roars, 75 to 89 he readies, then he recoils and
// breaks apart into the dark.
std::vector<Image> ending(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height;
    const double k = h / 360;  // the frames are drawn to the screen's size
    double r, open = 0.3, dx = 0, alpha = 1;
    if (f < 25) {
      r = 40 + f * 4.0;
    } else if (f < 75) {
      r = 140 + 6 * std::sin(f * 0.9);
      open = 0.7 + 0.3 * std::sin(f * 0.5);
    } else if (f < 90) {
      r = 140 - (f - 75) * 2.0;
      open = 0.2;
    } else {
      const double t = (f - 90) / 19.0;
      r = 110 - t * 50;
      open = 1;
      dx = 12 * std::sin(f * 2.1);
      alpha = 1 - t;
    }
    c.fill(0, 0, static_cast<int>(w) - 1, static_cast<int>(h) - 1, kBlack, 0.6);
    if (alpha <= 0) return;
    r *= k;
    dx *= k;
    snarling_face(c, w / 2 + dx, h / 2 + 20 * k, r, open, alpha);
    if (f >= 90) {  // cracks across his face as he falls apart
      const double t = (f - 90) / 19.0;
      for (int i = 0; i < 5; ++i) {
        const double a = i * 1.3 + 0.4;
        c.line(w / 2 + dx, h / 2 + 20 * k, w / 2 + dx + std::cos(a) * r * (0.5 + t), h / 2 + 20 * k + std::sin(a) * r,
               kBlack, 4 * k);
      }
    }
  });
}

// The claw at a door: a golden paw reaching up, its four fingers hooking over the door's lower edge at the
// top of the picture; over the 12 frames the fingers reach up and the claws come out.
std::vector<Image> door_claw(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height, t = f / 11.0;
    const double wrist = h - 6, palm = h * 0.55;
    // Darker than his face behind it, so that the paw stands out against him.
    c.fill(static_cast<int>(w * 0.3), static_cast<int>(palm), static_cast<int>(w * 0.7), static_cast<int>(wrist),
           kBrown);
    c.ellipse(w / 2, palm, w * 0.3, h * 0.2, kGoldDark);
    for (int k = 0; k < 4; ++k) {
      const double fx = w * (0.24 + 0.173 * k), top = h * (0.35 - 0.27 * t) + (k == 0 || k == 3 ? 8 : 0);
      c.line(fx, palm, fx, top, kBrown, 20);
      c.line(fx, palm, fx, top, kGoldDark, 14);
      // the claw hooks over the edge and down its far side
      const double reach = 6 + 16 * t;
      c.triangle(fx - 7, top, fx + 7, top, fx + 2, top - reach, kCream);
      c.line(fx - 7, top, fx + 2, top - reach, kBrown, 2);
    }
    c.ring(w / 2, palm, w * 0.3, 3, kBrown);
  });
}

// His face in the doorway: eyes half shut at first; over the 12 frames they open and glow, and his
// jaw drops into a snarl.
std::vector<Image> door_head(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double t = f / 11.0;
    snarling_face(c, s.width / 2.0, s.height * 0.55, s.width * 0.36, t, 0.3 + 0.7 * t);
  });
}

// On a camera in the dark: his glowing eyes and grin, then the rest of him, faint gold in the black;
// the frames flicker the glow.
std::vector<Image> on_cameras(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height;
    const double glow = 0.7 + 0.3 * std::sin(f * 2.4);
    c.fill(static_cast<int>(w * 0.3), static_cast<int>(h * 0.62), static_cast<int>(w * 0.7), static_cast<int>(h - 1),
           kGoldDark, 0.7);
    snarling_face(c, w / 2, h * 0.45, h * 0.22, 0.6 + 0.4 * glow, glow);
  });
}

// The small bears: a gold body with a bow, and three heads (ears up, tilted ears, mouth wide).
std::vector<Image> small_bear_body(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    const double w = s.width, h = s.height;
    c.ellipse(w / 2, h * 0.55, w * 0.38, h * 0.42, kGoldDark);
    c.ellipse(w / 2, h * 0.55, w * 0.32, h * 0.37, kGold);
    c.ellipse(w / 2, h * 0.62, w * 0.18, h * 0.22, kCream);
    c.triangle(w * 0.3, h * 0.1, w / 2, h * 0.18, w * 0.3, h * 0.26, kBow);
    c.triangle(w * 0.7, h * 0.1, w / 2, h * 0.18, w * 0.7, h * 0.26, kBow);
  });
}

std::vector<Image> small_bear_head(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height, r = h * 0.4;
    const double ear = f == 1 ? 0.3 : 0;
    c.disc(w / 2 - r * (0.85 + ear), h / 2 - r * 0.75 + ear * r, r * 0.35, kGoldDark);
    c.disc(w / 2 + r * 0.85, h / 2 - r * 0.75, r * 0.35, kGoldDark);
    c.disc(w / 2, h / 2, r, kGold);
    c.ring(w / 2, h / 2, r, 2, kGoldDark);
    for (int side = -1; side <= 1; side += 2) {
      c.disc(w / 2 + side * r * 0.4, h / 2 - r * 0.15, r * 0.2, kBlack);
      c.disc(w / 2 + side * r * 0.4, h / 2 - r * 0.15, r * 0.08, kCream);
    }
    const double open = f == 2 ? 0.35 : 0.15;
    c.ellipse(w / 2, h / 2 + r * 0.45, r * 0.35, r * open, kBlack);
    c.disc(w / 2, h / 2 + r * 0.15, r * 0.1, kBrown);
  });
}

// The stage's pop-up ads, one a frame: a loud colour, a big slogan and his grin.
std::vector<Image> ads(const rt::SpriteInfo& s) {
  static const char* const kSlogans[] = {"BEAR SALE!", "HUG ME!", "FREE BEARS", "CLICK HERE"};
  static const int kBacks[] = {hex(0xE02060), hex(0x2080E0), hex(0x20B040), hex(0xE0A000)};
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(0, 0, w - 1, h - 1, kBacks[f % 4]);
    c.outline(0, 0, w - 1, h - 1, kBlack);
    c.text_outlined_centred(w / 2, 8, kSlogans[f % 4], kCream, 2);
    snarling_face(c, w / 2.0, h * 0.66, h * 0.22, 0.4, 1);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sGrumwald_Window", window_bear},
      {"sGrumwald_EndingScare", ending},
      {"sGrumwaldDoorClaw", door_claw},
      {"sGrumwaldDoorHead", door_head},
      {"sGrumwaldOnCams", on_cameras},
      {"sGrumwald_PFNubbet_Body", small_bear_body},
      {"sGrumwald_PFNubbet_Head", small_bear_head},
      {"sGrumwaldAd", ads},
  };
  return m;
}

}  // namespace

void register_grumwald_stage_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
