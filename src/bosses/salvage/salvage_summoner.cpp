// The summon banner: the TV cluster, its screens painted on a surface of their own (the screen shapes
// keep their transparency while tape, faces and static are painted in colour only), and its drop, dip
// and rise.
#include "bosses/salvage/salvage_summoner.h"

#include <algorithm>

#include "bosses/salvage/salvage_scene_tables.h"
#include "foundation/compositing.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kSurfaceWidth = 480, kSurfaceHeight = 176;
// The 480-pixel surface drawn at x 80 has its middle at 80 + 240 = 320, which is where the
// cluster's own sprites are placed, so the painted screens line up with their frames.
constexpr double kBannerX = 80, kClusterX = 320;
// Ten rows 20 pixels apart span 200 pixels, enough for the surface's height of 176.
constexpr int kTapeRows = 10, kTapeStep = 20, kTapeWrap = 189;
constexpr double kTapeScale = 5;
constexpr int kStaticHeld = 15;  // frames of full static
constexpr int kShown = 120, kGone = 150;
constexpr int kWarnings[] = {0, 45, 90};

const rt::SpriteRef sBossSalvage_SummonerTVs{"sBossSalvage_SummonerTVs"};
const rt::SpriteRef sBossSalvage_WarningTape{"sBossSalvage_WarningTape"};
const rt::SpriteRef sCustomNightFaces{"sCustomNightFaces"};
const rt::SpriteRef sStatic{"sStatic"};
const rt::SoundRef sfxSalvage_Summon{"sfxSalvage_Summon"};
const rt::SoundRef sfxCoffeeWarning{"sfxCoffeeWarning"};

// A negative id means there is no sound to play, and is passed over.
void play(rt::SoundId s) {
  if (s >= 0) rt::audio_play_sound(s, 10, false);
}

}  // namespace

void oSalvage_Summoner::on_create() {
  play(sfxSalvage_Summon);
}

void oSalvage_Summoner::draw_outline_salvage(int colour, int sprite, double frame, double x, double y) {
  draw_outline(colour, sprite, frame, x, y);
}

// Leaves the finished screens in Surf for on_post_draw to place. It sets and resets a target of
// its own while the UI surface is the target, so the two calls must stay paired for the caller's
// drawing to land in the UI.
void oSalvage_Summoner::paint_screens(int faces) {
  if (!rt::surface_exists(Surf)) Surf = rt::surface_create(kSurfaceWidth, kSurfaceHeight);
  rt::surface_set_target(Surf);
  rt::draw_clear_alpha(rt::c_black, 0);
  // One to five faces use frames 10 to 14 for the screen shapes. They go onto a fully transparent
  // surface, so their alpha alone decides what will show.
  rt::draw_sprite(sBossSalvage_SummonerTVs, faces + 9, kSurfaceWidth / 2.0, 0);
  // From here the alpha stays as the shapes left it. With alpha writing on, the stretched static
  // would fill the whole rectangle instead of just the screens.
  rt::gpu_set_colourwriteenable(true, true, true, false);

  // Even rows move left and odd rows right, each starting over after 189 frames: at frame 200 the
  // scroll is 11, with even rows at -200 and odd rows at -178.
  const long long scroll = rt::imod_floor(Frame, kTapeWrap);
  for (int i = 0; i < kTapeRows; ++i) {
    const double x = i % 2 == 0 ? -kTapeWrap - scroll : -kTapeWrap + scroll;
    rt::draw_sprite_ext(sBossSalvage_WarningTape, 0, x, kTapeStep * i, kTapeScale, 1, 0, rt::c_white, 1);
  }

  const std::vector<salvage::BannerPoint>& layout = salvage::banner_layout(faces);
  // Both lengths bound the loop: a sixth summon has no point in the layout, and an empty list
  // draws no face although the cluster is still drawn for one.
  for (size_t i = 0; i < layout.size() && i < Summons.size(); ++i) {
    draw_outline_salvage(rt::c_white, sCustomNightFaces, Summons[i], layout[i].x, layout[i].y);
    rt::draw_sprite(sCustomNightFaces, Summons[i], layout[i].x, layout[i].y);
  }

  double alpha = 1;
  // After the full static the alpha falls with a flicker: at frame 30 the base is 15 / 30 = 0.5,
  // giving 0.375 to 0.625. From frame 45 on the base is zero or less, and the clamp holds it at
  // 0.25.
  if (Frame > kStaticHeld) alpha = std::clamp((45.0 - Frame) / 30 * rt::random_range(0.75, 1.25), 0.25, 1.0);
  rt::draw_sprite_stretched_ext(sStatic, Frame, 0, 0, kSurfaceWidth, kSurfaceHeight, rt::c_white, alpha);

  // The write mask outlives this surface, so it must be restored or later drawing would leave
  // alpha untouched.
  rt::gpu_set_colourwriteenable(true, true, true, true);
  rt::surface_reset_target();
}

void oSalvage_Summoner::on_post_draw() {
  // The frames of the cluster for its number of faces; a summon of more shows the first five.
  const int n = std::clamp(static_cast<int>(Summons.size()), 1, salvage::kBannerFaces);
  set_target_to_ui();
  // This back layer, a flipped copy and an upright one, follows at half the distance: with Offset
  // at -180 it sits at -90.
  rt::draw_sprite_ext(sBossSalvage_SummonerTVs, n + 4, kClusterX, Offset / 2, 1, -1, 0, rt::c_white, 1);
  rt::draw_sprite(sBossSalvage_SummonerTVs, n + 4, kClusterX, Offset / 2);
  rt::draw_sprite(sBossSalvage_SummonerTVs, n - 1, kClusterX, Offset);
  paint_screens(n);
  rt::draw_surface(Surf, kBannerX, Offset);
  rt::surface_reset_target();

  if (Frame < kShown) {
    // The speed moves a quarter of the way to a pull toward 0. On the first draw it goes from 5 to
    // 5 + (36 - 5) / 4 = 12.75, which brings Offset to -167.25.
    OffsetSpeed = rt::lerp(OffsetSpeed, -Offset * 0.2, 0.25);
  } else {
    OffsetSpeed = rt::lerp(OffsetSpeed, (-240 - Offset) * 0.15, 0.1);
    // Set after the spring line, which would otherwise blend the push away at once.
    if (Frame == kShown) OffsetSpeed = 15;  // a small dip before it rises
    if (Frame > kGone) {
      rt::instance_destroy(this);
      return;
    }
  }
  // Frame is tested before it is advanced, so the first warning comes with the first draw and each
  // frame in the list sounds once.
  if (std::find(std::begin(kWarnings), std::end(kWarnings), Frame) != std::end(kWarnings))
    play(sfxCoffeeWarning);
  Offset += OffsetSpeed;
  ++Frame;
}

void oSalvage_Summoner::on_destroy() {
  // The surface is not freed with the instance by itself, and it may already be lost, hence the
  // check.
  if (rt::surface_exists(Surf)) rt::surface_free(Surf);
  Surf = -1;
}

void register_salvage_summoner() {
  rt::register_type<oSalvage_Summoner>();
}

}  // namespace game
