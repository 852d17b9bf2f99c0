// The Death Coin and its picker.
#include "office/shop/items/death_coin.h"

#include <string>

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/shop/items/art/items_art.h"
#include "office/shop/items/death_coin_picker.h"
#include "roster/descriptions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs the coin through two states told apart by Active. While it is false, wait_in_row draws the
// icon and watches for a click; a click that finds someone to offer fills Killables and sets
// Active. From the next frame run_picker draws the window, finds the tile under the pointer and
// hands a click on it to pick, which applies the effect and destroys the coin. Nothing here sets
// Active back to false.
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};

constexpr const char* kTitle = "Select an animatronic to eliminate.";

}  // namespace

void oShopItem_DeathCoin::generate_kill_list() {
  Killables = death_coin::kill_list();
}

void oShopItem_DeathCoin::on_post_draw() {
  set_target_to_ui();
  // The coin keeps its slot while the picker is open, so the row closes behind it when it goes.
  move_in_row();
  if (Active)
    run_picker();
  else
    wait_in_row();
  // Both branches come back here, the early exits of run_picker included, so the UI target is
  // released even after pick has destroyed the coin.
  rt::surface_reset_target();
}

void oShopItem_DeathCoin::wait_in_row() {
  const bool on = pointer_on();
  if (on && rt::mouse_check_button_pressed(rt::mb::left)) {
    generate_kill_list();
    // With nobody to offer the coin stays an icon and is not spent: a picker without tiles could
    // never be left.
    if (Killables.empty()) {
      error();
    } else {
      OriginalX = x;
      WindowY = kDeathCoinWindowStartY;
      Active = true;
      rt::audio_play_sound(sfxClick, 10, false);
    }
  }
  if (!Active) draw_icon(on);
}

void oShopItem_DeathCoin::run_picker() {
  const double art_w = rt::sprite_get_width(sDeathcoinWindow),
               art_h = rt::sprite_get_height(sDeathcoinWindow);
  const death_coin::Layout l = death_coin::layout(static_cast<int>(Killables.size()), art_w, art_h);
  WindowX = death_coin::window_x(l);
  // A fifth of the remaining way each frame, fast at first and then slowing. With a resting place
  // of 100, -200 goes to -140, then to -92.
  WindowY += (death_coin::window_rest_y(l) - WindowY) / 5;

  rt::draw_sprite_stretched(sDeathcoinWindow, 0, WindowX, WindowY, l.width, l.height);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);  // black glyphs stay black; the built-in font takes the colour
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(WindowX + death_coin::kTitleX, WindowY + death_coin::kTitleY, kTitle);

  // The tiles first, then the faces: drawn by picture, the sprites batch (tiles never overlap).
  const int n = static_cast<int>(Killables.size());
  int hovered = -1;
  for (int k = 0; k < n; ++k) {
    const double tx = WindowX + death_coin::tile_x(k), ty = WindowY + death_coin::tile_y(k);
    rt::draw_sprite(sTileBase, 0, tx, ty);
    if (mouse_in_zone(tx, ty, death_coin::kTile, death_coin::kTile)) hovered = k;
  }
  for (int k = 0; k < n; ++k)
    if (k != hovered)
      rt::draw_sprite(sCustomNightFacesInactive, Killables[k], WindowX + death_coin::tile_x(k),
                      WindowY + death_coin::tile_y(k));
  // A click outside the tiles does nothing and the picker stays open.
  if (hovered < 0) return;
  const int id = Killables[static_cast<size_t>(hovered)];
  rt::draw_sprite(sCustomNightFaces, id, WindowX + death_coin::tile_x(hovered),
                  WindowY + death_coin::tile_y(hovered));
  if (FadeOut) return;
  // The name moves down by as much as the window grew: 12 entries make two rows, so it sits 48
  // below its place for a single row.
  rt::draw_text(WindowX + death_coin::kNameX, WindowY + death_coin::kNameY + l.height - art_h,
                display_name(id));
  if (rt::mouse_check_button_pressed(rt::mb::left)) pick(id);
}

void oShopItem_DeathCoin::pick(int id) {
  FadeOut = true;
  death_coin::eliminate(id);
  rt::audio_play_sound(sfxMetalImpact, 50, false);
  if (oCamera* c = rt::instance_first<oCamera>()) c->Itemless = 0;
  rt::instance_destroy(this);
}

void register_death_coin() {
  rt::register_type<oShopItem_DeathCoin>();
}

}  // namespace game
