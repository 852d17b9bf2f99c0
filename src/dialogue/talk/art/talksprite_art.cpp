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
      {"sTalksprites_Marrit", portraits({rgb(0x9060C8)})},
      // One colour for each built-in guard.
      {"sTalksprites_GuardIntros", portraits({rgb(0x4878D0), rgb(0xC84848), rgb(0x48A860), rgb(0xD0B040)})},
  });
}

}  // namespace game
