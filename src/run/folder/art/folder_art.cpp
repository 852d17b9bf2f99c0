// The folder in manila card, its front marked CONFIDENTIAL with a typed label and a tab, its insides
// plain with a pocket; the papers: a ruled log sheet in pale blue, the letter on cream paper under a
// letterhead, and three photographs clipped to paper, each with a note on its back. Every picture folds
// about its left edge; a back side shows turned over about the spine, so it is painted mirrored here
// and reads the right way round when the folder shows it.
#include "run/folder/art/folder_art.h"

#include <array>
#include <vector>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;
using rt::gfx::Image;

constexpr int kManila = 0xD8B878, kManilaDark = 0x9C7C40, kManilaInside = 0xE6CC94;
constexpr int kPaper = 0xF8F8F4, kRule = 0xC0CCE0, kCream = 0xF4ECD8, kInk = 0x202020, kRed = 0xB02020;

// A side as the reader sees it: back sides are painted mirrored so that they read once turned.
std::vector<Image> sides(const rt::SpriteInfo& s, bool (*is_back)(int), void (*paint)(Canvas&, int)) {
  std::vector<Image> out = paint_frames(s, paint);
  for (size_t f = 0; f < out.size(); ++f)
    if (is_back(static_cast<int>(f))) out[f] = mirrored(out[f]);
  return out;
}

// Covers: 0 the front cover's inside, 1 the back cover's inside, 2 the front cover, 3 the back's outside.
void cover(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  const bool outside = frame >= 2;
  c.fill(0, 0, w - 1, h - 1, hex(outside ? kManila : kManilaInside));
  c.outline(0, 0, w - 1, h - 1, hex(kManilaDark));
  c.fill(0, 0, 3, h - 1, hex(kManilaDark));  // the fold at the spine
  if (frame == 2) {
    c.fill(w - 8, 40, w - 1, 110, hex(kManila));  // the tab
    c.fill(60, 90, 240, 140, hex(kPaper));
    c.outline(60, 90, 240, 140, hex(kInk));
    c.text_centred(150, 100, "T. FILES", hex(kInk), 2);
    c.text_centred(150, 124, "1979 - 1990", hex(kInk), 1);
    c.text_centred(150, 210, "CONFIDENTIAL", hex(kRed), 2);
    c.outline(50, 200, 250, 232, hex(kRed));
  } else if (!outside) {
    c.fill(10, 250, w - 10, h - 10, hex(kManila));  // a pocket
    c.outline(10, 250, w - 10, h - 10, hex(kManilaDark));
  }
}
bool cover_back(int frame) {
  return frame == 0 || frame == 3;
}

// A photograph of a scene by number, clipped to the paper.
void photograph(Canvas& c, int n) {
  c.fill(40, 40, 260, 220, hex(0x302820));
  Pen p{c.img};
  switch (n) {
    case 0:  // the bear on the stage
      c.fill(40, 170, 260, 220, hex(0x584030));
      p.ellipse(150, 140, 40, 46, hex(0x7a5230));
      p.disc(150, 86, 30, hex(0x7a5230));
      p.disc(126, 62, 10, hex(0x7a5230));
      p.disc(174, 62, 10, hex(0x7a5230));
      p.disc(140, 84, 4, hex(0xF0F0F0));
      p.disc(160, 84, 4, hex(0xF0F0F0));
      break;
    case 1:  // the workshop bench with a mask on it
      c.fill(40, 160, 260, 180, hex(0x6a5038));
      p.ellipse(150, 130, 34, 28, hex(0xE0D8C0));
      p.disc(138, 126, 6, hex(0x101010));
      p.disc(162, 126, 6, hex(0x101010));
      break;
    default:  // the office door at night, two eyes in the dark
      c.fill(110, 60, 190, 220, hex(0x101010));
      p.disc(138, 120, 5, hex(0xF0F0C0));
      p.disc(162, 120, 5, hex(0xF0F0C0));
      break;
  }
  c.outline(40, 40, 260, 220, hex(0xF0F0F0));
  c.fill(136, 30, 164, 46, hex(0x909090));  // the clip
}

// Papers: 0 a ruled log sheet (both sides of a log leaf), 1 the letter, 2 to 7 three photographs front and
// back.
void paper(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, hex(frame == 1 ? kCream : kPaper));
  c.outline(0, 0, w - 1, h - 1, hex(0xA0A0A0));
  if (frame == 0) {
    for (int y = 45 + 18; y < h - 10; y += 24) c.fill(20, y, w - 12, y, hex(kRule));
    // Both sides of a log leaf show this sheet, the back one turned over: nothing on it reads one way.
    c.fill(20, 30, w - 12, 30, hex(0xE0A0A0));
  } else if (frame == 1) {
    c.text(15, 8, "TECHNICAL DEPARTMENT - FILE COPY", hex(0x806040));
    c.fill(15, 20, w - 15, 20, hex(0x806040));
  } else if (frame % 2 == 0) {
    photograph(c, (frame - 2) / 2);
    const std::array<const char*, 3> captions = {"STAGE, OPENING NIGHT", "THE WORKSHOP", "OFFICE DOOR, 3 AM"};
    c.text_centred(150, 240, captions[static_cast<size_t>((frame - 2) / 2)], hex(kInk), 1);
  } else {
    const std::array<const char*, 3> notes = {"HE WAS NEVER SWITCHED OFF", "WHOSE FACE IS THIS?",
                                              "DON'T OPEN IT"};
    c.text_centred(150, 150, notes[static_cast<size_t>((frame - 3) / 2)], hex(kRed), 1);
  }
}
bool paper_back(int frame) {
  return frame >= 3 && frame % 2 == 1;
}

}  // namespace

void register_folder_art() {
  use_as_generated_art({
      {"sTillwick_Folder", [](const rt::SpriteInfo& s) { return sides(s, cover_back, cover); }},
      {"sTillwick_Paper", [](const rt::SpriteInfo& s) { return sides(s, paper_back, paper); }},
  });
}

}  // namespace game
