// The Death Coin's tests: a coin held in the first slot, its picker opened with a click and left to
// settle in the middle of the screen, and the tiles of the picker clicked by entry.
#pragma once

#include "office/shop/items/items_fixture.h"

#include "office/shop/items/art/items_art.h"
#include "office/shop/items/death_coin_picker.h"
#include "runtime/gfx/sprite_registry.h"

namespace itemstest {

using game::oShopItem_DeathCoin;

class DeathCoinTest : public ItemsTest {
 protected:
  // Starts the night with nothing salvaged in the run (unless more says otherwise) and then gives the
  // levels by ID; every other animatronic stays idle. A numbered night starts every level at 0.
  void start_with_levels(const std::vector<std::pair<int, int>>& levels,
                         const std::function<void()>& more = {}) {
    start([&] {
      global::AllTimeSalvages.clear();
      if (more) more();
    });
    for (auto [id, level] : levels) global::AILevels[static_cast<size_t>(id)] = level;
  }
  // A coin in the row, clicked: the picker opens and drops into the centre of the screen.
  oShopItem_DeathCoin* open_coin() {
    auto* coin = hold<oShopItem_DeathCoin>();
    click_slot(static_cast<int>(std::lround((coin->TargetX - 88) / 32)));
    h->run(60);
    return coin;
  }
  // The centre of entry k's tile on the screen.
  static double tile_cx(const oShopItem_DeathCoin* coin, int k) {
    return coin->WindowX + game::death_coin::tile_x(k) + 24;
  }
  static double tile_cy(const oShopItem_DeathCoin* coin, int k) {
    return coin->WindowY + game::death_coin::tile_y(k) + 24;
  }
  // A click on the tile of entry k, and the frames of the press and the release.
  void pick(const oShopItem_DeathCoin* coin, int k) {
    h->click(tile_cx(coin, k), tile_cy(coin, k));
    h->run(2);
  }
  static double art_width() { return rt::sprite_get_width(game::sDeathcoinWindow); }
  static double art_height() { return rt::sprite_get_height(game::sDeathcoinWindow); }
};

}  // namespace itemstest
