// The guards' selection pictures and the difficulty badges, painted with the raster kit.
#include "frontend/art/menu_art.h"

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

struct GuardLook {
  const char* name;
  int uniform, skin;
};
constexpr GuardLook kGuards[] = {{"JORVEL", 0x3050A0, 0xE0B090},
                                 {"TAVIK", 0x406030, 0xC08860},
                                 {"ODALIE", 0x803050, 0xF0C8A8},
                                 {"KASIMO", 0x604020, 0x906040}};

// Even frames: the guard's figure at the left of the screen (tinted grey when drawn). Odd frames: what
// stays lit over it on black, the eyes, the torch, the badge and the name.
std::vector<rt::gfx::Image> guard_selection(const rt::SpriteInfo& info) {
  return paint_frames(info, [](Canvas& c, int frame) {
    Pen pen{c.img};
    const GuardLook& g = kGuards[(frame / 2) % 4];
    if (frame % 2 == 0) {
      pen.box(70, 200, 290, 380, 40, hex(g.uniform));
      pen.disc(180, 130, 62, hex(g.skin));
      pen.box(112, 60, 248, 100, 10, hex(0x202840));  // the cap
      pen.box(100, 92, 270, 108, 6, hex(0x202840));
    } else {
      c.fill(0, 0, c.img.w - 1, c.img.h - 1, hex(0x000000));
      pen.disc(158, 132, 8, hex(0xFFFFFF));
      pen.disc(202, 132, 8, hex(0xFFFFFF));
      pen.disc(230, 250, 14, hex(0xF8D040));                                           // the badge
      pen.poly({{290.0, 300.0}, {470.0, 230.0}, {470.0, 370.0}}, hex(0xF8F0B0), 0.6);  // the torch beam
      c.text_outlined(20, 20, g.name, hex(0xF8D040), hex(0x101010), 4);
    }
  });
}

// One badge per difficulty, brighter and redder as it gets harder, with its name.
std::vector<rt::gfx::Image> difficulty_badges(const rt::SpriteInfo& info) {
  constexpr int kColours[] = {0x40A040, 0x3070C0, 0xC05020, 0x8020A0};
  constexpr const char* kNames[] = {"EASY", "NORMAL", "HARD", "LUNATIC"};
  return paint_frames(info, [&](Canvas& c, int frame) {
    Pen pen{c.img};
    pen.box(4, 4, c.img.w - 4, c.img.h - 4, 10, hex(kColours[frame % 4]));
    c.text_outlined_centred(c.img.w / 2, 14, kNames[frame % 4], hex(0xFFFFFF), 2);
  });
}

}  // namespace

int guard_uniform_colour(int guard) {
  return hex(kGuards[((guard % 4) + 4) % 4].uniform);
}

int guard_skin_colour(int guard) {
  return hex(kGuards[((guard % 4) + 4) % 4].skin);
}

void register_menu_art() {
  use_as_generated_art({{"sNightGuardFacesSelection", guard_selection}, {"sDifficulty", difficulty_badges}});
}

}  // namespace game
