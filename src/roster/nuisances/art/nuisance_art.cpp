// The nuisances' placeholder pictures.
#include "roster/nuisances/art/nuisance_art.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

// The window: a title bar with the close box where the pop-up tests it, an advert well below.
std::vector<Image> popup_window(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    int w = c.img.w, h = c.img.h;
    const int blue = animatronic_colour(anim::Pippit);
    c.rect(0, 0, w - 1, h - 1, hex(0xC0C0C0));
    c.bevel(0, 0, w - 1, h - 1, true);
    c.vgrad(3, 3, w - 4, 22, scale_colour(blue, 0.55), blue);
    c.text(8, 9, "Pippit - pop-up", 0xFFFFFF);
    // The close box, 16x14 at (182, 6): a raised button with a red cross.
    c.rect(182, 6, 197, 19, hex(0xD4D0C8));
    c.bevel(182, 6, 197, 19, true, false);
    c.line(186, 9, 193, 16, hex(0xD01010), 2);
    c.line(193, 9, 186, 16, hex(0xD01010), 2);
    c.rect(5, 25, w - 6, h - 6, 0x000000);
  });
}

// The adverts: loud colours and louder promises.
std::vector<Image> adverts(const rt::SpriteInfo& s) {
  struct Ad {
    int back, band;
    const char* head;
    const char* line;
  };
  static const Ad kAds[] = {
      {0x20C020, 0xFFFF40, "FREE TOKENS!", "CLICK HERE NOW"},
      {0xE02080, 0xFFFFFF, "YOU WON!", "claim your prize"},
      {0x2040E0, 0xFF8020, "HOT PIZZA", "in your area"},
      {0xF0A010, 0x202020, "MORE RAM", "download today"},
  };
  return paint_frames(s, [](Canvas& c, int f) {
    int w = c.img.w, h = c.img.h;
    const Ad& a = kAds[f % 4];
    c.vgrad(0, 0, w - 1, h - 1, hex(a.back), scale_colour(hex(a.back), 0.6), 0.08, f);
    c.rect(0, h / 2 - 14, w - 1, h / 2 + 14, hex(a.band));
    c.text_outlined_centred(w / 2, 14, a.head, 0xFFFFFF, 2);
    c.text_centred(w / 2, h / 2 - 4, a.line, 0x000000, 1);
    // A blinking "button".
    c.rect(w / 2 - 40, h - 30, w / 2 + 40, h - 12, hex(0xFFE000));
    c.outline(w / 2 - 40, h - 30, w / 2 + 40, h - 12, 0x000000);
    c.text_centred(w / 2, h - 25, "OK!!", 0x000000, 1);
  });
}

// The little bear's two dances, two poses each: arms up and down, or a hop from side to side.
std::vector<Image> dance(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    int w = c.img.w, h = c.img.h;
    const int fur = animatronic_colour(anim::Pippit), dark = scale_colour(fur, 0.4);
    const int dance = f / 2, pose = f % 2;
    double cx = w / 2.0 + (dance == 1 ? (pose ? 5 : -5) : 0), top = dance == 1 && pose ? 4 : 8;
    // Legs, body, head with ears.
    c.line(cx - 7, h - 14, cx - 9, h - 2, dark, 5);
    c.line(cx + 7, h - 14, cx + 9, h - 2, dark, 5);
    c.ellipse(cx, h - 22, 13, 13, dark);
    c.ellipse(cx, h - 22, 11, 11, fur);
    c.disc(cx - 10, top + 2, 5, dark);
    c.disc(cx + 10, top + 2, 5, dark);
    c.ellipse(cx, top + 12, 12, 11, dark);
    c.ellipse(cx, top + 12, 10, 9, fur);
    c.disc(cx - 4, top + 10, 1.5, 0x000000);
    c.disc(cx + 4, top + 10, 1.5, 0x000000);
    c.line(cx - 3, top + 16, cx + 3, top + 16, 0x000000, 1);
    // Arms: up and down in turn, or both to the side it hops to.
    double arm_y = h - 28;
    if (dance == 0) {
      double ly = pose ? top + 2 : arm_y + 10, ry = pose ? arm_y + 10 : top + 2;
      c.line(cx - 11, arm_y, cx - 20, ly, dark, 4);
      c.line(cx + 11, arm_y, cx + 20, ry, dark, 4);
    } else {
      double side = pose ? 1 : -1;
      c.line(cx - 11, arm_y, cx - 11 + side * 10, arm_y - 12, dark, 4);
      c.line(cx + 11, arm_y, cx + 11 + side * 10, arm_y - 12, dark, 4);
    }
  });
}

