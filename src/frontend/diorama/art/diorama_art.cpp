// The diorama's textures, painted with the raster kit.
#include "frontend/diorama/art/diorama_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;
using rt::gfx::Image;

// A picture of the sprite's size painted by paint(canvas).
template <class F>
Image picture(const rt::SpriteInfo& info, F paint) {
  Image img(info.width, info.height);
  Canvas c{img};
  c.fill(0, 0, img.w - 1, img.h - 1, hex(0x000000));
  paint(c, img.w, img.h);
  return img;
}

// Confetti specks on white; the specks wrap round the edges so the texture tiles.
void confetti(Canvas& c, int w, int h, int ground) {
  c.fill(0, 0, w - 1, h - 1, ground);
  constexpr int kColours[] = {0x3050E0, 0xE03040, 0xF0C020, 0x30B050, 0xB040D0};
  for (int k = 0; k < w * h / 24; ++k) {
    const uint32_t r = hash32(static_cast<uint32_t>(k) * 7 + 3);
    const int x = static_cast<int>(r % static_cast<uint32_t>(w)),
              y = static_cast<int>((r >> 8) % static_cast<uint32_t>(h));
    const int colour = hex(kColours[(r >> 16) % 5]);
    c.put(x, y, colour);
    c.put((x + 1) % w, y, colour);
  }
}

// Bricks in running bond, rows of 8 texels.
void bricks(Canvas& c, int w, int h, int brick, int mortar) {
  c.fill(0, 0, w - 1, h - 1, hex(mortar));
  for (int row = 0; row * 8 < h; ++row)
    for (int col = -1; col * 16 < w; ++col) {
      const int x0 = col * 16 + (row % 2) * 8, y0 = row * 8;
      const int shade = scale_colour(hex(brick), 0.85 + 0.3 * hash01(col, row, 5));
      for (int y = y0; y < y0 + 7 && y < h; ++y)
        for (int x = x0; x < x0 + 15; ++x) c.put(((x % w) + w) % w, y, shade);
    }
}

// Square tiles of a size with one-texel grout, in two alternating colours.
void tiles(Canvas& c, int w, int h, int size, int a, int b, int grout) {
  c.fill(0, 0, w - 1, h - 1, hex(grout));
  for (int ty = 0; ty * size < h; ++ty)
    for (int tx = 0; tx * size < w; ++tx)
      c.fill(tx * size, ty * size, tx * size + size - 2, ty * size + size - 2, hex((tx + ty) % 2 ? a : b));
}

// A carpet: a ground with a grain and a scatter of small figures.
void carpet(Canvas& c, int w, int h, int ground, int figure) {
  c.each(0, 0, w - 1, h - 1, [&](int x, int y, uint32_t& p) {
    p = px(scale_colour(hex(ground), 0.85 + 0.3 * hash01(x, y, 11)));
  });
  for (int k = 0; k < 4; ++k) {
    const int cx = (k % 2) * w / 2 + w / 4, cy = (k / 2) * h / 2 + h / 4;
    c.ring(cx, cy, w / 8.0, 1.5, hex(figure));
  }
}

// Vertical folds of a cloth: a ramp of shade across each fold.
void folds(Canvas& c, int w, int h, int colour, int fold) {
  c.each(0, 0, w - 1, h - 1, [&](int x, int, uint32_t& p) {
    const double t = 0.5 + 0.5 * std::cos(2 * rt::kPi * (x % fold) / fold);
    p = px(scale_colour(hex(colour), 0.55 + 0.45 * t));
  });
}

// Wood planks running along u, of a height each.
void planks(Canvas& c, int w, int h, int plank, int colour) {
  c.each(0, 0, w - 1, h - 1, [&](int x, int y, uint32_t& p) {
    const int row = y / plank;
    const double grain = 0.8 + 0.2 * std::sin(x * 0.7 + row * 2.1) + 0.1 * hash01(x, y, 3);
    p = px(y % plank == plank - 1 ? scale_colour(hex(colour), 0.4) : scale_colour(hex(colour), grain));
  });
}

