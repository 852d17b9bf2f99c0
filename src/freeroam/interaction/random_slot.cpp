/*
 * Draws the animatronics of a visit and hands them to the random slots. The table's rows feed
 * random_pool, rank_random_animatronics filters and orders that pool, and randomize_animatronics
 * deals the result out slot by slot. From then on each slot's step reads only its ID and the owned
 * upgrades to decide whether it stands in place or waits outside the map. Until the deal every ID
 * is 0, so the slots can't be told apart before it.
 */
#include "freeroam/interaction/random_slot.h"

#include <algorithm>
#include <string>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr const char* kPoolsPath = "src/freeroam/interaction/data/random_pools.json";
constexpr int kLocations = 5;
constexpr int kMaxRoll = 3;

struct PoolRow {
  std::vector<int> adds;
  int bonus = 0;
};

// Loaded on the first call and kept for the process; load_random_pools calls it just to have that
// happen early. A row without a bonus counts as 0.
const tables::Registry<PoolRow>& pools() {
  static const auto t = tables::load_keyed<PoolRow>(kPoolsPath, [](tables::Row& row) {
    PoolRow r;
    r.adds = row.ids_named("adds", tables::names_of(anim::kIdNames));
    if (row.has("bonus")) r.bonus = row.integer("bonus", 0, 10);
    return r;
  });
  return t;
}

// The bonus of the row that adds the animatronic (0 for one no row adds).
int row_bonus(int id) {
  // The first row that lists the ID decides, so an ID repeated in a later row keeps the earlier
  // bonus.
  for (const PoolRow& r : pools().records())
    if (std::find(r.adds.begin(), r.adds.end(), id) != r.adds.end()) return r.bonus;
  return 0;
}

bool unlocked(int id) {
  const auto& u = global::UnlockedAnimatronics;
  // An ID beyond the end of the list counts as locked and so gets the extra priority.
  return id >= 0 && static_cast<size_t>(id) < u.size() && u[static_cast<size_t>(id)];
}

bool salvaged_this_run(int id) {
  const auto& s = global::AllTimeSalvages;
  return std::find(s.begin(), s.end(), id) != s.end();
}

}  // namespace

void oInteraction_AnimatronicRandom::on_create() {
  oInteraction_Animatronic::on_create();
  // Kept before the first step, which overwrites x and y.
  OriginalX = x;
  OriginalY = y;
}

void oInteraction_AnimatronicRandom::on_step() {
  oInteraction_Animatronic::on_step();
  // The inherited step may have destroyed a slot marked "Destroy".
  if (!alive()) return;
  // Checked every step, so a new upgrade shows its slots at once. Each tier is enough by itself:
  // the highest shows every slot, the middle one 0 and 1, the lowest 0.
  const bool shown = owns_upgrade(Upgrade::BackdoorTradingPlusPlus) ||
                     (owns_upgrade(Upgrade::BackdoorTradingPlus) && (ID == 0 || ID == 1)) ||
                     (owns_upgrade(Upgrade::BackdoorTrading) && ID == 0);
  x = shown ? OriginalX : kHiddenSlotX;
  y = shown ? OriginalY : kHiddenSlotY;
}

std::vector<int> random_pool(int location) {
  std::vector<int> pool;
  // Location 0 is treated as 1 and 9 as 5; location 3 joins rows "1", "2" and "3".
  const int upto = std::clamp(location, 1, kLocations);
  for (int n = 1; n <= upto; ++n)
    if (const PoolRow* r = pools().find(std::to_string(n))) pool.insert(pool.end(), r->adds.begin(), r->adds.end());
  return pool;
}

int random_priority(int id, int position, int roll) {
  // With roll 2 and bonus 1, a locked animatronic at position 1 gets 2 + 1 + 2 = 5, an unlocked
  // one 3.
  int p = roll + row_bonus(id);
  if (!unlocked(id)) p += position == 0 ? 3 : position == 1 ? 2 : 1;
  return p;
}

std::vector<RankedAnimatronic> rank_random_animatronics(int location) {
  std::vector<int> pool = random_pool(location);
  // Taken out before the shuffle, so that positions 0 and 1, which earn the most, go to
  // animatronics that can still appear.
  pool.erase(std::remove_if(pool.begin(), pool.end(), salvaged_this_run), pool.end());
  rt::shuffle(pool);
  std::vector<RankedAnimatronic> ranked;
  ranked.reserve(pool.size());
  for (size_t i = 0; i < pool.size(); ++i) {
    const int roll = static_cast<int>(rt::irandom(kMaxRoll));
    ranked.push_back({pool[i], random_priority(pool[i], static_cast<int>(i), roll)});
  }
  // Stable, so equal priorities stay in shuffled order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const RankedAnimatronic& a, const RankedAnimatronic& b) { return a.priority > b.priority; });
  return ranked;
}

void randomize_animatronics(int location) {
  const std::vector<RankedAnimatronic> ranked = rank_random_animatronics(location);
  std::string line = "Random animatronics:";
  for (const RankedAnimatronic& r : ranked) {
    line += ' ';
    line += std::to_string(r.id);
    line += " (";
    line += std::to_string(r.priority);
    line += ')';
  }
  size_t i = 0;
  // With 2 ranked and 3 slots the third slot is destroyed; with more ranked than slots the lowest
  // ranks go unused.
  for (oInteraction_AnimatronicRandom* slot : rt::instances_of<oInteraction_AnimatronicRandom>()) {
    slot->ID = static_cast<int>(i);
    if (i >= ranked.size()) {
      rt::instance_destroy(slot);
    } else {
      const int id = ranked[i].id;
      slot->AnimatronicID = id;
      slot->Text = display_name(id);
      slot->Height = get_animatronic_height(id);
    }
    ++i;
  }
  rt::show_debug_message(line);
}

void load_random_pools() {
  pools();
}

}  // namespace game
