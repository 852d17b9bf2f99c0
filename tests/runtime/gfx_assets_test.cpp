// Sprite assets: generated placeholders, art files that replace them, sprites loaded, copied, merged,
// made from surfaces and deleted at run time, texture groups, frames used as repeating textures,
// asset names missing from the manifests, and screenshots.
#include <cstdlib>
#include <fstream>
#include <set>

#include "gfx_fixture.h"
#include "runtime/assets.h"
#include "runtime/files.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/text.h"
#include "runtime/log.h"

using namespace gfxtest;

namespace {

// Registers sprites straight into the registry or builds them from picture files and surfaces,
// then reads frames back as pixels and compares them with exact colours. Most tests run on the
// null back end; those that need real rendering draw inside a frame and read back the application
// surface or the screen. The owner colour hook, the asset directory and the log outlive a single
// call, so a test sets or clears them before the step it checks. Placeholder frames take their
// colour when they are made, so the hook has to be in place before their pixels are first asked
// for.
int add_info(const std::string& name, int w, int h, int frames, const std::string& kind = "",
             int owner = -1) {
  rt::SpriteInfo info;
  info.name = name;
  info.width = w;
  info.height = h;
  info.frames = frames;
  info.kind = kind;
  info.owner = owner;
  // The box's edges are inclusive: a frame 37 wide ends at 36.
  info.bbox_right = w - 1;
  info.bbox_bottom = h - 1;
  return rt::sprites::add(info);
}

// Matches any part of a line, so callers clear the logs first; otherwise a message from an earlier
// step could satisfy the check.
bool logged(const std::string& part) {
  for (const std::string& l : rt::debug_lines())
    if (l.find(part) != std::string::npos) return true;
  return false;
}

// The size is compared as well as the pixels, because blank 2x3 and 3x2 images hold the same six
// values.
bool same(const rt::gfx::Image& a, const rt::gfx::Image& b) {
  return a.w == b.w && a.h == b.h && a.px == b.px;
}

}  // namespace

TEST_F(NullDrawTest, PlaceholdersHaveTheManifestSizeFramesAndAColourPerName) {
  int a = add_info("sGfxTestCardOne", 37, 23, 3);
  int b = add_info("sGfxTestCardTwo", 37, 23, 1);
  const rt::gfx::Image* f0 = rt::sprite_frame_pixels(a, 0);
  ASSERT_NE(f0, nullptr);
  EXPECT_EQ(f0->w, 37);
  EXPECT_EQ(f0->h, 23);
  EXPECT_FALSE(same(*f0, *rt::sprite_frame_pixels(a, 1))) << "each frame is labelled with its number";
  EXPECT_FALSE(same(*rt::sprite_frame_pixels(a, 1), *rt::sprite_frame_pixels(a, 2)));
  // This compares addresses, not contents: with three frames, index 3 wraps to 0 and must return
  // the very same image, not an equal one painted again.
  EXPECT_EQ(rt::sprite_frame_pixels(a, 3), f0) << "frames wrap";
  // Pixel (1, 1) lies just inside the one-pixel border and clear of the label, so it shows the
  // plain card colour.
  EXPECT_EQ(f0->at(1, 1), rt::gfx::rgba(rt::gfx::name_colour("sGfxTestCardOne")));
  EXPECT_NE(f0->at(1, 1), rt::sprite_frame_pixels(b, 0)->at(1, 1));
  EXPECT_NE(f0->at(0, 0), f0->at(1, 1)) << "a darker border";
  for (uint32_t p : f0->px) EXPECT_EQ(rt::gfx::pixel_alpha(p), 255) << "a card is opaque";
  EXPECT_EQ(rt::gfx::short_name("sOfficeWallFront"), "OfficeWallFront");
  EXPECT_EQ(rt::gfx::short_name("spr_Door"), "Door");
  EXPECT_EQ(rt::gfx::short_name("shadow"), "shadow");
}

