// The upgrade menu that the shop keeper's scene "Shop_Upgrades" opens over its paused dialogue box: a
// scrolling list of the keeper's rows with names, prices and icons, a description box below and a
// Yes/No box to confirm. It buys upgrades and rerolls with the run's money, and on "Back" lets the
// dialogue box go on. Input and drawing happen in its post-draw, into the location's UI surface; with no
// location camera it does nothing at all.
#pragma once

#include <string>
#include <vector>

#include "freeroam/shop/shop_inventory.h"
#include "runtime/instance.h"

namespace game {

class oInteraction_Shop;

class oShopMenu : public rt::Instance {
  NG_OBJECT(oShopMenu, rt::Instance)

 public:
  int SelectedOption = 0;               // the highlighted row
  std::vector<double> OptionPositions;  // each row's name offset, easing to 40 (upgrades) or 16
  double OptionYOffset = 0;             // the list's scroll
  bool WaitForConfirm = false;          // the Yes/No box is active
  bool ConfirmOption = false;           // false "Yes", true "No"
  double ConfirmHandY = 0;              // the hand's offset in the Yes/No box
  double ConfirmBoxOffset = 180;        // 0 shown, 180 lowered behind the description box
  double FadeIn = 1;                    // slides the list in from the left and the Yes/No box up
  NG_FIELDS(SelectedOption, OptionYOffset, WaitForConfirm, ConfirmOption, ConfirmHandY, ConfirmBoxOffset,
            FadeIn)
  NG_READ_FIELDS(OptionPositions)

  // Pauses every dialogue box.
  void on_create() override;
  // The frame's input and drawing, in the menu's fixed order.
  void on_post_draw() override;

  // The rows shown: the keeper's own list (only "Back" when there is no keeper).
  ShopRows& rows();
  // Clears every dialogue box's pause and ends the menu.
  void close();
  // The description box's text: the highlighted row's, or the question while confirming.
  std::string description() const;

 private:
  void move(bool up, bool down);
  void confirm(oInteraction_Shop* keeper);
  void buy(oInteraction_Shop* keeper, const ShopRow& row);
  void draw_rows();
  void draw_confirm_box();
  void draw_description();

  ShopRows no_keeper_{ShopRow{kBackName, "", 0, -1}};
};

}  // namespace game
