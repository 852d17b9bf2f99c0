// The risers' body parts, bubble, bowls and candy, painted with the raster kit around their origins.
#include "roster/risers/art/risers_art.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kInk = 0x101010;
constexpr int kWhite = 0xFFFFFF;

struct Tones {
  int body, rim, shade;
};

Tones tones(int id) {
  const int body = animatronic_colour(id);
  return {body, scale_colour(body, 0.35), scale_colour(body, 0.75)};
}

// Two eyes whose lids open with the frame (0 shut, 3 wide), glowing once awake.
void eyes(Canvas& c, Pen& pen, double cx, double cy, double gap, int frame) {
  const double open = frame / 3.0;
  for (double ex : {cx - gap, cx + gap}) {
    pen.ellipse(ex, cy, 11, 9, kInk);
    if (open > 0) pen.ellipse(ex, cy, 7, 7 * open + 0.5, frame == 3 ? hex(0xf8f0a0) : hex(0xa0a0a0));
    if (frame == 3) pen.disc(ex, cy, 2.5, kInk);
  }
  (void)c;
}

// The Endoskeleton from its feet (the origin, bottom middle) up: a bare metal frame, its eyes waking.
void endoskeleton(Canvas& c, const rt::SpriteInfo& s, int frame) {
  const Tones t = tones(anim::Endoskeleton);
  Pen pen{c.img};
  const int w = s.width;
  const double cx = w / 2.0;
  // The skull and the spine, ribs and shoulders below it.
  pen.rod(cx, 80, cx, s.height - 4, 12, t.rim);
  pen.rod(cx - 70, 112, cx + 70, 112, 14, t.rim);
  pen.rod(cx - 70, 112, cx + 70, 112, 10, t.body);
  for (int y = 130; y < s.height - 30; y += 16) pen.rod(cx - 50, y, cx + 50, y, 6, t.shade);
  pen.rod(cx, 80, cx, s.height - 4, 8, t.body);
  pen.ellipse(cx, 52, 46, 44, t.rim);
  pen.ellipse(cx, 52, 43, 41, t.body);
  pen.box(cx - 26, 74, cx + 26, 92, 4, t.shade);  // the jaw with its teeth
  for (double x = cx - 22; x < cx + 22; x += 8)
    c.fill(static_cast<int>(x), 76, static_cast<int>(x) + 4, 82, kWhite);
  eyes(c, pen, cx, 46, 18, frame);
  static const char* const kStates[] = {"asleep", "waking", "waking", "awake"};
  c.text_outlined_centred(w / 2, 150, "Endoskeleton", kWhite, 1);
  c.text_outlined_centred(w / 2, 162, kStates[frame % 4], kWhite, 1);
}

// Withered Skarvo's parts, each around its joint.
void skarvo_body(Canvas& c, const rt::SpriteInfo& s) {
  const Tones t = tones(anim::WitheredSkarvo);
  Pen pen{c.img};
  const double cx = s.xorigin, top = s.yorigin - 40;
  pen.box(cx - 100, top, cx + 100, s.height - 2, 30, t.rim);
  pen.box(cx - 96, top + 4, cx + 96, s.height - 6, 26, t.body);
  for (int k = 0; k < 5; ++k)
    pen.rod(cx - 60 + 30 * k, top + 30, cx - 50 + 30 * k, top + 80, 4, t.rim);  // torn seams
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(top) + 90, "Withered Skarvo body", kWhite,
                          1);
}

void skarvo_head(Canvas& c, const rt::SpriteInfo& s, int frame) {
  const Tones t = tones(anim::WitheredSkarvo);
  Pen pen{c.img};
  const double cx = s.xorigin, cy = s.yorigin - 58;
  pen.disc(cx - 42, cy - 40, 14, t.rim);  // ears
  pen.disc(cx + 42, cy - 40, 14, t.rim);
  pen.ellipse(cx, cy, 56, 52, t.rim);
  pen.ellipse(cx, cy, 53, 49, t.body);
  pen.ellipse(cx, cy + 22, 30, 18, t.shade);  // the snout
  // 0 staring, 1 squinting in the light, 2 pulling back, 3 lunging with its jaw wide.
  const int eye = frame == 1 ? hex(0xffffff) : frame == 3 ? hex(0xff3020) : hex(0xffd040);
  const double lid = frame == 1 ? 2 : 7;
  pen.ellipse(cx - 20, cy - 12, 10, lid, eye);
  pen.ellipse(cx + 20, cy - 12, 10, lid, eye);
  pen.box(cx - 22, cy + 30, cx + 22, cy + 30 + (frame == 3 ? 18 : 6), 3, kInk);
  if (frame == 1) {  // flinching rays from the glare
    for (int k = -2; k <= 2; ++k) c.line(cx + 18 * k, cy - 46, cx + 24 * k, cy - 56, hex(0xfff8c0), 2);
  }
  static const char* const kStates[] = {"head", "lit", "retreating", "attacking"};
  c.text_outlined_centred(static_cast<int>(cx), 2, "Withered Skarvo", kWhite, 1);
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy) + 4, kStates[frame % 4], kWhite, 1);
}

