// The unmasking closer: the jitter of the two figures, the unmasked figure and its glow, the hand-over.
#include "run/closer/ending_corabel.h"

#include <algorithm>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "run/closer/art/closer_art.h"
#include "run/closer/closer_figure.h"
#include "run/closer/closer_routes.h"
#include "run/closer/ending_pfg_text.h"
#include "runtime/gfx/draw.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr int kMaskedFaces = 2, kFaces = 4;
constexpr int kAllEndings = 5;

}  // namespace

void oEndingCorabel::change_expression(int n) {
  Squeeze = kCloserBounce;
  // The number is stored as given and clamped when drawn, because the allowed range depends on
  // whether the mask is on.
  Expression = n;
}

void oEndingCorabel::on_create() {
  MaskOn = true;
  FadingIn = false;
  FadeinFrame = 0;
  MainOffset = 0;
  SecondaryOffset = kMainGone;
  sprite_index = sEndingCorabel;
}

void oEndingCorabel::on_draw() {
  rt::draw_sprite(sEndingCorabel, 0, kCloserX, kCloserY);
  // The side flips every two frames of the change.
  const double side = static_cast<long>(std::floor(FadeinFrame / 2)) % 2 == 0 ? -1 : 1;
  // Taken before the offsets move, so the first frame of the change still draws the masked figure
  // at 0 and the second at -640.
  const double a = MainOffset * side, b = SecondaryOffset * side;
  if (FadingIn) {
    // Each frame covers a tenth of what is left: 0, 64, 121.6 here and 640, 576, 518.4 below, so
    // the two offsets keep adding up to about 640.
    MainOffset += (kMainGone - MainOffset) / 10;
    SecondaryOffset -= SecondaryOffset / 10;
    FadeinFrame += 1;
  }
  if (MaskOn) {
    // While masked, an expression of 3 is clamped to 1 and shows picture 2.
    draw_closer_picture(sEndingCorabel, 1 + std::clamp(Expression, 0, kMaskedFaces - 1), Squeeze, 1, a);
    draw_closer_picture(sEndingCorabel, 3, Squeeze, 1, b);
  } else {
    draw_closer_picture(sEndingCorabel, 4, Squeeze);
    draw_closer_picture(sEndingCorabel, 6 + std::clamp(Expression, 0, kFaces - 1), Squeeze);
  }
  closer_darkness(Timer, Fadeout);
  // Drawn after the darkness so that the black doesn't cover it, at half the face's opacity, 0.5
  // at most.
  if (!MaskOn) draw_closer_picture(sEndingCorabel, 5, Squeeze, closer_face_alpha(Timer) / 2);
  closer_spring(Squeeze, SqueezeSpeed);
  if (Timer < kCloserGoneTimer) {
    auto* count = rt::instance_create_depth<oEndingPFG_Text>(kCloserX, 0, depth);
    // The count is fixed at five of five here, not taken from endings_discovered.
    count->EndingsFound = kAllEndings;
    count->EndingsTotal = kAllEndings;
    unlock_gallery_entry(anim::CorabelTessaly);
    rt::instance_destroy(this);
  }
}

void register_ending_corabel() {
  rt::register_type<oEndingCorabel>();
}

}  // namespace game