Image confetti_top(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { confetti(c, w, h, hex(0xF4F4F0)); });
}

// The cloth hangs from a border at its top (v 0) to a scalloped hem.
Image confetti_cloth(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    confetti(c, w, h, hex(0xE8E8E4));
    c.fill(0, 0, w - 1, 3, hex(0xD02838));
    for (int x = 0; x < w; ++x)
      for (int y = h - 4; y < h; ++y)
        if (y - (h - 4) < 2 + 2 * std::abs(std::sin(x * rt::kPi / 8))) c.put(x, y, hex(0xD02838));
  });
}

// Red booth vinyl with tufted buttons; texel (0, 0) and the top row are its plain red.
Image booth(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.fill(0, 0, w - 1, h - 1, hex(0xA01820));
    for (int y = 1; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((x / 8 + y / 8) % 2) c.put(x, y, hex(0x8C1018));
    for (int y = 8; y < h; y += 8)
      for (int x = 8; x < w; x += 8) c.disc(x, y, 1.2, hex(0x500810));
  });
}

// A chair: its backrest (upper two thirds) slatted, its seat (lower third) plain, its post's texels dark.
Image chair(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    const int split = h * 2 / 3;
    c.fill(0, 0, w - 1, split - 1, hex(0x3A6AB0));
    for (int x = 3; x < w; x += 7) c.fill(x, 2, x + 3, split - 3, hex(0x5A8AD0));
    c.fill(0, split, w - 1, h - 1, hex(0x2A4A80));
    c.rim(0, split, w - 1, h - 1, hex(0x5A8AD0), hex(0x1A2A50));
    c.fill(w / 2 - 2, h - 1, w / 2 + 2, h - 1, hex(0x202020));
  });
}

// The puppet box: a striped gift box with a star; its lower half dark inside, for the open flaps.
Image puppet_box(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.fill(0, 0, w - 1, h - 1, hex(0x181020));
    for (int x = 0; x < w; x += 8) c.fill(x, 1, x + 3, h - 1, hex(0x302040));
    Pen{c.img}.star(w / 2.0, h / 4.0, w / 4.0, w / 4.0, hex(0xF0D040));
    c.fill(0, h / 2, w - 1, h / 2 + 1, hex(0xF0D040));
    c.put(0, 0, hex(0x181020));
  });
}

// Playground plastic: a slide's yellow with blue rim texels at u 0.5 of the top row.
Image slide(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.fill(0, 0, w - 1, h - 1, hex(0xE8C020));
    c.fill(w / 4, 0, w - 1, 0, hex(0x2070D0));
    c.fill(0, h / 2, w - 1, h - 1, hex(0xD0A818));
  });
}

Image balls(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    constexpr int kColours[] = {0xE03030, 0x3060E0, 0xF0D020, 0x30C040, 0xE070C0};
    c.fill(0, 0, w - 1, h - 1, hex(0x202020));
    for (int y = 0; y < h; y += 6)
      for (int x = (y / 6) % 2 * 3; x < w + 3; x += 6)
        c.disc(x % w, y, 3, hex(kColours[hash32(static_cast<uint32_t>(x * 31 + y)) % 5]));
  });
}

Image stage_floor(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { planks(c, w, h, 4, 0x6A4428); });
}

// The stage's edge: dark skirting with a gold trim along its top (v 0).
Image stage_edge(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.vgrad(0, 0, w - 1, h - 1, hex(0x402050), hex(0x180820));
    c.fill(0, 0, w - 1, 2, hex(0xD0A030));
    for (int x = 0; x < w; x += 8) c.disc(x + 4, h / 2.0, 2, hex(0xF0E060));
  });
}

// A purple velvet curtain in folds with a gold hem along its bottom (v 1).
Image curtain(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    folds(c, w, h, 0x8020A0, 16);
    c.fill(0, h - 5, w - 1, h - 1, hex(0xD0A030));
  });
}