void skarvo_hand(Canvas& c, const rt::SpriteInfo& s, int frame) {
  const Tones t = tones(anim::WitheredSkarvo);
  Pen pen{c.img};
  const double cx = s.xorigin, wrist = s.yorigin;
  pen.rod(cx, wrist, cx, wrist - 60, 20, t.rim);  // the forearm up to the palm
  pen.rod(cx, wrist, cx, wrist - 60, 16, t.body);
  pen.ellipse(cx, wrist - 80, 22, 20, t.rim);
  pen.ellipse(cx, wrist - 80, 20, 18, t.body);
  // Open fingers reach up; clenched ones curl down over the sill.
  for (int k = -1; k <= 2; ++k) {
    const double fx = cx + 10 * k - 5;
    if (frame == 0)
      pen.rod(fx, wrist - 94, fx + 2 * k, wrist - 130, 7, t.rim);
    else
      pen.rod(fx, wrist - 96, fx, wrist - 84, 9, t.rim);
  }
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(wrist) - 40, frame == 0 ? "hand" : "grip",
                          kWhite, 1);
}

// Grislow's parts: a shaggy green figure hauling itself up by its arms.
void grislow_torso(Canvas& c, const rt::SpriteInfo& s) {
  const Tones t = tones(anim::Grislow);
  Pen pen{c.img};
  const double cx = s.xorigin, top = s.yorigin;
  pen.box(cx - 110, top - 4, cx + 110, s.height - 2, 40, t.rim);
  pen.box(cx - 106, top, cx + 106, s.height - 6, 36, t.body);
  for (int k = 0; k < 9; ++k)
    pen.rod(cx - 90 + 22 * k, top + 16, cx - 84 + 22 * k, top + 40, 3, t.shade);  // fur
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(top) + 50, "Grislow torso", kWhite, 1);
}

// Frame 0 the head, 1 the jaw (hung by JawOffset below the head), 2 the brow.
void grislow_head(Canvas& c, const rt::SpriteInfo& s, int frame) {
  const Tones t = tones(anim::Grislow);
  Pen pen{c.img};
  const double cx = s.xorigin, bottom = s.yorigin;
  if (frame == 0) {
    pen.ellipse(cx, bottom - 70, 80, 62, t.rim);
    pen.ellipse(cx, bottom - 70, 77, 59, t.body);
    pen.box(cx - 50, bottom - 30, cx + 50, bottom - 8, 8, kInk);  // the open mouth above the jaw
    pen.disc(cx - 28, bottom - 86, 12, kWhite);
    pen.disc(cx + 28, bottom - 86, 12, kWhite);
    pen.disc(cx - 28, bottom - 84, 5, kInk);
    pen.disc(cx + 28, bottom - 84, 5, kInk);
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(bottom) - 128, "Grislow", kWhite, 1);
  } else if (frame == 1) {
    pen.box(cx - 56, bottom - 16, cx + 56, bottom + 0, 8, t.rim);
    pen.box(cx - 53, bottom - 14, cx + 53, bottom - 2, 6, t.shade);
    for (double x = cx - 44; x < cx + 44; x += 12)
      c.triangle(x, bottom - 14, x + 8, bottom - 14, x + 4, bottom - 22, kWhite);
  } else {
    pen.rod(cx - 48, bottom - 104, cx - 10, bottom - 98, 8, t.rim);
    pen.rod(cx + 48, bottom - 104, cx + 10, bottom - 98, 8, t.rim);
  }
}

// An arm bone from its joint (the origin) along +x; frame 1 the right arm's, a shade darker.
void grislow_bone(Canvas& c, const rt::SpriteInfo& s, int frame) {
  const Tones t = tones(anim::Grislow);
  Pen pen{c.img};
  const double y = s.yorigin;
  const int colour = frame == 1 ? t.shade : t.body;
  pen.rod(s.xorigin, y, s.width - 6, y, s.height - 4, t.rim);
  pen.rod(s.xorigin, y, s.width - 6, y, s.height - 8, colour);
  (void)c;
}

