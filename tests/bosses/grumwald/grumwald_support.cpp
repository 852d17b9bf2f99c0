// The final boss's rig and its stand-in turn.
#include "grumwald_support.h"

#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "minigames/micro/microgame.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace grumtest {

void oStandInTurn::on_create() {
  global::MicrogameWin = Outcome;
}

void oStandInTurn::on_step() {
  // The time left is a fraction, so 1e-9 keeps a value such as 2.0000000001 from missing a CallAt
  // of 2 and ending the turn a frame late.
  if (called_ || CallAt <= 0 || game::microgame_time_left() > CallAt + 1e-9) return;
  called_ = true;
  CalledAtFrame = rt::World::get().frame();
  game::end_microgame();
}

void GrumwaldTest::SetUp() {
  dir = rt::make_temp_dir("ng-grumwald-");
  // These are static and outlive a test, so they are put back before each one.
  oStandInTurn::Outcome = true;
  oStandInTurn::CallAt = 0;
  oStandInTurn::CalledAtFrame = -1;
}

void GrumwaldTest::TearDown() {
  // The harness goes first, since it was given this folder to save in.
  h.reset();
  rt::remove_tree(dir);
}

void GrumwaldTest::boot(int difficulty) {
  rt::register_type<oStandInTurn>();
  rt::Harness::Options o;
  o.save_dir = dir;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  // Set after the boot but before the hub is entered, so the room starts with them in place.
  global::Night = game::kLastNight;
  global::Route = game::route::kUltimate;
  global::Difficulty = difficulty;
  global::BossPhase = 0;
  h->goto_room("GrumwaldHome");
}

game::oGrumwaldManager* GrumwaldTest::start_fight() {
  manager = rt::instance_create_depth<game::oGrumwaldManager>(0, 0, 0);
  for (game::MicrogameEntry& e : manager->MicrogameList) {
    e.room = "GrumwaldMinigames";
    e.object = "oStandInTurn";
  }
  if (manager->SpecialFlag != game::special::kLastStage) manager->choose_microgame();
  rt::audio::clear_trace();
  return manager;
}

long GrumwaldTest::run_until_room(const std::string& room, long limit) {
  for (long i = 0; i < limit; ++i) {
    if (h->room() == room) return i;
    h->run(1);
  }
  // A room reached by the very last frame gives limit, not limit + 1. Already being there gives 0.
  return h->room() == room ? limit : limit + 1;
}

long GrumwaldTest::play_turn(bool win, long limit) {
  // Set before the turn's room is entered, because the turn reads it at creation.
  oStandInTurn::Outcome = win;
  const long in = run_until_room("GrumwaldMinigames", limit);
  // Each wait has its own limit, so the sum can exceed one limit.
  return in + run_until_room("GrumwaldHome", limit);
}

int GrumwaldTest::starts(const std::string& name) {
  int n = 0;
  for (const auto& r : rt::audio::trace())
    if (r.kind == rt::audio::TraceKind::Start && r.name == name) ++n;
  return n;
}

}  // namespace grumtest
