// What the locations' pictures drawn in code share: the four base shades by rank (the location's palette
// row recolours them) and a maker from a painter of one frame.
#pragma once

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"

namespace game::location_art {

// The base shades, lightest (kL0) to darkest (kL3).
inline constexpr int kL0 = base_shade::kLightest, kL1 = base_shade::kLight, kL2 = base_shade::kDark,
                     kL3 = base_shade::kDarkest;

// Paints frame `frame` of a sprite on a transparent canvas of the sprite's size.
using Painter = void (*)(rt::gfx::paint::Canvas&, int w, int h, int frame);

// A maker that paints every frame of its sprite with p.
inline rt::gfx::paint::ArtMaker painted(Painter p) {
  return [p](const rt::SpriteInfo& s) {
    return rt::gfx::paint::paint_frames(s, [&](rt::gfx::paint::Canvas& c, int f) { p(c, c.img.w, c.img.h, f); });
  };
}

}  // namespace game::location_art
