// The closers' placeholder pictures, painted with the raster kit. Everything stands in the dark: a dim
// room behind, a spotlight from above. The golden bear is a round gold figure in a bow tie whose faces
// read at a glance (calm, grinning, sad, startled); the masked figure wears a gold bear mask over a
// violet coat, the second figure is a tall shadow in the same coat, and unmasked it is a pale-faced
// girl with dark hair and a soft violet glow.
#include "run/closer/art/closer_art.h"

#include <cmath>
#include <vector>

#include "runtime/gfx/canvas.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kNight = hex(0x06060C), kRoom = hex(0x141420), kFloor = hex(0x1E1A24), kBeam = hex(0x4A4660);
constexpr int kGold = hex(0xE0A828), kGoldDark = hex(0x9A6A14), kGoldLight = hex(0xFFD870);
constexpr int kInk = hex(0x0A0808), kWhite = hex(0xF4F0E8), kBow = hex(0x8A1020), kRed = hex(0xC02030);
constexpr int kCoat = hex(0x3A2458), kCoatDark = hex(0x22143A), kSkin = hex(0xF0D8C8), kHair = hex(0x241828);
constexpr int kGlow = hex(0xC8A0FF);

// The origin of the pictures in the image: the closer's place on the screen.
constexpr double kOx = 320, kOy = 223;

// The dim room: a back wall, a floor below the darkness's edge, a spotlight's cone.
void room(Canvas& c) {
  c.vgrad(0, 0, c.img.w - 1, 300, kNight, kRoom);
  c.vgrad(0, 300, c.img.w - 1, c.img.h - 1, kFloor, kNight);
  Pen p{c.img};
  p.poly({{kOx - 40, 0}, {kOx + 40, 0}, {kOx + 190, 330}, {kOx - 190, 330}}, kBeam, 0.25);
  p.ellipse(kOx, 330, 190, 22, kBeam, 0.5);
}

// The bear's body: shoulders, belly, arms, bow tie, under the head's place.
void bear_body(Canvas& c) {
  Pen p{c.img};
  p.ellipse(kOx, kOy + 60, 150, 110, kGoldDark);
  p.ellipse(kOx, kOy + 70, 135, 100, kGold);
  p.ellipse(kOx, kOy + 90, 80, 70, kGoldLight, 0.6);
  p.rod(kOx - 140, kOy + 40, kOx - 170, kOy + 130, 44, kGoldDark);
  p.rod(kOx + 140, kOy + 40, kOx + 170, kOy + 130, 44, kGoldDark);
  p.poly({{kOx, kOy - 20}, {kOx - 40, kOy - 42}, {kOx - 40, kOy + 2}}, kBow);
  p.poly({{kOx, kOy - 20}, {kOx + 40, kOy - 42}, {kOx + 40, kOy + 2}}, kBow);
  p.disc(kOx, kOy - 20, 10, kRed);
}

// A bear's head about (cx, cy), ears and snout, without eyes or mouth.
void bear_head(Pen& p, double cx, double cy) {
  p.disc(cx - 72, cy - 70, 30, kGoldDark);
  p.disc(cx + 72, cy - 70, 30, kGoldDark);
  p.disc(cx - 72, cy - 70, 16, kGoldLight);
  p.disc(cx + 72, cy - 70, 16, kGoldLight);
  p.ellipse(cx, cy, 100, 88, kGold);
  p.ellipse(cx, cy + 32, 50, 36, kGoldLight);
  p.ellipse(cx, cy + 12, 16, 11, kInk);  // the nose
}

// The bear's face of an expression: 0 calm, 1 grinning, 2 sad, 3 startled.
void bear_face(Canvas& c, int expression) {
  Pen p{c.img};
  const double cx = kOx, cy = kOy - 110;
  bear_head(p, cx, cy);
  for (double s : {-1.0, 1.0}) {
    const double ex = cx + s * 38, ey = cy - 18;
    switch (expression) {
      case 1:  // eyes squeezed shut with joy
        p.rod(ex - 14, ey + 4, ex, ey - 8, 6, kInk);
        p.rod(ex, ey - 8, ex + 14, ey + 4, 6, kInk);
        break;
      case 2:  // brows up in the middle, eyes low
        p.disc(ex, ey + 6, 9, kInk);
        p.rod(ex - s * 20, ey - 22, ex + s * 6, ey - 12, 5, kInk);
        break;
      case 3:  // wide white eyes
        p.disc(ex, ey, 17, kWhite);
        p.disc(ex, ey, 6, kInk);
        break;
      default:
        p.disc(ex, ey, 10, kInk);
        p.disc(ex + 3, ey - 3, 3, kWhite);
        break;
    }
  }
  switch (expression) {
    case 1:  // a wide open grin
      p.ellipse(cx, cy + 48, 34, 18, kInk);
      p.ellipse(cx, cy + 56, 20, 8, kRed);
      break;
    case 2:  // a frown
      p.rod(cx - 24, cy + 56, cx, cy + 46, 5, kInk);
      p.rod(cx, cy + 46, cx + 24, cy + 56, 5, kInk);
      break;
    case 3:  // a small round mouth
      p.disc(cx, cy + 50, 11, kInk);
      break;
    default:  // a gentle smile
      p.rod(cx - 24, cy + 42, cx, cy + 52, 5, kInk);
      p.rod(cx, cy + 52, cx + 24, cy + 42, 5, kInk);
      break;
  }
}

