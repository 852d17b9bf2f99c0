// The playground and its people, painted hard-edged in the base colours only. The unlit playground is
// dark on darkest, so the kids' one-tone silhouettes read as shapes but not as colours; lit, the ground is
// light and every kid is rimmed in the darkest green. The three kids differ by their shirts (plain pale,
// striped, dark with a pale cap) as well as by shade; the crying kid has its arms up and tears falling.
#include "minigames/puppet/art/patrol_art.h"

#include <cmath>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

using namespace base_shade;

// Every see-through pixel beside a painted one takes the rim colour.
void rim_shape(Image& img, int colour) {
  Image before = img;
  Canvas c{img};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if ((before.get(x, y) >> 24) != 0) continue;
      const bool beside = (before.get(x - 1, y) >> 24) || (before.get(x + 1, y) >> 24) ||
                          (before.get(x, y - 1) >> 24) || (before.get(x, y + 1) >> 24);
      if (beside) c.put(x, y, colour);
    }
}

// The playground, frame 0 unlit and 1 lit: a picket fence along the top, swings on the left, a slide
// in the middle, a sandbox on the right and tufts of grass, all flat under a top-down light.
void playground(Canvas& c, bool lit) {
  const int ground = lit ? kLight : kDarkest, tuft = lit ? kLightest : kDark;
  const int line = lit ? kDarkest : kDark, fill = lit ? kDark : kDarkest, pale = lit ? kLightest : kDark;
  c.fill(0, 0, 159, 143, ground);
  for (int i = 0; i < 60; ++i) {
    const int x = static_cast<int>(hash32(static_cast<uint32_t>(i) * 2 + 1) % 156);
    const int y = 12 + static_cast<int>(hash32(static_cast<uint32_t>(i) * 2 + 2) % 96);
    c.fill(x, y, x, y + 1, tuft);
    c.fill(x + 2, y, x + 2, y + 1, tuft);
  }
  // The fence.
  c.fill(0, 3, 159, 4, line);
  for (int x = 2; x < 160; x += 6) {
    c.fill(x, 1, x + 2, 8, pale);
    c.outline(x - 1, 0, x + 3, 9, line);
  }
  // The swings: a frame and two seats on chains.
  c.line(10, 22, 16, 12, line, 1);
  c.line(22, 22, 16, 12, line, 1);
  c.line(40, 22, 46, 12, line, 1);
  c.line(52, 22, 46, 12, line, 1);
  c.fill(16, 12, 46, 13, line);
  for (int sx : {24, 36}) {
    c.fill(sx, 14, sx, 26, line);
    c.fill(sx + 4, 14, sx + 4, 26, line);
    c.fill(sx - 1, 27, sx + 5, 28, pale);
  }
  // The slide: a ladder and a chute.
  c.fill(72, 40, 88, 46, fill);
  c.outline(72, 40, 88, 46, line);
  c.poly({{88, 40}, {112, 64}, {112, 70}, {88, 46}}, pale);
  c.line(88, 40, 112, 64, line, 1);
  c.line(88, 46, 112, 70, line, 1);
  for (int y = 47; y <= 58; y += 3) c.fill(72, y, 78, y, line);
  c.fill(72, 46, 72, 58, line);
  c.fill(78, 46, 78, 58, line);
  // The sandbox with a bucket.
  c.fill(118, 78, 150, 98, pale);
  c.rim(116, 76, 152, 100, line, line, 2);
  c.fill(130, 84, 134, 89, fill);
  c.outline(129, 83, 135, 90, line);
}

// The panel over the playground: a dark frame round the screen and the bottom-right score panel with
// the battery's slot; see-through elsewhere, so the Dazuvodezo's corner and the play show.
void overlay(Canvas& c) {
  c.fill(0, 0, 159, 1, kDarkest);
  c.fill(0, 0, 1, 143, kDarkest);
  c.fill(158, 0, 159, 143, kDarkest);
  c.fill(72, 108, 159, 143, kDarkest);
  c.rim(72, 108, 159, 143, kDark, kDark, 1);
  c.outline(74, 130, 157, 141, kLight);
  c.fill(75, 131, 156, 140, kDarkest);
  // A lightning mark at the slot's end.
  c.line(154, 112, 150, 118, kDark, 1);
  c.line(150, 118, 155, 118, kDark, 1);
  c.line(155, 118, 151, 124, kDark, 1);
}

