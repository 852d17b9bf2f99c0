// Placeholder story pictures, plain enough to read at a glance: each slide a sepia scene with its number
// and caption and one thing that moves across its three frames; the slash card a green figure behind a
// torn frame and the five letters of FOUND; the reveal a tall figure and each built-in guard in the
// guard's own colour with the guard's name; the held documents a hand and a folder marked FILES that
// trembles; the puppet a white-faced figure on strings that sway; the guards' backs with their names.
#include "scenes/pictures/art/story_picture_art.h"

#include <array>
#include <string>
#include <vector>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// The built-in guards' colours, guard 0 to 3, and their names.
constexpr std::array<int, 4> kGuardColours = {0xD07848, 0x4848C8, 0x60A848, 0x40B0D0};
const std::array<const char*, 4> kGuardNames = {"JORVEL", "TAVIK", "ODALIE", "KASIMO"};

const std::array<const char*, 8> kSlideCaptions = {
    "THE WORKSHOP BEHIND THE CINEMA", "THE PARTNERS PART",      "THE HOODED STRANGER",
    "THE OLD SONGS, WRONG",           "THE LOCKED WORKSHOP",    "THE DRAWINGS IN THE BASEMENT",
    "NEW OWNERS, SAME STAGE",         "THE DOOR LOCKED FROM INSIDE"};

constexpr int kSepiaDark = 0x221810, kSepia = 0x604830, kSepiaLight = 0xD8B890, kPaper = 0xF0E0C8;

// A slide: its scene by number, the thing that moves by frame, the caption plate at the bottom.
void slide(Canvas& c, int frame) {
  const int s = frame / 3, step = frame % 3;
  const int w = c.img.w, h = c.img.h;
  c.vgrad(0, 0, w - 1, h - 1, hex(kSepia), hex(kSepiaDark), 0.04, 17 + s);
  Pen p{c.img};
  // A stage floor and a figure that every slide keeps: the rabbit, lit by a spotlight that flickers.
  c.fill(0, 250, w - 1, 300, hex(0x203040));
  c.triangle(320, 0, 200 + step * 8, 290, 440 - step * 8, 290, hex(kSepiaLight), 0.12 + 0.04 * step);
  const double rx = 150 + s * 45 + step * 6;  // the rabbit steps along from slide to slide
  p.ellipse(rx, 200, 28, 46, hex(kPaper));
  p.disc(rx, 140, 22, hex(kPaper));
  p.rod(rx - 10, 125, rx - 16, 80, 8, hex(kPaper));
  p.rod(rx + 10, 125, rx + 16 + step * 3, 80, 8, hex(kPaper));
  p.disc(rx - 8, 138, 3, hex(kSepiaDark));
  p.disc(rx + 8, 138, 3, hex(kSepiaDark));
  // What each slide adds to the scene.
  switch (s) {
    case 0:  // the workbench
      c.fill(400, 200, 580, 214, hex(0x405870));
      c.fill(410, 214, 420, 250, hex(0x405870));
      c.fill(560, 214, 570, 250, hex(0x405870));
      p.disc(470, 190, 10 + step, hex(kSepiaLight));
      break;
    case 3:  // the audience, hearing the old songs
      for (int i = 0; i < 9; ++i) p.disc(60 + i * 64, 330 - (i + step) % 3 * 4, 18, hex(0x182430));
      break;
    case 1:  // two partners, shouting
      p.ellipse(470, 200, 22, 50, hex(0x182430));
      p.ellipse(560, 200, 22, 50, hex(0x182430));
      c.line(492, 160, 538, 160 - step * 4, hex(kSepiaLight), 3);
      break;
    case 4:  // the padlock
      c.fill(440, 150, 520, 220, hex(0x506880));
      p.ring(480, 150, 28, 8, hex(0x506880));
      c.fill(476, 176 + step, 484, 196 + step, hex(kSepiaDark));
      break;
    case 2:  // the hood
      p.ellipse(500, 190, 40, 70, hex(0x0C1018));
      p.disc(488, 150, 4, hex(0x4040FF), 0.6 + 0.2 * step);
      p.disc(512, 150, 4, hex(0x4040FF), 0.6 + 0.2 * step);
      break;
    case 5:  // the drawings
      for (int i = 0; i < 3; ++i) c.fill(420 + i * 50, 170 - i * 6 + step * 2, 460 + i * 50, 220 - i * 6, hex(kPaper));
      break;
    case 6:  // the for-sale sign
      c.fill(470, 150, 590, 200, hex(kPaper));
      c.fill(526, 200, 534, 250, hex(kPaper));
      c.text_centred(530, 168, "SOLD", hex(0x2020A0), 2);
      break;
    default:  // the basement door, ajar by a frame more each time
      c.fill(440, 120, 560, 250, hex(0x283848));
      c.fill(440, 120, 452 + step * 10, 250, hex(0x000000));
      break;
  }
  c.fill(0, 20, w - 1, 52, hex(0x000000), 0.55);
  c.text_centred(w / 2, 26, std::to_string(s + 1) + ". " + kSlideCaptions[static_cast<size_t>(s)], hex(kPaper), 2);
}

