// The bear poster's gag.
#include "freeroam/figures/klonkle_jumpscare.h"

#include "foundation/compositing.h"
#include "foundation/sound_helpers.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sKlonkleJumpscare{"sKlonkleJumpscare"};
const rt::SoundRef sfxJumpscare_Funny_Plimp{"sfxJumpscare_Funny_Plimp"};
constexpr double kScreamGain = 2, kScreamCrush = 4;

}  // namespace

void oKlonkleJumpscare::on_post_draw() {
  // Delay falls by 1 a frame and must start as a whole number of at least 0 to meet this test; it
  // then does so once.
  if (Delay == 0) Scream = bitcrush_sound(sfxJumpscare_Funny_Plimp, 0, 0, false, kScreamGain, kScreamCrush);
  bool done = false;
  if (Delay <= 0) {
    JumpFrames += 1;
    // JumpFrames is already 1 in the frame the scream starts, so the 15th picture is the last.
    if (JumpFrames >= kShownFrames) {
      // Scream stays -1 if no sound was started, and then there is nothing to stop.
      if (Scream >= 0) rt::audio_stop_sound(Scream);
      done = true;
    }
  }
  if (JumpFrames > 0) {
    set_target_to_ui();
    rt::draw_sprite(sKlonkleJumpscare, 0, 0, 0);
    // Gives the drawing target back, so that later drawing does not land on the UI surface.
    rt::surface_reset_target();
  }
  Delay -= 1;
  // Its last picture is still painted in the frame it goes.
  if (done) rt::instance_destroy(this);
}

}  // namespace game
