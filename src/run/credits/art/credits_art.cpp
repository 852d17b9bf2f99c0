// Placeholder credits art. The building: black-and-white checks for the lobby and the dining hall,
// confetti carpet for the arcade, boards for the prize corner and the office, grey tiles for the
// kitchen, the stage's planks and the lot's asphalt; party tables with hats and plates, the arcade's
// cabinets, booths, the kitchen counter, prize shelves, the ball pit, the show stage with its three
// performers, the office desk and the guard's car, each seen from straight above. The photos: snapshots
// of the epilogue in white frames, and one of each built-in guard.
#include "run/credits/art/credits_art.h"

#include <cmath>
#include <string>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

// Paints the credits' pictures from simple shapes instead of loading them. Registration pairs a
// sprite name with a painter, which paint_frames runs with a canvas and a frame number; except for
// the wall, that number selects the picture, and a switch's default branch takes the numbers not
// named. Shapes go down back to front, since later ones cover earlier ones. Only constant colour
// tables outlive a call, and scattered pieces get their places from hash01 with fixed arguments,
// not from a running random state. Floors and furniture are laid out for 128 by 128 pixels.
void floor_patch(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  switch (frame) {
    case credits_floor::kChecker:
      // Square (0, 0) is light and (7, 0) is dark, so the pattern carries on unbroken where two
      // patches meet.
      for (int ty = 0; ty < 8; ++ty)
        for (int tx = 0; tx < 8; ++tx)
          c.fill(tx * 16, ty * 16, tx * 16 + 16, ty * 16 + 16, (tx + ty) % 2 ? hex(0x1C1C24) : hex(0xE8E4DA));
      break;
    case credits_floor::kCarpet:
      c.fill(0, 0, w, h, hex(0x283A8C));
      for (int i = 0; i < 90; ++i) {
        // The second argument keeps the two coordinates apart; with the same one for both, the
        // pieces would line up along the diagonal.
        const int x = static_cast<int>(hash01(i, 1, 7) * w), y = static_cast<int>(hash01(i, 2, 7) * h);
        static const int confetti[] = {hex(0xF0D040), hex(0xE04880), hex(0x50D0E0), hex(0x80E060)};
        c.fill(x, y, x + 3, y + 3, confetti[i % 4]);
      }
      break;
    case credits_floor::kWood:
      for (int row = 0; row < 8; ++row) {
        c.vgrad(0, row * 16, w, row * 16 + 16, hex(0x8A5A30), hex(0x6A4224), 0.06, row);
        // Painted after the board's gradient, so the dark joint takes the bottom pixel row of each
        // board: y 15 for the first, 31 for the second.
        c.fill(0, row * 16 + 15, w, row * 16 + 16, hex(0x3A2414));
        const int seam = static_cast<int>(hash01(row, 3, 5) * w);
        c.fill(seam, row * 16, seam + 1, row * 16 + 16, hex(0x3A2414));
      }
      break;
    case credits_floor::kKitchenTile:
      c.fill(0, 0, w, h, hex(0x9AA0A8));
      // Joints 2 pixels wide every 32 leave tiles of 30; the last tile of a patch is closed by the
      // joint at 0 of the next patch.
      for (int k = 0; k <= 128; k += 32) {
        c.fill(k, 0, k + 2, h, hex(0x60666E));
        c.fill(0, k, w, k + 2, hex(0x60666E));
      }
      break;
    case credits_floor::kStage:
      for (int col = 0; col < 8; ++col) {
        c.vgrad(col * 16, 0, col * 16 + 16, h, hex(0x7A3020), hex(0x5A2014), 0.05, col);
        c.fill(col * 16 + 15, 0, col * 16 + 16, h, hex(0x2A0C08));
      }
      break;
    default:  // the lot
      c.vgrad(0, 0, w, h, hex(0x3A3A42), hex(0x2E2E36), 0.08, 4);
      // The stripe is centred on x 64 and runs the full height, so patches placed one below the
      // other form a single line.
      c.fill(62, 0, 66, h, hex(0xD8D0A0));
      break;
  }
}

void chair(Pen& p, double x, double y, int colour) {
  p.box(x - 8, y - 8, x + 8, y + 8, 3, colour);
}

