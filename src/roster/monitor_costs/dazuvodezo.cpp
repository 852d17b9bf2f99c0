// The Dazuvodezo: the music box running down, its blinking warning and the kill.
#include "roster/monitor_costs/dazuvodezo.h"

#include <algorithm>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"

namespace game {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kAsleep = 19, kAwake = 20;            // frames of sCameraAnimatronics
constexpr double kWarningX = 320, kWarningY = 340;  // the bottom centre of the screen

const rt::SpriteRef sDazuvodezoWarning{"sDazuvodezoWarning"};

}  // namespace

oDazuvodezo::oDazuvodezo() : RosterObject(anim::Dazuvodezo) {}

void oDazuvodezo::wind() {
  if (MusicTimer <= kWarningSeconds) fuzz_up(kCamera);
  MusicTimer = MusicMax;
}

void oDazuvodezo::tick() {
  MusicMax = 60 - 1.5 * AI;
  MusicTimer = std::min(MusicTimer, MusicMax);
  if (AI > 0) {
    bool was_above = MusicTimer > kWarningSeconds;
    MusicTimer -= kFrame;
    if (was_above && MusicTimer <= kWarningSeconds) fuzz_up(kCamera);
  }
  // Blinks faster as the music nears its end.
  ShowWarning =
      MusicTimer > 0 && MusicTimer <= kWarningSeconds &&
      static_cast<long long>(std::floor((MusicMax - MusicTimer) / (0.333 + MusicTimer / 15))) % 2 == 0;
  if (MusicTimer <= 0) attack(0);
}

void oDazuvodezo::draw_art() {
  depth = 10;
  draw_on_cam(AI > 0 && MusicTimer <= kWarningSeconds ? kAwake : kAsleep, kCamera);
}

void oDazuvodezo::post_draw_art() {
  if (!ShowWarning) return;
  set_target_to_ui();
  rt::draw_sprite(sDazuvodezoWarning, 0, kWarningX, kWarningY);
  rt::surface_reset_target();
}

}  // namespace game
