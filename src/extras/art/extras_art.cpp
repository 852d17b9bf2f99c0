// The hub's tiles, the background pattern and the boss portraits, painted with the raster kit.
#include "extras/art/extras_art.h"

#include <cmath>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// The tile's picture above its title band (the title is drawn over the band, 105 pixels down).
constexpr int kBand = 100;

// Lays the ground of a tile: a gradient down to row kBand - 1, a flat strip from kBand to the
// bottom, and the rim last so that it lies over both. Together they cover the whole picture, so
// each tile painter calls this before it draws anything of its own.
void tile_frame(Canvas& c, int top, int bottom) {
  const int w = c.img.w, h = c.img.h;
  c.vgrad(0, 0, w - 1, kBand - 1, hex(top), hex(bottom), 0.04, 7);
  c.fill(0, kBand, w - 1, h - 1, hex(0xE8E8F0));
  c.rim(0, 0, w - 1, h - 1, hex(0xFFFFFF), hex(0x303048), 2);
}

void gallery(Canvas& c, Pen& p) {
  tile_frame(c, 0xCC0058, 0x40002A);
  p.disc(92, 34, 18, hex(0xF0D8C0));
  p.box(64, 54, 120, 96, 12, hex(0x6A3050));
  p.disc(84, 32, 3, hex(0x101010));
  p.disc(100, 32, 3, hex(0x101010));
}

void concept_art(Canvas& c, Pen& p) {
  tile_frame(c, 0x9B9600, 0x4A2000);
  p.box(46, 14, 138, 92, 3, hex(0xF4F0DC));
  // Each stroke starts 14 lower than the one before and ends 10 further left: i = 0 runs from (56,
  // 30) to (124, 26), i = 3 from (56, 72) to (94, 68).
  for (int i = 0; i < 4; ++i) p.trace(56, 30.0 + 14 * i, 124 - 10.0 * i, 26.0 + 14 * i, hex(0x606060), 1, 2);
  p.rod(120, 82, 150, 40, 6, hex(0xE0A020));
}

void minigames(Canvas& c, Pen& p) {
  tile_frame(c, 0x60C100, 0x003A2C);
  p.box(56, 10, 128, 96, 8, hex(0xC8C8C0));
  p.box(64, 18, 120, 56, 2, hex(0x5A7A2A));
  p.disc(76, 76, 7, hex(0x303030));
  p.disc(110, 70, 5, hex(0xB02040));
  p.disc(118, 82, 5, hex(0xB02040));
}

void trophies(Canvas& c, Pen& p) {
  tile_frame(c, 0x7C0000, 0x1E000D);
  p.poly({{{64, 16}}, {{120, 16}}, {{110, 56}}, {{74, 56}}}, hex(0xF0C030));
  p.ring(62, 32, 12, 4, hex(0xF0C030));
  p.ring(122, 32, 12, 4, hex(0xF0C030));
  p.box(86, 56, 98, 78, 1, hex(0xD0A020));
  p.box(70, 78, 114, 92, 3, hex(0x8A5A10));
}

void statistics(Canvas& c, Pen& p) {
  tile_frame(c, 0xFFFFFF, 0xB9B9ED);
  const int heights[] = {30, 52, 40, 70, 58};
  // The bars stand on y = 92 and grow upward, since y runs down: i = 3 has height 70 and covers y
  // 22 to 92, x 106 to 122.
  for (int i = 0; i < 5; ++i) p.box(40 + 22.0 * i, 92.0 - heights[i], 56 + 22.0 * i, 92, 2, hex(0x4040A0));
  p.rod(34, 94, 154, 94, 2, hex(0x202020));
}

void music(Canvas& c, Pen& p) {
  tile_frame(c, 0x5A5A5A, 0x0F0F0F);
  p.ellipse(76, 80, 14, 10, hex(0xF0F0F0));
  p.ellipse(118, 72, 14, 10, hex(0xF0F0F0));
  p.rod(88, 80, 88, 22, 4, hex(0xF0F0F0));
  p.rod(130, 72, 130, 14, 4, hex(0xF0F0F0));
  p.rod(88, 22, 130, 14, 8, hex(0xF0F0F0));
}

void credits(Canvas& c, Pen& p) {
  tile_frame(c, 0x008CFF, 0xFF00D0);
  // Row widths, halved to both sides of x = 92: the 60 wide row runs from 62 to 122. The last row
  // ends at y = 86, above the title band.
  const int widths[] = {90, 60, 110, 70, 96};
  for (int i = 0; i < 5; ++i)
    p.box(92 - widths[i] / 2.0, 14.0 + 16 * i, 92 + widths[i] / 2.0, 22.0 + 16 * i, 3, hex(0xFFFFFF));
}

void boss_rematch(Canvas& c, Pen& p) {
  tile_frame(c, 0x611AB3, 0x3E0017);
  p.rod(48, 20, 136, 84, 7, hex(0xD8D8E8));
  p.rod(136, 20, 48, 84, 7, hex(0xD8D8E8));
  p.rod(56, 78, 70, 64, 10, hex(0x8A5A20));
  p.rod(128, 78, 114, 64, 10, hex(0x8A5A20));
  c.text_outlined_centred(92, 40, "VS", hex(0xF8D040), 3);
}

