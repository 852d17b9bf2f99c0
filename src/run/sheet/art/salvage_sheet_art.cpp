// Placeholder salvage sheet: a sheet of pale paper with a dark rim, a stamped heading, the rules that the
// labels and values sit on and, on the stats form, the box the check mark lands in; the check mark a
// thick tick; the font the built-in pixel face inked in the darkest colour.
#include "run/sheet/art/salvage_sheet_art.h"

#include <string>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;
using namespace base_shade;

// The rows the sheet writes on (their tops), and where a written line's foot falls below its top.
constexpr int kFoot = 11;
constexpr int kStatsRows[] = {74, 98, 122, 194};
constexpr int kLeft = 47, kRight = 304;

void paper(Canvas& c, const std::string& heading) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, kLightest);
  // A little grain so that the paper is not a flat card.
  for (int i = 0; i < 260; ++i) {
    const int gx = static_cast<int>(hash01(i, 1, 41) * (w - 8)) + 4,
              gy = static_cast<int>(hash01(i, 2, 41) * (h - 8)) + 4;
    c.put(gx, gy, kLight);
  }
  c.outline(0, 0, w - 1, h - 1, kDarkest);
  c.outline(3, 3, w - 4, h - 4, kDark);
  c.fill(16, 20, 200, 46, kDark);
  c.text(24, 27, heading, kLightest, 2);
  c.fill(16, 52, w - 17, 53, kDarkest);
}

void rule(Canvas& c, int top, int from, int to) {
  c.fill(from, top + kFoot + 2, to, top + kFoot + 2, kLight);
}

void stats_form(Canvas& c) {
  paper(c, "SALVAGE");
  for (int top : kStatsRows) rule(c, top, kLeft, kRight);
  // The defense type may take three lines.
  rule(c, kStatsRows[2] + 16, kLeft + 120, kRight);
  rule(c, kStatsRows[2] + 32, kLeft + 120, kRight);
  rule(c, 210, kLeft + 120, kRight);
  // The box for the check of an animatronic the records hold.
  c.outline(244, 6, 290, 44, kDarkest);
  c.outline(245, 7, 289, 43, kDark);
  c.text(216, 33, "ON", kDark);
  c.text(208, 44, "FILE", kDark);
  // A stamp in the corner.
  c.ring(60, 300, 28, 3, kLight);
  c.text(38, 296, "CHECKED", kLight);
}

void description_form(Canvas& c) {
  paper(c, "DETAILS");
  rule(c, kStatsRows[0], kLeft, kRight);
  for (int top = 106; top < 330; top += 16) rule(c, top, kLeft, kLeft + 256);
  c.fill(kLeft - 4, 340, kRight, 341, kDark);
}

void check(Canvas& c) {
  c.line(6, 16, 15, 26, kDarkest, 5);
  c.line(15, 26, 34, 4, kDarkest, 5);
  c.line(7, 16, 15, 24, kDark, 2);
}

// The strip's characters, one a frame, as UTF-8.
std::vector<std::string> glyphs() {
  std::vector<std::string> g;
  for (char ch = '!'; ch <= '~'; ++ch) g.emplace_back(1, ch);
  g.emplace_back(" ");
  for (const char* s : {"\u00A1", "\u00BF", "\u00E1", "\u00E9", "\u00ED", "\u00F3", "\u00FA", "\u2122"})
    g.emplace_back(s);
  return g;
}

}  // namespace

void register_salvage_sheet_art() {
  use_as_generated_art({
      {"sSalvageSheet",
       [](const rt::SpriteInfo& info) {
         return paint_frames(info, [](Canvas& c, int frame) {
           if (frame == 0)
             stats_form(c);
           else
             description_form(c);
         });
       }},
      {"sSalvageSheet_Check",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int) { check(c); }); }},
      {"sSalvageSheet_Font",
       [](const rt::SpriteInfo& info) {
         static const std::vector<std::string> g = glyphs();
         return paint_frames(info, [](Canvas& c, int frame) {
           if (frame < static_cast<int>(g.size())) c.text(0, 1, g[static_cast<size_t>(frame)], kDarkest);
         });
       }},
  });
}

}  // namespace game
