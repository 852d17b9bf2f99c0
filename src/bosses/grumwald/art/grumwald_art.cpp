// The final boss's placeholder pictures. The transition frames are a golden ring around a key-green hole
// (#00FF00) that widens frame by frame: the overlay leaves the key colour out, so the room shows through it.
#include "bosses/grumwald/art/grumwald_art.h"

#include <cmath>
#include <string>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kGold = hex(0xE8B830), kGoldDark = hex(0x9A6A10), kBrown = hex(0x5A3410), kRed = hex(0xC8102E),
          kRedDark = hex(0x6A0818), kCream = hex(0xFFF3CD), kBlack = hex(0x000000), kWhiteC = hex(0xFFFFFF),
          kGreen = hex(0x00FF00), kPink = hex(0xF06AA0), kCheese = hex(0xF8D048), kPepperoni = hex(0xB02018);

// The bear's face: ears, muzzle, a top hat and a bow tie; turn (-1 to 1) moves the features sideways.
void bear_head(Canvas& c, double cx, double cy, double r, double turn) {
  c.disc(cx - r * 0.75, cy - r * 0.75, r * 0.3, kGoldDark);
  c.disc(cx + r * 0.75, cy - r * 0.75, r * 0.3, kGoldDark);
  c.disc(cx, cy, r, kGold);
  c.ring(cx, cy, r, 3, kGoldDark);
  const double fx = cx + turn * r * 0.35;
  c.ellipse(fx, cy + r * 0.35, r * 0.45, r * 0.3, kCream);
  c.disc(fx, cy + r * 0.2, r * 0.12, kBrown);
  c.line(fx - r * 0.25, cy + r * 0.5, fx + r * 0.25, cy + r * 0.5, kBrown, 3);
  c.fill(static_cast<int>(cx - r * 0.35), static_cast<int>(cy - r * 1.45), static_cast<int>(cx + r * 0.35),
         static_cast<int>(cy - r * 0.85), kBlack);
  c.fill(static_cast<int>(cx - r * 0.55), static_cast<int>(cy - r * 0.9), static_cast<int>(cx + r * 0.55),
         static_cast<int>(cy - r * 0.8), kBlack);
}

std::vector<Image> curtain(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    if (f == 1) {  // the backdrop: red folds over the whole screen
      for (int x = 0; x < w; x += 40) {
        c.fill(x, 0, x + 19, h - 1, kRed);
        c.fill(x + 20, 0, x + 39, h - 1, kRedDark);
      }
      return;
    }
    // The front: a valance along the top and drapes at both sides, the middle left open.
    c.fill(0, 0, w - 1, 40, kRed);
    for (int x = 0; x < w; x += 40) c.disc(x + 20, 40, 20, kRed);
    c.fill(0, 0, w - 1, 6, kGold);
    for (int side = 0; side < 2; ++side) {
      const int x0 = side == 0 ? 0 : w - 90;
      c.fill(x0, 0, x0 + 89, h - 1, kRed);
      for (int x = x0 + 10; x < x0 + 90; x += 30) c.fill(x, 0, x + 8, h - 1, kRedDark);
    }
  });
}

std::vector<Image> pizza(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = std::min(cx, cy) - 2;
    c.disc(cx, cy, r, kGoldDark);
    c.disc(cx, cy, r - r * 0.12, kCheese);
    for (int i = 0; i < 7; ++i) {
      const double a = i * 51.4 * M_PI / 180, d = i == 0 ? 0 : r * 0.55;
      c.disc(cx + d * std::cos(a), cy + d * std::sin(a), r * 0.14, kPepperoni);
    }
    for (int i = 0; i < 3; ++i) {
      const double a = i * 60 * M_PI / 180;
      c.line(cx - r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a), kGoldDark,
             2);
    }
  });
}

