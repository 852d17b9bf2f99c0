// The location camera's overlay: the earnings counter, the gift, the salvage faces and the opening
// letterbox painted onto the UI surface, and the recoloured picture put on the screen.
#include <cmath>
#include <cstdio>
#include <string>

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/game_manager.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/location_globals.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTextBox{"sTextBox"};
const rt::SpriteRef sShopItemSalvageIcons{"sShopItemSalvageIcons"};
const rt::SpriteRef sCustomNightFacesM{"sCustomNightFacesM"};
const rt::SoundRef sfxTally{"sfxTally"};
const rt::ShaderRef shGreenToWhite{"shGreenToWhite"};

constexpr int kGiftFrame = 18;           // the mystery gift among the shop's salvage icons
constexpr double kBoxX = 512, kBoxY = 0, kBoxXScale = 2, kBoxYScale = 0.75;
constexpr double kMoneyX = 524, kMoneyY = 12;
constexpr double kGiftX = 494, kGiftY = 18;
constexpr double kFaceStep = 48;         // faces stand 48 pixels apart, and drop in from 48 above
constexpr double kTick = 0.5;            // dollars the counter moves a frame
constexpr double kBarHalf = 180;         // each letterbox bar's height when shut

// The counter's text: "$" and the amount with at least three places before the point (spaces on the
// left) and two after it.
std::string money_text(double dollars) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "$%6.2f", dollars);
  return buf;
}

}  // namespace

void oCamera3DMaze::paint_overlay() {
  const auto salvages = static_cast<int>(global::SalvagesCurrent.size());
  if (SalvageAmount != salvages) {
    SalvageAmount += 1;
    SalvageIconOffset = kFaceStep;
  }
  rt::draw_sprite_ext(sTextBox, 1, kBoxX, kBoxY, kBoxXScale, kBoxYScale, 0, rt::c_white, 1);
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_set_colour(base_shade::kLightest);
  rt::draw_text(kMoneyX, kMoneyY, money_text(DisplayedEarnings));
  rt::draw_set_colour(rt::c_white);
  if (global::HasGift) {
    rt::draw_sprite(sShopItemSalvageIcons, kGiftFrame, kGiftX, kGiftY + GiftOffset);
    GiftOffset -= GiftOffset / 10;
  }
  const bool wiping = rt::instance_exists<oTransitionMinigame>();
  for (int i = 0; i < salvages; ++i) {
    const double offset = (i == salvages - 1 || wiping) ? SalvageIconOffset : 0;
    rt::draw_sprite(sCustomNightFacesM, global::SalvagesCurrent[static_cast<size_t>(i)], kFaceStep * i, -offset);
  }
  SalvageIconOffset += ((wiping ? kFaceStep : 0) - SalvageIconOffset) / 10;
  rt::draw_set_colour(base_shade::kDarkest);
  const double bar = std::round(kBarHalf * TransitionPercent);
  if (bar > 0) {
    rt::draw_rectangle(0, 0, kUiWidth, bar, false);
    rt::draw_rectangle(0, kUiHeight - bar, kUiWidth, kUiHeight, false);
  }
  rt::draw_set_colour(rt::c_white);
}

void oCamera3DMaze::tick_overlay() {
  const double gap = global::RunEarnings - DisplayedEarnings;
  if (std::abs(gap) < kTick) {
    DisplayedEarnings = global::RunEarnings;
  } else {
    DisplayedEarnings += gap > 0 ? kTick : -kTick;
    rt::audio_play_sound(sfxTally, 1, false, 0.5);
  }
  if (TransitionFrames > 0)
    TransitionFrames -= 1;
  else
    TransitionPercent -= TransitionPercent / 5;
}

void oCamera3DMaze::on_post_draw() {
  // The camera paints first, while the last prop's shader may still be selected.
  rt::shader_reset();
  initialize_ui_surface();
  paint_overlay();
  rt::surface_reset_target();
  tick_overlay();
}

void oCamera3DMaze::on_gui() {
  const std::vector<int> row = palette_row();
  set_recolour({row[0], row[1], row[2], row[3]});
  draw_filtered_screen();
  rt::shader_set(shGreenToWhite);
  draw_filtered_screen();
  rt::shader_reset();
  if (global::DevMode && rt::keyboard_check_pressed(rt::vk::alt))
    CurrentPalette = (CurrentPalette + 1) % kPaletteRows;
}

void oCamera3DMaze::on_gui_end() {
  // The manager's own picture goes to the save folder, under the first free number: it is taken here,
  // once the frame is finished, and never over an earlier one.
  if (!global::DevMode || !rt::keyboard_check_pressed(rt::vk::tab)) return;
  if (oSuperGameManager* manager = rt::instance_first<oSuperGameManager>())
    if (!manager->take_developer_screenshot().empty()) ScreenshotsTaken += 1;
}

}  // namespace game
