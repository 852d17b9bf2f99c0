// The handheld's placeholder pictures for the platformer boss night, painted with the raster kit in the
// base colours only (so that the host's palette fade maps every pixel): a boy crying at a lone birthday
// cake, the title, five kids each in a hat of their own, balloons, a party room, and the guard's sheet.
#include "bosses/platformer/art/merrytide_art.h"

#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;
using namespace base_shade;

// The boy at his table, head down, a tear falling on one frame and the next tear on the other.
std::vector<Image> crybaby(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    // The table and the cake with one candle.
    c.fill(52, 44, 108, 47, kLight);
    c.fill(56, 48, 59, 55, kLight);
    c.fill(101, 48, 104, 55, kLight);
    c.fill(88, 34, 104, 43, kLightest);
    c.fill(88, 37, 104, 38, kLight);
    c.fill(95, 28, 96, 33, kLightest);
    c.fill(95, 25, 96, 27, kLight);
    // The boy: body, arms on the table, the head resting on them.
    c.fill(62, 30, 78, 43, kLight);
    c.fill(58, 38, 84, 43, kLightest);
    c.disc(70, 28, 7, kLightest);
    c.fill(64, 20, 76, 23, kLight);  // hair
    c.fill(66, 29, 68, 30, kDark);   // shut eyes
    c.fill(72, 29, 74, 30, kDark);
    // A tear on the cheek, or falling.
    const int ty = f == 0 ? 32 : 36;
    c.fill(65, ty, 66, ty + 1, kLight);
    c.fill(75, 68 - ty, 76, 69 - ty, kLight);
  });
}

std::vector<Image> title(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const int w = c.img.w, h = c.img.h;
    c.fill(0, 0, w - 1, h - 1, kLightest);
    // Hills behind, the ground the guard walks on.
    c.disc(30, 128, 40, kLight);
    c.disc(120, 132, 52, kLight);
    c.fill(0, 118, w - 1, h - 1, kDark);
    c.fill(0, 118, w - 1, 119, kDarkest);
    // The title in a box.
    c.fill(12, 14, w - 13, 58, kDarkest);
    c.rim(14, 16, w - 15, 56, kLight, kDark, 2);
    c.text_centred(w / 2, 22, "MERRYTIDE", kLightest, 2);
    c.text_centred(w / 2, 44, "A PARTY ADVENTURE", kLight, 1);
    c.text_centred(100, 108, "PRESS START", kDarkest, 1);
  });
}

// A kid's hat, one shape for each of the five.
void hat(Canvas& c, int kid, int dy) {
  switch (kid) {
    case 0:  // a party cone
      c.poly({{4, 7.0 + dy}, {11, 7.0 + dy}, {7.5, 0.0 + dy}}, kDark);
      break;
    case 1:  // a cap
      c.fill(3, 5 + dy, 12, 7 + dy, kDarkest);
      break;
    case 2:  // bunny ears
      c.fill(5, 0 + dy, 6, 6 + dy, kLight);
      c.fill(9, 0 + dy, 10, 6 + dy, kLight);
      break;
    case 3:  // a bow
      c.poly({{3, 3.0 + dy}, {7, 5.0 + dy}, {3, 7.0 + dy}}, kDark);
      c.poly({{12, 3.0 + dy}, {8, 5.0 + dy}, {12, 7.0 + dy}}, kDark);
      break;
    default:  // a crown
      c.fill(4, 4 + dy, 11, 6 + dy, kDarkest);
      c.fill(4, 2 + dy, 4, 3 + dy, kDarkest);
      c.fill(7, 2 + dy, 8, 3 + dy, kDarkest);
      c.fill(11, 2 + dy, 11, 3 + dy, kDarkest);
      break;
  }
}

// A kid: a body in one shade, a round head, its hat; the arm up when waving (or in the air).
void kid(Canvas& c, int who, bool arm_up, bool smile) {
  const int body = who % 2 ? kDark : kLight;
  c.fill(4, 14, 11, 21, body);
  c.fill(5, 22, 6, 23, kDarkest);
  c.fill(9, 22, 10, 23, kDarkest);
  c.disc(7.5, 10, 4, kLightest);
  c.fill(6, 9, 6, 10, kDarkest);
  c.fill(9, 9, 9, 10, kDarkest);
  if (smile) c.fill(6, 12, 9, 12, kDarkest);
  c.rect(2, arm_up ? 8 : 15, 3, arm_up ? 13 : 19, body);
  if (arm_up && smile) c.rect(12, 8, 13, 13, body);
  hat(c, who, 0);
}

