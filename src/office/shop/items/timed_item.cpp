// The timed items' shared rule.
#include "office/shop/items/timed_item.h"

#include "foundation/compositing.h"
#include "foundation/run_predicates.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

// Drives a timed item from its post-draw: it waits for a click, which refuses() may turn down,
// then switch_on() leads to activate(). From the next frame run_active() draws, works and steps
// the timer until finish() and removal.
const rt::SoundRef sfxClick{"sfxClick"};

// Far below one step of the fastest night (6 / 60) and far above what 3,600 steps of 1/60 leave.
constexpr double kTimerSlack = 1e-9;

}  // namespace

bool timer_ran_out(double timer) {
  return timer <= kTimerSlack;
}

void TimedShopItem::on_post_draw() {
  set_target_to_ui();
  move_in_row();
  if (Active)
    run_active();
  else
    wait_in_row();
  rt::surface_reset_target();
}

void TimedShopItem::wait_in_row() {
  const bool on = pointer_on();
  draw_icon(on);
  if (!on || !rt::mouse_check_button_pressed(rt::mb::left)) return;
  if (refuses()) {
    error();
    return;
  }
  switch_on();
}

void TimedShopItem::activate() {
  // Set before the trophy check so that this item counts among the active ones.
  Active = true;
  check_for_trophy();
  rt::audio_play_sound(sfxClick, 10, false);
}

void TimedShopItem::run_active() {
  draw_icon(true);
  draw_used_share(Timer);
  work();
  // At speed-up 1 the step is 1/60, so 60 units take 3,600 frames; testing before the step adds
  // one more frame of work.
  const double step = global::NightSpeedup / 60;
  if (!tests_before_step()) Timer -= step;
  if (timer_ran_out(Timer)) {
    finish();
    rt::instance_destroy(this);
    return;
  }
  if (tests_before_step()) Timer -= step;
  after_step();
}

}  // namespace game
