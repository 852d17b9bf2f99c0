// The salvage faces and the salvage icons of the location overlay.
#include "freeroam/art/maze_overlay_art.h"

#include <cmath>
#include <string>
#include <utility>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

// The gift's frame number, which is also its row in kIcons. That row has a null picture, so if the
// gift moves to another frame, this constant and the table have to change together.
constexpr int kGiftIcon = 18;

// A round head on a dark tile with two eyes and the animatronic's number below them.
std::vector<Image> faces(const rt::SpriteInfo& s) {
  // Each frame is painted from the back forward: tile, ears, head, eyes, number. The head goes
  // over the inner part of both ears, so only their outer curves show. The frame index itself is
  // the printed number, so frame 7 reads "7".
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(1, 1, w - 2, h - 2, base_shade::kDarkest);
    c.outline(1, 1, w - 2, h - 2, base_shade::kLight);
    const double cx = w / 2.0, cy = h / 2.0 - 2;
    c.disc(cx - 13, cy - 12, 5, base_shade::kDark);
    c.disc(cx + 13, cy - 12, 5, base_shade::kDark);
    c.disc(cx, cy, 16, base_shade::kLight);
    c.disc(cx - 6, cy - 4, 3, base_shade::kDarkest);
    c.disc(cx + 6, cy - 4, 3, base_shade::kDarkest);
    c.text_centred(static_cast<int>(cx), static_cast<int>(cy) + 5, std::to_string(f), base_shade::kDarkest);
  });
}

// The wrapped gift: a light box with a dark ribbon both ways and a bow on top.
void gift(Canvas& c, int w, int h) {
  // Painting order matters here. The lid (rows 9 to 13) covers the box's top outline at row 12,
  // then the upright ribbon crosses lid and box alike, and the knot goes last over the inner ends
  // of the bow's loops. The right and bottom edges follow w and h, while the top rows are fixed.
  c.fill(6, 12, w - 7, h - 4, base_shade::kLightest);
  c.outline(6, 12, w - 7, h - 4, base_shade::kDarkest);
  c.fill(5, 9, w - 6, 13, base_shade::kLight);
  c.outline(5, 9, w - 6, 13, base_shade::kDarkest);
  c.fill(w / 2 - 2, 9, w / 2 + 1, h - 4, base_shade::kDark);
  c.fill(6, 18, w - 7, 20, base_shade::kDark);
  c.ellipse(w / 2.0 - 5, 6, 4, 3, base_shade::kDark);
  c.ellipse(w / 2.0 + 5, 6, 4, 3, base_shade::kDark);
  c.disc(w / 2.0, 7, 2, base_shade::kDarkest);
}

// The upgrades' icons, one by ID: a pictogram of the family on a light tile, and a dark pip in the top
// right corner for each tier above the first (frame 18, Overstock's, is also the overlay's gift).
using Pictogram = void (*)(Canvas&);
using namespace base_shade;