enum class Pose { WalkA, WalkB, Wrong, Right };

// A kid on a 16-px sheet, its feet on the bottom row round x 8, facing right. look is 0 to 3 (3 the
// crying kid), or -1 for the one-tone silhouette.
void kid(Canvas& c, int look, Pose pose) {
  const bool shadow = look < 0;
  const int skin = shadow ? kDark : kLightest;
  const int hair = shadow ? kDark : kDarkest;
  int shirt = kDark, trousers = kDarkest;
  if (look == 0) shirt = kLightest, trousers = kDark;
  if (look == 2) shirt = kDarkest, trousers = kDark;
  if (look == 3) shirt = kLight, trousers = kDark;
  if (shadow) shirt = trousers = kDark;
  // Legs.
  if (pose == Pose::WalkA) {
    c.fill(6, 12, 7, 14, trousers);
    c.fill(9, 12, 10, 14, trousers);
  } else if (pose == Pose::WalkB) {
    c.fill(7, 12, 9, 14, trousers);
  } else {
    c.fill(6, 12, 7, 14, trousers);
    c.fill(9, 12, 10, 14, trousers);
  }
  // Body and arms.
  c.fill(5, 7, 10, 11, shirt);
  if (look == 1 && !shadow) {
    c.fill(5, 8, 10, 8, kLightest);
    c.fill(5, 10, 10, 10, kLightest);
  }
  const bool arms_up = pose == Pose::Right || look == 3;
  if (arms_up) {
    c.fill(3, 3, 4, 7, skin);
    c.fill(11, 3, 12, 7, skin);
  } else {
    c.fill(4, 8, 4, 11, skin);
    c.fill(11, 8, 11, 11, skin);
  }
  // Head.
  c.disc(8, 4, 2.6, skin);
  c.fill(6, 1, 10, 2, hair);
  c.fill(5, 2, 6, 4, hair);  // the back of the head: facing right
  if (look == 2 && !shadow) {
    c.fill(5, 0, 10, 1, kLightest);  // a cap with its peak forward
    c.fill(11, 1, 12, 1, kLightest);
  }
  if (shadow) return;
  c.put(9, 4, kDarkest);  // the eye
  if (pose == Pose::Right) {
    c.fill(8, 6, 10, 6, kDarkest);  // a grin
  } else if (pose == Pose::Wrong) {
    c.put(8, 6, kDarkest);  // a pout and a puzzled mark over the head
    c.put(10, 6, kDarkest);
    c.put(9, 5, kDarkest);
  }
  if (look == 3) {
    c.fill(8, 6, 9, 6, kDarkest);  // wailing
    c.put(10, 5, kDark);           // a tear on the cheek
    c.put(11, 7, kDark);
  }
}

void kids_sheet(Canvas& c, int frame) {
  if (frame >= 16) {
    kid(c, -1, frame == 16 ? Pose::WalkA : Pose::WalkB);
    return;
  }
  const Pose poses[4] = {Pose::WalkA, Pose::WalkB, Pose::Wrong, Pose::Right};
  kid(c, frame / 4, poses[frame % 4]);
  rim_shape(c.img, kDarkest);
}

