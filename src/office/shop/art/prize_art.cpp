// The shopkeeper is a grey metal endoskeleton puppet with dark joints and bright eyes; his backdrop a dark
// green grid and two brass gears. The wheel shows each prize as an icon over its name in a gold window,
// and the jar is a tall glass of pickles with a red lid.
#include "office/shop/art/prize_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::gfx::Image;

using namespace rt::gfx::paint;

// ---- the shopkeeper ----

constexpr int kMetal = hex(0xA9B1B8), kMetalLight = hex(0xD8DEE2), kMetalDark = hex(0x5D666E);
constexpr int kJoint = hex(0x2A2F35), kGlow = hex(0xFFF27A), kGlowHot = hex(0xFFFFFF);

// A metal bar with a highlight, the way every limb of the puppet is drawn.
void limb(Pen& p, double x0, double y0, double x1, double y1, double width) {
  p.rod(x0, y0, x1, y1, width + 4, kJoint);
  p.rod(x0, y0, x1, y1, width, kMetal);
  double len = std::hypot(x1 - x0, y1 - y0);
  if (len <= 0) return;
  double nx = -(y1 - y0) / len * width * 0.22, ny = (x1 - x0) / len * width * 0.22;
  p.rod(x0 - nx, y0 - ny, x1 - nx, y1 - ny, width * 0.3, kMetalLight);
}

void joint(Pen& p, double x, double y, double r) {
  p.disc(x, y, r, kJoint);
  p.disc(x, y, r * 0.55, kMetalDark);
  p.disc(x - r * 0.15, y - r * 0.15, r * 0.2, kMetalLight);
}

Image cogwell_body(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen p{img, s.xorigin, s.yorigin};
  // Spine from the neck down, ribs around it, a shoulder bar across the top.
  limb(p, -40, -94, -28, 40, 16);
  for (int r = 0; r < 4; ++r) {
    double y = -64 + r * 22, half = 58 - r * 7;
    p.rod(-30 - half, y + 6, -30 + half, y + 6, 11, kJoint);
    p.rod(-30 - half, y + 6, -30 + half, y + 6, 7, kMetal);
    p.rod(-30 - half + 4, y + 4, -30 + half - 4, y + 4, 2, kMetalLight);
  }
  limb(p, -92, -82, 50, -72, 14);
  p.box(-56, -108, -24, -86, 6, kJoint);  // the collar the neck sits in
  p.box(-52, -104, -28, -90, 4, kMetalDark);
  joint(p, -86, -82, 13);
  joint(p, 44, -72, 13);
  // A chest plate with a small window of lights.
  p.box(-62, -46, 2, -8, 8, kJoint);
  p.box(-58, -42, -2, -12, 6, kMetalDark);
  for (int k = 0; k < 3; ++k) p.disc(-46 + k * 16, -27, 4, k == 1 ? hex(0x6CFF4A) : hex(0xFF5A3A));
  return img;
}

Image cogwell_arm(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen p{img, s.xorigin, s.yorigin};
  limb(p, 0, 0, 0, 128, 13);
  p.box(-9, 50, 9, 78, 4, kJoint);  // a piston sleeve half way
  p.box(-6, 53, 6, 75, 3, kMetalDark);
  joint(p, 0, 0, 12);
  joint(p, 0, 128, 11);
  return img;
}

Image cogwell_hand(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen p{img, s.xorigin, s.yorigin};
  // Fingers point up (-y) from the wrist at the origin, the thumb out to the side.
  for (int f = 0; f < 4; ++f) {
    double fx = -13 + f * 8.7;
    limb(p, fx, -26, fx * 1.15, -52 + std::abs(f - 1.5) * 4, 5);
  }
  limb(p, -14, -14, -27, -30, 5);
  p.box(-17, -32, 17, -6, 8, kJoint);
  p.box(-14, -29, 14, -9, 6, kMetal);
  p.rod(-10, -25, 10, -25, 2, kMetalLight);
  joint(p, 0, -2, 8);
  return img;
}

