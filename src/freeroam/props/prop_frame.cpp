// The props' local frame and their draw order.
#include "freeroam/props/prop_frame.h"

#include "foundation/block_script.h"
#include "runtime/gfx/shader.h"

namespace game {

// The namespace must be spelled out: inside the class the plain name finds this member, which
// hides the free function.
double PropFrame::fx(double a, double b) const {
  return game::fx(prop_, a, b);
}

double PropFrame::fy(double a, double b) const {
  return game::fy(prop_, a, b);
}

double PropFrame::fz(double c) const {
  return game::fz(prop_, c);
}

// The same local corner gives the same rounded world point in every face, so neighbouring faces
// meet without gaps. With the prop at (100, 50), angle 0 and depth 0, the local point (16, -16,
// 32) becomes (116, 34, 32).
MeshPoint PropFrame::at(double a, double b, double c, double u, double v) const {
  return {fx(a, b), fy(a, b), fz(c), u, v};
}

void PropFrame::upright(PropMesh& m, double ea, double eb, double fa, double fb, double lower, double upper,
                        const UprightUV& uv) const {
  if (!m.filling()) return;
  m.quad(at(ea, eb, lower, uv.uE, uv.vL), at(ea, eb, upper, uv.uE, uv.vU), at(fa, fb, lower, uv.uF, uv.vL),
         at(fa, fb, upper, uv.uF, uv.vU));
}

void PropFrame::horizontal(PropMesh& m, double c, double left, double right, double top, double bottom,
                           const FlatUV& uv) const {
  if (!m.filling()) return;
  m.quad(at(right, bottom, c, uv.uR, uv.vB), at(right, top, c, uv.uR, uv.vT), at(left, bottom, c, uv.uL, uv.vB),
         at(left, top, c, uv.uL, uv.vT));
}

// Both helpers test filling() themselves, so no test is needed here.
void PropFrame::box(PropMesh& m, const PropBox& e, const BoxFaces& faces) const {
  if (faces.cover) horizontal(m, e.upper, e.left, e.right, e.top, e.bottom, *faces.cover);
  // E and F of each side, in box order.
  const double ends[4][4] = {{e.right, e.top, e.left, e.top},
                             {e.left, e.bottom, e.left, e.top},
                             {e.left, e.bottom, e.right, e.bottom},
                             {e.right, e.top, e.right, e.bottom}};
  // The rows of ends must stay in step with the indices of faces.sides; swapping E and F in a row
  // would mirror that side's picture.
  for (int s = 0; s < 4; ++s)
    if (faces.sides[static_cast<size_t>(s)])
      upright(m, ends[s][0], ends[s][1], ends[s][2], ends[s][3], e.lower, e.upper, *faces.sides[static_cast<size_t>(s)]);
}

// The shader stays set across all layers and is reset only after the last submit. Without
// transparency, the shader in force is left alone.
void draw_prop_layers(bool transparency, std::initializer_list<PropLayer> layers) {
  if (transparency) rt::shader_set(TransparencyShader);
  for (const PropLayer& layer : layers) {
    PropMesh mesh;
    // A layer with an empty function still submits its mesh, with nothing filled in.
    if (layer.second) layer.second(mesh);
    mesh.submit_texture(layer.first);
  }
  if (transparency) rt::shader_reset();
}

// For other frames, call sprite_get_texture directly, as the gift box does for frame 1.
rt::Texture prop_texture(int sprite) {
  return rt::sprite_get_texture(sprite, 0);
}

}  // namespace game
