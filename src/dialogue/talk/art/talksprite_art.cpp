// Placeholder portraits: head and shoulders in the speaker's colour, outlined dark, with a face whose
// mouth and brows change with the frame and the frame's number on the chest, so a player can tell the
// speakers and their expressions apart.
#include "dialogue/talk/art/talksprite_art.h"

#include <iterator>
#include <string>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace base_shade;

void portrait(Canvas& c, int frame, int colour) {
  Pen p{c.img};
  const double cx = c.img.w / 2.0;
  // Shoulders, then the head over them, each with a dark rim.
  p.box(cx - 122, 196, cx + 122, c.img.h + 20, 48, kDarkest);
  p.box(cx - 116, 202, cx + 116, c.img.h + 20, 44, colour);
  p.disc(cx, 112, 86, kDarkest);
  p.disc(cx, 112, 80, colour);
  // Eyes, and brows tilted by the frame: raised, level, knitted.
  for (double side : {-1.0, 1.0}) {
    p.disc(cx + side * 30, 100, 13, kLightest);
    p.disc(cx + side * 30, 102, 6, kDarkest);
    const double tilt = (frame % 3 - 1) * 6.0;
    p.rod(cx + side * 16, 76 + tilt, cx + side * 44, 76 - tilt, 5, kDarkest);
  }
  // The mouth: a smile, a flat line, an open mouth or a frown.
  switch (frame % 4) {
    case 0:
      p.rod(cx - 30, 140, cx, 152, 5, kDarkest);
      p.rod(cx, 152, cx + 30, 140, 5, kDarkest);
      break;
    case 1:
      p.rod(cx - 28, 146, cx + 28, 146, 5, kDarkest);
      break;
    case 2:
      p.ellipse(cx, 148, 18, 14, kDarkest);
      break;
    default:
      p.rod(cx - 30, 152, cx, 140, 5, kDarkest);
      p.rod(cx, 140, cx + 30, 152, 5, kDarkest);
      break;
  }
  // The frame's number, large and light on a dark plate.
  c.fill(static_cast<int>(cx) - 30, 226, static_cast<int>(cx) + 30, 282, kDarkest);
  c.text_centred(static_cast<int>(cx), 234, std::to_string(frame), kLightest, 5);
}

// Marrit, the white rabbit: long ears, white fur over her purple jacket, and eight faces told apart by
// brows, eyes and mouth. Her frame's number sits on a plate by her ear, above the box.
struct RabbitFace {
  double brow_tilt;  // + knitted (angry, serious), - raised in the middle (sad)
  double brow_lift;  // raised (surprise) or lowered
  bool one_brow_up;  // a sly look
  int eyes;          // 0 open, 1 shut in a laugh, 2 half-lidded
  int mouth;         // 0 flat, 1 smile, 2 lopsided smirk, 3 wide grin, 4 frown, 5 small "o"
};
constexpr RabbitFace kRabbitFaces[] = {
    {0, 0, false, 0, 0},    // 0 plain
    {0, 2, false, 0, 1},    // 1 friendly
    {0, 0, true, 0, 2},     // 2 sly
    {7, -3, false, 0, 0},   // 3 serious
    {-2, 6, false, 0, 3},   // 4 delighted
    {0, 2, false, 1, 3},    // 5 laughing
    {-8, 0, false, 0, 4},   // 6 sad
    {-4, -2, false, 2, 5},  // 7 wistful
};

