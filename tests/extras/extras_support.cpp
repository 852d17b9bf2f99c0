// The extras tests' rig.
#include "extras_support.h"

#include "foundation/input_slots.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace extras_test {

namespace {

constexpr double kGridX = 28, kGridY = 57, kColumnStep = 200, kRowStep = 146, kTileMidX = 92, kTileMidY = 65;

}  // namespace

void ExtrasRoom::SetUp() {
  dir = rt::make_temp_dir("ng-extras-");
  rt::Harness::Options o;
  o.save_dir = dir;
  o.gl = want_gl();
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  // Booting may start sounds of its own, so the trace is emptied here and starts_of and stopped
  // see only what follows.
  rt::audio::clear_trace();
}

void ExtrasRoom::TearDown() {
  // The harness goes before the save folder it was given is removed.
  h.reset();
  rt::remove_tree(dir);
}

void ExtrasRoom::enter() {
  h->goto_room("Extras");
  h->run(40);
  ASSERT_EQ(h->room(), "Extras");
  ASSERT_NE(hub(), nullptr);
}

void ExtrasRoom::click_tile(int i) {
  const int row = i / 3;
  // Scrolling by exactly one row puts the third row where the second stands unscrolled: tile 7
  // gives 57 + 292 - 146 + 65 = 268, the same y as tile 4.
  hub()->BarOffset = row >= 2 ? kRowStep : 0;
  click(kGridX + kColumnStep * (i % 3) + kTileMidX, kGridY + kRowStep * row - hub()->BarOffset + kTileMidY);
}

void ExtrasRoom::click(double x, double y) {
  // A click holds the button for two frames: the next one needs it up again first.
  while (h->frame() < last_click_ + 3) h->run(1);
  h->click(x, y);
  h->run(1);
  // Taken after the click's frame has run, so another click straight away first waits three
  // frames. The initial -100 lets a test's first click through without waiting.
  last_click_ = h->frame();
}

void ExtrasRoom::tap_slot(int slot) {
  h->tap(game::input_binding(slot));
  h->run(1);
}

size_t ExtrasRoom::starts_of(const std::string& name) {
  size_t n = 0;
  // The comparison adds 1 for each matching start and 0 for other records.
  for (const auto& r : rt::audio::trace()) n += r.kind == rt::audio::TraceKind::Start && r.name == name;
  return n;
}

bool ExtrasRoom::stopped(const std::string& name) {
  for (const auto& r : rt::audio::trace())
    if (r.kind == rt::audio::TraceKind::Stop && r.name == name) return true;
  return false;
}

}  // namespace extras_test
