// The stage, the dancers, the badge and the concept-art panel, painted with the raster kit.
#include "extras/art/music_player_art.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// Paints a stage, three dancers and a window panel, and registers them under their sprite names.
// Each painter gets a canvas and a frame number from paint_frames, and the frame number alone
// selects the state or pose, so no painter keeps anything between frames. The dancers share one
// painter, told apart by an id that gives the colour and a flag that gives the ears. Shapes are
// laid from back to front, so the order of the calls is the layering.
constexpr double kTau = 6.283185307179586;

// Frame 0 the stage in the dark; frame 1 lit, with two spotlights and coloured lamps.
void stage(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  const bool lit = frame == 1;
  c.vgrad(0, 0, w - 1, h - 1, hex(lit ? 0x301848 : 0x101018), hex(lit ? 0x100818 : 0x050508));
  Pen p{c.img};
  // Curtains on both sides, with folds.
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 5; ++i) {
      // Five folds of 12 make a curtain 60 wide: x 0 to 60 on the left, w - 60 to w on the right.
      const double x0 = side == 0 ? i * 12.0 : w - 60 + i * 12.0;
      p.box(x0, 0, x0 + 12, h - 60, 3,
            hex(lit ? (i % 2 ? 0xB01828 : 0xD02838) : (i % 2 ? 0x400810 : 0x501018)));
    }
  p.box(0, 0, w, 24, 0, hex(lit ? 0xC02030 : 0x480C14));
  // The stage floor.
  c.vgrad(0, h - 70, w - 1, h - 1, hex(lit ? 0x9A6A3A : 0x3A2A18), hex(lit ? 0x5A3A1A : 0x1A1008));
  for (int x = 0; x < w; x += 40) p.trace(x, h - 70, x - 20, h, hex(0x000000), 0.25, 1);
  if (lit) {
    // The beams come after curtains and floor because they tint what is already there, at 0.18
    // opacity. The left one widens from 20 at the top to 130 near the floor.
    p.poly({{{110, 24}}, {{130, 24}}, {{170, h - 40.0}}, {{40, h - 40.0}}}, hex(0xFFF0C0), 0.18);
    p.poly({{{270, 24}}, {{290, 24}}, {{360, h - 40.0}}, {{230, h - 40.0}}}, hex(0xFFF0C0), 0.18);
    const int lamps[] = {0xFF4040, 0x40FF40, 0x4080FF, 0xFFFF40, 0xFF40FF};
    for (int i = 0; i < 10; ++i) p.disc(70 + 28.0 * i, 34, 5, hex(lamps[i % 5]));
  } else {
    // Same positions as the lit lamps, so they don't jump when the frame changes.
    for (int i = 0; i < 10; ++i) p.disc(70 + 28.0 * i, 34, 5, hex(0x303030));
  }
}

