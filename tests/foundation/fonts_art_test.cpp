// A glyph strip's art file replaces the strip drawn in code, with no code change; a file of the wrong
// size is refused and the drawn strip stays.
#include <gmock/gmock.h>

#include "foundation/art/font_art.h"
#include "foundation/fonts.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/gfx/utf8.h"
#include "runtime/harness.h"
#include "runtime/log.h"

namespace {

class FontArt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    saved_assets = rt::files::asset_dir();
    assets = rt::make_temp_dir("ng-font-art-");
    rt::files::create_directory(assets + "/art");
    rt::files::set_asset_dir(assets);
    strip = rt::sprite_find("sFont");
  }
  void TearDown() override {
    rt::files::set_asset_dir(saved_assets);
    rt::gfx::forget_sprite_pixels();
    rt::remove_tree(assets);
  }
  // An art strip of the given frame size in which every glyph is a block `ink` columns wide.
  void write_art(int frame_w, int frame_h, int frames, int ink) {
    rt::gfx::Image img(frame_w * frames, frame_h);
    for (int f = 0; f < frames; ++f) img.fill_rect(f * frame_w + 2, 3, ink, 6, rt::gfx::rgba(0x2040C0));
    ASSERT_TRUE(rt::gfx::save_png(assets + "/art/sFont.png", img));
    rt::gfx::forget_sprite_pixels();
  }

  rt::Harness h{game::boot()};
  std::string saved_assets, assets;
  int strip = -1;
};

TEST_F(FontArt, AnArtFileReplacesTheDrawnGlyphs) {
  write_art(10, 12, 110, 4);
  EXPECT_EQ(rt::gfx::pixel_colour(rt::sprite_frame_pixels(strip, 33)->at(3, 4)), 0x2040C0);
  int font = rt::font_add_sprite_ext(strip, game::glyph_order_w97(), true, 1);
  rt::draw_set_font(font);
  EXPECT_EQ(rt::string_width("i"), 4) << "widths come from the art's pixels";
  EXPECT_EQ(rt::string_width("iM"), 9);
  rt::draw_set_font(global::FontW97Black);
  rt::font_delete(font);
}

TEST_F(FontArt, AnArtFileOfTheWrongSizeLeavesTheDrawnGlyphs) {
  write_art(8, 12, 109, 4);
  const rt::gfx::Image* px = rt::sprite_frame_pixels(strip, 'M' - '!');
  ASSERT_NE(px, nullptr);
  std::vector<rt::gfx::Image> drawn = game::make_font_strip(*rt::sprite_info(strip));
  EXPECT_EQ(px->px, drawn['M' - '!'].px);
  EXPECT_THAT(rt::debug_lines(), testing::Contains(testing::HasSubstr("sFont.png is 872x12")));
}

TEST(FontStrips, OnlyTheFourStripsAreDrawnHere) {
  rt::SpriteInfo other;
  other.name = "sSomethingElse";
  EXPECT_TRUE(game::make_font_strip(other).empty());
}

}  // namespace
