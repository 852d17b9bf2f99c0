// The page protocol's shared steps.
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

// A page is run by two values, its Active flag and the eased TileSize. Closing clears Active and
// hands input back through the hub instance's own flag, and later frames shrink TileSize until the
// page may go.
const rt::SoundRef sfxBump{"sfxBump"};

constexpr double kEase = 5, kGoneBelow = 0.01, kOpenAbove = 0.5;

}  // namespace

// A missing hub counts as active, so a page opened without one can still be removed.
bool extras_hub_active() {
  const oExtras* hub = rt::instance_first<oExtras>();
  return !hub || hub->Active;
}

void set_extras_hub_active() {
  if (oExtras* hub = rt::instance_first<oExtras>()) hub->Active = true;
}

bool oExtrasPage::back_requested(double bx, double by, bool key) const {
  const bool asked = extras::back_button_clicked(bx, by) || (key && input_check_pressed(slot::Back));
  return asked && Active && TileSize > kOpenAbove;
}

void oExtrasPage::close_to_hub() {
  rt::audio_play_sound(sfxBump, 10, false);
  Active = false;
  set_extras_hub_active();
}

void oExtrasPage::ease_open() {
  TileSize += ((Active ? 1.0 : 0.0) - TileSize) / kEase;
}

bool oExtrasPage::shrunk_away() const {
  return TileSize < kGoneBelow && extras_hub_active();
}

void register_extras_pages() {
  rt::register_type<oExtrasPage>();
}

}  // namespace game
