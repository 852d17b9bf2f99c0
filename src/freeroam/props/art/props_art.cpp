// The props' pictures, in the four base colours (the location's palette recolours them). Each is laid out
// by the regions its prop's faces take: a chair's back, seat and legs in thirds from the top; a bed's
// headboard, covers and frame; the fronts of the fridge, oven, counter and cupboard; the television's
// see-through front with its two screen patches and its antenna; the dressers' drawers and ends; the
// boxes' sides and flaps; the frames' post and head strips with the corner and centre texels the stairs
// and the roof show; the control desk's front and panel; and the sofa's 20 x 16 tiles.
#include "freeroam/props/art/props_art.h"

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

constexpr int kL0 = base_shade::kLightest, kL1 = base_shade::kLight, kL2 = base_shade::kDark,
              kL3 = base_shade::kDarkest;

using Painter = void (*)(Canvas&, int w, int h, int frame);

ArtMaker painted(Painter p) {
  return [p](const rt::SpriteInfo& s) {
    return paint_frames(s, [&](Canvas& c, int f) { p(c, c.img.w, c.img.h, f); });
  };
}

// Wood grain running along x over a ground.
void grain(Canvas& c, int x0, int y0, int x1, int y1, int wood, int line, int seed) {
  c.fill(x0, y0, x1, y1, wood);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (hash01(x / 5, y, seed) < 0.12) c.put(x, y, line);
}

// A drawer front with a handle.
void drawer(Canvas& c, int x0, int y0, int x1, int y1, int face, int edge, int handle) {
  c.fill(x0, y0, x1, y1, face);
  c.outline(x0, y0, x1, y1, edge);
  const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  c.fill(cx - 2, cy, cx + 2, cy, handle);
}

// Chair: the back's slats (top third), the seat (middle third), the apron and legs (bottom third).
void chair(Canvas& c, int w, int h, int) {
  const int third = h / 3;
  c.clear(0, 0, w - 1, third - 1);
  c.fill(0, 0, w - 1, 3, kL2);
  for (int x = 2; x < w - 2; x += 7) c.fill(x, 4, x + 3, third - 1, kL2);
  c.fill(0, 0, 1, third - 1, kL3);
  c.fill(w - 2, 0, w - 1, third - 1, kL3);
  grain(c, 0, third, w - 1, 2 * third - 1, kL1, kL2, 3);
  c.outline(0, third, w - 1, 2 * third - 1, kL3);
  c.clear(0, 2 * third, w - 1, h - 1);
  c.fill(0, 2 * third, w - 1, 2 * third + 3, kL2);
  c.fill(0, 2 * third, 3, h - 1, kL3);
  c.fill(w - 4, 2 * third, w - 1, h - 1, kL3);
}

// Bed: the headboard (top fifth), the covers from the foot (0.2) to the head (0.8) with the pillow at the
// head, by the headboard, the frame (last fifth).
void bed(Canvas& c, int w, int h, int) {
  const int head = h / 5, foot = h - h / 5;
  grain(c, 0, 0, w - 1, head - 1, kL2, kL3, 5);
  c.fill(2, 2, w - 3, 3, kL3);
  c.fill(0, head, w - 1, foot - 1, kL1);
  const int pillow = foot - 2 - (foot - head) / 5;
  for (int y = head + 4; y < pillow - 2; y += 6) c.fill(0, y, w - 1, y, kL2);  // the blanket's folds
  c.fill(0, pillow - 2, w - 1, pillow - 1, kL0);                            // its turned-down edge
  c.fill(4, pillow, w - 5, foot - 3, kL0);                                  // the pillow
  c.outline(4, pillow, w - 5, foot - 3, kL2);
  c.fill(0, foot, w - 1, h - 1, kL2);
  c.fill(0, h - 2, w - 1, h - 1, kL3);
}

// Fridge: its body colour at the corner texel, the front with two doors and handles.
void fridge(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL0);
  c.outline(0, 0, w - 1, h - 1, kL2);
  c.fill(1, h / 3, w - 2, h / 3, kL2);
  c.fill(w - 7, 4, w - 5, h / 3 - 4, kL3);
  c.fill(w - 7, h / 3 + 4, w - 5, h / 3 + 16, kL3);
  c.fill(2, h - 4, w - 3, h - 2, kL1);
}

