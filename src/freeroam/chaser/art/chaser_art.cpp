// The endoskeleton is a metal frame in the two dark shades with the lightest for its eyes and teeth: a
// skull, a spine with ribs, arms and legs of rods. The atlas cells are 48 x 64; the walking pictures swing
// the legs and arms in four steps; facing away hides the eyes, the sides show one eye and a snout.
#include "freeroam/chaser/art/chaser_art.h"

#include <cmath>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kCellW = 48, kCellH = 64;
enum Facing { kFront = 0, kRight = 1, kBack = 2, kLeft = 3 };

// One standing or walking endoskeleton in the cell at (ox, oy); step 0 stands, 1 to 4 walk.
void endoskeleton(Canvas& c, int ox, int oy, int step, int facing) {
  const double cx = ox + kCellW / 2.0;
  const double swing = step == 0 ? 0 : std::sin((step - 1) * 3.14159265 / 2) * 6;
  const int metal = base_shade::kDark, joint = base_shade::kDarkest, glow = base_shade::kLightest;
  // Legs from the hips to the feet.
  const double hip = oy + 38, foot = oy + 62;
  c.line(cx - 5, hip, cx - 5 + swing, foot, metal, 3);
  c.line(cx + 5, hip, cx + 5 - swing, foot, metal, 3);
  c.disc(cx - 5 + swing, foot - 1, 2.5, joint);
  c.disc(cx + 5 - swing, foot - 1, 2.5, joint);
  // The pelvis, the spine and the ribs.
  c.rect(static_cast<int>(cx - 8), static_cast<int>(hip - 3), static_cast<int>(cx + 8), static_cast<int>(hip),
         joint);
  c.line(cx, oy + 16, cx, hip, metal, 3);
  for (int r = 0; r < 4; ++r) {
    const double ry = oy + 20 + r * 4;
    const double half = facing == kLeft || facing == kRight ? 5 : 10 - r;
    c.line(cx - half, ry, cx + half, ry, r % 2 ? joint : metal, 2);
  }
  // Arms swinging against the legs.
  c.line(cx - 11, oy + 19, cx - 13 - swing, oy + 40, metal, 2);
  c.line(cx + 11, oy + 19, cx + 13 + swing, oy + 40, metal, 2);
  c.disc(cx - 13 - swing, oy + 40, 2, joint);
  c.disc(cx + 13 + swing, oy + 40, 2, joint);
  // The skull.
  c.ellipse(cx, oy + 9, 9, 8, metal);
  c.rect(static_cast<int>(cx - 6), oy + 13, static_cast<int>(cx + 6), oy + 16, joint);
  switch (facing) {
    case kFront:
      c.disc(cx - 4, oy + 8, 2.5, joint);
      c.disc(cx + 4, oy + 8, 2.5, joint);
      c.disc(cx - 4, oy + 8, 1, glow);
      c.disc(cx + 4, oy + 8, 1, glow);
      for (int t = -5; t <= 5; t += 2) c.put(static_cast<int>(cx + t), oy + 14, glow);
      break;
    case kRight:
    case kLeft: {
      const double side = facing == kRight ? 1 : -1;
      c.rect(static_cast<int>(cx + side * 4 - 2), oy + 11, static_cast<int>(cx + side * 10), oy + 15, metal);
      c.disc(cx + side * 4, oy + 7, 2.5, joint);
      c.disc(cx + side * 4, oy + 7, 1, glow);
      break;
    }
    default:  // away: the back of the skull and the spine's cables
      c.line(cx - 3, oy + 4, cx - 3, oy + 14, joint, 1);
      c.line(cx + 3, oy + 4, cx + 3, oy + 14, joint, 1);
      break;
  }
}

Image atlas(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 5; ++col) endoskeleton(c, col * kCellW, row * kCellH, col, row);
  return img;
}

