// The circus rental works' pictures, in the four base colours (the location's palette recolours them),
// see-through around the cut-outs.
#include "freeroam/maze/art/circus_art.h"

#include "freeroam/art/location_painter.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace location_art;

// ---- Hung on the walls and ceilings ----

// A pipe run across the picture with collars every 32 units; frame 1 adds a valve wheel and a drop.
void piping(Canvas& c, int w, int h, int f) {
  c.clear(0, 0, w - 1, h - 1);
  const int top = h / 4, bottom = h - h / 4;
  c.fill(0, top, w - 1, bottom, kL2);
  c.fill(0, top, w - 1, top + 1, kL1);  // the lit upper edge
  for (int x = 8; x < w; x += 32) c.fill(x, top - 2, x + 3, bottom + 2, kL3);
  if (f == 1) {
    c.fill(w / 2 - 3, bottom, w / 2 + 3, h - 1, kL2);
    c.disc(w / 2.0, h / 2.0, h / 3.0, kL3);
    c.disc(w / 2.0, h / 2.0, h / 3.0 - 2, kL1);
  }
}

// A security camera on its arm, lens toward the room.
void camera(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(w - 6, 0, w - 3, h / 2, kL3);                 // the arm
  c.fill(2, h / 4, w - 6, h / 2 + 4, kL1);             // the body
  c.outline(2, h / 4, w - 6, h / 2 + 4, kL3);
  c.disc(6, h / 2.0 - 2, 3, kL3);                      // the lens
  c.put(w - 9, h / 4 + 2, kL2);                        // the lamp
}

// Three gas canisters side by side, the middle one tallest.
void gas_canisters(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  const int cw = w / 3;
  for (int k = 0; k < 3; ++k) {
    const int x0 = k * cw + 1, x1 = (k + 1) * cw - 2, top = k == 1 ? 6 : 14;
    c.fill(x0, top, x1, h - 1, k == 1 ? kL1 : kL2);
    c.outline(x0, top, x1, h - 1, kL3);
    c.fill((x0 + x1) / 2 - 2, top - 5, (x0 + x1) / 2 + 2, top, kL3);  // the valve
    c.fill(x0 + 1, top + 8, x1 - 1, top + 11, kL0);                      // the label band
  }
}

// A ring stage's edge seen from the side: a low drum with stars along it.
void stage_ring(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(0, h / 3, w - 1, h - 1, kL2);
  c.fill(0, h / 3, w - 1, h / 3 + 3, kL0);
  for (int x = 8; x < w; x += 16) c.triangle(x, h / 2.0, x - 5, h - 6.0, x + 5, h - 6.0, kL1);
}

// A giant ice-cream scooper, its bowl up.
void scooper(Canvas& c, int w, int h, int) {
  c.clear(0, 0, w - 1, h - 1);
  c.fill(w / 2 - 2, h / 3, w / 2 + 2, h - 1, kL3);  // the handle
  c.ellipse(w / 2.0, h / 4.0, w / 2.0 - 2, h / 4.0 - 1, kL2);
  c.ellipse(w / 2.0, h / 4.0 - 1, w / 2.0 - 5, h / 4.0 - 4, kL0);  // a scoop in it
}

// The control module's panels: a window with an animatronic's head in each frame, each head its own.
void module_animatronics(Canvas& c, int w, int h, int f) {
  c.fill(0, 0, w - 1, h - 1, kL3);
  c.fill(3, 3, w - 4, h - 4, kL2);
  const double cx = w / 2.0, cy = h / 2.0 + 2;
  c.disc(cx, cy, w / 4.0, kL1);
  switch (f % 4) {
    case 0:  // round ears
      c.disc(cx - w / 4.0, cy - h / 4.0, 4, kL1), c.disc(cx + w / 4.0, cy - h / 4.0, 4, kL1);
      break;
    case 1:  // long ears
      c.fill(static_cast<int>(cx) - 8, 4, static_cast<int>(cx) - 4, static_cast<int>(cy) - 6, kL1);
      c.fill(static_cast<int>(cx) + 4, 4, static_cast<int>(cx) + 8, static_cast<int>(cy) - 6, kL1);
      break;
    case 2:  // a beak
      c.triangle(cx - 5, cy + 2, cx + 5, cy + 2, cx, cy + 10, kL0);
      break;
    default:  // a jester's points
      c.triangle(cx - 10, cy - 6, cx - 2, cy - 6, cx - 12, 4, kL0);
      c.triangle(cx + 2, cy - 6, cx + 10, cy - 6, cx + 12, 4, kL0);
      break;
  }
  c.disc(cx - 4, cy - 2, 2, kL3), c.disc(cx + 4, cy - 2, 2, kL3);  // the eyes
}

// ---- Wall textures ----

// The scooping room's wall: cone-coloured wainscot below, stripes of sorbet above.
void scooping_wall(Canvas& c, int w, int h, int) {
  for (int x = 0; x < w; x += 8) c.fill(x, 0, x + 7, h - 1, (x / 8) % 2 ? kL0 : kL1);
  c.fill(0, h * 2 / 3, w - 1, h - 1, kL2);
  for (int x = 0; x < w; x += 8) c.line(x, h * 2 / 3.0, x + 8, h - 1.0, kL3);
  c.fill(0, h * 2 / 3 - 2, w - 1, h * 2 / 3, kL3);
}

// The circus gallery's three panels: a tent's bunting and a painted ring, the left and right panels its
// ends (the bunting rising toward the middle).
void gallery(Canvas& c, int w, int h, int side) {
  c.fill(0, 0, w - 1, h - 1, kL1);
  for (int x = 0; x < w; x += 16) c.fill(x, 0, x + 7, h / 2, kL0);  // the tent's stripes
  const int rise = side == 0 ? 0 : 12;
  for (int x = 0; x + 8 <= w; x += 8) {
    const double lift = side < 0 ? rise * x / double(w) : side > 0 ? rise * (w - x) / double(w) : 0;
    c.triangle(x, 6 + lift, x + 8, 6 + lift, x + 4, 16 + lift, (x / 8) % 2 ? kL2 : kL3);
  }
  c.fill(0, h - 16, w - 1, h - 1, kL3);  // the skirting
  if (side == 0) {
    c.ellipse(w / 2.0, h * 0.62, w / 3.0, h / 6.0, kL3);
    c.ellipse(w / 2.0, h * 0.62, w / 3.0 - 4, h / 6.0 - 4, kL2);
  }
}
void gallery_l(Canvas& c, int w, int h, int) {
  gallery(c, w, h, -1);
}
void gallery_c(Canvas& c, int w, int h, int) {
  gallery(c, w, h, 0);
}
void gallery_r(Canvas& c, int w, int h, int) {
  gallery(c, w, h, 1);
}

}  // namespace

void register_circus_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art({
      {"sMazeDecor_Piping", painted(piping)},
      {"sMazeDecor_Camera", painted(camera)},
      {"sMazeDecor_GasCanisters", painted(gas_canisters)},
      {"sMazeDecor_StageRing", painted(stage_ring)},
      {"sMazeDecor_Scooper", painted(scooper)},
      {"sMazeDecor_ControlModuleAnimatronics", painted(module_animatronics)},
      {"sMazeTex_ScoopingRoomWall", painted(scooping_wall)},
      {"sMazeTex_CircusGalleryL", painted(gallery_l)},
      {"sMazeTex_CircusGalleryC", painted(gallery_c)},
      {"sMazeTex_CircusGalleryR", painted(gallery_r)},
  });
}

}  // namespace game
