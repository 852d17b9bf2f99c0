// The demo's end screen.
#include "run/endscreen/demo_endscreen.h"

#include "foundation/animatronic_ids.h"
#include "run/closer/closer_routes.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxJumpscare_Funny_Plimp{"sfxJumpscare_Funny_Plimp"};
constexpr double kScarePriority = 50;

}  // namespace

void oDemoEndscreen::on_create() {
  rt::audio_play_sound(sfxJumpscare_Funny_Plimp, kScarePriority, false);
  // The unlock depends on creation alone, so leaving at once with Space does not lose it.
  unlock_gallery_entry(anim::PsychicFriendGrumwald);
}

void oDemoEndscreen::on_step() {
  // Only a fresh press counts, so a Space key already held when the screen appears does not leave
  // it.
  if (rt::keyboard_check_pressed(rt::vk::space)) rt::room_goto("TitleScreenMap");
}

void register_demo_endscreen() {
  rt::register_type<oDemoEndscreen>();
}

}  // namespace game