// A carousel horse on its pole, facing right.
std::vector<Image> horse(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    const double w = s.width, h = s.height;
    c.fill(static_cast<int>(w / 2 - 2), 0, static_cast<int>(w / 2 + 2), static_cast<int>(h - 1), kGold);
    c.ellipse(w / 2, h * 0.55, w * 0.32, h * 0.14, kWhiteC);
    c.ellipse(w * 0.8, h * 0.38, w * 0.12, h * 0.08, kWhiteC);
    c.line(w * 0.7, h * 0.45, w * 0.78, h * 0.36, kWhiteC, 8);
    c.line(w * 0.3, h * 0.6, w * 0.2, h * 0.82, kWhiteC, 5);
    c.line(w * 0.4, h * 0.62, w * 0.38, h * 0.85, kWhiteC, 5);
    c.line(w * 0.62, h * 0.62, w * 0.72, h * 0.84, kWhiteC, 5);
    c.line(w * 0.7, h * 0.6, w * 0.82, h * 0.8, kWhiteC, 5);
    c.ellipse(w / 2, h * 0.5, w * 0.12, h * 0.05, kRed);
    c.disc(w * 0.84, h * 0.36, 2, kBlack);
  });
}

std::vector<Image> heart(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    const double w = s.width, h = s.height;
    c.disc(w * 0.3, h * 0.35, w * 0.24, kBlack);
    c.disc(w * 0.7, h * 0.35, w * 0.24, kBlack);
    c.triangle(w * 0.06, h * 0.42, w * 0.94, h * 0.42, w * 0.5, h * 0.96, kBlack);
    c.disc(w * 0.3, h * 0.35, w * 0.2, kRed);
    c.disc(w * 0.7, h * 0.35, w * 0.2, kRed);
    c.triangle(w * 0.12, h * 0.44, w * 0.88, h * 0.44, w * 0.5, h * 0.88, kRed);
    c.disc(w * 0.28, h * 0.3, w * 0.06, kPink);
  });
}

// The bear's head turning: frames go round once.
std::vector<Image> spin_head(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double turn = std::sin(f * 2 * M_PI / std::max(s.frames, 1));
    bear_head(c, s.width / 2.0, s.height * 0.58, s.width * 0.32, turn);
    const double ex = s.width / 2.0 + turn * s.width * 0.1;
    c.disc(ex - s.width * 0.1, s.height * 0.5, 5, kBlack);
    c.disc(ex + s.width * 0.1, s.height * 0.5, 5, kBlack);
  });
}

std::vector<Image> numbers(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    c.disc(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 1, kBlack);
    c.disc(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 5, kGold);
    const int scale = std::max(1, s.height / 14);
    c.text_outlined_centred(s.width / 2, s.height / 2 - 4 * scale, std::to_string(f % 10), kWhiteC, scale);
  });
}

// The transition: a thick golden ring with bulbs, its inside key green; the hole widens from a dot at
// frame 0 to nearly the whole picture at the last frame.
std::vector<Image> transition(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = std::min(cx, cy) - 1;
    const double t = s.frames > 1 ? f / static_cast<double>(s.frames - 1) : 1;
    const double hole = r * (0.05 + 0.85 * t);
    c.disc(cx, cy, r, kGoldDark);
    c.ring(cx, cy, r, 4, kBrown);
    for (int i = 0; i < 12; ++i) {
      const double a = i * 30 * M_PI / 180, d = (r + hole) / 2;
      if (r - hole > 10) c.disc(cx + d * std::cos(a), cy + d * std::sin(a), 2.5, kCream);
    }
    c.disc(cx, cy, hole, kGreen);
  });
}

std::vector<Image> popup(const rt::SpriteInfo& s) {
  static const char* const kWords[] = {"SPEED UP!", "LEVEL UP!", "BOSS STAGE!"};
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(4, 4, w - 5, h - 5, kBlack);
    c.fill(8, 8, w - 9, h - 9, f == 2 ? kRed : kGold);
    c.outline(14, 14, w - 15, h - 15, kCream);
    const int scale = std::max(1, h / 32);
    c.text_outlined_centred(w / 2, h / 2 - 4 * scale, kWords[std::min(f, 2)], kWhiteC, scale);
  });
}

