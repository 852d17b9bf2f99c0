// The touch buttons' pictures, one pad a frame, each with its symbol.
#include "foundation/art/touch_button_art.h"

#include <cmath>
#include <string>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kPad = hex(0x14181C), kRim = hex(0xD8DEE4), kSymbol = hex(0xFFFFFF), kAccent = hex(0xF0C020);

// A rounded pad filling the picture, with a light rim.
void pad(Canvas& c) {
  Pen pen{c.img};
  const double w = c.img.w, h = c.img.h, r = std::min(w, h) * 0.25;
  pen.box(0.5, 0.5, w - 0.5, h - 0.5, r, kRim);
  pen.box(2.5, 2.5, w - 2.5, h - 2.5, r - 2, kPad);
}

// A word centred on the pad, as large as fits.
void word(Canvas& c, const std::string& s) {
  const int scale = c.img.h >= 40 && s.size() <= 3 ? 2 : 1;
  c.text_centred(c.img.w / 2, c.img.h / 2 - 4 * scale, s, kSymbol, scale);
}

// An arrow pointing in a direction (degrees, 0 right, 90 up) on a square pad.
void arrow(Canvas& c, double angle) {
  const double cx = c.img.w / 2.0, cy = c.img.h / 2.0, r = c.img.w * 0.3;
  const double a = angle * rt::kPi / 180;
  auto at = [&](double da, double rr) {
    return std::array<double, 2>{cx + rr * std::cos(a + da), cy - rr * std::sin(a + da)};
  };
  auto tip = at(0, r), left = at(2.4, r), right = at(-2.4, r);
  c.triangle(tip[0], tip[1], left[0], left[1], right[0], right[1], kSymbol);
}

// A door: a frame with a leaf and a hazard stripe, an arrow showing its side.
void door(Canvas& c, bool left) {
  const int w = c.img.w;
  c.rect(w / 2 - 12, 12, w / 2 + 12, 44, kRim);
  c.rect(w / 2 - 10, 14, w / 2 + 10, 42, kPad);
  for (int y = 16; y <= 40; y += 6) c.rect(w / 2 - 8, y, w / 2 + 8, y + 2, kAccent);
  c.text_centred(left ? 8 : w - 8, 22, left ? "<" : ">", kSymbol);
}

// A fan: four blades round a hub.
void fan(Canvas& c) {
  const double cx = c.img.w / 2.0, cy = c.img.h / 2.0;
  for (int k = 0; k < 4; ++k) {
    const double a = (45 + 90 * k) * rt::kPi / 180;
    c.ellipse(cx + 10 * std::cos(a), cy - 10 * std::sin(a), 8, 8, kSymbol);
  }
  c.disc(cx, cy, 4, kAccent);
}

// A flashlight: a body and a widening beam.
void flashlight(Canvas& c) {
  const double cy = c.img.h / 2.0;
  c.rect(10, static_cast<int>(cy) - 4, 24, static_cast<int>(cy) + 4, kSymbol);
  c.triangle(24, cy - 6, 24, cy + 6, 30, cy, kSymbol);
  c.triangle(30, cy, 46, cy - 14, 46, cy + 14, kAccent, 0.8);
}

std::vector<Image> wide(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    pad(c);
    word(c, f == 0 ? "MASK" : "MONITOR");
  });
}

std::vector<Image> tools(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    pad(c);
    if (f == 0 || f == 1) door(c, f == 0);
    if (f == 2) fan(c);
    if (f == 3) flashlight(c);
  });
}

std::vector<Image> pause_pad(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    pad(c);
    const int w = c.img.w, h = c.img.h;
    c.rect(w / 2 - 8, h / 2 - 9, w / 2 - 3, h / 2 + 9, kSymbol);
    c.rect(w / 2 + 3, h / 2 - 9, w / 2 + 8, h / 2 + 9, kSymbol);
  });
}

std::vector<Image> arrows(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    pad(c);
    static const double kAngles[] = {90, 270, 180, 0};
    if (f < 4)
      arrow(c, kAngles[f]);
    else
      word(c, "OK");
  });
}

std::vector<Image> moves(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    pad(c);
    word(c, f == 0 ? "RUN" : "DUCK");
  });
}

// Never drawn: a see-through area.
std::vector<Image> half(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas&, int) {});
}

}  // namespace

void register_touch_button_art() {
  use_as_generated_art({{"sMobileButtonWide", wide},
                        {"sMobileButtonTools", tools},
                        {"sMobileButtonPause", pause_pad},
                        {"sMobileButtonArrows", arrows},
                        {"sMobileButtonMoves", moves},
                        {"sMobileButtonHalf", half}});
}

}  // namespace game