void rabbit(Canvas& c, int frame) {
  Pen p{c.img};
  const double cx = c.img.w / 2.0;
  const int fur = rgb(0xE2DAEA), inner = rgb(0xE8A0B8), jacket = rgb(0x9060C8);
  const RabbitFace& f = kRabbitFaces[static_cast<size_t>(frame) % std::size(kRabbitFaces)];
  // Jacket and shoulders, then the ears behind the head, each with a dark rim.
  p.box(cx - 118, 200, cx + 118, c.img.h + 20, 48, kDarkest);
  p.box(cx - 112, 206, cx + 112, c.img.h + 20, 44, jacket);
  for (double side : {-1.0, 1.0}) {
    p.rod(cx + side * 34, 84, cx + side * 54, 30, 38, kDarkest);
    p.rod(cx + side * 34, 84, cx + side * 54, 30, 30, fur);
    p.rod(cx + side * 35, 78, cx + side * 52, 36, 12, inner);
  }
  p.disc(cx, 132, 76, kDarkest);
  p.disc(cx, 132, 70, fur);
  // Cheeks and the nose.
  for (double side : {-1.0, 1.0}) p.disc(cx + side * 40, 150, 11, inner, 0.6);
  p.ellipse(cx, 146, 7, 5, inner);
  // Eyes and brows.
  for (double side : {-1.0, 1.0}) {
    const double ex = cx + side * 26, ey = 122;
    switch (f.eyes) {
      case 1:
        p.rod(ex - 10, ey + 2, ex, ey - 5, 4, kDarkest);
        p.rod(ex, ey - 5, ex + 10, ey + 2, 4, kDarkest);
        break;
      case 2:
        p.disc(ex, ey, 11, kLightest);
        p.disc(ex, ey + 3, 6, kDarkest);
        p.box(ex - 12, ey - 12, ex + 12, ey - 1, 2, fur);
        p.rod(ex - 11, ey - 1, ex + 11, ey - 1, 3, kDarkest);
        break;
      default:
        p.disc(ex, ey, 11, kLightest);
        p.disc(ex, ey + 1, 6, kDarkest);
        break;
    }
    const double lift = f.brow_lift + (f.one_brow_up && side > 0 ? 7 : 0);
    const double inner_y = 100 - lift + f.brow_tilt, outer_y = 100 - lift - f.brow_tilt;
    p.rod(cx + side * 12, inner_y, cx + side * 38, outer_y, 5, kDarkest);
  }
  // The mouth under the nose.
  const double my = 164;
  switch (f.mouth) {
    case 1:
      p.rod(cx - 20, my - 4, cx, my + 5, 4, kDarkest);
      p.rod(cx, my + 5, cx + 20, my - 4, 4, kDarkest);
      break;
    case 2:
      p.rod(cx - 18, my + 2, cx + 6, my + 2, 4, kDarkest);
      p.rod(cx + 6, my + 2, cx + 20, my - 7, 4, kDarkest);
      break;
    case 3:
      p.ellipse(cx, my + 2, 20, 11, kDarkest);
      p.box(cx - 21, my - 10, cx + 21, my + 1, 1, fur);
      p.rod(cx - 20, my + 1, cx + 20, my + 1, 3, kDarkest);
      break;
    case 4:
      p.rod(cx - 18, my + 5, cx, my - 3, 4, kDarkest);
      p.rod(cx, my - 3, cx + 18, my + 5, 4, kDarkest);
      break;
    case 5:
      p.ellipse(cx, my + 1, 6, 7, kDarkest);
      break;
    default:
      p.rod(cx - 16, my, cx + 16, my, 4, kDarkest);
      break;
  }
  // The frame's number, large and light on a dark plate beside her ear, where the box never covers it.
  const int nx = static_cast<int>(cx) + 104, ny = 22;
  c.fill(nx - 24, ny, nx + 24, ny + 52, kDarkest);
  c.text_centred(nx, ny + 6, std::to_string(frame), kLightest, 5);
}

// Brevin: a man in a hooded coat, his face in the hood's shadow. Each of his six frames is a face of its
// own (calm, a smile, worry, sternness, warmth with the eyes shut, sorrow), and its number sits on a tag
// above the dialogue box's top edge.
struct BrevinFace {
  double brow_inner, brow_outer;  // how far each end of a brow sits below its rest line
  enum Eyes { kOpen, kShut, kDown } eyes;
  enum Mouth { kFlat, kSmile, kFrown, kOpenMouth } mouth;
};
constexpr BrevinFace kBrevinFaces[] = {
    {0, 0, BrevinFace::kOpen, BrevinFace::kFlat},        // 0 calm
    {-5, -5, BrevinFace::kOpen, BrevinFace::kSmile},     // 1 a gentle smile
    {-9, 2, BrevinFace::kOpen, BrevinFace::kOpenMouth},  // 2 worried
    {8, -5, BrevinFace::kOpen, BrevinFace::kFrown},      // 3 stern
    {-3, -3, BrevinFace::kShut, BrevinFace::kSmile},     // 4 warm
    {-11, 5, BrevinFace::kDown, BrevinFace::kFrown},     // 5 sad
};

