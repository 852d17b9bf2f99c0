// The route characters' stay rules and their upright quads.
#include "frontend/title/title_special_character.h"

#include "foundation/block_script.h"
#include "foundation/game_manager.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "frontend/title/title_camera.h"
#include "runtime/assets.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sTitleTex_SpecialCharacters{"sTitleTex_SpecialCharacters"};

constexpr int kEvil = 0, kGood = 1, kMoney = 2;
// The width of the prop the picture stands on: the diorama's footprint, so that a picture keeps its
// proportions at an eighth of its size in pixels.
constexpr double kBaseWidth = 32;

// The run is past night 3, or was saved on its way into a salvage location.
bool far_enough() {
  return (global::Night.number > 3 && !global::Night.is_custom()) ||
         global::StartRoom == rt::rooms::index_of("MinigameStartup");
}

}  // namespace

bool special_character_stays(int image_index) {
  if (global::GrumwaldMode) return false;
  // The last run ended on the ultimate route: all three came along.
  if (global::Route == route::kUltimate && !global::CanContinue) return true;
  switch (image_index) {
    case kGood:
      return has_been_good() && currently_good() && far_enough() && global::Route != route::kMoney;
    case kEvil:
      return has_been_evil() && currently_evil() && far_enough() && global::Route != route::kMoney;
    case kMoney:
      return global::Route == route::kMoney && !global::CanContinue;
    default:
      return false;
  }
}

oTitle_SpecialCharacter::oTitle_SpecialCharacter() {
  Sprite = sTitleTex_SpecialCharacters;
}

void oTitle_SpecialCharacter::on_create() {
  if (!special_character_stays(ImageIndex)) rt::instance_destroy(this);
}

void oTitle_SpecialCharacter::on_draw() {
  if (!rt::sprite_exists(Sprite)) return;
  if (FacePlayer)
    if (const auto* cam = rt::instance_first<oCameraTitleScreen>())
      image_angle = rt::point_direction(x, y, cam->x, cam->y) + 90;
  const double xscale = rt::sprite_get_width(Sprite) / 128.0;
  const double half = kBaseWidth * xscale * TransitionSquish / (2 * Squish) / 2;
  const double ux = rt::dcos(image_angle) * half, uy = -rt::dsin(image_angle) * half;
  const double top = Height + rt::sprite_get_height(Sprite) * Squish * TransitionSquish / 8;
  rt::shader_set(TransparencyShader);
  draw_3d_sign(x - ux, y - uy, x + ux, y + uy, top, Height, rt::sprite_get_texture(Sprite, ImageIndex), 1, 1);
  rt::shader_reset();
}

}  // namespace game
