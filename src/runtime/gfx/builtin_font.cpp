// The built-in font: ASCII glyphs rasterised from stb_easy_font's strokes, plus hand-drawn extras.
#include "runtime/gfx/builtin_font.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_easy_font.h>
#pragma GCC diagnostic pop

#include <array>
#include <unordered_map>
#include <vector>

#include "runtime/gfx/utf8.h"

namespace rt::gfx::builtin_font {

namespace {

// Extra glyphs drawn by hand, 8 columns by 11 rows ('#' set). Capitals fill rows 0..6, lower case 2..6.
struct Extra {
  char32_t code;
  // A row may be shorter than the cell, since its terminating zero ends it, but each of the kCellH
  // rows needs a string: the builder dereferences every one, so a row left out would be a null
  // pointer.
  const char* rows[kCellH];
};

// Table order fixes the frame numbers after the ASCII ones. U+FFFD has to stay in the table,
// because frame_for() falls back on it with at(), which throws when the key is absent.
const Extra kExtras[] = {
    {U'\u00A1', {"", "", "#", "", "#", "#", "#", "#", "#", "", ""}},
    {U'\u00BF', {"", "", "..#", "", "..#", ".#", "#", "#..#", ".##", "", ""}},
    {U'\u00E1', {"..#", ".#", ".###", "....#", ".####", "#...#", ".####", "", "", "", ""}},
    {U'\u00E9', {"..#", ".#", ".###", "#...#", "#####", "#", ".###", "", "", "", ""}},
    {U'\u00ED', {".#", "#", "", "#", "#", "#", "#", "", "", "", ""}},
    {U'\u00F3', {"..#", ".#", ".###", "#...#", "#...#", "#...#", ".###", "", "", "", ""}},
    {U'\u00FA', {"..#", ".#", "#...#", "#...#", "#...#", "#..##", ".##.#", "", "", "", ""}},
    {U'\u00F1', {".#.#", "#.#", "####", "#...#", "#...#", "#...#", "#...#", "", "", "", ""}},
    {U'\u2122', {"###.#.#", ".#..###", ".#..###", ".#..#.#", ".#..#.#", "", "", "", "", "", ""}},
    {U'\u220E', {"", "#####", "#####", "#####", "#####", "#####", "#####", "", "", "", ""}},
    {U'\u03FE', {".###", "#...#", "#", "#.#", "#", "#...#", ".###", "", "", "", ""}},
    {U'\u2160', {"###", ".#", ".#", ".#", ".#", ".#", "###", "", "", "", ""}},
    {U'\u2161', {"#####", ".#.#", ".#.#", ".#.#", ".#.#", ".#.#", "#####", "", "", "", ""}},
    {U'\u2162', {"#######", ".#.#.#", ".#.#.#", ".#.#.#", ".#.#.#", ".#.#.#", "#######", "", "", "", ""}},
    {U'\u2163', {"###...#", ".#...#", ".#...#", ".#..#", ".#.#", ".#.#", "###", "", "", "", ""}},
    {U'\u2026', {"", "", "", "", "", "", "#.#.#", "", "", "", ""}},
    {U'\uFFFD', {"####", "#..#", "#..#", "#..#", "#..#", "#..#", "####", "", "", "", ""}},
};

// Frame k is the cell starting at x = k * kCellW in the strip. The same k indexes order, left and
// width, so all of them must grow together.
struct Built {
  Image strip;
  std::u32string order;
  std::unordered_map<char32_t, int> frame_of;
  std::vector<int> left, width;  // visible columns of each frame
};

// Turns the strokes of one character into white pixels of its cell.
void raster_ascii(Image& strip, int frame, char c) {
  char text[2] = {c, 0};
  // Shared by all calls and overwritten by each; this holds up because the one-time builder is the
  // sole caller.
  static char buffer[8192];
  int quads = stb_easy_font_print(0, 0, text, nullptr, buffer, sizeof buffer);
  const float* v = reinterpret_cast<const float*>(buffer);
  for (int q = 0; q < quads; ++q) {
    const float* quad = v + q * 16;  // four vertices of x, y, z, colour
    // Vertices 0 and 2 are opposite corners of an upright rectangle, at floats 0 and 8 as each
    // vertex takes four floats.
    int x0 = static_cast<int>(quad[0]), y0 = static_cast<int>(quad[1]);
    int x1 = static_cast<int>(quad[8]), y1 = static_cast<int>(quad[9]);
    // The far edges are exclusive, and the cell test keeps a stroke from spilling into the
    // neighbouring frame.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (x >= 0 && x < kCellW && y >= 0 && y < kCellH) strip.set(frame * kCellW + x, y, rgba(0xFFFFFF));
  }
}

// Builds the font on first use and keeps it until exit. The initialiser must not call frame_for()
// or the text functions, which would re-enter it.
const Built& built() {
  static const Built b = [] {
    Built out;
    for (char32_t c = 32; c < 127; ++c) out.order.push_back(c);
    for (const Extra& e : kExtras) out.order.push_back(e.code);
    out.strip = Image(static_cast<int>(out.order.size()) * kCellW, kCellH);
    // Codes 32 to 126 give 95 frames, matching the order filled above: 'A' (65) is frame 33.
    for (int f = 0; f < 95; ++f) raster_ascii(out.strip, f, static_cast<char>(32 + f));
    int f = 95;
    for (const Extra& e : kExtras) {
      for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW && e.rows[y][x]; ++x)
          if (e.rows[y][x] == '#') out.strip.set(f * kCellW + x, y, rgba(0xFFFFFF));
      ++f;
    }
    // Measures the inked columns so that text is spaced proportionally. U+00ED has ink in columns
    // 0 and 1, giving left 0 and width 2.
    for (size_t k = 0; k < out.order.size(); ++k) {
      out.frame_of[out.order[k]] = static_cast<int>(k);
      int lo = kCellW, hi = -1;
      for (int x = 0; x < kCellW; ++x)
        for (int y = 0; y < kCellH; ++y)
          if (pixel_alpha(out.strip.at(static_cast<int>(k) * kCellW + x, y))) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
          }
      // Without ink lo is still kCellW, so the left edge is set to 0.
      out.left.push_back(hi < 0 ? 0 : lo);
      out.width.push_back(hi < 0 ? 3 : hi - lo + 1);  // the space is 3 pixels wide
    }
    return out;
  }();
  return b;
}

