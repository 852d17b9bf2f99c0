#include "freeroam/camera/billboard_sprite.h"

#include <string>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sCupcake{"sCupcake"};
const rt::SpriteRef sInteractionAnimatronics{"sInteractionAnimatronics"};
constexpr double kMarkerHeight = 128;
constexpr int kGuidePortrait = 49;

std::string number_text(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

void oBillboardSprite::on_create() {
  // A placed billboard without a sprite of its own shows the guide's portrait.
  if (sprite_index < 0) {
    sprite_index = sInteractionAnimatronics;
    image_index = kGuidePortrait;
  }
  image_speed = 0;
}

void oBillboardSprite::on_draw() {
  // The locations' projection mirrors the picture left to right; the board is turned back so that its
  // picture reads the right way round.
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  const double mirror = cam && cam->ProjMat[0] < 0 ? -1 : 1;
  draw_billboard(sprite_index, image_index, x, y, 0, image_xscale * mirror, image_yscale);
}

void oBillboardSprite::on_gui() {
  const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>();
  if (!cam) return;
  const std::array<double, 2> at = world_to_screen(x, y, kMarkerHeight, cam->ViewMat, cam->ProjMat);
  rt::draw_sprite(sCupcake, 0, at[0], at[1]);
  if (!shown_ || at != marker_)
    rt::show_debug_message("oBillboardSprite: " + number_text(at[0]) + ", " + number_text(at[1]));
  marker_ = at;
  shown_ = true;
}

}  // namespace game
