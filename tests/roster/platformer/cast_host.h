// A stand-in for the platformer host while it is not part of the game: what it does to the boss night's
// cast at the start of a level and while the kid talks, and the office pointer held at a plan point.
#pragma once

#include "foundation/input_slots.h"
#include "named_ids.h"
#include "office/view/office_pointer.h"
#include "roster/contract_fixture.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/world.h"

namespace rostertest {

class CastNight : public RosterNight {
 protected:
  // Night 6 of route 2: the platformer boss's night, with the cast in the office.
  void start_boss_night(int difficulty = 3, std::function<void()> prepare = {}) {
    NightSetup s;
    s.night = game::NightValue(6);
    s.route = 2;
    s.difficulty = difficulty;
    s.prepare = std::move(prepare);
    start(s);
    // The pointer is placed by the tests, not by the mouse.
    rt::instance_destroy_all<game::o3DMouseCalculator>();
  }
  // The level's value for the cast: (difficulty + 1) x 5.
  static int level_ai() { return (global::Difficulty + 1) * 5; }
  // The host's level start (after the level's title): the level's AI on the cast members of that level
  // and later ones, a resumed fight's late members with the short wait, and the freeze lifted.
  void start_level(int level) {
    const int ai = level_ai();
    if (level >= 2)
      if (auto* t = tobbin()) {
        t->AI = ai;
        t->NubbetCountdown = 8;
      }
    if (auto* z = zibbet()) {
      if (level == 3) {
        z->AI = ai;
        z->WaitTime = 8;
      } else if (level > 3 && z->AI == 0) {
        z->AI = ai;
        z->WaitTime = 2;
      }
    }
    if (auto* v = first<game::oNightmareVimsy>()) {
      if (level == 4) {
        v->AI = ai;
        v->WaitTime = 8;
      } else if (level > 4 && v->AI == 0) {
        v->AI = ai;
        v->WaitTime = 2;
      }
    }
    if (level == 5)
      if (auto* k = first<game::oNightmareSkarvo>()) k->AI = ai;
    set_frozen(false);
  }
  // Leaves only one member of the cast at its level, so that the others' attacks do not end the test.
  void keep_only(int id) {
    if (auto* t = tobbin(); t && id != anim::NightmareTobbin) t->AI = 0;
    if (auto* z = zibbet(); z && id != anim::NightmareZibbet) z->AI = 0;
    if (auto* v = first<game::oNightmareVimsy>(); v && id != anim::NightmareVimsy) v->AI = 0;
    if (auto* k = first<game::oNightmareSkarvo>(); k && id != anim::NightmareSkarvo) k->AI = 0;
  }
  // The kid's talk at a level's end: the cast held.
  void set_frozen(bool frozen) {
    if (auto* t = tobbin()) t->Frozen = frozen;
    if (auto* z = zibbet()) z->Frozen = frozen;
    if (auto* v = first<game::oNightmareVimsy>()) v->Frozen = frozen;
  }
  void point_at(double x, double y) {
    if (auto* m = rt::instance_first<game::o3DMouse>()) {
      m->x = x;
      m->y = y;
    }
  }
  game::oNightmareTobbin* tobbin() { return first<game::oNightmareTobbin>(); }
  game::oNightmareZibbet* zibbet() { return first<game::oNightmareZibbet>(); }
  // Runs until the office frame n has run.
  void run_to(long n) { run(n - frame()); }
};

}  // namespace rostertest
