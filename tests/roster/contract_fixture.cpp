// The roster test fixture.
#include "contract_fixture.h"

#include <ostream>

namespace rostertest {

// GoogleTest uses this operator to print an Outcome when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{id " << o.id << ", side " << o.side << ", frame " << o.frame
            << (o.blocked ? ", blocked}" : "}");
}

void RosterNight::SetUp() {
  dir = rt::make_temp_dir("ng-roster-");
}

void RosterNight::TearDown() {
  h.reset();
  rt::remove_tree(dir);
}

void RosterNight::boot(uint64_t seed) {
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  o.seed = seed;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
}

void RosterNight::start(const NightSetup& s) {
  // A game booted earlier in the test is reused, and then the setup's seed has no effect: it
  // counts only when the boot happens here.
  if (!h) boot(s.seed);
  ASSERT_TRUE(h);
  global::Night = s.night;
  global::Difficulty = s.difficulty;
  global::Route = s.route;
  // Runs after the three values above, so it can override them, and before the room starts.
  if (s.prepare) s.prepare();
  h->goto_room("Office");
  ASSERT_NE(cam(), nullptr);
  // After the controller's start, which zeroes a numbered night's levels.
  for (auto [id, level] : s.levels) global::AILevels[static_cast<size_t>(id)] = level;
  tools_ = s.tools;
  frames_run_ = 0;
  // No office frame has run yet, so subtracting this number gives 1 for the first one. With 500
  // here, an attack in world frame 545 is reported as frame 45.
  world_frame_at_start_ = rt::World::get().frame();
}

void RosterNight::run(long frames) {
  for (long i = 0; i < frames; ++i) {
    long next = frames_run_ + 1;
    // Keys go in before the frame is run, so a step for frame 1 is seen by the office's very first
    // frame.
    for (const ToolStep& t : tools_) {
      if (t.frame != next) continue;
      int key = game::setting(game::settings_page::kKeys, t.slot);
      if (t.action == ToolStep::Tap) h->tap(key);
      if (t.action == ToolStep::Press) h->press(key);
      if (t.action == ToolStep::Release) h->release(key);
    }
    h->run(1);
    frames_run_ = next;
  }
}

std::vector<Outcome> RosterNight::attacks() const {
  std::vector<Outcome> out;
  for (const game::RosterAttack& a : game::roster_attacks())
    out.push_back(Outcome{a.id, a.side, a.frame - world_frame_at_start_, a.blocked});
  return out;
}

std::optional<Outcome> RosterNight::first_attack() const {
  std::vector<Outcome> all = attacks();
  if (all.empty()) return std::nullopt;
  return all.front();
}

bool RosterNight::died() {
  // Asked first, because without a camera the check below would answer no.
  if (rt::room_name() == "GameOver") return true;  // the jumpscare has led on to the game-over screen
  game::oCamera* c = cam();
  return c && c->Freeze;
}

}  // namespace rostertest
