// The party hat, the carousel, the slide and the round stage.
#include "frontend/diorama/polar_props.h"

#include <array>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/tables.h"
#include "frontend/diorama/diorama_textures.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

// Builds a cone hat, a banded carousel with horses, a curving slide and a round stage by stepping
// through angles and joining neighbouring steps with quads or triangles. The hat, the carousel and
// the stage take their points from polar(), which combines ax, ay and az. The slide has its own ax
// and ay, which take a direction for each cross-section. The carousel's rings come from a table
// that bands() reads once, at registration.
constexpr const char* kBandTable = "src/frontend/diorama/data/carousel_bands.json";

// One band of the carousel: from one ring (radius, height) to the next; radius 0 is the centre.
struct CarouselBand {
  double r1 = 0, z1 = 0, r2 = 0, z2 = 0;
  double v1 = 0, v2 = 0;
  bool striped = false;  // one column, odd sides on odd_v
  double odd_v1 = 0, odd_v2 = 0;
};

const tables::Registry<CarouselBand>& bands() {
  static const tables::Registry<CarouselBand> table =
      tables::load_keyed<CarouselBand>(kBandTable, [](tables::Row& row) {
        CarouselBand b;
        const auto from = row.pair("from"), to = row.pair("to"), v = row.pair("v");
        b.r1 = from.first;
        b.z1 = from.second;
        b.r2 = to.first;
        b.z2 = to.second;
        b.v1 = v.first;
        b.v2 = v.second;
        // The optional odd_v pair is what makes a band striped; without it all sides use v.
        if (row.has("odd_v")) {
          const auto odd = row.pair("odd_v");
          b.striped = true;
          b.odd_v1 = odd.first;
          b.odd_v2 = odd.second;
        }
        return b;
      });
  return table;
}

// Shared by the carousel and the round stage; each side spans 22.5 degrees.
constexpr int kSides = 16;
constexpr double kSide = 360.0 / kSides;

}  // namespace

// Angles are measured from the prop's own heading, so changing image_angle turns the whole shape;
// no scale enters the radius.
double oTitlePolarProp::ax(double r, double d) const {
  return x + r * rt::dcos(d + image_angle);
}

double oTitlePolarProp::ay(double r, double d) const {
  return y - r * rt::dsin(d + image_angle);
}

// Only the height is rounded. The plan position keeps its fraction, so rings stay round.
double oTitlePolarProp::az(double c) const {
  return rt::round_even(depth + c);
}

MeshPoint oTitlePolarProp::polar(double r, double d, double c, double u, double v) const {
  return {ax(r, d), ay(r, d), az(c), u, v};
}

void oTitle_PartyHat::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr int kFaces = 8;
  constexpr double kRadius = 8, kTall = 16;
  PropMesh m;
  for (int k = 0; k < kFaces; ++k) {
    const double d1 = k * 360.0 / kFaces, d2 = (k + 1) * 360.0 / kFaces;
    // u runs from 0 to 2 around the hat, so the picture goes round twice; face 0 covers 0 to 0.25.
    const double u1 = 2.0 * k / kFaces, u2 = 2.0 * (k + 1) / kFaces;
    // The tip has radius 0, so its angle does not matter, and its u is the middle of the face to
    // keep the picture upright.
    m.triangle(polar(kRadius, d1, Height, u1, 2), polar(kRadius, d2, Height, u2, 2),
               polar(0, 0, Height + kTall, (u1 + u2) / 2, 0));
  }
  // The cast drops the fraction, so an Image of 1.7 shows frame 1.
  m.submit_texture(rt::sprite_get_texture(sTitleTex_PartyHat, static_cast<int>(Image)));
}

