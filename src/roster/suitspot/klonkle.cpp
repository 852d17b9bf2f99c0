// Klonkle's rare showing at the suit spot.
#include "roster/suitspot/klonkle.h"

#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kOdds = 1024, kWinningDraw = 5;

}  // namespace

void oKlonkle::on_step() {
  if (lowered_after_raise(Mode)) {
    if (rt::irandom_range(1, kOdds) == kWinningDraw) {
      TobbSuit = make_office_part(kSuitSpotX, kSuitSpotY, kLayerInFrontOfWall, sKlonkle)->id();
      Timer = kShowFrames;
      Mode = "Active";
    } else {
      Mode = "WaitForCam";
    }
  }
  if (Mode == "Active") {
    Timer -= 1;
    if (Timer <= 0) {
      rt::instance_destroy(this);  // its clean-up takes the image
      return;
    }
    // The worn mask only: the AR mask does not see it.
    if (global::MaskDown) Mode = "Fadeout";
  }
  if (Mode == "Fadeout" && fade_part(TobbSuit, 1.0 / 30)) {
    rt::instance_destroy(this);
    return;
  }
  show_sprite(TobbSuit, sKlonkle);
}

void oKlonkle::on_clean_up() {
  drop_part(TobbSuit);
}

void place_klonkle() {
  const oCamera* c = rt::instance_first<oCamera>();
  if (!c || c->BossMode != boss_mode::kNone) return;
  if (!rt::instance_exists<oKlonkle>()) rt::instance_create_layer<oKlonkle>(0, 0, "Room");
}

}  // namespace game