TEST_F(NullDrawTest, CharacterPlaceholdersAreFiguresInTheirOwnersColour) {
  // The hook answers -1 for an owner without a colour. The first sprite is a figure because it has
  // an owner although its kind is empty; the second has no owner and is a figure through its kind,
  // so it falls back to its name's colour.
  rt::gfx::set_owner_colour_hook([](int owner) { return owner == 3 ? 0x00C000 : -1; });
  int owned = add_info("sGfxTestOwned", 60, 90, 2, "", 3);
  int loose = add_info("sGfxTestLoose", 60, 90, 1, "character");
  const rt::gfx::Image* o = rt::sprite_frame_pixels(owned, 0);  // made now, with the hook in place
  rt::gfx::set_owner_colour_hook(nullptr);
  EXPECT_EQ(rt::gfx::pixel_alpha(o->at(0, 0)), 0) << "a figure on a clear background";
  EXPECT_EQ(rt::gfx::pixel_alpha(o->at(59, 0)), 0);
  int owner_pixels = 0;
  for (uint32_t p : o->px) owner_pixels += p == rt::gfx::rgba(0x00C000);
  // Only exact matches count, so shaded or outlined pixels don't help. The bound is a sixth of the
  // picture: 900 of 5400 pixels.
  EXPECT_GT(owner_pixels, 60 * 90 / 6);
  const rt::gfx::Image* l = rt::sprite_frame_pixels(loose, 0);
  int name_pixels = 0;
  for (uint32_t p : l->px) name_pixels += p == rt::gfx::rgba(rt::gfx::name_colour("sGfxTestLoose"));
  EXPECT_GT(name_pixels, 60 * 90 / 6);
}

TEST_F(NullDrawTest, ASharedSheetPaintsEachFrameInItsOwnOwnersColour) {
  rt::gfx::set_owner_colour_hook([](int owner) {
    return owner == 3 ? 0x00C000 : owner == 4 ? 0xC00000 : -1;
  });
  rt::SpriteInfo info;
  info.name = "sGfxTestSharedSheet";
  info.width = 60;
  info.height = 90;
  info.frames = 3;
  info.owner = 3;
  info.frame_owners = {4, -1};  // frame 1 and frames past the list fall back to the sprite's owner
  info.bbox_right = 59;
  info.bbox_bottom = 89;
  int sheet = rt::sprites::add(info);
  // Rows are frames; column 0 counts owner 3's colour and column 1 owner 4's. Frame 0 takes owner
  // 4 from the list, frame 1 finds -1 there and frame 2 is past its end, so both of those use
  // owner 3.
  int counts[3][2] = {};
  for (int f = 0; f < 3; ++f)
    for (uint32_t p : rt::sprite_frame_pixels(sheet, f)->px) {
      counts[f][0] += p == rt::gfx::rgba(0x00C000);
      counts[f][1] += p == rt::gfx::rgba(0xC00000);
    }
  // Cleared only after every frame has been read, and before the test ends so that the colouring
  // doesn't reach later tests.
  rt::gfx::set_owner_colour_hook(nullptr);
  EXPECT_EQ(counts[0][0], 0);
  EXPECT_GT(counts[0][1], 60 * 90 / 6);
  for (int f : {1, 2}) {
    EXPECT_GT(counts[f][0], 60 * 90 / 6) << "frame " << f;
    EXPECT_EQ(counts[f][1], 0) << "frame " << f;
  }
}

TEST_F(NullDrawTest, FourColourPlaceholdersUseOnlyTheBaseColours) {
  // Clear pixels are skipped below, since a character figure may leave its background empty.
  // Asking for at least three colours as well keeps a flat fill from passing.
  std::set<uint32_t> base;
  for (int c : rt::gfx::kFourColours) base.insert(rt::gfx::rgba(c));
  for (const char* kind : {"handheld", "fourcolour", "handheld character"}) {
    int s = add_info(std::string("sGfxTestFour_") + kind, 160, 144, 2, kind);
    for (int f = 0; f < 2; ++f) {
      std::set<uint32_t> used;
      for (uint32_t p : rt::sprite_frame_pixels(s, f)->px)
        if (rt::gfx::pixel_alpha(p) != 0) used.insert(p);
      for (uint32_t p : used) EXPECT_TRUE(base.count(p)) << kind << ": colour " << std::hex << p;
      EXPECT_GE(used.size(), 3u) << kind;
    }
  }
  // Colours keep red in the low byte, so the web order is reversed: 0xE0 + 0xF8 * 256 + 0xD0 *
  // 65536 = 13695200.
  EXPECT_EQ(rt::gfx::kFourColours[0], 13695200);  // #E0F8D0
}