// Door and window frames: painted wood; the lower quarter holds the bar's face, light at its outer
// edge (u 0, v 0.75) and shaded inward; texel (1, 1) is the frame's plain colour.
Image doorway(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.fill(0, 0, w - 1, h - 1, hex(0x705030));
    const int q = h * 3 / 4;
    c.each(0, q, w - 1, h - 1, [&](int x, int, uint32_t& p) {
      p = px(mix_colour(hex(0xC09060), hex(0x805A34), static_cast<double>(x) / (w - 1)));
    });
    c.fill(w - 1, h - 1, w - 1, h - 1, hex(0x604028));
  });
}

// The arch: stone blocks, the u axis along the run of the arch.
Image archway(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.fill(0, 0, w - 1, h - 1, hex(0x808078));
    c.fill(1, 1, w - 2, h - 2, hex(0xA8A8A0));
    c.fill(0, 0, 0, 0, hex(0x606058));
  });
}

// Three door leaves side by side: a plain wooden door, a staff door with a window, a door marked with a
// star; the hinge and edges (texel (0, 0)) dark.
Image door(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    const int third = w / 3;
    constexpr int kWood[] = {0x8A5A30, 0x5A6A78, 0x7A2A2A};
    for (int k = 0; k < 3; ++k) {
      const int x0 = k * third, x1 = x0 + third - 1;
      c.fill(x0, 0, x1, h - 1, hex(kWood[k]));
      c.rim(x0 + 3, 4, x1 - 3, h - 5, scale_colour(hex(kWood[k]), 1.3), scale_colour(hex(kWood[k]), 0.6), 2);
      c.disc(x1 - 6, h / 2.0, 2, hex(0xE0C040));
      if (k == 1) c.fill(x0 + 12, 10, x1 - 12, 30, hex(0x90C0E0));
      if (k == 2) Pen{c.img}.star(x0 + third / 2.0, h / 3.0, 9, 9, hex(0xF0D040));
    }
    c.put(0, 0, hex(0x301808));
  });
}

// A wall of the room; the full height spans the room's height 0 (bottom) to 128 (top).
Image wall(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.vgrad(0, 0, w - 1, h - 1, hex(0x506878), hex(0x384858), 0.05, 1);
    c.fill(0, h - 16, w - 1, h - 1, hex(0x303840));
    c.fill(0, h - 18, w - 1, h - 17, hex(0x8090A0));
  });
}

// The tiled wall: chequered tiles below a painted upper wall.
Image wall_tiles(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    Image lower(w, h / 2);
    Canvas l{lower};
    tiles(l, w, h / 2, 8, 0x202020, 0xE8E8E8, 0x909090);
    c.fill(0, 0, w - 1, h / 2 - 1, hex(0xD8D0B8));
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w; ++x) c.img.at(x, h / 2 + y) = lower.at(x, y);
  });
}

// The showroom: a striped wallpaper above a wood panel.
Image wall_showroom(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    for (int x = 0; x < w; ++x) c.fill(x, 0, x, h - 1, hex((x / 8) % 2 ? 0x70306A : 0x883C80));
    Image lower(w, h / 3);
    Canvas l{lower};
    planks(l, w, h / 3, 5, 0x5A3A20);
    for (int y = 0; y < h / 3; ++y)
      for (int x = 0; x < w; ++x) c.img.at(x, h - h / 3 + y) = lower.at(x, y);
  });
}

Image wall_bricks(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { bricks(c, w, h, 0x9A4030, 0x604840); });
}

// The cove: dark sea-blue planks with a painted wave along the bottom.
Image wall_cove(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    planks(c, w, h, 8, 0x284858);
    for (int x = 0; x < w; ++x) {
      const int crest = h - 20 + static_cast<int>(4 * std::sin(x * 2 * rt::kPi / 32));
      c.fill(x, crest, x, h - 1, hex(0x2080A0));
    }
  });
}

