// The platformer boss night tests' rig.
#include "bosses/platformer/platformer_support.h"

#include "bosses/platformer/level/merrytide_object.h"

#include <cstdlib>

#include "foundation/palettes.h"
#include "screen_reader.h"

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/run_ids.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/files.h"
#include "runtime/world.h"

namespace platformertest {

// Boots the real game for a platformer test, drives it with key taps and reads its state back.
// SetUp makes a save folder, start boots a harness on it, sets the night's globals and enters
// Office, and TearDown drops the harness before removing the folder. The helpers that place the
// host, clear out instances or read the audio trace work on the game that start left running,
// while shade works on a colour alone.
void PlatformerNight::SetUp() {
  dir = rt::make_temp_dir("ng-platformer-");
}

void PlatformerNight::TearDown() {
  h.reset();
  rt::remove_tree(dir);
}

void PlatformerNight::start(const NightSetup& setup, const std::function<void()>& prepare, bool gl) {
  // A second start in one test drops the old game first but keeps the folder, so saved files carry
  // over.
  h.reset();
  rt::Harness::Options o;
  o.save_dir = dir;
  o.gl = gl;
  h = std::make_unique<rt::Harness>(game::boot(), o);
  ASSERT_TRUE(h->boot()) << h->error();
  global::Night = setup.night == "Custom" ? game::NightValue::Custom() : game::NightValue(std::stoi(setup.night));
  global::Route = game::route::kGood;
  global::Difficulty = setup.difficulty;
  global::BossPhase = setup.phase;
  global::SavedBossTime = 0;
  // Runs after the defaults and before the room is entered, so it can override the globals set
  // above.
  if (prepare) prepare();
  // Cleared before the room change, so starts_of also finds sounds started while Office is being
  // entered.
  rt::audio::clear_trace();
  h->goto_room("Office");
  h->run(1);
  ASSERT_NE(controller(), nullptr);
}

game::oMerrytideDrawer* PlatformerNight::host() {
  for (rt::Instance* i : rt::World::get().collect(game::oMerrytideDrawer::static_type(), true))
    return static_cast<game::oMerrytideDrawer*>(i);
  return nullptr;
}

int shade(int c) {
  int best = 0, best_d = 1 << 30;
  for (int i = 0; i < 4; ++i) {
    const int b = game::kBaseColours[static_cast<size_t>(i)];
    const int d = std::abs(testkit::red(c) - testkit::red(b)) + std::abs(testkit::green(c) - testkit::green(b)) +
                  std::abs(testkit::blue(c) - testkit::blue(b));
    if (d < best_d) best = i, best_d = d;
  }
  // The distance sums the three channels: a pixel 29 off in each gives 87 and matches, 30 off in
  // each gives 90 and yields -1.
  return best_d < 90 ? best : -1;
}

void PlatformerNight::empty_level() {
  rt::instance_destroy(game::oMerrytideObject::static_type(), false);
}

void PlatformerNight::tap(int slot) {
  h->tap(game::input_binding(slot));
  h->run(1);
}

void PlatformerNight::start_level(int level) {
  game::oMerrytideDrawer* d = host();
  ASSERT_NE(d, nullptr);
  d->Level = level;
  d->Screen = game::merrytide_screen::kLevelOpen;
  d->Timer = game::oMerrytideDrawer::kLevelStartFrame;
}

void PlatformerNight::remove_cast() {
  rt::instance_destroy_all<game::oNightmareTobbin>();
  rt::instance_destroy_all<game::oNightmareZibbet>();
  rt::instance_destroy_all<game::oNightmareVimsy>();
  rt::instance_destroy_all<game::oNightmareSkarvo>();
}

std::vector<rt::SoundId> PlatformerNight::starts_of(const std::string& name) {
  std::vector<rt::SoundId> out;
  for (const rt::audio::TraceRecord& r : rt::audio::trace())
    if (r.kind == rt::audio::TraceKind::Start && r.name == name) out.push_back(r.handle);
  return out;
}

}  // namespace platformertest
