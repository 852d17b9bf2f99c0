// The crawlers' shared walk: two never share an office vent, the lure catches by its chance and holds,
// the heater holds and pushes back by the crawler's factor and level, the mask counts from frame 61 and
// sends the crawler away for one block's tokens, level 21 keeps it inside, the attack from the office
// vent's side leaves nothing of the crawler behind, and the eyes in the vent opening.
#include <cmath>
#include <set>

#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "roster/vents/vents_fixture.h"
#include "runtime/assets.h"
#include "runtime/world.h"

namespace venttest {
namespace {

// Identifies eye parts among all oOfficeSprite instances, so the blocked attack test can count
// them without going through a crawler's Eyes id.
const rt::SpriteRef sVentEyes{"sVentEyes"};

class Crawler : public VentNight {};

TEST_F(Crawler, TheSecondCrawlerTurnsToTheOtherOfficeVentWhileTheFirstIsInside) {
  for (int taken : {-1, 1}) {
    SCOPED_TRACE(taken);
    begin(anim::WitheredVimsy, 20);
    // Toy Zibbet, at level 0, sits in the office vent of that side and stays there.
    in_office_vent<oToyZibbet>(taken);
    // It starts in the column of the taken vent and heads for that same column, so ending on the
    // other side can only come from the turn.
    auto* vimsy = in_vents<oWitheredVimsy>(taken, 1);
    vimsy->XTarget = taken;
    // The loop has to stop as soon as the crawler leaves the vents: another force_move would put
    // 1e9 on Frame, which serves as the attack clock in the office.
    for (int moves = 0; moves < 6 && vimsy->Mode == "Vents"; ++moves) force_move(vimsy);
    EXPECT_EQ(vimsy->Mode, "Office");
    EXPECT_EQ(vimsy->FaceSide, -taken) << "in through the free office vent";
    EXPECT_EQ(first<oToyZibbet>()->FaceSide, taken);
  }
}

TEST_F(Crawler, ACrawlerNextToTheLureIsCaughtByItsChanceAndHeldThere) {
  struct Case {
    const char* name;
    int id;
    bool caught;
  };
  // JJ has the full chance of 1, BB a chance of 0. Heading for its own column, an uncaught crawler
  // moves one row nearer; a caught one jumps onto the lure beside it.
  for (const Case& c : {Case{"JJ", anim::JJ, true}, Case{"BB", anim::BB, false}}) {
    SCOPED_TRACE(c.name);
    begin(c.id, 10);
    // The cast gives both branches of the conditional a common pointer type, since oJJ* and oBB*
    // do not convert to each other.
    game::VentCrawler* crawler =
        c.id == anim::JJ ? static_cast<game::VentCrawler*>(in_vents<oJJ>(2, -1)) : in_vents<oBB>(2, -1);
    lure_at(1, -1);
    std::set<std::pair<int, int>> cells;
    for (int move = 0; move < 40; ++move) {
      // BB is put back before every move, giving 40 separate tries from (2, -1), each ending on
      // (2, 0) if uncaught. JJ is placed only once, so its other 39 moves show that the lure keeps
      // it.
      if (!c.caught || move == 0) {
        crawler->VentX = 2;
        crawler->VentY = -1;
        crawler->XTarget = 2;
      }
      force_move(crawler);
      cells.insert({crawler->VentX, crawler->VentY});
    }
    if (c.caught)
      EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{1, -1}}))
          << "caught at once, then again on every move";
    else
      EXPECT_EQ(cells, (std::set<std::pair<int, int>>{{2, 0}})) << "never caught";
  }
}

