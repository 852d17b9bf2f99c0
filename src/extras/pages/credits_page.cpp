// The credits page's trip to the credits room and back.
#include "extras/pages/credits_page.h"

#include "extras/hub/extras_ui.h"
#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/world.h"

namespace game {

namespace {

// Carries one instance through two legs, extras to credits and back: on_step moves the bars and
// changes rooms, the draw handlers only paint. One frame counter serves both legs. It runs from 0
// through the first room change at 60, and transition_out_of_credits sets it back to 0 so that it
// reaches 60 a second time.
constexpr const char* kExtrasRoom = "Extras";
constexpr const char* kCreditsRoom = "Credits";

const rt::SoundRef musExtras{"musExtras"};
const rt::SoundRef musCredits{"musCredits"};

// Removal must come later than the room change: with a removal frame below 60 the page would be
// gone before it reached the credits room.
constexpr double kEase = 5, kRoomChangeAt = 60, kRemoveAfter = 70, kFadeMs = 1000;

// A trophy list too short to hold the entry counts as not earned.
bool ultimate_ending_earned() {
  const auto t = static_cast<size_t>(Trophy::UltimateEnding);
  return t < global::UnlockedTrophies.size() && global::UnlockedTrophies[t];
}

}  // namespace

void oExtras_Credits::on_create() {
  persistent = true;
  rt::audio_stop_sound(musExtras);
  rt::audio_sound_gain(musCredits, 0, kFadeMs);
  global::Route = input_check(slot::Sneak) && ultimate_ending_earned() ? route::kUltimate : route::kSlacker;
}

void oExtras_Credits::on_step() {
  TransitionAmount += ((Transitioning ? 1.0 : 0.0) - TransitionAmount) / kEase;
  TransitionFrame += 1;
  // Read before the room change, so it tells which room is being left.
  const bool in_extras = rt::room_name() == kExtrasRoom;
  if (TransitionFrame == kRoomChangeAt) {
    rt::room_goto(in_extras ? kCreditsRoom : kExtrasRoom);
    Transitioning = false;
  }
  if (in_extras && TransitionFrame > kRemoveAfter) {
    rt::instance_destroy(this);
    rt::audio_stop_sound(musCredits);
  } else if (rt::room_name() == kCreditsRoom && input_check_pressed(slot::Back) && !Transitioning) {
    transition_out_of_credits();
  }
}

void oExtras_Credits::on_draw() {
  extras::draw_closing_bars(TransitionAmount);
}

void oExtras_Credits::on_post_draw() {
  set_target_to_ui();
  extras::draw_closing_bars(TransitionAmount);
  rt::surface_reset_target();
}

void oExtras_Credits::transition_out_of_credits() {
  Transitioning = true;
  TransitionFrame = 0;
  rt::audio_sound_gain(musCredits, 0, kFadeMs);
}

void register_credits_page() {
  rt::register_type<oExtras_Credits>();
}

}  // namespace game
