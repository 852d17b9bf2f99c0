// The ending scenes' placeholder pictures, painted with the raster kit: the party cake in the handheld's
// four base colours (so the scene's palette fade maps every pixel), and the burning room in the colours
// of fire: a room whose flames flicker over seven frames, the charred door frame in front of it, and the
// close-up of the hooded rabbit grinning in the firelight.
#include "run/endings/art/ending_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kSoot = rgb(0x080810), kChar = rgb(0x181420), kWall = rgb(0x483028), kEmber = rgb(0xA04010);
constexpr int kFlameRed = rgb(0xE02010), kFlameOrange = rgb(0xFF8020), kFlameYellow = rgb(0xFFE060);
constexpr int kFur = rgb(0xD08840), kFurDark = rgb(0x805020), kHood = rgb(0x382820), kTeeth = rgb(0xF0F0E0);

// A layered birthday cake on its plate, three candles lit.
std::vector<Image> big_cake(const rt::SpriteInfo& s) {
  using namespace base_shade;
  return paint_frames(s, [](Canvas& c, int) {
    c.fill(0, 18, 23, 19, kDarkest);  // the plate
    c.fill(2, 10, 21, 17, kDark);     // the lower layer
    c.fill(5, 5, 18, 10, kLight);     // the upper layer
    c.fill(2, 10, 21, 11, kLightest);  // icing running over the edges
    c.fill(5, 5, 18, 6, kLightest);
    for (int x : {6, 11, 16}) {
      c.fill(x, 1, x + 1, 4, kDarkest);  // candles
      c.put(x, 0, kLight);
    }
  });
}

// Tongues of flame along a line, their heights shifted by the frame so that they flicker.
void flames(Pen& p, double x0, double x1, double base, double height, int frame, int seed) {
  for (double x = x0; x < x1; x += 18) {
    const double n = hash01(static_cast<int>(x), frame, seed);
    const double h = height * (0.55 + 0.45 * n);
    p.ellipse(x, base - h / 2, 11, h / 2, kFlameRed, 0.9);
    p.ellipse(x, base - h * 0.4, 7, h * 0.4, kFlameOrange, 0.95);
    p.ellipse(x, base - h * 0.25, 3.5, h * 0.25, kFlameYellow);
  }
}

// The burning room, wider than the screen by the pan: back wall, floor, a table and a shelf, flames.
std::vector<Image> burning_room(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    const int w = c.img.w, h = c.img.h;
    c.vgrad(0, 0, w - 1, 250, kSoot, kWall, 0.08, f);
    c.vgrad(0, 250, w - 1, h - 1, kChar, kSoot, 0.1, f + 7);
    Pen p{c.img};
    // A window glowing with the fire outside, a shelf, a table with a chair.
    c.fill(430, 60, 560, 170, kEmber);
    c.outline(430, 60, 560, 170, kSoot);
    c.fill(492, 60, 497, 170, kSoot);
    c.fill(150, 110, 330, 118, kChar);
    for (int x = 160; x < 320; x += 34) c.fill(x, 84, x + 20, 109, kSoot);
    c.fill(560, 230, 720, 240, kChar);
    c.fill(570, 240, 578, 300, kChar);
    c.fill(702, 240, 710, 300, kChar);
    // Flames along the floor, up the walls and in the window.
    flames(p, 0, static_cast<double>(w), 300, 120, f, 0);
    flames(p, 440, 552, 168, 70, f, 31);
    flames(p, 30, 130, 250, 200, f, 57);
    // Sparks.
    for (int k = 0; k < 40; ++k) {
      const double x = hash01(k, 3, 5) * w, y = std::fmod(hash01(k, 9, 5) * h - f * 14.0 + h, h);
      p.disc(x, y, 1.5, kFlameYellow);
    }
  });
}

// The charred door frame that slides in from the left, flames licking its post.
std::vector<Image> door_frame(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const int h = c.img.h;
    c.fill(250, 0, 300, h - 1, kChar);
    c.fill(0, 0, 300, 34, kChar);
    c.fill(296, 0, 304, h - 1, kSoot);
    Pen p{c.img};
    flames(p, 240, 320, static_cast<double>(h), 160, 2, 11);
  });
}

// The close-up: the hooded rabbit's face filling the screen, lit from below, grinning.
std::vector<Image> close_up(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const double cx = c.img.w / 2.0;
    Pen p{c.img};
    p.ellipse(cx - 150, 20, 40, 120, kFur);  // ears through the hood
    p.ellipse(cx + 150, 20, 40, 120, kFur);
    p.ellipse(cx, 250, 290, 230, kHood);  // the hood
    p.ellipse(cx, 250, 210, 180, kFur);   // the face
    p.ellipse(cx, 330, 190, 70, kFurDark, 0.5);
    for (double side : {-1.0, 1.0}) {
      p.ellipse(cx + side * 85, 200, 42, 30, kSoot);
      p.disc(cx + side * 85, 204, 12, kFlameYellow);  // the fire in his eyes
      p.rod(cx + side * 40, 150, cx + side * 130, 170, 10, kSoot);  // brows down
    }
    // The grin, teeth showing.
    p.ellipse(cx, 300, 120, 34, kSoot);
    for (double x = cx - 96; x <= cx + 96; x += 24) p.box(x - 9, 276, x + 9, 296, 3, kTeeth);
  });
}

}  // namespace

void register_ending_art() {
  use_as_generated_art({{"sMTD_BigCake", big_cake},
                        {"sBrevinEndscene_BG", burning_room},
                        {"sBrevinEndscene_Back", door_frame},
                        {"sBrevinEndscene_Front", close_up}});
}

}  // namespace game
