// Nightmare Vimsy on the platformer boss's night: when her first walk starts, the frames of her look by
// level, the unmasked looking that kills (in pieces too) and the mask that saves, and where her parts
// stand between walks.
#include "roster/platformer/nightmare_vimsy.h"
#include "cast_host.h"
#include "named_ids.h"
#include "office/view/office_box.h"

namespace rostertest {
namespace {

using game::oNightmareVimsy;

class NightmareVimsy : public CastNight {
 protected:
  oNightmareVimsy* vimsy() { return first<oNightmareVimsy>(); }
  // Starts level 4 and runs until her walk has begun.
  void start_walk(int difficulty = 3) {
    start_boss_night(difficulty);
    run(10);
    start_level(4);
    keep_only(anim::NightmareVimsy);
    while (vimsy()->Frame == 0 && frame() < 1200) run(1);
    ASSERT_GT(vimsy()->Frame, 0);
  }
  // Runs until the walk's frame n has run, the mask on or off as asked in every frame.
  void walk_to(double n, bool masked) {
    while (vimsy() && vimsy()->Frame < n && attacks().empty()) {
      global::MaskDown = masked;
      run(1);
    }
  }
};

TEST_F(NightmareVimsy, HerFirstWalkStartsEightSecondsAfterLevelFourOrTwoOnAFightResumedAtLevelFive) {
  struct Case {
    int level;
    double seconds;
  } cases[] = {{4, 8}, {5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    h.reset();
    start_boss_night();
    ASSERT_NE(vimsy(), nullptr);
    run(30);
    start_level(c.level);
    keep_only(anim::NightmareVimsy);
    const long from = frame();
    while (vimsy()->Frame == 0 && frame() < from + 1200) run(1);
    EXPECT_NEAR(frame() - from, c.seconds * 60, 2);
  }
}

TEST_F(NightmareVimsy, HerLookRunsBetweenTheTurnFramesOfTheLevelFiveFramesAfterEach) {
  // Difficulty, then the frames of the walk at which the look starts and ends: 300 - 2 x AI and
  // 430 + 2 x AI, each flip 5 frames after its event.
  struct Case {
    int difficulty;
    double from, to;
  } cases[] = {{0, 295, 445}, {1, 285, 455}, {2, 275, 465}, {3, 265, 475}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    h.reset();
    start_walk(c.difficulty);
    double first = -1, last = -1;
    while (vimsy()->Frame <= 600) {
      global::MaskDown = 1;
      run(1);
      if (vimsy()->HeadTurned) {
        if (first < 0) first = vimsy()->Frame;
        last = vimsy()->Frame;
      }
    }
    // Read after the step, which has moved the walk on by one frame.
    EXPECT_EQ(first, c.from + 1);
    EXPECT_EQ(last, c.to);
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(NightmareVimsy, MoreThanThirtyUnmaskedFramesOfOneLookKillEvenInPiecesAndFewerAreSurvived) {
  // Unmasked frames in the look's first and second piece, with the mask on in between.
  struct Case {
    int first, second;
    bool dies;
  } cases[] = {{31, 0, true}, {16, 15, true}, {30, 0, false}, {15, 15, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " + " << c.second);
    h.reset();
    start_walk();
    walk_to(300, true);
    ASSERT_TRUE(vimsy()->HeadTurned);
    for (int k = 0; k < c.first && vimsy(); ++k) walk_to(vimsy()->Frame + 1, false);
    if (vimsy()) walk_to(vimsy()->Frame + 40, true);
    for (int k = 0; k < c.second && vimsy(); ++k) walk_to(vimsy()->Frame + 1, false);
    walk_to(500, true);
    if (c.dies) {
      ASSERT_EQ(attacks().size(), 1u);
      EXPECT_EQ(attacks()[0].id, anim::NightmareVimsy);
      EXPECT_TRUE(died());
    } else {
      EXPECT_TRUE(attacks().empty());
      ASSERT_NE(vimsy(), nullptr);
      EXPECT_FALSE(vimsy()->HeadTurned);
      EXPECT_EQ(vimsy()->KillTimer, 0) << "a look that ends clears the count";
    }
  }
}

TEST_F(NightmareVimsy,
       BetweenWalksHerTorsoStandsAtTheStartOfThePathAndHerWalkEndsAfterSixHundredEightyFrames) {
  start_boss_night();
  run(10);
  start_level(4);
  keep_only(anim::NightmareVimsy);
  run(60);
  auto* torso = rt::World::get().find_any_by_id(vimsy()->Torso);
  ASSERT_NE(torso, nullptr);
  EXPECT_EQ(torso->x, 1050);
  walk_to(400, true);
  EXPECT_NEAR(torso->x, oNightmareVimsy::kStartX + vimsy()->Frame, 1e-9) << "1 px a frame once past the edge";
  walk_to(681, true);
  run(1);
  EXPECT_EQ(vimsy()->Frame, 0);
  EXPECT_GT(vimsy()->WaitTime, 13);
  EXPECT_EQ(torso->x, 1050);
}

}  // namespace
}  // namespace rostertest