TEST_F(Crawler, TheHeaterHoldsEveryCrawlerAndPushesItBackARowAtItsRate) {
  struct Case {
    const char* name;
    int id, level;
    // Speed 1 with rate 1.5 gives 60 / 1.5 = 40 frames a row, speed 0.75 with rate 0.75 about
    // 106.7.
    double frames_per_row;  // 60 / (HeaterSpeed x rate); 0: never pushed back
  };
  const Case cases[] = {
      {"speed 1 at level 0: rate 1.5", anim::ToyZibbet, 0, 40},
      {"speed 1 at level 20: rate 0.75", anim::ToyZibbet, 20, 80},
      {"speed 0.75 at level 20", anim::WitheredVimsy, 20, 60 / (0.75 * 0.75)},
      {"speed 0: held, never pushed", anim::JJ, 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin(c.id, c.level);
    game::VentCrawler* crawler = nullptr;
    // The crawler is looked up by ID through the shared base, so one loop body serves every type
    // in the table.
    for (game::VentCrawler* v : game::vent_crawlers())
      if (v->ID == c.id) crawler = v;
    ASSERT_NE(crawler, nullptr);
    crawler->Mode = "Vents";
    crawler->VentX = 1;
    crawler->VentY = 1;
    // A wait that is neither zero nor over, so both a reset and an advance of the clock would
    // show.
    crawler->Frame = 5;
    hold_heater();
    std::vector<long> pushes;
    int row = 1;
    // 400 frames leave room for a third push in every pushed case, the slowest being due at about
    // frame 320, so a crawler going past row -1 would be noticed.
    for (int f = 1; f <= 400; ++f) {
      run(1);
      ASSERT_LE(crawler->VentY, row) << "never a row nearer under the heater";
      if (crawler->VentY < row) pushes.push_back(f);
      row = crawler->VentY;
      if (c.level > 0) {
        ASSERT_EQ(crawler->Frame, 5) << "the move clock stands still";
      }
    }
    if (c.frames_per_row == 0) {
      EXPECT_TRUE(pushes.empty());
      EXPECT_EQ(crawler->VentY, 1);
      continue;
    }
    ASSERT_EQ(pushes.size(), 2u) << "from row 1 down to row -1, and no farther";
    // Pushes fall on whole frames while the computed interval may not, hence the tolerance of one
    // frame.
    EXPECT_NEAR(pushes[0], c.frames_per_row, 1);
    EXPECT_NEAR(pushes[1] - pushes[0], c.frames_per_row, 1);
    EXPECT_EQ(crawler->VentY, -1);
  }
}

TEST_F(Crawler, TheMaskCountsFromFrame61AndSendsTheCrawlerAwayForOneBlocksTokens) {
  struct Case {
    const char* name;
    bool masked;
  };
  for (const Case& c : {Case{"masked from the first frame", true}, Case{"never masked", false}}) {
    SCOPED_TRACE(c.name);
    std::vector<rostertest::ToolStep> tools;
    if (c.masked) tools.push_back({1, kMaskSlot, rostertest::ToolStep::Tap});
    begin(anim::ToyZibbet, 1, 1, tools);
    auto* z = in_office_vent<oToyZibbet>(-1);
    const double tokens = global::Tokens;
    run(1);
    // Entry sets a debt of 100 and each unmasked frame adds 0.25 at this level. Quarters are exact
    // in a double, so plain equality works here and below.
    EXPECT_EQ(z->MaskTime, 100.25) << "owed at the entry; the first frame counts as unmasked";
    run(59);
    EXPECT_EQ(z->MaskTime, 100 + 60 * 0.25) << "no mask frame counts in the first 60";
    run(10);
    if (!c.masked) {
      EXPECT_EQ(z->MaskTime, 100 + 70 * 0.25);
      EXPECT_EQ(z->Mode, "Office");
      continue;
    }
    // After 60 unmasked frames the debt is 100 + 15 = 115, and the ten masked ones take off 1
    // each. The 105 left are paid by exactly the 105 frames run next.
    EXPECT_EQ(z->MaskTime, 115 - 10);
    // Frame started at 1 and advanced through the 60 frames before the mask began to count.
    EXPECT_EQ(z->Frame, 61) << "the attack clock stands still under the mask";
    run(105);
    EXPECT_EQ(z->Mode, "Vents") << "gone once the mask paid all it owed";
    EXPECT_EQ(z->VentY, -1);
    EXPECT_EQ(global::Tokens, tokens + 1);
    EXPECT_FALSE(died());
  }
}

TEST_F(Crawler, ASentAwayCrawlerAlwaysPaysAndRestartsOnTheFarRowInAnyColumn) {
  std::set<int> columns;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    begin(anim::ToyZibbet, 5, seed, {{1, kMaskSlot, rostertest::ToolStep::Tap}});
    auto* z = in_office_vent<oToyZibbet>(1);
    // Column 2 differs from the side it sits on, so a target reset to that side would be caught
    // below.
    z->XTarget = 2;
    const double tokens = global::Tokens;
    // These 60 frames use up the stretch in which the mask does not count, so the next frame is
    // the first that can pay.
    run(60);
    z->MaskTime = 1;  // one more masked frame pays it
    run(1);
    ASSERT_EQ(z->Mode, "Vents");
    EXPECT_EQ(z->VentY, -1);
    EXPECT_EQ(z->XTarget, 2) << "it keeps the column it headed for";
    EXPECT_EQ(global::Tokens, tokens + 1);
    columns.insert(z->VentX);
  }
  // One column is collected per seed; a fixed restart column would leave a single entry after all
  // twelve nights.
  EXPECT_GE(columns.size(), 3u) << "a random column each time";
}