// Behind the stage: a starry backdrop.
Image wall_stage(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    c.vgrad(0, 0, w - 1, h - 1, hex(0x100830), hex(0x301050));
    Pen pen{c.img};
    for (int k = 0; k < 10; ++k) {
      const uint32_t r = hash32(static_cast<uint32_t>(k) + 90);
      pen.star(r % static_cast<uint32_t>(w), (r >> 8) % static_cast<uint32_t>(h - 20), 3, 3, hex(0xF0E080));
    }
  });
}

// The test panel: a numbered grid in loud colours, plainly not part of the building.
Image wall_test(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) c.put(x, y, hex((x / 16 + y / 16) % 2 ? 0xFF00FF : 0x00FF00));
    c.text_outlined_centred(w / 2, h / 2 - 4, "TEST", hex(0xFFFFFF), 1);
  });
}

Image floor_carpet(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { carpet(c, w, h, 0x6A2030, 0xE0B030); });
}

Image floor_carpet_blue(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { carpet(c, w, h, 0x203070, 0x40C0E0); });
}

Image floor_tile(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { tiles(c, w, h, 16, 0x181818, 0xE0E0E0, 0x707070); });
}

Image shelf(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) { planks(c, w, h, h, 0x9A7040); });
}

// A cabinet's art, one texel per unit of its faces: front column 32 to 63 from the top: the marquee
// (rows 0 to 11), the screen (12 to 47), the kick panel (48 to 79), the control deck (80 to 91); the side
// art on the left half (row 80 - height), the marquee's underside below it, the back at rows 92 to 95.
Image cabinet(const rt::SpriteInfo& info, int body, int marquee, const std::string& name) {
  return picture(info, [&](Canvas& c, int w, int h) {
    c.fill(0, 0, w - 1, h - 1, hex(body));
    // The side: the body colour with a bold stripe running down the profile.
    for (int row = 0; row < 80; ++row) c.fill(4 + row / 8, row, 8 + row / 8, row, hex(marquee));
    c.fill(0, 80, 31, 91, hex(0x101010));
    c.fill(0, 92, 3, 95, scale_colour(hex(body), 0.5));
    c.fill(32, 0, 63, 11, hex(marquee));
    c.text_centred(48, 2, name, hex(0x101010));
    c.fill(32, 12, 63, 47, hex(0x202020));
    c.fill(35, 15, 60, 44, hex(0x103020));
    c.disc(44, 30, 3, hex(0xF0F040));
    for (int k = 0; k < 3; ++k) c.disc(50 + 3 * k, 24, 1, hex(0xF04040));
    c.fill(32, 48, 63, 79, scale_colour(hex(body), 0.7));
    c.fill(44, 58, 51, 64, hex(0x808080));
    c.fill(32, 80, 63, 91, hex(0x303030));
    c.disc(40, 86, 2.5, hex(0xE02020));
    c.disc(50, 86, 1.5, hex(0x20A0E0));
    c.disc(55, 86, 1.5, hex(0x20E020));
    c.put(0, 0, hex(body));
  });
}

// The lane: a sixth-by-seventh grid. The lane's wooden floor (u 0 to 2/3, v 3/7 to 1), the target
// board's rings (u 0 to 5/6, v 0 to 3/7), the marquee laid on its side (u 2/3 to 1, v 4/7 to 1) and the
// rails' trim along the top row (u 5/6 to 1).
Image skee_ball(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    const int cw = w / 6, rh = h / 7;
    Image lane(cw * 4, rh * 4);
    Canvas l{lane};
    planks(l, cw * 4, rh * 4, 6, 0xB08040);
    c.fill(0, 0, w - 1, h - 1, hex(0x202830));
    for (int y = 0; y < rh * 4; ++y)
      for (int x = 0; x < cw * 4; ++x) c.img.at(x, rh * 3 + y) = lane.at(x, y);
    c.fill(0, 0, cw * 5 - 1, rh * 3 - 1, hex(0x183048));
    constexpr int kRings[] = {0xF0D040, 0xE04040, 0x40A0F0};
    for (int k = 0; k < 3; ++k) c.ring(cw * 2.5, rh * 1.5, rh * 1.4 - k * 4, 2, hex(kRings[k]));
    c.fill(cw * 5, 0, w - 1, 0, hex(0xE0C040));
    // The marquee's letters run up its height, so it is painted turned a quarter.
    c.fill(cw * 4, rh * 4, w - 1, h - 1, hex(0xE04020));
    for (int x = cw * 4 + 3; x < w - 3; x += 5)
      for (int y = rh * 4 + 4; y < h - 4; y += 6) c.disc(x, y, 1.5, hex(0xF8E060));
    c.put(0, 0, hex(0x202830));
  });
}

