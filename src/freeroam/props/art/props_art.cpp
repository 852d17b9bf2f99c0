// The props' pictures, in the four base colours (the location's palette recolours them). Each is laid out
// by the regions its prop's faces take: a chair's back, seat and legs in thirds from the top; a bed's
// headboard, covers and frame; the fronts of the fridge, oven, counter and cupboard; the television's
// see-through front with its two screen patches and its antenna; the dressers' drawers and ends; the
// boxes' sides and flaps; the frames' post and head strips with the corner and centre texels the stairs
// and the roof show; the control desk's front and panel; the sofa's 20 x 16 tiles; the arcade cabinets'
// atlases and screen frames; the gift box from the side and from above; the speaker, the monitors' screens
// and the black casing; the carousel's rim and horses; the control module, its hall's wall and its fan;
// the elevator's wall and top ring.
#include "freeroam/props/art/props_art.h"

#include <cmath>

#include "freeroam/art/location_painter.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace location_art;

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

// Arcade cabinet atlas, 64 x 96: each variant its own body shade and marquee pattern. The side's profile
// (columns 0 to 32, rows 0 to 80) in the body colour with a stripe; the marquee (32 to 64, 0 to 12) lit;
// the bezel (12 to 48) dark round the screen's window; the lower front (48 to 80) with its coin door; the
// ledge (80 to 92) with its stick and buttons; the marquee's underside (0 to 32, 80 to 92); the back.
void cabinet(Canvas& c, int variant) {
  const int body = variant % 2 ? kL2 : kL1, trim = variant % 2 ? kL1 : kL2;
  c.fill(0, 0, 63, 95, body);
  // The side: a stripe along the profile, darker towards the floor.
  for (int k = 0; k < 3; ++k) c.fill(2 + 4 * k, 0, 3 + 4 * k, 79, trim);
  c.fill(0, 72, 31, 79, kL3);
  // The marquee, lit, with the variant's pattern.
  c.fill(32, 0, 63, 11, kL0);
  for (int x = 34 + variant * 2; x < 62; x += 6) c.fill(x, 3, x + 2, 8, variant < 2 ? kL2 : kL3);
  c.outline(32, 0, 63, 11, kL3);
  // The bezel: dark round the clear window the screen shows through.
  c.fill(32, 12, 63, 47, kL3);
  c.outline(35, 15, 60, 44, trim);
  c.clear(36, 16, 59, 43);
  // The lower front: the coin door and the kick plate.
  c.fill(32, 48, 63, 79, body);
  c.outline(42, 54, 53, 66, kL3);
  c.fill(46, 57, 49, 58, kL0);
  c.fill(46, 61, 49, 62, kL0);
  c.fill(32, 74, 63, 79, kL3);
  // The ledge: the stick and two buttons.
  c.fill(32, 80, 63, 91, trim);
  c.disc(40, 86, 2.5, kL3);
  c.disc(52, 86, 2, kL0);
  c.disc(58, 86, 2, kL0);
  // The marquee's underside, the back's strip, the body colour at the top-left texel.
  c.fill(0, 80, 31, 91, kL3);
  c.fill(0, 92, 3, 95, trim);
  c.put(0, 0, body);
}
void cabinet_tobbin(Canvas& c, int, int, int) { cabinet(c, 0); }
void cabinet_zibbet(Canvas& c, int, int, int) { cabinet(c, 1); }
void cabinet_vimsy(Canvas& c, int, int, int) { cabinet(c, 2); }
void cabinet_skarvo(Canvas& c, int, int, int) { cabinet(c, 3); }

// The cabinet's screen: frame 0 dark with a faint reflection; frames 1 and 2 a lit maze with the player's
// dot and a chaser, a step apart.
void arcade_screen(Canvas& c, int w, int h, int frame) {
  c.fill(0, 0, w - 1, h - 1, kL3);
  if (frame == 0) {
    c.line(4, h - 8, 10, h - 14, kL2);
    return;
  }
  c.outline(2, 2, w - 3, h - 3, kL1);
  for (int k = 0; k < 3; ++k) c.fill(6 + 8 * k, 6, 7 + 8 * k, h - 12, kL2);
  const int step = frame == 1 ? 0 : 4;
  c.disc(8 + step, h - 7, 2, kL0);
  c.disc(24 - step, 8, 2, kL1);
  for (int x = 12; x < w - 4; x += 4) c.put(x, h - 7, kL0);
}

