// The parts box and the puppet box.
#include "freeroam/props/open_boxes.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

namespace {

constexpr double kLeftFlapC = 24;  // the left flap's outer edge, on both boxes

}  // namespace

// Negating right and bottom keeps the box centred on the prop's origin. At a horizontal scale of
// 2, right is 32 and rightmost 40.
void MazeOpenBox::on_create() {
  right = 16 * image_xscale;
  left = -right;
  bottom = 16 * image_yscale;
  top = -bottom;
  leftmost = 1.25 * left;
  rightmost = 1.25 * right;
}

// Position and angle are read live through the frame, while the extents are the stored ones, so a
// later change of scale does not resize the box.
void MazeOpenBox::on_draw() {
  const PropFrame f(*this);
  const double up = upper(), flap = right_flap_c();
  const PropBox e{left, right, top, bottom, 0, up};
  draw_prop_layers(false, {{prop_texture(picture()), [&](PropMesh& m) {
                              f.box(m, e, {kTexelFlat, {kFullSide, kFullSide, kFullSide, kFullSide}});
                              // The flap hangs from the box's upper edge and takes the picture's
                              // lower half. On the parts box at scale 1 it falls from (-16, 32) to
                              // (-20, 24).
                              m.quad(f.at(leftmost, bottom, kLeftFlapC, 1, 1), f.at(left, bottom, up, 1, 0.5),
                                     f.at(leftmost, top, kLeftFlapC, 0, 1), f.at(left, top, up, 0, 0.5));
                              m.quad(f.at(rightmost, bottom, flap, 1, 1), f.at(right, bottom, up, 1, 0.5),
                                     f.at(rightmost, top, flap, 0, 1), f.at(right, top, up, 0, 0.5));
                            }}});
}

int oMazeProp_PartsBox::picture() const {
  return sMazeTex_PartsBox;
}

int oMazeProp_PuppetBox::picture() const {
  return sMazeTex_PuppetBox;
}

}  // namespace game
