// Golden Tobbin's visits to the suit spot.
#include "roster/suitspot/golden_tobbin.h"

#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "roster/intruders/gnarlfang.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace game {

bool oGoldenTobbin::entry_blocked() {
  if (oShadowTobbin::claims_office()) return true;
  return oGnarlfang::busy_in_office();
}

void oGoldenTobbin::tick() {
  if (lowered_after_raise(Mode)) {
    // One roll a lowering, spent even when the office is taken.
    const bool blocked = entry_blocked();
    if (level_roll() && !blocked) {
      TobbSuit =
          own_part(make_office_part(kSuitSpotX, kSuitSpotY, kLayerInFrontOfWall, sGoldenTobbin, kDrawDepth))
              ->id();
      if (sfxGoldenTobbinGiggle >= 0) rt::audio_play_sound(sfxGoldenTobbinGiggle, 15, false);
      Timer = kGrace;
      Mode = "Active";
    } else {
      Mode = "WaitForCam";
    }
  }
  if (Mode == "Active") {
    // A phantom's scare holds the clock: the guard cannot act through it.
    if (!rt::instance_exists<oJumpscarePhantoms>()) Timer -= kFrameSeconds;
    // The clock before the mask: a mask put on in the last frame is too late.
    if (Timer < kHalfFrame) {
      drop_part(TobbSuit);
      attack(0);
      return;
    }
    if (wearing_mask()) Mode = "Fadeout";
  }
  if (Mode == "Fadeout" && fade_part(TobbSuit, 1.0 / 30)) {
    TobbSuit = rt::noone;
    Mode = "WaitForCam";
  }
  show_sprite(TobbSuit, sGoldenTobbin);
}

}  // namespace game