std::vector<Image> cogwell_head(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Pen p{img, s.xorigin, s.yorigin};
    switch (f) {
      case 0:  // the skull: a rounded metal box, two dark sockets, a brow and a row of upper teeth
        p.box(-74, -90, 74, 24, 30, kJoint);
        p.box(-70, -86, 70, 20, 27, kMetal);
        p.box(-62, -80, 40, -66, 7, kMetalLight);
        p.box(-74, -62, -58, -30, 5, kJoint);  // ear bolts
        p.box(58, -58, 74, -26, 5, kJoint);
        p.disc(-48, -36, 20, kJoint);
        p.disc(50, -32, 20, kJoint);
        p.rod(-70, -60, -24, -56, 6, kMetalDark);  // the brows
        p.rod(26, -54, 72, -58, 6, kMetalDark);
        p.box(-44, 4, 44, 20, 4, kJoint);
        for (int t = 0; t < 7; ++t) p.box(-40 + t * 11.6, 5, -32 + t * 11.6, 18, 2, hex(0xF2EEDC));
        break;
      case 1:  // the jaw: a row of lower teeth on a chin plate hanging from the origin
        p.box(-52, -12, 52, 40, 14, kJoint);
        p.box(-48, -8, 48, 36, 12, kMetalDark);
        p.box(-44, -10, 44, 2, 3, kJoint);
        for (int t = 0; t < 7; ++t) p.box(-40 + t * 11.6, -9, -32 + t * 11.6, 1, 2, hex(0xF2EEDC));
        p.rod(-30, 24, 30, 24, 4, kMetal);
        break;
      case 2:  // the neck: a piston from the origin up and left to the head
        limb(p, 0, 0, -64, -64, 14);
        for (int k = 1; k <= 3; ++k) p.ring(-16 * k, -16 * k, 10, 3, kJoint);
        joint(p, 0, 0, 10);
        break;
      default:  // two antennae with lit bulbs, their feet reaching into the head
        limb(p, -6, 24, -24, -62, 5);
        limb(p, 8, 24, 26, -50, 5);
        p.disc(-24, -66, 10, kJoint);
        p.disc(-24, -66, 7, hex(0xFF5A3A));
        p.disc(-26, -68, 2.5, kGlowHot);
        p.disc(26, -54, 10, kJoint);
        p.disc(26, -54, 7, hex(0x6CFF4A));
        p.disc(24, -56, 2.5, kGlowHot);
        break;
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

std::vector<Image> cogwell_eye(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Pen p{img, s.xorigin, s.yorigin};
    if (f == 0) {
      // A glowing lens with a cross-shaped iris, so that its turning shows.
      p.disc(0, 0, 15, kGlow);
      p.rod(-11, 0, 11, 0, 6, kJoint);
      p.rod(0, -11, 0, 11, 6, kJoint);
      p.disc(0, 0, 4, kGlowHot);
      p.disc(-6, -7, 3, kGlowHot);
    } else if (f == 1) {
      // Glad: the lens squeezed into an upturned arc.
      p.rod(-13, 4, 0, -7, 7, kGlow);
      p.rod(0, -7, 13, 4, 7, kGlow);
    } else {
      // Delighted: a wide bright star.
      std::vector<std::array<double, 2>> star;
      for (int k = 0; k < 10; ++k) {
        double r = k % 2 ? 7 : 17, a = -90 + k * 36;
        star.push_back({r * rt::dcos(a), -r * rt::dsin(a)});
      }
      p.poly(star, kGlow);
      p.disc(0, 0, 4, kGlowHot);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

Image cogwell_grid(const rt::SpriteInfo& s) {
  Image img(s.width, s.height, px(hex(0x0C1A16)));
  Canvas c{img};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      bool major = x % 128 == 0 || y % 128 == 0;
      bool minor = x % 32 == 0 || y % 32 == 0;
      if (major)
        c.put(x, y, hex(0x2F8A52));
      else if (minor)
        c.put(x, y, hex(0x1B4A34));
    }
  return img;
}

Image cogwell_gear(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen p{img, s.xorigin, s.yorigin};
  constexpr int kBrass = hex(0xC29A45), kBrassDark = hex(0x6E5424), kBrassLight = hex(0xE9CB82);
  const double r = std::min(s.width, s.height) / 2.0;
  for (int t = 0; t < 8; ++t) {
    double a = t * 45;
    p.rod(rt::lengthdir_x(r * 0.62, a), rt::lengthdir_y(r * 0.62, a), rt::lengthdir_x(r * 0.9, a),
          rt::lengthdir_y(r * 0.9, a), r * 0.28, kBrassDark);
    p.rod(rt::lengthdir_x(r * 0.62, a), rt::lengthdir_y(r * 0.62, a), rt::lengthdir_x(r * 0.88, a),
          rt::lengthdir_y(r * 0.88, a), r * 0.22, kBrass);
  }
  p.disc(0, 0, r * 0.74, kBrassDark);
  p.disc(0, 0, r * 0.68, kBrass);
  p.ring(0, 0, r * 0.5, 3, kBrassDark);
  for (int k = 0; k < 4; ++k) {
    double a = 22.5 + k * 90;
    p.disc(rt::lengthdir_x(r * 0.42, a), rt::lengthdir_y(r * 0.42, a), r * 0.1, kBrassDark);
  }
  p.disc(0, 0, r * 0.22, kBrassDark);
  p.disc(0, 0, r * 0.12, hex(0x20180A));
  p.disc(-r * 0.3, -r * 0.3, r * 0.06, kBrassLight);
  return img;
}

// ---- the wheel ----

// Frame by frame: what the wheel shows when it stops there.
void prize_icon(Pen& p, int frame) {
  const int red = hex(0xE8403A), gold = hex(0xF5C242), ink = hex(0x1A1A1A);
  switch (frame) {
    case 0:  // nothing
      p.rod(-12, -12, 12, 8, 6, hex(0x8A8A8A));
      p.rod(12, -12, -12, 8, 6, hex(0x8A8A8A));
      break;
    case 1:  // an animatronic struck out
      p.disc(0, -10, 9, hex(0x7A5A3A));
      p.box(-10, -2, 10, 12, 4, hex(0x7A5A3A));
      p.ring(0, -2, 16, 4, red);
      p.rod(-11, 9, 11, -13, 4, red);
      break;
    case 2:  // tokens
      p.disc(-4, -2, 12, hex(0xB88A1E));
      p.disc(4, -4, 12, ink);
      p.disc(4, -4, 11, gold);
      p.text_centred(4, -9, "T", hex(0x7A5410));
      break;
    case 3:  // a snowcone
      p.poly({{-10, -4}, {10, -4}, {0, 14}}, hex(0xE0B070));
      p.disc(0, -8, 11, hex(0x8FD8FF));
      p.disc(-4, -11, 3, hex(0xFFFFFF));
      break;
    case 4:  // laser doors
      p.box(-14, -14, 14, 14, 2, hex(0x404854));
      for (int k = 0; k < 4; ++k) p.rod(-12, -9 + k * 6, 12, -9 + k * 6, 2, red);
      break;
    case 5:  // a golden cupcake
      p.poly({{-11, 0}, {11, 0}, {8, 13}, {-8, 13}}, hex(0xC08A20));
      p.disc(0, -4, 11, gold);
      p.disc(0, -14, 3, red);
      break;
    case 6:  // a beartrap
      p.ring(0, 0, 14, 4, hex(0x9AA0A8));
      for (int k = 0; k < 6; ++k) {
        double a = k * 60;
        p.poly({{rt::lengthdir_x(10, a - 12), rt::lengthdir_y(10, a - 12)},
                {rt::lengthdir_x(10, a + 12), rt::lengthdir_y(10, a + 12)},
                {rt::lengthdir_x(3, a), rt::lengthdir_y(3, a)}},
               hex(0xD8DEE2));
      }
      break;
    case 7:  // a death coin
      p.disc(0, 0, 13, ink);
      p.disc(0, 0, 11, hex(0xC0C0C8));
      p.disc(0, -2, 6, ink);
      p.rod(-3, 5, 3, 5, 3, ink);
      break;
    case 8:  // power
      p.box(-9, -12, 9, 14, 3, ink);
      p.box(-4, -15, 4, -11, 1, ink);
      p.box(-6, -9, 6, 11, 2, hex(0x5CE05A));
      break;
    case 9:  // a summoned animatronic
      p.disc(0, -8, 8, hex(0x9A52E0));
      p.box(-9, -1, 9, 14, 4, hex(0x9A52E0));
      p.disc(-3, -9, 2, hex(0xFFFFFF));
      p.disc(3, -9, 2, hex(0xFFFFFF));
      p.text(10, -16, "!", red, 2);
      break;
    default:  // Jollock Vimsy
      p.disc(0, -4, 12, hex(0x4A2A5A));
      p.poly({{-10, -12}, {-6, -22}, {-2, -13}, {2, -22}, {6, -13}, {10, -22}, {10, -12}}, gold);
      p.disc(-5, -5, 3, red);
      p.disc(5, -5, 3, red);
      p.rod(-6, 4, 6, 4, 2, hex(0xFFFFFF));
      break;
  }
}

std::vector<Image> kings_prize_wheel(const rt::SpriteInfo& s) {
  static const char* const kNames[] = {"NOTHING", "REMOVE", "TOKENS", "SNOW",   "LASER",  "CAKE",
                                       "TRAP",    "COIN",   "POWER",  "SUMMON", "JOLLOCK"};
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Pen p{img, s.xorigin, s.yorigin};
    const double hw = s.width / 2.0 - 1, hh = s.height / 2.0 - 1;
    p.box(-hw, -hh, hw, hh, 8, hex(0x6A4A10));
    p.box(-hw + 2, -hh + 2, hw - 2, hh - 2, 7, hex(0xF5C242));
    p.box(-hw + 5, -hh + 5, hw - 5, hh - 5, 5, f >= 9 || f == 0 ? hex(0x2A1E30) : hex(0x14283A));
    p.disc(-hw + 5, -hh + 5, 2, hex(0xFFF6C8));
    p.disc(hw - 5, -hh + 5, 2, hex(0xFFF6C8));
    Pen icon{img, s.xorigin, s.yorigin - 6};
    prize_icon(icon, f % 11);
    const std::string name = kNames[f % 11];
    p.text_centred(0, hh - 16, name, f >= 9 || f == 0 ? hex(0xFF8A80) : hex(0xFFFFFF));
    frames.push_back(std::move(img));
  }
  return frames;
}

// ---- the pickle jar ----

Image pickles_jar(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen p{img, s.xorigin, s.yorigin};
  const double hw = s.width / 2.0 - 3, top = -s.yorigin + 2, bottom = s.height - s.yorigin - 2;
  // The glass with its brine, the pickles standing inside, the label band and the lid.
  p.box(-hw, top + 12, hw, bottom, 10, hex(0x3E5A34));
  p.box(-hw + 2, top + 14, hw - 2, bottom - 2, 9, hex(0xB8D878));
  for (int k = 0; k < 5; ++k) {
    double px = -hw + 8 + k * (2 * hw - 16) / 4.0;
    p.ellipse(px, (top + bottom) / 2 + 12 + (k % 2) * 8, 5, (bottom - top) * 0.34, hex(0x3F7A22));
    p.ellipse(px - 1.5, (top + bottom) / 2 + 6 + (k % 2) * 8, 1.5, (bottom - top) * 0.2, hex(0x7CB84A));
  }
  p.box(-hw + 2, -10, hw - 2, 10, 2, hex(0xF4E6C0));
  p.rod(-hw + 3, -8, hw - 3, -8, 2, hex(0xC8402E));
  p.rod(-hw + 3, 8, hw - 3, 8, 2, hex(0xC8402E));
  p.text_centred(0, -5, "PICKLE", hex(0x2E5A1A));
  p.rod(-hw + 5, top + 20, -hw + 5, bottom - 12, 3, hex(0xFFFFFF));  // a glint down the glass
  p.box(-hw + 1, top, hw - 1, top + 14, 4, hex(0x7A1E16));
  p.box(-hw + 3, top + 2, hw - 3, top + 11, 3, hex(0xD23A2A));
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sCogwellBody", one_picture(cogwell_body)},
      {"sCogwellArm", one_picture(cogwell_arm)},
      {"sCogwellHand", one_picture(cogwell_hand)},
      {"sCogwellHead", cogwell_head},
      {"sCogwellEye", cogwell_eye},
      {"sCogwellGrid", one_picture(cogwell_grid)},
      {"sCogwellGear", one_picture(cogwell_gear)},
      {"sKingsPrizeRoulette", kings_prize_wheel},
      {"sPickles", one_picture(pickles_jar)},
  };
  return m;
}

}  // namespace

std::vector<Image> make_prize_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_prize_art() {
  use_as_generated_art(makers());
}

}  // namespace game
