// Nightmare Tobbin's countdown, his waves of Nubbets and the search for a free slot.
#include "roster/platformer/nightmare_tobbin.h"

#include "foundation/tables.h"
#include "roster/platformer/nubbet.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kSlotsPath = "src/roster/platformer/data/nubbet_slots.json";

}  // namespace

// The static is filled by whichever call comes first, and later calls return the same table, which
// lives until the program ends.
const NubbetSlots& nubbet_slots() {
  static const NubbetSlots slots = [] {
    NubbetSlots out{};
    tables::Registry<std::array<double, 3>> rows = tables::load_shipped<std::array<double, 3>>(
        kSlotsPath, [](tables::File & f, tables::Registry<std::array<double, 3>> & r) -> const auto& {
          f.expect_rows(oNightmareTobbin::kSlotCount, "slots");
          return r.fill_keyed(f, [](tables::Row& row) {
            return std::array<double, 3>{row.number("x"), row.number("y"), row.number("angle")};
          });
        });
    // Bounded by both counts: surplus rows can't write past the array, and spots without a row
    // keep their zeros.
    for (int i = 0; i < rows.size() && i < oNightmareTobbin::kSlotCount; ++i)
      out[static_cast<size_t>(i)] = rows.at(i);
    return out;
  }();
  return slots;
}

// The result is dropped on purpose; the call fills the static so that a later reset() needs no
// file access.
void load_nubbet_slots() {
  nubbet_slots();
}

void oNightmareTobbin::reset() {
  NubbetPositions = nubbet_slots();
  NubbetSlots.fill(false);
}

// Wraps round past the last slot: a start of 7 tries 7, 8, 0 and so on up to 6. Each slot is tried
// once, so -1 means that none is free.
int oNightmareTobbin::free_slot_from_random() const {
  int start = static_cast<int>(rt::irandom_range(0, kSlotCount - 1));
  for (int k = 0; k < kSlotCount; ++k) {
    int slot = (start + k) % kSlotCount;
    if (!NubbetSlots[static_cast<size_t>(slot)]) return slot;
  }
  return -1;
}

void oNightmareTobbin::tick() {
  if (AI > 0 && !Frozen) NubbetCountdown -= 1.0 / 60;
  if (NubbetCountdown > 0) return;
  // A new wave is sized when its first Nubbet is due. AI 20 gives base 2 and so 3 or 4 Nubbets.
  if (NubbetsToSummon == 0) {
    int base = static_cast<int>(rt::round_even(AI / 10.0));
    NubbetsToSummon = static_cast<int>(rt::irandom_range(base + 1, base + 2));
  }
  int slot = free_slot_from_random();
  if (slot < 0) return;  // all taken: the countdown stays run out and the next step looks again
  const std::array<double, 3>& at = NubbetPositions[static_cast<size_t>(slot)];
  auto* n = rt::instance_create_layer<oNubbet>(at[0], at[1], "Room");
  n->image_angle = at[2];
  n->SlotID = slot;
  // Fixed at the summoning; a later change of level doesn't reach a Nubbet already out.
  n->TimeToKill = time_to_kill();
  // The slot stays taken until the Nubbet's scare() hands it back through free_slot().
  NubbetSlots[static_cast<size_t>(slot)] = true;
  NubbetsActive += 1;
  NubbetsToSummon -= 1;
  // Within a wave the next one follows in a quarter to half a second. After the last, a 20-second
  // pause varies from 16 to 24.
  NubbetCountdown =
      NubbetsToSummon == 0 ? by_level(20, 10) * rt::random_range(0.8, 1.2) : rt::random_range(0.25, 0.5);
}

void oNightmareTobbin::free_slot(int slot) {
  if (slot >= 0 && slot < kSlotCount) NubbetSlots[static_cast<size_t>(slot)] = false;
  NubbetsActive -= 1;
}

bool oNightmareTobbin::strike() {
  attack(0);
  return !alive();
}

// Takes the latched ones too, so the count that oNubbet::latch() goes by falls back to zero.
void oNightmareTobbin::release() {
  rt::instance_destroy_all<oNubbet>();
  rt::instance_destroy_all<oFacehuggerNubbet>();
}

}  // namespace game
