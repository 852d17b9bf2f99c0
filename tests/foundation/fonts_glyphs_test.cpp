// The four sprite fonts: their glyph orders, art for every glyph of every strip, the ink colours, the
// spacing and metrics that every screen's layout depends on, and the default font after start-up.
#include <gtest/gtest.h>

#include <set>

#include "foundation/fonts.h"
#include "foundation/warning_screen.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/utf8.h"
#include "runtime/harness.h"

namespace {

using rt::gfx::utf8_decode;

class Fonts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  void TearDown() override {
    rt::draw_set_font(global::FontW97Black);
    rt::draw_set_halign(rt::fa_left);
  }
  rt::Harness h{game::boot()};
};

TEST_F(Fonts, GlyphOrders) {
  std::u32string w = utf8_decode(game::glyph_order_w()), hh = utf8_decode(game::glyph_order_h());
  ASSERT_EQ(w.size(), 109u);
  ASSERT_EQ(hh.size(), 80u);
  for (char32_t c = '!'; c <= '~'; ++c) EXPECT_EQ(w[c - '!'], c);
  EXPECT_EQ(w.substr(94),
            U" \u00A1\u00BF\u00E1\u00E9\u00ED\u00F3\u00FA\u2122\u220E\u03FE\u2160\u2161\u2162\u2163");
  struct At {
    size_t frame;
    char32_t c;
  };
  for (At a : {At{0, 'A'}, At{25, 'Z'}, At{26, '('}, At{28, ':'}, At{31, ']'}, At{32, 'a'}, At{57, 'z'},
               At{58, '\''}, At{59, '?'}, At{63, '-'}, At{64, '0'}, At{73, '9'}, At{74, '/'}, At{75, '\''},
               At{76, '"'}, At{77, ':'}, At{78, '~'}, At{79, ' '}})
    EXPECT_EQ(hh[a.frame], a.c) << "frame " << a.frame;
  // Each strip of the manifest names its order, so a stand-in placeholder draws the same characters.
  EXPECT_EQ(rt::sprite_info(rt::sprite_find("sFont"))->glyphs, game::glyph_order_w97());
  EXPECT_EQ(rt::sprite_info(rt::sprite_find("sFontHanddrawn"))->glyphs, game::glyph_order_w());
  // The interface faces add ñ after order W, for the Spanish subtitles.
  EXPECT_EQ(game::glyph_order_w97(), game::glyph_order_w() + "\u00F1");
  EXPECT_EQ(rt::sprite_info(rt::sprite_find("sFontGameboy"))->glyphs, game::glyph_order_h());
}

// Every glyph of an order has ink in its frame, the space none; in order H the twice-named characters
// draw the same picture in both frames.
TEST_F(Fonts, EveryGlyphHasArtAndTheFontsKnowEveryCharacter) {
  struct Strip {
    const char* sprite;
    int font;
    const std::string& order;
  };
  for (const Strip& s : {Strip{"sFont", global::FontW97Black, game::glyph_order_w97()},
                         Strip{"sFontColor", global::FontW97White, game::glyph_order_w97()},
                         Strip{"sFontHanddrawn", global::FontHanddrawn, game::glyph_order_w()},
                         Strip{"sFontGameboy", global::FontGameboy, game::glyph_order_h()}}) {
    int strip = rt::sprite_find(s.sprite);
    ASSERT_GE(strip, 0) << s.sprite;
    std::u32string order = utf8_decode(s.order);
    ASSERT_EQ(rt::sprite_get_number(strip), static_cast<int>(order.size())) << s.sprite;
    ASSERT_TRUE(rt::font_exists(s.font)) << s.sprite;
    for (size_t f = 0; f < order.size(); ++f) {
      const rt::gfx::Image* px = rt::sprite_frame_pixels(strip, static_cast<double>(f));
      ASSERT_NE(px, nullptr);
      int inked = 0;
      for (uint32_t p : px->px) inked += rt::gfx::pixel_alpha(p) > 0;
      if (order[f] == U' ') {
        EXPECT_EQ(inked, 0) << s.sprite << ": the space";
      } else {
        EXPECT_GT(inked, 0) << s.sprite << ": frame " << f << " (U+" << std::hex << static_cast<int>(order[f])
                            << ")";
      }
      EXPECT_TRUE(rt::font_has_glyph(s.font, order[f])) << s.sprite << ": frame " << f;
    }
  }
  int gb = rt::sprite_find("sFontGameboy");
  EXPECT_EQ(rt::sprite_frame_pixels(gb, 58)->px, rt::sprite_frame_pixels(gb, 75)->px) << "the apostrophe";
  EXPECT_EQ(rt::sprite_frame_pixels(gb, 28)->px, rt::sprite_frame_pixels(gb, 77)->px) << "the colon";
}

