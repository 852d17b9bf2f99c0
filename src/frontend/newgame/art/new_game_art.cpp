// The taxi and the guards' silhouettes, painted with the raster kit.
#include "frontend/newgame/art/new_game_art.h"

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// A yellow cab from its side, facing left (the way it drives in): the body with a chequered band, two
// windows, the lit roof sign, a headlight and two wheels, over a transparent background.
std::vector<rt::gfx::Image> taxi(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Pen pen{img};
  Canvas c{img};
  const double w = img.w, h = img.h;
  const double body_top = h * 0.45, sill = h * 0.8, roof = h * 0.22;
  const int yellow = hex(0xF0C020), dark = hex(0x201C18);
  // The cabin and the body.
  pen.poly({{w * 0.24, body_top}, {w * 0.34, roof}, {w * 0.72, roof}, {w * 0.84, body_top}}, yellow);
  pen.box(w * 0.03, body_top, w * 0.97, sill, 8, yellow);
  pen.box(w * 0.03, sill - 6, w * 0.97, sill, 3, hex(0x9A7A10));
  // The windows, split by the door pillar.
  pen.poly({{w * 0.28, body_top - 2}, {w * 0.36, roof + 5}, {w * 0.52, roof + 5}, {w * 0.52, body_top - 2}},
           hex(0x304058));
  pen.poly({{w * 0.55, body_top - 2}, {w * 0.55, roof + 5}, {w * 0.70, roof + 5}, {w * 0.79, body_top - 2}},
           hex(0x304058));
  // The chequered band along the doors.
  const int band = static_cast<int>(body_top + (sill - body_top) * 0.35);
  for (int i = 0; i * 8 < static_cast<int>(w * 0.86); ++i) {
    const int x0 = static_cast<int>(w * 0.07) + i * 8;
    c.fill(x0, band, x0 + 7, band + 3, i % 2 ? dark : hex(0xFFFFFF));
    c.fill(x0, band + 4, x0 + 7, band + 7, i % 2 ? hex(0xFFFFFF) : dark);
  }
  // The roof sign, the headlight at the front (left) and the tail light.
  pen.box(w * 0.45, roof - 12, w * 0.61, roof, 3, hex(0xFFF4C0));
  pen.text_centred(w * 0.53, roof - 10, "TAXI", dark);
  pen.ellipse(w * 0.05, body_top + 8, 4, 5, hex(0xFFFFD8));
  pen.box(w * 0.95, body_top + 4, w * 0.97, body_top + 12, 1, hex(0xD02020));
  // The wheels with their hubs.
  for (double cx : {w * 0.2, w * 0.8}) {
    pen.disc(cx, sill, h * 0.16, dark);
    pen.disc(cx, sill, h * 0.07, hex(0xA0A0A8));
  }
  return {img};
}

// Each built-in guard as a dark standing figure with a cap, rimmed in the guard's colour so that it
// reads against the night, with the guard's initial on the chest; frame n is guard n.
std::vector<rt::gfx::Image> guard_silhouettes(const rt::SpriteInfo& info) {
  struct Guard {
    int colour;
    const char* initial;
  };
  const Guard guards[] = {
      {hex(0x4878D0), "J"}, {hex(0xC84848), "T"}, {hex(0x48A860), "O"}, {hex(0xD0B040), "K"}};
  return paint_frames(info, [&](Canvas& c, int frame) {
    const Guard& g = guards[frame % 4];
    Pen pen{c.img};
    const double w = c.img.w, h = c.img.h, cx = w / 2;
    auto figure = [&](double grow, int colour) {
      pen.disc(cx, h * 0.13, h * 0.075 + grow, colour);                                        // head
      pen.box(cx - w * 0.3 - grow, h * 0.06 - grow, cx + w * 0.3 + grow, h * 0.1, 3, colour);  // cap
      pen.box(cx - w * 0.3 - grow, h * 0.22 - grow, cx + w * 0.3 + grow, h * 0.6, 6, colour);  // body
      pen.rod(cx - w * 0.3, h * 0.26, cx - w * 0.38, h * 0.56, w * 0.12 + 2 * grow, colour);   // arms
      pen.rod(cx + w * 0.3, h * 0.26, cx + w * 0.38, h * 0.56, w * 0.12 + 2 * grow, colour);
      pen.rod(cx - w * 0.13, h * 0.58, cx - w * 0.14, h * 0.96, w * 0.17 + 2 * grow, colour);  // legs
      pen.rod(cx + w * 0.13, h * 0.58, cx + w * 0.14, h * 0.96, w * 0.17 + 2 * grow, colour);
    };
    figure(2, g.colour);
    figure(0, hex(0x101018));
    pen.box(cx - w * 0.3, h * 0.06, cx + w * 0.3, h * 0.1, 3, g.colour);
    pen.text_centred(cx, h * 0.32, g.initial, g.colour, 2);
  });
}

}  // namespace

void register_new_game_art() {
  use_as_generated_art({{"sTitleTex_Taxi", taxi}, {"sTitleTex_GuardSilhouettes", guard_silhouettes}});
}

}  // namespace game