TEST(PlaceholderLabels, LargePicturesKeepTheirLabelSmallInTheBottomLeftCorner) {
  // Two frames with different captions: the pixels that differ are the label's.
  struct Case {
    const char* name;
    int w, h;
    const char* kind;
  } cases[] = {{"sGfxTestFullScreen", 640, 360, ""},
               {"sGfxTestCameraCharacter", 400, 300, "character"},
               {"sGfxTestHandheldScreen", 160, 144, "handheld"},
               {"sGfxTestWideBanner", 300, 60, ""}};
  const std::string long_caption = "Passed out from the heat";
  for (const Case& c : cases) {
    rt::SpriteInfo info;
    info.name = c.name;
    info.width = c.w;
    info.height = c.h;
    info.frames = 2;
    info.kind = c.kind;
    info.captions = {long_caption, "Gone"};
    std::vector<rt::gfx::Image> frames = rt::gfx::make_placeholder(info, nullptr);
    ASSERT_EQ(frames.size(), 2u);
    // The bounds start inside out, so the first differing pixel sets them all. Pixels where both
    // captions happen to agree are not counted, which is why the width check below allows a few
    // missing columns.
    int n = 0, left = c.w, right = -1, top = c.h;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        if (frames[0].at(x, y) == frames[1].at(x, y)) continue;
        ++n;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
      }
    ASSERT_GT(n, 0) << c.name << ": the captions are written";
    // The band is a third of the height, but at least three lines of text, so that a low picture
    // still has room. For the 60 pixel banner a third is only 20.
    const int band = std::max(c.h / 3, 3 * rt::gfx::builtin_font::text_height());
    EXPECT_GE(top, c.h - band - 3) << c.name << ": the label stays in a band along the bottom";
    EXPECT_LE(left, 8) << c.name << ": along the left edge";
    // The whole caption, at the built-in font's own size: readable, and no larger.
    EXPECT_GE(right - left + 1, rt::gfx::builtin_font::text_width(long_caption) - 8) << c.name;
    EXPECT_LE(right - left + 1, rt::gfx::builtin_font::text_width(long_caption) + 2) << c.name;
  }
}

TEST_F(NullDrawTest, AnArtFileReplacesThePlaceholder) {
  std::string dir = harness->save_dir() + "/assets";
  ASSERT_TRUE(rt::files::create_directory(dir));
  ASSERT_TRUE(rt::files::create_directory(dir + "/art"));
  auto f0 = image(4, 3, [](int x, int y) { return rt::gfx::rgba(x * 60 + y); });
  // Half-transparent on purpose: the comparison of frame 1 then shows that alpha survives the trip
  // through the file.
  auto f1 = image(4, 3, [](int x, int y) { return rt::gfx::rgba(0xFF0000 + x + y * 7, 128); });
  rt::gfx::Image strip(8, 3);
  strip.blit(f0, 0, 0, 4, 3, 0, 0);
  strip.blit(f1, 0, 0, 4, 3, 4, 0);
  ASSERT_TRUE(rt::gfx::save_png(dir + "/art/sGfxTestArt.png", strip));
  ASSERT_TRUE(rt::gfx::save_png(dir + "/art/sGfxTestWrongSize.png", strip));
  rt::files::set_asset_dir(dir);
  rt::clear_logs();
  int art = add_info("sGfxTestArt", 4, 3, 2);
  // The same 8x3 strip fits two frames of 4x3 but not one, so this sprite must keep its
  // placeholder and log the mismatch.
  int wrong = add_info("sGfxTestWrongSize", 4, 3, 1);
  EXPECT_TRUE(same(*rt::sprite_frame_pixels(art, 0), f0));
  EXPECT_TRUE(same(*rt::sprite_frame_pixels(art, 1), f1));
  EXPECT_EQ(rt::sprite_frame_pixels(wrong, 0)->at(1, 1),
            rt::gfx::rgba(rt::gfx::name_colour("sGfxTestWrongSize")));
  EXPECT_TRUE(logged("sGfxTestWrongSize")) << "a file of the wrong size is reported";
  rt::files::set_asset_dir("");
}