// The slash card: the picture (frame 0 the figure, frame 1 the torn frame over it), then one letter of
// FOUND on each of frames 2 to 6, white, at its place across the middle.
void slash_card(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  if (frame == 0) {
    c.vgrad(0, 0, w - 1, h - 1, hex(0x103010), hex(0x000000), 0.05, 5);
    Pen p{c.img};
    p.ellipse(320, 230, 70, 130, hex(0x44A555));
    p.disc(320, 110, 52, hex(0x44A555));
    p.disc(298, 104, 9, hex(0xFFFFFF));
    p.disc(342, 104, 9, hex(0xFFFFFF));
    p.rod(290, 140, 350, 146, 6, hex(0x081808));
  } else if (frame == 1) {
    // Three claw marks torn through the picture, and a frame round it.
    c.rim(0, 0, w - 1, h - 1, hex(0x000000), hex(0x000000), 12);
    for (int i = 0; i < 3; ++i) c.line(120 + i * 60, 20, 380 + i * 60, 340, hex(0x000000), 10);
  } else {
    const char letter[2] = {"FOUND"[frame - 2], 0};
    const int scale = 14;
    const int x = 60 + (frame - 2) * 110;
    c.text_outlined(x, 100, letter, hex(0xFFFFFF), hex(0x000000), scale);
  }
}

// The reveal: frame 0 the tall figure on the left of the picture, frames 1 to 4 a guard in the guard's
// colour to its right, with the name.
void reveal(Canvas& c, int frame) {
  Pen p{c.img};
  if (frame == 0) {
    c.vgrad(0, 0, c.img.w - 1, c.img.h - 1, hex(0x102010), hex(0x000000), 0.03, 9);
    p.ellipse(150, 230, 80, 150, hex(0x44A555));
    p.disc(150, 90, 58, hex(0x44A555));
    p.disc(126, 84, 10, hex(0xFFFFFF));
    p.disc(174, 84, 10, hex(0xFFFFFF));
    return;
  }
  const int g = frame - 1, colour = kGuardColours[static_cast<size_t>(g)];
  p.ellipse(350, 280, 60, 100, hex(colour));
  p.disc(350, 170, 42, hex(colour));
  p.disc(336, 164, 5, hex(0x000000));
  p.disc(364, 164, 5, hex(0x000000));
  c.text_outlined_centred(350, 320, kGuardNames[static_cast<size_t>(g)], hex(0xFFFFFF), 2);
}

// The documents in the hand, trembling a pixel or two from frame to frame.
void held_file(Canvas& c, int frame) {
  const int dx = (frame == 1) - (frame == 2), dy = frame == 1 ? 2 : 0;
  c.fill(30 + dx, 120 + dy, 170 + dx, 300 + dy, hex(0x4090D8));
  c.outline(30 + dx, 120 + dy, 170 + dx, 300 + dy, hex(0x204870));
  c.fill(40 + dx, 110 + dy, 90 + dx, 124 + dy, hex(0x4090D8));
  c.text_centred(100 + dx, 190 + dy, "FILES", hex(0x102030), 3);
  Pen p{c.img};
  p.ellipse(100 + dx, 320 + dy, 44, 30, hex(0x88A8E0));
  for (int i = 0; i < 4; ++i) p.rod(70 + i * 20 + dx, 300 + dy, 70 + i * 20 + dx, 280 + dy, 12, hex(0x88A8E0));
}

// The puppet: a tall black figure with a white striped face on strings that sway.
void puppet(Canvas& c, int frame) {
  const double sway = (frame - 1) * 6.0;
  for (double x : {200.0, 280.0}) c.line(x + sway, 0, x, 120, hex(0xC0C0C0), 2);
  Pen p{c.img};
  p.ellipse(240, 250, 70, 140, hex(0x303038));
  p.disc(240 + sway / 2, 100, 46, hex(0xF0F0F0));
  p.disc(222 + sway / 2, 92, 8, hex(0x000000));
  p.disc(258 + sway / 2, 92, 8, hex(0x000000));
  c.line(222 + sway / 2, 100, 222 + sway / 2, 130, hex(0x3030D0), 3);
  c.line(258 + sway / 2, 100, 258 + sway / 2, 130, hex(0x3030D0), 3);
  p.rod(220 + sway / 2, 122, 260 + sway / 2, 122, 5, hex(0x3030D0));
}

// A guard seen from behind, in front of the puppet (frame 0 is a plain silhouette).
void guard_back(Canvas& c, int frame) {
  const int colour = frame == 0 ? 0x404040 : kGuardColours[static_cast<size_t>(frame - 1)];
  Pen p{c.img};
  p.box(300, 250, 460, 380, 40, hex(colour));
  p.disc(380, 220, 44, scale_colour(hex(colour), 0.6));
  if (frame > 0) c.text_outlined_centred(380, 330, kGuardNames[static_cast<size_t>(frame - 1)], hex(0xFFFFFF), 2);
}

ArtMaker frames_of(void (*paint)(Canvas&, int)) {
  return [paint](const rt::SpriteInfo& info) { return paint_frames(info, paint); };
}

// Frames painted at twice the sprite's size, then halved (every other pixel: the painters' text and
// shapes keep their edges), for pictures the game shows scaled up to the screen.
ArtMaker half_size_frames_of(void (*paint)(Canvas&, int)) {
  return [paint](const rt::SpriteInfo& info) {
    std::vector<rt::gfx::Image> out;
    for (int f = 0; f < info.frames; ++f) {
      rt::gfx::Image full(2 * info.width, 2 * info.height);
      Canvas c{full};
      paint(c, f);
      out.push_back(full.resized(info.width, info.height));
    }
    return out;
  };
}

}  // namespace

void register_story_picture_art() {
  use_as_generated_art({
      {"sQVECutscene", half_size_frames_of(slide)},
      {"sQVECoilwickSlashCutscene", frames_of(slash_card)},
      {"sQVECoilwickReveal", frames_of(reveal)},
      {"sTillwickHeldFile", frames_of(held_file)},
      {"sTillwickPuppet", frames_of(puppet)},
      {"sTillwickGuard", frames_of(guard_back)},
  });
}

}  // namespace game
