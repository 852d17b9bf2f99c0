// The round stages and the elevator: their rings of flat walls, what a frame draws of them, which way
// their curtains and entrance face, and the guard shut in by a ring but let out through the entrance.
#include <cmath>
#include <vector>

#include "foundation/block_script.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze/vent_duct.h"
#include "freeroam/maze_rig.h"
#include "freeroam/props/prop_textures.h"
#include "freeroam/props/round_stages.h"
#include "office/props/office_props.h"
#include "props_fixture.h"

namespace proptest {

namespace {

using game::oMazeWall_Flat;

// The map angle (degrees, 0 to 360) of a point seen from a centre, y down.
double angle_from(double cx, double cy, double x, double y) {
  // The y difference is negated so that angles grow anticlockwise on a map whose y points down: a
  // point straight above the centre gives 90. Negative results get 360 added, except those within
  // 1e-9 of zero, so that rounding does not turn 0 into nearly 360.
  double a = std::atan2(-(y - cy), x - cx) * 180 / M_PI;
  return a < -1e-9 ? a + 360 : a;
}

// Takes the whole room's flats, not one piece's. The tests that place several pieces in turn
// therefore destroy the flats themselves before the next, or the counts would include old ones.
std::vector<oMazeWall_Flat*> flats() {
  return rt::instances_of<oMazeWall_Flat>();
}

TEST_F(PropTest, AnElevatorTurnedAQuarterHasItsVentsAndEntranceTurnedButItsWallsOnlyShiftTheirPicture) {
  // Filled in the pass at angle 0 and compared with in the pass at 90, so the unturned angle has
  // to come first.
  std::vector<rt::gfx::SubmitRecord> unturned;
  for (double angle : {0.0, 90.0}) {
    SCOPED_TRACE(angle);
    auto* e = place_named("oMazeProp_Elevator", 400, 400, 1, 1, angle);
    const auto vents = flats();
    // Sixteen sides of 22.5 degrees less the three at -22.5, 0 and 22.5, which form the entrance.
    // The rest run from 45 to 315: 270 / 22.5 + 1 = 13.
    ASSERT_EQ(vents.size(), 13u);
    for (oMazeWall_Flat* f : vents) {
      EXPECT_EQ(f->Sprite, static_cast<int>(game::sMazeTex_Vent));
      EXPECT_NEAR(std::hypot(f->x - 400, f->y - 400), 80, 1e-6);
      // Taking the piece's own angle off lets one set of limits serve both passes; adding 360
      // before the remainder keeps the result from going negative.
      const double g = std::fmod(angle_from(400, 400, f->x, f->y) - angle + 360, 360);
      EXPECT_GE(g, 45 - 1e-6) << "none in the entrance";
      EXPECT_LE(g, 315 + 1e-6);
      // The small nudge matters for values just under a multiple: 44.9999999 would otherwise leave
      // a remainder of nearly 22.5 instead of nearly 0.
      EXPECT_NEAR(std::fmod(g + 1e-6, 22.5), 0, 1e-5);
      // Adding 720 keeps the sum positive: g + angle can reach 405, so a single turn would not be
      // enough if image_angle were near 0.
      EXPECT_NEAR(std::fmod(f->image_angle - (g + angle) + 720, 360), 90, 1e-6) << "tangent to the ring";
    }
    record_frame();
    const auto all = submits_of(tex(game::sMazeTex_Elevator));
    // Two buffers for each of the 16 sides, the wall at an even index and its top ring at the
    // following odd one. The comparison by parity below depends on this order.
    ASSERT_EQ(all.size(), 32u);
    EXPECT_EQ(submits_of(tex(game::sMazeTex_Vent)).size(), 13u) << "the vents draw themselves";
    for (const auto& r : all) EXPECT_EQ(r.shader, static_cast<int>(game::TransparencyShader));
    if (angle == 0) {
      unturned = all;
      // Side 0's wall runs from -11.25 to 11.25 degrees, 96 tall, its picture's lower three quarters.
      const auto& w = all[0].vertices;
      ASSERT_EQ(w.size(), 6u);
      EXPECT_NEAR(angle_from(400, 400, w[0].x, w[0].y), 360 - 11.25, 1e-3);
      EXPECT_EQ(w[0].z, 96);
      EXPECT_EQ(w[0].v, 0.25f);
      EXPECT_EQ(w[1].v, 1.0f);
      // Its top ring reaches in to 48 with the picture's top-left tile.
      const auto& t = all[1].vertices;
      EXPECT_NEAR(std::hypot(t[1].x - 400, t[1].y - 400), 48, 1e-3);
      EXPECT_NEAR(t[1].u, 1.0 / 16, 1e-6);
      EXPECT_NEAR(t[1].v, 0.25, 1e-6);
    } else {
      for (size_t b = 0; b < all.size(); ++b) {
        ASSERT_EQ(all[b].vertices.size(), unturned[b].vertices.size());
        for (size_t k = 0; k < all[b].vertices.size(); ++k) {
          // Buffers are matched by index, so the same side must stand in the same place in both
          // passes. The turn shows only in the walls' u, which moves by 90 / 360 = 0.25 without
          // being wrapped back below 1, or the difference would not hold at every vertex.
          const auto &now = all[b].vertices[k], &was = unturned[b].vertices[k];
          EXPECT_EQ(now.x, was.x);
          EXPECT_EQ(now.y, was.y);
          if (b % 2 == 0) {
            EXPECT_NEAR(now.u - was.u, 0.25, 1e-6) << "the wall's picture, a quarter on";
          } else {
            EXPECT_EQ(now.u, was.u) << "the top ring's tile";
          }
        }
      }
    }
    for (oMazeWall_Flat* f : vents) rt::instance_destroy(f);
    rt::instance_destroy(e);
  }
}

TEST_F(PropTest, ACurtainedStageTurnedAQuarterHasItsLowFrontNorthButItsRingUnturned) {
  place_named("oMazeProp_PiratesCove", 400, 400, 1, 1, 90);
  const auto ring = flats();
  ASSERT_EQ(ring.size(), 16u);
  std::vector<bool> seen(16, false);
  for (oMazeWall_Flat* f : ring) {
    EXPECT_EQ(f->Sprite, static_cast<int>(game::sMazeNothing));
    const double g = angle_from(400, 400, f->x, f->y);
    // The remainder folds an angle rounded up to a full turn, such as 359.9999999, back onto side
    // 0.
    const int k = static_cast<int>(std::lround(g / 22.5)) % 16;
    EXPECT_NEAR(g, 22.5 * std::lround(g / 22.5), 1e-6) << "on the unturned angles";
    seen[static_cast<size_t>(k)] = true;
  }
  // Sixteen flats filling 16 different slots means that no side is doubled and none is left open.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 16);
  record_frame();
  const auto curtains = submits_of(tex(game::sMazeWall_Curtain));
  const auto floors = submits_of(tex(game::sMazeTex_Wood));
  ASSERT_EQ(curtains.size(), 16u);
  ASSERT_EQ(floors.size(), 16u);
  EXPECT_EQ(curtains[0].shader, -1) << "no transparency shader";
  for (size_t k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    const auto& v = curtains[k].vertices;
    double top = 0;
    for (const auto& p : v) top = std::max<double>(top, p.z);
    // Side 0 is the low front, and its v starts at 0.75 because 32 of the full 128 height shows
    // the lowest quarter of the picture. The other curtains start at 0 and show it whole.
    EXPECT_EQ(top, k == 0 ? 32 : 128);
    EXPECT_NEAR(v[0].v, k == 0 ? 0.75 : 0, 1e-6);
    if (k == 0) {
      // The first two vertices are the ends of the panel's edge, so their middle tells which way
      // it faces: straight above the centre, at a y below 322. The piece's angle of 90 thus points
      // the front north.
      EXPECT_NEAR((v[0].x + v[1].x) / 2, 400, 1e-3);
      EXPECT_LT((v[0].y + v[1].y) / 2, 400 - 78) << "towards -y";
    }
    // The floor is level with the top of the low front.
    for (const auto& p : floors[k].vertices) EXPECT_EQ(p.z, 32);
  }
}

TEST_F(PropTest, TheLowStageLooksTheSameAtEveryAngle) {
  std::vector<rt::gfx::SubmitRecord> first;
  // A quarter turn would put a 16-sided ring back on its own outline, just with the buffers in
  // another order. 37 is no multiple of 22.5, so there a turned ring would also have different
  // corners.
  for (double angle : {0.0, 90.0, 37.0}) {
    SCOPED_TRACE(angle);
    auto* s = place_named("oMazeProp_JollockStage", 300, 300, 1, 1, angle);
    ASSERT_EQ(flats().size(), 16u);
    record_frame();
    const auto all = rt::gfx::recorded_submits();
    ASSERT_EQ(all.size(), 32u);
    for (size_t b = 0; b < all.size(); b += 2) {
      EXPECT_EQ(all[b].tex, tex(game::sMazeWall_Curtain));
      EXPECT_EQ(all[b + 1].tex, tex(game::sMazeTex_Ceiling));
      for (const auto& p : all[b].vertices) EXPECT_LE(p.z, 32);
    }
    if (first.empty()) {
      first = all;
    } else {
      for (size_t b = 0; b < all.size(); ++b)
        for (size_t k = 0; k < all[b].vertices.size(); ++k) {
          // Exact equality is meant: the angle must not enter the calculation at all, as even a
          // turn that came back to the same place could leave rounding differences.
          EXPECT_EQ(all[b].vertices[k].x, first[b].vertices[k].x);
          EXPECT_EQ(all[b].vertices[k].y, first[b].vertices[k].y);
          EXPECT_EQ(all[b].vertices[k].u, first[b].vertices[k].u);
        }
    }
    for (oMazeWall_Flat* f : flats()) rt::instance_destroy(f);
    rt::instance_destroy(s);
  }
}

class RingGuard : public mazetest::MazeRig {};

TEST_F(RingGuard, ARingShutsTheGuardInAtEverySideAndSeamAndTheElevatorLetsItOutOnlyThroughItsEntrance) {
  struct Case {
    const char* type;
    double angle;  // the piece's angle
  };
  for (const Case& c : {Case{"oMazeProp_PiratesCove", 0}, Case{"oMazeProp_JollockStage", 30},
                        Case{"oMazeProp_Elevator", 0}, Case{"oMazeProp_Elevator", 90}}) {
    // Out through the middle of every side and every seam between two flats.
    for (int step = 0; step < 32; ++step) {
      const double heading = 11.25 * step;
      SCOPED_TRACE(testing::Message() << c.type << " at " << c.angle << ", walking towards " << heading);
      rt::TypeInfo* t = rt::find_type(c.type);
      ASSERT_NE(t, nullptr);
      // The angle is handed over in the creation callback so that it is in place when the piece
      // builds its ring.
      std::function<void(rt::Instance*)> turn = [&](rt::Instance* i) { i->image_angle = c.angle; };
      rt::Instance* piece = rt::World::get().create(*t, 400, 400, 0, -1, nullptr, &turn);
      // The guard walks opposite to the angle it is placed with, so half a turn is added to make
      // it walk towards heading.
      place_camera(400, 400, heading + 180);
      hold(game::slot::Up);
      h.run(120);
      const double off = std::fmod(heading - c.angle + 360, 360);
      // This admits the five headings from -22.5 to 22.5 around the piece's angle. The next one,
      // 33.75, aims at the edge of the first vent, whose side is centred on 45, and counts as
      // shut.
      const bool entrance = std::string(c.type) == "oMazeProp_Elevator" && (off < 25 || off > 335);
      // The ring stands 80 from the centre, so a guard held in ends below that and one let out
      // must be well past it, beyond 90.
      const double reach = std::hypot(camera->x - 400, camera->y - 400);
      if (entrance) {
        EXPECT_GT(reach, 90) << "out through the entrance";
      } else {
        EXPECT_LT(reach, 80) << "at " << camera->x << ", " << camera->y;
      }
      hold(game::slot::Up, false);
      h.run(1);
      rt::instance_destroy(camera);
      // The flats have to go with their piece: vents left from the elevator at 0 would stand in
      // the entrance of the one turned to 90.
      for (oMazeWall_Flat* f : flats()) rt::instance_destroy(f);
      rt::instance_destroy(piece);
      h.run(1);
    }
  }
}

}  // namespace

}  // namespace proptest
