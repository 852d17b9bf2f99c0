// The night-length selector's entries and its global.
#include "frontend/customnight/custom_night_duration_selector.h"

#include "foundation/run_predicates.h"
#include "frontend/customnight/custom_night_layout.h"

namespace game {

namespace cn = custom_night;

// Fills the selector from the table of night lengths and starts it on the last entry, while apply
// turns an entry's value into the night's speed-up.
void oCustomNightDurationSelector::on_create() {
  SettingsArray.clear();
  for (const cn::NightLength& l : cn::night_lengths())
    SettingsArray.push_back(rt::ValueArray{rt::Value(l.label), rt::Value(l.speedup)});
  choose(entries() - 1);
}

double oCustomNightDurationSelector::home_y() const {
  return cn::kLengthSelectorY;
}

// A value that is not a number, or is zero or negative, falls back to a speed-up of 1.
void oCustomNightDurationSelector::apply(const rt::Value& speedup) {
  global::NightSpeedup = speedup.is_number() && speedup.number() > 0 ? speedup.number() : 1;
}

}  // namespace game
