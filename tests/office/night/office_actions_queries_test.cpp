// The small questions of the office library (who takes part, who can kill, the mask, the items, the
// boss times, the shopkeeper) and the camera helpers, with and without the objects they look at.
#include "named_ids.h"
#include "office/night/office_actions_standins.h"

namespace officetest {
namespace {

// Each test starts in the booted test Office room, writes the globals a rule depends on, calls the
// game function directly and checks its answer or the fields it changed. No test here steps a
// frame, so a change comes from the call itself and not from an object's tick.
class Queries : public Office {
 protected:
  // The base SetUp must come first: it registers the room and makes the save folder that enter()
  // boots on.
  void SetUp() override {
    Office::SetUp();
    enter();
  }
};

// A level above 0 is enough on either kind of night, while a salvage counts only on a numbered
// one: level 0 with the salvage gives true on night 2 and false on a custom night.
TEST_F(Queries, CharacterActiveNeedsALevelOrASalvageAndAnInstance) {
  struct Case {
    bool numbered;
    int level;
    bool salvaged;
    bool active;
  } cases[] = {
      {false, 0, false, false}, {false, 5, false, true}, {true, 0, true, true},
      {false, 0, true, false},  {true, 0, false, false}, {true, 21, false, true},
  };
  for (const Case& c : cases) {
    global::Night = c.numbered ? game::NightValue(2) : game::NightValue::Custom();
    global::AILevels[anim::Tobbin] = c.level;
    global::AllTimeSalvages = c.salvaged ? std::vector<int>{0} : std::vector<int>{};
    EXPECT_EQ(game::character_active(anim::Tobbin), c.active)
        << c.numbered << " " << c.level << " " << c.salvaged;
  }
  // The level stays above 0, so the missing instance alone must turn the answer to false.
  global::AILevels[anim::Tobbin] = 5;
  rt::instance_destroy(first<oTobbin>());
  EXPECT_FALSE(game::character_active(anim::Tobbin)) << "removed for the night";
  // 48 is the first ID past the 48 levels (0 to 47). It is salvaged on a numbered night here, and
  // that still must not make it active.
  global::AllTimeSalvages = {48};
  global::Night = game::NightValue(2);
  for (int id : {48, 51, -1, -100, 500}) EXPECT_FALSE(game::character_active(id)) << id;
}

TEST_F(Queries, ClearSummonsPutsTheSummonedLevelsBack) {
  global::AILevels[anim::Endoskeleton] = 20;
  global::AILevels[anim::Hexlark] = 10;
  global::AILevels[anim::ToyTobbin] = 3;
  // 99 and -3 lie outside the levels and must be skipped without an access. The two valid IDs drop
  // to 0, not to some earlier level, and ToyTobbin keeps its 3 because it is not in the list.
  global::SummonedAnimatronics = {5, 39, 99, -3};
  game::clear_summons();
  EXPECT_EQ(global::AILevels[anim::Endoskeleton], 0);
  EXPECT_EQ(global::AILevels[anim::Hexlark], 0);
  EXPECT_EQ(global::AILevels[anim::ToyTobbin], 3);
  EXPECT_TRUE(global::SummonedAnimatronics.empty());
  EXPECT_EQ(h->global("SummonedAnimatronics").array().size(), 0u);
}

TEST_F(Queries, TellsTheAnimatronicsThatNeverKill) {
  // The range runs past both ends of the 48 levels, so an ID with no level must also come out as
  // able to kill. The second argument adds ID 14 and changes no other answer.
  for (int id = -1; id < 70; ++id) {
    bool listed = id == 15 || id == 17 || id == 19 || id == 30 || id == 31 || id == 32 || id == 37 ||
                  id == 25 || id == 39 || id == 40 || id == 46;
    EXPECT_EQ(game::is_nonlethal(id), listed) << id;
    EXPECT_EQ(game::is_nonlethal(id, true), listed || id == 14) << id;
  }
  global::AILevels[anim::BB] = 20;
  global::AILevels[anim::RaderAvo] = 21;
  EXPECT_TRUE(game::nonlethal_characters_only()) << "BB counts as harmless here";
  // One lethal animatronic at level 1 is enough to turn the answer, whereas RaderAvo's 21 did not:
  // who has a level matters, not how high it is.
  global::AILevels[anim::Tobbin] = 1;
  EXPECT_FALSE(game::nonlethal_characters_only());
}

TEST_F(Queries, TheMaskIsWornOrTheArMaskIsOn) {
  EXPECT_FALSE(game::wearing_mask());
  global::MaskDown = 1;
  EXPECT_TRUE(game::wearing_mask());
  // With MaskDown back at 0, the second true can only come from the oMarriMask instance.
  global::MaskDown = 0;
  add<oMarriMask>();
  EXPECT_TRUE(game::wearing_mask());
}

TEST_F(Queries, CountsHeldItemsWithOrWithoutClocksAndThePrize) {
  EXPECT_EQ(game::get_item_amount(), 0);
  add<oShopItem_Beartrap>();
  add<oShopItem_DeathCoin>();
  add<oShopItem_DistortionClock>();
  add<oShopItem_RewindClock>();
  add<oShopItem_KingsPrize>();
  // The two arguments work independently: the first moves the count by one (3 to 2, 5 to 4), the
  // second by two (3 to 5, 2 to 4).
  EXPECT_EQ(game::get_item_amount(), 3);
  EXPECT_EQ(game::get_item_amount(false), 2);
  EXPECT_EQ(game::get_item_amount(true, true), 5);
  EXPECT_EQ(game::get_item_amount(false, true), 4);
}

TEST_F(Queries, FuzzUpFillsTheStaticOnlyForTheCamerasShown) {
  oCameraUI* monitor = first<oCameraUI>();
  // With camera 4 shown, either argument may match it, and a first argument of 0 raises the static
  // whatever the second one is, as in (0, 7).
  global::Cam = 4;
  struct Case {
    int a, b;
    bool fuzz;
  } cases[] = {{4, 0, true}, {2, 4, true}, {2, 5, false}, {0, 0, true}, {0, 7, true}};
  for (const Case& c : cases) {
    // Starting from 0.25 each time keeps a call that does nothing apart from one that sets 1, and
    // from the value the previous case left.
    monitor->FuzzDegree = 0.25;
    game::fuzz_up(c.a, c.b);
    EXPECT_EQ(monitor->FuzzDegree, c.fuzz ? 1 : 0.25) << c.a << ", " << c.b;
  }
}

TEST_F(Queries, BossTimesKeepTheShortestForTheRouteAndDifficulty) {
  global::Night = game::NightValue(6);
  global::Route = game::route::kEvil;  // the salvage boss
  global::Difficulty = 2;
  // One row for each boss and one column for each difficulty. A 0 means no time yet, so it must
  // lose to any real time although lower is better.
  global::BossHiScores = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
  oCamera* c = first<oCamera>();
  // 80 replaces the empty 0, 95 is slower and leaves it, and 60 replaces it. The time just made is
  // shown in all three cases.
  for (double t : {80.0, 95.0, 60.0}) {
    c->BossTimer = t;
    game::update_boss_scores();
    EXPECT_EQ(global::ThisBossHiScore, t);
  }
  EXPECT_EQ(global::BossHiScores[0], (std::vector<double>{0, 0, 60, 0, 0}));

  global::Route = game::route::kGood;  // the platformer boss, in a rematch
  global::Night = game::NightValue::Custom();
  global::Difficulty = 4;
  c->BossTimer = 120;
  game::update_boss_scores();
  EXPECT_EQ(global::BossHiScores[1][4], 120);

  global::Route = game::route::kUltimate;  // the final boss: the time is shown but not stored
  c->BossTimer = 10;
  game::update_boss_scores();
  EXPECT_EQ(global::ThisBossHiScore, 10);
  EXPECT_EQ(global::BossHiScores[2], (std::vector<double>{0, 0, 0, 0, 0}));

  global::Route = game::route::kMoney;  // no boss on this route
  c->BossTimer = 5;
  game::update_boss_scores();
  EXPECT_EQ(global::ThisBossHiScore, 10);
}

TEST_F(Queries, TheShopkeeperGoesInTheFinalBossFights) {
  struct Case {
    int phase, mode;
    bool gone;
  } cases[] = {{5, 2, true}, {4, 2, false}, {0, 3, true}, {5, 1, false}, {5, 0, false}};
  // Mode 2 needs phase 5 as well, since phase 4 gives false, while mode 3 answers true even at
  // phase 0. Phase 5 alone is not enough in modes 0 and 1.
  for (const Case& c : cases) {
    global::BossPhase = c.phase;
    first<oCamera>()->BossMode = c.mode;
    EXPECT_EQ(game::kill_cogwell(), c.gone) << c.phase << ", " << c.mode;
  }
}

// Outside room Office none of the night's objects exist; each function answers from the globals or
// does nothing.
TEST_F(Queries, EveryQueryAnswersWithoutTheNightsObjects) {
  // Entering again boots a new harness, so the globals are set after it. They are values that
  // could give other answers if the objects were there.
  enter("TitleScreenMap");
  global::Night = game::NightValue(6);
  global::Route = game::route::kEvil;
  global::BossPhase = 5;
  global::AILevels[anim::Tobbin] = 5;
  EXPECT_FALSE(game::character_active(anim::Tobbin));
  EXPECT_FALSE(game::wearing_mask());
  EXPECT_EQ(game::get_item_amount(), 0);
  EXPECT_FALSE(game::kill_cogwell());
  double before = global::ThisBossHiScore;
  game::update_boss_scores();
  EXPECT_EQ(global::ThisBossHiScore, before);
  // These calls return nothing to compare: finishing without a monitor or controller is the check,
  // along with the Power value left at the end.
  game::fuzz_up();
  game::draw_on_cam(3, global::Cam);
  game::beartrap_notif(27);
  game::powerdown();
  EXPECT_EQ(global::Power, -999);
}

}  // namespace
}  // namespace officetest
