// The slash card's frame, in the order it is put together: the letters' jitter, the picture on its
// surface with the letters cut into its colour, the red screen and the white letters under it, the
// spring, then the black cover that ends the card.
#include "scenes/pictures/coilwick_slash_cutscene.h"

#include <algorithm>
#include <cmath>

#include "foundation/compositing.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sQVECoilwickSlashCutscene{"sQVECoilwickSlashCutscene"};
const rt::SoundRef sfxCoilwickSlash{"sfxCoilwickSlash"};

constexpr double kSlashPriority = 10;
constexpr double kJitterDecay = 0.97;
constexpr double kSpring = 0.2, kSpringRest = -0.99;
constexpr double kCoverStep = 1.0 / 120;

}  // namespace

void oCoilwickSlashCutscene::on_create() {
  if (sfxCoilwickSlash >= 0) rt::audio_play_sound(sfxCoilwickSlash, kSlashPriority, false);
}

void oCoilwickSlashCutscene::on_draw() {
  for (int i = 0; i < kLetters; ++i) {
    letter_x_[static_cast<size_t>(i)] = std::round(rt::random_range(-LetterVibrate, LetterVibrate));
    letter_y_[static_cast<size_t>(i)] = std::round(rt::random_range(-LetterVibrate, LetterVibrate));
  }
  const auto letters = [&](int colour) {
    for (int i = 0; i < kLetters; ++i)
      rt::draw_sprite_ext(sQVECoilwickSlashCutscene, kFirstLetterFrame + i, letter_x_[static_cast<size_t>(i)],
                          letter_y_[static_cast<size_t>(i)], 1, 1, 0, colour, 1);
  };

  if (!rt::surface_exists(Surface)) Surface = rt::surface_create(kUiWidth, kUiHeight);
  const double y = std::round(YOffset);
  rt::surface_set_target(Surface);
  rt::draw_clear_alpha(rt::c_black, 0);
  rt::draw_sprite(sQVECoilwickSlashCutscene, 0, 0, y);
  rt::draw_sprite(sQVECoilwickSlashCutscene, 1, 0, y);
  // What the moving picture uncovers above and below it is black.
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, y - kUiHeight, kUiWidth, y, false);
  rt::draw_rectangle(0, y + kUiHeight, kUiWidth, y + 2 * kUiHeight, false);
  rt::draw_set_colour(rt::c_white);
  // The letters redden the picture where they cross it and leave its opacity alone.
  rt::gpu_set_colourwriteenable(true, true, true, false);
  letters(rt::c_red);
  rt::gpu_set_colourwriteenable(true, true, true, true);
  rt::surface_reset_target();

  rt::draw_set_colour(rt::c_red);
  rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
  rt::draw_set_colour(rt::c_white);
  letters(rt::c_white);
  rt::draw_surface(Surface, 0, 0);

  LetterVibrate *= kJitterDecay;
  YSpeed += kSpring * (kSpringRest * YOffset - YSpeed);
  YOffset += YSpeed;

  if (Alpha > 0) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(std::min(Alpha, 1.0));
    rt::draw_rectangle(0, 0, kUiWidth, kUiHeight, false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  }
  Alpha += kCoverStep;
  // 240 steps of a 120th from -1; the sum's last bit must not cost the card a frame.
  if (Alpha >= 1 - 1e-9) rt::instance_destroy(this);
}

void oCoilwickSlashCutscene::on_clean_up() {
  if (rt::surface_exists(Surface)) rt::surface_free(Surface);
  Surface = -1;
}

}  // namespace game
