// The show stage's floor, edge and curtains.
#include "frontend/diorama/showstage.h"

#include <array>
#include <cstddef>

#include "frontend/diorama/diorama_textures.h"

namespace game {

namespace {

constexpr double kFloor = 32, kCurtainTop = 128;

// The outline from one end of the straight side round the front to the other, with the curtain's hem
// at each point: at the stage top beside the straight side, rising to a valance over the middle.
struct OutlinePoint {
  double a, b, hem;
};
constexpr std::array<OutlinePoint, 8> kOutline{{
    {0, 128, 32},
    {-48, 128, 32},
    {-80, 112, 96},
    {-96, 80, 112},
    {-96, -80, 112},
    {-80, -112, 96},
    {-48, -128, 32},
    {0, -128, 32},
}};
// Texture repeats along each segment: the edge about once per 32 units, the curtain in its folds.
constexpr std::array<double, 7> kEdgeRepeats{1.5, 1, 1, 4, 1, 1, 1.5};
constexpr std::array<double, 7> kCurtainRepeats{1.5, 2, 1.5, 4, 1.5, 2, 1.5};

}  // namespace

void oTitle_Showstage::on_draw() {
  oTitleObjectParent::on_draw();
  PropMesh floor;
  const MeshPoint centre = at(0, 0, kFloor, 0, 0);
  for (size_t k = 0; k + 1 < kOutline.size(); ++k) {
    const OutlinePoint& p = kOutline[k];
    const OutlinePoint& q = kOutline[k + 1];
    floor.triangle(centre, at(p.a, p.b, kFloor, p.a / 16, p.b / 16),
                   at(q.a, q.b, kFloor, q.a / 16, q.b / 16));
  }
  floor.submit(sTitleTex_StageFloor);

  PropMesh edge;
  for (size_t k = 0; k + 1 < kOutline.size(); ++k) {
    const OutlinePoint& p = kOutline[k];
    const OutlinePoint& q = kOutline[k + 1];
    const double u = kEdgeRepeats[k];
    edge.quad(at(p.a, p.b, kFloor, 0, 0), at(q.a, q.b, kFloor, u, 0), at(p.a, p.b, 0, 0, 1),
              at(q.a, q.b, 0, u, 1));
  }
  edge.submit(sTitleTex_StageEdge);

  PropMesh curtain;
  for (size_t k = 0; k + 1 < kOutline.size(); ++k) {
    const OutlinePoint& p = kOutline[k];
    const OutlinePoint& q = kOutline[k + 1];
    const double u = kCurtainRepeats[k];
    const double vp = 1 - (kCurtainTop - p.hem) / 128, vq = 1 - (kCurtainTop - q.hem) / 128;
    curtain.quad(at(p.a, p.b, kCurtainTop, 0, vp), at(q.a, q.b, kCurtainTop, u, vq),
                 at(p.a, p.b, p.hem, 0, 1), at(q.a, q.b, q.hem, u, 1));
  }
  curtain.submit(sTitleTex_Curtain);
}

void register_showstage() {
  rt::register_type<oTitle_Showstage>();
}

}  // namespace game
