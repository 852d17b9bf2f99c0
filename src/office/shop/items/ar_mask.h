// The AR Mask: for one game hour the mask counts as worn without the real one, whose use stays locked.
// Its marker oMarriMask exists while it works; the office HUD draws the mask's overlay from its fields.
#pragma once

#include "office/shop/items/timed_item.h"
#include "runtime/instance.h"

namespace game {

class oMarriMask : public rt::Instance {
  NG_OBJECT(oMarriMask, rt::Instance)

  static constexpr double kStartSize = 1.5;

  double OverlaySize = kStartSize;  // scale of the overlay; eases from 1.5 to 1
  int Timer = 0;                    // frames since creation; drives the overlay's pulse
  double Alpha = 0;                 // the item that made the marker sets it
  NG_FIELDS(OverlaySize, Timer, Alpha)

  void on_create() override;
  void on_post_draw() override;
  void on_draw() override {}
};

class oShopItem_ARMask : public TimedShopItem {
  NG_OBJECT(oShopItem_ARMask, TimedShopItem)

  // The marker goes with the item, whoever removes it.
  void on_destroy() override;

 protected:
  bool refuses() const override;
  void switch_on() override;
  void finish() override;
  // The overlay fades in, and blinks over the last 5 timer units.
  void after_step() override;
};

// The marker's alpha for the item's timer: eased a tenth of the way to 1 from `alpha`, or, from 5 units
// left, on and off every quarter unit.
double ar_mask_alpha(double alpha, double timer);

// The overlay's opacity in the HUD: a slow pulse between 0.4 and 0.8 of the marker's alpha.
double marri_overlay_alpha(const oMarriMask& m);

// Registers the item and its marker.
void register_ar_mask();

}  // namespace game
