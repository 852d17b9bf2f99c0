// CUPCAKE!'s spot by level, the kick and the shaking fade of the kicked cupcake.
#include "minigames/stage/cupcake_kick.h"

#include <algorithm>

#include "foundation/sound_helpers.h"
#include "minigames/stage/stage_levels.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// A cupcake is placed by the level's row, waits for a left press, then shakes and fades until it
// destroys itself. The press decides the turn at once, so the fade has no say in the result.
// xstart and ystart keep the spot, and every shake is measured from them so that the offsets do
// not add up.
const rt::SpriteRef sCupcake{"sCupcake"};
const rt::SoundRef sfxCartoonPop{"sfxCartoonPop"};
const rt::SoundRef sfxMarioKick{"sfxMarioKick"};

constexpr double kKickedAlpha = 2, kFadePerSecond = 4;
constexpr double kTilt = 15, kLift = 8, kShake = 4;

}  // namespace

void oMicrogame_ToyVimsyCupcake::on_create() {
  turn_.begin(object_name());
  oOfficeSprite::on_create();
  const StageLevel& row = stage_level(turn_.level());
  const std::array<double, 2>& at = rt::choose({-1, 1}) < 0 ? row.cupcake_left : row.cupcake_right;
  x = xstart = at[0];
  y = ystart = at[1];
  sprite_index = sCupcake;
  image_speed = 0;
  image_index = 0;
  Mode = "Wait";
  simple_sound(sfxCartoonPop, 0, 0, false, 0.75);
  const int wall = rt::World::get().layer_id(kLayerOnWall);
  // Without that layer in the room, the cupcake stays on the one it was created on.
  if (wall >= 0) layer = wall;
}

void oMicrogame_ToyVimsyCupcake::fade_out() {
  // Only the alpha above 1 shakes: 2 gives up to 4 pixels each way, 1.5 gives 2, and from 1 down
  // it is still.
  const double shake = std::max(image_alpha - 1, 0.0) * kShake;
  x = xstart + rt::random_range(-shake, shake);
  y = ystart - kLift + rt::random_range(-shake, shake);
  image_index = 2;
  image_angle = kTilt;
  const double step = kFadePerSecond * pace::seconds();
  image_alpha -= step;
  // Allowing for rounding: at speed 1, 29 steps of a fifteenth leave 2 at exactly one step.
  if (image_alpha <= step + 1e-9) rt::instance_destroy(this);
}

void oMicrogame_ToyVimsyCupcake::on_step() {
  if (Mode == "Wait" && rt::mouse_check_button_pressed(rt::mb::left)) {
    if (sfxMarioKick >= 0) rt::audio_play_sound(sfxMarioKick, 15, false);
    block_tokens();
    Mode = "Fadeout";
    image_alpha = kKickedAlpha;
    turn_.decide(true);
  }
  // A separate test rather than an else, so the fade starts in the same step as the kick.
  if (Mode == "Fadeout") fade_out();
}

void register_cupcake_kick() {
  rt::register_type<oMicrogame_ToyVimsyCupcake>();
}

}  // namespace game
