// The Death Coin: clicked in the row it opens a picker over the office listing every animatronic taking
// part in the night; the one picked is gone for the rest of the night (two picks are special, see
// eliminate) and the coin is spent. The picker has no cancel.
#pragma once

#include <vector>

#include "office/shop/items/shop_item.h"

namespace game {

class oShopItem_DeathCoin : public oShopItem {
  NG_OBJECT(oShopItem_DeathCoin, oShopItem)

  int MaxWidth = 8;            // tiles per row of the picker
  std::vector<int> Killables;  // the picker's entries, built when the coin is clicked
  bool FadeOut = false;        // a pick was made: no second pick in the same frame
  double OriginalX = 0;        // the coin's x in the row when the picker opened
  // The picker window's corner. It drops from above the screen into its centre.
  double WindowX = 0, WindowY = 0;
  NG_FIELDS(Killables, FadeOut, OriginalX, WindowY)
  NG_READ_FIELDS(MaxWidth, WindowX)

  void on_post_draw() override;

  // Killables = the animatronics the coin may remove now.
  void generate_kill_list();

 private:
  void wait_in_row();
  void run_picker();
  void pick(int id);
};

// Where the picker window starts its drop: above the screen.
constexpr double kDeathCoinWindowStartY = -200;

void register_death_coin();

}  // namespace game
