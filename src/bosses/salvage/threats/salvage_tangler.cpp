// One strand of the wire tangle: its shot in, its swing back and its picture.
#include "bosses/salvage/threats/salvage_tangler.h"

#include "foundation/compositing.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sBossSalvage_Strand{"sBossSalvage_Strand"};

constexpr double kHidden = -800;  // behind its edge, out of sight
constexpr double kReach = -80;    // where it comes to rest

}  // namespace

void oSalvage_Tangler::on_create() {
  BaseX = x;
  BaseY = y;
  Angleness = rt::random_range(0.25, 1);
}

void oSalvage_Tangler::on_post_draw() {
  if (Retreating) {
    DistSpeed -= 5;
    image_angle -= Angleness * (DistSpeed / 30 - 1);
    if (Dist < kHidden) {
      rt::instance_destroy(this);
      return;
    }
  } else {
    DistSpeed = rt::lerp(DistSpeed, (kReach - Dist) * 0.2, 0.25);
  }
  Dist += DistSpeed;
  x = BaseX + Dist * rt::dcos(image_angle);
  y = BaseY - Dist * rt::dsin(image_angle);
  set_target_to_ui();
  rt::draw_sprite_ext(sBossSalvage_Strand, 0, x, y, 2, 2, image_angle, rt::c_white, 1);
  rt::surface_reset_target();
}

void register_salvage_tangler() {
  rt::register_type<oSalvage_Tangler>();
}

}  // namespace game
