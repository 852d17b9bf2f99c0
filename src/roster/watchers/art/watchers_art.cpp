// Skrindle's sticky note, Nightmare BB's body, jaw and eye, Rufflin's shock picture and Fizzlewick's
// sheet, painted with the raster kit in the owners' colours.
#include "roster/watchers/art/watchers_art.h"

#include "foundation/animatronic_ids.h"
#include "office/monitor/monitor.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kNoteIdle = 11;

// A paper note in Skrindle's colour, its corner turned up, with the camera it names.
std::vector<Image> sticky_note(const rt::SpriteInfo& s) {
  const int colour = animatronic_colour(anim::Skrindle);
  const int paper = mix_colour(colour, 0xFFFFFF, 0.55);
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = c.img.w, h = c.img.h;
    c.rect(1, 1, w - 2, h - 2, paper);
    c.outline(1, 1, w - 2, h - 2, scale_colour(colour, 0.5));
    c.triangle(w - 10, h - 2, w - 2, h - 10, w - 2, h - 2, scale_colour(paper, 0.8));
    if (f == kNoteIdle) {
      // The idle note: a scribble where a camera would be.
      for (int i = 0; i < 3; ++i) c.line(8, 12 + 8 * i, w - 10, 14 + 8 * i, scale_colour(colour, 0.45), 1);
      return;
    }
    std::string text = sticky_note_text(f);
    if (text.empty()) return;
    c.text_centred(w / 2, (h - rt::gfx::builtin_font::text_height(1)) / 2, text, 0x202020, 1);
  });
}

// Body (frame 0) and jaw (frame 1): the jaw a wide owner-coloured shape that hangs under the body.
std::vector<Image> nightmare_bb(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  Image body(s.width, s.height, 0);
  paint_roster_figure(body, {20, 0, s.width - 21, s.height - 1}, anim::NightmareBB, "punch it!");
  frames.push_back(std::move(body));
  Image jaw(s.width, s.height, 0);
  paint_roster_shape(jaw, {10, s.height - 70, s.width - 11, s.height - 20}, anim::NightmareBB,
                     "Nightmare BB jaw");
  frames.push_back(std::move(jaw));
  return frames;
}

std::vector<Image> nightmare_bb_eye(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    Pen pen{c.img};
    double r = c.img.w / 2.0;
    pen.disc(r, r, r - 1, 0x1010A0);
    pen.disc(r, r, r / 2, 0x40E0FF);
    pen.disc(r, r, r / 5, 0xFFFFFF);
  });
}

// The dog (frame 0), the dark layer that trails it (1) and the shock's glow (2).
std::vector<Image> rufflin(const rt::SpriteInfo& s) {
  const int colour = animatronic_colour(anim::Rufflin);
  std::vector<Image> frames;
  Image dog(s.width, s.height, 0);
  paint_roster_figure(dog, {40, 10, s.width - 41, s.height - 11}, anim::Rufflin, "shocked!");
  frames.push_back(std::move(dog));
  Image layer(s.width, s.height, 0);
  Pen{layer}.ellipse(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 8, s.height / 2.0 - 30,
                     scale_colour(colour, 0.3), 0.8);
  frames.push_back(std::move(layer));
  Image glow(s.width, s.height, 0);
  Pen pen{glow};
  for (int i = 0; i < 4; ++i)
    pen.ring(s.width / 2.0, s.height / 2.0, s.width / 2.0 - 4 - 14 * i, 5, 0xFFFF80, 0.8);
  Canvas c{glow};
  for (int i = 0; i < 6; ++i) {
    double a = 60.0 * i;
    double x0 = s.width / 2.0 + rt::lengthdir_x(40, a), y0 = s.height / 2.0 + rt::lengthdir_y(40, a);
    double x1 = s.width / 2.0 + rt::lengthdir_x(110, a + 15),
           y1 = s.height / 2.0 + rt::lengthdir_y(110, a + 15);
    c.line(x0, y0, x1, y1, 0xFFFFFF, 3, 0.9);
  }
  frames.push_back(std::move(glow));
  return frames;
}

// Where Fizzlewick stands on each of its cameras (figure frames 1 to 4 on camera 1, 5 to 8 there).
constexpr ArtBox kFizzlewickBoxes[] = {
    {150, 60, 250, 290}, {80, 70, 180, 280}, {230, 60, 330, 280}, {40, 60, 140, 280}, {250, 50, 350, 280}};
constexpr int kForegroundCams[] = {2, 3, 7, 8};

// The foreground of a camera over the figure: a dining table, the cove's curtains, an arcade cabinet,
// a heap of parts; dark, so the figure shows where it is not covered.
void paint_foreground(Canvas& c, int cam) {
  const int dark = 0x303038, rim = 0x50505C;
  switch (cam) {
    case 2:
      c.rect(0, 220, 399, 299, dark);
      c.rect(0, 214, 399, 222, rim);
      break;
    case 3:
      c.rect(0, 0, 110, 299, 0x20208A);
      c.rect(290, 0, 399, 299, 0x20208A);
      for (int x = 10; x < 110; x += 20) c.line(x, 0, x, 299, 0x151560, 3);
      for (int x = 300; x < 400; x += 20) c.line(x, 0, x, 299, 0x151560, 3);
      break;
    case 7:
      c.rect(0, 150, 90, 299, dark);
      c.rect(10, 165, 80, 215, 0x402020);
      c.outline(0, 150, 90, 299, rim);
      break;
    case 8:
      c.rect(200, 230, 399, 299, dark);
      for (int i = 0; i < 5; ++i) c.disc(230 + 38 * i, 232, 18, rim);
      break;
  }
  c.text(6, 286, camera_table_name(cam) + " foreground", 0xA0A0A0, 1);
}

std::vector<Image> fizzlewick(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height, 0);
    if (f <= 8) {
      // On camera 1 (frames 0 to 4) it stands at the stage's left; on a target camera where that one's
      // foreground half hides it.
      ArtBox box = f <= 4 ? kFizzlewickBoxes[0] : kFizzlewickBoxes[f - 4];
      paint_roster_figure(img, box, anim::Fizzlewick, fizzlewick_caption(f));
    } else if (f - 9 < 4) {
      Canvas c{img};
      paint_foreground(c, kForegroundCams[f - 9]);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

}  // namespace

std::string sticky_note_text(int frame) {
  return frame >= 1 && frame <= kCameraCount ? "CAM " + std::to_string(frame) : "";
}

std::string fizzlewick_caption(int frame) {
  if (frame == 0) return "waiting";
  if (frame < 1 || frame > 8) return "";
  int cam = kForegroundCams[(frame - 1) % 4];
  return (frame <= 4 ? "going to CAM " : "on CAM ") + std::to_string(cam);
}

const ArtBook& watchers_art() {
  static const ArtBook book = {{"sSkrindleStickyNote", sticky_note},
                               {"sCameras_NightmareBB", nightmare_bb},
                               {"sCameras_NightmareBBEye", nightmare_bb_eye},
                               {"sRufflin", rufflin},
                               {"sFizzlewick", fizzlewick}};
  return book;
}

void register_watchers_art() {
  use_as_generated_art(watchers_art());
}

}  // namespace game
