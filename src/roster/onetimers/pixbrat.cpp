// Pixbrat: the runner opened once, with its speed and lives, and closed with it.
#include "roster/onetimers/pixbrat.h"

#include "minigames/runner/pixbrat_player.h"
#include "office/night/night_state.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kChallengeLevel = 21;
constexpr int kChallengeSpeedLevel = 15;

}  // namespace

void oPixbrat::reset() {
  ActivationTime = static_cast<double>(rt::irandom_range(5, 270));
}

double oPixbrat::runner_speed() const {
  const int level = AI == kChallengeLevel ? kChallengeSpeedLevel : AI;
  return 1 + (3 - 1) * level / 20.0;
}

int oPixbrat::runner_lives() const {
  return AI == kChallengeLevel ? 1 : 10;
}

void oPixbrat::tick() {
  if (AI == kChallengeLevel) ActivationTime = 0;
  if (global::Timer < ActivationTime || AI == 0 || Activated) return;
  // Owned: destroying the one-timer closes the runner it opened.
  auto* runner = rt::instance_create_depth<oPixbrat_Player>(0, 0, 0);
  own_part(runner);
  runner->Speed = runner_speed();
  runner->Lives = runner_lives();
  Activated = true;
}

void register_pixbrat() {
  rt::register_type<oPixbrat>();
}

}  // namespace game
