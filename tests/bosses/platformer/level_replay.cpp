/*
 * Steps a level through the harness one frame at a time, feeding in the script before each frame
 * and reading the guard's state after it. SetUp must have entered the plain room before play is
 * called. One harness serves each play within a test, so play lets go the keys an earlier run may
 * have left held before it loads the level. recorded_input and parse make the script.
 */
#include "bosses/platformer/level_replay.h"

#include <fstream>
#include <sstream>

#include "bosses/platformer/level/level_files.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/collision.h"
#include "runtime/world.h"

namespace replay {

namespace {
// The keys a replay may hold, let go before each run.
constexpr int kKeys[] = {'A', 'D', ' '};
}  // namespace

void LevelReplay::SetUp() {
  h = std::make_unique<rt::Harness>(game::boot(), rt::Harness::Options{});
  ASSERT_TRUE(h->boot()) << h->error();
  h->goto_room(testkit::plain_room());
  h->run(1);
}

void LevelReplay::TearDown() {
  h.reset();
}

Outcome LevelReplay::play(int n, const rt::InputScript& script, long max_frames, bool stop_at_death) {
  for (int k : kKeys) h->release(k);
  h->run(2);
  game::level_files::load_level(n);
  Outcome out;
  for (long f = 1; f <= max_frames; ++f) {
    if (auto it = script.find(f); it != script.end()) {
      for (const rt::ScriptEvent& e : it->second) {
        if (e.kind == rt::ScriptEvent::Press) h->press(e.key);
        if (e.kind == rt::ScriptEvent::Release) h->release(e.key);
        if (e.kind == rt::ScriptEvent::Tap) h->tap(e.key);
      }
    }
    h->run(1);
    out.frames = f;
    const game::oMTD_Guard* g = rt::instance_first<game::oMTD_Guard>();
    if (!g) break;
    // Tested for equality, so frames in which the lock stands at another value add no death.
    if (g->LockFrames == 30) {  // died this frame
      out.deaths += 1;
      if (out.first_death < 0) out.first_death = f;
      if (stop_at_death) break;
    }
    if (!rt::place_meeting<game::oMTD_CamZone>(*g, g->x, g->y)) out.outside_zones += 1;
    if (out.first_death < 0 && g->x > out.max_x + 0.5) out.max_x = g->x, out.max_x_frame = f;
    // With the furthest x reached at frame 200, this ends the run at frame 351.
    if (stop_at_death && f > out.max_x_frame + 150) break;
    const game::oMTD_CutsceneZone* goal = rt::instance_nearest<game::oMTD_CutsceneZone>(g->x, g->y);
    // Touching the zone is not enough: with the zone at x 400 the guard must be at 432 or beyond.
    if (goal && rt::place_meeting<game::oMTD_CutsceneZone>(*g, g->x, g->y) && g->x >= goal->x + 32) {
      out.goal = true;
      break;
    }
  }
  return out;
}

std::string recorded_input(int n) {
  // A file that can't be opened gives an empty string, not an error, so the caller has to check
  // for it.
  std::ifstream in(std::string(NG_SOURCE_DIR) + "/tests/bosses/platformer/replays/level" + std::to_string(n) +
                   ".txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

rt::InputScript parse(const std::string& text) {
  rt::InputScript script;
  std::string err;
  EXPECT_TRUE(rt::parse_input_script(text, script, err)) << err;
  return script;
}

}  // namespace replay