TEST_F(NullDrawTest, SpritesLoadedAtRunTime) {
  const std::string dir = harness->save_dir();
  // Opaque only in columns 1 to 3 and rows 2 to 3, which are the inclusive box edges expected
  // below.
  auto frame =
      image(5, 4, [](int x, int y) { return x >= 1 && x <= 3 && y >= 2 ? rt::gfx::rgba(0xFFFFFF) : 0u; });
  int s = make_sprite(dir, "strip", {frame, frame, frame}, 2.5, 4);
  ASSERT_TRUE(rt::sprite_exists(s));
  EXPECT_EQ(rt::sprite_get_width(s), 5);
  EXPECT_EQ(rt::sprite_get_height(s), 4);
  EXPECT_EQ(rt::sprite_get_number(s), 3);
  EXPECT_EQ(rt::sprite_get_xoffset(s), 2.5);
  EXPECT_EQ(rt::sprite_get_yoffset(s), 4);
  const rt::SpriteInfo* info = rt::sprite_info(s);
  EXPECT_EQ(info->bbox_left, 1) << "the box fits the opaque pixels";
  EXPECT_EQ(info->bbox_right, 3);
  EXPECT_EQ(info->bbox_top, 2);
  EXPECT_EQ(info->bbox_bottom, 3);

  // Broken files give a marked fallback sprite and a message, never a crash.
  std::ofstream(dir + "/garbage.png") << "this is not a picture";
  rt::gfx::Image huge(8193, 1);
  ASSERT_TRUE(rt::gfx::save_png(dir + "/huge.png", huge));
  struct Bad {
    std::string file;
    int frames;
    const char* message;
  };
  // Each case has its own message. The last one reuses the strip saved above: 15 pixels cannot be
  // cut into 40 frames.
  const Bad bad[] = {{dir + "/missing.png", 1, "missing.png"},
                     {dir + "/garbage.png", 2, "garbage.png"},
                     {dir + "/huge.png", 1, "larger than"},
                     {dir + "/strip.png", 40, "too narrow"}};
  for (const Bad& b : bad) {
    rt::clear_logs();
    int f = rt::sprite_add(b.file, b.frames, 0, 0);
    EXPECT_TRUE(rt::sprite_exists(f)) << b.file;
    EXPECT_EQ(rt::sprite_get_width(f), 32);
    // The fallback keeps the requested frame count, so code that steps through the frames still
    // finds the number it asked for.
    EXPECT_EQ(rt::sprite_get_number(f), b.frames);
    EXPECT_TRUE(logged(b.message)) << b.file;
    EXPECT_NE(rt::sprite_frame_pixels(f, 0), nullptr);
  }
}

TEST_F(NullDrawTest, DuplicateMergeAndDelete) {
  const std::string dir = harness->save_dir();
  int red = make_sprite(dir, "red", {image(4, 4, [](int, int) { return rt::gfx::rgba(0x0000FF); })});
  int blue = make_sprite(dir, "blue",
                         {image(2, 2, [](int, int) { return rt::gfx::rgba(0xFF0000); }),
                          image(2, 2, [](int, int) { return rt::gfx::rgba(0x00FF00); })});
  int card = add_info("sGfxTestToCopy", 6, 6, 1);
  int copy = rt::sprite_duplicate(card);
  ASSERT_TRUE(rt::sprite_exists(copy));
  EXPECT_NE(copy, card);
  EXPECT_TRUE(same(*rt::sprite_frame_pixels(copy, 0), *rt::sprite_frame_pixels(card, 0)));
  EXPECT_TRUE(rt::sprite_delete(copy));
  EXPECT_FALSE(rt::sprite_exists(copy));
  EXPECT_FALSE(rt::sprite_delete(copy));
  EXPECT_TRUE(rt::sprite_exists(card));
  EXPECT_EQ(rt::sprite_duplicate(99999), -1);

  int merged = rt::sprite_duplicate(red);
  ASSERT_TRUE(rt::sprite_merge(merged, blue));
  EXPECT_EQ(rt::sprite_get_number(merged), 3);
  EXPECT_EQ(rt::sprite_get_number(red), 1) << "the original keeps its frames";
  const rt::gfx::Image* f2 = rt::sprite_frame_pixels(merged, 2);
  EXPECT_EQ(f2->w, 4) << "appended frames take the sprite's size";
  // The source frame is only 2x2, so finding its green at (3, 3) shows that it was stretched to
  // 4x4 and not just placed in the corner. Index 2 is the second appended frame, after red's own
  // one.
  EXPECT_EQ(f2->at(3, 3), rt::gfx::rgba(0x00FF00));
  EXPECT_FALSE(rt::sprite_merge(merged, 99999));
}

