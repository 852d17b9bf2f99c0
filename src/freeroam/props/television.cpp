// The television.
#include "freeroam/props/television.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

namespace {

constexpr PropBox kBody{-24, 24, -16, 16, 0, 32};
constexpr double kScreenB = 14;           // 2 units behind the front
constexpr double kPatch = 1.0 / 64;        // one texel of the picture on each axis
constexpr double kScreenU0 = 0.625, kScreenU1 = kScreenU0 + kPatch;

}  // namespace

void oMazeProp_TavikTV::on_create() {
  MazeBoxProp::on_create();
  Frame = 0;
}

double oMazeProp_TavikTV::screen_v(int frame) {
  // Integer division gives 0 for frames 0 to 59 and 1 for 60 to 119. The two values are 6/64 and
  // 10/64, so each patch starts on a whole texel.
  return frame / kBlinkFrames == 1 ? 0.15625 : 0.09375;
}

void oMazeProp_TavikTV::on_draw() {
  depth = Height;
  const PropFrame f(*this);
  const double s = screen_v(Frame);
  draw_prop_layers(true, {{prop_texture(sMazeTex_TavikTV), [&](PropMesh& m) {
                             const PropBox& e = kBody;
                             // One side is left empty because the next call draws the front with
                             // its own part of the picture.
                             f.box(m, e, {kTexelFlat, {kTexelSide, kTexelSide, std::nullopt, kTexelSide}});
                             f.upright(m, e.right, e.bottom, e.left, e.bottom, e.lower, e.upper, {0.75, 0, 0, 1});
                             f.upright(m, e.right, kScreenB, e.left, kScreenB, 0, 32,
                                       {kScreenU1, kScreenU0, s, s + kPatch});
                             f.upright(m, -8, 0, 8, 0, 32, 64, {1, 0.75, 0, 1});
                           }}});
  // Advances after screen_v has read it, so a new set starts on frame 0. The wrap from 119 to 0
  // keeps the quotient in screen_v at 0 or 1.
  Frame = (Frame + 1) % (2 * kBlinkFrames);
}

}  // namespace game