TEST_F(Crawler, AtLevel21ACrawlerStaysInsideWithoutAttacking) {
  begin(anim::ToyZibbet, 21);
  // It is put back in the vents with its wait at zero, yet the first frame must already find it
  // inside: level 21 does not wait for a move.
  auto* z = in_vents<oToyZibbet>(0, -1);
  for (int f = 0; f < 900; ++f) {
    run(1);
    ASSERT_EQ(z->Mode, "InOffice");
  }
  EXPECT_TRUE(attacks().empty());
  global::AILevels[anim::ToyZibbet] = 20;
  force_move(z);
  EXPECT_EQ(z->Mode, "InOffice") << "without level 21 nothing takes it out again";
}

TEST_F(Crawler, TheAttackComesFromTheOfficeVentsSideAndLeavesNothingOfTheCrawler) {
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    begin(anim::ToyZibbet, 20);
    auto* z = in_office_vent<oToyZibbet>(side);
    // The id is saved first because the attack destroys the crawler, after which z must not be
    // read.
    const rt::InstanceId eyes = z->Eyes;
    ASSERT_TRUE(rt::instance_exists(eyes));
    // Lets the entry happen while Frame is still small; only then is the attack clock pushed past
    // its limit.
    run(1);
    z->Frame = 1e6;
    run(1);
    ASSERT_EQ(attacks().size(), 1u);
    EXPECT_EQ(attacks()[0].id, anim::ToyZibbet);
    EXPECT_EQ(attacks()[0].side, side);
    EXPECT_EQ(count<oToyZibbet>(), 0);
    EXPECT_FALSE(rt::instance_exists(eyes)) << "its eyes went with it";
    EXPECT_TRUE(died());
  }
}

TEST_F(Crawler, ABlockedAttackLeavesAFreshCrawlerInTheVentsWithOnlyItsOwnEyes) {
  begin(anim::ToyZibbet, 20);
  cheat_slot(game::Cheat::JumpscareImmunity) = true;  // blocks as a held beartrap does
  auto* z = in_office_vent<oToyZibbet>(-1);
  // Both ids are taken before the attack, which replaces the instance; comparing them later tells
  // a fresh crawler from a reset one.
  const rt::InstanceId old_id = z->id(), old_eyes = z->Eyes;
  run(30);
  z->Frame = 1e6;
  run(1);
  cheat_slot(game::Cheat::JumpscareImmunity) = false;
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(attacks()[0].blocked);
  EXPECT_FALSE(died());
  ASSERT_EQ(count<oToyZibbet>(), 1);
  auto* fresh = first<oToyZibbet>();
  EXPECT_NE(fresh->id(), old_id);
  EXPECT_EQ(fresh->Mode, "Vents");
  EXPECT_LE(fresh->VentY, 0);
  EXPECT_EQ(fresh->EyeDegree, 0);
  EXPECT_FALSE(rt::instance_exists(old_eyes));
  int eye_parts = 0;
  for (game::oOfficeSprite* part : rt::instances_of<game::oOfficeSprite>())
    eye_parts += part->sprite_index == sVentEyes;
  // Six crawlers with one part each, the part drawing the whole pair. Eyes left behind by the
  // destroyed crawler would make seven.
  EXPECT_EQ(eye_parts, 6) << "one pair of eyes a crawler";
  run(1);
  EXPECT_EQ(fresh->Frame, 1) << "the fresh one ticks from the next frame on";
}

TEST_F(Crawler, ItsEyesShowInTheOfficeVentOfItsSideAndFadeInTheVents) {
  begin(anim::WitheredVimsy, 1);
  auto* v = in_office_vent<oWitheredVimsy>(1);
  // Gives alpha and position time to settle, which is why they are compared with a tolerance while
  // frame and scale are exact.
  run(300);
  auto* eyes = dynamic_cast<game::oOfficeSprite*>(rt::World::get().find_by_id(v->Eyes));
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(eyes->image_index, 1) << "the second frame of the eye sheet";
  EXPECT_NEAR(eyes->image_alpha, 1, 0.01);
  EXPECT_EQ(eyes->image_xscale, 1);
  EXPECT_NEAR(eyes->x, 1344 + 324, 0.2);
  EXPECT_NEAR(eyes->y, 512, 0.05);
  // Setting the mode by hand keeps the crawler alive, so the eyes pointer fetched above stays
  // usable for the fade.
  v->Mode = "Vents";
  v->VentY = -1;
  run(120);
  EXPECT_LT(eyes->image_alpha, 0.01);
}

}  // namespace
}  // namespace venttest
