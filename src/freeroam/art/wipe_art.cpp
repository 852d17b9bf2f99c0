// Placeholder band edges: frame 0 runs from clear on its left to solid black on its right through a row
// of teeth and a few loose stripes; frame 1 is the same edge mirrored, solid on its left.
#include "freeroam/art/wipe_art.h"

#include <cmath>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

constexpr int kTooth = 48;        // the teeth's height
constexpr int kToothDepth = 120;  // how far a tooth reaches into the clear side
constexpr int kSolidFrom = 400;   // where the edge is solid whatever the row

// How far from the solid side a row of the edge reaches: a saw of teeth.
double reach(int y) {
  const double t = std::fmod(static_cast<double>(y), kTooth) / kTooth;
  return kToothDepth * (1 - std::abs(2 * t - 1));
}

void edge(Canvas& c, bool leading) {
  const int w = c.img.w, h = c.img.h;
  for (int y = 0; y < h; ++y) {
    const int from = kSolidFrom - static_cast<int>(reach(y));
    for (int x = 0; x < w; ++x) {
      // Distance into the band from the clear side.
      const int d = leading ? x : w - 1 - x;
      const bool stripe = d > from - 200 && ((d - y / 4) / 12) % 3 == 0 && d < from;
      if (d >= from || stripe) c.put(x, y, 0);
    }
  }
}

}  // namespace

void register_wipe_art() {
  use_as_generated_art({
      {"sTransitionMinigame",
       [](const rt::SpriteInfo& info) {
         return paint_frames(info, [](Canvas& c, int frame) { edge(c, frame == 0); });
       }},
  });
}

}  // namespace game