// The Dazuvodezo on a 32x48 sheet standing on its bottom row: a tall striped puppet with long arms and a
// round pale face. 0 and 1 idle (a bob), 2 and 3 happy (arms up), 4 and 5 unhappy (a shaking head), 6
// and 7 on a streak (arms up with a star over the head).
void puppet(Canvas& c, int frame) {
  const int mood = frame / 2, beat = frame % 2;
  const double bob = mood == 0 ? beat : 0;
  const int shake = mood == 2 ? (beat ? 1 : -1) : 0;
  // Body: a long dark gown with pale stripes, on a thin stand.
  c.fill(14, 44, 17, 47, kDarkest);
  c.poly({{9, 46}, {22, 46}, {19, 22 + bob}, {12, 22 + bob}}, kDarkest);
  c.poly({{10, 45}, {21, 45}, {18, 23 + bob}, {13, 23 + bob}}, kDark);
  for (int y = 28 + static_cast<int>(bob); y < 45; y += 5) c.fill(11, y, 20, y, kLight);
  // Arms.
  if (mood == 1 || mood == 3) {
    c.line(12, 25 + bob, 4, 12, kDarkest, 2);
    c.line(19, 25 + bob, 27, 12, kDarkest, 2);
    c.disc(4, 12, 1.5, kLightest);
    c.disc(27, 12, 1.5, kLightest);
  } else {
    c.line(12, 25 + bob, 7, 42, kDarkest, 2);
    c.line(19, 25 + bob, 24, 42, kDarkest, 2);
    c.disc(7, 42, 1.5, kLightest);
    c.disc(24, 42, 1.5, kLightest);
  }
  // Head.
  const double hx = 15.5 + shake, hy = 15 + bob;
  c.disc(hx, hy, 7, kDarkest);
  c.disc(hx, hy, 6, kLightest);
  c.fill(static_cast<int>(hx) - 3, static_cast<int>(hy) - 2, static_cast<int>(hx) - 2,
         static_cast<int>(hy) - 1, kDarkest);
  c.fill(static_cast<int>(hx) + 2, static_cast<int>(hy) - 2, static_cast<int>(hx) + 3,
         static_cast<int>(hy) - 1, kDarkest);
  c.disc(hx - 4, hy + 2, 1, kLight);  // cheeks
  c.disc(hx + 4, hy + 2, 1, kLight);
  const int mx = static_cast<int>(hx), my = static_cast<int>(hy) + 3;
  if (mood == 2) {
    c.fill(mx - 2, my + 1, mx + 2, my + 1, kDarkest);  // a frown
    c.put(mx - 3, my + 2, kDarkest);
    c.put(mx + 3, my + 2, kDarkest);
  } else {
    c.fill(mx - 2, my + 1, mx + 2, my + 1, kDarkest);  // a smile
    c.put(mx - 3, my, kDarkest);
    c.put(mx + 3, my, kDarkest);
  }
  // Its pointed hat, and the star of a streak.
  c.triangle(hx - 5, hy - 5, hx + 5, hy - 5, hx + 1, hy - 13, kDark);
  c.fill(static_cast<int>(hx) - 5, static_cast<int>(hy) - 6, static_cast<int>(hx) + 5,
         static_cast<int>(hy) - 5, kDarkest);
  if (mood == 3) {
    const int sx = 26, sy = beat ? 3 : 4;
    c.fill(sx - 2, sy, sx + 2, sy, kLightest);
    c.fill(sx, sy - 2, sx, sy + 2, kLightest);
  }
}

// The bubble on a 40x36 sheet whose bottom-left corner stands at the Dazuvodezo's shoulder: a pale
// rounded box over the top two thirds, room for the wanted kid at (24, 19), and a tail down to the left.
void bubble(Canvas& c) {
  c.fill(8, 0, 39, 22, kDarkest);
  c.fill(9, 1, 38, 21, kLightest);
  c.put(8, 0, 0);
  c.triangle(10, 21, 18, 21, 1, 31, kDarkest);
  c.triangle(11.5, 21, 16.5, 21, 3, 28.5, kLightest);
  c.clear(8, 0, 8, 0);
  c.clear(39, 0, 39, 0);
  c.clear(8, 22, 8, 22);
  c.clear(39, 22, 39, 22);
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sPP_Background",
       [](const rt::SpriteInfo& s) {
         return paint_frames(s, [](Canvas& c, int frame) {
           if (frame < 2)
             playground(c, frame == 1);
           else
             overlay(c);
         });
       }},
      {"sPP_Kids", [](const rt::SpriteInfo& s) { return paint_frames(s, kids_sheet); }},
      {"sPP_Puppet", [](const rt::SpriteInfo& s) { return paint_frames(s, puppet); }},
      {"sPP_SpeechBubble",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { bubble(c); }); }},
  };
  return m;
}

}  // namespace

void register_patrol_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
