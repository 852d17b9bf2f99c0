// The concept-art placeholders, painted with the raster kit.
#include "extras/art/concept_art_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "extras/conceptart/concept_art_table.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// Sheet colours by the group (the part of the row text before " - "), so a group reads as one.
int group_colour(const std::string& name) {
  static constexpr int kPalette[] = {0xE8DCC0, 0xC8D8E8, 0xD8E8C8, 0xE8C8D0, 0xD0C8E8, 0xE8E0A8,
                                     0xC0E0E0, 0xE0C8B0, 0xD8D8D8, 0xF0D0E8, 0xB8D0B0, 0xE0B8B8};
  const std::string group = name.substr(0, name.find(" - "));
  uint32_t h = 2166136261u;
  for (char c : group) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return kPalette[h % std::size(kPalette)];
}

void paint_piece(Canvas& c, int frame, int frames, int number, const std::string& name) {
  const int w = c.img.w, h = c.img.h;
  const int paper = group_colour(name);
  c.vgrad(0, 0, w - 1, h - 1, hex(paper), hex(scale_colour(paper, 0.8)), 0.05, number);
  c.rim(0, 0, w - 1, h - 1, hex(0x504030), hex(0x504030), 3);
  // A few loose sketch strokes, different for every piece.
  Pen p{c.img};
  for (int i = 0; i < 7; ++i) {
    const double x0 = w * hash01(number, i, 1), y0 = h * hash01(number, i, 2);
    const double x1 = w * hash01(number, i, 3), y1 = h * hash01(number, i, 4);
    p.trace(x0, y0, x1, y1, hex(0x806850), 0.5, 2);
  }
  p.ellipse(w / 2.0, h * 0.42, w * 0.18, h * 0.2, hex(scale_colour(paper, 0.6)), 0.7);
  if (frames > 1) {
    // The marker goes once round the sheet over the frames.
    const double a = 6.283185307179586 * frame / frames;
    p.disc(w / 2.0 + w * 0.3 * std::cos(a), h * 0.42 + h * 0.25 * std::sin(a), std::min(w, h) * 0.06,
           hex(0xD02020));
  }
  // Labels that stay readable once the sheet is fitted into the 404 x 344 box.
  const int scale = std::max(1, std::min(w / 200, h / 150));
  const int line = 12 * scale;
  std::string label = "#";
  label += std::to_string(number);
  c.text_outlined_centred(w / 2, h / 2 + line, label, hex(0xFFFFFF), 2 * scale);
  c.text_outlined_centred(w / 2, h / 2 + 3 * line, name, hex(0xFFFFF0), scale);
  std::string size = std::to_string(w) + " x " + std::to_string(h);
  if (frames > 1) size += "  frame " + std::to_string(frame + 1) + "/" + std::to_string(frames);
  c.text_outlined_centred(w / 2, h - 16 - line, size, hex(0xFFFFFF), scale);
}

}  // namespace

void register_concept_art_art() {
  ArtBook book;
  const auto& pieces = concept_art_pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const std::string name = pieces[i].name;
    book[pieces[i].image] = [number, name](const rt::SpriteInfo& info) {
      return paint_frames(info,
                          [&](Canvas& c, int frame) { paint_piece(c, frame, info.frames, number, name); });
    };
  }
  use_as_generated_art(book);
}

}  // namespace game
