// Placeholder portraits: head and shoulders in the speaker's colour, outlined dark, with a face whose
// mouth and brows change with the frame and the frame's number on the chest, so a player can tell the
// speakers and their expressions apart.
#include "dialogue/talk/art/talksprite_art.h"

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
      {"sTalksprites_Brevin", portraits({rgb(0xD08840)})},
      {"sTalksprites_Marrit", portraits({rgb(0x9060C8)})},
      // One colour for each built-in guard.
      {"sTalksprites_GuardIntros", portraits({rgb(0x4878D0), rgb(0xC84848), rgb(0x48A860), rgb(0xD0B040)})},
  });
}

}  // namespace game