// The ceiling tile: acoustic board with a pin-hole pattern.
Image ceiling(const rt::SpriteInfo& info) {
  return picture(info, [](Canvas& c, int w, int h) {
    // Ceiling tiles in the darkest of the four base colours (a location's palette recolours them), the
    // grid and the holes of the tile in the dark one.
    c.fill(0, 0, w - 1, h - 1, base_shade::kDark);
    c.fill(1, 1, w - 2, h - 2, base_shade::kDarkest);
    for (int y = 3; y < h - 2; y += 4)
      for (int x = 3; x < w - 2; x += 4) c.put(x, y, base_shade::kDark);
  });
}

}  // namespace

void register_diorama_art() {
  use_as_generated_art({
      {"sTitleTex_Confetti", one_picture(confetti_top)},
      {"sTitleTex_ConfettiCloth", one_picture(confetti_cloth)},
      {"sTitleTex_Booth", one_picture(booth)},
      {"sTitleTex_Chair", one_picture(chair)},
      {"sTitleTex_PuppetBox", one_picture(puppet_box)},
      {"sTitleTex_Slide", one_picture(slide)},
      {"sTitleTex_BALLS", one_picture(balls)},
      {"sTitleTex_StageFloor", one_picture(stage_floor)},
      {"sTitleTex_StageEdge", one_picture(stage_edge)},
      {"sTitleTex_Curtain", one_picture(curtain)},
      {"sTitleTex_Doorway", one_picture(doorway)},
      {"sTitleTex_Archway", one_picture(archway)},
      {"sTitleTex_Door", one_picture(door)},
      {"sTitleTex_Wall", one_picture(wall)},
      {"sTitleTex_Wall_Tiles", one_picture(wall_tiles)},
      {"sTitleTex_Wall_Showroom", one_picture(wall_showroom)},
      {"sTitleTex_Wall_Bricks", one_picture(wall_bricks)},
      {"sTitleTex_Wall_PiratesCove", one_picture(wall_cove)},
      {"sTitleTex_Wall_Stage", one_picture(wall_stage)},
      {"sTitleTex_Wall_Test", one_picture(wall_test)},
      {"sTitleTex_Floor_Carpet", one_picture(floor_carpet)},
      {"sTitleTex_Floor_CarpetBlue", one_picture(floor_carpet_blue)},
      {"sTitleTex_Floor_Tile", one_picture(floor_tile)},
      {"sTitleTex_Shelf", one_picture(shelf)},
      {"sTitleTex_ArcadeCabinet",
       one_picture([](const rt::SpriteInfo& i) { return cabinet(i, 0x303090, 0xF0D040, "PLAY"); })},
      {"sTitleTex_ArcadeCabinet_1",
       one_picture([](const rt::SpriteInfo& i) { return cabinet(i, 0x902020, 0x40E0E0, "ZAP"); })},
      {"sTitleTex_ArcadeCabinet_2",
       one_picture([](const rt::SpriteInfo& i) { return cabinet(i, 0x207030, 0xF08030, "RUN"); })},
      {"sTitleTex_ArcadeCabinet_3",
       one_picture([](const rt::SpriteInfo& i) { return cabinet(i, 0x505050, 0xE040E0, "GO"); })},
      {"sTitleTex_SkeeBall", one_picture(skee_ball)},
      {"sMazeTex_Ceiling", one_picture(ceiling)},
  });
}

}  // namespace game