void brevin_portrait(Canvas& c, int frame) {
  Pen p{c.img};
  const double cx = c.img.w / 2.0;
  const int coat = rgb(0x6A5238), hood_shadow = rgb(0x2C2218), skin = rgb(0xD8A070);
  const BrevinFace& f = kBrevinFaces[static_cast<size_t>(frame) % std::size(kBrevinFaces)];
  // The coat's shoulders, the hood over them, its peak, and its shadowed opening.
  p.box(cx - 128, 188, cx + 128, c.img.h + 20, 56, kDarkest);
  p.box(cx - 122, 194, cx + 122, c.img.h + 20, 52, coat);
  p.poly({{cx - 60, 40}, {cx, -2}, {cx + 60, 40}}, kDarkest);
  p.disc(cx, 112, 102, kDarkest);
  p.disc(cx, 112, 96, coat);
  p.poly({{cx - 52, 44}, {cx, 6}, {cx + 52, 44}}, coat);
  p.ellipse(cx, 130, 70, 78, hood_shadow);
  p.ellipse(cx, 136, 56, 64, skin);
  // Brows, each end raised or lowered by the face.
  for (double side : {-1.0, 1.0}) {
    p.rod(cx + side * 10, 104 + f.brow_inner, cx + side * 42, 104 + f.brow_outer, 6, kDarkest);
    const double ex = cx + side * 25;
    switch (f.eyes) {
      case BrevinFace::kOpen:
        p.disc(ex, 124, 11, kLightest);
        p.disc(ex, 125, 5, kDarkest);
        break;
      case BrevinFace::kShut:
        p.rod(ex - 11, 126, ex, 120, 4, kDarkest);
        p.rod(ex, 120, ex + 11, 126, 4, kDarkest);
        break;
      case BrevinFace::kDown:
        p.disc(ex, 126, 10, kLightest);
        p.disc(ex, 131, 5, kDarkest);
        break;
    }
  }
  // The mouth.
  switch (f.mouth) {
    case BrevinFace::kFlat:
      p.rod(cx - 20, 166, cx + 20, 166, 5, kDarkest);
      break;
    case BrevinFace::kSmile:
      p.rod(cx - 24, 160, cx, 172, 5, kDarkest);
      p.rod(cx, 172, cx + 24, 160, 5, kDarkest);
      break;
    case BrevinFace::kFrown:
      p.rod(cx - 22, 172, cx, 162, 5, kDarkest);
      p.rod(cx, 162, cx + 22, 172, 5, kDarkest);
      break;
    case BrevinFace::kOpenMouth:
      p.ellipse(cx, 168, 11, 9, kDarkest);
      break;
  }
  // The frame's number on a tag beside the hood, where the box never covers it.
  c.fill(6, 6, 62, 62, kDarkest);
  c.text_centred(34, 14, std::to_string(frame), kLightest, 5);
}

ArtMaker portraits(std::vector<int> colours) {
  return [colours](const rt::SpriteInfo& info) {
    return paint_frames(info, [&](Canvas& c, int frame) {
      portrait(c, frame, colours[static_cast<size_t>(frame) % colours.size()]);
    });
  };
}

}  // namespace

void register_talksprite_art() {
  use_as_generated_art({
      {"sTalksprites_Brevin",
       [](const rt::SpriteInfo& info) { return paint_frames(info, brevin_portrait); }},
      {"sTalksprites_Marrit",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int frame) { rabbit(c, frame); }); }},
      // One colour for each built-in guard.
      {"sTalksprites_GuardIntros", portraits({rgb(0x4878D0), rgb(0xC84848), rgb(0x48A860), rgb(0xD0B040)})},
  });
}

}  // namespace game