TEST_F(NullDrawTest, TextureGroupsPrefetchAndAssetNamesAreChecked) {
  rt::SpriteInfo info;
  info.name = "sGfxTestGrouped";
  info.texture_group = "GfxTestGroup";
  rt::sprites::add(info);
  EXPECT_TRUE(rt::texturegroup_load("GfxTestGroup"));
  EXPECT_TRUE(rt::texturegroup_unload("GfxTestGroup"));
  EXPECT_FALSE(rt::texturegroup_load("NoSuchGroup"));

  // Names in code resolve through the manifests only: a sprite made at run time is no asset name.
  EXPECT_EQ(rt::sprite_find("sGfxTestGrouped"), -1);
  // The streamed text is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(rt::sprites::manifest_errors().empty()) << rt::sprites::manifest_errors().front();
}

TEST_F(DrawTest, SpriteFramesRepeatAsTexturesOnTheirOwn) {
  // Frame 1 of three, repeated twice across a primitive: neighbouring frames never show.
  auto solid = [](int c) { return image(4, 4, [c](int, int) { return rt::gfx::rgba(c); }); };
  int s = make_sprite(harness->save_dir(), "three", {solid(0x0000FF), solid(0x00FF00), solid(0xFF0000)});
  draw_frame([&] {
    rt::gpu_set_texrepeat(true);
    rt::draw_primitive_begin_texture(rt::pr_trianglefan, rt::sprite_get_texture(s, 1));
    // Texture coordinates run from 0 to 2 across 64 pixels, so each repeat covers 32. If the whole
    // strip were sampled instead, neighbouring colours would appear and the count would fall short
    // of 512.
    rt::draw_vertex_texture(0, 0, 0, 0);
    rt::draw_vertex_texture(64, 0, 2, 0);
    rt::draw_vertex_texture(64, 8, 2, 1);
    rt::draw_vertex_texture(0, 8, 0, 1);
    rt::draw_primitive_end();
    rt::gpu_set_texrepeat(false);
  });
  Pixels p = app();
  EXPECT_EQ(p.count(0x00FF00), 64 * 8);
  EXPECT_EQ(rt::texture_get_width(rt::sprite_get_texture(s, 1)), 4);
  EXPECT_EQ(rt::sprite_get_texture(s, 4), rt::sprite_get_texture(s, 1)) << "frames wrap";
  EXPECT_EQ(rt::sprite_get_texture(12345, 0), rt::kNoTexture);
}

