// The held items of the shop: oShopItem, the parent of every item a purchase puts in the row along the
// top of the office screen (its slot, the drop and slide, the row closing up when an item goes, the
// outline, the icon, the timer display of the timed items), the three-item trophy, and the one-time
// pointer over the first held item.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

// The row along the top of the screen, in GUI coordinates: slot n's left edge and the resting height.
constexpr double kItemRowLeft = 88, kItemSlot = 32, kItemRestY = 2, kItemStartY = -32;
constexpr double kItemSize = 32;

class oShopItem : public rt::Instance {
  NG_OBJECT(oShopItem, rt::Instance)

  double TargetX = 0;   // x of its slot
  bool Active = false;  // the items used by a click set it when switched on
  NG_FIELDS(TargetX, Active)

  // Takes the next slot of the row (clocks and a running King's Prize take none) and, for the first
  // timed item, death coin or cupcake of a records file, puts up the pointer.
  void on_create() override;
  // The row closes up behind it, whoever removes it: items further right move one slot left.
  void on_destroy() override;
  void on_draw() override {}  // held items paint in post-draw
  // The passive items' painting: the row movement, the outline under the pointer, the icon.
  void on_post_draw() override;

  // Awards trophy 17 while an AR Mask, Laser Doors and a Snowcone are all active at once.
  void check_for_trophy();
  // Its frame of the icon strip.
  int icon_frame() const;

 protected:
  // The drop from above to the row and the slide along it: a fifth of the way each frame.
  void move_in_row();
  // True while the GUI pointer is inside its 32x32 box.
  bool pointer_on() const;
  // The icon, first outlined in white when outlined.
  void draw_icon(bool outlined) const;
  // The outline rule of the items switched on by a click: under the pointer while not active, always
  // while active.
  bool switched_outline() const { return Active || pointer_on(); }
  // The timer display of the timed items while active: the icon darkened, and the used share of the
  // hour (timer counts 60 down to 0) covering it in black from the top.
  void draw_used_share(double timer) const;
};

// The pointer that shows a player the first held item once per records file: it grows in, bobs for
// 180 frames and fades out in 60.
class oItemTutorial : public rt::Instance {
  NG_OBJECT(oItemTutorial, rt::Instance)

  double Size = 0;
  double Timer = 180;
  NG_FIELDS(Size, Timer)

  void on_step() override;
  void on_draw() override {}
  void on_post_draw() override;
};

// The unlock entry that marks the pointer as shown (the shopkeeper's gallery page unlocks with it).
constexpr int kItemTutorialFlag = 57;

void register_shop_items();

}  // namespace game
