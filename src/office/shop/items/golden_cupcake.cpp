// The Golden Cupcake.
#include "office/shop/items/golden_cupcake.h"

#include <cmath>
#include <string>

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/run_predicates.h"
#include "foundation/trophies.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sCamButtonWide{"sCamButtonWide"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxBitCollect{"sfxBitCollect"};

// A sale this far above the price paid grants the trophy.
constexpr double kTrophyGain = 40;
// The value grows by sums of a small step, which fall a hair short of a whole token where the step's
// count says it is one; whole tokens are counted within this much.
constexpr double kTolerance = 1e-6;

double whole_tokens(double value) {
  return std::floor(value + kTolerance);
}

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

}  // namespace

void oShopItem_GoldenCupcake::on_create() {
  oShopItem::on_create();
  Value = 15;
  OriginalValue = 15;
}

void oShopItem_GoldenCupcake::sell() {
  play(sfxClick);
  play(sfxBitCollect);
  // Added straight to the tokens: no token multiplier counts for a sale.
  global::Tokens += whole_tokens(Value);
  if (Value + kTolerance >= OriginalValue + kTrophyGain) get_trophy(Trophy::CupcakeProfit);
  rt::instance_destroy(this);  // the row closes up behind it
}

void oShopItem_GoldenCupcake::on_post_draw() {
  set_target_to_ui();
  move_in_row();
  bool on = pointer_on();
  if (on && rt::mouse_check_button_pressed(rt::mb::left)) {
    sell();
    rt::surface_reset_target();
    return;
  }
  draw_icon(on);
  // Hovered, it paints after the other items from the next frame on, so its value tag lies over them.
  depth = on ? -1 : 0;
  if (on) {
    double px = rt::mouse_gui_x(), py = rt::mouse_gui_y();
    rt::draw_sprite(sCamButtonWide, 0, px, py);
    rt::draw_set_font(global::FontW97Black);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(1);
    rt::draw_text(px + 5, py + 1,
                  "VALUE: " + std::to_string(static_cast<long long>(whole_tokens(Value))) + " Tokens");
    rt::draw_set_colour(rt::c_white);
  }
  rt::surface_reset_target();
  Value += global::NightSpeedup / 600;
}

void register_golden_cupcake() {
  rt::register_type<oShopItem_GoldenCupcake>();
}

}  // namespace game
