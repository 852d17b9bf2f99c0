// The night's texture groups and when they are made.
#include "office/night/night_pictures.h"

#include <chrono>

#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "office/night/ai_schedule.h"
#include "runtime/gfx/sprites.h"

namespace game {

namespace {

// Everything the office and the monitor draw during a night. The rooms after a night (its clear, the
// game over) load their own groups at their start.
constexpr const char* kNightGroups[] = {"Office", "Monitor"};

}  // namespace

bool upload_night_pictures(double budget_ms) {
  auto start = std::chrono::steady_clock::now();
  for (const char* group : kNightGroups) {
    double spent =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (spent >= budget_ms || !rt::texturegroup_load_within(group, budget_ms - spent)) return false;
  }
  return true;
}

namespace {

// The salvage boss acts on the night of his fight only, and the handheld platformer (its pictures are
// the heat's, ID Nightmare) on the good route's.
bool boss_acts_tonight(int owner) {
  return boss_fight_night() && global::Route == (owner == anim::Salvage ? route::kEvil : route::kGood);
}

}  // namespace

void register_night_pictures() {
  rt::texturegroup_set_owner_filter([](int owner) {
    return owner < 0 || (owner == anim::Salvage || owner == anim::Nightmare ? boss_acts_tonight(owner)
                                                                            : may_act_tonight(owner));
  });
}

void load_night_pictures() {
  for (const char* group : kNightGroups) rt::texturegroup_load(group);
}

}  // namespace game
