// The arcade cabinet and the skee-ball lane.
#include "frontend/diorama/arcade.h"

#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

// The cabinet art's texel grid.
constexpr double kArtWidth = 64, kArtHeight = 96;

}  // namespace

void oTitle_ArcadeCabinet::on_create() {
  oTitleObjectParent::on_create();
  sprite_index = sMazeTex_Ceiling;
  image_angle += 180;
}

double oTitle_ArcadeCabinet::fx(double a, double b) const {
  return x + a * rt::dcos(image_angle) + b * rt::dsin(image_angle);
}

double oTitle_ArcadeCabinet::fy(double a, double b) const {
  return y - a * rt::dsin(image_angle) + b * rt::dcos(image_angle);
}

double oTitle_ArcadeCabinet::fz(double c) const {
  return c;
}

void oTitle_ArcadeCabinet::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kTop = 80, kKick = 32, kDeck = 34, kScreen = 66, kMarquee = 68;
  depth = kTop;
  const double a0 = -16, a1 = 32 * image_xscale - 16;
  const double front = -16, back = 32 * image_yscale - 16, middle = (front + back) / 2;
  const double deck = middle - (middle - front) / 4;
  const int art = rt::sprite_exists(TextureSprite) ? static_cast<int>(TextureSprite)
                                                   : static_cast<int>(sTitleTex_ArcadeCabinet);
  // A point with its texel (column, row) of the art.
  auto t = [&](double a, double b, double c, double col, double row) {
    return at(a, b, c, col / kArtWidth, row / kArtHeight);
  };
  // A face across the whole width between two profile points, over rows row0 (upper) to row1.
  auto across = [&](double b_hi, double c_hi, double b_lo, double c_lo, double col0, double col1, double row0,
                    double row1) {
    return [=](PropMesh& m) {
      m.quad(t(a0, b_hi, c_hi, col0, row0), t(a1, b_hi, c_hi, col1, row0), t(a0, b_lo, c_lo, col0, row1),
             t(a1, b_lo, c_lo, col1, row1));
    };
  };
  // Turned half round, the -a side is on the right as the cabinet is faced: it takes the art's right edge.
  PropMesh fronts;
  across(front, kTop, front, kMarquee, 64, 32, 0, 12)(fronts);
  across(middle, kScreen, deck, kDeck, 64, 32, 12, 48)(fronts);
  across(front, kKick, front, 0, 64, 32, 48, 80)(fronts);
  across(deck, kDeck, front, kKick, 64, 32, 80, 92)(fronts);
  across(middle, kScreen, front, kMarquee, 32, 0, 80, 92)(fronts);
  fronts.submit(art);

  PropMesh rear;
  across(back, kTop, back, 0, 0, 4, 92, 96)(rear);
  rear.quad(t(a0, front, kTop, 0, 0), t(a1, front, kTop, 0, 0), t(a0, back, kTop, 0, 0),
            t(a1, back, kTop, 0, 0));
  rear.submit(art);

  // The ends follow the profile: column 32 at the front edge, 16 at the middle line, 0 at the back;
  // row 80 - height.
  auto column = [&](double b) {
    return b <= middle ? 32 - 16 * (b - front) / (middle - front) : 16 - 16 * (b - middle) / (back - middle);
  };
  for (double a : {a1, a0}) {
    auto e = [&](double b, double c) { return t(a, b, c, column(b), 80 - c); };
    PropMesh end;
    end.quad(e(front, kKick), e(deck, kDeck), e(front, 0), e(deck, 0));
    end.quad(e(deck, kDeck), e(middle, kScreen), e(deck, 0), e(middle, 0));
    end.quad(e(front, kTop), e(middle, kTop), e(front, kMarquee), e(middle, kScreen));
    end.quad(e(middle, kTop), e(back, kTop), e(middle, 0), e(back, 0));
    end.submit(art);
  }
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, rt::c_white, 1);
}

void oTitle_SkeeBall::on_create() {
  oTitleObjectParent::on_create();
  sprite_index = sMazeTex_Ceiling;
  image_angle += 180;
}

