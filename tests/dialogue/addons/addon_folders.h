// A game booted on a save folder of its own, with calls that lay out addon guard folders in it: plain
// files, JSON, PNG strips with one flat colour a frame, and a short OGG song.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rooms/game_boot.h"
#include "runtime/gfx/image.h"
#include "runtime/harness.h"
#include "runtime/log.h"

namespace addontest {

// 0.6 s of a tone.
inline const std::string kSong = std::string(NG_SOURCE_DIR) + "/tests/runtime/audio_tone.ogg";

class AddonFolders : public ::testing::Test {
 protected:
  virtual bool want_gl() const { return false; }
  void SetUp() override {
    dir = rt::make_temp_dir("ng-addons-");
    std::filesystem::create_directories(dir + "/addons");
  }
  void TearDown() override {
    game_.reset();
    rt::remove_tree(dir);
  }
  // Boots the game after the folders are laid out (the game manager counts them).
  rt::Harness& launch() {
    game_.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.room = "Init";  // held there, off the warning screen
    o.gl = want_gl();
    game_ = std::make_unique<rt::Harness>(game::boot(), o);
    EXPECT_TRUE(game_->boot()) << game_->error();
    rt::clear_logs();
    return *game_;
  }
  std::string path(const std::string& rel) const { return dir + "/addons/" + rel; }
  void folder(const std::string& guard) { std::filesystem::create_directories(path(guard)); }
  // Writes bytes at addons/<rel>, making its folders.
  void write(const std::string& rel, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
    std::ofstream(path(rel), std::ios::binary) << bytes;
  }
  // A w x h strip of frames side by side, frame f painted colours[f].
  void png(const std::string& rel, int w, int h, const std::vector<int>& colours) {
    std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
    rt::gfx::Image img(w, h);
    int fw = w / static_cast<int>(colours.size());
    for (size_t f = 0; f < colours.size(); ++f)
      img.fill_rect(static_cast<int>(f) * fw, 0, fw, h, rt::gfx::rgba(colours[f]));
    ASSERT_TRUE(rt::gfx::save_png(path(rel), img)) << rel;
  }
  void song(const std::string& rel) {
    std::filesystem::create_directories(std::filesystem::path(path(rel)).parent_path());
    std::filesystem::copy_file(kSong, path(rel));
  }
  // How many debug lines hold part.
  static int debug_with(const std::string& part) {
    int n = 0;
    for (const std::string& l : rt::debug_lines()) n += l.find(part) != std::string::npos;
    return n;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> game_;
};

}  // namespace addontest
