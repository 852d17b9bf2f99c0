#include "freeroam/interaction/art/interaction_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/animatronic_ids.h"
#include "foundation/palettes.h"
#include "freeroam/billboard_heights.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kColumns = 10, kRows = 5;
constexpr int kBand = 17;  // the name tag over a figure's head: the ID over the short name
constexpr size_t kNameChars = 10;
constexpr int kGoldenBear = 47;

// The short name a tile carries: the ID's name, cut to what a tile holds.
std::string short_label(int id) {
  std::string n = anim::kIdNames[id].name;
  return n.size() > kNameChars ? n.substr(0, kNameChars) : n;
}

int luminance(int c) {
  return 299 * channel(c, 0) + 587 * channel(c, 8) + 114 * channel(c, 16);
}

// The base shade nearest the animatronic's own colour, so that the location's recolour applies; never
// the darkest, which is the figures' rim and the dark rooms' ground. The golden bear is the lightest.
int shade_of(int id) {
  if (id == kGoldenBear) return base_shade::kLightest;
  const int want = luminance(animatronic_colour(id));
  int best = base_shade::kLightest;
  for (int shade : {base_shade::kLightest, base_shade::kLight, base_shade::kDark})
    if (std::abs(luminance(shade) - want) < std::abs(luminance(best) - want)) best = shade;
  return best;
}

// A tile: the silhouette stands on the tile's foot and reaches the animatronic's height (a tile is 128
// units of the world, one unit a pixel), its body solid across the middle of its height; its name tag
// floats over its head.
void tile(Image& atlas, int id, int tw, int th) {
  Canvas c{atlas};
  const int ox = (id % kColumns) * tw, oy = (id / kColumns) * th;
  const int body = shade_of(id), rim = base_shade::kDarkest;
  const double tall = std::min(static_cast<double>(th) - 2, get_animatronic_height(id));
  const double cx = ox + tw / 2.0, foot = oy + th - 1, top = foot - tall;
  const double head_r = std::max(3.0, tall * 0.16), half = std::min((tw / 2.0 - 3) / 1.45, std::max(5.0, tall * 0.2));
  const double neck = top + head_r * 2 - 1, span = foot - neck;
  auto block = [&](double x0, double y0, double x1, double y1, double g, int col) {
    c.rect(static_cast<int>(std::lround(x0 - g)), static_cast<int>(std::lround(y0 - g)),
           static_cast<int>(std::lround(x1 + g)), static_cast<int>(std::lround(y1 + g)), col);
  };
  // Legs, body, arms and head, first as the rim, then in the body's shade.
  for (int pass = 0; pass < 2; ++pass) {
    const int col = pass == 0 ? rim : body;
    const double g = pass == 0 ? 1 : 0;
    block(cx - half * 0.8, neck + span * 0.55, cx - half * 0.15, foot - g, g, col);
    block(cx + half * 0.15, neck + span * 0.55, cx + half * 0.8, foot - g, g, col);
    block(cx - half, neck, cx + half, neck + span * 0.7, g, col);
    block(cx - half * 1.45, neck + 2, cx - half - 1, neck + span * 0.5, g, col);
    block(cx + half + 1, neck + 2, cx + half * 1.45, neck + span * 0.5, g, col);
    c.disc(cx, top + head_r, head_r + g, col);
  }
  const double eye = std::max(0.8, head_r * 0.2);
  c.disc(cx - head_r * 0.4, top + head_r * 0.8, eye, rim);
  c.disc(cx + head_r * 0.4, top + head_r * 0.8, eye, rim);
  const int tag = oy + static_cast<int>(std::max(0.0, top - oy - kBand - 1));
  c.rect(ox + 1, tag, ox + tw - 2, tag + kBand - 1, rim);
  c.text_centred(static_cast<int>(cx), tag + 1, std::to_string(id), base_shade::kLightest);
  c.text_centred(static_cast<int>(cx), tag + 9, short_label(id), base_shade::kLight);
}

std::vector<Image> atlas(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    const int tw = s.width / kColumns, th = s.height / kRows;
    for (int id = 0; id < kColumns * kRows; ++id) tile(c.img, id, tw, th);
  });
}

std::vector<Image> marker(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = s.width / 2.0 - 2;
    c.ring(cx, cy, r + 1, 4, base_shade::kDarkest);
    c.ring(cx, cy, r, 2, base_shade::kLightest);
    // Four ticks pointing in, one longer, so that a turn of the marker is seen.
    c.line(cx, cy - r, cx, cy - r + 9, base_shade::kLightest, 3);
    c.line(cx + r, cy, cx + r - 5, cy, base_shade::kLightest, 2);
    c.line(cx, cy + r, cx, cy + r - 5, base_shade::kLightest, 2);
    c.line(cx - r, cy, cx - r + 5, cy, base_shade::kLightest, 2);
    c.disc(cx, cy, 1.5, base_shade::kLightest);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {{"sMaze_Animatronics", atlas}, {"sMazeReticle", marker}};
  return m;
}

}  // namespace

void register_interaction_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
