// The billboard sheet: a figure a portrait on a transparent ground, its name band at its feet. The mascots
// get their own heads (the bear's round ears, the rabbit's tall ones, the chick's beak, the fox's points);
// the golden bear is the lightest, tallest figure, in a top hat and bow tie; every other portrait is a
// plain figure in the light shade with its number.
#include "freeroam/art/billboard_art.h"

#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kGoldenBear = 47;
const char* const kMascots[] = {"TOBBIN", "ZIBBET", "VIMSY", "SKARVO"};

// The name band: the darkest shade with the label in the lightest.
void band(Canvas& c, int w, int h, const std::string& label) {
  c.fill(0, h - 11, w - 1, h - 1, base_shade::kDarkest);
  c.text_centred(w / 2, h - 9, label, base_shade::kLightest);
}

void figure(Image& img, int body, int rim, double top) {
  // The figure fills the frame below `top`, leaving room above for a hat or tall ears.
  Image part(img.w, img.h - 11 - static_cast<int>(top));
  rt::gfx::draw_figure(part, px(body), px(rim));
  for (int y = 0; y < part.h; ++y)
    for (int x = 0; x < part.w; ++x)
      if (part.at(x, y) >> 24) img.at(x, y + static_cast<int>(top)) = part.at(x, y);
}

void mascot(Canvas& c, int m, int w, double top) {
  const double cx = w / 2.0, head = top + 14;
  switch (m) {
    case 0:  // round bear ears
      c.disc(cx - 12, head - 9, 5, base_shade::kDark);
      c.disc(cx + 12, head - 9, 5, base_shade::kDark);
      break;
    case 1:  // tall rabbit ears
      c.ellipse(cx - 7, head - 18, 3, 10, base_shade::kLight);
      c.ellipse(cx + 7, head - 18, 3, 10, base_shade::kLight);
      c.ellipse(cx - 7, head - 18, 1.5, 7, base_shade::kDark);
      c.ellipse(cx + 7, head - 18, 1.5, 7, base_shade::kDark);
      break;
    case 2:  // the chick's beak
      c.triangle(cx - 6, head + 2, cx + 6, head + 2, cx, head + 9, base_shade::kLightest);
      break;
    default:  // the fox's pointed ears and snout
      c.triangle(cx - 15, head - 6, cx - 6, head - 8, cx - 13, head - 20, base_shade::kDark);
      c.triangle(cx + 15, head - 6, cx + 6, head - 8, cx + 13, head - 20, base_shade::kDark);
      c.ellipse(cx, head + 5, 5, 3, base_shade::kLightest);
      break;
  }
}

void golden_bear(Canvas& c, int w, double top) {
  const double cx = w / 2.0;
  c.fill(static_cast<int>(cx - 9), static_cast<int>(top - 14), static_cast<int>(cx + 9),
         static_cast<int>(top + 1), base_shade::kDarkest);
  c.fill(static_cast<int>(cx - 14), static_cast<int>(top + 1), static_cast<int>(cx + 14),
         static_cast<int>(top + 3), base_shade::kDarkest);
  const double tie = top + 30;
  c.triangle(cx, tie, cx - 8, tie - 4, cx - 8, tie + 4, base_shade::kDarkest);
  c.triangle(cx, tie, cx + 8, tie - 4, cx + 8, tie + 4, base_shade::kDarkest);
}

std::vector<Image> sheet(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    if (f == kGoldenBear) {
      const double top = 16;
      figure(c.img, base_shade::kLightest, base_shade::kDark, top);
      golden_bear(c, w, top);
      band(c, w, h, "GRUMWALD");
      return;
    }
    const bool is_mascot = f >= 0 && f < 4;
    const double top = is_mascot ? 24 : 20;
    figure(c.img, base_shade::kLight, base_shade::kDarkest, top);
    if (is_mascot) mascot(c, f, w, top);
    std::string label = is_mascot ? kMascots[f] : "#";
    if (!is_mascot) label += std::to_string(f);
    band(c, w, h, label);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {{"sInteractionAnimatronics", sheet}};
  return m;
}

}  // namespace

void register_billboard_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
