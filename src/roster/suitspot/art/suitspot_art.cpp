// The suit-spot figures and the rigs' body parts, painted with the roster's figures and shapes.
#include "roster/suitspot/art/suitspot_art.h"

#include <functional>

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

constexpr int kKlonkleColour = 0x3cc8f0;  // a bright gag yellow (red in the low byte)

// A figure slumped in front of the desk, in the middle of the 448x512 picture at the suit spot.
constexpr ArtBox kSuitFigure{120, 150, 327, 505};

Image suit_figure(const rt::SpriteInfo& s, int id) {
  Image img(s.width, s.height, 0);
  paint_roster_figure(img, kSuitFigure, id, "in the office");
  return img;
}

Image klonkle(const rt::SpriteInfo& s) {
  Image img(s.width, s.height, 0);
  Image figure(kSuitFigure.x1 - kSuitFigure.x0 + 1, kSuitFigure.y1 - kSuitFigure.y0 + 1, 0);
  rt::gfx::draw_figure(figure, rt::gfx::rgba(kKlonkleColour),
                       rt::gfx::rgba(scale_colour(kKlonkleColour, 0.35)));
  img.blend(figure, kSuitFigure.x0, kSuitFigure.y0);
  Canvas c{img};
  c.text_outlined_centred((kSuitFigure.x0 + kSuitFigure.x1) / 2, kSuitFigure.y0 + 140, "Klonkle", 0xFFFFFF,
                          2);
  return img;
}

// A body part: the whole picture one labelled shape in the owner's colour ("Withered Zibbet head").
ArtMaker body_part(int id, const std::string& part) {
  return one_picture([id, part](const rt::SpriteInfo& s) {
    Image img(s.width, s.height, 0);
    paint_roster_shape(img, {0, 0, s.width - 1, s.height - 1}, id, animatronic_table_name(id) + " " + part);
    return img;
  });
}

ArtBook book() {
  ArtBook b;
  b["sGoldenTobbin"] =
      one_picture([](const rt::SpriteInfo& s) { return suit_figure(s, anim::GoldenTobbin); });
  b["sShadowTobbin"] =
      one_picture([](const rt::SpriteInfo& s) { return suit_figure(s, anim::ShadowTobbin); });
  b["sKlonkle"] = one_picture(klonkle);
  b["sWitheredZibbetHead"] = body_part(anim::WitheredZibbet, "head");
  b["sWitheredZibbetTorso"] = body_part(anim::WitheredZibbet, "torso");
  b["sWitheredZibbetArm"] = body_part(anim::WitheredZibbet, "arm");
  b["sWitheredZibbetLegs"] = body_part(anim::WitheredZibbet, "legs");
  b["sWitheredZibbetWires"] = body_part(anim::WitheredZibbet, "wires");
  b["sCandy_Head"] = body_part(anim::Zidav, "head");
  b["sCandy_Body"] = body_part(anim::Zidav, "body");
  b["sCandy_Arm"] = body_part(anim::Zidav, "arm");
  return b;
}

}  // namespace

std::vector<std::string> suitspot_art_names() {
  return names_of(book());
}

void register_suitspot_art() {
  use_as_generated_art(book());
}

}  // namespace game
