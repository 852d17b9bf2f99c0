// Placeholder pictures of the salvage fight's opening, painted with the raster kit: Marrit in her nine
// poses at the window, the six pieces of her body and the wire that stabs her. The boss's body and head
// are the defeat scenes' pictures (defeat_art.cpp), which the opening blends into silhouettes.
#include "bosses/salvage/art/opener_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kSkin = hex(0xE8B894), kSkinShade = hex(0xB88866), kHair = hex(0x5A3420), kInk = hex(0x1A1410),
          kSkirt = hex(0x30343C), kBlood = hex(0xA01010), kBloodDark = hex(0x600808), kWhite = hex(0xFFFFFF);

int outfit() {
  return roster_colour(anim::Marrit);
}
int outfit_shade() {
  return scale_colour(outfit(), 0.7);
}

// A face looking out of the window at (cx, cy): eyes, brows and a mouth of the given kind.
enum Mouth { kShut, kOpen, kSmile, kFrown, kAgape };
void paint_face(Pen& p, double cx, double cy, double r, int mouth, double look, bool dead = false) {
  p.disc(cx, cy, r, kSkin);
  p.ellipse(cx, cy - r * 0.55, r * 1.05, r * 0.55, kHair);  // her fringe
  const double ey = cy - r * 0.05, gap = r * 0.42;
  for (int s : {-1, 1}) {
    const double ex = cx + s * gap;
    if (dead) {
      p.rod(ex - 3, ey - 3, ex + 3, ey + 3, 1.6, kInk);
      p.rod(ex - 3, ey + 3, ex + 3, ey - 3, 1.6, kInk);
    } else {
      p.disc(ex, ey, 3.2, kWhite);
      p.disc(ex + look, ey, 1.8, kInk);
      p.rod(ex - 3.5, ey - 5 - (mouth == kFrown ? s : 0), ex + 3.5, ey - 5 + (mouth == kFrown ? s : 0), 1.2,
            kHair);
    }
  }
  const double my = cy + r * 0.5;
  switch (mouth) {
    case kOpen:
      p.ellipse(cx, my, 3.5, 2.8, kInk);
      break;
    case kSmile:
      p.rod(cx - 5, my - 1, cx, my + 2, 1.4, kInk);
      p.rod(cx, my + 2, cx + 5, my - 1, 1.4, kInk);
      break;
    case kFrown:
      p.rod(cx - 5, my + 2, cx, my - 1, 1.4, kInk);
      p.rod(cx, my - 1, cx + 5, my + 2, 1.4, kInk);
      break;
    case kAgape:
      p.ellipse(cx, my + 1, 4.5, 5, kInk);
      break;
    default:
      p.rod(cx - 4, my, cx + 4, my, 1.4, kInk);
      break;
  }
}

// One arm from the shoulder through the elbow to the hand: a sleeve and a bare hand.
void paint_arm(Pen& p, double sx, double sy, double ex, double ey, double hx, double hy) {
  p.rod(sx, sy, ex, ey, 9, outfit_shade());
  p.rod(ex, ey, hx, hy, 7, outfit());
  p.disc(hx, hy, 4.5, kSkin);
}

// Marrit's poses: the elbow and hand of each arm, her head's lean, her mouth and where she looks.
struct Pose {
  std::array<double, 4> left, right;  // elbow x, y, hand x, y (as seen)
  double lean;
  int mouth;
  double look;
};
constexpr double kShoulderY = 60, kLeftShoulder = 26, kRightShoulder = 70;
const Pose kPoses[] = {
    {{20, 86, 24, 110}, {76, 86, 72, 110}, 0, kShut, 0},     // 0 standing still
    {{18, 84, 30, 66}, {76, 86, 72, 110}, 0, kOpen, 0},      // 1 one hand raised as she speaks
    {{22, 80, 62, 74}, {74, 80, 34, 78}, 0, kShut, 0},       // 2 arms folded
    {{20, 84, 40, 52}, {76, 86, 72, 110}, -3, kShut, -1.2},  // 3 a hand at her chin
    {{10, 66, 8, 48}, {86, 66, 88, 48}, 0, kOpen, 0},        // 4 both hands up: a shrug
    {{14, 70, 2, 60}, {76, 86, 72, 110}, 2, kOpen, -1.5},    // 5 pointing out of the window
    {{14, 90, 28, 100}, {82, 90, 68, 100}, 0, kSmile, 0},    // 6 hands on her hips
    {{20, 86, 24, 110}, {88, 58, 90, 30}, 3, kSmile, 1},     // 7 waving
    {{20, 86, 24, 110}, {76, 86, 72, 110}, 6, kFrown, 1.8},  // 8 glancing over her shoulder, worried
};