// The ink of each strip: black, light, white (to take the drawing colour) and the handheld's darkest
// base colour only (so the recolour shader finds it).
TEST_F(Fonts, InkColours) {
  struct Ink {
    const char* sprite;
    bool (*ok)(int colour);
    const char* what;
  };
  const Ink inks[] = {
      {"sFont", [](int c) { return c == 0; }, "black"},
      {"sFontColor",
       [](int c) { return (c & 255) >= 180 && ((c >> 8) & 255) >= 180 && ((c >> 16) & 255) >= 180; },
       "light"},
      {"sFontHanddrawn", [](int c) { return c == 0xFFFFFF; }, "white"},
      {"sFontGameboy", [](int c) { return c == rt::gfx::kFourColours[3]; }, "the darkest base colour"},
  };
  for (const Ink& ink : inks) {
    int strip = rt::sprite_find(ink.sprite);
    std::set<int> seen;
    for (int f = 0; f < rt::sprite_get_number(strip); ++f)
      for (uint32_t p : rt::sprite_frame_pixels(strip, f)->px)
        if (rt::gfx::pixel_alpha(p)) {
          EXPECT_EQ(rt::gfx::pixel_alpha(p), 255) << ink.sprite << ": crisp pixels, no soft edges";
          seen.insert(rt::gfx::pixel_colour(p));
        }
    for (int c : seen)
      EXPECT_TRUE(ink.ok(c)) << ink.sprite << " is " << ink.what << ", not " << std::hex << c;
  }
}

TEST_F(Fonts, SpacingAndMetrics) {
  rt::draw_set_font(global::FontW97Black);
  EXPECT_EQ(rt::string_height("M"), 12);
  EXPECT_EQ(rt::string_width("i"), 1);
  EXPECT_EQ(rt::string_width("M"), 7);
  EXPECT_EQ(rt::string_width(" "), 3);
  EXPECT_EQ(rt::string_width("iM"), 1 + 1 + 7) << "proportional, one pixel apart";
  EXPECT_EQ(rt::string_width("a b"), rt::string_width("a") + 1 + 3 + 1 + rt::string_width("b"));
  for (char d = '0'; d <= '9'; ++d)
    EXPECT_EQ(rt::string_width(std::string(1, d)), 5) << "figures share a width: " << d;
  rt::draw_set_font(global::FontW97White);
  EXPECT_EQ(rt::string_width("iM"), 9) << "the light twin has the same shapes";

  rt::draw_set_font(global::FontGameboy);
  EXPECT_EQ(rt::string_width("i"), 6);
  EXPECT_EQ(rt::string_width("W"), 6);
  EXPECT_EQ(rt::string_width("iW i"), 4 * 6 + 3) << "fixed width, one pixel apart";
  EXPECT_EQ(rt::string_height("A"), 9);

  rt::draw_set_font(global::FontHanddrawn);
  EXPECT_LT(rt::string_width("l"), rt::string_width("m"));
  EXPECT_EQ(rt::string_width(" "), 6);
  EXPECT_EQ(rt::string_height("A"), 22);
  EXPECT_GT(rt::string_width("BEAR IN MIND!"), 120);
  EXPECT_LT(rt::string_width("BEAR IN MIND!"), 224) << "the title fits the notice";
}

TEST_F(Fonts, StartUpLeavesTheBlackFontCurrentAndLeftAligned) {
  EXPECT_EQ(rt::draw_get_font(), global::FontW97Black);
  EXPECT_EQ(rt::draw_get_halign(), rt::fa_left);
  EXPECT_NE(global::FontW97Black, rt::kBuiltinFont);
}

TEST_F(Fonts, ALaunchInTheSameProcessBuildsTheFontsAgainWithoutKeepingTheOld) {
  int old = global::FontW97Black;
  rt::Harness again(game::boot());
  ASSERT_TRUE(again.boot());
  EXPECT_TRUE(rt::font_exists(global::FontW97Black));
  if (global::FontW97Black != old) {
    EXPECT_FALSE(rt::font_exists(old));
  }
}

// The warning's texts keep to their places in the built font: every wrapped paragraph ends before the
// next begins, with a line's gap, and every line keeps within the wrap width.
TEST_F(Fonts, TheWarningTextsFitTheirPlaces) {
  rt::draw_set_font(global::FontW97Black);
  for (bool grumwald : {false, true}) {
    const auto& lines = game::warning_lines(grumwald);
    for (size_t k = 0; k < lines.size(); ++k) {
      const game::WarningLine& l = lines[k];
      double width = l.wrapped ? game::kWarningWrapWidth : -1;
      auto wrapped = rt::string_wrap_lines(l.text, width);
      for (const std::string& line : wrapped)
        EXPECT_LE(rt::string_width(line), game::kWarningWrapWidth) << line;
      double bottom = l.y + game::kWarningLineSeparation * static_cast<double>(wrapped.size() - 1) +
                      rt::string_height("M");
      double next = k + 1 < lines.size() ? lines[k + 1].y : 346;  // the foot of the notice
      EXPECT_LE(bottom + 4, next) << l.text;
    }
  }
}

}  // namespace
