// The gift box.
#include "freeroam/props/gift_box.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

constexpr PropBox kLid{-16, 16, -16, 16, 16, 24};
constexpr PropBox kBody{-14, 14, -14, 14, 0, 16};
// Frame 1 is the box seen from above, laid over the lid's top and underside.
constexpr FlatUV kFromAbove{1, 0, 0, 1};
// Frame 0: the bow in its top quarter, the lid's sides in the second, the body's sides in the lower half
// (inset by a sixteenth on each side, as the body is).
constexpr UprightUV kBow{1, 0, 0, 0.25};
constexpr UprightUV kLidSide{1, 0, 0.25, 0.5};
constexpr UprightUV kBodySide{0.9375, 0.0625, 0.5, 1};
constexpr double kBowTop = 32;

}  // namespace

void oMazeProp_GiftBox::on_draw() {
  depth = Height;
  const PropFrame f(*this);
  draw_prop_layers(true, {{rt::sprite_get_texture(sMazeTex_GiftBox, 1),
                           [&](PropMesh& m) {
                             f.horizontal(m, kLid.upper, kLid.left, kLid.right, kLid.top, kLid.bottom, kFromAbove);
                             f.horizontal(m, kLid.lower, kLid.left, kLid.right, kLid.top, kLid.bottom, kFromAbove);
                           }},
                          {rt::sprite_get_texture(sMazeTex_GiftBox, 0), [&](PropMesh& m) {
                             f.upright(m, 16, 0, -16, 0, kLid.upper, kBowTop, kBow);
                             f.box(m, kLid, {std::nullopt, {kLidSide, kLidSide, kLidSide, kLidSide}});
                             f.box(m, kBody, {std::nullopt, {kBodySide, kBodySide, kBodySide, kBodySide}});
                           }}});
}

}  // namespace game
