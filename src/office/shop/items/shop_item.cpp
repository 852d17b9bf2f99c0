// The held-item row, the three-item trophy and the first-item pointer.
#include "office/shop/items/shop_item.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "office/night/office_actions.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/snowcone.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Keeps the held items in a row and paints them over the game. Creation turns the item count into
// a slot and stores it in TargetX, while x and y ease towards their goals in each post-draw, so a
// changed TargetX shows up as a slide. Removing an item only lowers the TargetX of those to its
// right. The first-item pointer is an instance of its own that counts down, fades and destroys
// itself.
const rt::SpriteRef sShopItemIcons{"sShopItemIcons"};
const rt::SpriteRef sDanglerTutorial{"sDanglerTutorial"};
const rt::ShaderRef shFlash{"shFlash"};

// The items that point the first one out: the timed ones, the death coin and the cupcake.
bool points_out(const rt::TypeInfo& type) {
  // Types are compared by address, so a type derived from one of these would not match.
  for (const rt::TypeInfo* t : {&oShopItem_ARMask::static_type(), &oShopItem_DeathCoin::static_type(),
                                &oShopItem_Snowcone::static_type(), &oShopItem_LaserDoors::static_type(),
                                &oShopItem_GoldenCupcake::static_type()})
    if (&type == t) return true;
  return false;
}

// Looks at all instances because one item of a type may still be waiting while another of the same
// type runs.
template <class T>
bool active_one() {
  for (const T* i : rt::instances_of<T>())
    if (i->Active) return true;
  return false;
}

}  // namespace

// ---- oShopItem ----

void oShopItem::on_create() {
  // A count of 1 gives x = 88, a count of 3 gives 88 + 2 * 32 = 152.
  x = kItemRowLeft + (get_item_amount(false) - 1) * kItemSlot;
  y = kItemStartY;
  TargetX = x;
  Active = false;
  sprite_index = sShopItemIcons;
  image_speed = 0;
  image_index = icon_frame();
  std::vector<bool>& unlocked = global::UnlockedAnimatronics;
  // The flag can be read or set only when the list has at least 58 entries; with a shorter list
  // the pointer counts as not shown.
  bool shown = kItemTutorialFlag < static_cast<int>(unlocked.size()) && unlocked[kItemTutorialFlag];
  if (points_out(type()) && !shown) {
    rt::instance_create_depth<oItemTutorial>(x + kItemSize / 2, 66, depth - 1);
    if (kItemTutorialFlag < static_cast<int>(unlocked.size())) unlocked[kItemTutorialFlag] = true;
  }
}

// An override has to call this one, or the gap stays open. An item resting at 152 gets the target
// 120 when the one at 120 goes.
void oShopItem::on_destroy() {
  for (oShopItem* other : rt::instances_of<oShopItem>())
    if (other != this && other->x > x) other->TargetX -= kItemSlot;
}

int oShopItem::icon_frame() const {
  struct Icon {
    rt::TypeInfo& (*type)();
    int frame;
  };
  // The catalogue's item_icon_frame() has its own table for the same strip, so a changed frame
  // must be changed in both.
  static constexpr Icon kIcons[] = {
      {&oShopItem_Snowcone::static_type, 1},     {&oShopItem_DeathCoin::static_type, 2},
      {&oShopItem_LaserDoors::static_type, 3},   {&oShopItem_DistortionClock::static_type, 4},
      {&oShopItem_KingsPrize::static_type, 5},   {&oShopItem_GoldenCupcake::static_type, 10},
      {&oShopItem_Beartrap::static_type, 11},    {&oShopItem_ARMask::static_type, 15},
      {&oShopItem_RewindClock::static_type, 16}, {&oShopItem_GrumwaldHeart::static_type, 17}};
  for (const Icon& i : kIcons)
    if (&i.type() == &type()) return i.frame;
  return 1;
}

// From y = -32 the first frame covers 34 / 5 = 6.8, and later ones cover less and less.
void oShopItem::move_in_row() {
  x += (TargetX - x) / 5;
  y += (kItemRestY - y) / 5;
}

bool oShopItem::pointer_on() const {
  return mouse_in_zone(x, y, kItemSize, kItemSize);
}

void oShopItem::draw_icon(bool outlined) const {
  int frame = icon_frame();
  if (outlined) draw_outline(rt::c_white, sShopItemIcons, frame, x, y);
  rt::draw_sprite(sShopItemIcons, frame, x, y);
}

void oShopItem::draw_used_share(double timer) const {
  if (!Active) return;
  int frame = icon_frame();
  rt::shader_set(shFlash);
  rt::draw_sprite_ext(sShopItemIcons, frame, x, y, 1, 1, 0, rt::c_black, 0.5);
  // Timer 60 gives 0 and draws no cover, 45 gives 8 pixel rows, and 0 gives all 32.
  double used = kItemSize * (1 - timer / 60);
  if (used > 0)
    rt::draw_sprite_part_ext(sShopItemIcons, frame, 0, 0, kItemSize, std::min(used, kItemSize), x, y, 1, 1,
                             rt::c_black, 1);
  rt::shader_reset();
}

void oShopItem::on_post_draw() {
  set_target_to_ui();
  move_in_row();
  draw_icon(pointer_on());
  rt::surface_reset_target();
}

void oShopItem::check_for_trophy() {
  if (active_one<oShopItem_ARMask>() && active_one<oShopItem_LaserDoors>() &&
      active_one<oShopItem_Snowcone>())
    get_trophy(Trophy::ThreeTimedItemsAtOnce);
}

// ---- oItemTutorial ----

void oItemTutorial::on_step() {
  Size += (1 - Size) / 10;
  Timer -= 1;
  if (Timer >= 0) return;
  image_alpha -= 1.0 / 60;
  // The tolerance absorbs the rounding of sixty subtractions, so the removal does not slip by a
  // frame.
  if (image_alpha <= 1e-9) rt::instance_destroy(this);
}

void oItemTutorial::on_post_draw() {
  set_target_to_ui();
  // Changes every 15 frames: Timer 180 gives 16, even, no shift; Timer 179 gives 15, odd, two
  // pixels lower.
  bool low = rt::imod_floor(static_cast<long long>(std::floor((Timer + 60) / 15)), 2) == 1;
  rt::draw_sprite_ext(sDanglerTutorial, 2, x, y + (low ? 2 : 0), Size, Size, 0, rt::c_white,
                      std::max(image_alpha, 0.0));
  rt::surface_reset_target();
}

void register_shop_items() {
  rt::register_type<oShopItem>();
  rt::register_type<oItemTutorial>();
  register_clocks();
  register_golden_cupcake();
  register_passive_items();
}

}  // namespace game
