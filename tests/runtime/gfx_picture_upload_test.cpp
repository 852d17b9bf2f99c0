// Pictures put on the GPU ahead of their first draw: a texture group uploaded within a budget draws
// exactly what its maker painted, a sprite's CPU copy can be read again after it went up, and the
// pixels the game reads stay where they are.
#include <chrono>
#include <thread>

#include "gfx_fixture.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"

using namespace gfxtest;

namespace {

// Each pixel of each frame its own colour, so that a frame or a row put in the wrong place shows.
rt::gfx::Image pattern(int f, int w, int h) {
  return image(w, h, [f](int x, int y) {
    return rt::gfx::rgba((40 + 60 * f) << 16 | (30 + 40 * x) << 8 | (20 + 50 * y));
  });
}

int patterned_sprite(const std::string& name, const std::string& group) {
  rt::SpriteInfo info;
  info.name = name;
  info.width = 5;
  info.height = 4;
  info.frames = 3;
  info.texture_group = group;
  info.bbox_right = info.width - 1;
  info.bbox_bottom = info.height - 1;
  int s = rt::sprites::add(info);
  rt::sprite_set_generated_art(name, [](const rt::SpriteInfo& i) {
    std::vector<rt::gfx::Image> frames;
    for (int f = 0; f < i.frames; ++f) frames.push_back(pattern(f, i.width, i.height));
    return frames;
  });
  return s;
}

bool same(const rt::gfx::Image& a, const rt::gfx::Image& b) {
  return a.w == b.w && a.h == b.h && a.px == b.px;
}

TEST_F(DrawTest, AGroupUploadedWithinABudgetDrawsWhatItsMakerPainted) {
  int s = patterned_sprite("sGfxTestBudgeted", "GfxTestBudget");
  EXPECT_FALSE(rt::texturegroup_load_within("GfxTestBudget", 0)) << "nothing goes up without a budget";
  bool loaded = false;
  for (int k = 0; k < 400 && !loaded; ++k) {
    loaded = rt::texturegroup_load_within("GfxTestBudget", 100);
    if (!loaded) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(loaded) << "the worker made the pictures and they went up";
  EXPECT_TRUE(rt::texturegroup_load_within("GfxTestBudget", 0)) << "a group on the GPU needs no time";

  draw_frame([&] { rt::draw_sprite(s, 2, 10, 20); });
  Pixels p = app();
  rt::gfx::Image want = pattern(2, 5, 4);
  int wrong = 0, outside = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      if (x >= 10 && x < 15 && y >= 20 && y < 24)
        wrong += p.at(x, y) != want.at(x - 10, y - 20);
      else
        outside += p.colour(x, y) != 0;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(outside, 0) << "no neighbouring frame nor edge bleeds out";

  const rt::gfx::Image* read = rt::sprite_frame_pixels(s, 2);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(same(*read, want)) << "the CPU copy, made again after the upload";
}

TEST_F(DrawTest, PixelsTheGameReadsStayWhereTheyAreOnceTheSpriteIsDrawn) {
  int s = patterned_sprite("sGfxTestRead", "GfxTestRead");
  const rt::gfx::Image* before = rt::sprite_frame_pixels(s, 1);
  ASSERT_NE(before, nullptr);
  draw_frame([&] { rt::draw_sprite(s, 1, 0, 0); });
  EXPECT_TRUE(rt::texturegroup_load("GfxTestRead"));
  EXPECT_EQ(rt::sprite_frame_pixels(s, 1), before) << "a reader's copy is not dropped by the upload";
  EXPECT_TRUE(same(*before, pattern(1, 5, 4)));
  EXPECT_EQ(app().at(3, 2), pattern(1, 5, 4).at(3, 2));
}

TEST_F(DrawTest, AGroupLeavesOutThePicturesOfOwnersThatCannotActUntilTheyCan) {
  int kept = patterned_sprite("sGfxTestOwnerActs", "GfxTestOwners");
  int left = patterned_sprite("sGfxTestOwnerIdle", "GfxTestOwners");
  for (auto [s, owner] : {std::pair{kept, 1}, std::pair{left, 2}}) {
    rt::SpriteInfo* info = rt::sprites::info_mut(s);
    info->owner = owner;
    info->only_while_owner_acts = true;
  }
  rt::texturegroup_set_owner_filter([](int owner) { return owner == 1; });
  EXPECT_TRUE(rt::texturegroup_load("GfxTestOwners"));
  EXPECT_TRUE(rt::texturegroup_load_within("GfxTestOwners", 0)) << "what may be drawn tonight is all up";

  // Its owner summoned, the idle one is wanted after all: the group is no longer all up.
  rt::texturegroup_set_owner_filter([](int) { return true; });
  EXPECT_FALSE(rt::texturegroup_load_within("GfxTestOwners", 0));
  rt::texturegroup_set_owner_filter(nullptr);

  // Drawn without going up ahead, a left-out picture is still made on its first draw.
  draw_frame([&] { rt::draw_sprite(left, 1, 0, 0); });
  EXPECT_EQ(app().at(3, 2), pattern(1, 5, 4).at(3, 2));
}

// A 160x120 picture, clear but for a 20x10 block of one colour at (100, 70): its sheet would be cropped.
constexpr int kBlockX = 100, kBlockY = 70;
constexpr uint32_t kBlock = 0xFF3080C0u;

int block_sprite(const std::string& name, int frames, bool whole_frames) {
  rt::SpriteInfo info;
  info.name = name;
  info.width = 160;
  info.height = 120;
  info.frames = frames;
  info.texture_group = "GfxTestBlock" + name;
  info.bbox_right = info.width - 1;
  info.bbox_bottom = info.height - 1;
  info.whole_frames = whole_frames;
  int s = rt::sprites::add(info);
  rt::sprite_set_generated_art(name, [](const rt::SpriteInfo& i) {
    rt::gfx::Image img(i.width, i.height, 0);
    for (int y = kBlockY; y < kBlockY + 10; ++y)
      for (int x = kBlockX; x < kBlockX + 20; ++x) img.at(x, y) = kBlock;
    return std::vector<rt::gfx::Image>(static_cast<size_t>(i.frames), img);
  });
  return s;
}

// The frame as a shape's texture, over (0, 0) to (160, 120): the block's middle lands at (110, 75).
void draw_as_texture(int s) {
  rt::draw_primitive_begin_texture(rt::pr_trianglelist, rt::sprite_get_texture(s, 0));
  rt::draw_vertex_texture_colour(0, 0, 0, 0, 0xFFFFFF, 1);
  rt::draw_vertex_texture_colour(160, 0, 1, 0, 0xFFFFFF, 1);
  rt::draw_vertex_texture_colour(160, 120, 1, 1, 0xFFFFFF, 1);
  rt::draw_vertex_texture_colour(0, 0, 0, 0, 0xFFFFFF, 1);
  rt::draw_vertex_texture_colour(160, 120, 1, 1, 0xFFFFFF, 1);
  rt::draw_vertex_texture_colour(0, 120, 0, 1, 0xFFFFFF, 1);
  rt::draw_primitive_end();
}

// The second frame turned half round about (160, 120): the block's middle lands at (50, 45).
void draw_turned(int s) {
  rt::draw_sprite_ext(s, 1, 160, 120, 1, 1, 180, 0xFFFFFF, 1);
}

TEST_F(DrawTest, ASpriteOfWholeFramesGoesUpUncroppedWithItsGroupAndIsDrawnTurnedOrAsATextureFromIt) {
  struct Case {
    const char* what;
    int frames;
    bool whole_frames;
    void (*draw)(int);
    int x, y;             // where the block's middle lands
    bool own_on_request;  // the draw makes a frame texture of its own from pixels made again
  };
  const Case kCases[] = {
      {"a picture of whole frames as a texture", 1, true, draw_as_texture, 110, 75, false},
      {"a cropped picture as a texture", 1, false, draw_as_texture, 110, 75, true},
      {"a sheet of whole frames turned", 2, true, draw_turned, 50, 45, false},
      {"a cropped sheet turned", 2, false, draw_turned, 50, 45, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string name = std::string("sGfxTestBlock") + std::to_string(c.frames) + (c.whole_frames ? "W" : "C");
    int s = block_sprite(name, c.frames, c.whole_frames);
    const size_t before = rt::gfx::sprite_texture_bytes();
    EXPECT_TRUE(rt::texturegroup_load("GfxTestBlock" + name));
    const size_t loaded = rt::gfx::sprite_texture_bytes() - before;
    const size_t whole = static_cast<size_t>(c.frames) * 160 * 120 * 4;
    if (c.whole_frames)
      EXPECT_GE(loaded, whole) << "every frame whole";
    else
      EXPECT_LT(loaded, whole / 4) << "only the block and its edges";

    draw_frame([&] { c.draw(s); });
    Pixels p = app();
    EXPECT_EQ(rt::gfx::sprite_texture_bytes() - before > loaded, c.own_on_request);
    EXPECT_EQ(p.at(c.x, c.y), kBlock) << "the block where the whole frame has it";
    EXPECT_EQ(p.at(c.x - 30, c.y), p.at(300, 200)) << "its clear part shows what is under it";
  }
}

}  // namespace
