// The architecture's pictures: block tops.
#include "freeroam/maze/art/maze_art.h"

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// A block's top: the darkest shade with a dark rim, so that the edge of a wall reads from above.
void block_top(Canvas& c, int) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, base_shade::kDarkest);
  c.outline(0, 0, w - 1, h - 1, base_shade::kDark);
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sMazeBlockTop", [](const rt::SpriteInfo& s) { return paint_frames(s, block_top); }},
  };
  return m;
}

}  // namespace

void register_maze_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
