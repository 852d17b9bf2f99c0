// What the three timed items share: switched on by a click in the row (unless the item refuses), then
// one game hour of work with the timer display over the icon, then the item's end and its removal.
#pragma once

#include "office/shop/items/shop_item.h"

namespace game {

// The base of Laser Doors, AR Mask and Snowcone (a C++ base only: their type's parent is oShopItem).
class TimedShopItem : public oShopItem {
 public:
  static constexpr double kHour = 60;  // timer units of one item's work

  double Timer = kHour;  // falls by the night's speed-up / 60 per frame once active; the item ends at 0
  NG_FIELDS(Timer)

  void on_post_draw() final;

 protected:
  // Whether a click must leave the item waiting in the row (the refusal sound plays).
  virtual bool refuses() const { return false; }
  // The switch-on of a click that was not refused; it calls activate() at its place in the item's order.
  virtual void switch_on() = 0;
  // Active from now on; the three-item trophy is checked; the click sounds.
  void activate();
  // The item's work of one active frame, before its timer moves.
  virtual void work() {}
  // True when the end test comes before the timer step; false when the timer steps first.
  virtual bool tests_before_step() const { return true; }
  // What the item does at its end, before it removes itself.
  virtual void finish() {}
  // The item's work of a frame after its timer moved (not in the frame it ends).
  virtual void after_step() {}

 private:
  void wait_in_row();
  void run_active();
};

// True once a timer has run out: steps of the speed-up / 60 leave a rounding remainder near 0.
bool timer_ran_out(double timer);

}  // namespace game
