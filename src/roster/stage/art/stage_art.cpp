// The cove's curtain and the doorway eyes, painted with the raster kit.
#include "roster/stage/art/stage_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kDrape = 0x5A1F7A;  // the cove's purple
constexpr int kStar = 0xF0D060;
const char* const kCoveCaptions[kCoveFrames] = {"behind the curtain", "peeking out", "stepping out",
                                                "about to run", ""};

// One half of the curtain from the pelmet down, its inner edge at x_inner, folds shaded across it.
void drape(Canvas& c, int x0, int x1, int top, int bottom) {
  if (x1 < x0) return;
  for (int x = x0; x <= x1; ++x) {
    double fold = 0.75 + 0.25 * std::sin((x - x0) * 0.35);
    c.fill(x, top, x, bottom, scale_colour(hex(kDrape), fold));
  }
  // Stars sewn on the cloth.
  for (int sx = x0 + 12; sx < x1 - 6; sx += 34)
    for (int sy = top + 24; sy < bottom - 10; sy += 46) {
      Pen{c.img}.star(sx + ((sy / 46) % 2) * 12, sy, 6, 6, hex(kStar));
    }
}

}  // namespace

void paint_cove(Image& img, int k) {
  Canvas c{img};
  const int w = img.w, h = img.h;
  // The camera's own picture shows through the gap and above the pelmet (its name and the REC light).
  const int pelmet = h / 12, top = pelmet + h / 20, floor = h * 5 / 6;
  const int cx = w / 2;
  if (k < 4) {
    // Skarvo stands behind it; more of him shows as the curtain opens.
    const int fw = w / 4;
    paint_roster_figure(img, ArtBox{cx - fw / 2, top + 10, cx + fw / 2, floor + 10}, anim::Skarvo, "");
  }
  // The gap between the two halves: closed, a slit, half open, wide open, drawn back.
  static const int gaps[kCoveFrames] = {0, 28, 70, 120, 170};
  const int gap = gaps[std::clamp(k, 0, kCoveFrames - 1)];
  drape(c, 0, cx - gap - 1, top, floor + 4);
  drape(c, cx + gap, w - 1, top, floor + 4);
  c.fill(0, pelmet, w - 1, top, scale_colour(hex(kDrape), 0.55));
  c.text_outlined_centred(cx, (pelmet + top) / 2 - 5, "Pirate's Cove", hex(kStar), 1);
  // The label over everything, so the curtain never hides who is behind it.
  const std::string label = roster_label(anim::Skarvo, k < 4 ? kCoveCaptions[k] : "gone!");
  c.text_outlined_centred(cx, h * 2 / 5, label, hex(0xFFFFFF), 2);
  if (k >= 4) c.text_outlined_centred(cx, h * 2 / 5 + 24, "the cove is empty", hex(0xFFFFFF), 1);
}

std::vector<Image> make_hallway_eyes(const rt::SpriteInfo& sprite) {
  std::vector<Image> out;
  for (int f = 0; f < sprite.frames; ++f) {
    Image img(sprite.width, sprite.height, 0);
    const int id = f == 0 ? anim::Zibbet : anim::Vimsy;
    const int glow = mix_colour(animatronic_colour(id), hex(0xFFFFFF), 0.35);
    Pen pen{img};
    const double ex = sprite.width / 4.0, ey = sprite.height * 0.35, r = sprite.height * 0.22;
    for (double x : {ex, sprite.width - ex}) {
      pen.ellipse(x, ey, r * 1.6, r * 1.1, glow, 0.35);
      pen.ellipse(x, ey, r, r * 0.7, glow);
      pen.ellipse(x, ey, r * 0.35, r * 0.35, hex(0xFFFFFF));
    }
    Canvas{img}.text_outlined_centred(sprite.width / 2,
                                      sprite.height - rt::gfx::builtin_font::text_height(1) - 1,
                                      animatronic_table_name(id) + " eyes", hex(0xFFFFFF), 1);
    out.push_back(std::move(img));
  }
  return out;
}

void register_stage_art() {
  static bool done = false;
  if (done) return;
  done = true;
  std::vector<int> frames;
  for (int k = 0; k < kCoveFrames; ++k) frames.push_back(kCoveFirstFrame + k);
  add_camera_frame_painter("sCameraAnimatronics", frames,
                           [](Image& img, int frame) { paint_cove(img, frame - kCoveFirstFrame); });
  use_as_generated_art(ArtBook{{"sHallwayEyes", make_hallway_eyes}});
}

}  // namespace game
