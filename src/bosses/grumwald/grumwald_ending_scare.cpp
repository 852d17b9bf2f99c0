// The golden bear's defeat at the end of the last stage.
#include "bosses/grumwald/grumwald_ending_scare.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "foundation/pause.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

// Plays a scripted ending step by step from on_post_draw, with Frame as its only clock. Frame
// climbs from -120 by 1 while the lights flicker, then by 0.25 and later 0.5 while the pictures
// run. Each call draws first, then sets the brightness for the next step, starts any sound due and
// advances Frame. Reaching kLastFrame sets won_, which turns later calls into no-ops, so the night
// is won once. The texture group loaded on creation is released on clean-up.
constexpr const char* kEndingGroup = "FinalBossEnding";
constexpr double kPictureScale = 2;  // the pictures are half the screen's size
const rt::SpriteRef sFlashlight{"sFlashlight"};
const rt::SpriteRef sGrumwald_EndingScare{"sGrumwald_EndingScare"};
const rt::SoundRef sfxSalvageClatter{"sfxSalvageClatter"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};
const rt::SoundRef sfxGrumwaldGrowl_EndScare{"sfxGrumwaldGrowl_EndScare"};
const rt::SoundRef sfxGrumwaldGrowl_Readying{"sfxGrumwaldGrowl_Readying"};
const rt::SoundRef sfxGrumwaldGrowl_Pain{"sfxGrumwaldGrowl_Pain"};

// The animation's sounds, each when the animation reaches its position.
struct Cue {
  // Compared with == against Frame, so it must be a value Frame really takes: a multiple of 0.25
  // below 25, of 0.5 from there on. Such steps are exact in a double, and since Frame moves on
  // after the test each cue sounds once.
  double at;
  const rt::SoundRef& sound;
  double pitch;
};
const Cue kCues[] = {{4, sfxSwoosh, 0.5},
                     {28, sfxGrumwaldGrowl_EndScare, 1},
                     {75, sfxGrumwaldGrowl_Readying, 1},
                     {90, sfxGrumwaldGrowl_Pain, 1}};

}  // namespace

void oGrumwald_EndingScare::on_create() {
  Frame = kStart;
  x = 0;
  y = 0;
  sprite_index = sGrumwald_EndingScare;
  image_speed = 0;
  rt::audio_play_sound(sfxSalvageClatter, 10, false);
  if (oCamera* c = rt::instance_first<oCamera>()) c->Freeze = true;
  rt::texturegroup_load(kEndingGroup);
}

void oGrumwald_EndingScare::on_post_draw() {
  if (won_) return;
  // Written again on every step, so a clock that advances elsewhere is put back before it can get
  // far.
  global::Timer = kHeldClock;
  image_index = std::clamp(std::floor(Frame), 0.0, kLastFrame);

  set_target_to_ui();
  rt::draw_sprite_ext(sFlashlight, 0, 320, 180, 1, 1, 0, rt::c_white, std::clamp(global::Brightness, 0.0, 1.0));
  if (Frame >= 0) rt::draw_sprite_ext(sprite_index, image_index, x, y, kPictureScale, kPictureScale, 0, rt::c_white, 1);
  rt::surface_reset_target();

  if (Frame < kDark) {
    // b falls in a straight line from 1 to 0.5; at Frame -90 it is 0.75 and the brightness is
    // drawn from 0.75 to 1.5. The clamp above cuts the excess.
    const double b = 1 + (0.5 - 1) * (Frame - kStart) / (kDark - kStart);
    global::Brightness = rt::random_range(b, 2 * b);
  } else if (Frame == kDark) {
    global::Brightness = 1;
  }
  for (const Cue& c : kCues)
    if (Frame == c.at) rt::audio_play_sound(c.sound, 10, false, 1, 0, c.pitch);

  Frame += Frame < 0 ? 1 : Frame < kSlowUntil ? 0.25 : 0.5;

  if (Frame >= kLastFrame) {
    won_ = true;
    // Silence comes before win_night, so a sound started by the win is not cut off.
    rt::audio_stop_all();
    global::Brightness = 0;
    win_night();
    rt::instance_destroy_all<oPersistentPauser>();
  }
}

void oGrumwald_EndingScare::on_clean_up() {
  rt::texturegroup_unload(kEndingGroup);
}

void register_grumwald_ending_scare() {
  rt::register_type<oGrumwald_EndingScare>();
}

}  // namespace game
