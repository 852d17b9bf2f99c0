#include "freeroam/interaction/art/interaction_art.h"

#include <string>

#include "foundation/animatronic_ids.h"
#include "foundation/palettes.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kColumns = 10, kRows = 5;
constexpr int kBand = 18;      // the name band at a tile's foot: the ID over the short name
constexpr size_t kNameChars = 10;

// The short name a tile carries: the ID's name, cut to what a tile holds.
std::string short_label(int id) {
  std::string n = anim::kIdNames[id].name;
  return n.size() > kNameChars ? n.substr(0, kNameChars) : n;
}

void tile(Image& atlas, int id, int tw, int th) {
  const int ox = (id % kColumns) * tw, oy = (id / kColumns) * th;
  // The silhouette stands on the band, in its owner's colour with a dark rim.
  Image body(tw, th - kBand - 4);
  rt::gfx::draw_figure(body, px(animatronic_colour(id)), px(base_shade::kDarkest));
  for (int y = 0; y < body.h; ++y)
    for (int x = 0; x < body.w; ++x)
      if (body.at(x, y) >> 24) atlas.at(ox + x, oy + 4 + y) = body.at(x, y);
  Canvas c{atlas};
  c.fill(ox + 1, oy + th - kBand, ox + tw - 2, oy + th - 1, base_shade::kDarkest);
  c.text_centred(ox + tw / 2.0, oy + th - kBand + 1, std::to_string(id), base_shade::kLightest);
  c.text_centred(ox + tw / 2.0, oy + th - kBand + 9, short_label(id), base_shade::kLight);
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
