// SHOCK!'s cameras by level, the hunt with the monitor up, the barks on every switch, the shock that wins
// and the attack at one second left.
#include "minigames/stage/shock_dog.h"

#include <algorithm>

#include "foundation/animatronic_ids.h"
#include "foundation/sound_helpers.h"
#include "minigames/stage/stage_levels.h"
#include "office/monitor/cam_buttons.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The base dog is turned into a hunt over the level's cameras: reset chooses the hiding place and
// raises the monitor, and tick barks, judges a shock and then watches the time. A ShockTimer above
// 0 means a shock is running, and it wins only while the dog's own camera is viewed.
const rt::SoundRef sfxRufflinCue{"sfxRufflinCue"};

}  // namespace

void oMicrogame_Rufflin::reset() {
  turn_.begin(object_name());
  cameras_ = stage_level(turn_.level()).shock_cameras;
  // The dog's camera is drawn from the same list below, so its button is among those kept.
  for (oCamButton* b : rt::instances_of<oCamButton>())
    if (std::find(cameras_.begin(), cameras_.end(), b->CamNumber) == cameras_.end()) rt::instance_destroy(b);
  CurrentCam = rt::choose(cameras_);
  global::CamUp = 1;
  if (oCamera* c = rt::instance_first<oCamera>()) c->CamAnimation = 1;
  reverb_sound(sfxRufflinCue, 0, -400, false, 2, 1, 0.2);
  ShockTimer = 0;
  Offset = 1;
}

void oMicrogame_Rufflin::tick() {
  if (!started_) {
    started_ = true;
    Active = true;
    // Taken at the first tick, so it starts equal to the camera then in view.
    LastCam = global::Cam;
  }
  const bool shocked = ShockTimer > 0;
  bark_and_sway(shocked);

  if (shocked) {
    if (global::Cam == CurrentCam) {
      turn_.decide(true);
      Active = false;
      watchers::shock_flash(ShockTimer);
    }
    ShockTimer = std::max(0.0, ShockTimer - watchers::kStep);
    // A running shock skips the time test, so the attack waits until it is over.
    return;
  }
  const double left = microgame_time_left();
  if (!turn_.decided() && left >= 0 && left <= 1) {
    jumpscare(anim::Rufflin, 0, 0, false, true);
    if (alive()) rt::instance_destroy(this);
  }
}

void register_shock_dog() {
  rt::register_type<oMicrogame_Rufflin>();
}

}  // namespace game