// Aliases are resolved before the lookup, so a tab yields the frame of the space; a character
// still not found gets the U+FFFD box.
int frame_for(char32_t c) {
  const Built& b = built();
  auto it = b.frame_of.find(alias(c));
  if (it != b.frame_of.end()) return it->second;
  return b.frame_of.at(U'\uFFFD');
}

}  // namespace

const Image& glyph_strip() {
  return built().strip;
}
// A character's position here is its frame in glyph_strip(). Aliased characters are not listed and
// must go through alias() first.
const std::u32string& glyph_order() {
  return built().order;
}

// Each replacement has to be a character of the strip, or frame_for() would show the U+FFFD box
// instead.
char32_t alias(char32_t c) {
  switch (c) {
    case U'\u2018':
    case U'\u2019':
      return U'\'';
    case U'\u201C':
    case U'\u201D':
      return U'"';
    case U'\u2013':
    case U'\u2014':
      return U'-';
    case U'\u00A0':
      return U' ';
    case U'\t':
      return U' ';
    default:
      return c;
  }
}

// Adds the inked widths plus one column between neighbours, then scales. U+00A1, space, U+00A1
// gives 1 + 3 + 1 + 2 gaps = 7, or 14 at scale 2.
int text_width(std::string_view utf8, int scale) {
  const Built& b = built();
  int w = 0;
  std::u32string s = utf8_decode(utf8);
  for (size_t k = 0; k < s.size(); ++k) {
    w += b.width[frame_for(s[k])];
    if (k + 1 < s.size()) w += 1;
  }
  return w * scale;
}

// Height of a single line; nothing here breaks text at a newline.
int text_height(int scale) {
  return kCellH * scale;
}

// x, y is the top left of the first glyph's cell. Blank columns left of the ink are skipped, so
// the advance agrees with text_width(), and clear pixels leave the image untouched.
void draw_text(Image& img, int x, int y, std::string_view utf8, uint32_t colour, int scale) {
  const Built& b = built();
  int pen = x;
  for (char32_t c : utf8_decode(utf8)) {
    int f = frame_for(c);
    for (int gy = 0; gy < kCellH; ++gy)
      for (int gx = 0; gx < b.width[f]; ++gx)
        if (pixel_alpha(b.strip.at(f * kCellW + b.left[f] + gx, gy)))
          img.fill_rect(pen + gx * scale, y + gy * scale, scale, scale, colour);
    pen += (b.width[f] + 1) * scale;
  }
}

// Stamps the text in the outline colour at the eight surrounding offsets, so the result reaches
// scale pixels beyond the plain text on every side.
void draw_text_outlined(Image& img, int x, int y, std::string_view utf8, uint32_t colour, uint32_t outline,
                        int scale) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) draw_text(img, x + dx * scale, y + dy * scale, utf8, outline, scale);
  // Drawn last, as the shifted copies also cover the inside of the letters.
  draw_text(img, x, y, utf8, colour, scale);
}

}  // namespace rt::gfx::builtin_font
