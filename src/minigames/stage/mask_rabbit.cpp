// MASK!'s wait, the entry with the monitor knocked down, the exposure count against the mask and the
// monitor, the kill and the swaying rig.
#include "minigames/stage/mask_rabbit.h"

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_view.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Mode carries the visit from the wait through the attack to a possible kill, and on_step tests
// the modes in sequence, so one step can pass through several. Timer has two uses: on_step runs it
// down for the wait, then on_draw runs it down for the stay and feeds it to the sway. Cleaning up
// removes the parts, the static and the audio effect whichever mode the turn ended in.
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};

// A seconds counter stepped down by the chain's pace is at 0 within this.
constexpr double kTolerance = 1e-9;

void stop_static() {
  if (sfxStareStatic >= 0) rt::audio_stop_sound(sfxStareStatic);
}

}  // namespace

double oMicrogame_WitheredZibbet::entry_delay(int level) {
  // Levels 0, 1 and 2 wait 1, 0.5 and 0 seconds.
  return rt::lerp(1, 0, level / 2.0);
}

double oMicrogame_WitheredZibbet::exposure_limit(int level) {
  // Levels 0, 1 and 2 allow 90, 75 and 60 frames.
  return rt::lerp(90, 60, level / 2.0);
}

bool oMicrogame_WitheredZibbet::standing() const {
  // The legs alone are looked up and speak for the whole set.
  return office_part(parts_.legs) != nullptr;
}

void oMicrogame_WitheredZibbet::on_create() {
  turn_.begin(object_name());
  Mode = "Reset";
  MaskOn = false;
  ExposureLimit = exposure_limit(turn_.level());
}

void oMicrogame_WitheredZibbet::enter() {
  Mode = "Attack";
  if (oCamera* c = rt::instance_first<oCamera>()) c->StareFrames = kStareFrames;
  disable_camera(1);
  parts_ = make_withered_zibbet_parts();
  if (sfxStareStatic >= 0) rt::audio_play_sound(sfxStareStatic, 15, false, 0.5);
  Timer = kStaySeconds;
}

void oMicrogame_WitheredZibbet::attack_step() {
  const bool protected_now = wearing_mask() || global::CamUp;
  if (!protected_now) {
    // Protection pauses this count but does not reset it, so separate lapses add up, even after
    // MaskOn is set.
    Exposure += pace::frames();
  } else if (!MaskOn) {
    // MaskOn is a latch that a raised monitor sets too, so the sound and the end of the microgame
    // come once per visit.
    MaskOn = true;
    if (sfxBitBoost >= 0) rt::audio_play_sound(sfxBitBoost, 15, false);
    end_microgame();
  }
  if (global::CamUp)
    if (oCamera* c = rt::instance_first<oCamera>()) c->StareFrames += 1;
  if (Exposure > ExposureLimit) Mode = "Kill";
}

void oMicrogame_WitheredZibbet::kill() {
  // Leaving "Kill" at once keeps the next step from striking again.
  Mode = "Dead";
  turn_.decide(false);
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
  stop_static();
  jumpscare(anim::WitheredZibbet, 0, 0, false, true);
}

void oMicrogame_WitheredZibbet::on_step() {
  if (Mode == "Reset") {
    Timer = entry_delay(turn_.level());
    Exposure = 0;
    Mode = "Waiting";
  }
  if (Mode == "Waiting") {
    Timer -= pace::seconds();
    // A raised monitor holds the entry back even when the wait is over; it happens on the first
    // step with the monitor down.
    if (Timer <= kTolerance && !global::CamUp) enter();
  }
  if (Mode == "Attack") attack_step();
  if (Mode == "Kill") kill();
}

void oMicrogame_WitheredZibbet::on_draw() {
  if (!standing()) return;
  // The stay, and the sway with it, stands still while the monitor is up.
  if (!global::CamUp) Timer -= pace::seconds();
  place_withered_zibbet(parts_, withered_zibbet_sway(Timer));
}

void oMicrogame_WitheredZibbet::drop_parts() {
  for (rt::InstanceId id : {parts_.head, parts_.torso, parts_.arm, parts_.legs, parts_.wires}) drop_part(id);
  parts_ = {};
}

void oMicrogame_WitheredZibbet::on_clean_up() {
  drop_parts();
  stop_static();
  rt::audio_bus_clear_effect(rt::audio_bus_main, 0);
}

void register_mask_rabbit() {
  rt::register_type<oMicrogame_WitheredZibbet>();
}

}  // namespace game
