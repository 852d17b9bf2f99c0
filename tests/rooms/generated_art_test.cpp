// Every picture the game draws in code, whatever subsystem paints it: it fits its manifest entry (a
// misfit would silently fall back to the generic placeholder) and comes out the same each time it is
// made. With NG_KEEP_SCREENSHOTS=DIR every frame is saved there as <sprite>_<frame>.png, so two builds'
// pictures can be compared file for file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rooms/game_boot.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

using rt::gfx::Image;

class GeneratedArt : public ::testing::Test {
 protected:
  void SetUp() override {
    h = std::make_unique<rt::Harness>(game::boot());
    ASSERT_TRUE(h->boot()) << h->error();
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(GeneratedArt, EveryPictureDrawnInCodeFitsItsManifestEntry) {
  const std::vector<std::string> names = rt::sprite_generated_art_names();
  ASSERT_FALSE(names.empty());
  const char* keep = std::getenv("NG_KEEP_SCREENSHOTS");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
    ASSERT_NE(info, nullptr) << "a maker for a sprite the manifest does not have";
    std::vector<Image> frames = rt::sprite_make_generated_art(*info);
    ASSERT_EQ(static_cast<int>(frames.size()), info->frames);
    for (size_t f = 0; f < frames.size(); ++f) {
      EXPECT_EQ(frames[f].w, info->width) << "frame " << f;
      EXPECT_EQ(frames[f].h, info->height) << "frame " << f;
      if (keep)
        rt::gfx::save_png(std::string(keep) + "/" + name + "_" + std::to_string(f) + ".png", frames[f]);
    }
  }
}

// A maker that read state left by an earlier one (or uninitialised pixels) would paint differently once the
// pictures are forgotten and made again.
TEST_F(GeneratedArt, EveryPictureComesOutTheSameWhenMadeAgain) {
  for (const std::string& name : rt::sprite_generated_art_names()) {
    const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name));
    if (!info) continue;  // reported by the test above
    std::vector<Image> first = rt::sprite_make_generated_art(*info);
    std::vector<Image> again = rt::sprite_make_generated_art(*info);
    ASSERT_EQ(first.size(), again.size()) << name;
    for (size_t f = 0; f < first.size(); ++f)
      EXPECT_TRUE(first[f].px == again[f].px) << name << " frame " << f;
  }
}

}  // namespace
