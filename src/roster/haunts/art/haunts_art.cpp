// The office haunts' placeholder pictures.
#include "roster/haunts/art/haunts_art.h"

#include <cmath>
#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kInk = 0x101010;
constexpr int kWhite = 0xFFFFFF;

// The puppet hangs from its strings: every part is painted downward from its joint, the sprite's origin.
void paint_head(Canvas& c, const rt::SpriteInfo& s, int frame) {
  Pen pen{c.img};
  const double cx = s.width / 2.0, cy = s.yorigin + 52;
  const int trim = roster_colour(anim::Vespereen);
  pen.rod(cx, 0, cx, s.yorigin + 10, 10, kInk);  // the neck
  if (frame == 1) {
    // The back of the head: no face to see yet.
    pen.ellipse(cx, cy, 40, 46, kInk);
    pen.ellipse(cx, cy, 37, 43, scale_colour(trim, 0.3));
    for (int k = -2; k <= 2; ++k) c.line(cx + 12 * k, cy - 38, cx + 9 * k, cy + 30, kInk, 2);
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy) - 4, "away", kWhite, 1);
    return;
  }
  const bool angry = frame == 2;
  pen.ellipse(cx, cy, 40, 46, kInk);
  pen.ellipse(cx, cy, 37, 43, kWhite);
  for (int side : {-1, 1}) {
    double ex = cx + 15 * side, ey = cy - 10;
    pen.ellipse(ex, ey, 9, 7, kInk);
    pen.disc(ex, ey, angry ? 4 : 2, angry ? hex(0xff2020) : kWhite);
    c.line(ex, ey + 7, ex, ey + 30, trim, 3);             // the painted tear streaks
    pen.disc(cx + 24 * side, cy + 12, 6, hex(0xe04060));  // cheeks
  }
  if (angry)
    pen.ellipse(cx, cy + 25, 14, 9, kInk);
  else
    c.line(cx - 14, cy + 24, cx + 14, cy + 24, kInk, 3);
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy) + 36, angry ? "looked at" : "turned",
                          kWhite, 1);
}

void paint_torso(Canvas& c, const rt::SpriteInfo& s) {
  Pen pen{c.img};
  const int w = s.width, h = s.height;
  const int trim = roster_colour(anim::Vespereen);
  // The strings it hangs by, then the long striped body down to the shoulders.
  c.line(w / 2.0 - 20, 0, w / 2.0 - 20, 30, 0xC0C0C0, 1);
  c.line(w / 2.0 + 20, 0, w / 2.0 + 20, 30, 0xC0C0C0, 1);
  pen.box(w / 2.0 - 26, 10, w / 2.0 + 26, h - 30, 18, kInk);
  for (int y = 26; y < h - 40; y += 22) c.fill(w / 2 - 24, y, w / 2 + 24, y + 6, kWhite);
  pen.box(4, h - 48, w - 4, h - 2, 14, kInk);  // the shoulders, where the arms hang
  for (int k = 0; k < 3; ++k) pen.disc(w / 2.0, 40 + 50 * k, 6, trim);
  c.text_outlined_centred(w / 2, h / 2 - 4, "Vespereen", kWhite, 1);
}

void paint_arm(Canvas& c, const rt::SpriteInfo& s, int frame) {
  Pen pen{c.img};
  const double cx = s.xorigin, top = s.yorigin;
  if (frame == 0) {
    pen.rod(cx, top, cx, s.height - 8, 12, kInk);
    for (double y = top + 14; y < s.height - 12; y += 18) c.fill(cx - 5, y, cx + 5, y + 4, kWhite);
    return;
  }
  // The hand: a white three-fingered claw below the wrist.
  pen.disc(cx, top + 10, 9, kWhite);
  for (int k = -1; k <= 1; ++k) pen.rod(cx, top + 12, cx + 6 * k, top + 32, 4, kWhite);
}

void paint_cupcake(Canvas& c, const rt::SpriteInfo& s, int frame) {
  Pen pen{c.img};
  const double cx = s.width / 2.0, base = s.yorigin;
  const int trim = roster_colour(anim::ToyVimsy);
  pen.poly({{cx - 16, base - 20}, {cx + 16, base - 20}, {cx + 12, base}, {cx - 12, base}}, trim);
  for (int k = -2; k <= 2; ++k)
    c.line(cx + 6 * k, base - 19, cx + 5 * k, base - 1, scale_colour(trim, 0.6), 1);
  pen.ellipse(cx, base - 28, 19, 12, hex(0xf7a8c8));        // frosting
  pen.rod(cx, base - 48, cx, base - 38, 3, hex(0xf0f0a0));  // the candle and its flame
  pen.disc(cx, base - 50, 3, hex(0xffa020));
  for (int side : {-1, 1}) {
    double ex = cx + 8 * side, ey = base - 29;
    if (frame == 0) {
      pen.disc(ex, ey, 4.5, kWhite);
      pen.disc(ex, ey, 2, kInk);
    } else if (frame == 1) {
      c.line(ex - 4, ey, ex + 4, ey, kInk, 2);
    } else {
      c.line(ex - 3, ey - 3, ex + 3, ey + 3, kInk, 2);
      c.line(ex - 3, ey + 3, ex + 3, ey - 3, kInk, 2);
    }
  }
  c.text_outlined_centred(static_cast<int>(cx), 0, "cupcake", kWhite, 1);
}

// Its texture: the left half is the figure as it stands, the right half the figure under the light,
// washed out and torn apart.
void paint_plk(Image& img) {
  const int half = img.w / 2;
  paint_roster_figure(img, ArtBox{8, 8, half - 8, img.h - 4}, anim::PLKMOIJNBU);
  paint_roster_figure(img, ArtBox{half + 8, 8, img.w - 8, img.h - 4}, anim::PLKMOIJNBU, "lit");
  Canvas c{img};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      uint32_t p = img.at(x, y);
      if ((p >> 24) == 0) continue;
      bool lit = x >= half;
      double n = hash01(x / 4, y / 3, lit ? 7 : 3);
      if (!lit) {
        // Scan lines and the odd dead pixel: it is not all there.
        if (y % 6 == 0 || n < 0.06) img.set(x, y, px(kInk, 0.7));
      } else if (n < 0.3) {
        img.set(x, y, 0);  // torn away by the light
      } else {
        int colour = static_cast<int>(p & 0xFFFFFF);
        img.set(x, y, px(mix_colour(colour, hex(0xd8f4ff), 0.7), 1));
      }
    }
  // Bands shifted sideways on the plain half, as a broken picture jumps.
  for (int band : {60, 130, 190}) c.fill(4, band, half - 4, band + 3, roster_colour(anim::PLKMOIJNBU), 0.8);
}

}  // namespace

std::vector<Image> make_vespereen_part(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int frame) {
    if (sprite.name == "sVespereenHead")
      paint_head(c, sprite, frame);
    else if (sprite.name == "sVespereenTorso")
      paint_torso(c, sprite);
    else
      paint_arm(c, sprite, frame);
  });
}

std::vector<Image> make_cupcake(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int frame) { paint_cupcake(c, sprite, frame); });
}

std::vector<Image> make_plk_office(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int) { paint_plk(c.img); });
}

void register_haunts_art() {
  ArtBook book;
  for (const char* part : {"sVespereenHead", "sVespereenTorso", "sVespereenArm"})
    book[part] = make_vespereen_part;
  book["sCupcake"] = make_cupcake;
  book["sPKLOffice"] = make_plk_office;
  use_as_generated_art(book);
}

}  // namespace game
