// The door and window frames.
#include "freeroam/props/frames.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

// Builds the frame from the half-width w, its inner edge in and the four heights the subclass
// supplies, so the doorway and the window share this geometry and differ only in heights and sill.
// At scale 1, w is 32 and in is 24; the bars keep their 8 units, so a larger scale widens only the
// opening. Every corner goes through PropFrame, which turns and rounds it.
void MazeFrame::on_draw() {
  const PropFrame f(*this);
  const double w = 32 * image_xscale, in = w - kBar, d = kHalfDepth;
  const FrameHeights h = heights();
  const bool sill = has_sill();
  // The fill callback captures these locals by reference, which holds because draw_prop_layers
  // runs it before returning.
  draw_prop_layers(false, {{prop_texture(sMazeTex_Doorway), [&](PropMesh& m) {
                              if (!m.filling()) return;
                              // A corner (a, z) on the plane b.
                              auto p = [&](double a, double b, double z, double u, double v) { return f.at(a, b, z, u, v); };
                              for (double b : {-d, d}) {
                                // Giving the inner and outer edges different heights makes the
                                // mitre: at scale 1 the doorway's post meets the head along the
                                // line from (24, 88) to (32, 96), while its foot is level because
                                // b0 and b1 are both 0.
                                m.quad(p(-in, b, h.b1, 1, 1), p(-in, b, h.t1, 1, 0.75), p(-w, b, h.b0, 0, 1),
                                       p(-w, b, h.t0, 0, 0.75));
                                m.quad(p(in, b, h.b1, 1, 1), p(in, b, h.t1, 1, 0.75), p(w, b, h.b0, 0, 1),
                                       p(w, b, h.t0, 0, 0.75));
                                m.quad(p(in, b, h.t1, 1, 1), p(w, b, h.t0, 1, 0), p(-in, b, h.t1, 0.75, 1),
                                       p(-w, b, h.t0, 0.75, 0));
                                // For the doorway this quad would have no height, as b0 equals b1.
                                if (sill)
                                  m.quad(p(in, b, h.b1, 1, 1), p(w, b, h.b0, 1, 0), p(-in, b, h.b1, 0.75, 1),
                                         p(-w, b, h.b0, 0.75, 0));
                              }
                              // Flat faces across the whole depth: an upright one at a from lo to hi, a
                              // horizontal one at z from a = -half to half.
                              auto across = [&](double a, double lo, double hi) {
                                m.quad(p(a, -d, lo, 1, 1), p(a, -d, hi, 1, 1), p(a, d, lo, 1, 1), p(a, d, hi, 1, 1));
                              };
                              auto level = [&](double z, double half) {
                                m.quad(p(half, d, z, 1, 1), p(half, -d, z, 1, 1), p(-half, d, z, 1, 1),
                                       p(-half, -d, z, 1, 1));
                              };
                              across(-w, h.b0, h.t0);
                              across(w, h.b0, h.t0);
                              level(h.t0, w);
                              // Without the check the doorway would get a flat face lying on the
                              // floor at 0.
                              if (sill) level(h.b0, w);
                              across(-in, h.b1, h.t1);
                              across(in, h.b1, h.t1);
                              level(h.t1, in);
                              if (sill) level(h.b1, in);
                            }}});
}

}  // namespace game
