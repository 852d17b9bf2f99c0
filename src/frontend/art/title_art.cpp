// The title screen's logo, stars and route characters, painted with the raster kit.
#include "frontend/art/title_art.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// The logo: the game's name in two lines on a night-blue badge under a crescent moon, with a torch beam
// across it; white and light so that the flash and the fade read on it.
std::vector<rt::gfx::Image> game_title(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  Pen pen{img};
  const int w = img.w, h = img.h;
  pen.box(4, 18, w - 4, h - 6, 18, hex(0x101830));
  pen.box(8, 22, w - 8, h - 10, 14, hex(0x1C2A50));
  // The torch beam, a pale wedge from the lower left.
  pen.poly({{12.0, h - 16.0}, {w - 20.0, 34.0}, {w - 8.0, 70.0}}, hex(0xF8F0B0), 0.25);
  // The moon: a disc with a bite taken out of it.
  pen.disc(w - 46, 50, 18, hex(0xF8F4D8));
  pen.disc(w - 37, 44, 15, hex(0x1C2A50));
  c.text_outlined_centred(w / 2, 34, "NIGHT", hex(0xFFFFFF), 5);
  c.text_outlined_centred(w / 2, 34 + 62, "GUARD", hex(0xF8D040), 5);
  return {img};
}

// A five-pointed star, white so that the row's colour tints it: filled (frame 0) or an outline (frame 1).
std::vector<rt::gfx::Image> title_stars(const rt::SpriteInfo& info) {
  return paint_frames(info, [](Canvas& c, int frame) {
    Pen pen{c.img};
    const double cx = c.img.w / 2.0, cy = c.img.h / 2.0, r = c.img.w / 2.0 - 1;
    pen.star(cx, cy, r, r, hex(0x202020));
    if (frame == 0) {
      pen.star(cx, cy, r - 2, r - 2, hex(0xFFFFFF));
    } else {
      pen.star(cx, cy, r - 2, r - 2, hex(0xFFFFFF));
      pen.star(cx, cy, r - 6, r - 6, hex(0x202020));
    }
  });
}

// The three route characters, each a standing figure of its owner's colour and name: the evil route's,
// the good route's and the money route's.
std::vector<rt::gfx::Image> special_characters(const rt::SpriteInfo& info) {
  constexpr int kOwners[] = {anim::Marrit, anim::BrevinCrowle, anim::TheBoss};
  constexpr const char* kRoutes[] = {"evil route", "good route", "money route"};
  std::vector<rt::gfx::Image> frames;
  for (int f = 0; f < info.frames; ++f) {
    rt::gfx::Image img(info.width, info.height);
    if (f < 3) paint_roster_figure(img, ArtBox{4, 4, img.w - 5, img.h - 5}, kOwners[f], kRoutes[f]);
    frames.push_back(std::move(img));
  }
  return frames;
}

}  // namespace

void register_title_art() {
  use_as_generated_art({{"sGameTitle", game_title},
                        {"sTitleStars", title_stars},
                        {"sTitleTex_SpecialCharacters", special_characters}});
}

}  // namespace game
