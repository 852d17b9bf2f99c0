// Shared rig of the last stage's tests: night 6 of the ultimate route at speed-up 3 (the cycle's
// hand-over) with the heat held off, then the stage made in the office as the cycle makes it.
#pragma once

#include <functional>

#include "bosses/grumwald/grumwald.h"
#include "foundation/run_ids.h"
#include "named_ids.h"
#include "office/night/night_fixture.h"

namespace nighttest {

class GrumwaldStage : public NightTest {
 protected:
  // Immune, the guard outlives the animatronics.
  void start_stage(int difficulty, const std::function<void()>& more = {}, bool immune = false) {
    start([&] {
      global::Night = game::NightValue(6);
      global::Route = game::route::kUltimate;
      global::NightSpeedup = 3;
      global::Difficulty = difficulty;
      cheat_slot(game::Cheat::FreezeTemperature) = true;
      cheat_slot(game::Cheat::JumpscareImmunity) = immune;
      if (more) more();
    });
    ASSERT_EQ(cam()->BossMode, game::boss_mode::kFinalStage);
    stage = rt::instance_create_depth<game::oGrumwald>(0, 0, 0);
  }
  game::oGrumwald* stage = nullptr;
};

}  // namespace nighttest
