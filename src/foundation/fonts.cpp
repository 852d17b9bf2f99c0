// The sprite fonts and the pixel art of their glyph strips. The two interface faces and the handheld face
// are bitmaps drawn here pixel by pixel; the hand-lettered face is drawn from pen strokes with a round
// brush, a slight lean and a little wobble, so that no two letters are quite regular.
#include "foundation/fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/utf8.h"
#include "runtime/reflect.h"

namespace global {

int FontW97Black = rt::kBuiltinFont;
int FontW97White = rt::kBuiltinFont;
int FontHanddrawn = rt::kBuiltinFont;
int FontGameboy = rt::kBuiltinFont;

}  // namespace global

namespace game {

namespace {

using rt::gfx::Image;
using rt::gfx::rgba;

// ---- bitmap glyphs ----

// A bitmap glyph: its rows ('#' inked) from row `top` of the frame down.
struct BitGlyph {
  char32_t c;
  int top;
  std::initializer_list<const char*> rows;
};

// The interface face, 10x12 frames: capitals and ascenders on rows 1-8, lower case 3-8, descenders 9-10,
// accents on row 0-1. Figures share one width so that timers do not jitter.
// clang-format off
const BitGlyph kInterfaceGlyphs[] = {
    {U'!', 1, {"#", "#", "#", "#", "#", "#", "", "#"}},
    {U'"', 1, {"#.#", "#.#"}},
    {U'#', 2, {".#.#.", "#####", ".#.#.", ".#.#.", "#####", ".#.#."}},
    {U'$', 0, {"..#..", ".####", "#.#..", "#.#..", ".###.", "..#.#", "..#.#", "####.", "..#.."}},
    {U'%', 1, {".##...#", "#..#.#.", ".##..#.", "....#..", "...#...", "..#.##.", ".#.#..#", "#...##."}},
    {U'&', 1, {".##..", "#..#.", "#..#.", ".##..", "#.#.#", "#..#.", "#..##", ".##.#"}},
    {U'\'', 1, {"#", "#"}},
    {U'(', 1, {"..#", ".#.", ".#.", "#..", "#..", "#..", "#..", ".#.", ".#.", "..#"}},
    {U')', 1, {"#..", ".#.", ".#.", "..#", "..#", "..#", "..#", ".#.", ".#.", "#.."}},
    {U'*', 1, {"..#..", "#.#.#", ".###.", "#.#.#", "..#.."}},
    {U'+', 3, {"..#..", "..#..", "#####", "..#..", "..#.."}},
    {U',', 7, {".#", ".#", "#."}},
    {U'-', 5, {"###"}},
    {U'.', 8, {"#"}},
    {U'/', 1, {"...#", "...#", "..#.", "..#.", ".#..", ".#..", "#...", "#..."}},
    {U'0', 1, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'1', 1, {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {U'2', 1, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {U'3', 1, {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."}},
    {U'4', 1, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."}},
    {U'5', 1, {"#####", "#....", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {U'6', 1, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", "#...#", ".###."}},
    {U'7', 1, {"#####", "....#", "...#.", "...#.", "..#..", "..#..", ".#...", ".#..."}},
    {U'8', 1, {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {U'9', 1, {".###.", "#...#", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {U':', 4, {"#", "", "", "", "#"}},
    {U';', 4, {".#", "", "", "", ".#", ".#", "#."}},
    {U'<', 3, {"...#", ".##.", "#...", ".##.", "...#"}},
    {U'=', 4, {"####", "", "####"}},
    {U'>', 3, {"#...", ".##.", "...#", ".##.", "#..."}},
    {U'?', 1, {".###.", "#...#", "....#", "...#.", "..#..", "..#..", "", "..#.."}},
    {U'@', 1, {"..###..", ".#...#.", "#..##.#", "#.#.#.#", "#.#.#.#", "#..###.", ".#.....", "..####."}},
    {U'A', 1, {"..#..", ".#.#.", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {U'B', 1, {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "#...#", "####."}},
    {U'C', 1, {".###.", "#...#", "#....", "#....", "#....", "#....", "#...#", ".###."}},
    {U'D', 1, {"###..", "#..#.", "#...#", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {U'E', 1, {"####", "#...", "#...", "###.", "#...", "#...", "#...", "####"}},
    {U'F', 1, {"####", "#...", "#...", "###.", "#...", "#...", "#...", "#..."}},
    {U'G', 1, {".###.", "#...#", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
    {U'H', 1, {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "#...#"}},
    {U'I', 1, {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {U'J', 1, {"...#", "...#", "...#", "...#", "...#", "...#", "#..#", ".##."}},
    {U'K', 1, {"#...#", "#..#.", "#.#..", "##...", "##...", "#.#..", "#..#.", "#...#"}},
    {U'L', 1, {"#...", "#...", "#...", "#...", "#...", "#...", "#...", "####"}},
    {U'M', 1, {"#.....#", "##...##", "#.#.#.#", "#..#..#", "#.....#", "#.....#", "#.....#", "#.....#"}},
    {U'N', 1, {"#...#", "##..#", "##..#", "#.#.#", "#.#.#", "#..##", "#..##", "#...#"}},
    {U'O', 1, {".####.", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", ".####."}},
    {U'P', 1, {"####.", "#...#", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {U'Q', 1, {".####.", "#....#", "#....#", "#....#", "#....#", "#....#", "#....#", ".####.", "....##"}},
    {U'R', 1, {"####.", "#...#", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {U'S', 1, {".###.", "#...#", "#....", ".###.", "....#", "....#", "#...#", ".###."}},
    {U'T', 1, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'U', 1, {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'V', 1, {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", ".#.#.", "..#.."}},
    {U'W', 1, {"#.....#", "#.....#", "#.....#", "#..#..#", "#..#..#", ".#.#.#.", ".#.#.#.", "..#.#.."}},
    {U'X', 1, {"#...#", "#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#", "#...#"}},
    {U'Y', 1, {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'Z', 1, {"#####", "....#", "...#.", "..#..", "..#..", ".#...", "#....", "#####"}},
    {U'[', 1, {"###", "#..", "#..", "#..", "#..", "#..", "#..", "#..", "#..", "###"}},
    {U'\\', 1, {"#...", "#...", ".#..", ".#..", "..#.", "..#.", "...#", "...#"}},
    {U']', 1, {"###", "..#", "..#", "..#", "..#", "..#", "..#", "..#", "..#", "###"}},
    {U'^', 1, {"..#..", ".#.#.", "#...#"}},
    {U'_', 10, {"#####"}},
    {U'`', 0, {"#.", ".#"}},
    {U'a', 3, {".##.", "...#", ".###", "#..#", "#..#", ".###"}},
    {U'b', 1, {"#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", "####."}},
    {U'c', 3, {".###", "#...", "#...", "#...", "#...", ".###"}},
    {U'd', 1, {"....#", "....#", ".####", "#...#", "#...#", "#...#", "#...#", ".####"}},
    {U'e', 3, {".###.", "#...#", "#####", "#....", "#...#", ".###."}},
    {U'f', 1, {".##", "#..", "###", "#..", "#..", "#..", "#..", "#.."}},
    {U'g', 3, {".####", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'h', 1, {"#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", "#...#"}},
    {U'i', 1, {"#", "", "#", "#", "#", "#", "#", "#"}},
    {U'j', 1, {".#", "", ".#", ".#", ".#", ".#", ".#", ".#", ".#", "#."}},
    {U'k', 1, {"#...", "#...", "#..#", "#.#.", "##..", "##..", "#.#.", "#..#"}},
    {U'l', 1, {"#", "#", "#", "#", "#", "#", "#", "#"}},
    {U'm', 3, {"###.##.", "#..#..#", "#..#..#", "#..#..#", "#..#..#", "#..#..#"}},
    {U'n', 3, {"####.", "#...#", "#...#", "#...#", "#...#", "#...#"}},
    {U'o', 3, {".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'p', 3, {"####.", "#...#", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
    {U'q', 3, {".####", "#...#", "#...#", "#...#", "#...#", ".####", "....#", "....#"}},
    {U'r', 3, {"#.#", "##.", "#..", "#..", "#..", "#.."}},
    {U's', 3, {".###", "#...", "##..", "..##", "...#", "###."}},
    {U't', 2, {"#..", "###", "#..", "#..", "#..", "#..", ".##"}},
    {U'u', 3, {"#...#", "#...#", "#...#", "#...#", "#...#", ".####"}},
    {U'v', 3, {"#...#", "#...#", ".#.#.", ".#.#.", "..#..", "..#.."}},
    {U'w', 3, {"#.....#", "#..#..#", "#..#..#", ".#.#.#.", ".#.#.#.", "..#.#.."}},
    {U'x', 3, {"#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#"}},
    {U'y', 3, {"#...#", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'z', 3, {"####", "...#", "..#.", ".#..", "#...", "####"}},
    {U'{', 1, {"..##", ".#..", ".#..", ".#..", "#...", ".#..", ".#..", ".#..", ".#..", "..##"}},
    {U'|', 1, {"#", "#", "#", "#", "#", "#", "#", "#", "#", "#"}},
    {U'}', 1, {"##..", "..#.", "..#.", "..#.", "...#", "..#.", "..#.", "..#.", "..#.", "##.."}},
    {U'~', 4, {".##..#", "#..##."}},
    {U'\u00A1', 3, {"#", "", "#", "#", "#", "#", "#", "#"}},
    {U'\u00BF', 3, {"..#..", "", "..#..", "..#..", ".#...", "#....", "#...#", ".###."}},
    {U'\u00E1', 0, {"...#", "..#.", "", ".##.", "...#", ".###", "#..#", "#..#", ".###"}},
    {U'\u00E9', 0, {"...#.", "..#..", "", ".###.", "#...#", "#####", "#....", "#...#", ".###."}},
    {U'\u00ED', 0, {".#", "#.", "", "#.", "#.", "#.", "#.", "#.", "#."}},
    {U'\u00F3', 0, {"...#.", "..#..", "", ".###.", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'\u00FA', 0, {"...#.", "..#..", "", "#...#", "#...#", "#...#", "#...#", "#...#", ".####"}},
    {U'\u2122', 1, {"###.#...#", ".#..##.##", ".#..#.#.#", ".#..#...#"}},
    {U'\u220E', 3, {"#####", "#####", "#####", "#####", "#####", "#####"}},
    {U'\u03FE', 1, {".###.", "#...#", "#....", "#..#.", "#..#.", "#....", "#...#", ".###."}},
    {U'\u2160', 1, {"###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {U'\u2161', 1, {"#####", ".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#.", "#####"}},
    {U'\u2162', 1, {"#######", ".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", ".#.#.#.", "#######"}},
    {U'\u2163', 1, {"###.#...#", ".#..#...#", ".#..#...#", ".#...#.#.", ".#...#.#.", ".#...#.#.", ".#....#..", "###...#.."}},
};
// clang-format on

// The handheld face, 6x9 frames, five by seven: capitals on rows 0-6, lower case 2-6, descenders 7-8.
// clang-format off
const BitGlyph kHandheldGlyphs[] = {
    {U'A', 0, {".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {U'B', 0, {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {U'C', 0, {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {U'D', 0, {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {U'E', 0, {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {U'F', 0, {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {U'G', 0, {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {U'H', 0, {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {U'I', 0, {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'J', 0, {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {U'K', 0, {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {U'L', 0, {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {U'M', 0, {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {U'N', 0, {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {U'O', 0, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'P', 0, {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {U'Q', 0, {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {U'R', 0, {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {U'S', 0, {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {U'T', 0, {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {U'U', 0, {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {U'V', 0, {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {U'W', 0, {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {U'X', 0, {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {U'Y', 0, {"#...#", "#...#", "#...#", ".#.#.", "..#..", "..#..", "..#.."}},
    {U'Z', 0, {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {U'(', 0, {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {U')', 0, {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {U':', 1, {".##..", ".##..", "", ".##..", ".##.."}},
    {U';', 1, {".##..", ".##..", "", ".##..", "..#..", ".#..."}},
    {U'[', 0, {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."}},
    {U']', 0, {".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."}},
    {U'a', 2, {".###.", "....#", ".####", "#...#", ".####"}},
    {U'b', 0, {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."}},
    {U'c', 2, {".###.", "#....", "#....", "#...#", ".###."}},
    {U'd', 0, {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"}},
    {U'e', 2, {".###.", "#...#", "#####", "#....", ".###."}},
    {U'f', 0, {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {U'g', 2, {".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'h', 0, {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {U'i', 0, {"..#..", "", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {U'j', 0, {"...#.", "", "..##.", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {U'k', 0, {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {U'l', 0, {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'm', 2, {"##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {U'n', 2, {"#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {U'o', 2, {".###.", "#...#", "#...#", "#...#", ".###."}},
    {U'p', 2, {"####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
    {U'q', 2, {".####", "#...#", "#...#", "#...#", ".####", "....#", "....#"}},
    {U'r', 2, {"#.##.", "##..#", "#....", "#....", "#...."}},
    {U's', 2, {".####", "#....", ".###.", "....#", "####."}},
    {U't', 1, {".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {U'u', 2, {"#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {U'v', 2, {"#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {U'w', 2, {"#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {U'x', 2, {"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {U'y', 2, {"#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'z', 2, {"#####", "...#.", "..#..", ".#...", "#####"}},
    {U'\'', 0, {".##..", "..#..", ".#..."}},
    {U'?', 0, {".###.", "#...#", "....#", "...#.", "..#..", "", "..#.."}},
    {U'!', 0, {"..#..", "..#..", "..#..", "..#..", "..#..", "", "..#.."}},
    {U'.', 5, {".##..", ".##.."}},
    {U',', 5, {".##..", "..#..", ".#..."}},
    {U'-', 3, {".###."}},
    {U'0', 0, {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {U'1', 0, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {U'2', 0, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {U'3', 0, {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {U'4', 0, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {U'5', 0, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {U'6', 0, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {U'7', 0, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {U'8', 0, {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {U'9', 0, {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {U'/', 1, {"....#", "...#.", "..#..", ".#...", "#...."}},
    {U'"', 0, {".#.#.", ".#.#.", ".#.#."}},
    {U'~', 2, {".#...", "#.#.#", "...#."}},
};
// clang-format on

template <size_t N>
std::unordered_map<char32_t, const BitGlyph*> index_of(const BitGlyph (&table)[N]) {
  std::unordered_map<char32_t, const BitGlyph*> m;
  for (const BitGlyph& g : table) m.emplace(g.c, &g);
  return m;
}

// Draws a bitmap glyph into a frame; ink gives the colour of each row.
template <class Ink>
Image bit_frame(const rt::SpriteInfo& info, const BitGlyph* g, Ink ink) {
  Image img(info.width, info.height);
  if (!g) return img;
  int y = g->top;
  for (const char* row : g->rows) {
    for (int x = 0; row[x]; ++x)
      if (row[x] == '#') img.set(x, y, ink(y));
    ++y;
  }
  return img;
}

template <class Ink>
std::vector<Image> bit_strip(const rt::SpriteInfo& info, const std::string& order,
                             const std::unordered_map<char32_t, const BitGlyph*>& glyphs, Ink ink) {
  std::vector<Image> frames;
  for (char32_t c : rt::gfx::utf8_decode(order)) {
    auto it = glyphs.find(c);
    frames.push_back(bit_frame(info, it == glyphs.end() ? nullptr : it->second, ink));
    if (static_cast<int>(frames.size()) == info.frames) break;
  }
  while (static_cast<int>(frames.size()) < info.frames) frames.emplace_back(info.width, info.height);
  return frames;
}

// ---- the hand-lettered face ----

// Pen strokes in letter units: x from the left, y down from the capital line (0) to the baseline (6);
// lower case is written from 2.4 (and drawn a little taller, see kXLine), descenders reach 8.4.
// Commands: "M x,y" pen up and move, "L x,y" line, "Q cx,cy x,y" curve, "A cx,cy,rx,ry,from,to" arc in
// degrees (counter-clockwise for a rising angle), "O cx,cy,rx,ry" ellipse, "D x,y" dot and
// "F x0,y0,x1,y1" filled box.
struct StrokeGlyph {
  char32_t c;
  const char* path;
};

// clang-format off
const StrokeGlyph kHandGlyphs[] = {
    {U'!', "M0.6,0 L0.5,4.3 D0.5,5.9"},
    {U'"', "M0.3,0 L0.2,1.6 M1.7,0 L1.6,1.6"},
    {U'#', "M1.4,1 L0.9,5.6 M3.1,1 L2.6,5.6 M0,2.4 L4,2.4 M-0.2,4.2 L3.8,4.2"},
    {U'$', "M3.4,1.2 Q3,0.6 1.9,0.6 Q0.3,0.6 0.3,1.9 Q0.3,3 1.9,3.1 Q3.6,3.2 3.6,4.4 Q3.6,5.5 1.9,5.5 Q0.7,5.5 0.1,4.8"
           " M1.9,-0.4 L1.9,6.5"},
    {U'%', "O0.9,1,0.9,1 O3.6,5,0.9,1 M3.8,0 L0.6,6"},
    {U'&', "M4,6 L1,2 Q0.4,1.2 0.8,0.5 Q1.2,0 1.8,0 Q2.6,0 2.6,0.9 Q2.6,1.8 1.3,2.7 Q0,3.6 0,4.6 Q0,6 1.7,6 Q3,6 4,4"},
    {U'\'', "M0.3,0 L0.2,1.6"},
    {U'(', "A2.6,3.2,2.4,4,110,250"},
    {U')', "A-0.6,3.2,2.4,4,70,-70"},
    {U'*', "M1.5,0 L1.5,2.6 M0.3,0.6 L2.7,2 M2.7,0.6 L0.3,2"},
    {U'+', "M1.7,2.6 L1.7,5.6 M0.2,4.1 L3.2,4.1"},
    {U',', "M0.8,5.6 L0.3,7"},
    {U'-', "M0.2,4 L2.4,3.9"},
    {U'.', "D0.5,5.8"},
    {U'/', "M3,0 L0,6.4"},
    {U'0', "O1.9,3,1.9,3"},
    {U'1', "M0.6,1.2 L1.8,0 L1.8,6 M0.6,6 L3,6"},
    {U'2', "M0.2,1.3 Q0.6,0 2,0 Q3.6,0 3.6,1.6 Q3.6,2.8 2,3.9 L0,6 L3.8,6"},
    {U'3', "M0.2,0.8 Q0.8,0 2,0 Q3.6,0 3.6,1.5 Q3.6,2.9 1.6,2.9 Q3.9,2.9 3.9,4.5 Q3.9,6 2,6 Q0.7,6 0,5.1"},
    {U'4', "M2.9,6 L2.9,0 L0,4.2 L4,4.2"},
    {U'5', "M3.6,0 L0.4,0 L0.2,2.7 Q0.9,2.3 1.8,2.3 Q3.9,2.3 3.9,4.2 Q3.9,6 1.9,6 Q0.7,6 0,5.2"},
    {U'6', "M3.3,0.3 Q2.6,0 2,0 Q0,0 0,3.5 Q0,6 2,6 Q3.9,6 3.9,4.2 Q3.9,2.4 2,2.4 Q0.6,2.4 0,3.6"},
    {U'7', "M0,0 L4,0 L1.4,6 M1,3 L3.3,3"},
    {U'8', "O2,1.5,1.6,1.5 O2,4.4,1.9,1.6"},
    {U'9', "M3.8,2 Q3.8,3.6 2,3.6 Q0.1,3.6 0.1,1.8 Q0.1,0 2,0 Q3.8,0 3.8,2 L3.8,3.5 Q3.8,6 1.8,6 Q0.9,6 0.4,5.6"},
    {U':', "D0.5,3 D0.5,5.8"},
    {U';', "D0.8,3 M0.8,5.6 L0.3,7"},
    {U'<', "M3,2.4 L0,4.1 L3,5.8"},
    {U'=', "M0,3.3 L3,3.3 M0,4.9 L3,4.9"},
    {U'>', "M0,2.4 L3,4.1 L0,5.8"},
    {U'?', "M0.2,1.1 Q0.6,0 1.8,0 Q3.3,0 3.3,1.3 Q3.3,2.4 1.8,3 L1.7,4.2 D1.7,5.9"},
    {U'@', "O2.7,3.4,1,1.1 M3.7,2.4 L3.7,4.1 Q3.8,4.9 4.6,4.6 Q5.3,4 5.3,3.2 Q5.3,0.6 2.7,0.6 Q0,0.6 0,3.4"
           " Q0,6.2 2.8,6.2 Q3.8,6.2 4.5,5.8"},
    {U'A', "M0,6 L2,0 L4,6 M0.8,3.8 L3.2,3.8"},
    {U'B', "M0,6 L0,0 L2.2,0 Q3.6,0 3.6,1.5 Q3.6,2.9 2.2,2.9 L0,2.9 M2.2,2.9 Q4,2.9 4,4.45 Q4,6 2.2,6 L0,6"},
    {U'C', "A2.2,3,2.2,3,50,310"},
    {U'D', "M0,0 L0,6 M0,0 L1.5,0 Q4,0 4,3 Q4,6 1.5,6 L0,6"},
    {U'E', "M3.5,0 L0,0 L0,6 L3.6,6 M0,2.9 L2.8,2.9"},
    {U'F', "M3.5,0 L0,0 L0,6 M0,2.9 L2.8,2.9"},
    {U'G', "A2.2,3,2.2,3,45,340 L4.3,3.2 L2.6,3.2"},
    {U'H', "M0,0 L0,6 M4,0 L4,6 M0,3 L4,3"},
    {U'I', "M1,0 L1,6 M0,0 L2,0 M0,6 L2,6"},
    {U'J', "M1.5,0 L3.5,0 M2.8,0 L2.8,4.5 Q2.8,6 1.4,6 Q0,6 0,4.6"},
    {U'K', "M0,0 L0,6 M3.6,0 L0.2,3.4 M1.3,2.4 L3.8,6"},
    {U'L', "M0,0 L0,6 L3.4,6"},
    {U'M', "M0,6 L0.4,0 L2.5,4 L4.6,0 L5,6"},
    {U'N', "M0,6 L0,0 L4,6 L4,0"},
    {U'O', "O2.3,3,2.3,3"},
    {U'P', "M0,6 L0,0 L2.2,0 Q3.8,0 3.8,1.7 Q3.8,3.4 2.2,3.4 L0,3.4"},
    {U'Q', "O2.3,3,2.3,3 M2.6,4.3 L4.4,6.6"},
    {U'R', "M0,6 L0,0 L2.2,0 Q3.8,0 3.8,1.6 Q3.8,3.2 2.2,3.2 L0,3.2 M1.8,3.2 L3.9,6"},
    {U'S', "M3.6,0.9 Q3,0 1.9,0 Q0.2,0 0.2,1.5 Q0.2,2.8 1.9,3 Q3.8,3.2 3.8,4.6 Q3.8,6 1.9,6 Q0.6,6 0,5"},
    {U'T', "M0,0 L4.4,0 M2.2,0 L2.2,6"},
    {U'U', "M0,0 L0,4.2 Q0,6 2,6 Q4,6 4,4.2 L4,0"},
    {U'V', "M0,0 L2,6 L4,0"},
    {U'W', "M0,0 L1.2,6 L2.5,1.8 L3.8,6 L5,0"},
    {U'X', "M0,0 L4,6 M4,0 L0,6"},
    {U'Y', "M0,0 L2,3 L4,0 M2,3 L2,6"},
    {U'Z', "M0,0 L4,0 L0,6 L4,6"},
    {U'[', "M2,-0.4 L0.4,-0.4 L0.4,7 L2,7"},
    {U'\\', "M0,0 L3,6.4"},
    {U']', "M0,-0.4 L1.6,-0.4 L1.6,7 L0,7"},
    {U'^', "M0,1.8 L1.6,0 L3.2,1.8"},
    {U'_', "M0,7 L4,7"},
    {U'`', "M0,0 L1,1"},
    {U'a', "O1.7,4.2,1.7,1.8 M3.4,2.4 L3.4,6"},
    {U'b', "M0,0 L0,6 O1.75,4.2,1.75,1.8"},
    {U'c', "A1.8,4.2,1.8,1.8,45,315"},
    {U'd', "M3.5,0 L3.5,6 O1.75,4.2,1.75,1.8"},
    {U'e', "M0.1,4.2 L3.6,4.2 A1.8,4.2,1.8,1.8,0,320"},
    {U'f', "M3,0.3 Q2.6,0 2,0 Q1.1,0 1.1,1.2 L1.1,6 M0,2.6 L2.6,2.6"},
    {U'g', "O1.75,4.2,1.75,1.8 M3.5,2.4 L3.5,7 Q3.5,8.4 1.8,8.4 Q0.6,8.4 0.1,7.7"},
    {U'h', "M0,0 L0,6 M0,3.6 Q0.8,2.4 1.9,2.4 Q3.4,2.4 3.4,3.9 L3.4,6"},
    {U'i', "M0.5,2.5 L0.5,6 D0.5,0.9"},
    {U'j', "M1.6,2.5 L1.6,7.3 Q1.6,8.4 0.5,8.4 Q0,8.4 -0.3,8 D1.6,0.9"},
    {U'k', "M0,0 L0,6 M3,2.5 L0.1,4.6 M1.1,3.9 L3.2,6"},
    {U'l', "M0.5,0 L0.5,5.2 Q0.5,6 1.3,6"},
    {U'm', "M0,2.4 L0,6 M0,3.4 Q0.5,2.4 1.4,2.4 Q2.5,2.4 2.5,3.5 L2.5,6 M2.5,3.5 Q2.9,2.4 3.9,2.4 Q5,2.4 5,3.5 L5,6"},
    {U'n', "M0,2.4 L0,6 M0,3.5 Q0.7,2.4 1.8,2.4 Q3.3,2.4 3.3,3.8 L3.3,6"},
    {U'o', "O1.8,4.2,1.8,1.8"},
    {U'p', "M0,2.4 L0,8.4 O1.75,4.2,1.75,1.8"},
    {U'q', "M3.5,2.4 L3.5,8.4 O1.75,4.2,1.75,1.8"},
    {U'r', "M0,2.4 L0,6 M0,3.8 Q0.6,2.4 2,2.4 Q2.6,2.4 2.9,2.7"},
    {U's', "M3,2.8 Q2.5,2.4 1.6,2.4 Q0.2,2.4 0.2,3.3 Q0.2,4.1 1.6,4.2 Q3.2,4.3 3.2,5.1 Q3.2,6 1.6,6 Q0.5,6 0,5.5"},
    {U't', "M1.1,0.6 L1.1,5.1 Q1.1,6 2,6 Q2.5,6 2.8,5.7 M0,2.5 L2.6,2.5"},
    {U'u', "M0,2.4 L0,4.6 Q0,6 1.6,6 Q3.3,6 3.3,4.6 M3.3,2.4 L3.3,6"},
    {U'v', "M0,2.4 L1.7,6 L3.4,2.4"},
    {U'w', "M0,2.4 L1.1,6 L2.3,3.2 L3.5,6 L4.6,2.4"},
    {U'x', "M0,2.4 L3.3,6 M3.3,2.4 L0,6"},
    {U'y', "M0,2.4 L1.7,6 M3.4,2.4 L1.4,7.4 Q1,8.4 0.1,8.3"},
    {U'z', "M0,2.4 L3.2,2.4 L0,6 L3.3,6"},
    {U'{', "M2.2,-0.4 Q1.1,-0.4 1.1,0.8 L1.1,2.2 Q1.1,3.3 0,3.3 Q1.1,3.3 1.1,4.4 L1.1,5.8 Q1.1,7 2.2,7"},
    {U'|', "M0.5,-0.4 L0.5,7.2"},
    {U'}', "M0,-0.4 Q1.1,-0.4 1.1,0.8 L1.1,2.2 Q1.1,3.3 2.2,3.3 Q1.1,3.3 1.1,4.4 L1.1,5.8 Q1.1,7 0,7"},
    {U'~', "M0,4.3 Q0.8,3.3 1.7,4 Q2.6,4.7 3.4,3.7"},
    {U' ', ""},
    {U'\u00A1', "D0.5,2.7 M0.5,4.1 L0.6,8.4"},
    {U'\u00BF', "D1.6,2.7 M1.6,4 L1.5,5.3 Q0,5.9 0,7 Q0,8.4 1.5,8.4 Q2.8,8.4 3.2,7.3"},
    {U'\u00E1', "O1.7,4.2,1.7,1.8 M3.4,2.4 L3.4,6 M1.6,1.5 L2.7,0.3"},
    {U'\u00E9', "M0.1,4.2 L3.6,4.2 A1.8,4.2,1.8,1.8,0,320 M1.6,1.5 L2.7,0.3"},
    {U'\u00ED', "M0.5,2.5 L0.5,6 M0.2,1.5 L1.3,0.3"},
    {U'\u00F3', "O1.8,4.2,1.8,1.8 M1.6,1.5 L2.7,0.3"},
    {U'\u00FA', "M0,2.4 L0,4.6 Q0,6 1.6,6 Q3.3,6 3.3,4.6 M3.3,2.4 L3.3,6 M1.6,1.5 L2.7,0.3"},
    {U'\u2122', "M0,0 L2.4,0 M1.2,0 L1.2,2.6 M3.1,2.6 L3.2,0 L4.1,1.6 L5,0 L5.1,2.6"},
    {U'\u220E', "F0,2.4,3.4,6"},
    {U'\u03FE', "A2.2,3,2.2,3,50,310 D2.6,3"},
    {U'\u2160', "M1,0 L1,6 M0,0 L2,0 M0,6 L2,6"},
    {U'\u2161', "M1,0 L1,6 M2.6,0 L2.6,6 M0,0 L3.6,0 M0,6 L3.6,6"},
    {U'\u2162', "M1,0 L1,6 M2.5,0 L2.5,6 M4,0 L4,6 M0,0 L5,0 M0,6 L5,6"},
    {U'\u2163', "M1,0 L1,6 M0,0 L2,0 M0,6 L2,6 M2.6,0 L4,6 L5.4,0"},
};
// clang-format on

// A small deterministic noise in -1..1, so that the same letter always comes out the same.
double noise(uint32_t a, uint32_t b) {
  uint32_t h = a * 2654435761u ^ (b + 0x9E3779B9u) * 2246822519u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h % 20001) / 10000.0 - 1.0;
}

struct Point {
  double x, y;
};

// The centre line of a glyph's strokes, in frame pixels, as polylines (a dot is a polyline of one point
// with a bigger brush, a filled box four corners with flag set).
struct Stroke {
  std::vector<Point> pts;
  bool dot = false, fill = false;
};

constexpr double kUnit = 2.0;     // pixels per letter unit
constexpr double kCapRow = 3.0;   // frame row of the capital line
constexpr double kLean = 0.12;    // units of lean to the right per unit of height
constexpr double kWobble = 0.16;  // units of random displacement of each control point
constexpr double kXLine = 2.0;    // where the lower case's x-line (written at 2.4) is drawn
constexpr double kBrush = 0.85;   // brush radius in pixels, swelling by up to kSwell along a stroke
constexpr double kSwell = 0.2;

bool lower_case(char32_t c) {
  return (c >= U'a' && c <= U'z') || c == U'\u00E1' || c == U'\u00E9' || c == U'\u00ED' || c == U'\u00F3' ||
         c == U'\u00FA';
}

// The lower case's x-height as drawn: the band from the x-line to the baseline grows, the ascenders
// above it shrink to keep their tops.
double lower_case_y(double y) {
  if (y >= 6) return y;
  if (y >= 2.4) return 6 - (6 - y) * (6 - kXLine) / (6 - 2.4);
  return y * kXLine / 2.4;
}

class StrokeParser {
 public:
  StrokeParser(char32_t c, const char* path) : c_(c), s_(path) {}

  std::vector<Stroke> parse() {
    std::vector<Stroke> out;
    Point pen{0, 0};
    Stroke* cur = nullptr;
    auto start = [&](Point p) {
      out.push_back(Stroke{});
      cur = &out.back();
      cur->pts.push_back(p);
    };
    while (skip_blanks()) {
      char cmd = s_[i_++];
      if (cmd == 'M') {
        pen = point();
        start(pen);
      } else if (cmd == 'L') {
        Point p = point();
        if (!cur) start(pen);
        cur->pts.push_back(p);
        pen = p;
      } else if (cmd == 'Q') {
        Point c = point(), p = point();
        if (!cur) start(pen);
        Point a = pen;
        for (int k = 1; k <= 12; ++k) {
          double t = k / 12.0, u = 1 - t;
          cur->pts.push_back(
              {u * u * a.x + 2 * u * t * c.x + t * t * p.x, u * u * a.y + 2 * u * t * c.y + t * t * p.y});
        }
        pen = p;
      } else if (cmd == 'A' || cmd == 'O') {
        double cx = number(), cy = number(), rx = number(), ry = number();
        double from = cmd == 'A' ? number() : 90, to = cmd == 'A' ? number() : 450;
        auto at = [&](double deg) {
          double r = deg * 3.14159265358979 / 180;
          return Point{cx + rx * std::cos(r), cy - ry * std::sin(r)};
        };
        if (cmd == 'O' || !cur) start(at(from));
        int steps = std::max(8, static_cast<int>(std::abs(to - from) / 10));
        for (int k = 1; k <= steps; ++k) cur->pts.push_back(at(from + (to - from) * k / steps));
        pen = cur->pts.back();
        if (cmd == 'O') cur = nullptr;
      } else if (cmd == 'D') {
        pen = point();
        start(pen);
        cur->dot = true;
        cur = nullptr;
      } else if (cmd == 'F') {
        Point a = point(), b = point();
        start(a);
        cur->pts.push_back({b.x, a.y});
        cur->pts.push_back(b);
        cur->pts.push_back({a.x, b.y});
        cur->fill = true;
        cur = nullptr;
      } else {
        break;  // an unknown command ends the glyph (the tests draw every glyph)
      }
    }
    // Lean, wobble and scale to frame pixels.
    uint32_t k = 0;
    for (Stroke& st : out)
      for (Point& p : st.pts) {
        ++k;
        double wx = st.fill ? 0 : kWobble * noise(c_, k * 2),
               wy = st.fill ? 0 : kWobble * noise(c_, k * 2 + 1);
        double y = lower_case(c_) ? lower_case_y(p.y) : p.y;
        p = Point{(p.x + wx + (6 - y) * kLean) * kUnit, kCapRow + (y + wy) * kUnit};
      }
    return out;
  }

 private:
  bool skip_blanks() {
    while (s_[i_] == ' ' || s_[i_] == ',') ++i_;
    return s_[i_] != 0;
  }
  double number() {
    skip_blanks();
    char* end = nullptr;
    double v = std::strtod(s_ + i_, &end);
    i_ = static_cast<size_t>(end - s_);
    return v;
  }
  Point point() {
    double x = number();
    return {x, number()};
  }

  char32_t c_;
  const char* s_;
  size_t i_ = 0;
};

// Inks the strokes with a round brush whose width swells and thins a little along the stroke.
Image hand_frame(const rt::SpriteInfo& info, const StrokeGlyph* g) {
  Image img(info.width, info.height);
  if (!g) return img;
  std::vector<Stroke> strokes = StrokeParser(g->c, g->path).parse();
  if (strokes.empty()) return img;
  // Shift the letter so that its leftmost ink stands in column 1.
  double min_x = 1e9;
  for (const Stroke& st : strokes)
    for (const Point& p : st.pts) min_x = std::min(min_x, p.x - (st.dot ? 1.5 : kBrush + kSwell));
  double dx = 1 - std::floor(min_x);
  const uint32_t ink = rgba(0xFFFFFF);
  auto stamp = [&](double x, double y, double r) {
    for (int py = static_cast<int>(std::floor(y - r)); py <= static_cast<int>(std::ceil(y + r)); ++py)
      for (int px = static_cast<int>(std::floor(x - r)); px <= static_cast<int>(std::ceil(x + r)); ++px) {
        double ddx = px + 0.5 - x, ddy = py + 0.5 - y;
        if (ddx * ddx + ddy * ddy <= r * r) img.set(px, py, ink);
      }
  };
  double phase = 3 * (noise(g->c, 99) + 1);
  for (const Stroke& st : strokes) {
    if (st.fill) {
      int x0 = static_cast<int>(std::lround(st.pts[0].x + dx)),
          y0 = static_cast<int>(std::lround(st.pts[0].y));
      int x1 = static_cast<int>(std::lround(st.pts[2].x + dx)),
          y1 = static_cast<int>(std::lround(st.pts[2].y));
      img.fill_rect(x0, y0, x1 - x0, y1 - y0, ink);
      continue;
    }
    if (st.dot || st.pts.size() == 1) {
      stamp(st.pts[0].x + dx, st.pts[0].y, 1.3);
      continue;
    }
    double along = 0;
    for (size_t k = 1; k < st.pts.size(); ++k) {
      Point a = st.pts[k - 1], b = st.pts[k];
      double len = std::hypot(b.x - a.x, b.y - a.y);
      int steps = std::max(1, static_cast<int>(len * 4));
      for (int s = 0; s <= steps; ++s) {
        double t = static_cast<double>(s) / steps;
        double r = kBrush + kSwell * std::sin((along + len * t) * 0.55 + phase);
        stamp(a.x + (b.x - a.x) * t + dx, a.y + (b.y - a.y) * t, r);
      }
      along += len;
    }
  }
  return img;
}

std::vector<Image> hand_strip(const rt::SpriteInfo& info) {
  std::unordered_map<char32_t, const StrokeGlyph*> glyphs;
  for (const StrokeGlyph& g : kHandGlyphs) glyphs.emplace(g.c, &g);
  std::vector<Image> frames;
  for (char32_t c : rt::gfx::utf8_decode(glyph_order_w())) {
    if (static_cast<int>(frames.size()) == info.frames) break;
    auto it = glyphs.find(c);
    frames.push_back(hand_frame(info, it == glyphs.end() ? nullptr : it->second));
  }
  while (static_cast<int>(frames.size()) < info.frames) frames.emplace_back(info.width, info.height);
  return frames;
}

// The light twin: white with a cool tint towards the foot of each letter.
uint32_t light_ink(int row) {
  static const int kTint[] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFAF8F6,
                              0xF4F0EC, 0xEEE8E2, 0xE8E0D8, 0xE2D8CE, 0xDCD0C4, 0xD6C8BA};
  return rgba(kTint[std::clamp(row, 0, 11)]);
}

const rt::SpriteRef sFont{"sFont"};
const rt::SpriteRef sFontColor{"sFontColor"};
const rt::SpriteRef sFontHanddrawn{"sFontHanddrawn"};
const rt::SpriteRef sFontGameboy{"sFontGameboy"};

}  // namespace

const std::string& glyph_order_w() {
  static const std::string order = [] {
    std::string s;
    for (char c = '!'; c <= '~'; ++c) s += c;
    s += ' ';
    s += "\u00A1\u00BF\u00E1\u00E9\u00ED\u00F3\u00FA\u2122\u220E\u03FE\u2160\u2161\u2162\u2163";
    return s;
  }();
  return order;
}

const std::string& glyph_order_h() {
  static const std::string order =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ():;[]abcdefghijklmnopqrstuvwxyz'?!.,-0123456789/'\":~ ";
  return order;
}

std::vector<Image> make_font_strip(const rt::SpriteInfo& strip) {
  static const auto interface_glyphs = index_of(kInterfaceGlyphs);
  static const auto handheld_glyphs = index_of(kHandheldGlyphs);
  if (strip.name == "sFont")
    return bit_strip(strip, glyph_order_w(), interface_glyphs, [](int) { return rgba(0x000000); });
  if (strip.name == "sFontColor") return bit_strip(strip, glyph_order_w(), interface_glyphs, light_ink);
  if (strip.name == "sFontHanddrawn") return hand_strip(strip);
  if (strip.name == "sFontGameboy") {
    const uint32_t darkest = rgba(rt::gfx::kFourColours[3]);
    return bit_strip(strip, glyph_order_h(), handheld_glyphs, [darkest](int) { return darkest; });
  }
  return {};
}

void register_fonts() {
  for (const char* name : {"sFont", "sFontColor", "sFontHanddrawn", "sFontGameboy"})
    rt::sprite_set_generated_art(name, make_font_strip);
  rt::reflect::global("FontW97Black", global::FontW97Black, rt::kRead);
  rt::reflect::global("FontW97White", global::FontW97White, rt::kRead);
  rt::reflect::global("FontHanddrawn", global::FontHanddrawn, rt::kRead);
  rt::reflect::global("FontGameboy", global::FontGameboy, rt::kRead);
}

void font_generator_init() {
  // A launch in the same process (the test rig) builds the fonts again: the old ones go first.
  for (int* font :
       {&global::FontW97Black, &global::FontW97White, &global::FontHanddrawn, &global::FontGameboy})
    if (*font != rt::kBuiltinFont && rt::font_exists(*font)) rt::font_delete(*font);
  global::FontW97Black = rt::font_add_sprite_ext(sFont, glyph_order_w(), true, 1);
  global::FontW97White = rt::font_add_sprite_ext(sFontColor, glyph_order_w(), true, 1);
  global::FontHanddrawn = rt::font_add_sprite_ext(sFontHanddrawn, glyph_order_w(), true, 1);
  global::FontGameboy = rt::font_add_sprite_ext(sFontGameboy, glyph_order_h(), false, 1);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
}

}  // namespace game
