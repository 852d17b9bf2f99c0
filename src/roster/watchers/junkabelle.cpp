// Junkabelle's wait, waking, drain, shock and power-out run.
#include "roster/watchers/junkabelle.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/watchers/watcher_kit.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sJunkabelle{"sJunkabelle"};
const rt::SpriteRef sDazuvodezoWarning{"sDazuvodezoWarning"};
const rt::SoundRef sfxClatter{"sfxClatter"};
const rt::SoundRef sfxJunkabelleRun{"sfxJunkabelleRun"};

constexpr double kDepth = 20;
constexpr double kWarningX = 220, kWarningY = 336;

}  // namespace

oJunkabelle::oJunkabelle() : RosterObject(anim::Junkabelle) {}

void oJunkabelle::reset() {
  depth = kDepth;
  draw_random_value(1, 1.2);
}

void oJunkabelle::stop_clatter() {
  // tick calls this every frame it is not awake; the -1 left behind makes the repeats do nothing.
  if (clatter_ >= 0 && rt::audio_is_playing(clatter_)) rt::audio_stop_sound(clatter_);
  clatter_ = -1;
}

void oJunkabelle::tick() {
  double wait = wait_frames(AI, RandomValue);
  // The power test matters: once Timer is past the wait, it would otherwise wake again every frame
  // after a power-out has put it to sleep.
  if (Timer > wait && !Active && global::Power > 0) {
    Active = true;
    stop_clatter();
    clatter_ = own_sound(watchers::play(sfxClatter, 150, true, 0.4));
    fuzz_up(kCamera);
  }
  if (AI > 0) Timer += 1;
  bool shocked = ShockTimer > 0;
  if (shocked) {
    ShockTimer -= watchers::kStep;
    if (watchers::run_out(ShockTimer)) {
      ShockTimer = 0;
      Active = false;
    }
  }
  // The guard has 3 + level / 10 seconds from the waking to shock it.
  ShowWarning = Timer - wait > 60 * (3 + AI / 10.0) && ShockTimer <= 0;
  // Level 0 gives 180 frames and level 20 gives 300. A shock under way stops the drain at once,
  // even while Active still holds.
  if (ShowWarning) {
    oCamera* c = rt::instance_first<oCamera>();
    global::Power -= (c ? c->DrainRate : 1) * 2 / 180;
  }
  if (!Active) stop_clatter();

  // Whatever emptied the power.
  if (global::Power <= 0 && AI > 0) {
    Active = false;
    stop_clatter();
    PoweroutSeqTimer += 1;
    // The timer grows in whole steps from 0, so each equality is met once: the run is heard at
    // frame 60 and the kill comes 270 frames later.
    if (PoweroutSeqTimer == kRunFrame) simple_sound(sfxJunkabelleRun, 500, 0, false, 1.5, 25, 1.25);
    if (PoweroutSeqTimer == kKillFrame) {
      attack();
      return;
    }
  }
}

void oJunkabelle::draw_art() {
  if (global::Cam != kCamera) return;
  if (Active) {
    depth = kDepth;
    rt::draw_sprite(sJunkabelle, 0, global::CamX, global::CamY);
  }
  if (ShockTimer > 0) {
    watchers::shock_flash(ShockTimer);
    // Seen on camera 8, it goes out one second into the shock; unwatched, it stays Active until
    // tick runs the shock out.
    if (ShockTimer < watchers::kShockSeconds - 1) {
      Active = false;
      stop_clatter();
    }
  }
}

void oJunkabelle::post_draw_art() {
  // Timer / 30 rounded down is even for 30 frames and odd for the next 30, so the warning blinks.
  if (!ShowWarning || static_cast<long long>(std::floor(Timer / 30)) % 2 != 0) return;
  set_target_to_ui();
  rt::draw_sprite(sDazuvodezoWarning, 1, kWarningX, kWarningY);
  rt::surface_reset_target();
}

void oJunkabelle::release() {
  stop_clatter();
}

}  // namespace game
