// Placeholder pictures of the ultimate route's ending, plain enough to follow the scenes: the story
// figure, a slim girl in a pale coat whose three pictures differ by her face (calm, downcast, smiling)
// and whose hair sways over three frames; the guards in their own colours before a night sky whose stars
// twinkle, each guard listening and then talking; the argument's street at night, layer by layer from the
// sky to the alley floor, the hooded man in his dark cloak and the white rabbit in his suit, four poses
// each; the morning sky's rooftop, railing, clouds and birds; and the curtain's scalloped black edge.
#include "run/endings/art/ultimate_ending_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "runtime/gfx/canvas.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

constexpr std::array<int, 4> kGuardColours = {0xD07848, 0x4848C8, 0x60A848, 0x40B0D0};
const std::array<const char*, 4> kGuardNames = {"JORVEL", "TAVIK", "ODALIE", "KASIMO"};

constexpr int kNight = 0x101830, kDusk = 0x402850, kBrick = 0x301c24, kWindow = 0xF0C860;
constexpr int kCoat = 0xE8E0D0, kHair = 0x603828, kSkin = 0xF0C8A8, kInk = 0x181010;

// The story figure: picture n (frames 3n to 3n + 2), her feet at y 240 on x 320.
void story_figure(Canvas& c, int frame) {
  const int face = frame / 3, step = frame % 3;
  const double sway = (step - 1) * 3.0;
  Pen p{c.img};
  p.ellipse(320 + sway, 80, 46, 56, hex(kHair));  // hair behind
  p.poly({{270, 238}, {370, 238}, {350, 120}, {290, 120}}, hex(kCoat));
  p.rod(300, 238, 300, 250, 10, hex(kInk));
  p.rod(340, 238, 340, 250, 10, hex(kInk));
  p.disc(320, 78, 36, hex(kSkin));
  p.ellipse(320 + sway, 48, 40, 18, hex(kHair));  // fringe
  for (double side : {-1.0, 1.0}) {
    if (face == 1) {
      p.rod(320 + side * 14 - 6, 84, 320 + side * 14 + 6, 86, 3, hex(kInk));  // eyes cast down
    } else {
      p.disc(320 + side * 14, 80, 4, hex(kInk));
    }
  }
  if (face == 2)
    p.ellipse(320, 98, 10, 5, hex(0xC04040));  // a smile
  else
    p.rod(312, 98, 328, 98, 2, hex(0x804040));
  c.text_outlined_centred(320, 262,
                          face == 0   ? "MIRABEY"
                          : face == 1 ? "MIRABEY ..."
                                      : "MIRABEY :)",
                          hex(0xFFFFFF), 2);
}

// A night sky over a hill, its stars twinkling by frame.
void night_sky(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.vgrad(0, 0, w - 1, h - 1, hex(kNight), hex(kDusk), 0.03, frame);
  for (int k = 0; k < 70; ++k) {
    const int x = static_cast<int>(hash01(k, 1, 7) * w), y = static_cast<int>(hash01(k, 2, 7) * 220);
    const bool lit = hash01(k, frame, 9) > 0.3;
    c.fill(x, y, x + (lit ? 1 : 0), y + (lit ? 1 : 0), hex(lit ? 0xFFFFF0 : 0x8080A0));
  }
  Pen p{c.img};
  p.ellipse(w / 2.0, h + 120.0, w * 0.8, 200, hex(0x181420));
}

// Guard g's conversation picture c (0 listening, 1 talking), centred on the sprite's x 328, feet at 242.
void conversation_guard(Canvas& c, int g, int pose) {
  const int colour = hex(kGuardColours[static_cast<size_t>(g)]);
  Pen p{c.img};
  p.box(268, 130, 388, 246, 30, colour);
  p.disc(328, 100, 40, hex(kSkin));
  p.ellipse(328, 68, 44, 16, scale_colour(colour, 0.6));  // the guard's cap
  p.disc(314, 98, 4, hex(kInk));
  p.disc(342, 98, 4, hex(kInk));
  if (pose == 1)
    p.ellipse(328, 118, 9, 7, hex(0x602020));
  else
    p.rod(318, 118, 338, 118, 2, hex(0x602020));
  c.text_outlined_centred(328, 264, kGuardNames[static_cast<size_t>(g)], hex(0xFFFFFF), 2);
}

void conversation(Canvas& c, int frame) {
  if (frame < 3) return night_sky(c, frame);
  conversation_guard(c, (frame - 3) / 2, (frame - 3) % 2);
}

// A row of building silhouettes with lit windows across the layer, its tops around `top`.
void skyline(Canvas& c, int top, int bottom, int colour, int seed, int width_step, bool windows) {
  const int w = c.img.w;
  for (int x = 0; x < w; x += width_step) {
    const int bw = width_step - 4 - static_cast<int>(hash01(x, seed, 3) * 10);
    const int bt = top + static_cast<int>(hash01(x, seed, 5) * 80);
    c.fill(x, bt, x + bw, bottom, hex(colour));
    if (!windows) continue;
    for (int y = bt + 10; y < bottom - 10; y += 22)
      for (int wx = x + 8; wx < x + bw - 8; wx += 16)
        if (hash01(wx, y, seed) > 0.55) c.fill(wx, y, wx + 6, y + 9, hex(kWindow));
  }
}