void building(Canvas& c, Pen& p) {
  tile_frame(c, 0x008CFF, 0x2A1050);
  p.poly({{{40, 50}}, {{92, 14}}, {{144, 50}}}, hex(0xA03030));
  p.box(48, 50, 136, 94, 0, hex(0xE0D0A0));
  p.box(84, 66, 100, 94, 1, hex(0x503020));
  p.box(56, 58, 74, 72, 1, hex(0x80C0F0));
  p.box(110, 58, 128, 72, 1, hex(0x80C0F0));
}

std::vector<rt::gfx::Image> top_buttons(const rt::SpriteInfo& info) {
  using Painter = void (*)(Canvas&, Pen&);
  // The order here is the sprite's frame order, so moving an entry changes which tile gets which
  // picture.
  static constexpr Painter kPainters[] = {gallery, concept_art, minigames,    trophies, statistics,
                                          music,   credits,     boss_rematch, building};
  return paint_frames(info, [](Canvas& c, int frame) {
    Pen p{c.img};
    // The remainder keeps the index inside the table: with more than nine frames, frame 9 starts
    // again at gallery.
    kPainters[static_cast<size_t>(frame) % std::size(kPainters)](c, p);
  });
}

// Soft white diagonal stripes on clear, tinted by the room's main colour as the layer is drawn.
rt::gfx::Image background(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  // The integer division groups x + y into bands of 8 and paints the even ones: row 0 is white for
  // x 0 to 7 and clear for 8 to 15. The pattern has a period of 16, so copies laid side by side
  // join without a seam only if width and height are multiples of 16.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (((x + y) / 8) % 2 == 0) c.put(x, y, hex(0xFFFFFF), 0.6);
  return img;
}

// Centred by the picture's real width, while the portraits are laid out around a fixed x = 160, so
// the name sits under the figure when the picture is 320 wide. Called last, so the body can't
// cover it.
void portrait_label(Canvas& c, const char* name) {
  c.text_outlined_centred(c.img.w / 2, c.img.h - 20, name, hex(0xFFFFFF), 2);
}

rt::gfx::Image salvage(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  Pen p{img};
  p.ellipse(160, 250, 110, 90, hex(0x4A3A2A));
  p.ellipse(160, 120, 80, 90, hex(0x6A5A40));
  for (int i = 0; i < 9; ++i) {
    // Angles come from the index alone, so the strokes are the same on each run. The factor 1.3 on
    // one end varies their slant; i = 0 goes from (250, 130) to (90, 150).
    const double a = i * 0.7;
    p.trace(160 + 90 * std::cos(a), 130 + 100 * std::sin(a), 160 - 70 * std::cos(a * 1.3),
            150 - 90 * std::sin(a), hex(0x202020), 1, 3);
  }
  p.disc(130, 110, 12, hex(0xF0E060));
  p.disc(190, 110, 12, hex(0xF0E060));
  p.box(120, 160, 200, 176, 4, hex(0x201810));
  portrait_label(c, "SALVAGE");
  return img;
}

rt::gfx::Image nightmares(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  Pen p{img};
  const int bodies[] = {0x3A2A1A, 0x4A2A5A, 0x6A4A10, 0x2A4A6A, 0x5A1A1A};
  // Runs from right to left so that each figure overlaps its right neighbour: centres are 50 apart
  // but bodies are 80 wide. Odd figures stand 30 lower.
  for (int i = 4; i >= 0; --i) {
    const double cx = 60 + 50.0 * i, cy = 150 + (i % 2) * 30.0;
    p.ellipse(cx, cy + 80, 40, 60, hex(bodies[i]));
    p.disc(cx, cy, 34, hex(bodies[i]));
    p.disc(cx - 12, cy - 4, 6, hex(0xF02020));
    p.disc(cx + 12, cy - 4, 6, hex(0xF02020));
    // Five teeth, 6 wide and touching, spanning cx - 15 to cx + 15.
    for (int t = -2; t <= 2; ++t)
      p.poly({{{cx + 6.0 * t - 3, cy + 16}}, {{cx + 6.0 * t + 3, cy + 16}}, {{cx + 6.0 * t, cy + 26}}},
             hex(0xF0F0E0));
  }
  portrait_label(c, "THE NIGHTMARES");
  return img;
}

rt::gfx::Image grumwald(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  Pen p{img};
  p.ellipse(160, 260, 120, 90, hex(0x5A1A7A));
  p.disc(160, 120, 86, hex(0x7A2A9A));
  p.ellipse(160, 40, 60, 20, hex(0x301040));
  p.disc(124, 110, 18, hex(0xFFFFFF));
  p.disc(196, 110, 18, hex(0xFFFFFF));
  p.disc(124, 114, 8, hex(0x000000));
  p.disc(196, 114, 8, hex(0x000000));
  p.box(110, 160, 210, 190, 12, hex(0x200010));
  // Six teeth at a pitch of 16, from 116 to 206, which keeps them within the mouth's 110 to 210.
  for (int t = 0; t < 6; ++t) p.box(116 + 16.0 * t, 160, 126 + 16.0 * t, 172, 1, hex(0xF0F0E0));
  portrait_label(c, "PSYCHO FOE GRUMWALD");
  return img;
}

}  // namespace

void register_extras_art() {
  // The keys are the sprite names the pictures are registered under. top_buttons returns a list of
  // frames itself; the others return a single image and go through one_picture.
  use_as_generated_art({{"sExtras_TopButtons", top_buttons},
                        {"sExtrasBackground", one_picture(background)},
                        {"FB_Salvage", one_picture(salvage)},
                        {"FB_Nightmare", one_picture(nightmares)},
                        {"FB_Grumwald", one_picture(grumwald)}});
}

}  // namespace game
