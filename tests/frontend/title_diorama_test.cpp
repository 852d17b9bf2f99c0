// The title room's diorama as the title camera glides over it: the rain that the sky keeps up round the
// camera (eight drops a frame, each drawn 21 times on its way down), and the signs that turn square to the
// camera while it moves as the others keep their placed angles.
#include <algorithm>
#include <cmath>
#include <map>

#include "frontend/diorama/scenery.h"
#include "frontend/diorama/signs.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "title_support.h"

namespace {

using namespace titletest;
using game::oRaindrop;
using game::oTitleSign;

// The raindrop quads a frame submits: untextured, 4 tall, a quarter unit across.
size_t raindrop_quads(const std::vector<rt::gfx::SubmitRecord>& subs) {
  size_t n = 0;
  for (const auto& r : subs) {
    if (r.tex != rt::kNoTexture || r.vertices.size() != 6) continue;
    double lo = 1e9, hi = -1e9, xlo = 1e9, xhi = -1e9;
    for (const auto& v : r.vertices) {
      lo = std::min(lo, static_cast<double>(v.z));
      hi = std::max(hi, static_cast<double>(v.z));
      xlo = std::min(xlo, static_cast<double>(v.x));
      xhi = std::max(xhi, static_cast<double>(v.x));
    }
    n += std::abs(hi - lo - 4) < 1e-3 && std::abs(xhi - xlo - 0.25) < 1e-3;
  }
  return n;
}

TEST_F(TitleScreen, TheSkyKeepsEightDropsAFrameFallingRoundTheCameraEachDrawnTwentyOneTimes) {
  enter();
  for (long at : {60L, 300L}) {
    SCOPED_TRACE("frame " + std::to_string(at));
    run_to(at - 1);
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
    run_to(at);
    const size_t drawn = raindrop_quads(rt::gfx::recorded_submits());
    rt::gfx::record_submits(false);
    EXPECT_EQ(drawn, 8u * 21) << "every height from 160 down to 0 has its eight drops drawn";
    std::map<double, int> by_height;
    for (oRaindrop* d : rt::instances_of<oRaindrop>()) {
      ++by_height[d->Height];
      EXPECT_LE(std::abs(d->x - cam()->x), 64 + 1.0);
      EXPECT_LE(std::abs(d->y - cam()->y), 64 + 1.0);
    }
    // Alive after the frame: the eight made in it, still at 160, and the older ones a step of 8 lower
    // each, down to those that fall below the ground at their next draw.
    EXPECT_EQ(by_height.size(), 21u);
    for (const auto& [height, n] : by_height) {
      EXPECT_EQ(n, 8) << "at height " << height;
      EXPECT_EQ(std::fmod(height, 8), 0);
      EXPECT_GE(height, 0);
      EXPECT_LE(height, 160);
    }
  }
}

TEST_F(TitleScreen, AFacingSignTurnsSquareToTheCameraAsItGlidesAndTheOthersKeepTheirAngles) {
  enter();
  run_to(100);  // the glide has begun
  const int cupcake = rt::sprite_find("sMazeDecor_Cupcake");
  std::vector<double> angles;
  for (long at : {101L, 160L, 230L}) {
    run_to(at - 1);
    const double cx = cam()->x, cy = cam()->y;  // where the camera stands while the props draw
    run_to(at);
    for (oTitleSign* s : rt::instances_of<oTitleSign>()) {
      if (s->FacePlayer) {
        EXPECT_EQ(static_cast<int>(s->Sprite), cupcake);
        EXPECT_NEAR(s->image_angle, rt::point_direction(s->x, s->y, cx, cy) + 90, 1e-9) << "frame " << at;
        angles.push_back(s->image_angle);
      } else {
        EXPECT_EQ(s->image_angle, 0) << "a tree keeps its placed angle";
      }
    }
  }
  ASSERT_EQ(angles.size(), 3u) << "one facing sign in the title room";
  EXPECT_NE(angles[0], angles[1]);
  EXPECT_NE(angles[1], angles[2]);
}

}  // namespace
