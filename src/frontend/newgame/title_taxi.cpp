// The taxi's drive, its cues and the upright pictures of the cutscene.
#include "frontend/newgame/title_taxi.h"

#include <algorithm>

#include "dialogue/box/text_box.h"
#include "foundation/block_script.h"
#include "frontend/menu/title_menu.h"
#include "frontend/newgame/title_guard_silhouette.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

const rt::SpriteRef sTitleTex_Taxi{"sTitleTex_Taxi"};
const rt::SoundRef sfxTaxiArrives{"sfxTaxiArrives"};
const rt::SoundRef musGuardOpening{"musGuardOpening"};

// The kerb where the taxi stops, and the pace and easing of its drive.
constexpr double kStopX = 320, kTopSpeed = 2, kEasing = 15;
// The silhouette stands this far behind the taxi, away from the camera.
constexpr double kSilhouetteBehind = 4;
// The width of the prop the pictures stand on: the diorama's footprint.
constexpr double kBaseWidth = 32;
// The taxi's frames at which the silhouette rises, the taxi leaves and the intro opens.
constexpr double kSilhouetteFrame = 140, kLeaveFrame = 180, kIntroFrame = 270;

// Where the taxi is after the frame numbered f: an arrival that eases in toward the kerb, then a
// departure the same way that speeds up without limit, never past the diorama's edge at 0.
double next_x(double x, double f) {
  if (f < kLeaveFrame)
    x += std::max((kStopX - x) / kEasing, -kTopSpeed);
  else
    x -= std::max((kStopX + 1 - x) / kEasing, -kTopSpeed);
  return std::max(x, 0.0);
}

}  // namespace

void draw_cutscene_sign(const rt::Instance& at, int sprite, int frame, double height, double stretch) {
  if (!rt::sprite_exists(sprite)) return;
  const double xscale = rt::sprite_get_width(sprite) / 128.0 / 2;
  const double half = kBaseWidth * xscale / 2;
  const double top = (height + rt::sprite_get_height(sprite) / 8.0) * stretch;
  draw_3d_sign(at.x - half, at.y, at.x + half, at.y, top, height, rt::sprite_get_texture(sprite, frame), 1,
               1);
}

oTitleTaxi::oTitleTaxi() {
  Sprite = sTitleTex_Taxi;
}

void oTitleTaxi::on_create() {
  oTitleObjectParent::on_create();
  if (sfxTaxiArrives >= 0) rt::audio_play_sound(sfxTaxiArrives, 50, false);
}

void oTitleTaxi::on_step() {
  if (!IntroOpened || rt::instance_exists<oTextBox>()) return;
  oTitleMenu* menu = rt::instance_first<oTitleMenu>();
  if (!menu || menu->Transitioning) return;
  // The intro ended in a scene that never released the menu (an addon's choice led elsewhere).
  rt::show_debug_message("title taxi: the intro box is gone and the menu was not released; leaving anyway");
  if (musGuardOpening >= 0) rt::audio_stop_sound(musGuardOpening);
  menu->Transitioning = true;
}

void oTitleTaxi::on_draw() {
  oTitleObjectParent::on_draw();
  x = next_x(x, Frame);
  if (Frame == kSilhouetteFrame)
    rt::instance_create_depth<oTitleGuardSilhouette>(x, y - kSilhouetteBehind, 0);
  if (Frame == kIntroFrame) {
    auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
    game_text(*box, "GuardIntro");
    IntroOpened = true;
  }
  draw_cutscene_sign(*this, Sprite, ImageIndex, Height, 1);
  Frame += 1;
}

}  // namespace game
