// The item grab: the claw's reach and pull-back, and the held items taken with their icons.
#include "bosses/salvage/salvage_item_grabber.h"

#include "foundation/compositing.h"
#include "office/shop/items/shop_item.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The claw takes the items once it is right of -160 and is removed once it is left of -400.
constexpr double kGrabX = -160, kGoneX = -400, kRowY = 6;
constexpr int kPullBack = 60;

const rt::SpriteRef sBossSalvage_ItemGrabber{"sBossSalvage_ItemGrabber"};
const rt::SpriteRef sBossSalvage_ItemGrabber_Coil{"sBossSalvage_ItemGrabber_Coil"};
const rt::SpriteRef sShopItemIcons{"sShopItemIcons"};
const rt::SoundRef sfxSalvage_WireDrop{"sfxSalvage_WireDrop"};
const rt::SoundRef sfxScoop{"sfxScoop"};
const rt::SoundRef sfxSalvage_WireShoot{"sfxSalvage_WireShoot"};

void play(rt::SoundId s) {
  if (s >= 0) rt::audio_play_sound(s, 10, false);
}

}  // namespace

void oBossSalvage_ItemGrabber::on_create() {
  play(sfxSalvage_WireDrop);
}

void oBossSalvage_ItemGrabber::on_post_draw() {
  // The flag makes this a single grab: items that appear later are left alone.
  if (!ItemsGrabbed && x > kGrabX) {
    play(sfxScoop);
    // The icons first: the items' own destroy handlers run as they go.
    for (const oShopItem* item : rt::instances_of<oShopItem>()) {
      ItemArray.push_back(item->icon_frame());
      // Kept relative to the claw, so the icons travel with it. An item at 100 taken with the claw
      // at -150 has offset 250 and is drawn at -150 when the claw reaches -400.
      ItemOffsets.push_back(item->x - x);
    }
    rt::instance_destroy_all<oShopItem>();
    ItemsGrabbed = true;
    ItemShift = 0.1;
  }
  if (Frame == kPullBack) {
    Target = kGoneX;
    // A short jerk to the right before the retreat: from x 0 the speed becomes 24 - 16 = 8 in this
    // draw and about -9.9 in the next.
    Speed = 30;
    play(sfxSalvage_WireShoot);
  }
  // The spring overshoots its target, which is what carries the claw past -400. The frame test
  // keeps a position this far left from counting before the pull-back.
  if (x < kGoneX && Frame > kPullBack) {
    rt::instance_destroy(this);
    return;
  }
  ItemShiftSpeed = rt::lerp(ItemShiftSpeed, (1 - ItemShift) * 0.2, 0.2);
  ItemShift += ItemShiftSpeed;
  Speed = rt::lerp(Speed, (Target - x) * 0.2, 0.2);
  x += Speed;

  set_target_to_ui();
  rt::draw_sprite(sBossSalvage_ItemGrabber, 0, x, kRowY);
  for (size_t i = 0; i < ItemArray.size() && i < ItemOffsets.size(); ++i) {
    // As ItemShift grows from 0.1 to 1 the icon drops from y - 7.5 to y - 3 while its coil grows
    // to full size.
    const double ix = ItemOffsets[i] + x, iy = y + 5 * ItemShift - 8;
    rt::draw_sprite(sShopItemIcons, ItemArray[i], ix, iy);
    rt::draw_sprite_ext(sBossSalvage_ItemGrabber_Coil, 0, ix, iy, ItemShift, ItemShift, 0, rt::c_white, 1);
  }
  rt::surface_reset_target();
  ++Frame;
}

void register_salvage_item_grabber() {
  rt::register_type<oBossSalvage_ItemGrabber>();
}

}  // namespace game