void furniture_top(Canvas& c, int frame) {
  // The pen and the canvas paint into the same image, so the order of the calls decides what is on
  // top, whichever of the two draws.
  Pen p{c.img};
  switch (frame) {
    case credits_furniture::kPartyTable:
      for (int k = 0; k < 6; ++k) {
        const double a = k * 3.14159265 / 3;
        chair(p, 64 + 44 * std::cos(a), 64 + 44 * std::sin(a), hex(0xB03030));
      }
      p.disc(64, 64, 34, hex(0xF4F0E8));
      for (int k = 0; k < 6; ++k) {
        // The plates are turned half a radian, about 29 degrees, from the chairs, which puts them
        // between two seats; the hats sit another half radian further on.
        const double a = k * 3.14159265 / 3 + 0.5;
        p.disc(64 + 22 * std::cos(a), 64 + 22 * std::sin(a), 6, hex(0xD8D8E0));
        p.star(64 + 22 * std::cos(a + 0.5), 64 + 22 * std::sin(a + 0.5), 5, 5, hex(0xF0C040));
      }
      p.disc(64, 64, 9, hex(0xE06040));
      break;
    case credits_furniture::kLongTable:
      // The chairs stand at x 28, 52, 76 and 100, evenly about the middle at 64, and the plates
      // below use the same four places.
      for (int k = 0; k < 4; ++k) {
        chair(p, 28 + k * 24, 22, hex(0x3060B0));
        chair(p, 28 + k * 24, 106, hex(0x3060B0));
      }
      p.box(12, 34, 116, 94, 4, hex(0xE8E0F0));
      for (int k = 0; k < 4; ++k) p.disc(28 + k * 24, 64, 8, hex(0xF0A040));
      break;
    case credits_furniture::kArcadeCabinet:
      p.box(34, 20, 94, 108, 4, hex(0x202030));
      c.fill(40, 26, 88, 62, hex(0x40E0A0));
      // Set in by 4 pixels on each side, which leaves the lighter fill as a rim around the screen.
      c.fill(44, 30, 84, 58, hex(0x104030));
      p.disc(52, 84, 6, hex(0xE03030));
      p.disc(76, 84, 6, hex(0x3080E0));
      break;
    case credits_furniture::kBooth:
      p.box(10, 14, 118, 40, 8, hex(0x902840));
      p.box(10, 88, 118, 114, 8, hex(0x902840));
      p.box(22, 44, 106, 84, 4, hex(0xC8A878));
      break;
    case credits_furniture::kCounter:
      p.box(6, 30, 122, 98, 3, hex(0xB8BCC4));
      p.disc(36, 64, 14, hex(0x303038));
      p.disc(36, 64, 8, hex(0xE05020));
      p.disc(92, 64, 14, hex(0x303038));
      c.fill(58, 48, 70, 80, hex(0x707880));
      break;
    case credits_furniture::kPrizeShelf:
      p.box(8, 40, 120, 88, 2, hex(0x6A4224));
      for (int k = 0; k < 6; ++k) {
        static const int prizes[] = {hex(0xF06080), hex(0x60C0F0), hex(0xF0E060)};
        p.disc(20 + k * 18, 64, 7, prizes[k % 3]);
      }
      break;
    case credits_furniture::kBallPit:
      p.box(4, 4, 124, 124, 10, hex(0x2050C0));
      for (int i = 0; i < 110; ++i) {
        static const int balls[] = {hex(0xE03030), hex(0xF0D030), hex(0x30B040), hex(0x3070E0), hex(0xE070C0)};
        // Centres run from 14 to 114 for a hash of 0 to 1, so with a radius of 5 the balls stay
        // between 9 and 119, inside the pit's 4 to 124.
        p.disc(14 + hash01(i, 1, 3) * 100, 14 + hash01(i, 2, 3) * 100, 5, balls[i % 5]);
      }
      break;
    case credits_furniture::kShowStage:
      p.box(2, 10, 126, 118, 6, hex(0x6A2418));
      c.fill(2, 10, 126, 22, hex(0xB02040));
      for (int k = 0; k < 3; ++k) {
        static const int cast[] = {hex(0x8A5A30), hex(0x5070D0), hex(0xE0C040)};
        // The performers stand at 32, 64 and 96; with a radius of 13 that leaves 6 pixels between
        // neighbouring heads.
        const double cx = 32 + k * 32;
        p.disc(cx, 62, 13, cast[k]);
        p.disc(cx, 62, 7, hex(0x201810));
        p.disc(cx - 9, 52, 4, cast[k]);
        p.disc(cx + 9, 52, 4, cast[k]);
      }
      break;
    case credits_furniture::kDesk:
      chair(p, 64, 104, hex(0x303040));
      p.box(10, 30, 118, 86, 3, hex(0x5A4A3A));
      c.fill(24, 40, 52, 56, hex(0x80D0F0));
      c.fill(76, 40, 104, 56, hex(0x80D0F0));
      p.disc(64, 72, 6, hex(0xF0E0B0));
      break;
    default:  // the car, nose up
      p.box(34, 8, 94, 120, 14, hex(0x8A2A2A));
      c.fill(40, 28, 88, 46, hex(0x6A90B0));
      c.fill(40, 92, 88, 104, hex(0x6A90B0));
      break;
  }
}