// Gift box: frame 0 from the side (the bow's loops in the top quarter, the lid in the second, the body
// with its ribbon in the lower half), frame 1 from above (the ribbon's cross and the bow's knot).
void gift_box(Canvas& c, int w, int h, int frame) {
  if (frame == 0) {
    c.clear(0, 0, w - 1, h / 4 - 1);
    c.disc(w / 2 - 5, h / 8 + 1, 3.5, kL0);
    c.disc(w / 2 + 4, h / 8 + 1, 3.5, kL0);
    c.fill(w / 2 - 1, h / 8 - 1, w / 2, h / 4 - 1, kL1);
    c.fill(0, h / 4, w - 1, h / 2 - 1, kL1);
    c.fill(0, h / 2, w - 1, h - 1, kL2);
    c.fill(w / 2 - 2, h / 4, w / 2 + 1, h - 1, kL0);
    c.fill(0, h / 2 - 1, w - 1, h / 2 - 1, kL3);
    return;
  }
  c.fill(0, 0, w - 1, h - 1, kL1);
  c.outline(0, 0, w - 1, h - 1, kL2);
  c.fill(w / 2 - 2, 0, w / 2 + 1, h - 1, kL0);
  c.fill(0, h / 2 - 2, w - 1, h / 2 + 1, kL0);
  c.disc(w / 2 - 0.5, h / 2 - 0.5, 4, kL2);
}

// Speaker: a cabinet with its cone and tweeter.
void speaker(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL3);
  c.outline(0, 0, w - 1, h - 1, kL2);
  c.disc(w / 2 - 0.5, h * 0.6, w * 0.32, kL2);
  c.ring(w / 2 - 0.5, h * 0.6, w * 0.32, 1.5, kL1);
  c.disc(w / 2 - 0.5, h * 0.6, 2.5, kL0);
  c.disc(w / 2 - 0.5, h * 0.18, 2.5, kL1);
}

// A monitor's screen in its casing: the picture of a camera's view, a lit corridor.
void monitor(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL2);
  const int m = w / 8;
  c.fill(m, m, w - 1 - m, h - 1 - 2 * m, kL1);
  c.line(m, m, w / 2 - 2, h / 2 - 2, kL0);
  c.line(w - 1 - m, m, w / 2 + 1, h / 2 - 2, kL0);
  c.fill(w / 2 - 2, h / 2 - 2, w / 2 + 1, h - 1 - 2 * m, kL3);
  c.fill(w - 2 * m - 1, h - m - 1, w - m - 1, h - m, kL0);  // the power lamp
}

// The small monitor's casing: plain black.
void black(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL3);
}

// Carousel rim, 64 x 80: the upper band (rows 0 to 15, its top row the platform's and the canopy's
// colour) holding the roof's two stripes (rows 2 to 3 and 4 to 5); the valance's scallops (16 to 39); the
// canopy's rim (40 to 47); the platform's side with its lamps (48 to 79).
void carousel_rim(Canvas& c, int w, int, int) {
  c.fill(0, 0, w - 1, 15, kL1);
  c.fill(0, 2, w - 1, 3, kL0);
  c.fill(0, 4, w - 1, 5, kL2);
  c.clear(0, 16, w - 1, 39);
  c.fill(0, 16, w - 1, 27, kL0);
  for (int x = 0; x < w; x += 16) c.disc(x + 7.5, 28, 8, x % 32 ? kL2 : kL0);
  c.fill(0, 40, w - 1, 47, kL2);
  c.fill(0, 48, w - 1, 79, kL1);
  for (int x = 4; x < w; x += 12) c.disc(x + 1.5, 56, 2, kL0);
  c.fill(0, 76, w - 1, 79, kL3);
}

// A carousel horse on its pole, 24 x 80, each frame its own saddle shade; clear round it.
void carousel_horse(Canvas& c, int w, int h, int frame) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(w / 2 - 1, 0, w / 2, h - 1, kL2);  // the pole
  const int body = frame % 2 ? kL1 : kL0;
  c.fill(3, 30, w - 4, 44, body);              // the body
  c.fill(w - 7, 20, w - 3, 32, body);          // the neck
  c.fill(w - 8, 16, w - 1, 22, body);          // the head
  c.fill(w - 9, 17, w - 8, 28, kL3);           // the mane
  for (int leg : {4, 8, w - 9, w - 5}) c.fill(leg, 44, leg + 1, 58, body);
  c.fill(0, 30, 3, 36, kL3);                   // the tail
  c.fill(8, 28, 14, 31, frame < 2 ? kL2 : kL3);  // the saddle
}

