// Sprite fonts and text: glyph metrics from the strip's pixels (known without a GPU), line breaking,
// alignment, and glyph quads batched by the font's texture.
#include "runtime/gfx/text.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/core.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/utf8.h"
#include "runtime/log.h"

namespace rt {

using namespace gfx;

namespace {

// Turns strings into positioned glyph quads, and measures them with the same code so that sizes
// agree with what is drawn. A font is measured once from its sprite's pixels and kept in a list
// whose index is its id. Drawing and measuring both resolve the current font held in core(),
// falling back to the built-in one, then break the text into lines with their widths. The public
// draw functions reduce to four packed corner colours and one block-drawing routine, which places
// each line by the alignment in core() and emits quad after quad.
struct Glyph {
  int frame = 0;
  int left = 0;   // first drawn column of the frame
  int width = 0;  // columns drawn, and the room the glyph takes before the separation
};

// cell_w and cell_h are the frame size of the strip, and cell_h doubles as the line height. A
// default Font has live false, which is how a deleted slot is marked.
struct Font {
  bool live = false;
  int sprite = -1;
  int sep = 0;
  bool builtin = false;
  int cell_w = 1, cell_h = 1;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// Slots are never erased, so an id stays valid as an index. Adding a font may move the elements:
// don't hold a Font reference across it.
std::vector<Font>& fonts() {
  static std::vector<Font> f;
  return f;
}

// The sprite must exist, as its info and pixels are dereferenced unchecked; both callers see to
// that.
Font build(int sprite, std::string_view map, bool proportional, int sep) {
  Font f;
  f.live = true;
  f.sprite = sprite;
  f.sep = sep;
  const SpriteInfo* info = sprite_info(sprite);
  f.cell_w = info->width;
  f.cell_h = info->height;
  const std::vector<Image>& frames = *sprite_pixels(sprite);
  std::u32string chars = utf8_decode(map);
  // Characters without a frame get no glyph, and frames without a character are ignored.
  int n = std::min(static_cast<int>(chars.size()), static_cast<int>(frames.size()));
  for (int k = 0; k < n; ++k) {
    Glyph g;
    g.frame = k;
    if (!proportional) {
      g.width = f.cell_w;
    } else {
      const Image& img = frames[static_cast<size_t>(k)];
      // lo and hi close in on the first and last column with a visible pixel. Columns 2 to 5 drawn
      // give left 2 and width 4; hi stays -1 for a blank frame.
      int lo = img.w, hi = -1;
      for (int x = 0; x < img.w; ++x)
        for (int y = 0; y < img.h; ++y)
          if (pixel_alpha(img.at(x, y))) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
            // One visible pixel settles the column, so the rest of it need not be read.
            break;
          }
      if (hi < 0) {
        // A frame 8 wide gives a blank 3 wide (2.67 rounded); the minimum of 1 keeps very narrow
        // blanks from vanishing.
        g.width = std::max(1, static_cast<int>(std::lround(f.cell_w / 3.0)));
      } else {
        g.left = lo;
        g.width = hi - lo + 1;
      }
    }
    // The first frame of a character wins when the order names it twice.
    f.glyphs.emplace(chars[static_cast<size_t>(k)], g);
  }
  return f;
}

// Built on first use and kept for the whole run. It lives outside fonts(), so it has no index
// there and font_delete can't reach it.
const Font& builtin() {
  static Font f = [] {
    namespace bf = builtin_font;
    std::vector<Image> frames;
    const Image& strip = bf::glyph_strip();
    for (int x = 0; x < strip.w; x += bf::kCellW) frames.push_back(strip.crop(x, 0, bf::kCellW, bf::kCellH));
    int sprite = sprite_from_frames("built-in font", std::move(frames), 0, 0);
    sprites::info_mut(sprite)->dynamic = false;  // not the game's to delete
    std::string order;
    for (char32_t c : bf::glyph_order()) order += utf8_encode(c);
    Font font = build(sprite, order, true, 1);
    font.builtin = true;
    return font;
  }();
  return f;
}

// Falls back to the built-in font for -1, an id out of range, a deleted font, or one whose sprite
// has since gone. Callers thus always get a usable font.
const Font& font_of(int id) {
  auto& f = fonts();
  if (id >= 0 && id < static_cast<int>(f.size()) && f[static_cast<size_t>(id)].live &&
      sprite_info(f[static_cast<size_t>(id)].sprite))
    return f[static_cast<size_t>(id)];
  return builtin();
}

const Glyph* glyph_of(const Font& f, char32_t c) {
  if (f.builtin) c = builtin_font::alias(c);
  auto it = f.glyphs.find(c);
  // The built-in font shows U+FFFD for a character it lacks; other fonts return null, and callers
  // skip the character.
  if (it == f.glyphs.end() && f.builtin) it = f.glyphs.find(U'\uFFFD');
  return it == f.glyphs.end() ? nullptr : &it->second;
}

// The separation goes only between glyphs that exist: widths 4, 6 and 5 with sep 1 give 17.
// draw_block advances its pen by the same rule, and the two must stay in step for alignment to
// hold.
double width_of(const Font& f, const std::u32string& s) {
  double w = 0;
  bool first = true;
  for (char32_t c : s) {
    const Glyph* g = glyph_of(f, c);
    if (!g) continue;
    if (!first) w += f.sep;
    w += g->width;
    first = false;
  }
  return w;
}

// The height of "M": every glyph is as high as the strip's frames.
double line_height(const Font& f) {
  return f.cell_h;
}

struct Line {
  std::u32string text;
  double width = 0;
};

// Always returns at least one line, even for empty text, and a trailing "\n" adds an empty one. A
// negative wrap turns wrapping off.
std::vector<Line> break_lines(const Font& f, std::string_view text, double wrap) {
  std::u32string all = utf8_decode(text);
  std::vector<Line> lines;
  size_t start = 0;
  while (true) {
    size_t nl = all.find(U'\n', start);
    std::u32string para = all.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    // Text with "\r\n" line ends would otherwise carry the "\r" into the line as a character.
    if (!para.empty() && para.back() == U'\r') para.pop_back();
    if (wrap < 0) {
      lines.push_back(Line{para, width_of(f, para)});
    } else {
      std::u32string line;
      bool started = false;
      size_t p = 0;
      while (true) {
        size_t sp = para.find(U' ', p);
        std::u32string word = para.substr(p, sp == std::u32string::npos ? std::u32string::npos : sp - p);
        std::u32string candidate = started ? line + U' ' + word : word;
        // The first word is taken without a width test, which is why an overlong word stays whole.
        // With glyphs and blanks 4 wide and sep 1, "aa bb" measures 24: at wrap 20 it breaks into
        // two lines of 9.
        if (!started || width_of(f, candidate) <= wrap) {
          line = candidate;
          started = true;
        } else {
          // Break: the blanks at the break go, and a new line starts with the word.
          lines.push_back(Line{line, width_of(f, line)});
          line = word;
          // An empty word means a second blank followed the break. Leaving the line unstarted lets
          // the next word replace it instead of being joined on with a leading blank.
          started = !word.empty();
        }
        if (sp == std::u32string::npos) break;
        p = sp + 1;
      }
      lines.push_back(Line{line, width_of(f, line)});
    }
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Only a negative value picks the default; 0 is kept and puts all lines on top of each other.
double separation(const Font& f, double sep) {
  return sep < 0 ? line_height(f) : sep;
}

// The last line counts with its full height, not the separation: 3 lines at sep 20 and height 16
// make 2 * 20 + 16 = 56.
double block_height(const Font& f, size_t lines, double sep) {
  return (static_cast<double>(std::max<size_t>(lines, 1)) - 1) * separation(f, sep) + line_height(f);
}

// Mixes the four bytes separately, alpha included; 0 to 255 at t 0.5 gives 128.
uint32_t lerp_colour(uint32_t a, uint32_t b, double t) {
  uint32_t out = 0;
  for (int k = 0; k < 4; ++k) {
    double ca = (a >> (8 * k)) & 255, cb = (b >> (8 * k)) & 255;
    out |= static_cast<uint32_t>(std::clamp(std::lround(ca + (cb - ca) * t), 0L, 255L)) << (8 * k);
  }
  return out;
}

// Colour at (u, v) of the block, from the corner colours top-left, top-right, bottom-right, bottom-left.
uint32_t corner_mix(const uint32_t* c, double u, double v) {
  u = std::clamp(u, 0.0, 1.0);
  v = std::clamp(v, 0.0, 1.0);
  // Mixes along the top and bottom edges first, then between them. c[3] comes before c[2] because
  // the corners run clockwise.
  return lerp_colour(lerp_colour(c[0], c[1], u), lerp_colour(c[3], c[2], u), v);
}

void draw_block(double x, double y, std::string_view text, double sep, double wrap, double xscale,
                double yscale, double angle, const uint32_t* corners) {
  Core& c = core();
  if (!c.drawing) return;
  const Font& f = font_of(c.font);
  std::vector<Line> lines = break_lines(f, text, wrap);
  double step = separation(f, sep);
  double bh = block_height(f, lines.size(), sep);
  double bw = 0;
  for (const Line& l : lines) bw = std::max(bw, l.width);
  // Offsets are relative to (x, y) and unscaled. The floor keeps a centred block on whole pixels:
  // a height of 17 starts at -8.
  double top = c.valign == fa_middle ? -std::floor(bh / 2) : c.valign == fa_bottom ? -bh : 0;
  SpriteFrameRef cell;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    double ly = top + static_cast<double>(i) * step;
    double lx = c.halign == fa_center ? -std::floor(line.width / 2) : c.halign == fa_right ? -line.width : 0;
    double pen = lx;
    bool first = true;
    for (char32_t ch : line.text) {
      const Glyph* g = glyph_of(f, ch);
      if (!g) continue;
      if (!first) pen += f.sep;
      first = false;
      // If the frame can't be had, the rest of the text is dropped too.
      if (!sprite_frame_for_draw(f.sprite, g->frame, cell)) return;
      // A clear glyph (a space) draws nothing: skipping it keeps the line in one batch, as its clear cell
      // lies on a page of its own.
      if (cell.clear) {
        pen += g->width;
        continue;
      }
      // Narrows the cell's texture range to the glyph's columns. For a cell 8 wide spanning 0.25
      // to 0.5, left 2 and width 4 give 0.3125 to 0.4375.
      float du = (cell.u1 - cell.u0) / static_cast<float>(f.cell_w);
      float u0 = cell.u0 + du * static_cast<float>(g->left);
      float u1 = u0 + du * static_cast<float>(std::min(g->width, f.cell_w - g->left));
      double gw = std::min(g->width, f.cell_w - g->left);
      uint32_t col[4];
      if (corners[0] == corners[1] && corners[1] == corners[2] && corners[2] == corners[3]) {
        col[0] = col[1] = col[2] = col[3] = corners[0];
      } else {
        // Across the block from its left edge (each line is placed by its own alignment).
        double left_edge = c.halign == fa_center ? -std::floor(bw / 2) : c.halign == fa_right ? -bw : 0;
        double bx0 = bw > 0 ? (pen - left_edge) / bw : 0;
        double bx1 = bw > 0 ? (pen + gw - left_edge) / bw : 0;
        double by0 = (ly - top) / bh, by1 = (ly - top + f.cell_h) / bh;
        col[0] = corner_mix(corners, bx0, by0);
        col[1] = corner_mix(corners, bx1, by0);
        col[2] = corner_mix(corners, bx1, by1);
        col[3] = corner_mix(corners, bx0, by1);
      }
      // A cropped cell is addressed in frame pixels, any other by the texture coordinates worked
      // out above.
      if (frame_is_cropped(cell))
        emit_frame_part(cell, x, y, pen, ly, g->left, 0, g->left + gw, f.cell_h, xscale, yscale, angle, col);
      else
        emit_transformed_quad(cell.tex, x, y, pen, ly, gw, f.cell_h, xscale, yscale, angle, u0, cell.v0, u1,
                              cell.v1, col);
      pen += g->width;
    }
  }
}

void plain_corners(uint32_t* out) {
  uint32_t p = pack(core().colour, core().alpha);
  out[0] = out[1] = out[2] = out[3] = p;
}

}  // namespace

int font_add_sprite_ext(int sprite, std::string_view string_map, bool proportional, int sep) {
  if (!sprite_info(sprite)) {
    show_debug_message("font_add_sprite_ext: sprite " + std::to_string(sprite) + " does not exist");
    return kBuiltinFont;
  }
  // The glyphs are measured now and not again, so later changes to the sprite's pixels leave the
  // metrics as they are.
  fonts().push_back(build(sprite, string_map, proportional, sep));
  return static_cast<int>(fonts().size()) - 1;
}

bool font_exists(int font) {
  auto& f = fonts();
  return font >= 0 && font < static_cast<int>(f.size()) && f[static_cast<size_t>(font)].live;
}

void font_delete(int font) {
  // Empties the slot without removing it, so the other ids keep their meaning. The sprite is left
  // alone.
  if (font_exists(font)) fonts()[static_cast<size_t>(font)] = Font{};
}

bool font_has_glyph(int font, char32_t c) {
  return glyph_of(font_of(font), c) != nullptr;
}

void draw_set_font(int font) {
  // If this font is deleted later, its id stays set and font_of substitutes the built-in font at
  // each use.
  core().font = font_exists(font) ? font : kBuiltinFont;
}
int draw_get_font() {
  return core().font;
}
void draw_set_halign(int align) {
  // Out-of-range values go to the nearest end: 5 becomes 2.
  core().halign = std::clamp(align, 0, 2);
}
int draw_get_halign() {
  return core().halign;
}
void draw_set_valign(int align) {
  core().valign = std::clamp(align, 0, 2);
}
int draw_get_valign() {
  return core().valign;
}

void draw_text(double x, double y, std::string_view text) {
  draw_text_ext_transformed(x, y, text, -1, -1, 1, 1, 0);
}

void draw_text_ext(double x, double y, std::string_view text, double sep, double width) {
  draw_text_ext_transformed(x, y, text, sep, width, 1, 1, 0);
}

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle) {
  draw_text_ext_transformed(x, y, text, -1, -1, xscale, yscale, angle);
}

void draw_text_ext_transformed(double x, double y, std::string_view text, double sep, double width,
                               double xscale, double yscale, double angle) {
  uint32_t c[4];
  // Four equal corners let draw_block skip the colour mixing for each glyph.
  plain_corners(c);
  draw_block(x, y, text, sep, width, xscale, yscale, angle, c);
}

void draw_text_colour(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                      double alpha) {
  draw_text_ext_transformed_colour(x, y, text, -1, -1, 1, 1, 0, c1, c2, c3, c4, alpha);
}

void draw_text_ext_colour(double x, double y, std::string_view text, double sep, double width, int c1, int c2,
                          int c3, int c4, double alpha) {
  draw_text_ext_transformed_colour(x, y, text, sep, width, 1, 1, 0, c1, c2, c3, c4, alpha);
}

void draw_text_transformed_colour(double x, double y, std::string_view text, double xscale, double yscale,
                                  double angle, int c1, int c2, int c3, int c4, double alpha) {
  draw_text_ext_transformed_colour(x, y, text, -1, -1, xscale, yscale, angle, c1, c2, c3, c4, alpha);
}

void draw_text_ext_transformed_colour(double x, double y, std::string_view text, double sep, double width,
                                      double xscale, double yscale, double angle, int c1, int c2, int c3,
                                      int c4, double alpha) {
  const uint32_t c[4] = {pack(c1, alpha), pack(c2, alpha), pack(c3, alpha), pack(c4, alpha)};
  draw_block(x, y, text, sep, width, xscale, yscale, angle, c);
}

// The separation is vertical, so it has no effect on the width.
double string_width_ext(std::string_view text, double sep, double width) {
  (void)sep;
  double w = 0;
  for (const Line& l : break_lines(font_of(core().font), text, width)) w = std::max(w, l.width);
  return w;
}

double string_height_ext(std::string_view text, double sep, double width) {
  const Font& f = font_of(core().font);
  return block_height(f, break_lines(f, text, width).size(), sep);
}

double string_width(std::string_view text) {
  return string_width_ext(text, -1, -1);
}
double string_height(std::string_view text) {
  return string_height_ext(text, -1, -1);
}

// Lines come back re-encoded from the decoded text, so malformed bytes appear as U+FFFD.
std::vector<std::string> string_wrap_lines(std::string_view text, double width) {
  std::vector<std::string> out;
  for (const Line& l : break_lines(font_of(core().font), text, width)) {
    std::string s;
    for (char32_t c : l.text) s += utf8_encode(c);
    out.push_back(s);
  }
  return out;
}

}  // namespace rt