// This and the pictograms after it use fixed coordinates centred near (16, 16). They do not scale
// with the sprite's size as the tile and the gift do.
void battery(Canvas& c) {
  c.fill(7, 10, 23, 22, kDarkest);
  c.fill(24, 13, 26, 19, kDarkest);
  c.fill(9, 12, 21, 20, kLightest);
  // The charge covers columns 9 to 16 of the light window's 9 to 21, leaving the rest to read as
  // empty.
  c.fill(9, 12, 16, 20, kDark);
}
void bolt(Canvas& c) {
  // The two triangles overlap between rows 14 and 18, which joins them into one zigzag.
  c.triangle(18, 5, 8, 18, 16, 18, kDarkest);
  c.triangle(14, 14, 22, 14, 12, 27, kDarkest);
}
void handheld(Canvas& c) {
  c.fill(9, 5, 22, 26, kDarkest);
  c.fill(11, 7, 20, 15, kLightest);
  c.disc(19, 21, 1.5, kLightest);
  c.fill(11, 20, 15, 21, kLightest);
}
void price_tag(Canvas& c) {
  c.poly({{6, 16}, {13, 7}, {26, 7}, {26, 25}, {13, 25}}, kDarkest);
  c.disc(11, 16, 1.5, kLightest);
  c.text_centred(19, 13, "%", kLightest);
}
void door(Canvas& c) {
  c.fill(9, 5, 22, 27, kDarkest);
  c.fill(11, 7, 20, 27, kDark);
  c.disc(18, 17, 1.2, kLightest);
}
void camera(Canvas& c) {
  c.fill(6, 10, 21, 21, kDarkest);
  c.triangle(21, 15, 27, 10, 27, 21, kDarkest);
  c.disc(12, 15, 3, kLightest);
  c.disc(12, 15, 1.5, kDark);
}
void fan(Canvas& c) {
  c.ring(16, 16, 10, 2, kDarkest);
  for (int b = 0; b < 3; ++b) {
    // A third of a turn in radians, so the blades point at 0, 120 and 240 degrees. The first one
    // ends at (24, 16), short of the ring's radius of 10.
    const double a = b * 2.0944;
    c.line(16, 16, 16 + 8 * std::cos(a), 16 + 8 * std::sin(a), kDark, 3);
  }
  c.disc(16, 16, 2, kDarkest);
}
void flag(Canvas& c) {
  c.fill(9, 5, 10, 27, kDarkest);
  c.triangle(11, 6, 25, 11, 11, 16, kDark);
}
void clock(Canvas& c) {
  c.disc(16, 16, 10, kDarkest);
  c.disc(16, 16, 8, kLightest);
  c.line(16, 16, 16, 10, kDarkest, 2);
  c.line(16, 16, 20, 18, kDarkest, 2);
}
void coin(Canvas& c) {
  c.disc(16, 16, 10, kDarkest);
  c.disc(16, 16, 8, kDark);
  c.text_centred(16, 13, "$", kLightest);
}
void cupcake(Canvas& c) {
  c.poly({{9, 17}, {23, 17}, {21, 27}, {11, 27}}, kDarkest);
  c.disc(16, 14, 7, kDark);
  c.disc(16, 7, 2, kDarkest);
}
void debt(Canvas& c) {
  c.disc(16, 16, 10, kDarkest);
  c.disc(16, 16, 8, kLightest);
  c.fill(11, 15, 21, 17, kDarkest);
}
// The extra letter keeps this from being a Pictogram, so kIcons wraps it in lambdas. They must
// stay without captures to convert to a plain function pointer.
void cartridge(Canvas& c, const char* letter) {
  c.fill(8, 5, 23, 27, kDarkest);
  c.fill(10, 8, 21, 18, kLightest);
  c.fill(11, 23, 20, 27, kDark);
  c.text_centred(16, 10, letter, kDarkest);
}
void die(Canvas& c) {
  c.fill(7, 7, 24, 24, kDarkest);
  c.fill(9, 9, 22, 22, kLightest);
  for (const auto& [x, y] : {std::pair{12, 12}, std::pair{16, 16}, std::pair{20, 20}})
    c.disc(x, y, 1.6, kDarkest);
}
void crown(Canvas& c) {
  c.poly({{6, 24}, {6, 10}, {11, 17}, {16, 7}, {21, 17}, {26, 10}, {26, 24}}, kDarkest);
  c.fill(9, 20, 23, 21, kDark);
}
void snowflake(Canvas& c) {
  for (int arm = 0; arm < 3; ++arm) {
    // A sixth of a turn in radians. Each line runs through the centre to both sides, so three
    // lines make six arms; the first goes from (6, 16) to (26, 16).
    const double a = arm * 1.0472;
    c.line(16 - 10 * std::cos(a), 16 - 10 * std::sin(a), 16 + 10 * std::cos(a), 16 + 10 * std::sin(a),
           kDarkest, 2);
  }
  c.disc(16, 16, 2.5, kDark);
}
void bear(Canvas& c) {
  c.disc(9, 9, 4, kDarkest);
  c.disc(23, 9, 4, kDarkest);
  c.disc(16, 17, 10, kDarkest);
  c.disc(16, 20, 4, kDark);
  c.disc(12, 14, 1.5, kLightest);
  c.disc(20, 14, 1.5, kLightest);
}
void ear(Canvas& c) {
  c.ellipse(16, 16, 8, 11, kDarkest);
  c.ellipse(17, 15, 5, 7, kLightest);
  c.ellipse(16, 16, 2, 4, kDark);
}
void glasses(Canvas& c) {
  c.fill(4, 12, 14, 20, kDarkest);
  c.fill(18, 12, 28, 20, kDarkest);
  c.fill(13, 13, 19, 14, kDarkest);
  c.fill(6, 14, 9, 15, kLightest);
  c.fill(20, 14, 23, 15, kLightest);
}
void flashlight(Canvas& c) {
  c.fill(5, 13, 15, 19, kDarkest);
  c.poly({{15, 11}, {20, 8}, {20, 24}, {15, 21}}, kDarkest);
  c.triangle(21, 10, 28, 5, 28, 27, kDark);
  c.triangle(21, 22, 28, 5, 28, 27, kDark);
}
void deathcoin(Canvas& c) {
  c.disc(16, 16, 10, kDarkest);
  c.disc(16, 14, 5, kLightest);
  // The jaw starts at row 18, inside the disc above that reaches row 19, so the two merge into one
  // skull.
  c.fill(13, 18, 19, 21, kLightest);
  c.disc(14, 14, 1.3, kDarkest);
  c.disc(18, 14, 1.3, kDarkest);
}
void folder(Canvas& c) {
  c.fill(5, 8, 13, 11, kDarkest);
  c.fill(5, 10, 27, 25, kDarkest);
  c.fill(7, 13, 25, 23, kDark);
  c.text_centred(16, 14, "?", kLightest);
}