// The timer pieces, each standing on the bottom edge: 0 the last half-second's fuse, 1 the fuse with more
// to come, 2 a stretch of rope, 3 the burning end.
std::vector<Image> timer(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    if (f <= 1) {
      c.disc(h / 2.0, h / 2.0, h / 2.0 - 1, kBlack);
      c.disc(h / 2.0, h / 2.0, h / 2.0 - 3, f == 0 ? kRed : kGoldDark);
      if (f == 1) c.fill(h / 2, h / 2 - 3, w - 1, h / 2 + 3, kBrown);
      return;
    }
    c.fill(0, h / 2 - 3, w - 1, h / 2 + 3, kBrown);
    c.fill(0, h / 2 - 1, w - 1, h / 2, kGoldDark);
    if (f == 3) {
      c.disc(w - 8, h / 2.0, 7, kRed);
      c.disc(w - 8, h / 2.0, 4, kCheese);
    }
  });
}

// The monologue's bear: frame 0 the head, frame 1 the body.
std::vector<Image> scary_bear(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height;
    if (f == 0) {
      bear_head(c, w / 2, h * 0.55, w * 0.3, 0);
      c.disc(w / 2 - 24, h * 0.55 - 8, 14, kBlack);  // the sockets the eyes are drawn into
      c.disc(w / 2 + 24, h * 0.55 - 8, 14, kBlack);
      return;
    }
    c.ellipse(w / 2, h * 0.75, w * 0.42, h * 0.3, kGoldDark);
    c.ellipse(w / 2, h * 0.8, w * 0.22, h * 0.2, kCream);
    c.triangle(w / 2 - 30, h * 0.4, w / 2, h * 0.5, w / 2 - 30, h * 0.6, kBlack);
    c.triangle(w / 2 + 30, h * 0.4, w / 2, h * 0.5, w / 2 + 30, h * 0.6, kBlack);
  });
}

std::vector<Image> scary_eyes(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    const double ry = f == 1 ? cy * 0.35 : f == 2 ? cy * 0.9 : cy * 0.65;
    c.ellipse(cx, cy, cx * 0.55, ry, kWhiteC);
    c.disc(cx, cy, std::min(ry, cx * 0.3), kBlack);
  });
}

// The four masks: the bear's friends' faces in their colours.
std::vector<Image> masks(const rt::SpriteInfo& s) {
  static const int kFaces[] = {hex(0x8A5A2B), hex(0x5A6AD0), hex(0xF0D040), hex(0xB03030)};
  return paint_frames(s, [&](Canvas& c, int f) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = std::min(cx, cy) * 0.7;
    const int face = kFaces[f % 4];
    c.disc(cx - r * 0.7, cy - r * 0.8, r * 0.3, face);
    c.disc(cx + r * 0.7, cy - r * 0.8, r * 0.3, face);
    c.disc(cx, cy, r, face);
    c.disc(cx - r * 0.35, cy - r * 0.15, r * 0.18, kBlack);
    c.disc(cx + r * 0.35, cy - r * 0.15, r * 0.18, kBlack);
    c.ellipse(cx, cy + r * 0.45, r * 0.4, r * 0.2, kCream);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sGrumwald_Curtain", curtain},       {"sGrumwald_Pizza", pizza},
      {"sGrumwald_PizzaBig", pizza},        {"sGrumwald_Horse", horse},
      {"sGrumwald_Heart", heart},           {"sGrumwald_SpinHead", spin_head},
      {"sGrumwald_Numbers", numbers},       {"sGrumwald_Transition", transition},
      {"sGrumwald_MicrogamePopup", popup},  {"sGrumwaldTimer", timer},
      {"sScaryGrumwald", scary_bear},       {"sScaryGrumwald_Eyes", scary_eyes},
      {"sScaryGrumwuld_Heads", masks},
  };
  return m;
}

}  // namespace

void register_grumwald_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