void paint_marrit(Canvas& c, int pose) {
  const Pose& ps = kPoses[pose];
  Pen p{c.img};
  // Her ponytail behind her, then the body, the arms and the head.
  p.rod(48 + ps.lean + 14, 22, 48 + ps.lean + 22, 50, 7, kHair);
  p.box(kLeftShoulder - 4, kShoulderY - 6, kRightShoulder + 4, 120, 9, outfit());
  p.poly({{40, kShoulderY - 6}, {56, kShoulderY - 6}, {48, kShoulderY + 8}}, kWhite);  // her collar
  p.rod(48, 44, 48, kShoulderY - 4, 9, kSkinShade);                                    // neck
  paint_arm(p, kLeftShoulder, kShoulderY, ps.left[0], ps.left[1], ps.left[2], ps.left[3]);
  paint_arm(p, kRightShoulder, kShoulderY, ps.right[0], ps.right[1], ps.right[2], ps.right[3]);
  paint_face(p, 48 + ps.lean, 30, 17, ps.mouth, ps.look);
}

// ---- Her body on the wire (96 x 96, every piece's joint at the origin (48, 48)) ----

enum PieceFrame { kHeadAlive, kHeadDead, kTorso, kHips, kUpperArm, kLowerArm };

void paint_piece(Canvas& c, int frame) {
  Pen p{c.img};
  switch (frame) {
    case kHeadAlive:
    case kHeadDead:
      p.rod(48, 48, 48, 38, 8, kSkinShade);
      paint_face(p, 48, 24, 16, frame == kHeadDead ? kAgape : kOpen, 0, frame == kHeadDead);
      if (frame == kHeadDead) p.rod(52, 34, 53, 46, 2, kBlood);
      break;
    case kTorso:
      // From the waist at the joint up and to the left, to her neck at (19, 18) and shoulder at (14, 25).
      p.poly({{10, 24}, {20, 12}, {32, 14}, {58, 42}, {56, 60}, {36, 62}}, outfit());
      p.poly({{16, 16}, {26, 12}, {22, 24}}, kWhite);
      // Where the wire went in, and what runs down from it.
      p.disc(41, 41, 6, kBlood);
      p.disc(41, 41, 3, kBloodDark);
      p.rod(41, 44, 43, 60, 3, kBlood);
      break;
    case kHips:
      p.box(30, 46, 60, 94, 6, kSkirt);
      break;
    case kUpperArm:
      p.rod(48, 48, 39, 78, 9, outfit_shade());
      break;
    case kLowerArm:
      p.rod(48, 48, 46, 76, 7, outfit());
      p.disc(46, 80, 4.5, kSkin);
      break;
    default:
      break;
  }
}

// The wire (16 x 32, origin (0, 28)): the cable runs 16 to 22 pixels above the line from its start to her
// torso's point, so that it meets her chest through the window. Frame 0 bare, frame 1 with its copper
// showing and her blood along it.
void paint_wire(Canvas& c, int frame) {
  c.rect(0, 6, 15, 12, hex(0x1E1E22));
  c.rect(0, 7, 15, 7, hex(0x6A6A74));
  if (frame == 1) {
    c.rect(0, 10, 15, 10, hex(0xC07830));
    c.rect(11, 9, 15, 12, kBlood);
  }
}

}  // namespace

void register_salvage_opener_art() {
  use_as_generated_art({
      {"sBossSalvage_CutsceneMarrit", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_marrit); }},
      {"sBossSalvage_CutsceneMarritDies",
       [](const rt::SpriteInfo& s) { return paint_frames(s, paint_piece); }},
      {"sBossSalvage_CutsceneMarritWire",
       [](const rt::SpriteInfo& s) { return paint_frames(s, paint_wire); }},
  });
}

}  // namespace game
