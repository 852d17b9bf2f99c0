// The end of a run's placeholder pictures, painted with the raster kit. Each route's screen has its own
// light: the slacker's couch in a dark room lit by a television, the money route's vault, the good
// route's sunrise over a lawn, the evil route's building on fire. The guard stands in the middle in a
// shirt of the guard's own colour, the guard's initial on it. The ultimate screen is a party hall with
// four dolls; the window is a light panel with a dark rim; the upgrade icons are chips in the handheld's
// four colours with the upgrade's ID.
#include "run/endscreen/art/endscreen_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kInk = hex(0x101014), kSkin = hex(0xF0C8A0), kPants = hex(0x283048), kCap = hex(0x202838);
constexpr int kWhite = hex(0xF8F8F0), kGold = hex(0xF0C030), kGoldDark = hex(0xA07818), kGreen = hex(0x40A040);

// The built-in guards' shirt colours and initials, in guard order.
constexpr int kShirts[] = {hex(0x3070D0), hex(0xD04040), hex(0x40B060), hex(0xC080E0)};
const char* const kInitials[] = {"J", "T", "O", "K"};

// A guard standing about (cx, feet): cap, head, shirt of the guard's colour with an initial, legs.
void guard(Canvas& c, int g, double cx, double feet) {
  Pen p{c.img};
  const int shirt = kShirts[g % 4];
  p.rod(cx - 18, feet - 70, cx - 20, feet - 4, 18, kPants);
  p.rod(cx + 18, feet - 70, cx + 20, feet - 4, 18, kPants);
  p.box(cx - 42, feet - 160, cx + 42, feet - 66, 14, shirt);
  p.rod(cx - 40, feet - 150, cx - 56, feet - 80, 16, shirt);
  p.rod(cx + 40, feet - 150, cx + 56, feet - 80, 16, shirt);
  p.disc(cx - 57, feet - 76, 9, kSkin);
  p.disc(cx + 57, feet - 76, 9, kSkin);
  p.disc(cx, feet - 190, 30, kSkin);
  p.ellipse(cx, feet - 214, 34, 12, kCap);
  p.box(cx - 30, feet - 230, cx + 30, feet - 212, 6, kCap);
  p.disc(cx - 11, feet - 192, 3.5, kInk);
  p.disc(cx + 11, feet - 192, 3.5, kInk);
  p.rod(cx - 10, feet - 176, cx + 10, feet - 176, 3, kInk);
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(feet - 134), kInitials[g % 4], kWhite, 3);
}

// The slacker's room: a dark wall, a couch, a television's blue light (twice over gives a stronger glow).
void slacker(Canvas& c, int f) {
  Pen p{c.img};
  switch (f) {
    case 0:
      c.vgrad(0, 0, 639, 260, hex(0x181828), hex(0x282838));
      c.vgrad(0, 260, 639, 359, hex(0x302820), hex(0x181410));
      c.fill(40, 70, 160, 170, hex(0x101830));  // a window at night
      c.outline(40, 70, 160, 170, hex(0x404050));
      p.disc(130, 95, 10, hex(0xE0E0C0));  // the moon
      p.box(150, 220, 490, 320, 20, hex(0x604030));  // the couch
      p.box(170, 180, 470, 240, 18, hex(0x704838));
      break;
    case 2:  // scrap piled by the couch
      for (int k = 0; k < 14; ++k) {
        const double x = 520 + hash01(k, 1, 3) * 90, y = 330 - hash01(k, 2, 3) * 60;
        p.box(x - 14, y - 10, x + 14, y + 10, 3, k % 2 ? hex(0x808890) : hex(0x5A5048));
      }
      p.rod(500, 340, 620, 300, 6, hex(0x404048));
      break;
    case 3:  // the television in front and its light
      p.poly({{320, 250}, {120, 0}, {520, 0}}, hex(0x60A0FF), 0.12);
      c.fill(250, 300, 390, 359, hex(0x101010));
      c.fill(258, 306, 382, 352, hex(0x3060C0));
      break;
    default:
      break;
  }
}

// The money route's vault: gold walls, a safe door, money raining.
void money(Canvas& c, int f) {
  Pen p{c.img};
  switch (f) {
    case 0:
      c.vgrad(0, 0, 639, 359, hex(0x403010), hex(0x201808));
      p.disc(110, 170, 90, hex(0x808070));  // the vault's door
      p.disc(110, 170, 70, hex(0x606050));
      for (int k = 0; k < 6; ++k) p.rod(110, 170, 110 + 60 * std::cos(k), 170 + 60 * std::sin(k), 6, hex(0x404030));
      c.fill(0, 320, 639, 359, hex(0x302010));
      break;
    case 2:  // a heap of golden scrap
      for (int k = 0; k < 18; ++k) {
        const double x = 470 + hash01(k, 4, 7) * 150, y = 345 - hash01(k, 5, 7) * 70;
        p.box(x - 12, y - 8, x + 12, y + 8, 3, k % 3 ? kGold : kGoldDark);
      }
      break;
    case 3:  // bills falling through the room
      for (int k = 0; k < 40; ++k) {
        const double x = hash01(k, 8, 9) * 640, y = hash01(k, 9, 9) * 340;
        p.box(x - 9, y - 5, x + 9, y + 5, 1, kGreen);
        p.disc(x, y, 2.5, hex(0xC0F0C0));
      }
      break;
    default:
      break;
  }
}

