// The door attackers' placeholder pictures.
#include "roster/door_attackers/art/door_attacker_art.h"

#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kInk = 0x101010;
constexpr int kWhite = 0xFFFFFF;

int colour_of(int id) {
  const AnimatronicRow* row = animatronic_row(id);
  return row ? row->colour : 0x808080;
}

// The walker's parts face the way they walk (+x); the rig mirrors them for a walk to the left. Each is
// painted around its joint, the sprite's origin.
void paint_part(Canvas& c, const rt::SpriteInfo& s) {
  int body = colour_of(anim::WitheredTobbin);
  int rim = scale_colour(body, 0.35);
  Pen pen{c.img};
  const std::string& n = s.name;
  int w = s.width, h = s.height;
  if (n == "sWitheredTobbin_Torso") {
    pen.box(10, 22, w - 10, h - 4, 12, rim);  // neck to hips
    pen.box(12, 24, w - 12, h - 6, 10, body);
    pen.rod(w / 2.0, 4, w / 2.0, 26, 10, rim);  // the neck, up to the head's joint
    for (int y = 44; y < h - 14; y += 12) c.line(18, y, w - 18, y, rim, 2);  // torn ribs
  } else if (n == "sWitheredTobbin_Head") {
    // The name above the ears, where the window shows it; the head below it, down to the neck joint.
    c.text_outlined_centred(w / 2, 0, "Withered", kWhite, 1);
    c.text_outlined_centred(w / 2, 10, "Tobbin", kWhite, 1);
    const double top = 22;
    pen.disc(14, top + 9, 8, rim);  // ears
    pen.disc(40, top + 7, 8, rim);
    pen.ellipse(w / 2.0, top + 28, 25, 18, rim);
    pen.ellipse(w / 2.0, top + 28, 23, 16, body);
    pen.ellipse(w / 2.0 + 14, top + 34, 11, 8, scale_colour(body, 0.8));  // the snout, toward the walk
    pen.disc(w / 2.0 + 6, top + 22, 6, kInk);                             // an empty eye socket and a glint
    pen.disc(w / 2.0 + 7, top + 22, 1.8, kWhite);
    pen.disc(w / 2.0 - 8, top + 21, 5, kInk);
  } else if (n == "sWitheredTobbin_Jaw") {
    pen.box(4, 0, w - 2, h - 2, 6, rim);
    pen.box(6, 1, w - 4, h - 4, 5, scale_colour(body, 0.8));
    for (int x = 12; x < w - 6; x += 6) c.fill(x, 1, x + 2, 5, kWhite);  // teeth
  } else {
    // An arm reaching ahead from the shoulder, the back one in shadow.
    bool back = n == "sWitheredTobbin_ArmBack";
    int colour = back ? scale_colour(body, 0.7) : body;
    double y = s.yorigin;
    pen.rod(s.xorigin, y, w - 14, y, 14, rim);
    pen.rod(s.xorigin, y, w - 14, y, 10, colour);
    pen.disc(w - 9, y + 2, 8, rim);  // the hand
    pen.disc(w - 9, y + 2, 6, colour);
  }
}

// Zib-Zib, the hand puppet, on the figure's raised hand (or the empty hand where it should be).
void paint_puppet(Image& img, const ArtBox& figure, bool present) {
  Canvas c{img};
  Pen pen{img};
  double cx = (figure.x0 + figure.x1) / 2.0 + (figure.x1 - figure.x0) * 0.55, cy = figure.y0 + 150;
  if (present) {
    int purple = hex(0x9a4fd0);
    pen.ellipse(cx, cy, 20, 24, scale_colour(purple, 0.4));
    pen.ellipse(cx, cy, 18, 22, purple);
    pen.disc(cx - 7, cy - 8, 5, kWhite);
    pen.disc(cx + 7, cy - 8, 5, kWhite);
    pen.disc(cx - 7, cy - 7, 2, kInk);
    pen.disc(cx + 7, cy - 7, 2, kInk);
    pen.poly({{cx - 6, cy + 2}, {cx + 6, cy + 2}, {cx, cy + 12}}, hex(0xf0b030));  // the beak
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy) - 40, "Zib-Zib", kWhite, 2);
  } else {
    pen.ring(cx, cy, 20, 2, kWhite, 0.6);
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy) - 8, "?", kWhite, 2);
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy) - 44, "no puppet", kWhite, 2);
  }
}

// The cutout stands in the lower right corner of the camera picture, its sprite's origin. The hour's and
// the quarter's digits are on the board, the hour right-aligned to its middle.
constexpr int kBoardX0 = 2, kBoardY0 = 140, kBoardX1 = 168, kBoardY1 = 222, kBoardMid = 85;
constexpr int kDigitScale = 4;

void paint_cutout(Canvas& c, const rt::SpriteInfo& s, int frame) {
  int digits_y = kBoardY0 + 36;
  if (frame == 0) {
    ArtBox figure{20, 10, 150, 288};
    paint_roster_figure(c.img, figure, anim::JollockSkarvo);
    Pen pen{c.img};
    pen.box(kBoardX0 - 3, kBoardY0 - 3, kBoardX1 + 3, kBoardY1 + 3, 6, hex(0x6b4a2a));  // cardboard
    pen.box(kBoardX0, kBoardY0, kBoardX1, kBoardY1, 4, hex(0xf4ecd0));
    c.text_centred((kBoardX0 + kBoardX1) / 2, kBoardY0 + 8, "SHOWTIME", hex(0xb02020), 2);
    return;
  }
  const std::vector<std::string>& captions = s.captions;
  std::string text = frame < static_cast<int>(captions.size()) ? captions[static_cast<size_t>(frame)] : "";
  if (frame < 5) {
    c.text(kBoardMid, digits_y, text, kInk, kDigitScale);
  } else {
    int width = rt::gfx::builtin_font::text_width(text, kDigitScale);
    c.text(kBoardMid - width, digits_y, text, kInk, kDigitScale);
  }
}

}  // namespace

std::vector<Image> make_withered_tobbin_part(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int) { paint_part(c, sprite); });
}

std::vector<Image> make_jollock_tobbin_hall(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int frame) {
    bool right = frame >= 2, puppet = frame % 2 == 0;
    ArtBox figure = right ? ArtBox{230, 60, 330, 296} : ArtBox{70, 60, 170, 296};
    paint_roster_figure(c.img, figure, anim::JollockTobbin, right ? "right hall" : "left hall");
    paint_puppet(c.img, figure, puppet);
  });
}

std::vector<Image> make_jollock_skarvo_cutout(const rt::SpriteInfo& sprite) {
  return paint_frames(sprite, [&](Canvas& c, int frame) { paint_cutout(c, sprite, frame); });
}

void register_door_attacker_art() {
  ArtBook book;
  for (const char* part : {"sWitheredTobbin_ArmFront", "sWitheredTobbin_Head", "sWitheredTobbin_Jaw",
                           "sWitheredTobbin_Torso", "sWitheredTobbin_ArmBack"})
    book[part] = make_withered_tobbin_part;
  book["sJollockTobbin"] = make_jollock_tobbin_hall;
  book["sJollockSkarvoCutout"] = make_jollock_skarvo_cutout;
  use_as_generated_art(book);
}

}  // namespace game
