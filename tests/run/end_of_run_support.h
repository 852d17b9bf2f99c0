// The rig of the end of a run's tests: a booted game with its own save folder, a finished run put in
// place, confirm pressed for one frame, the sounds a stretch of frames started, the save files as JSON
// and an addon guard's folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/gfx/image.h"
#include "runtime/harness.h"

namespace endrun {

// A finished run as the end screens find it.
struct FinishedRun {
  int route = 0;
  int guard = 0;
  std::vector<bool> masks = {false, false, false, false, false};
  std::vector<bool> scraps = {false, false, false, false, false};
  std::vector<int> salvages = {0, 1, 2, 3, 16};
  std::vector<int> upgrades = {5, 6};
  std::vector<int> deaths = {0, 2, 0, 1, 0, 0};
  double earnings = 120;
  double time = 5000;
  void apply() const {
    global::Route = route;
    global::Guard = guard;
    global::SalvagedMasks = masks;
    global::SalvagedScraps = scraps;
    global::AllTimeSalvages = salvages;
    global::Upgrades = upgrades;
    global::Deaths = deaths;
    global::RunEarningsTotal = earnings;
    global::SavedTime = time;
    global::Night = 6;
    global::CanContinue = true;
  }
};

class Rig : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = rt::make_temp_dir("ng-endrun-");
    rt::Harness::Options o;
    o.save_dir = dir_;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
  }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir_);
  }
  // Confirm held for the next frame, which runs, and let go after it.
  void confirm() {
    const int key = game::input_binding(game::slot::Confirm);
    h->press(key);
    h->run(1);
    h->release(key);
  }
  // The names of the sounds started since the last call.
  static std::vector<std::string> started() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start) out.push_back(r.name);
    rt::audio::clear_trace();
    return out;
  }
  // A save file of the folder as JSON (it ends in a zero byte); null when it cannot be read.
  nlohmann::json file(const std::string& name) const {
    auto text = rt::files::read_file(dir_ + "/" + name);
    if (!text) return nullptr;
    while (!text->empty() && text->back() == '\0') text->pop_back();
    return nlohmann::json::parse(*text, nullptr, false);
  }
  // An addon guard's folder with a picture of one flat colour at a path inside it.
  void addon_picture(const std::string& guard, const std::string& path, int w, int hgt, uint32_t rgba) {
    const std::string folder = dir_ + "/addons/" + guard;
    std::filesystem::create_directories(std::filesystem::path(folder + "/" + path).parent_path());
    std::ofstream(folder + "/properties.txt") << "{}";
    rt::gfx::Image img(w, hgt);
    std::fill(img.px.begin(), img.px.end(), rgba);
    ASSERT_TRUE(rt::gfx::save_png(folder + "/" + path, img));
  }

  std::string dir_;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace endrun