void oTitle_SkeeBall::on_draw() {
  oTitleObjectParent::on_draw();
  constexpr double kBack = 0, kFront = -96, kOuter = 24, kInner = 16;
  constexpr double kRailBack = 32, kRailFront = 16, kLaneBack = 28, kLaneFront = 12;
  constexpr double kBoardFoot = -24, kBoardFootHeight = 24, kHoodTop = 64, kHoodFoot = -32, kBoxFront = -20;
  constexpr double kBoxTop = 80;
  auto rail_top = [&](double b) {
    return kRailFront + (kRailBack - kRailFront) * (b - kFront) / (kBack - kFront);
  };
  auto flat = [&](double a, double b, double c) { return at(a, b, c, 0, 0); };
  PropMesh m;
  for (double s : {-1.0, 1.0}) {
    const double in = s * kInner, out = s * kOuter;
    for (double a : {in, out})
      m.quad(flat(a, kFront, kRailFront), flat(a, kBack, kRailBack), flat(a, kFront, 0), flat(a, kBack, 0));
    auto row = [&](double a, double b, double c, double u) { return at(a, b, c, u, 0); };
    m.quad(row(in, kFront, kRailFront, 5.0 / 6), row(out, kFront, kRailFront, 1), row(in, kFront, 0, 5.0 / 6),
           row(out, kFront, 0, 1));
    m.quad(row(in, kFront, kRailFront, 5.0 / 6), row(out, kFront, kRailFront, 1),
           row(in, kBack, kRailBack, 5.0 / 6), row(out, kBack, kRailBack, 1));
    // The hood closes the side above the rail, from its foot on the rail up to the top box.
    m.quad(flat(out, kBoxFront, kHoodTop), flat(out, kBack, kHoodTop),
           flat(out, kHoodFoot, rail_top(kHoodFoot)), flat(out, kBack, kRailBack));
    m.quad(flat(out, kBoxFront, kBoxTop), flat(out, kBack, kBoxTop), flat(out, kBoxFront, kHoodTop),
           flat(out, kBack, kHoodTop));
  }
  m.quad(at(-kInner, kBack, kLaneBack, 0, 3.0 / 7), at(kInner, kBack, kLaneBack, 2.0 / 3, 3.0 / 7),
         at(-kInner, kFront, kLaneFront, 0, 1), at(kInner, kFront, kLaneFront, 2.0 / 3, 1));
  m.quad(flat(-kInner, kFront, kLaneFront), flat(kInner, kFront, kLaneFront), flat(-kInner, kFront, 0),
         flat(kInner, kFront, 0));
  m.quad(at(-kOuter, kBack, kHoodTop, 0, 0), at(kOuter, kBack, kHoodTop, 5.0 / 6, 0),
         at(-kOuter, kBoardFoot, kBoardFootHeight, 0, 3.0 / 7),
         at(kOuter, kBoardFoot, kBoardFootHeight, 5.0 / 6, 3.0 / 7));
  // The marquee is laid on its side in the texture: u runs up the face, v across it.
  m.quad(at(-kOuter, kBoxFront, kBoxTop, 1, 4.0 / 7), at(kOuter, kBoxFront, kBoxTop, 1, 1),
         at(-kOuter, kBoxFront, kHoodTop, 2.0 / 3, 4.0 / 7), at(kOuter, kBoxFront, kHoodTop, 2.0 / 3, 1));
  m.quad(flat(-kOuter, kBoxFront, kBoxTop), flat(kOuter, kBoxFront, kBoxTop), flat(-kOuter, kBack, kBoxTop),
         flat(kOuter, kBack, kBoxTop));
  m.quad(flat(-kOuter, kBoxFront, kHoodTop), flat(kOuter, kBoxFront, kHoodTop),
         flat(-kOuter, kBack, kHoodTop), flat(kOuter, kBack, kHoodTop));
  m.quad(flat(-kOuter, kBack, kBoxTop), flat(kOuter, kBack, kBoxTop), flat(-kOuter, kBack, 0),
         flat(kOuter, kBack, 0));
  m.submit(sTitleTex_SkeeBall);
}

void register_arcade() {
  rt::register_type<oTitle_ArcadeCabinet>();
  rt::register_type<oTitle_SkeeBall>();
}

}  // namespace game
