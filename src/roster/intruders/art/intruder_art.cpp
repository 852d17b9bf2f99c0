// Gnarlfang's parts, disc and plush and Mossby's head and ear, painted with the roster's shapes and the
// raster kit.
#include "roster/intruders/art/intruder_art.h"

#include <cmath>

#include "foundation/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kWhite = 0xFFFFFF, kBlack = 0;

// Every painted pixel of the picture moved most of the way toward white: the look of a fading part.
void pale(Image& img) {
  for (uint32_t& p : img.px) {
    const int a = rt::gfx::pixel_alpha(p);
    if (a > 0) p = rt::gfx::rgba(mix_colour(rt::gfx::pixel_colour(p), kWhite, 0.6), a);
  }
}

// A body part: one labelled shape in the owner's colour over the whole picture, pale in frame 1.
ArtMaker body_part(int id, const std::string& part) {
  return [id, part](const rt::SpriteInfo& s) {
    std::vector<Image> frames;
    for (int f = 0; f < 2; ++f) {
      Image img(s.width, s.height, 0);
      paint_roster_shape(img, {0, 0, s.width - 1, s.height - 1}, id, animatronic_table_name(id) + " " + part);
      if (f == 1) pale(img);
      frames.push_back(std::move(img));
    }
    return frames;
  };
}

// The illusion disc: a spiral of rings that swaps its light and dark bands between the two frames.
std::vector<Image> disc(const rt::SpriteInfo& s) {
  const int colour = animatronic_colour(anim::Gnarlfang);
  return paint_frames(s, [&](Canvas& c, int f) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, r = std::min(cx, cy) - 1;
    c.disc(cx, cy, r, kBlack);
    const int bands = 5;
    for (int b = 0; b < bands; ++b) {
      const bool light = (b + f) % 2 == 0;
      c.ring(cx, cy, r - 1 - b * (r - 1) / bands, (r - 1) / bands,
             light ? mix_colour(colour, kWhite, 0.5) : scale_colour(colour, 0.4));
    }
    c.disc(cx, cy, 4, f == 0 ? kWhite : kBlack);
  });
}

// The plush: a small round figure of Gnarlfang's colour, its face a little different in each look.
std::vector<Image> plush(const rt::SpriteInfo& s) {
  const int colour = animatronic_colour(anim::Gnarlfang);
  return paint_frames(s, [&](Canvas& c, int f) {
    const double cx = s.width / 2.0;
    const double head_y = s.height * 0.33, body_y = s.height * 0.7;
    c.ellipse(cx, body_y, s.width * 0.33, s.height * 0.27, scale_colour(colour, 0.8));
    c.disc(cx, head_y, s.width * 0.3, colour);
    c.disc(cx - s.width * 0.24, head_y - s.height * 0.2, s.width * 0.09, colour);  // ears
    c.disc(cx + s.width * 0.24, head_y - s.height * 0.2, s.width * 0.09, colour);
    const double eye = s.width * 0.1;
    c.disc(cx - eye, head_y - 4, 5, kBlack);
    c.disc(cx + eye, head_y - 4, 5, f == 1 ? colour : kBlack);  // a wink
    if (f == 1) c.line(cx + eye - 6, head_y - 4, cx + eye + 6, head_y - 4, kBlack, 2);
    if (f == 2)
      c.ring(cx, head_y + 14, 8, 3, kBlack);  // an open mouth
    else
      c.line(cx - 10, head_y + 14, cx + 10, head_y + 14, kBlack, 3);
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(body_y) - 4, "plush", kWhite);
  });
}

// Mossby's head: a rabbit's head in its colour, seen running (frame 0) or peeking with wide eyes (frame
// 1), labelled with its name.
std::vector<Image> mossby_head(const rt::SpriteInfo& s) {
  const int colour = animatronic_colour(anim::Mossby);
  return paint_frames(s, [&](Canvas& c, int f) {
    const double cx = s.width / 2.0, cy = s.height / 2.0, u = s.width / 10.0;
    c.ellipse(cx, cy, cx - 2, cy - 2, scale_colour(colour, 0.45));
    c.ellipse(cx, cy, cx - 6, cy - 6, colour);
    // Peeking, the head leans in top first: its face sits high, where the doorway shows it.
    const double fy = f == 1 ? s.height * 0.3 : cy;
    c.ellipse(cx, fy + 1.5 * u, 2.2 * u, 1.5 * u, mix_colour(colour, kWhite, 0.6));  // muzzle
    const double eye = f == 1 ? 1.1 * u : 0.7 * u;
    for (double ex : {cx - 2 * u, cx + 2 * u}) {
      c.disc(ex, fy - 1.2 * u, eye, kWhite);
      c.disc(ex, fy - 1.2 * u, eye / 2, kBlack);
    }
    c.ellipse(cx, fy + 0.8 * u, 0.6 * u, 0.4 * u, kBlack);  // nose
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(fy + 2.6 * u),
                            roster_label(anim::Mossby, f == 1 ? "door" : "window"), kWhite);
  });
}

ArtBook book() {
  ArtBook b;
  b["sGnarlfang_Legs"] = body_part(anim::Gnarlfang, "legs");
  b["sGnarlfang_Torso"] = body_part(anim::Gnarlfang, "torso");
  b["sGnarlfang_Head"] = body_part(anim::Gnarlfang, "head");
  b["sGnarlfang_BackArm"] = body_part(anim::Gnarlfang, "arm");
  b["sGnarlfang_FrontArm"] = body_part(anim::Gnarlfang, "arm");
  b["sGnarlfang_Hand"] = body_part(anim::Gnarlfang, "hand");
  b["sGnarlfang_IllusionDisc"] = disc;
  b["sGnarlfang_Plushie"] = plush;
  b["sMossbyHead"] = mossby_head;
  b["sMossbyEar"] = one_picture([](const rt::SpriteInfo& s) {
    Image img(s.width, s.height, 0);
    paint_roster_shape(img, {0, 0, s.width - 1, s.height - 1}, anim::Mossby, "ear");
    return img;
  });
  return b;
}

}  // namespace

std::vector<std::string> intruder_art_names() {
  return names_of(book());
}

void register_intruder_art() {
  use_as_generated_art(book());
}

}  // namespace game