void oTitle_Carousel::on_draw() {
  oTitleObjectParent::on_draw();
  PropMesh body;
  for (const CarouselBand& b : bands().records())
    for (int k = 0; k < kSides; ++k) {
      // Sides are centred on their angle: side 0 spans -11.25 to 11.25 and so faces straight along
      // the heading.
      const double d1 = k * kSide - kSide / 2, d2 = k * kSide + kSide / 2;
      // With an even number of sides the stripes alternate all the way round; an odd kSides would
      // put two equal ones next to each other.
      const bool odd = b.striped && k % 2 == 1;
      const double v1 = odd ? b.odd_v1 : b.v1, v2 = odd ? b.odd_v2 : b.v2;
      const double u1 = 0, u2 = b.striped ? 0 : 1;
      // A band that closes at the centre becomes a triangle. Only the second ring is tested, so
      // the table must give the centre as the band's "to" end.
      if (b.r2 <= 0) {
        body.triangle(polar(b.r1, d1, b.z1, u1, v1), polar(b.r1, d2, b.z1, u2, v1),
                      polar(0, 0, b.z2, (u1 + u2) / 2, v2));
      } else {
        body.quad(polar(b.r1, d1, b.z1, u1, v1), polar(b.r1, d2, b.z1, u2, v1), polar(b.r2, d1, b.z2, u1, v2),
                  polar(b.r2, d2, b.z2, u2, v2));
      }
    }
  body.submit(sTitleTex_CarouselRim);

  // The horses stand across the radius, each as wide as its picture and 80 tall.
  constexpr double kHorseRing = 32, kHorseTall = 80, kBob = 8;
  const double half = rt::sprite_get_width(sTitleTex_CarouselHorse) / 2.0;
  for (int k = 0; k < 4; ++k) {
    // A quarter turn from the radius, so the picture's width lies along the direction of travel.
    const double d = 90.0 * k, across = d + image_angle - 90;
    const double cx = ax(kHorseRing, d), cy = ay(kHorseRing, d);
    const double dx = rt::lengthdir_x(half, across), dy = rt::lengthdir_y(half, across);
    // The bob follows the horse's world angle, so the horses rise and fall as the carousel turns.
    // The sum stays between 0 and 16; at heading 0 the four bottoms are 8, 16, 8 and 0.
    const double bottom = kBob * rt::dsin(image_angle + d) + kBob;
    draw_3d_sign(cx - dx, cy - dy, cx + dx, cy + dy, bottom + kHorseTall, bottom,
                 rt::sprite_get_texture(sTitleTex_CarouselHorse, k), 1, 1);
  }
}

// d turns the distance a about the axis. on_draw passes a nonzero b only with direction 0, where
// it simply adds to y.
double oTitle_Slide::ax(double a, double b, double d) const {
  return rt::round_even(x + a * rt::dcos(d) + b * rt::dsin(d));
}

double oTitle_Slide::ay(double a, double b, double d) const {
  return rt::round_even(y + b * rt::dcos(d) + a * rt::dsin(d));
}