// The argument's street, layer by layer (0 the sky at the back, 5 the alley floor in front).
void argument_layer(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  Pen p{c.img};
  switch (frame) {
    case 0:
      c.vgrad(0, 0, w - 1, h - 1, hex(0x080c20), hex(0x503050), 0.02, 3);
      p.disc(620, 120, 40, hex(0xF0F0D0));
      for (int k = 0; k < 90; ++k) {
        const int x = static_cast<int>(hash01(k, 4, 1) * w), y = static_cast<int>(hash01(k, 5, 1) * 500);
        c.fill(x, y, x + 1, y + 1, hex(0xE0E0FF));
      }
      break;
    case 1:
      skyline(c, 420, h - 1, 0x201830, 1, 70, false);
      break;
    case 2:
      skyline(c, 520, h - 1, 0x281c30, 2, 110, true);
      break;
    case 3:
      skyline(c, 600, h - 1, kBrick, 3, 150, true);
      break;
    case 4:
      for (int x = 60; x < w; x += 260) {
        c.fill(x, 560, x + 6, h - 1, hex(0x202020));
        p.disc(x + 3, 556, 14, hex(0xFFE8A0), 0.9);
      }
      break;
    default:
      c.fill(0, 700, w - 1, h - 1, hex(0x2c2830));  // the alley floor
      c.fill(0, 700, w - 1, 708, hex(0x484050));    // the kerb
      c.fill(0, 520, 40, 720, hex(0x1c1018));       // walls at both sides
      c.fill(w - 200, 520, w - 1, 720, hex(0x1c1018));
      break;
  }
}

// The hooded man in his four poses: his arms by his sides, raised, pointing, thrown wide.
void hooded_man(Canvas& c, int pose) {
  Pen p{c.img};
  const int cloak = hex(0x302838), shade = hex(0x181420);
  p.poly({{40, 250}, {160, 250}, {130, 80}, {70, 80}}, cloak);
  p.ellipse(100, 60, 40, 46, cloak);  // the hood
  p.ellipse(100, 66, 26, 30, shade);  // the face in its shadow
  p.disc(90, 64, 3, hex(0xE0E0E0));
  p.disc(110, 64, 3, hex(0xE0E0E0));
  const std::array<std::array<double, 4>, 4> arms = {
      {{60, 200, 140, 200}, {40, 60, 160, 60}, {40, 190, 190, 110}, {10, 110, 190, 110}}};
  const auto& a = arms[static_cast<size_t>(pose % 4)];
  p.rod(72, 110, a[0], a[1], 14, cloak);
  p.rod(128, 110, a[2], a[3], 14, cloak);
}

// The white rabbit in his suit, four poses: ears up, one ear bent, arms crossed, a paw raised.
void white_rabbit(Canvas& c, int pose) {
  Pen p{c.img};
  const int fur = hex(0xF4F4F4), suit = hex(0x283048);
  p.box(56, 110, 144, 232, 20, suit);
  p.disc(100, 80, 34, fur);
  p.rod(86, 50, pose == 1 ? 50 : 80, pose == 1 ? 30 : 4, 14, fur);
  p.rod(114, 50, 120, 4, 14, fur);
  p.disc(88, 76, 4, hex(0xD02030));
  p.disc(112, 76, 4, hex(0xD02030));
  p.ellipse(100, 92, 6, 4, hex(0xF0A0B0));
  if (pose == 2) {
    p.rod(60, 160, 140, 170, 14, fur);
  } else if (pose == 3) {
    p.rod(140, 130, 180, 60, 14, fur);
  }
  c.rect(92, 118, 108, 126, hex(0xC02020));  // the bow tie
}

// The second picture's layers: a rooftop ledge, a railing, clouds, the morning sun with birds.
void argument_extra(Canvas& c, int frame) {
  const int w = c.img.w;
  Pen p{c.img};
  switch (frame) {
    case 0:
      c.fill(0, 300, w - 1, 359, hex(0x605048));
      c.fill(0, 296, w - 1, 304, hex(0x8a7a6a));
      break;
    case 1:
      for (int x = 0; x < w; x += 40) c.fill(x, 260, x + 4, 359, hex(0x303030));
      c.fill(0, 256, w - 1, 262, hex(0x303030));
      break;
    case 2:
      for (int k = 0; k < 6; ++k) p.ellipse(60 + k * 120, 80 + (k % 2) * 40, 70, 24, hex(0xFFFFFF), 0.85);
      break;
    default:
      p.disc(520, 90, 46, hex(0xFFF0A0));
      for (int k = 0; k < 5; ++k) {
        const double x = 120 + k * 50, y = 60 + (k % 2) * 20;
        p.rod(x - 10, y - 4, x, y, 3, hex(0x202020));
        p.rod(x, y, x + 10, y - 4, 3, hex(0x202020));
      }
      break;
  }
}

// The curtain's leading edge: black scallops reaching left from the sprite's right edge.
void curtain_edge(Canvas& c, int) {
  Pen p{c.img};
  for (int y = 0; y < c.img.h; y += 40) p.disc(c.img.w - 24.0, y + 20.0, 26, hex(0x000000));
  c.fill(c.img.w - 24, 0, c.img.w - 1, c.img.h - 1, hex(0x000000));
}

ArtMaker frames_of(void (*paint)(Canvas&, int)) {
  return [paint](const rt::SpriteInfo& info) { return paint_frames(info, paint); };
}

}  // namespace

void register_ultimate_ending_art() {
  use_as_generated_art({
      {"sMirabeyCutscene", frames_of(story_figure)},
      {"sMirabeyCutscene2", frames_of(conversation)},
      {"sEndingArgumentBG", frames_of(argument_layer)},
      {"sEndingArgument_Brevin", frames_of(hooded_man)},
      {"sEndingArgument_Marrit", frames_of(white_rabbit)},
      {"sEndingArgumentExtras", frames_of(argument_extra)},
      {"sEndingArgumentTransition", frames_of(curtain_edge)},
  });
}

}  // namespace game