// One row of the icon table. A null picture stands for the wrapped gift, and tier is the number of
// pips drawn.
struct Icon {
  Pictogram picture;
  int tier;  // 0 for a family's first tier
};

// By upgrade ID (the gift stands at 18 and is painted apart).
const Icon kIcons[] = {
    {battery, 0},   {battery, 1},   {bolt, 1},       {handheld, 0},  {handheld, 1},  {handheld, 2},
    {price_tag, 0}, {price_tag, 1}, {door, 0},       {door, 1},      {door, 2},      {camera, 0},
    {camera, 1},    {fan, 0},       {fan, 1},        {flag, 0},      {flag, 1},      {clock, 1},
    {nullptr, 0},   {nullptr, 1},   {coin, 0},       {coin, 1},      {coin, 2},      {cupcake, 2},
    {debt, 0},      {debt, 1},      {debt, 2},
    {[](Canvas& c) { cartridge(c, "S"); }, 0}, {[](Canvas& c) { cartridge(c, "C"); }, 0},
    {[](Canvas& c) { cartridge(c, "P"); }, 0},
    {die, 0},       {crown, 1},     {snowflake, 0},  {snowflake, 1}, {bear, 0},      {bear, 1},
    {ear, 0},       {glasses, 1},   {flashlight, 0}, {flashlight, 1}, {deathcoin, 0}, {folder, 0},
};
// A row's position is its upgrade ID, so a row inserted midway shifts every later icon. This
// checks the count, not the order, and the same 42 bounds the lookup in icons().
static_assert(sizeof(kIcons) / sizeof(kIcons[0]) == 42, "an icon for every upgrade");

std::vector<Image> icons(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    // The range is tested before the table is indexed. A frame past the table leaves icon null and
    // gets a tile with its number instead.
    const Icon* icon = f >= 0 && f < 42 ? &kIcons[f] : nullptr;
    // Row 19 has no picture either, so it shows the same gift, with one pip for its tier.
    if (f == kGiftIcon || (icon && !icon->picture)) {
      gift(c, w, h);
    } else {
      c.fill(1, 1, w - 2, h - 2, kLight);
      c.outline(1, 1, w - 2, h - 2, kDarkest);
      if (icon) icon->picture(c);
      else c.text_centred(w / 2, h / 2 - 3, std::to_string(f), kDarkest);
    }
    // Pips are painted last so that no picture covers them, and step left from the corner. On a
    // 32-pixel-wide sprite the first spans columns 26 to 29 and the second 21 to 24, one clear
    // column apart. A null icon ends the loop before its tier is read.
    for (int t = 0; icon && t < icon->tier; ++t) c.fill(w - 6 - 5 * t, 2, w - 3 - 5 * t, 5, kDarkest);
  });
}

// Pairs each sprite's name with its maker. The static book is built on the first call and shared
// by later ones.
const ArtBook& makers() {
  static const ArtBook m = {{"sCustomNightFacesM", faces}, {"sShopItemSalvageIcons", icons}};
  return m;
}

}  // namespace

// Repeated calls return early, so the makers are handed over once per process.
void register_maze_overlay_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