// Control module, 128 x 80 in tiles of 16: the sides and slopes (the left half) in riveted plates; the
// front (the right half, rows 16 to 79) a panel of dials round the fan's round opening, clear.
void control_module(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL2);
  for (int y = 0; y < h; y += 16)
    for (int x = 0; x < w / 2; x += 16) {
      c.outline(x, y, x + 15, y + 15, kL3);
      c.put(x + 2, y + 2, kL1);
      c.put(x + 13, y + 13, kL1);
    }
  c.fill(w / 2, 16, w - 1, h - 1, kL1);
  c.outline(w / 2, 16, w - 1, h - 1, kL3);
  // The opening round the fan: the hub at height 72 is row 16 + (128 - 72) * 64 / 128.
  const double cx = w * 0.75 - 0.5, cy = 16 + 28;
  for (int y = 16; y < h; ++y)
    for (int x = w / 2; x < w; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < 17 * 17) c.clear(x, y, x, y);
  c.ring(cx, cy, 17.5, 1.5, kL3);
  for (int k = 0; k < 4; ++k) c.disc(w / 2 + 8 + 16 * k, 22, 3, k % 2 ? kL0 : kL3);
  c.fill(w / 2 + 4, h - 10, w - 5, h - 6, kL3);
}

// The module's hall wall, 64 square in tiles of 16: vented panels.
void vent_wall(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, kL2);
  for (int y = 0; y < h; y += 16)
    for (int x = 0; x < w; x += 16) {
      c.outline(x, y, x + 15, y + 15, kL3);
      for (int k = 4; k < 13; k += 3) c.fill(x + 3, y + k, x + 12, y + k, kL3);
    }
}

// The big fan, 64 square: four blades round the hub, clear between them.
void big_fan(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  const double cx = w / 2 - 0.5, cy = h / 2 - 0.5;
  for (int k = 0; k < 4; ++k) {
    const double a = k * 1.5707963267948966;
    c.line(cx, cy, cx + 26 * std::cos(a), cy + 26 * std::sin(a), k % 2 ? kL1 : kL0, 9);
  }
  c.disc(cx, cy, 6, kL3);
}

// The elevator, 128 x 64: the top ring's tile (columns 0 to 7, rows 0 to 15) a dark rim; the wall below
// (rows 16 to 63) riveted steel panels, a sixteenth (8 columns) a side, with a call panel on one and the
// doorway, clear, on the side about u 0 (the entrance of an elevator at angle 0).
void elevator(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h / 4 - 1, kL3);
  c.fill(0, 0, 7, h / 4 - 1, kL2);
  c.fill(0, h / 4 - 2, 7, h / 4 - 1, kL3);
  c.fill(0, h / 4, w - 1, h - 1, kL1);
  for (int x = 0; x < w; x += 8) {
    c.fill(x, h / 4, x, h - 1, kL2);
    c.put(x + 2, h / 4 + 3, kL3);
    c.put(x + 2, h - 4, kL3);
  }
  c.fill(0, h - 6, w - 1, h - 1, kL2);
  c.fill(w / 2 + 2, h / 2, w / 2 + 5, h / 2 + 8, kL3);
  c.put(w / 2 + 3, h / 2 + 2, kL0);
  c.clear(0, h / 4 + 6, 3, h - 1);
  c.clear(w - 4, h / 4 + 6, w - 1, h - 1);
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
      {"sMazeTex_ArcadeCabinet_Tobbin", painted(cabinet_tobbin)},
      {"sMazeTex_ArcadeCabinet_Zibbet", painted(cabinet_zibbet)},
      {"sMazeTex_ArcadeCabinet_Vimsy", painted(cabinet_vimsy)},
      {"sMazeTex_ArcadeCabinet_Skarvo", painted(cabinet_skarvo)},
      {"sMazeTex_ArcadeScreen", painted(arcade_screen)},
      {"sMazeTex_GiftBox", painted(gift_box)},
      {"sMazeTex_Speaker", painted(speaker)},
      {"sMazeTex_MonitorTiny", painted(monitor)},
      {"sMazeTex_Monitor", painted(monitor)},
      {"sMazeTex_BlackTiny", painted(black)},
      {"sMazeTex_CarouselRim", painted(carousel_rim)},
      {"sMazeTex_CarouselHorse", painted(carousel_horse)},
      {"sMazeTex_ControlModule", painted(control_module)},
      {"sMazeTex_QarnVentWall", painted(vent_wall)},
      {"sMazeTex_BigFan", painted(big_fan)},
      {"sMazeTex_Elevator", painted(elevator)},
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