// Frame 0 the body filling its 256 square (shoulders, ribs, arms raised), frame 1 the head.
std::vector<Image> jumpscare(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const double w = s.width, h = s.height, cx = w / 2;
    const int metal = base_shade::kDark, joint = base_shade::kDarkest, glow = base_shade::kLightest;
    if (f == 0) {
      c.line(cx, h * 0.2, cx, h, metal, w * 0.08);
      for (int r = 0; r < 6; ++r) {
        const double ry = h * (0.35 + r * 0.09);
        c.line(cx - w * (0.32 - r * 0.02), ry, cx + w * (0.32 - r * 0.02), ry, r % 2 ? joint : metal, h * 0.04);
      }
      c.line(cx - w * 0.42, h * 0.28, cx + w * 0.42, h * 0.28, joint, h * 0.06);
      c.line(cx - w * 0.42, h * 0.28, cx - w * 0.48, h * 0.02, metal, w * 0.05);
      c.line(cx + w * 0.42, h * 0.28, cx + w * 0.48, h * 0.02, metal, w * 0.05);
      for (double side : {-1.0, 1.0})
        for (int k = -1; k <= 1; ++k)
          c.line(cx + side * w * 0.48, h * 0.04, cx + side * w * (0.48 + 0.02 * k), 0, glow, w * 0.012);
      return;
    }
    c.ellipse(cx, h * 0.45, w * 0.36, h * 0.36, metal);
    c.ellipse(cx, h * 0.45, w * 0.36, h * 0.36, metal);
    c.rect(static_cast<int>(cx - w * 0.26), static_cast<int>(h * 0.68), static_cast<int>(cx + w * 0.26),
           static_cast<int>(h * 0.86), joint);
    for (int t = 0; t < 7; ++t) {
      const double tx = cx - w * 0.24 + t * w * 0.08;
      c.triangle(tx, h * 0.68, tx + w * 0.06, h * 0.68, tx + w * 0.03, h * 0.76, glow);
      c.triangle(tx, h * 0.86, tx + w * 0.06, h * 0.86, tx + w * 0.03, h * 0.79, glow);
    }
    for (double side : {-1.0, 1.0}) {
      c.disc(cx + side * w * 0.14, h * 0.4, w * 0.08, joint);
      c.disc(cx + side * w * 0.14, h * 0.4, w * 0.03, glow);
    }
  });
}

// The upper jaw: dark metal plates down to the teeth that hang from its bottom edge.
Image jaw(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int gum = s.height - 60;
  // Flat shades only, so that the location's recolour takes every pixel: plates of the dark shade with
  // the darkest seams between them, and the darkest gum.
  c.fill(0, 0, s.width - 1, gum, base_shade::kDark);
  for (int seam = 40; seam < gum; seam += 48) c.fill(0, seam, s.width - 1, seam + 3, base_shade::kDarkest);
  c.fill(0, gum - 10, s.width - 1, gum, base_shade::kDarkest);
  constexpr int kTooth = 40;
  for (int t = 0; t < s.width / kTooth; ++t) {
    const double tx = t * kTooth;
    c.triangle(tx + 2, gum, tx + kTooth - 2, gum, tx + kTooth / 2.0, s.height - 1, base_shade::kLightest);
    c.line(tx + kTooth / 2.0, gum + 4, tx + kTooth / 2.0, s.height - 12, base_shade::kLight, 2);
  }
  return img;
}

// The map marker: a dark square with a light cross.
Image marker(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, base_shade::kDark);
  c.outline(0, 0, s.width - 1, s.height - 1, base_shade::kDarkest);
  c.line(4, 4, s.width - 5, s.height - 5, base_shade::kLightest, 2);
  c.line(s.width - 5, 4, 4, s.height - 5, base_shade::kLightest, 2);
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {{"sMaze_Endo", one_picture(atlas)},
                            {"sJumpscareEndo", jumpscare},
                            {"sEndoDeathJaw", one_picture(jaw)},
                            {"sMazeEnemyWall", one_picture(marker)}};
  return m;
}

}  // namespace

void register_chaser_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
