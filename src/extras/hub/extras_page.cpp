// The page protocol's shared steps and the window of the pages not built yet.
#include "extras/hub/extras_page.h"

#include <string>

#include "extras/hub/extras_hub.h"
#include "extras/hub/extras_ui.h"
#include "foundation/input_slots.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxBump{"sfxBump"};

constexpr double kEase = 5, kGoneBelow = 0.01, kOpenAbove = 0.5;
// The stand-in window: 400 x 120, centred, sliding down from above as it opens.
constexpr double kStandInW = 400, kStandInH = 120, kStandInX = 120, kStandInY = 120;

}  // namespace

bool extras_hub_active() {
  const oExtras* hub = rt::instance_first<oExtras>();
  // Without a hub this is true, so a page opened alone can still finish closing.
  return !hub || hub->Active;
}

void set_extras_hub_active() {
  if (oExtras* hub = rt::instance_first<oExtras>()) hub->Active = true;
}

bool oExtrasPage::back_requested(double bx, double by, bool key) const {
  const bool asked = extras::back_button_clicked(bx, by) || (key && input_check_pressed(slot::Back));
  // TileSize rises 0.2, 0.36, 0.488, 0.59, so a page ignores back requests until its fourth ease.
  return asked && Active && TileSize > kOpenAbove;
}

void oExtrasPage::close_to_hub() {
  rt::audio_play_sound(sfxBump, 10, false);
  Active = false;
  set_extras_hub_active();
}

void oExtrasPage::ease_open() {
  // Closing from 1 multiplies TileSize by 0.8 a frame, which takes it below kGoneBelow after 21
  // frames.
  TileSize += ((Active ? 1.0 : 0.0) - TileSize) / kEase;
}

bool oExtrasPage::shrunk_away() const {
  return TileSize < kGoneBelow && extras_hub_active();
}

void oExtrasStandInPage::on_draw() {
  // At TileSize 0 the window's top is at -240, wholly above the screen; at 1 it rests at 120.
  const double wx = kStandInX, wy = kStandInY - 360 * (1 - TileSize);
  extras::draw_window(extras::kWindow, wx, wy, kStandInW, kStandInH);
  extras::draw_back_button(wx + 4, wy + 4);
  extras::draw_window(extras::kTitleBar, wx + 28, wy + 4, kStandInW - 32, extras::kButtonSize);
  std::string title;
  for (const ExtrasTile& t : extras_tiles())
    if (t.page == object_name()) title = t.title;
  extras::draw_label(wx + 33, wy + 5, title, true);
  extras::draw_window(extras::kInnerPanel, wx + 4, wy + 28, kStandInW - 8, kStandInH - 32);
  extras::draw_label(wx + 12, wy + 40, "This page comes in a later build of the game.");
  if (back_requested(wx + 4, wy + 4)) close_to_hub();
  ease_open();
  if (shrunk_away()) rt::instance_destroy(this);
}

void register_extras_pages() {
  rt::register_type<oExtrasPage>();
  rt::register_type<oExtrasStandInPage>();
  rt::register_type<oExtras_Minigames>();
  rt::register_type<oExtras_Trophies>();
  rt::register_type<oExtras_Statistics>();
}

}  // namespace game
