// The Death Coin's offers and the picker's layout.
#include "office/shop/items/death_coin_picker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "bosses/salvage/salvage.h"
#include "dialogue/quips/voice_lines.h"
#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/trophies.h"
#include "office/night/night_controller.h"
#include "office/night/office_actions.h"
#include "roster/animatronic_table.h"
#include "roster/vents/mr_gorrum.h"
#include "runtime/world.h"

namespace game::death_coin {

namespace {

// Level 21 is a challenge's special level: such an animatronic is never offered.
constexpr int kHighestOffered = 20;
// One of the salvage boss's five phases.
constexpr double kPhaseHealth = 20;

// Mr. Gorrum is found through the ID table.
rt::Instance* first_of_id(int id) {
  rt::TypeInfo& t = get_animatronic_object(id);
  return is_fallback_type(t) ? nullptr : rt::World::get().first(t);
}

void speak_line(int id) {
  if (rt::instance_exists<oCamera>()) play_deathcoin_voiceline(id);
}

// Takes one phase of health: the damage is scaled by the phase's factor, so the amount is divided by
// it. A factor of 0, or one that is no number, would make the boss's health no number: no damage then,
// and the line is spoken as for any pick that finds nothing to remove.
void hit_salvage_boss(oSalvage& boss) {
  const double rate = boss.HPDrainRate;
  const double amount = kPhaseHealth / rate;
  if (!std::isfinite(rate) || rate == 0 || !std::isfinite(amount)) {
    speak_line(anim::Salvage);
    return;
  }
  boss.SayDeathcoinLine = true;
  boss.lose_hp(amount, true);
}

}  // namespace

std::vector<int> kill_list() {
  std::vector<int> ids;
  for (int id = 0; id < anim::kRosterCount; ++id)
    if (ai_level(id) <= kHighestOffered && character_active(id)) ids.push_back(id);
  if (salvage_boss()) ids.push_back(anim::Salvage);
  return ids;
}

Layout layout(int n, double art_width, double art_height) {
  Layout l;
  l.columns = std::min(n, kMaxWidth);
  l.rows = (n + kMaxWidth - 1) / kMaxWidth;
  l.width = art_width + std::max(l.columns - kArtTiles, 0) * kTile;
  l.height = art_height + std::max(l.rows - 1, 0) * kTile;
  return l;
}

double tile_x(int k) {
  return kTileLeft + kTile * (k % kMaxWidth);
}
double tile_y(int k) {
  return kTileTop + kTile * (k / kMaxWidth);
}

void eliminate(int id) {
  if (id == anim::MrGorrum) {
    auto* crawler = dynamic_cast<oMrGorrum*>(first_of_id(id));
    if (crawler && crawler->Mode == "InOffice") {
      crawler->answer_death_coin();
      return;
    }
  }
  if (id == anim::Salvage) {
    if (oSalvage* boss = salvage_boss()) {
      hit_salvage_boss(*boss);
      return;
    }
  }
  if (id == anim::JollockVimsy) get_trophy(Trophy::DeathcoinOnJollockVimsy);
  rt::TypeInfo& t = get_animatronic_object(id);
  if (!is_fallback_type(t)) rt::instance_destroy(t);
  speak_line(id);
}

double window_x(const Layout& l) {
  return (kUiWidth - l.width) / 2;
}
double window_rest_y(const Layout& l) {
  return (kUiHeight - l.height) / 2;
}

}  // namespace game::death_coin