// The strips go over the base fill, light along the top and dark along the bottom, so the plain
// middle is 8 pixels shorter than the picture.
void wall_top(Canvas& c) {
  c.fill(0, 0, c.img.w, c.img.h, hex(0xA8A098));
  c.fill(0, 0, c.img.w, 4, hex(0xD8D0C8));
  c.fill(0, c.img.h - 4, c.img.w, c.img.h, hex(0x706860));
}

// A snapshot in its white frame: the sky and ground of its moment, and what it shows.
void photo(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  c.fill(0, 0, w, h, hex(0xF4F0E6));
  // The bottom margin is 34 pixels against 10 elsewhere, to hold the label written at h - 26.
  const int x0 = 10, y0 = 10, x1 = w - 10, y1 = h - 34;
  static const int skies[][2] = {{0x1A2050, 0x6070B0}, {0x402060, 0xE08060}, {0x80A8D8, 0xD8E8F0},
                                 {0x101828, 0x304060}, {0xF0A040, 0xF0E0A0}, {0x204030, 0x80B080}};
  // Skies repeat every 6 frames and motifs every 4, so a pair returns only after 12 frames, and
  // numbers 0 to 10 all look different.
  const int* sky = skies[frame % 6];
  c.vgrad(x0, y0, x1, y1, hex(sky[0]), hex(sky[1]), 0.03, frame);
  const int ground = y1 - 36;
  c.fill(x0, ground, x1, y1, hex(frame % 2 ? 0x404850 : 0x3A5030));
  Pen p{c.img};
  if (frame >= 11) {
    // A built-in guard: head and shoulders in the guard's uniform colour.
    static const int uniforms[] = {0x3050A0, 0x408050, 0xA04060, 0x806020};
    // Frame 11 reads entry 0 and is labelled Guard 1, frame 14 reads entry 3 and is labelled Guard
    // 4. The table ends there, so a further guard needs a colour here first.
    const int u = hex(uniforms[frame - 11]);
    p.box(70, 96, 170, y1, 20, u);
    p.disc(120, 72, 28, hex(0xE0B890));
    // Has to follow the head: this is the cap, covering the top 12 pixels of the disc in the
    // uniform's colour.
    c.fill(92, 44, 148, 56, u);
    c.text_centred(w / 2, h - 26, "Guard " + std::to_string(frame - 10), hex(0x303030));
    return;
  }
  // Reached only by frames 0 to 10; frame 9, for example, gives 1 and shows the crates under the
  // label 10.
  switch (frame % 4) {
    case 0:  // the building, closed
      c.fill(40, 50, 200, ground, hex(0x282838));
      c.fill(90, 34, 150, 50, hex(0x5A2030));
      for (int k = 0; k < 4; ++k) c.fill(52 + k * 38, 70, 72 + k * 38, 90, hex(0x404058));
      break;
    case 1:  // the crates
      for (int k = 0; k < 3; ++k) {
        // Crates 56 wide at steps of 62 leave gaps of 6, and measuring up from the ground line
        // keeps them standing on it.
        p.box(30 + k * 62, ground - 52, 86 + k * 62, ground, 2, hex(0x9A7040));
        c.line(30 + k * 62, ground - 52, 86 + k * 62, ground, hex(0x5A4020), 2);
      }
      break;
    case 2:  // the diner at dusk
      c.fill(50, 66, 190, ground, hex(0x70B0C0));
      c.fill(50, 54, 190, 66, hex(0xE04040));
      for (int k = 0; k < 5; ++k) c.fill(58 + k * 26, 78, 76 + k * 26, 98, hex(0xF0E0A0));
      break;
    default:  // the road out of town
      c.triangle(120, ground - 30, 40, y1, 200, y1, hex(0x303038));
      p.disc(180, 40, 14, hex(0xF0F0D0));
      break;
  }
  c.text_centred(w / 2, h - 26, std::to_string(frame + 1), hex(0x505050));
}

}  // namespace

void register_credits_art() {
  // The names are the link to the sprites, so renaming one means changing it here too. The wall's
  // painter ignores the frame number, which makes all its frames alike.
  use_as_generated_art({
      {"sCreditsFloor",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int f) { floor_patch(c, f); }); }},
      {"sCreditsFurniture",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int f) { furniture_top(c, f); }); }},
      {"sCreditsWall",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int) { wall_top(c); }); }},
      {"sUltimateCreditsPhotos",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int f) { photo(c, f); }); }},
  });
}

}  // namespace game