// Rader Avo's head, drawn upright: the part turns it upside down as it hangs into the office.
std::vector<Image> music_man_head(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    int w = c.img.w, h = c.img.h;
    const int body = animatronic_colour(anim::RaderAvo), dark = scale_colour(body, 0.35);
    double cx = w / 2.0, cy = h / 2.0 + 6;
    c.ellipse(cx, cy, w / 2.0 - 6, h / 2.0 - 14, dark);
    c.ellipse(cx, cy, w / 2.0 - 9, h / 2.0 - 17, body);
    // A top hat, wide eyes, a grin of piano keys.
    c.rect(static_cast<int>(cx) - 30, 4, static_cast<int>(cx) + 30, 26, 0x101010);
    c.rect(static_cast<int>(cx) - 42, 24, static_cast<int>(cx) + 42, 30, 0x101010);
    for (int side : {-1, 1}) {
      c.disc(cx + side * 22, cy - 10, 12, 0xFFFFFF);
      c.disc(cx + side * 22, cy - 8, 5, 0x000000);
    }
    int mouth_y = static_cast<int>(cy) + 18;
    c.rect(static_cast<int>(cx) - 32, mouth_y, static_cast<int>(cx) + 32, mouth_y + 14, 0xFFFFFF);
    for (int k = -24; k <= 24; k += 12)
      c.rect(static_cast<int>(cx) + k, mouth_y, static_cast<int>(cx) + k + 4, mouth_y + 8, 0x000000);
    c.outline(static_cast<int>(cx) - 32, mouth_y, static_cast<int>(cx) + 32, mouth_y + 14, 0x000000);
    c.text_outlined_centred(static_cast<int>(cx), h - 14, "Rader Avo head", 0xFFFFFF, 1);
  });
}

// Quillon's body: a round bird sitting in the corner, its tail to the right.
std::vector<Image> quillon_body(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    int w = c.img.w, h = c.img.h;
    const int feathers = animatronic_colour(anim::Quillon), dark = scale_colour(feathers, 0.4),
              light = mix_colour(feathers, 0xFFFFFF, 0.5);
    c.poly({{w - 4.0, h - 40.0}, {w - 1.0, h - 4.0}, {w - 40.0, h - 20.0}}, dark);
    c.ellipse(w / 2.0, h - 12, w / 2.0 - 6, h - 16, dark);
    c.ellipse(w / 2.0, h - 12, w / 2.0 - 9, h - 19, feathers);
    c.ellipse(w / 2.0 - 14, h - 10, w / 4.0, h / 2.0 - 4, light);
    c.text_outlined_centred(w / 2, h - 26, "Quillon", 0xFFFFFF, 1);
  });
}

// The neck: a feathered band from its origin at the bottom right up to where the head sits.
std::vector<Image> quillon_neck(const rt::SpriteInfo& s) {
  return paint_frames(s, [&s](Canvas& c, int) {
    const int feathers = animatronic_colour(anim::Quillon), dark = scale_colour(feathers, 0.4);
    double ox = s.xorigin, oy = s.yorigin;
    c.line(ox, oy, ox - 46, oy - 53, dark, 16);
    c.line(ox, oy, ox - 46, oy - 53, feathers, 12);
  });
}

// The head, its beak to the left: eyes open (0), blinking (1), talking with the beak open (2).
std::vector<Image> quillon_head(const rt::SpriteInfo& s) {
  return paint_frames(s, [&s](Canvas& c, int f) {
    const int feathers = animatronic_colour(anim::Quillon), dark = scale_colour(feathers, 0.4);
    double cx = s.xorigin, cy = s.yorigin;
    // The crest, the head, the beak (open while talking).
    c.poly({{cx + 4, cy - 26}, {cx + 20, cy - 40}, {cx + 16, cy - 20}}, dark);
    c.poly({{cx - 6, cy - 28}, {cx + 4, cy - 44}, {cx + 8, cy - 24}}, dark);
    c.ellipse(cx, cy, 28, 26, dark);
    c.ellipse(cx, cy, 25, 23, feathers);
    const int beak = hex(0xF0B020);
    const double open = f == 2 ? 9 : 0;
    c.poly({{cx - 20, cy - 4}, {cx - 44, cy + 2}, {cx - 20, cy + 6}}, beak);
    c.poly({{cx - 20, cy + 6}, {cx - 38, cy + 8 + open}, {cx - 20, cy + 12 + open * 0.4}},
           scale_colour(beak, 0.8));
    if (f == 2) c.poly({{cx - 21, cy + 6}, {cx - 34, cy + 7}, {cx - 21, cy + 10}}, hex(0x701010));
    // The eye: open, or a shut line while blinking.
    if (f == 1) {
      c.line(cx - 10, cy - 8, cx + 2, cy - 8, 0x000000, 2);
    } else {
      c.disc(cx - 4, cy - 8, 7, 0xFFFFFF);
      c.disc(cx - 6, cy - 8, 3, 0x000000);
    }
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sPippitWindow", popup_window},   {"sPippitAd", adverts},          {"sPippitDance", dance},
      {"sMusicManHead", music_man_head}, {"sQuillon_Body", quillon_body}, {"sQuillon_Neck", quillon_neck},
      {"sQuillon_Head", quillon_head},
  };
  return m;
}

}  // namespace

std::vector<std::string> nuisance_art_names() {
  return names_of(makers());
}

std::vector<Image> make_nuisance_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_nuisance_art() {
  use_as_generated_art(makers());
}

}  // namespace game
