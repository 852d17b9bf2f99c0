// The ultimate route's end screen: the song swap, the rising scene and the end title.
#include "run/endscreen/ultimate_endscreen.h"

#include <algorithm>

#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "run/endscreen/art/endscreen_art.h"
#include "run/endscreen/results_window.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef musCredits{"musCredits"};
const rt::SoundRef mus_Mirabey{"mus_Mirabey"};
const rt::SoundRef sfxSwoosh{"sfxSwoosh"};
constexpr double kSwooshPriority = 50, kFadeMs = 1000;
constexpr double kFigureLine = 600;  // the figures rest this far above their pictures' places
constexpr double kTitleX = 4, kTitleY = 356, kTitleFrames = 120;

}  // namespace

// The table is static, so the returned pointer stays valid after the call. The count set below
// must match its rows, since on_draw loops by it.
const oUltimateEndscreen::Figure* oUltimateEndscreen::figures(int& count) {
  static const Figure f[] = {
      {sUltimateEndscreen_Doll_Zibbet, 373, 1.05},
      {sUltimateEndscreen_Doll_Vimsy, 199, 0.9},
      {sUltimateEndscreen_Doll_Skarvo, 92, 1.1},
      {sUltimateEndscreen_Doll_Tobbin, 501, 0.95},
  };
  count = 4;
  return f;
}

void oUltimateEndscreen::on_create() {
  Timer = 0;
  YLevel = kStartLevel;
  Alpha = 0;
  rt::World::get().app_surface_auto_draw = true;
  // The credits song fades out over a second while the other is set to full gain before it starts.
  rt::audio_sound_gain(musCredits, 0, kFadeMs);
  rt::audio_sound_gain(mus_Mirabey, 1, 0);
  play_music(mus_Mirabey);
}

void oUltimateEndscreen::on_draw() {
  if (!PicturesReady) PicturesReady = prefetch_end_of_run_pictures();
  // The level falls along half a cosine: all of kStartLevel at Timer 0, half at 90, none at 180.
  // The limit then freezes it; without one, the cosine would swing the level back up after 180.
  if (Timer <= kRisenTimer) YLevel = kStartLevel * (0.5 + rt::dcos(Timer) / 2);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 640, 360, false);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite(sUltimateEndscreen_BG, 0, 0, YLevel + 360);
  int n = 0;
  const Figure* f = figures(n);
  // The factor scales each figure's travel: 100 of level moves one by 105 and another by 90, so
  // they rise at different speeds. At level 0 the first stands at y -630.
  for (int i = 0; i < n; ++i) rt::draw_sprite(f[i].sprite, 0, f[i].x, (YLevel - kFigureLine) * f[i].factor);
  Timer += 0.5;
  // Until this time passes, neither the title nor confirm is reached.
  if (Timer <= kTitleTimer) return;
  // kTitleFrames is a double, so the step is 1/120 and not 0.
  Alpha = std::min(1.0, Alpha + 1 / kTitleFrames);
  rt::draw_sprite_ext(sUltimateEndscreen_TheEnd, 0, kTitleX, kTitleY, 1, 1, 0, rt::c_white, Alpha);
  if (input_check_pressed(slot::Confirm) && !rt::instance_exists<oResultsWindow>()) {
    rt::audio_play_sound(sfxSwoosh, kSwooshPriority, false);
    // A lower depth draws in front, so the window covers this screen.
    rt::instance_create_depth<oResultsWindow>(0, 0, depth - 1);
  }
}

void register_ultimate_endscreen() {
  rt::register_type<oUltimateEndscreen>();
}

}  // namespace game
