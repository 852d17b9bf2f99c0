// Nightmare Tobbin (ID 51): sends waves of Nubbets to peek out at nine spots behind the office walls;
// each must be lit before its time runs out, and the third that times out is his attack.
#pragma once

#include <array>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oNightmareTobbin : public RosterObject {
  NG_OBJECT(oNightmareTobbin, RosterObject)
 public:
  static constexpr int kSlotCount = 9;

  oNightmareTobbin() : RosterObject(anim::NightmareTobbin, Level::OwnField) {}

  bool Frozen = false;         // set by the platformer host; pauses the countdown
  double NubbetCountdown = 1;  // seconds to the next Nubbet
  int NubbetsToSummon = 1;     // Nubbets left in this wave
  int NubbetsActive = 0;       // Nubbets holding a slot
  std::array<std::array<double, 3>, kSlotCount> NubbetPositions{};  // [x, y, angle] on the wall plan
  std::array<bool, kSlotCount> NubbetSlots{};                       // slot taken
  NG_FIELDS(Frozen, NubbetCountdown, NubbetsToSummon, NubbetsActive, NubbetPositions, NubbetSlots)

  // Seconds a Nubbet of this level waits before it latches: 10 -> 5 by level.
  double time_to_kill() const { return by_level(10, 5); }
  // A slot's Nubbet is gone (scared or timed out): the slot is free again.
  void free_slot(int slot);
  // The third latch: his attack. True when it killed (not blocked); this instance is gone then.
  bool strike();

 protected:
  void reset() override;
  void tick() override;
  void release() override;

 private:
  // The first free slot from a random one upward, or -1 when all nine are taken.
  int free_slot_from_random() const;
};

// The nine Nubbet spots: [x, y, angle] on the wall plan.
using NubbetSlots = std::array<std::array<double, 3>, oNightmareTobbin::kSlotCount>;
const NubbetSlots& nubbet_slots();
// Reads the nine Nubbet spots from their data file (once).
void load_nubbet_slots();

}  // namespace game