void grislow_hand(Canvas& c, const rt::SpriteInfo& s, int frame) {
  const Tones t = tones(anim::Grislow);
  Pen pen{c.img};
  const double cx = s.xorigin, cy = s.yorigin;
  pen.disc(cx, cy, 20, t.rim);
  pen.disc(cx, cy, 17, t.body);
  for (int k = -1; k <= 1; ++k) {
    const double fx = cx + 11 * k;
    if (frame == 0)
      pen.rod(fx, cy - 14, fx + 3 * k, cy - 42, 8, t.rim);  // claws up, reaching
    else
      pen.rod(fx, cy - 16, fx, cy - 6, 10, t.rim);  // curled over the sill
  }
  (void)c;
}

void candy(Pen& pen, double cx, double cy, double r, int color) {
  const int body = candy_colour(color);
  pen.disc(cx, cy, r, scale_colour(body, 0.4));
  pen.disc(cx, cy, r - 2, body);
  pen.disc(cx - r / 3, cy - r / 3, r / 4, mix_colour(body, kWhite, 0.6));
}

// The bubble points at Grislow from the wanted bowl's side; it is drawn mirrored for colour 0, so that
// frame is painted mirrored and reads the right way round on the screen.
Image bubble(const rt::SpriteInfo& s, int color) {
  Image img(s.width, s.height, 0);
  Canvas c{img};
  Pen pen{img};
  const double w = s.width, h = s.height;
  pen.box(14, 2, w - 2, h - 28, 18, kInk);
  pen.box(16, 4, w - 4, h - 30, 16, kWhite);
  c.triangle(s.xorigin, s.yorigin, 30, h - 32, 60, h - 32, kInk);
  c.triangle(s.xorigin + 3, s.yorigin - 4, 33, h - 33, 57, h - 33, kWhite);
  candy(pen, w / 2 - 30, (h - 28) / 2.0, 24, color);
  c.text_outlined(static_cast<int>(w / 2) + 4, static_cast<int>((h - 28) / 2) - 12, "Grislow", kWhite, kInk,
                  1);
  c.text_outlined(static_cast<int>(w / 2) + 4, static_cast<int>((h - 28) / 2) + 2,
                  color == 0 ? "wants LEFT" : "wants RIGHT", kWhite, kInk, 1);
  return color == 0 ? mirrored(img) : img;
}

void bowl(Canvas& c, const rt::SpriteInfo& s, int color) {
  Pen pen{c.img};
  const double cx = s.xorigin, base = s.yorigin;
  for (int k = 0; k < 5; ++k) candy(pen, cx - 24 + 12 * k, base - 30 - 6 * (k % 2), 8, color);
  pen.ellipse(cx, base - 20, s.width / 2.0 - 2, 16, scale_colour(candy_colour(color), 0.3));
  pen.ellipse(cx, base - 22, s.width / 2.0 - 5, 13, hex(0xd0d0d8));
  c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(base) - 14,
                          color == 0 ? "Candy A" : "Candy B", kWhite, 1);
}

ArtMaker frames(void (*paint)(Canvas&, const rt::SpriteInfo&, int)) {
  return
      [paint](const rt::SpriteInfo& s) { return paint_frames(s, [&](Canvas& c, int f) { paint(c, s, f); }); };
}

ArtMaker still(void (*paint)(Canvas&, const rt::SpriteInfo&)) {
  return [paint](const rt::SpriteInfo& s) { return paint_frames(s, [&](Canvas& c, int) { paint(c, s); }); };
}

ArtBook book() {
  ArtBook b;
  b["sEndoskeleton"] = frames(endoskeleton);
  b["sWitheredSkarvoBody"] = still(skarvo_body);
  b["sWitheredSkarvoHead"] = frames(skarvo_head);
  b["sWitheredSkarvoArm"] = frames(skarvo_hand);
  b["sGrislowTorso"] = still(grislow_torso);
  b["sGrislowHead"] = frames(grislow_head);
  b["sGrislowArmUpper"] = frames(grislow_bone);
  b["sGrislowArmLower"] = frames(grislow_bone);
  b["sGrislowHand"] = frames(grislow_hand);
  b["sGrislowBubble"] = [](const rt::SpriteInfo& s) {
    std::vector<Image> out;
    for (int f = 0; f < s.frames; ++f) out.push_back(bubble(s, f % 2));
    return out;
  };
  b["sCandyBowl"] = frames([](Canvas& c, const rt::SpriteInfo& s, int f) { bowl(c, s, f % 2); });
  b["sGrislowCandy"] = frames([](Canvas& c, const rt::SpriteInfo& s, int f) {
    Pen pen{c.img};
    candy(pen, s.xorigin, s.yorigin, s.width / 2.0 - 1, f % 2);
  });
  return b;
}

}  // namespace

int candy_colour(int color) {
  return color == 0 ? hex(0xe8304a) : hex(0x2f7cf0);  // a cherry red and a bright blue
}

std::vector<std::string> risers_art_names() {
  return names_of(book());
}

void register_risers_art() {
  use_as_generated_art(book());
}

}  // namespace game