// A ghost: a pale sheet with the kid's hat and two dark eyes.
void ghost(Canvas& c, int who) {
  c.disc(7.5, 10, 5, kLight);
  c.fill(3, 10, 12, 21, kLight);
  for (int x = 3; x < 12; x += 3) c.fill(x, 22, x + 1, 23, kLight);
  c.fill(5, 9, 6, 11, kDarkest);
  c.fill(9, 9, 10, 11, kDarkest);
  hat(c, who, 0);
}

// The kids' sheet: the four party-goers (the kids of levels 1 to 4, two pictures each: standing, and
// waving or stepping), the last level's small kid (two standing pictures, cheering, on the jump, two
// dancing), and the four party-goers as ghosts.
std::vector<Image> kids(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    if (f < 8) {
      kid(c, f / 2, f % 2 == 1, false);
    } else if (f < 15) {
      const int pose = f - 8;  // 0, 1 standing; 2, 3 cheering; 4 on the jump; 5, 6 dancing
      kid(c, 4, pose == 1 || pose >= 2, pose >= 2);
    } else {
      ghost(c, f - 15);
    }
  });
}

std::vector<Image> balloon(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    const int sway = f == 0 ? 0 : 1;
    c.ellipse(5.5 + sway, 6.5, 5, 6, kDark);
    c.fill(4 + sway, 3, 5 + sway, 4, kLightest);
    c.line(6 + sway, 13, 6, 27, kDarkest);
  });
}

// A party room's wall: bunting along the top (lit the other way on the other frame) and a table.
std::vector<Image> party(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    const int w = c.img.w, h = c.img.h;
    c.fill(0, 0, w - 1, h - 1, kLight);
    c.line(0, 4, w - 1, 4, kDarkest);
    for (int i = 0; i < w / 16; ++i) {
      const int x = i * 16 + 2;
      c.poly({{x + 0.0, 5}, {x + 12.0, 5}, {x + 6.0, 14}}, (i + f) % 2 ? kDark : kLightest);
    }
    c.fill(0, h - 6, w - 1, h - 1, kDark);
    c.fill(40, h - 22, 120, h - 19, kDarkest);
    c.fill(44, h - 18, 47, h - 7, kDarkest);
    c.fill(113, h - 18, 116, h - 7, kDarkest);
    c.fill(70, h - 30, 90, h - 23, kLightest);  // the cake
    c.fill(79, h - 35, 80, h - 31, kDarkest);
  });
}

// Four frames a guard: standing, a step each way, a jump; each built-in guard with a cap of its own.
std::vector<Image> guard(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    const int who = f / 4, pose = f % 4;
    const int lift = pose == 3 ? -2 : 0;
    c.fill(5, 6 + lift, 10, 12 + lift, kDark);  // the uniform
    c.disc(7.5, 4 + lift, 3, kLightest);
    c.fill(9, 3 + lift, 9, 4 + lift, kDarkest);
    switch (who) {
      case 0:
        c.fill(4, 0 + lift, 11, 1 + lift, kDarkest);
        break;
      case 1:
        c.fill(5, 0 + lift, 10, 1 + lift, kLight);
        break;
      case 2:
        c.fill(4, 0 + lift, 8, 1 + lift, kDarkest);
        c.fill(9, 1 + lift, 12, 1 + lift, kDarkest);
        break;
      default:
        c.fill(6, 0 + lift, 9, 1 + lift, kDark);
        break;
    }
    // The legs by pose.
    const int left = pose == 1 ? 4 : pose == 2 ? 6 : 5, right = pose == 1 ? 9 : pose == 2 ? 11 : 9;
    c.fill(left, 13 + lift, left + 1, 15 + lift, kDarkest);
    c.fill(right, 13 + lift, right + 1, 15 + lift, kDarkest);
    c.fill(11, 7 + lift, 12, 9 + lift, kLightest);  // the flashlight hand
  });
}

}  // namespace

void register_merrytide_art() {
  use_as_generated_art({{"sMTD_Crybaby", crybaby},
                        {"sMTD_Title", title},
                        {"sMTD_Kid", kids},
                        {"sMTD_Balloon", balloon},
                        {"sMTD_PartyBG", party},
                        {"sMTD_Guard", guard}});
}

}  // namespace game
