// The dialogue box's cost headless: one frame of a box laying out and typing a scene of 20 pages of 150
// letters each, the page moved on by confirm every 160 frames, and a new box whenever one closes, so the
// layout of the whole scene is in the measurement as often as a player would see it.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogue/box/text_box.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

// 150 letters of words and punctuation.
std::string page_text(int page) {
  std::string s = "Page " + std::to_string(page) + ": ";
  const char* words[] = {"the", "guard", "keeps", "watch,", "while", "something", "moves.", "Again?"};
  for (int i = 0; s.size() < 150; ++i) s += std::string(words[i % 8]) + " ";
  return s.substr(0, 150);
}

game::oTextBox* open_scene() {
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  box->add_page("", "");
  for (int p = 1; p <= 20; ++p) box->add_page(page_text(p), p % 2 ? "Tavik" : "");
  box->add_page("", "");
  return box;
}

// A booted game in a room with nothing placed in it, where the box draws in the world pass (the
// after-night room's host would open its own conversation).
bool enter_room(rt::Harness& h, benchmark::State& state) {
  if (!h.boot()) {
    state.SkipWithError("boot failed");
    return false;
  }
  static const int plain = [] {
    rt::RoomDef def;
    def.name = "PlainBenchRoom";
    return rt::rooms::define(def);
  }();
  h.goto_room(rt::rooms::by_index(plain)->name);
  h.run(2);
  return true;
}

void BM_DialogueBoxFrame(benchmark::State& state) {
  rt::Harness h{game::boot()};
  if (!enter_room(h, state)) return;
  long frame = 0;
  for (auto _ : state) {
    if (!rt::instance_exists<game::oTextBox>()) open_scene();
    if (++frame % 160 == 0) h.tap(32);
    h.run(1);
  }
  state.SetLabel("one frame with the box");
}
BENCHMARK(BM_DialogueBoxFrame)->Unit(benchmark::kMillisecond);

// The same frames without a box: the difference is what the box costs.
void BM_EmptyRoomFrame(benchmark::State& state) {
  rt::Harness h{game::boot()};
  if (!enter_room(h, state)) return;
  for (auto _ : state) h.run(1);
}
BENCHMARK(BM_EmptyRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
