// The handheld pictures, painted with the raster kit in the base colours only: tiles whose numbers are
// drawn in a 3 x 5 pixel face (doubled on the 16-px sheet) so they read at scale 2, a Nubbet's round head
// for a mine, raised covers checkered in two greens, a flag on a pole, sunk tiles out of play; and the two
// borders, each with a see-through opening where the host puts the screen.
#include "minigames/art/handheld_art.h"

#include <string>

#include "foundation/palettes.h"
#include "minigames/art/plunder_art.h"
#include "minigames/art/sky_slots_snake_art.h"
#include "minigames/art/snack_art.h"
#include "minigames/art/sorter_art.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

using namespace base_shade;

// The digits 1 to 8 in a 3 x 5 face, one row of three bits a line, top first.
constexpr int kDigits[9][5] = {
    {0, 0, 0, 0, 0},  // blank
    {2, 6, 2, 2, 7},  // 1
    {6, 1, 2, 4, 7},  // 2
    {6, 1, 2, 1, 6},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 6, 1, 6},  // 5
    {3, 4, 6, 5, 2},  // 6
    {7, 1, 2, 2, 2},  // 7
    {2, 5, 2, 5, 2},  // 8
};

// A glyph of the face with its top-left at (x, y), each bit a dot of size px.
void glyph(Canvas& c, int g, int x, int y, int px, int colour) {
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      if (kDigits[g][row] & (4 >> col))
        c.fill(x + col * px, y + row * px, x + col * px + px - 1, y + row * px + px - 1, colour);
}

// An open tile: a flat light square with a darker seam on its right and bottom.
void open_tile(Canvas& c, int n) {
  c.fill(0, 0, n - 1, n - 1, kLightest);
  c.fill(n - 1, 0, n - 1, n - 1, kLight);
  c.fill(0, n - 1, n - 1, n - 1, kLight);
}

// A raised cover: light top and left edges, dark bottom and right ones, in one of two greens.
void cover_tile(Canvas& c, int n, bool odd) {
  c.fill(0, 0, n - 1, n - 1, odd ? kDark : kLight);
  int w = n >= 16 ? 2 : 1;
  c.rim(0, 0, n - 1, n - 1, odd ? kLight : kLightest, kDarkest, w);
}

// A Nubbet's head: a round face with two ears and two eyes; the second frame inverts it for the blink.
void nubbet(Canvas& c, int n, bool second) {
  const int back = second ? kDarkest : kLightest, face = second ? kLightest : kDarkest;
  c.fill(0, 0, n - 1, n - 1, back);
  const double m = n / 2.0, r = n * 0.3;
  c.disc(m - r * 0.8, m - r * 0.9, r * 0.45, face);
  c.disc(m + r * 0.8, m - r * 0.9, r * 0.45, face);
  c.disc(m, m + n * 0.05, r, face);
  int eye = n >= 16 ? 2 : 1;
  int ey = static_cast<int>(m - r * 0.2);
  c.fill(static_cast<int>(m - r * 0.5), ey, static_cast<int>(m - r * 0.5) + eye - 1, ey + eye - 1, back);
  c.fill(static_cast<int>(m + r * 0.3), ey, static_cast<int>(m + r * 0.3) + eye - 1, ey + eye - 1, back);
}

// A flag on a cover: a dark pole on a foot with a pennant.
void flag(Canvas& c, int n) {
  const int s = n >= 16 ? 2 : 1;
  const int pole = n / 2;
  c.fill(pole, s * 1, pole + s - 1, n - 2 * s - 1, kDarkest);
  c.triangle(pole + s, s, pole + s, n / 2.0, pole - n * 0.35, n / 4.0 + s / 2.0, kDarkest);
  c.fill(pole - 2 * s, n - 2 * s - 1, pole + 2 * s, n - s - 1, kDarkest);
}

void paint_tile(Canvas& c, int frame) {
  const int n = c.img.w, px = n >= 16 ? 2 : 1;
  const int gx = (n - 3 * px) / 2, gy = (n - 5 * px) / 2;
  if (frame <= 8) {
    open_tile(c, n);
    // The numbers step from the mid green to the darkest as they grow, so a crowded corner stands out.
    if (frame > 0) glyph(c, frame, gx, gy, px, frame <= 2 ? kDark : kDarkest);
  } else if (frame <= 10) {
    nubbet(c, n, frame == 10);
  } else if (frame <= 14) {
    cover_tile(c, n, frame % 2 == 0);
    if (frame >= 13) flag(c, n);
  } else {
    // A tile out of the sweep microgame's play: sunk flat in the darkest green, checkered as the covers
    // are by a dark inner ring on every other tile, so the puzzle in play stands out against it.
    c.fill(0, 0, n - 1, n - 1, kDarkest);
    if (frame == 16) c.outline(px, px, n - 1 - px, n - 1 - px, kDark);
  }
}

// The cabinet: a dark body with a light marquee stripe, a light panel for the texts on the left and a
// bezel round the screen's opening at (284, 36) to (604, 324).
Image cabinet(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kDarkest);
  c.fill(8, 8, s.width - 9, s.height - 9, kDark);
  c.rim(8, 8, s.width - 9, s.height - 9, kLight, kDarkest, 2);
  // The text panel: the description, the quit line and the two score lines sit on it.
  c.fill(28, 26, 276, 336, kLightest);
  c.rim(28, 26, 276, 336, kLight, kDark, 2);
  c.fill(32, 296, 272, 298, kLight);  // a rule above the score lines
  // The screen's bezel and its opening.
  c.fill(276, 28, 612, 332, kDarkest);
  c.rim(276, 28, 612, 332, kDark, kDarkest, 3);
  c.clear(284, 36, 603, 323);
  // Joystick and buttons under the screen.
  c.disc(330, 346, 7, kLight);
  c.disc(520, 346, 5, kLightest);
  c.disc(550, 346, 5, kLight);
  return img;
}

// The microgame border: the whole interface framed in the two dark greens, the screen's opening at
// (160, 36) to (480, 324), and light studs in the corners.
Image microgame_border(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kDark);
  for (int y = 0; y < s.height; y += 8)
    for (int x = (y / 8) % 2 * 8; x < s.width; x += 16) c.fill(x, y, x + 7, y + 7, kDarkest);
  c.fill(150, 26, 490, 334, kDarkest);
  c.rim(150, 26, 490, 334, kLight, kDarkest, 3);
  c.clear(160, 36, 479, 323);
  for (int cx : {24, 616})
    for (int cy : {24, 336}) c.disc(cx, cy, 8, kLightest);
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = [] {
    ArtBook book = {
        {"sPollisweepTiles", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_tile); }},
        {"sGoldenPollisweepTiles", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_tile); }},
        {"sMinigameCabinet", one_picture(cabinet)},
        {"sMicrogameBorder", one_picture(microgame_border)},
    };
    add_snack_art(book);
    add_sky_slots_snake_art(book);
    add_sorter_art(book);
    add_plunder_art(book);
    return book;
  }();
  return m;
}

}  // namespace

std::vector<Image> make_handheld_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_handheld_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
