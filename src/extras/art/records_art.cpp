// The trophy icons, the minigame cartridges and the fan icon, painted with the raster kit.
#include "extras/art/records_art.h"

#include <cmath>
#include <string>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// The cup's colour by tier: bronze to 13, silver to 27, gold to 34, platinum to 41, then forbidden.
int tier_colour(int id) {
  if (id <= 13) return 0xC07830;
  if (id <= 27) return 0xC8C8D8;
  if (id <= 34) return 0xF0C030;
  if (id <= 41) return 0x90E8F0;
  return 0xB02040;
}

void trophy(Canvas& c, int id) {
  Pen p{c.img};
  const int w = c.img.w;
  const double s = w / 48.0;
  const int cup = hex(tier_colour(id)), dark = hex(0x302018);
  c.rim(0, 0, w - 1, c.img.h - 1, hex(0xFFFFFF), hex(0x404050), 1);
  p.poly({{{12 * s, 6 * s}}, {{36 * s, 6 * s}}, {{32 * s, 24 * s}}, {{16 * s, 24 * s}}}, cup);
  p.ring(11 * s, 13 * s, 6 * s, 2 * s, cup);
  p.ring(37 * s, 13 * s, 6 * s, 2 * s, cup);
  p.box(21 * s, 24 * s, 27 * s, 30 * s, 1, cup);
  p.box(10 * s, 30 * s, 38 * s, 44 * s, 2 * s, dark);
  c.text_centred(w / 2, static_cast<int>(33 * s), std::to_string(id), hex(0xFFFFFF));
}

// The games' cartridge colours by index; the twelfth, grey and unlabelled, stands for a game not played.
constexpr int kCartColours[] = {0x3060C0, 0x60B0F0, 0xE08020, 0x806040, 0xE0E0E0, 0x2080A0,
                                0xD03070, 0xF0C030, 0x70A040, 0xF080B0, 0x9050C0, 0x808080};

void cartridge(Canvas& c, int game) {
  const int w = c.img.w, h = c.img.h;
  const int shell = hex(kCartColours[static_cast<size_t>(game) % std::size(kCartColours)]);
  c.fill(3, 1, w - 4, h - 2, hex(0x505058));
  c.fill(4, 2, w - 5, h - 3, shell);
  c.fill(w - 8, 1, w - 4, 5, hex(0x505058));  // the clipped corner
  c.fill(7, 6, w - 8, h - 12, hex(0xF0F0E8));  // the label
  c.outline(7, 6, w - 8, h - 12, hex(0x303030));
  for (int x = 8; x < w - 8; x += 3) c.fill(x, h - 6, x + 1, h - 3, hex(0xD0B040));  // the contacts
  if (game < 11) c.text_centred(w / 2, 9, std::to_string(game), hex(0x202020));
}

void fan(Canvas& c) {
  Pen p{c.img};
  const double cx = c.img.w / 2.0, cy = c.img.h / 2.0;
  p.disc(cx, cy, 22, hex(0x303840));
  p.ring(cx, cy, 22, 3, hex(0xA0A8B0));
  for (int b = 0; b < 3; ++b) {
    const double a = b * 2.0944;
    p.ellipse(cx + 10 * std::cos(a), cy + 10 * std::sin(a), 8, 8, hex(0xE05030));
  }
  p.disc(cx, cy, 4, hex(0xF0F0F0));
}

}  // namespace

void register_records_art() {
  use_as_generated_art({{"sTrophyIcons", [](const rt::SpriteInfo& s) { return paint_frames(s, trophy); }},
                        {"sMinigameCarts", [](const rt::SpriteInfo& s) { return paint_frames(s, cartridge); }},
                        {"sFanIcon", [](const rt::SpriteInfo& s) {
                           return paint_frames(s, [](Canvas& c, int) { fan(c); });
                         }}});
}

}  // namespace game