// Oven: body at the corner, the hob with four rings (0.1 to 0.5), the door with its window (0.5 to 1).
void oven(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  const int hob0 = h / 10, mid = h / 2;
  c.fill(0, hob0, w - 1, mid - 1, kL2);
  for (int k = 0; k < 4; ++k) c.ring(w * (k % 2 ? 0.72 : 0.28), hob0 + (mid - hob0) * (k < 2 ? 0.3 : 0.72), 5, 1.5, kL3);
  c.fill(0, mid, w - 1, mid + 4, kL2);
  for (int x = 6; x < w - 4; x += 10) c.disc(x + 2, mid + 2, 1.5, kL0);  // knobs
  c.outline(3, mid + 7, w - 4, h - 3, kL3);
  c.fill(8, mid + 11, w - 9, h - 9, kL3);
  c.fill(10, mid + 9, w - 11, mid + 9, kL0);  // the handle
}

// Television, 64 square: the casing's colour at the corner; the front (left 48 columns) with a
// see-through screen and a panel of knobs holding the two screen patches at column 40, rows 6 and 10;
// the antenna (right 16 columns) on a see-through ground.
void television(Canvas& c, int w, int h, int) {
  const int front = w * 3 / 4;
  c.fill(0, 0, front - 1, h - 1, kL2);
  c.outline(0, 0, front - 1, h - 1, kL3);
  c.clear(4, 6, 33, h - 8);  // the screen shows through
  c.outline(3, 5, 34, h - 7, kL3);
  c.fill(37, 4, front - 3, h - 5, kL3);  // the knob panel
  c.fill(40, 6, 41, 7, kL0);             // the screen's first patch
  c.fill(40, 10, 41, 11, kL1);           // and its second
  c.disc(43.5, 22, 2.5, kL1);
  c.disc(43.5, 34, 2.5, kL1);
  c.clear(front, 0, w - 1, h - 1);
  c.line(front + 2, 2, front + 7.5, h - 4, kL3, 1.5);
  c.line(w - 3, 2, front + 8.5, h - 4, kL3, 1.5);
  c.fill(front + 4, h - 6, w - 5, h - 1, kL2);
}

// Kitchen counter: the worktop at the corner texel, the doors below it once across.
void counter(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.fill(0, 0, w - 1, 4, kL0);
  c.fill(0, 5, w - 1, 5, kL3);
  drawer(c, 2, 8, w / 2 - 1, h - 5, kL1, kL3, kL3);
  drawer(c, w / 2 + 1, 8, w - 3, h - 5, kL1, kL3, kL3);
  c.fill(0, h - 3, w - 1, h - 1, kL3);
}

// Kitchen cupboard: two doors with their handles at the bottom.
void cupboard(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.outline(0, 0, w - 1, h - 1, kL3);
  c.outline(2, 2, w / 2 - 1, h - 3, kL2);
  c.outline(w / 2 + 1, 2, w - 3, h - 3, kL2);
  c.fill(w / 2 - 4, h - 8, w / 2 - 3, h - 5, kL3);
  c.fill(w / 2 + 3, h - 8, w / 2 + 4, h - 5, kL3);
}

// Dresser of its size: drawers over the long face (the left part, to w) and a plain end (the rest).
void dresser(Canvas& c, int w, int h, int) {
  const int split = w == 32 ? 16 : w * 2 / 3;
  grain(c, 0, 0, w - 1, h - 1, kL2, kL3, 9);
  const int rows = h / 16;
  for (int r = 0; r < rows; ++r) drawer(c, 2, r * 16 + 2, split - 3, r * 16 + 13, kL1, kL3, kL3);
  c.fill(split, 0, split, h - 1, kL3);
  c.outline(split + 2, 2, w - 3, h - 3, kL3);
}

// The boxes: the lower half of the picture is what the flaps show, the whole its sides.
void parts_box(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.outline(0, 0, w - 1, h - 1, kL2);
  c.fill(0, h / 2 - 1, w - 1, h / 2, kL2);  // the flaps' fold
  c.fill(w / 2 - 3, 0, w / 2 + 2, h / 2 - 2, kL0);  // the tape
  c.text_centred(w / 2, h / 2 + 4, "PARTS", kL3);
}
void puppet_box(Canvas& c, int w, int h, int) {
  grain(c, 0, 0, w - 1, h - 1, kL2, kL3, 13);
  for (int y = 0; y < h; y += 12) c.fill(0, y, w - 1, y + 1, kL3);  // slats
  c.line(0, 0, w - 1, h - 1, kL1, 2);
  c.line(w - 1, 0, 0, h - 1, kL1, 2);
}