// The good route's sunrise over a lawn; the lawn's front edge with flowers in front of the guard.
void good(Canvas& c, int f) {
  Pen p{c.img};
  if (f == 0) {
    c.vgrad(0, 0, 639, 260, hex(0x6090E0), hex(0xF8C080));
    p.disc(470, 250, 70, hex(0xFFE890));
    c.vgrad(0, 250, 639, 359, hex(0x60A048), hex(0x306828));
    c.fill(60, 170, 200, 260, hex(0x806050));  // the building, small and far
    c.fill(90, 140, 170, 170, hex(0x604030));
  } else if (f == 1) {
    c.vgrad(0, 330, 639, 359, hex(0x488838), hex(0x285018));
    for (int k = 0; k < 24; ++k) {
      const double x = 10 + k * 27 + hash01(k, 1, 1) * 10;
      p.disc(x, 334, 5, k % 3 ? hex(0xF8F060) : hex(0xF080A0));
    }
  }
}

// The evil route's building on fire at night; flames licking the front.
void evil(Canvas& c, int f) {
  Pen p{c.img};
  auto flames = [&](double base, double height, int seed) {
    for (double x = 0; x < 640; x += 22) {
      const double h = height * (0.5 + 0.5 * hash01(static_cast<int>(x), seed, 2));
      p.ellipse(x, base - h / 2, 13, h / 2, hex(0xE03010), 0.9);
      p.ellipse(x, base - h / 3, 7, h / 3, hex(0xFFB030));
    }
  };
  if (f == 0) {
    c.vgrad(0, 0, 639, 359, hex(0x100408), hex(0x401010));
    c.fill(120, 100, 520, 300, hex(0x201010));  // the building
    for (int wx = 150; wx < 500; wx += 70) c.fill(wx, 140, wx + 36, 190, hex(0xF07020));
    flames(110, 80, 3);
    c.fill(0, 300, 639, 359, hex(0x180808));
  } else if (f == 1) {
    flames(360, 70, 9);
  }
}

std::vector<Image> route_set(const rt::SpriteInfo& s, void (*scene)(Canvas&, int), int first_guard, double feet) {
  return paint_frames(s, [=](Canvas& c, int f) {
    if (f >= first_guard) return guard(c, f - first_guard, 320, feet);
    scene(c, f);
  });
}

// The party hall the dolls rise into.
std::vector<Image> party_hall(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    c.vgrad(0, 0, 639, 359, hex(0x302048), hex(0x805070));
    c.fill(0, 300, 639, 359, hex(0x503028));
    Pen p{c.img};
    for (int k = 0; k < 12; ++k) p.disc(30 + k * 53, 40 + 14 * std::sin(k), 12, k % 2 ? hex(0xF0D040) : hex(0x40C0F0));
    p.rod(0, 30, 640, 60, 2, hex(0xF0F0F0));
  });
}

// A doll: a round-headed figure in a colour of its own with ears of its kind.
std::vector<Image> doll(const rt::SpriteInfo& s, int body, int ears) {
  return paint_frames(s, [=](Canvas& c, int) {
    Pen p{c.img};
    p.box(25, 90, 95, 190, 20, body);
    p.disc(60, 60, 38, body);
    if (ears == 0) {  // round ears
      p.disc(28, 28, 14, body);
      p.disc(92, 28, 14, body);
    } else if (ears == 1) {  // long ears
      p.rod(42, 40, 36, 0, 14, body);
      p.rod(78, 40, 84, 0, 14, body);
    } else {  // pointed ears
      p.poly({{26, 40}, {34, 4}, {50, 28}}, body);
      p.poly({{94, 40}, {86, 4}, {70, 28}}, body);
    }
    p.disc(46, 56, 6, kInk);
    p.disc(74, 56, 6, kInk);
    p.rod(48, 78, 72, 78, 4, kInk);
    p.box(35, 120, 85, 140, 6, kWhite);
  });
}

std::vector<Image> the_end(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) { c.text_outlined(4, 8, "THE END", kWhite, kInk, 3); });
}

// The results window: a light panel, a dark rim, a title band and the face's slot.
std::vector<Image> window_frame(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const int w = c.img.w - 1, h = c.img.h - 1;
    c.fill(0, 0, w, h, hex(0x202028));
    c.fill(3, 3, w - 3, h - 3, hex(0xE8E4D8));
    c.fill(3, 3, w - 3, 20, hex(0xB8B0A0));
    c.text(8, 8, "RUN RESULTS", hex(0x202028));
    c.outline(5, 25, 55, 75, hex(0x606060));
  });
}

}  // namespace

void register_endscreen_art() {
  use_as_generated_art({
      {"sEndScreen", [](const rt::SpriteInfo& s) { return route_set(s, slacker, 4, 330); }},
      {"sEndScreen_Money", [](const rt::SpriteInfo& s) { return route_set(s, money, 4, 340); }},
      {"sEndScreen_Good", [](const rt::SpriteInfo& s) { return route_set(s, good, 2, 345); }},
      {"sEndscreen_Evil", [](const rt::SpriteInfo& s) { return route_set(s, evil, 2, 345); }},
      {"sUltimateEndscreen_BG", party_hall},
      {"sUltimateEndscreen_Doll_Zibbet", [](const rt::SpriteInfo& s) { return doll(s, hex(0xE07090), 2); }},
      {"sUltimateEndscreen_Doll_Vimsy", [](const rt::SpriteInfo& s) { return doll(s, hex(0x70A0E0), 1); }},
      {"sUltimateEndscreen_Doll_Skarvo", [](const rt::SpriteInfo& s) { return doll(s, hex(0xE0A040), 2); }},
      {"sUltimateEndscreen_Doll_Tobbin", [](const rt::SpriteInfo& s) { return doll(s, hex(0xA07050), 0); }},
      {"sUltimateEndscreen_TheEnd", the_end},
      {"sResultsWindow", window_frame},
  });
}

}  // namespace game