// A dancer in its character's colour: frame 0 stands, the dance frames go once round the moves.
void dancer(Canvas& c, int frame, int frames, int id, bool ears) {
  const int w = c.img.w, h = c.img.h;
  const int body = animatronic_colour(id);
  const int dark = scale_colour(body, 0.6);
  Pen p{c.img};
  // Dance frames start at 1, so frames - 1 of them share a full turn. With 9 frames, frame 1 is at
  // 0, frame 3 at a quarter and frame 8 at seven eighths, which leads back into frame 1 without a
  // repeated pose. Testing frame 0 first also avoids dividing by zero for a sprite of one frame.
  const double a = frame == 0 ? 0 : kTau * (frame - 1) / (frames - 1);
  // The absolute value gives two dips of up to 6 per turn, against one swing of lean to each side.
  // The feet are measured from the picture's bottom and don't dip.
  const double bob = frame == 0 ? 0 : 6 * std::abs(std::sin(a));
  const double lean = frame == 0 ? 0 : 8 * std::sin(a);
  const double cx = w / 2.0 + lean, feet = h - 2;
  // Legs, stepping in turn.
  const double step = frame == 0 ? 0 : 8 * std::sin(a);
  p.rod(cx - 12, feet - 46 + bob, cx - 14 - step, feet - 4, 10, dark);
  p.rod(cx + 12, feet - 46 + bob, cx + 14 + step, feet - 4, 10, dark);
  p.box(cx - 24 - step, feet - 8, cx - 6 - step, feet, 3, hex(0x202020));
  p.box(cx + 6 + step, feet - 8, cx + 24 + step, feet, 3, hex(0x202020));
  // Body and arms, raised in turn.
  const double top = feet - 100 + bob;
  p.ellipse(cx, top + 30, 26, 34, body);
  p.ellipse(cx, top + 36, 14, 20, hex(0xF0E0C8));
  // Positive angles point down, as y does. At a quarter turn arm is 2.2 and hangs while arm2 is
  // -1.0 and is raised; at three quarters they swap.
  const double arm = frame == 0 ? 0.6 : 0.6 + 1.6 * std::sin(a),
               arm2 = frame == 0 ? 0.6 : 0.6 - 1.6 * std::sin(a);
  p.rod(cx - 22, top + 16, cx - 22 - 26 * std::cos(arm), top + 16 + 26 * std::sin(arm), 8, body);
  p.rod(cx + 22, top + 16, cx + 22 + 26 * std::cos(arm2), top + 16 + 26 * std::sin(arm2), 8, body);
  // Head.
  const double hy = top - 14;
  // Ears go before the head, which covers their lower ends.
  if (ears) {
    p.ellipse(cx - 10, hy - 30, 6, 20, body);
    p.ellipse(cx + 10, hy - 30, 6, 20, body);
  } else {
    p.disc(cx - 16, hy - 16, 8, body);
    p.disc(cx + 16, hy - 16, 8, body);
  }
  p.disc(cx, hy, 20, body);
  p.ellipse(cx, hy + 8, 11, 7, hex(0xF0E0C8));
  p.disc(cx - 7, hy - 4, 3, hex(0xFFFFFF));
  p.disc(cx + 7, hy - 4, 3, hex(0xFFFFFF));
  p.disc(cx - 7, hy - 4, 1.5, hex(0x000000));
  p.disc(cx + 7, hy - 4, 1.5, hex(0x000000));
}

// The window, the title bar between the back button and the previous and next buttons, the list box
// and the description box.
void panel(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w - 1, h - 1, hex(0xD4D0C8));
  c.bevel(0, 0, w - 1, h - 1, true);
  // Frame 0 is the bare window; the bar and boxes belong to the other frames.
  if (frame == 0) return;
  for (int x = 28; x < 168; ++x) {
    // Columns 28 to 167 divided by 139 run from exactly 0 to exactly 1, so both end colours
    // appear.
    const int col = mix_colour(hex(0x000080), hex(0x1084D0), (x - 28) / 139.0);
    c.fill(x, 4, x, 25, col);
  }
  c.fill(4, 28, 215, 171, hex(0xFFFFFF));
  c.bevel(4, 28, 215, 171, false);
  c.fill(4, 174, 215, 355, hex(0xFFFFFF));
  c.bevel(4, 174, 215, 355, false);
}

}  // namespace

void register_music_player_art() {
  use_as_generated_art(
      {{"sSoundTest_BG", [](const rt::SpriteInfo& info) { return paint_frames(info, stage); }},
       {"sSoundTest_Zibbet",
        [](const rt::SpriteInfo& info) {
          // The painter needs the frame count for its phase, so it is taken from the sprite's info
          // here.
          return paint_frames(info, [&](Canvas& c, int f) { dancer(c, f, info.frames, anim::Zibbet, true); });
        }},
       {"sSoundTest_Vimsy",
        [](const rt::SpriteInfo& info) {
          return paint_frames(info, [&](Canvas& c, int f) { dancer(c, f, info.frames, anim::Vimsy, false); });
        }},
       {"sSoundTest_Tobbin",
        [](const rt::SpriteInfo& info) {
          return paint_frames(info,
                              [&](Canvas& c, int f) { dancer(c, f, info.frames, anim::Tobbin, false); });
        }},
       {"sConceptArtPanel", [](const rt::SpriteInfo& info) { return paint_frames(info, panel); }}});
}

}  // namespace game
