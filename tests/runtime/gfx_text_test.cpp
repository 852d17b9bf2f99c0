// Sprite fonts and text: glyph metrics, line breaking and separation (the same with and without a GPU),
// alignment, scaling, turning and colours on pixels, UTF-8, and the built-in font.
#include "gfx_fixture.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/stats.h"
#include "runtime/gfx/text.h"

using namespace gfxtest;

namespace {

constexpr int kWhite = 0xFFFFFF;

rt::gfx::Image cell(int from, int to) {
  return image(6, 8, [=](int x, int) { return x >= from && x <= to ? rt::gfx::rgba(kWhite) : 0u; });
}

// "a" and "b" are solid 6x8 blocks, " " is blank; fixed width, no separation.
int block_font(const std::string& dir) {
  int s = make_sprite(dir, "blocks", {cell(0, 5), cell(0, 5), cell(9, 9)});
  return rt::font_add_sprite_ext(s, "ab ", false, 0);
}

// "a" covers columns 1-2, "b" columns 0-4, " " is blank (a third of the frame); one pixel apart.
int narrow_font(const std::string& dir) {
  int s = make_sprite(dir, "narrow", {cell(1, 2), cell(0, 4), cell(9, 9)});
  return rt::font_add_sprite_ext(s, "ab ", true, 1);
}

struct WrapCase {
  const char* text;
  double width;
  std::vector<std::string> lines;
};

void check_metrics(const std::string& dir) {
  rt::draw_set_font(block_font(dir));
  const WrapCase cases[] = {
      {"aa bb", -1, {"aa bb"}},
      {"aa bb", 30, {"aa bb"}},  // exactly as wide as allowed
      {"aa bb", 29, {"aa", "bb"}},
      {"aaaaaa b", 20, {"aaaaaa", "b"}},  // a longer word overruns on a line of its own
      {"b aaaaaa b", 20, {"b", "aaaaaa", "b"}},
      {"aa\nbb aa", 100, {"aa", "bb aa"}},
      {"aa  bb", 12, {"aa", "bb"}},  // the blanks at a break go
      {"aa\n\nbb", -1, {"aa", "", "bb"}},
      {"", 50, {""}},
  };
  for (const WrapCase& c : cases)
    EXPECT_EQ(rt::string_wrap_lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
  EXPECT_EQ(rt::string_width("aa bb"), 30);
  EXPECT_EQ(rt::string_width("aa\nbbbb"), 24);
  EXPECT_EQ(rt::string_width_ext("aaaaaa b", -1, 20), 36);
  EXPECT_EQ(rt::string_height("a"), 8);
  EXPECT_EQ(rt::string_height(""), 8);
  EXPECT_EQ(rt::string_height("a\nb\nb"), 24);
  EXPECT_EQ(rt::string_height_ext("a\nb\nb", 10, -1), 28);  // line tops 10 apart, the last line 8 high
  EXPECT_EQ(rt::string_height_ext("aa bb aa", -1, 30), 16);

  rt::draw_set_font(narrow_font(dir));
  EXPECT_EQ(rt::string_width("a"), 2);
  EXPECT_EQ(rt::string_width("ab"), 8);
  EXPECT_EQ(rt::string_width("a b"), 11);
  EXPECT_EQ(rt::string_width("axb"), 8) << "a character the font lacks takes no room";
  rt::draw_set_font(rt::kBuiltinFont);
}

}  // namespace

TEST_F(DrawTest, MetricsAndLineBreaks) {
  check_metrics(harness->save_dir());
}
TEST_F(NullDrawTest, MetricsAndLineBreaksWithoutAGpu) {
  check_metrics(harness->save_dir());
}

TEST_F(NullDrawTest, FontFromAManifestStripWithoutAGpu) {
  // A glyph strip without art: its placeholder draws each glyph of the order, so widths come out of the
  // generated pixels on the CPU.
  rt::SpriteInfo info;
  info.name = "sGfxTestGlyphs";
  info.width = 8;
  info.height = 11;
  info.frames = 4;
  info.kind = "font";
  info.glyphs = "il W";
  int strip = rt::sprites::add(info);
  int font = rt::font_add_sprite_ext(strip, info.glyphs, true, 1);
  ASSERT_TRUE(rt::font_exists(font));
  rt::draw_set_font(font);
  double i = rt::string_width("i"), w = rt::string_width("W");
  EXPECT_GT(i, 0);
  EXPECT_GT(w, i) << "proportional glyphs take their own widths";
  EXPECT_EQ(rt::string_width("iW"), i + 1 + w);
  EXPECT_EQ(rt::string_width(" "), 3);  // a blank glyph: a third of the frame
  EXPECT_EQ(rt::string_height("il"), 11);
  rt::draw_set_font(rt::kBuiltinFont);
}

TEST_F(NullDrawTest, Utf8AndTheBuiltInFont) {
  int s = make_sprite(harness->save_dir(), "accents", {cell(0, 5), cell(0, 5), cell(0, 5)});
  int font = rt::font_add_sprite_ext(s,
                                     "\xC3\xA9\xE2\x82\xAC"
                                     "x",
                                     false, 0);  // é € x
  rt::draw_set_font(font);
  EXPECT_EQ(rt::string_width("\xC3\xA9\xE2\x82\xAC"), 12);
  EXPECT_EQ(rt::string_width("x\xFFx"), 12) << "a broken byte is skipped";
  EXPECT_EQ(rt::string_width("x\xE2\x82"), 6) << "a cut-off sequence is skipped";
  EXPECT_TRUE(rt::font_has_glyph(font, U'\u20AC'));
  EXPECT_FALSE(rt::font_has_glyph(font, U'e'));

  rt::draw_set_font(rt::kBuiltinFont);
  EXPECT_EQ(rt::string_height("A"), 11);
  for (char c = '!'; c <= '~'; ++c) EXPECT_GT(rt::string_width(std::string(1, c)), 0) << c;
  for (char32_t c : std::u32string(
           U"\u00E1\u00E9\u00ED\u00F3\u00FA\u00A1\u00BF\u2122\u220E\u03FE\u2160\u2161\u2162\u2163"))
    EXPECT_TRUE(rt::font_has_glyph(rt::kBuiltinFont, c)) << static_cast<int>(c);
  EXPECT_EQ(rt::string_width("AB"), rt::string_width("A") + 1 + rt::string_width("B"));
  EXPECT_GT(rt::string_width("\xE4\xB8\x80"), 0) << "an unknown character still shows (as a box)";
  rt::draw_set_font(12345);
  EXPECT_EQ(rt::draw_get_font(), rt::kBuiltinFont) << "an unknown font is the built-in one";
  EXPECT_EQ(rt::font_add_sprite_ext(99999, "a", true, 0), rt::kBuiltinFont);
}

namespace {

// The bounding box of the white pixels of the world image.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool operator==(const Box& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}
Box white_box(const Pixels& p) {
  Box b;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.colour(x, y) != 0) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x),
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

}  // namespace

