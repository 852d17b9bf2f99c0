// The figure is a light round head over a dark body, its eyes on the side it faces and its feet stepping
// in turn; the enemy a light round shape with dark eyes (the game tints it red); the wall a dark block
// with a lighter rim.
#include "freeroam/prototype/art/prototype_art.h"

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

// Frame 4d + s: facing d (0 down, 1 left, 2 up, 3 right), walking step s.
std::vector<Image> figure(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    const int way = f / 4, step = f % 4;
    const double lift = step == 1 ? -1.5 : step == 3 ? 1.5 : 0;
    c.disc(5.5, 12.5 + lift, 2, base_shade::kDarkest);
    c.disc(10.5, 12.5 - lift, 2, base_shade::kDarkest);
    c.ellipse(8, 9, 5, 4, base_shade::kDark);
    c.disc(8, 6, 4, base_shade::kLightest);
    const double ex[4][2] = {{6, 10}, {5, 5}, {0, 0}, {11, 11}};
    const double ey[4][2] = {{7, 7}, {5, 7}, {0, 0}, {5, 7}};
    if (way != 2)
      for (int e = 0; e < 2; ++e) c.put(static_cast<int>(ex[way][e]), static_cast<int>(ey[way][e]), base_shade::kDarkest);
    else
      c.line(5, 4, 11, 4, base_shade::kLight, 1);  // the back of the head
  });
}

Image enemy(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.disc(8, 8, 7, base_shade::kLightest);
  c.disc(5.5, 7, 1.5, base_shade::kDarkest);
  c.disc(10.5, 7, 1.5, base_shade::kDarkest);
  c.line(5, 11, 11, 11, base_shade::kDarkest, 1);
  return img;
}

Image wall(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, base_shade::kDarkest);
  c.rim(0, 0, s.width - 1, s.height - 1, base_shade::kDark, base_shade::kDarkest, 2);
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {{"sMinigamePlayer", figure},
                            {"sMinigameEnemy", one_picture(enemy)},
                            {"sMinigameWall", one_picture(wall)}};
  return m;
}

}  // namespace

void register_prototype_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