// A figure in a long coat about the closer's place, its shoulders under the head's place.
void coat(Canvas& c, int colour, double alpha = 1) {
  Pen p{c.img};
  p.poly({{kOx - 70, kOy - 40}, {kOx + 70, kOy - 40}, {kOx + 130, kOy + 137}, {kOx - 130, kOy + 137}}, colour, alpha);
  p.ellipse(kOx, kOy - 40, 80, 30, colour, alpha);
  p.rod(kOx - 75, kOy - 30, kOx - 110, kOy + 100, 34, kCoatDark, alpha);
  p.rod(kOx + 75, kOy - 30, kOx + 110, kOy + 100, 34, kCoatDark, alpha);
}

// The mask: the bear's head, its eyes dark holes with a glint deep inside; open-mouthed when speaking.
void mask(Canvas& c, int expression) {
  Pen p{c.img};
  const double cx = kOx, cy = kOy - 110;
  bear_head(p, cx, cy);
  for (double s : {-1.0, 1.0}) {
    p.ellipse(cx + s * 38, cy - 18, 18, 14, kInk);
    p.disc(cx + s * 38, cy - 18, 3, kWhite);
  }
  if (expression == 1)
    p.ellipse(cx, cy + 50, 28, 12, kInk);
  else
    p.rod(cx - 26, cy + 48, cx + 26, cy + 48, 5, kInk);
}

// The unmasked girl's face of an expression: 0 calm, 1 smiling, 2 sad, 3 wide-eyed.
void girl_face(Canvas& c, int expression) {
  Pen p{c.img};
  const double cx = kOx, cy = kOy - 100;
  p.ellipse(cx, cy - 6, 84, 92, kHair);  // hair behind
  p.rod(cx - 70, cy, cx - 76, cy + 80, 30, kHair);
  p.rod(cx + 70, cy, cx + 76, cy + 80, 30, kHair);
  p.ellipse(cx, cy + 8, 62, 72, kSkin);
  p.ellipse(cx, cy - 48, 70, 32, kHair);  // the fringe
  for (double s : {-1.0, 1.0}) {
    const double ex = cx + s * 26, ey = cy + 6;
    if (expression == 1) {
      p.rod(ex - 10, ey + 2, ex, ey - 5, 4, kInk);
      p.rod(ex, ey - 5, ex + 10, ey + 2, 4, kInk);
    } else {
      const double r = expression == 3 ? 12 : 8;
      p.disc(ex, ey, r, kWhite);
      p.disc(ex, ey + (expression == 2 ? 3 : 0), r * 0.55, kCoat);
      if (expression == 2) p.rod(ex - s * 14, ey - 18, ex + s * 6, ey - 12, 3, kHair);
    }
  }
  switch (expression) {
    case 1:
      p.ellipse(cx, cy + 44, 16, 8, kRed);
      break;
    case 2:
      p.rod(cx - 12, cy + 48, cx, cy + 43, 3, kRed);
      p.rod(cx, cy + 43, cx + 12, cy + 48, 3, kRed);
      break;
    case 3:
      p.disc(cx, cy + 46, 7, kRed);
      break;
    default:
      p.rod(cx - 12, cy + 45, cx + 12, cy + 45, 3, kRed);
      break;
  }
}

std::vector<Image> bear_set(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    if (f == 0) return room(c);
    if (f == 1) return bear_body(c);
    bear_face(c, f - 2);
  });
}

std::vector<Image> unmasking_set(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    switch (f) {
      case 0: return room(c);
      case 1:
      case 2:
        coat(c, kCoat);
        return mask(c, f - 1);
      case 3: {
        coat(c, kCoatDark);
        Pen p{c.img};
        p.ellipse(kOx, kOy - 100, 66, 80, kCoatDark);  // a hooded head, no face yet
        return;
      }
      case 4: return coat(c, kCoat);
      case 5: {
        Pen p{c.img};
        for (double r = 200; r > 40; r -= 20) p.ellipse(kOx, kOy - 40, r, r * 1.2, kGlow, 0.12);
        return;
      }
      default: return girl_face(c, f - 6);
    }
  });
}

}  // namespace

void register_closer_art() {
  use_as_generated_art({{"sEndingPFGrumwald", bear_set}, {"sEndingCorabel", unmasking_set}});
}

}  // namespace game
