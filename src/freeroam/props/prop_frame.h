// How every prop of the salvage locations is drawn: a handful of textured quads in the prop's own frame,
// turned by its angle, set on its base height and built from scratch in every drawn frame.
//
// The local frame of a prop at (x, y) with angle θ (degrees, counter-clockwise on the map, y down) and
// base height h (its depth while it draws):
//   a  runs along the angle: +a points in direction θ (east at 0);
//   b  runs across it: +b points in direction θ - 90 (south, +y, at 0);
//   c  is the height above the base.
// A prop names its extents left and right on a, top (the -b edge) and bottom (the +b edge) on b, and
// lower and upper on c. The world point of (a, b, c) is the kit's fx, fy, fz: x + a cos θ + b sin θ,
// y - a sin θ + b cos θ and h + c, each rounded to a whole unit (halves to the even neighbour).
//
// A prop's draw, in this order: its depth := its Height (when it has one); the transparency shader set
// (unless the prop draws without it); for each texture, in the prop's fixed order, one PropMesh filled
// with that texture's quads, submitted and deleted; the shader reset; then any counter it keeps.
//
// The quad rule: a quad is six vertices P0, P1, P2, P1, P2, P3 (triangles P0-P1-P2 and P1-P2-P3).
//   An upright face from corner E to corner F of the footprint: P0 = (E, lower), P1 = (E, upper),
//   P2 = (F, lower), P3 = (F, upper), with u uE at E and uF at F, v vU at upper and vL at lower.
//   A horizontal face at one height: P0 = (right, bottom), P1 = (right, top), P2 = (left, bottom),
//   P3 = (left, top), with u uR on the right edge and uL on the left, v vT on the top edge, vB on the bottom.
//   A face whose corners all take (0, 0) shows the texture's top-left texel (kTexel); (0.5, 0.5) its centre.
//
// The box order: the box from (left, top, lower) to (right, bottom, upper) emits its cover (horizontal at
// upper), then its sides -b (E (right, top), F (left, top)), left (E (left, bottom), F (left, top)), +b
// (E (left, bottom), F (right, bottom)) and right (E (right, top), F (right, bottom)); a box has no
// underside. A face left out of a box keeps the others in that order.
//
// Every face is seen from both sides (no culling); texture coordinates past 1 repeat the picture.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "foundation/prop_mesh.h"
#include "runtime/gfx/draw.h"
#include "runtime/instance.h"

namespace game {

// A prop's extents in its own frame.
struct PropBox {
  double left, right;   // on a
  double top, bottom;   // on b: top is the -b edge
  double lower, upper;  // on c, above the base
};

// The texture points of an upright face: u at E and at F, v at upper and at lower.
struct UprightUV {
  double uE, uF, vU, vL;
};
// The texture points of a horizontal face: u on the right and left edges, v on the top and bottom edges.
struct FlatUV {
  double uR, uL, vT, vB;
};

// The whole picture once, stretched over an upright face.
inline constexpr UprightUV kFullSide{1, 0, 0, 1};
// The top-left texel's single colour.
inline constexpr UprightUV kTexelSide{0, 0, 0, 0};
inline constexpr FlatUV kTexelFlat{0, 0, 0, 0};
// The centre texel's single colour.
inline constexpr FlatUV kCentreFlat{0.5, 0.5, 0.5, 0.5};

// The faces of a box: its cover (none for no cover) and its four sides in box order (-b, left, +b, right;
// none leaves a side out).
struct BoxFaces {
  std::optional<FlatUV> cover;
  std::array<std::optional<UprightUV>, 4> sides;
};

// The local frame of one prop: its point functions, read from the instance's position, angle and depth
// at each call, and the faces of the quad rule written through them into a mesh.
class PropFrame {
 public:
  explicit PropFrame(const rt::Instance& prop) : prop_(prop) {}

  // The world point of a local one, in whole units.
  double fx(double a, double b) const;
  double fy(double a, double b) const;
  double fz(double c) const;
  // A local corner with its texture coordinate.
  MeshPoint at(double a, double b, double c, double u, double v) const;

  // An upright face from E = (ea, eb) to F = (fa, fb), from lower to upper.
  void upright(PropMesh& m, double ea, double eb, double fa, double fb, double lower, double upper,
               const UprightUV& uv) const;
  // A horizontal face at height c over left..right and top..bottom.
  void horizontal(PropMesh& m, double c, double left, double right, double top, double bottom,
                  const FlatUV& uv) const;
  // The box's faces in box order.
  void box(PropMesh& m, const PropBox& e, const BoxFaces& faces) const;

 private:
  const rt::Instance& prop_;
};

// One texture of a prop and what it holds: the quads it fills into its mesh.
using PropLayer = std::pair<rt::Texture, std::function<void(PropMesh&)>>;

// Steps 2 to 4 of a prop's draw: the transparency shader when asked, one mesh per layer in the order
// given (built, submitted and deleted), the shader reset.
void draw_prop_layers(bool transparency, std::initializer_list<PropLayer> layers);

// Frame 0 of a picture as a texture.
rt::Texture prop_texture(int sprite);

}  // namespace game
