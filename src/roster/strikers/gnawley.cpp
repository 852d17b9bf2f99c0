// Gnawley: the lumber row's conversion, its price by level, and the cheer when it is bought.
#include "roster/strikers/gnawley.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kLevel21 = 21;
constexpr double kEarlyEnd = 358;  // 5:58 AM

const rt::SoundRef voc_Gnawley_Yahoo{"voc_Gnawley_Yahoo"};

}  // namespace

oGnawley::oGnawley() : RosterObject(anim::Gnawley) {}

oCamButtonShopItem* oGnawley::lumber() const {
  auto* row = dynamic_cast<oCamButtonShopItem*>(rt::World::get().find_by_id(Lumber));
  return row && row->alive() ? row : nullptr;
}

void oGnawley::tick() {
  if (AI <= 0) return;
  if (!PicklesConverted) {
    for (oCamButtonShopItem* row : rt::instances_of<oCamButtonShopItem>()) {
      if (row->Text != shop_item::kPickles) continue;
      row->Text = shop_item::kLumber;
      row->Description = "Buy this to keep Gnawley happy.";
      row->Price = 5;
      row->Stock = 1;
      Lumber = row->id();
      PicklesConverted = true;
      break;
    }
  }
  if (oCamButtonShopItem* row = lumber()) {
    row->Price = AI == kLevel21 ? 300 : 10 + AI;
  } else if (PicklesConverted) {
    // Bought: the shop took the row away with its single stock.
    reverb_sound(voc_Gnawley_Yahoo, 0, 0, false, 1);
    PicklesConverted = false;
    Lumber = rt::noone;
    if (AI == kLevel21) global::Timer = std::max(global::Timer, kEarlyEnd);
  }
}

}  // namespace game