void oTitle_Slide::on_draw() {
  oTitleObjectParent::on_draw();
  // The trough's cross-section: a ring arc from -30 to 210 degrees, 16 out and 12 in, about a line 16 out
  // from the axis; the lips stand 8 over that line.
  constexpr int kArcSteps = 8, kTurnSteps = 6;
  constexpr double kArcFrom = -30, kArcStep = 30, kTurnStep = 30, kOuter = 16, kInner = 12, kOut = 16;
  constexpr double kFoot = 56, kRise = 8, kRunOut = 32, kRunOutDrop = 8;
  // A point of the arc at step j on ring q, at the offset b along a centre line of height centre, in
  // direction p.
  auto point = [&](double q, int j, double b, double p, double centre, double u, double v) {
    // Height falls with the sine, so the arc hangs downward. On the outer ring step 4 is at 90
    // degrees, 16 below the centre line, and step 0 at -30 degrees, 8 above it.
    const double phi = kArcFrom + kArcStep * j;
    const double out = q * rt::dcos(phi) + kOut;
    return MeshPoint{ax(out, b, p), ay(out, b, p), rt::round_even(centre - q * rt::dsin(phi)), u, v};
  };
  PropMesh m;
  // A length of trough between two cross-sections (offset b, direction p, centre height each).
  auto trough = [&](double b1, double p1, double c1, double b2, double p2, double c2) {
    for (int j = 0; j < kArcSteps; ++j)
      for (double q : {kOuter, kInner})
        m.quad(point(q, j, b1, p1, c1, 1, 0), point(q, j, b2, p2, c2, 0, 0),
               point(q, j + 1, b1, p1, c1, 1, 1), point(q, j + 1, b2, p2, c2, 0, 1));
    // Closes the wall's thickness along both lips, between the outer and inner rings.
    for (int j : {0, kArcSteps})
      m.quad(point(kOuter, j, b1, p1, c1, 0, 0), point(kOuter, j, b2, p2, c2, 0, 0),
             point(kInner, j, b1, p1, c1, 0, 0), point(kInner, j, b2, p2, c2, 0, 0));
  };
  for (int i = 0; i < kTurnSteps; ++i) {
    const double p1 = kTurnStep * i, p2 = kTurnStep * (i + 1);
    // The centre line climbs 8 per turn step, from 56 at direction 0 to 104 at 180; each length
    // starts at the height where the previous one ended.
    trough(0, p1, kFoot + kRise * p1 / kTurnStep, 0, p2, kFoot + kRise * p2 / kTurnStep);
  }
  // The straight run-out goes from height 48 at b = -32 to 56 at b = 0, where it meets the first
  // turn's section exactly.
  trough(-kRunOut, 0, kFoot - kRunOutDrop, 0, 0, kFoot);
  // Caps the thickness of the trough at the foot of the run-out.
  for (int j = 0; j < kArcSteps; ++j)
    m.quad(point(kOuter, j, -kRunOut, 0, kFoot - kRunOutDrop, 0, 0),
           point(kOuter, j + 1, -kRunOut, 0, kFoot - kRunOutDrop, 0, 0),
           point(kInner, j, -kRunOut, 0, kFoot - kRunOutDrop, 0, 0),
           point(kInner, j + 1, -kRunOut, 0, kFoot - kRunOutDrop, 0, 0));
  m.submit(sTitleTex_Slide);
}

void oTitle_PiratesCove::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kRadius = 80, kStage = 32, kCurtainTop = 128, kCurtainTopV = 0.25;
  for (int k = 0; k < kSides; ++k) {
    const double d1 = k * kSide - kSide / 2, d2 = k * kSide + kSide / 2;
    // Side 0, centred on the heading, gets no curtain and so forms the stage's opening.
    if (k != 0) {
      PropMesh curtain;
      // The curtain hangs from 128 to the stage at 32 and shows only the lower three quarters of
      // its picture.
      curtain.quad(polar(kRadius, d1, kCurtainTop, 0, kCurtainTopV),
                   polar(kRadius, d2, kCurtainTop, 1, kCurtainTopV), polar(kRadius, d1, kStage, 0, 1),
                   polar(kRadius, d2, kStage, 1, 1));
      curtain.submit(sTitleTex_Curtain);
    }
    PropMesh edge;
    edge.quad(polar(kRadius, d1, kStage, 0, 0), polar(kRadius, d2, kStage, 1, 0), polar(kRadius, d1, 0, 0, 1),
              polar(kRadius, d2, 0, 1, 1));
    edge.submit(sTitleTex_StageEdge);
    PropMesh floor;
    // Each wedge maps the picture's bottom edge to the rim and its top middle to the centre, so
    // the floor repeats it once per side.
    floor.triangle(polar(kRadius, d1, kStage, 0, 1), polar(kRadius, d2, kStage, 1, 1),
                   polar(0, 0, kStage, 0.5, 0));
    floor.submit(sTitleTex_StageFloor);
  }
}

void register_polar_props() {
  bands();
  rt::register_type<oTitle_PartyHat>();
  rt::register_type<oTitle_Carousel>();
  rt::register_type<oTitle_Slide>();
  rt::register_type<oTitle_PiratesCove>();
}

}  // namespace game
