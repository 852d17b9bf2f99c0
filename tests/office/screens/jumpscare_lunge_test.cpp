// The jumpscare's lunge: where it starts by side and height, where each attacker comes from, how it
// rushes in and grows, and the shake of the drawing.
#include <cmath>

#include "office/screens/death_support.h"

namespace deathtest {
namespace {

class Lunge : public Death {
 protected:
  void SetUp() override {
    Death::SetUp();
    boot();
  }
  // The jumpscare of an attack from a side, after its first step.
  game::oJumpscare* caught_by(int id, int side) {
    game::jumpscare(id, side);
    h->run(1);
    return first<game::oJumpscare>();
  }
};

TEST_F(Lunge, StartsAtTheAttackersSide) {
  struct Case {
    int side;
    double jump_x, angle;
  };
  for (Case c : {Case{-1, 0, -15}, Case{1, 640, 15}, Case{0, 320, 0}}) {
    SCOPED_TRACE(c.side);
    auto* j = rt::instance_create_depth<game::oJumpscare>(0, 0, 0);
    j->Side = c.side;
    j->Frame = 40;
    j->jump_origin(-1, 1);
    EXPECT_EQ(j->JumpX, c.jump_x);
    EXPECT_EQ(j->JumpAngle, c.angle);
    EXPECT_EQ(j->OriginX, c.side);
    EXPECT_EQ(j->JumpY, 720) << "below the screen";
    EXPECT_EQ(j->SizeBody, 0.25);
    EXPECT_EQ(j->SizeHead, 0.01);
    EXPECT_EQ(j->Frame, 0);
    rt::instance_destroy(j);
  }
  auto* j = rt::instance_create_depth<game::oJumpscare>(0, 0, 0);
  j->jump_origin(1, 1);
  EXPECT_EQ(j->JumpY, -360) << "above the screen";
  j->jump_origin(0, 1);
  EXPECT_EQ(j->JumpY, 180);
}

// Each attacker's height and scream, read back from the first step: one move from the start height.
TEST_F(Lunge, EachAttackerHasItsHeightAndScream) {
  struct Case {
    int id;
    double start_y;
    const char* scream;
  };
  const Case cases[] = {
      {0, 720, "sfxJumpscareNormal"},  {6, 720, "sfxJumpscareHigh"},   {47, 720, "sfxJumpscareHigh"},
      {9, -360, "sfxJumpscareHigh"},   {4, 180, "sfxJumpscareLow"},    {20, 720, "sfxJumpscareLow"},
      {36, 720, "sfxJumpscareLowest"}, {55, 720, "sfxGrumwaldGrowl2"}, {49, 720, "sfxJumpscareNormal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    rt::instance_destroy_all<game::oJumpscare>();  // the next death
    rt::audio::clear_trace();
    game::oJumpscare* j = caught_by(c.id, -1);
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->Active);
    EXPECT_NEAR(j->JumpY, c.start_y + (180 - c.start_y) / 5, 1e-9);
    EXPECT_NEAR(j->JumpX, 64, 1e-9) << "from the left, one fifth of the way in";
    EXPECT_EQ(j->Frame, 1);
    EXPECT_EQ(started(), std::vector<std::string>{c.scream});
    h->run(5);
    EXPECT_EQ(started().size(), 1u) << "one scream, on the first step only";
  }
}

TEST_F(Lunge, TheHeatDeathHasNoOriginAndExplodes) {
  game::oJumpscare* j = caught_by(-1, 0);
  ASSERT_NE(j, nullptr);
  EXPECT_TRUE(j->Active);
  EXPECT_NEAR(j->JumpX, 640 + (320 - 640) / 5.0, 1e-9) << "the start values, moved once";
  EXPECT_NEAR(j->JumpY, 720 + (180 - 720) / 5.0, 1e-9);
  EXPECT_EQ(j->OriginX, 0);
  EXPECT_TRUE(started("sfxBitExplosion"));
  for (const std::string& s : started()) EXPECT_EQ(s.find("sfxJumpscare"), std::string::npos) << "no scream";
}

TEST_F(Lunge, RushesToTheCentreAndSettlesPastFullSize) {
  game::oJumpscare* j = caught_by(3, 1);
  h->run(88);  // the 90 frames of the lunge (the transition starts at the last)
  EXPECT_NEAR(j->JumpX, 320, 1e-5);
  EXPECT_NEAR(j->JumpY, 180, 1e-5);
  EXPECT_NEAR(j->SizeBody, 1.3, 0.01);
  EXPECT_NEAR(j->SizeHead, 1.66, 0.01);
  EXPECT_EQ(j->JumpAngle, 15) << "the tilt stays";
  EXPECT_EQ(j->Frame, 89);
}

TEST_F(Lunge, TheShakeDiesAwayAndTheBodyDriftsToTheSide) {
  game::Lunge l;
  struct Case {
    double frame, origin, offset;
  };
  // Shake = round(FrameVal x 2 / (Frame / 5 + 1) x 80) / 10 with FrameVal 1, 0, -1 by frame; drift =
  // sqrt(Frame) x side x 2. At frame 315 the shake is 2.5 tenths, which rounds to the even 2.
  for (Case c :
       {Case{0, 0, 16}, Case{1, 0, 0}, Case{2, 0, -11.4}, Case{3, 0, 10}, Case{2.5, 0, -10.7},
        Case{315, 0, 0.2}, Case{1, -1, -2}, Case{16, 1, 8}, Case{45, -1, 1.6 - 2 * std::sqrt(45.0)}}) {
    SCOPED_TRACE(c.frame);
    l.Frame = c.frame;
    l.OriginX = c.origin;
    EXPECT_NEAR(l.lunge_offset(), c.offset, 1e-9);
  }
}

}  // namespace
}  // namespace deathtest
