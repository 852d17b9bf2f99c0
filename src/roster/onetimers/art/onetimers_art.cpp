// The one-timers' and the summoner's pictures, painted with the raster kit at the manifest's sizes: the
// duel's paddles and ball in Coffee's colour, a pick window barred in Hexlark's colour with the countdown's
// slot, a question-mark tile, and the rig's body, spinning head, arms and antennas as labelled shapes.
#include "roster/onetimers/art/onetimers_art.h"

#include <cmath>
#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

// The duel's pieces, by frame pair: the guard's paddle (its face where the ball is returned, x 54), the
// ball (centred at (32, 48)), the opponent's paddle (its face at x 10). The odd frame of a pair is the
// same piece a shade lighter: the pieces blink every half second.
void paint_duel_piece(Canvas& c, int frame) {
  const int coffee = animatronic_colour(anim::Coffee);
  const double shade = frame % 2 == 0 ? 1.0 : 1.25;
  const int body = scale_colour(coffee, shade), rim = scale_colour(coffee, 0.4);
  Pen pen{c.img};
  switch (frame / 2) {
    case 0:
      pen.box(42, 2, 55, 94, 4, rim);
      pen.box(44, 4, 53, 92, 3, hex(0xF2F2F2));
      c.text_outlined(6, 44, "YOU", hex(0xFFFFFF), hex(0x000000));
      break;
    case 1:
      pen.disc(32, 48, 11, rim);
      pen.disc(32, 48, 9.5, body);
      pen.disc(29, 45, 3, scale_colour(body, 1.5));
      break;
    default:
      pen.box(9, 2, 23, 94, 4, rim);
      pen.box(11, 4, 21, 92, 3, body);
      pen.ellipse(13, 8, 2.5, 7, rim);  // the opponent's ears over its paddle
      pen.ellipse(19, 8, 2.5, 7, rim);
      c.text_outlined(28, 44, "COFFEE", scale_colour(body, 1.4), hex(0x000000));
      break;
  }
}

// A grid of thin lines over a paddle's cell (the ball's frames stay clear).
void paint_duel_grid(Canvas& c, int frame) {
  if (frame / 2 == 1) return;
  const int x0 = frame / 2 == 0 ? 38 : 5, x1 = x0 + 22;
  const int colour = frame % 2 == 0 ? hex(0x9AE6FF) : hex(0xC8F2FF);
  for (int y = 0; y < 96; y += 6) c.fill(x0, y, x1, y, colour, 0.8);
  for (int x = x0; x <= x1; x += 6) c.fill(x, 0, x, 95, colour, 0.8);
}

// The pick window: a grey panel with a title bar in Hexlark's colour, a sunken field behind the tiles and
// the countdown bar's slot along the bottom.
Image menu(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int w = s.width, h = s.height;
  const int colour = animatronic_colour(anim::Hexlark);
  c.fill(0, 0, w - 1, h - 1, hex(0xC0C0C0));
  c.rim(0, 0, w - 1, h - 1, hex(0xFFFFFF), hex(0x404040), 2);
  c.vgrad(3, 3, w - 4, 18, scale_colour(colour, 0.9), scale_colour(colour, 0.45));
  c.text_outlined(8, 7, "HEXLARK", hex(0xFFFFFF), hex(0x000000));
  c.rim(50, 44, w - 51, 99, hex(0x808080), hex(0xFFFFFF), 1);
  c.fill(6, 126, w - 7, 135, hex(0xE8E8E8));
  c.rim(6, 126, w - 7, 135, hex(0x808080), hex(0xFFFFFF), 1);
  return img;
}

// The mystery tile: a question mark on Hexlark's colour; frame 1 the same greyed (not selected).
std::vector<Image> mystery(const rt::SpriteInfo& s) {
  std::vector<Image> out;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    Pen pen{img};
    const int colour = f == 0 ? animatronic_colour(anim::Hexlark) : hex(0x6A6A6A);
    pen.disc(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 4, scale_colour(colour, 0.45));
    pen.disc(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 6, colour);
    c.text_outlined_centred(s.width / 2, s.height / 2 - 10, "?", hex(0xFFFFFF), 3);
    out.push_back(img);
  }
  return out;
}

ArtBox whole(const rt::SpriteInfo& s, int inset = 0) {
  return {inset, inset, s.width - 1 - inset, s.height - 1 - inset};
}

Image body(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  paint_roster_shape(img, whole(s), anim::Hexlark, "Hexlark body");
  return img;
}

// The head: a round face with two eyes; the spinning frames add motion arcs, turned a little apart.
std::vector<Image> head(const rt::SpriteInfo& s) {
  std::vector<Image> out;
  const int colour = animatronic_colour(anim::Hexlark);
  const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 6;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    Pen pen{img};
    pen.disc(cx, cy, r + 2, scale_colour(colour, 0.35));
    pen.disc(cx, cy, r, colour);
    for (double side : {-1.0, 1.0}) {
      pen.disc(cx + side * r * 0.38, cy - r * 0.2, r * 0.17, hex(0xFFFFFF));
      pen.disc(cx + side * r * 0.38, cy - r * 0.2, r * 0.08, hex(0x101010));
    }
    if (f > 0)
      for (int k = 0; k < 3; ++k) {
        const double a = (f * 40 + k * 120) * M_PI / 180;
        pen.rod(cx + std::cos(a) * (r - 4), cy + std::sin(a) * (r - 4), cx + std::cos(a + 0.6) * (r - 4),
                cy + std::sin(a + 0.6) * (r - 4), 3, hex(0xFFFFFF));
      }
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy + r * 0.25), "Hexlark head",
                            hex(0xFFFFFF));
    out.push_back(img);
  }
  return out;
}

Image arm(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  paint_roster_shape(img, whole(s, 2), anim::Hexlark, "arm");
  return img;
}

Image antenna(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen pen{img};
  const int colour = animatronic_colour(anim::Hexlark);
  const double cx = s.width / 2.0;
  pen.rod(cx, s.height - 6, cx, 14, 5, scale_colour(colour, 0.4));
  pen.disc(cx, 12, 10, scale_colour(colour, 0.4));
  pen.disc(cx, 12, 8, scale_colour(colour, 1.3));
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sCoffee", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_duel_piece); }},
      {"sCoffeeGrid", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_duel_grid); }},
      {"sHexlarkMenu", one_picture(menu)},
      {"sMysteryTile", mystery},
      {"sHexlark_Body", one_picture(body)},
      {"sHexlark_Head", head},
      {"sHexlark_Arm", one_picture(arm)},
      {"sHexlark_Antenna", one_picture(antenna)},
  };
  return m;
}

}  // namespace

std::vector<Image> make_onetimers_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_onetimers_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
