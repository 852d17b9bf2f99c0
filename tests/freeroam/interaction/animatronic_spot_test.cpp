// The animatronics' spots: their height from the table and their foot, whatever the room set; the
// cut-out's quad (corners, texture coordinates, shader) turned to the guard and widened by its sprite;
// the breathing's steps; and nothing drawn once a spot is marked to go.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/block_script.h"
#include "interaction_rig.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"

namespace {

using namespace interactiontest;

class Spots : public InteractionRig {
 protected:
  void SetUp() override {
    InteractionRig::SetUp();
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
  }
  void TearDown() override { rt::gfx::record_submits(false); }
  // The quads drawn through the transparency shader in the last frame's submits.
  static std::vector<rt::gfx::SubmitRecord> quads() {
    std::vector<rt::gfx::SubmitRecord> out;
    for (const auto& s : rt::gfx::recorded_submits())
      if (s.shader == game::TransparencyShader && s.vertices.size() == 6) out.push_back(s);
    return out;
  }
  // One frame, and the quad the spot drew in it.
  rt::gfx::SubmitRecord frame_quad() {
    rt::gfx::clear_recorded_submits();
    h.run(1);
    const auto q = quads();
    EXPECT_EQ(q.size(), 1u);
    return q.empty() ? rt::gfx::SubmitRecord{} : q[0];
  }
};

TEST_F(Spots, HeightIsTheFootPlusTheTablesHeightWhateverTheRoomSet) {
  struct Case {
    int id;
    double depth_offset, room_height, height;
  };
  for (const Case c : {Case{10, 32, 5, 96}, {10, 32, 300, 96}, {9, 0, 48, 16}, {24, 0, 0, 112}, {48, 8, 0, 80},
                       {49, 0, 0, 24}, {-1, 0, 0, 48}, {50, 0, 0, 48}}) {
    SCOPED_TRACE(c.id);
    auto* s = rt::instance_create_depth<oInteraction_Animatronic>(0, 0, 0, [&](oInteraction_Animatronic* p) {
      p->AnimatronicID = c.id;
      p->DepthOffset = c.depth_offset;
      p->Height = c.room_height;
    });
    EXPECT_EQ(s->Height, c.height);
    rt::instance_destroy(s);
  }
}

TEST_F(Spots, TheQuadFacesTheGuardWithItsTilesCornersOnTheBuffer) {
  // ID 13: column 3, row 1. The guard is due east of the spot, so the quad spans north to south.
  auto* s = rt::instance_create_depth<oInteraction_Animatronic>(kX - 72, kY, 0, [](oInteraction_Animatronic* p) {
    p->AnimatronicID = 13;
    p->DepthOffset = 8;
  });
  const rt::gfx::SubmitRecord q = frame_quad();
  ASSERT_EQ(q.vertices.size(), 6u);
  EXPECT_EQ(q.kind, rt::pr_trianglelist);
  EXPECT_EQ(q.tex, rt::sprite_get_texture(rt::sprite_find("sMaze_Animatronics"), 0));
  EXPECT_DOUBLE_EQ(s->image_angle, 90);
  const double m = 1.04, hw = 48 * m / 1.5, top = 8 + 128 / m;
  struct Corner {
    double x, y, z, u, v;
  };
  const Corner first_top{428, kY + hw, top, 0.3, 0.2}, second_foot{428, kY - hw, 8, 0.4, 0.4},
      first_foot{428, kY + hw, 8, 0.3, 0.4}, second_top{428, kY - hw, top, 0.4, 0.2};
  const Corner want[6] = {first_top, second_foot, first_foot, first_top, second_foot, second_top};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const auto& v = q.vertices[static_cast<size_t>(i)];
    EXPECT_NEAR(v.x, want[i].x, 1e-4);
    EXPECT_NEAR(v.y, want[i].y, 1e-4);
    EXPECT_NEAR(v.z, want[i].z, 1e-4);
    EXPECT_NEAR(v.u, want[i].u, 1e-6);
    EXPECT_NEAR(v.v, want[i].v, 1e-6);
  }
}

TEST_F(Spots, ItsSpriteWidensItAndItsBoxAndTurningFollowsTheGuard) {
  auto* s = spot(0, kX, kY - 100);  // due north of the guard
  s->Sprite = rt::sprite_find("sInteractionAnimatronics");  // 64 wide: twice the default
  const rt::gfx::SubmitRecord q = frame_quad();
  ASSERT_EQ(q.vertices.size(), 6u);
  EXPECT_DOUBLE_EQ(s->image_xscale, 2);
  EXPECT_NEAR(std::remainder(s->image_angle - 360, 360), 0, 1e-9) << "dir to the guard (270) + 90";
  const double hw = 48 * 2 * 1.04 / 1.5;
  EXPECT_NEAR(q.vertices[0].x, kX - hw, 1e-4);
  EXPECT_NEAR(q.vertices[5].x, kX + hw, 1e-4);
  EXPECT_NEAR(q.vertices[0].y, kY - 100, 1e-4);
}

TEST_F(Spots, BreathingStepsFifteenDegreesEveryFiveFrames) {
  spot(0, kX - 72, kY);
  // The breathing clock counts seconds; round(Frame x 12) steps at frames 3, 8, 13...
  std::vector<double> tops;
  for (int f = 0; f < 14; ++f) tops.push_back(frame_quad().vertices.at(0).z);
  auto top = [](double deg) { return 128 / (1 + std::cos(deg * M_PI / 180) / 25); };
  const double want[14] = {top(0),  top(0),  top(0),  top(15), top(15), top(15), top(15),
                           top(15), top(30), top(30), top(30), top(30), top(30), top(45)};
  for (int f = 0; f < 14; ++f) EXPECT_NEAR(tops[static_cast<size_t>(f)], want[f], 1e-4) << "frame " << f;
}

TEST_F(Spots, ASpotMarkedToGoDrawsNothingAndGoesWhenNoBoxIsLeft) {
  auto* s = spot(10, kX - 72, kY);
  h.run(1);
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, 0);
  box->add_page("", "");
  box->add_page("Take it.", "");
  box->add_page("", "");
  s->Text = game::kDestroyPointKey;
  const rt::InstanceId id = s->id();
  rt::gfx::clear_recorded_submits();
  h.run(3);
  EXPECT_TRUE(quads().empty());
  EXPECT_TRUE(rt::instance_exists(id));
  rt::instance_destroy(box);
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(id));
}

}  // namespace
