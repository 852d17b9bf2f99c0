// PLATFORM!'s departures from the office runner.
#include "minigames/runner/micro_pixbrat.h"

#include "foundation/run_predicates.h"
#include "minigames/runner/pixbrat_tiles.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitPunish{"sfxBitPunish"};
const rt::SoundRef sfxBitFail{"sfxBitFail"};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

}  // namespace

void oMicrogame_Pixbrat::on_create() {
  // The level is read before the runner's own creation draws the queue from it.
  turn_.begin(object_name());
  oPixbrat_Player::on_create();
  // These follow the base creation because it sets speed 2, 50 lives and the 180-frame countdown;
  // before it they would be lost. With StartupFrames at 0 the first step already runs, and
  // count_down never starts the music.
  Speed = 2 * global::MicrogameSpeed;
  Lives = 1;
  StartupFrames = 0;
}

std::vector<PixbratLevel> oMicrogame_Pixbrat::make_queue() const {
  return platform_levels(turn_.level());
}

bool oMicrogame_Pixbrat::jump_pressed() const {
  return oPixbrat_Player::jump_pressed() || rt::mouse_check_button_pressed(rt::mb::left);
}

// Destroys the runner instead of sending it back; run() returns straight after this call, so the
// trophy is not tested afterwards.
void oMicrogame_Pixbrat::lose_life() {
  play(sfxBitPunish);
  --Lives;
  play(sfxBitFail);
  turn_.decide(false);
  rt::instance_destroy(this);
}

// The instance outlives the win: Completed stops its steps and makes ease_window shrink the window
// until on_draw destroys it.
void oMicrogame_Pixbrat::reach_trophy() {
  Completed = true;
  rt::instance_destroy(oPixbrat_Object::static_type());
  play(sfxBitBoost);
  turn_.decide(true);
}

void oMicrogame_Pixbrat::on_draw() {
  const bool closed = ease_window();
  draw_window();
  if (closed) rt::instance_destroy(this);
}

}  // namespace game