// Frames, stairs and roof, 64 square: dark wood at both corners (a face at (1, 1) repeats onto (0, 0)),
// the light centre, the post strip across the bottom quarter and the head strip down the right quarter.
void doorway(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  const int q = h * 3 / 4, r = w * 3 / 4;
  // The post strip: u across the post, v up it.
  c.fill(0, q, w - 1, h - 1, kL2);
  for (int x = 0; x < w; x += 8) c.fill(x, q, x, h - 1, kL3);
  // The head strip: u along the head, v across it.
  c.fill(r, 0, w - 1, h - 1, kL2);
  for (int y = 4; y < h; y += 8) c.fill(r, y, w - 1, y, kL3);
  c.put(0, 0, kL2);
  c.put(w - 1, h - 1, kL2);
  c.fill(w / 2 - 1, h / 2 - 1, w / 2 + 1, h / 2 + 1, kL1);
}

// Control desk, 96 by 40: the dark corner texel, the panel of buttons and levers (v 0 to 0.6), the front
// with its lamps (0.6 to 1).
void controls(Canvas& c, int w, int h, int) {
  const int panel = h * 3 / 5;
  c.fill(0, 0, w - 1, h - 1, kL3);
  c.fill(1, 1, w - 2, panel - 1, kL2);
  for (int k = 0; k < 8; ++k) c.disc(8 + k * 11.5, 7, 3, k % 2 ? kL0 : kL1);
  for (int k = 0; k < 5; ++k) {
    c.fill(12 + k * 17, 13, 14 + k * 17, panel - 3, kL3);
    c.fill(10 + k * 17, 13 + (k * 3) % 8, 16 + k * 17, 15 + (k * 3) % 8, kL0);
  }
  c.fill(0, panel, w - 1, h - 1, kL2);
  for (int x = 6; x < w - 4; x += 12) c.fill(x, panel + 4, x + 5, panel + 7, kL1);
  c.outline(0, panel, w - 1, h - 1, kL3);
}

// Sofa, 20 x 16 tiles of 8 pixels: the front view (columns 0 to 14, rows 0 to 7: the backrest above row
// 4, the seat's front below, the arms at both ends), the back view (rows 7 to 14), the arms' sides
// (columns 14 to 20, rows 2 to 7), their tops (14 to 15, 7 to 13), the backrest's ends (14 to 16, 0 to 2),
// the backrest's top tile (0, 0).
void sofa(Canvas& c, int w, int h, int) {
  const int t = w / 20;
  auto tiles = [&](int c0, int r0, int c1, int r1, int colour) {
    c.fill(c0 * t, r0 * t, c1 * t - 1, r1 * t - 1, colour);
  };
  c.clear(0, 0, w - 1, h - 1);
  // The front view.
  tiles(0, 0, 14, 7, kL1);
  tiles(1, 0, 13, 4, kL1);
  for (int k = 1; k < 4; ++k) c.fill((1 + 4 * k) * t, 0, (1 + 4 * k) * t, 4 * t - 1, kL2);  // cushion seams
  tiles(1, 4, 13, 7, kL2);
  c.fill(t, 4 * t, 13 * t - 1, 4 * t + 1, kL0);  // the seat's edge
  tiles(0, 2, 1, 7, kL2);
  tiles(13, 2, 14, 7, kL2);
  c.fill(0, 7 * t - 2, 14 * t - 1, 7 * t - 1, kL3);  // the feet's shadow
  // The back view.
  tiles(0, 7, 14, 14, kL2);
  for (int y = 8 * t; y < 14 * t; y += 6) c.fill(t, y, 13 * t - 1, y, kL3);
  // The arms' sides, tops and the backrest's ends.
  tiles(14, 2, 20, 7, kL2);
  c.fill(14 * t, 2 * t, 20 * t - 1, 2 * t + 2, kL1);
  tiles(14, 7, 15, 13, kL1);
  tiles(14, 0, 16, 2, kL1);
  c.fill(0, 0, t - 1, t - 1, kL1);
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sMazeTex_Chair", painted(chair)},
      {"sMazeTex_Bed", painted(bed)},
      {"sMazeTex_BedThin", painted(bed)},
      {"sMazeTex_Fridge", painted(fridge)},
      {"sMazeTex_Oven", painted(oven)},
      {"sMazeTex_TavikTV", painted(television)},
      {"sMazeTex_KitchenCounter", painted(counter)},
      {"sMazeTex_KitchenCupboard", painted(cupboard)},
      {"sMazeTex_Dresser0", painted(dresser)},
      {"sMazeTex_Dresser1", painted(dresser)},
      {"sMazeTex_Dresser2", painted(dresser)},
      {"sMazeTex_Dresser3", painted(dresser)},
      {"sMazeTex_PartsBox", painted(parts_box)},
      {"sMazeTex_PuppetBox", painted(puppet_box)},
      {"sMazeTex_Doorway", painted(doorway)},
      {"sMazeTex_CircusControls", painted(controls)},
      {"sMazeTex_Sofa", painted(sofa)},
  };
  return m;
}

}  // namespace

void register_props_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