TEST_F(DrawTest, AlignmentSeparationWrappingOnPixels) {
  int font = block_font(harness->save_dir());
  struct Case {
    const char* text;
    int halign, valign;
    double sep, width;
    Box box;
  };
  // Drawn at (100, 50).
  const Case cases[] = {
      {"aa", rt::fa_left, rt::fa_top, -1, -1, {100, 50, 111, 57}},
      {"aa", rt::fa_center, rt::fa_top, -1, -1, {94, 50, 105, 57}},
      {"aa", rt::fa_right, rt::fa_top, -1, -1, {88, 50, 99, 57}},
      {"aa", rt::fa_left, rt::fa_middle, -1, -1, {100, 46, 111, 53}},
      {"aa", rt::fa_left, rt::fa_bottom, -1, -1, {100, 42, 111, 49}},
      {"aaaa\nb", rt::fa_left, rt::fa_top, 20, -1, {100, 50, 123, 77}},     // second line top 20 below
      {"aaaa\nb", rt::fa_left, rt::fa_bottom, 20, -1, {100, 22, 123, 49}},  // the whole block sits on y
      {"aa bb aa", rt::fa_left, rt::fa_top, -1, 30, {100, 50, 129, 65}},    // breaks after "aa bb"
  };
  for (const Case& c : cases) {
    draw_frame([&] {
      rt::draw_set_font(font);
      rt::draw_set_colour(kWhite);
      rt::draw_set_halign(c.halign);
      rt::draw_set_valign(c.valign);
      rt::draw_text_ext(100, 50, c.text, c.sep, c.width);
      rt::draw_set_halign(rt::fa_left);
      rt::draw_set_valign(rt::fa_top);
    });
    EXPECT_EQ(white_box(app()), c.box) << c.text << " align " << c.halign << "/" << c.valign;
  }
  // Horizontal alignment is per line: the short second line is centred on its own.
  draw_frame([&] {
    rt::draw_set_font(font);
    rt::draw_set_halign(rt::fa_center);
    rt::draw_text(100, 50, "aaaa\nb");
    rt::draw_set_halign(rt::fa_left);
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(97, 58), kWhite);
  EXPECT_EQ(p.colour(102, 58), kWhite);
  EXPECT_EQ(p.colour(96, 58), 0);
  EXPECT_EQ(p.colour(103, 58), 0);
  // The wrapped line breaks where the metrics said.
  draw_frame([&] {
    rt::draw_set_font(font);
    rt::draw_text_ext(10, 10, "aa bb aa", -1, 30);
  });
  p = app();
  EXPECT_EQ(p.colour(21, 18), kWhite);
  EXPECT_EQ(p.colour(22, 18), 0);
  EXPECT_EQ(p.colour(39, 10), kWhite);
}

TEST_F(DrawTest, ALineWithBlanksIsOneDrawCall) {
  int font = block_font(harness->save_dir());
  rt::gfx::Stats before, after;
  draw_frame([&] {
    rt::draw_set_font(font);
    rt::draw_set_colour(kWhite);
    rt::gfx::flush_pending();
    before = rt::gfx::current_stats();
    rt::draw_text(10, 10, "aa bb aa b a");
    rt::gfx::flush_pending();
    after = rt::gfx::current_stats();
  });
  EXPECT_EQ(after.draw_calls - before.draw_calls, 1);
  EXPECT_EQ(after.vertices - before.vertices, 8 * 6)
      << "a quad for each of the eight letters, none for a blank";
  // The blanks still take their room.
  Pixels p = app();
  EXPECT_EQ(p.colour(10 + 6 * 3, 12), kWhite);  // the first "b", after "aa "
  EXPECT_EQ(p.colour(10 + 6 * 2 + 2, 12), 0);   // the blank
}

TEST_F(DrawTest, ProportionalScaledTurnedAndColouredText) {
  int narrow = narrow_font(harness->save_dir());
  draw_frame([&] {
    rt::draw_set_font(narrow);
    rt::draw_text(10, 10, "ab");
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(10, 10), kWhite);
  EXPECT_EQ(p.colour(11, 10), kWhite);
  EXPECT_EQ(p.colour(12, 10), 0);
  EXPECT_EQ(p.colour(13, 10), kWhite);
  EXPECT_EQ(p.colour(17, 10), kWhite);
  EXPECT_EQ(p.colour(18, 10), 0);
  EXPECT_EQ(p.colour(9, 10), 0);

  int blocks = block_font(harness->save_dir());
  draw_frame([&] {
    rt::draw_set_font(blocks);
    rt::draw_text_transformed(100, 100, "a", 2, 3, 0);
  });
  EXPECT_EQ(white_box(app()), (Box{100, 100, 111, 123}));
  draw_frame([&] {
    rt::draw_set_font(blocks);
    rt::draw_text_transformed(100, 100, "a", 1, 1, 90);
  });
  EXPECT_EQ(white_box(app()), (Box{100, 94, 107, 99}));
  draw_frame([&] {
    rt::draw_set_font(blocks);
    rt::draw_set_colour(0x00FF00);
    rt::draw_text(0, 0, "a");  // the draw colour tints
    rt::draw_set_colour(kWhite);
    rt::draw_text_colour(0, 20, "aaaa", 0x0000FF, 0xFF0000, 0xFF0000, 0x0000FF, 1);
  });
  p = app();
  EXPECT_EQ(p.colour(2, 2), 0x00FF00);
  int left = p.colour(0, 24), right = p.colour(23, 24);
  EXPECT_GT(left & 255, 200);
  EXPECT_LT(left >> 16, 40);
  EXPECT_GT(right >> 16, 200);
  EXPECT_LT(right & 255, 40);
  rt::draw_set_font(rt::kBuiltinFont);
}

TEST_F(DrawTest, BuiltInFontDrawsReadableText) {
  draw_frame([] {
    rt::draw_set_font(rt::kBuiltinFont);
    rt::draw_set_colour(kWhite);
    rt::draw_text(10, 10, "NIGHT 1");
  });
  Pixels p = app();
  Box b = white_box(p);
  EXPECT_EQ(b.x0, 10);
  EXPECT_EQ(b.y0, 10);
  EXPECT_EQ(b.x1 - b.x0 + 1, static_cast<int>(rt::string_width("NIGHT 1")));
  EXPECT_EQ(b.y1 - b.y0 + 1, 7) << "capitals are seven pixels high";
}
