// SCARE AWAY!'s summons by the countdown, the slot search and the checks for the win and the strike.
#include "minigames/stage/scare_minions.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "office/night/office_actions.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nubbet.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Nubbets are put out one at a time, and only after the last one does Mode turn to the checks, so
// lighting the early ones cannot win the turn too soon. Each check looks for the win before the
// strike, so a Nubbet lit in the last second still counts. Taken is filled as slots are used and
// is not emptied again during the turn.
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

constexpr int kMinionsByLevel[3] = {1, 3, 6};
constexpr double kGapLow = 0.05, kGapHigh = 0.2;  // seconds between Nubbets at the chain's speed 1

}  // namespace

int oMicrogame_Nubbets::minions(int level) {
  return kMinionsByLevel[std::clamp(level, 0, 2)];
}

void oMicrogame_Nubbets::on_create() {
  turn_.begin(object_name());
  Countdown = 0;
  ToSummon = minions(turn_.level());
  Taken.fill(false);
  Mode = "Summon";
}

int oMicrogame_Nubbets::free_slot() const {
  const int start = static_cast<int>(rt::irandom_range(0, kSlots - 1));
  for (int k = 0; k < kSlots; ++k) {
    // A start of 7 tries 7, 8, 0, 1 and so on, so each slot is tried once.
    const int slot = (start + k) % kSlots;
    if (!Taken[static_cast<size_t>(slot)]) return slot;
  }
  return -1;
}

void oMicrogame_Nubbets::summon() {
  // This falls at a fixed rate per step; the chain's speed shortens the gap itself when it is
  // drawn. Starting from 0, the first Nubbet comes on the first step.
  Countdown -= 1.0 / 60;
  if (Countdown > 0) return;
  const int slot = free_slot();
  if (slot < 0) return;
  const std::array<double, 3>& at = nubbet_slots()[static_cast<size_t>(slot)];
  auto* n = rt::instance_create_layer<oNubbet>(at[0], at[1], "Room");
  n->image_angle = at[2];
  n->SlotID = slot;
  n->TimeToKill = kMinionStay;
  Taken[static_cast<size_t>(slot)] = true;
  // At speed 2 the gap is 0.025 to 0.1 seconds.
  Countdown = rt::random_range(kGapLow, kGapHigh) / pace::speed();
  if (--ToSummon <= 0) Mode = "Check";
}

void oMicrogame_Nubbets::check() {
  // Stays true when no Nubbet exists, so an empty room counts as a win.
  bool all_scared = true;
  for (const oNubbet* n : rt::instances_of<oNubbet>()) all_scared = all_scared && n->Flashed;
  if (all_scared) {
    if (sfxBitBoost >= 0) rt::audio_play_sound(sfxBitBoost, 15, false);
    turn_.decide(true);
    rt::instance_destroy(this);
    return;
  }
  const double left = microgame_time_left();
  // A negative time left does not trigger the strike.
  if (left >= 0 && left <= 1) {
    jumpscare(anim::NightmareTobbin, 0, 0, false, false);
    // The jumpscare may already have ended this instance, so it is destroyed only if still alive.
    if (alive()) rt::instance_destroy(this);
  }
}

void oMicrogame_Nubbets::on_step() {
  if (Mode == "Summon") summon();
  if (Mode == "Check") check();
}

void register_scare_minions() {
  rt::register_type<oMicrogame_Nubbets>();
}

}  // namespace game