TEST_F(DrawTest, PlaceholderDrawnAtItsSize) {
  int s = add_info("sGfxTestDrawnCard", 30, 20, 2);
  draw_frame([&] { rt::draw_sprite(s, 1, 50, 60); });
  Pixels p = app();
  const rt::gfx::Image* frame = rt::sprite_frame_pixels(s, 1);
  int wrong = 0, outside = 0;
  for (int y = 0; y < 360; ++y)
    for (int x = 0; x < 640; ++x) {
      // The sprite covers x 50 to 79 and y 60 to 79. Inside, whole pixels including alpha must
      // match the frame; outside, only the colour has to be black.
      if (x >= 50 && x < 80 && y >= 60 && y < 80) {
        wrong += p.at(x, y) != frame->at(x - 50, y - 60);
      } else {
        outside += p.colour(x, y) != 0;
      }
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(outside, 0);
}

TEST_F(DrawTest, SpritesFromSurfacesAndTheScreen) {
  int surf = rt::surface_create(16, 16);
  draw_frame([&] {
    rt::surface_set_target(surf);
    rt::draw_clear(0xFF0000);
    rt::draw_set_colour(0x0000FF);
    rt::draw_rectangle(4, 4, 7, 7, false);
    rt::surface_reset_target();
  });
  // The copied region starts at (2, 2), so sprite pixel (3, 3) is surface pixel (5, 5), inside the
  // red square, while (0, 0) is the blue background that gets removed.
  int s = rt::sprite_create_from_surface(surf, 2, 2, 8, 8, true, false, 1, 2);
  ASSERT_TRUE(rt::sprite_exists(s));
  EXPECT_EQ(rt::sprite_get_width(s), 8);
  EXPECT_EQ(rt::sprite_get_xoffset(s), 1);
  const rt::gfx::Image* px = rt::sprite_frame_pixels(s, 0);
  EXPECT_EQ(px->at(3, 3), rt::gfx::rgba(0x0000FF));
  EXPECT_EQ(rt::gfx::pixel_alpha(px->at(0, 0)), 0) << "the back colour was removed";
  EXPECT_TRUE(rt::sprite_add_from_surface(s, surf, 0, 0, 16, 16, false, false));
  EXPECT_EQ(rt::sprite_get_number(s), 2);
  EXPECT_EQ(rt::sprite_frame_pixels(s, 1)->at(0, 0), rt::gfx::rgba(0xFF0000));
  EXPECT_EQ(rt::sprite_create_from_surface(9999, 0, 0, 4, 4, false, false, 0, 0), -1);

  hooks().gui = [] {
    rt::draw_set_colour(0x00FF00);
    rt::draw_rectangle(10, 10, 19, 19, false);
  };
  harness->run(1);
  int shot = rt::sprite_create_from_screen(10, 10, 10, 10, false, false, 0, 0);
  EXPECT_EQ(rt::sprite_get_width(shot), 10) << "GUI pixels, whatever the window size";
  // The square's inclusive corners 10 and 19 make it ten pixels wide, so (9, 9) is its last pixel,
  // GUI position (19, 19).
  EXPECT_EQ(rt::sprite_frame_pixels(shot, 0)->at(9, 9), rt::gfx::rgba(0x00FF00));
}

TEST_F(DrawTest, ScreenshotMatchesTheFrame) {
  hooks().draw = [] {
    for (int i = 0; i < 16; ++i) {
      // The bytes never carry into each other: the last bar is 15 * 0x0F0F10 = 0xE1E1F0. Low and
      // high bytes differ in every bar but the first, so swapped red and blue would show.
      rt::draw_set_colour(i * 0x0F0F10);
      rt::draw_rectangle(i * 40, 0, i * 40 + 39, 359, false);
    }
    rt::draw_set_colour(0xFFFFFF);
    rt::draw_text(10, 10, "Night Guard");
  };
  harness->run(1);
  Pixels screen = read_screen();
  std::string file = harness->save_dir() + "/shot.png";
  ASSERT_TRUE(rt::gfx::save_screenshot(file));
  std::string err;
  auto img = rt::gfx::load_image_file(file, err);
  ASSERT_TRUE(img) << err;
  ASSERT_EQ(img->w, screen.w);
  ASSERT_EQ(img->h, screen.h);
  // The saved picture is opaque, so the alpha read back from the screen is forced to 255 before
  // whole pixels are compared.
  for (uint32_t& p : screen.px) p |= 0xFF000000u;
  EXPECT_EQ(img->px, screen.px);
  // The window is larger than the 640x360 drawing: at twice the size this is (50, 350), inside bar
  // 1, which spans x 40 to 79.
  EXPECT_EQ(img->at(100, 700), rt::gfx::rgba(0x0F0F10));
  EXPECT_TRUE(rt::screen_save(harness->save_dir() + "/again.png"));
}

// Runs the real game as a separate process, so option parsing, start-up and the exit code are
// covered too. The picture is loaded into memory before its temporary directory is removed.
TEST(GfxCommandLine, HeadlessScreenshotRendersThroughTheOffscreenDriver) {
  std::string dir = rt::make_temp_dir();
  std::string file = dir + "/frame.png";
  std::string cmd =
      std::string(NG_GAME_BINARY) + " --headless --frames 2 --screenshot " + file + " 2>/dev/null";
  int rc = std::system(cmd.c_str());
  EXPECT_EQ(rc, 0);
  std::string err;
  auto img = rt::gfx::load_image_file(file, err);
  ASSERT_TRUE(img) << err;
  // The game's window at its default Window Size setting (x1).
  EXPECT_EQ(img->w, 640);
  EXPECT_EQ(img->h, 360);
  rt::remove_tree(dir);
}
