// The office runner: its creation and countdown, the jump only on the ground, the blocked run, lost
// lives that rebuild the screen, screen exits and the wrap of the queue, the trophy, the two queues, and
// the challenge level's single life, speed-up and clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "foundation/animatronic_ids.h"
#include "minigames/runner/pixbrat_levels.h"
#include "office/night/night_state.h"
#include "roster/animatronic_table.h"
#include "runner_rig.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace runnertest {
namespace {

using game::oPixbrat_Player;

const rt::SoundRef kMusic{"mus_Pixbrat"};

int music_starts() {
  int n = 0;
  for (const auto& r : rt::audio::trace()) n += r.start && r.name == "mus_Pixbrat";
  return n;
}

TEST_F(RunnerTest, ItOpensWithItsDefaultsOnAFiveScreenQueueAtTheFloor) {
  auto* r = rt::instance_create_depth<oPixbrat_Player>(0, 0, 0);
  EXPECT_EQ(r->Speed, 2);
  EXPECT_EQ(r->Lives, 50);
  EXPECT_EQ(r->StartupFrames, 180);
  EXPECT_EQ(r->WindowSize, 0);
  EXPECT_EQ(r->x, 0);
  EXPECT_EQ(r->y, 96);
  EXPECT_EQ(r->LevelQueue.size(), 5u);
  EXPECT_TRUE(r->on_ground()) << "standing on the floor row's top";
  EXPECT_EQ(starts("sfxBitBoost"), 1);
  EXPECT_TRUE(rt::font_exists(r->CountdownFont));
  EXPECT_EQ(tile_states().size(), [&] {
    size_t n = 0;
    for (const auto& row : r->LevelQueue[0])
      for (const auto& c : row) n += c.type != nullptr;
    return n;
  }());
}

TEST_F(RunnerTest, TheCountdownDoesNothingElseAndPressesInItDoNothing) {
  oPixbrat_Player* r = open<oPixbrat_Player>({flat_screen()}, 2, true);
  for (int f = 1; f <= 180; ++f) {
    // A press in each of the 180 frames; if one were kept for later, the jump sound checked at the
    // end would show it.
    h->tap(confirm_key());
    h->run(1);
    ASSERT_EQ(r->x, 0) << "frame " << f;
    ASSERT_EQ(r->y, 96) << "frame " << f;
    ASSERT_EQ(r->YVelocity, 0) << "frame " << f;
  }
  EXPECT_EQ(r->StartupFrames, 0);
  EXPECT_EQ(starts("sfxBitCountdown"), 3);
  EXPECT_EQ(starts("sfxBitDash"), 1);
  EXPECT_EQ(music_starts(), 1);
  // The countdown's last frame only brings it to zero, so the first move, 2 pixels at speed 2,
  // comes one step later.
  h->run(1);
  EXPECT_EQ(r->x, 2) << "it moves in its 181st step";
  EXPECT_EQ(starts("sfxBitJump"), 0);
}

TEST_F(RunnerTest, APressJumpsFromTheGroundAndDoesNothingInTheAir) {
  oPixbrat_Player* r = open<oPixbrat_Player>({flat_screen()}, 2);
  h->run(2);
  h->tap(confirm_key());
  h->run(1);
  EXPECT_LT(r->y, 96);
  EXPECT_EQ(starts("sfxBitJump"), 1);
  h->run(5);
  const double before = r->YVelocity;
  h->tap(confirm_key());
  h->run(1);
  // Gravity adds 0.1 times the speed squared per step, 0.4 at speed 2; a second jump would have
  // thrown the runner upward instead.
  EXPECT_NEAR(r->YVelocity, before + 0.1 * 2 * 2, 1e-9) << "gravity only";
  EXPECT_EQ(starts("sfxBitJump"), 1);
}

TEST_F(RunnerTest, ABlockedRunLosesALifeAfter181FramesAndAFreeFrameStartsTheCountAgain) {
  // A wall at floor height in column 3; the runner walks into it and stays there.
  oTestRunner* r = open({flat_screen({{'I', 3, 3}})}, 2);
  h->run_until([&] { return r->StuckOnWallCounter == 1; }, 200);
  ASSERT_EQ(r->StuckOnWallCounter, 1);
  // The wall in column 3 starts at 3 * 32 = 96 and the runner's right edge is x + 24, so it comes
  // to rest at x 72.
  EXPECT_EQ(r->x + 24, 96) << "closed in on the wall pixel by pixel";
  h->run(100);
  EXPECT_EQ(r->StuckOnWallCounter, 101);
  // A free frame: the wall taken away for one step.
  r->y = 40;
  r->YVelocity = 0;
  // The wall itself stays in place: at y 40 the runner passes over its top at 96, and that one
  // unblocked step clears the count.
  h->run(1);
  EXPECT_EQ(r->StuckOnWallCounter, 0);
  r->y = 96;
  r->x = 70;
  h->run_until([&] { return r->StuckOnWallCounter == 180; }, 300);
  ASSERT_EQ(r->StuckOnWallCounter, 180);
  EXPECT_EQ(r->Lives, 50);
  h->run(1);
  EXPECT_EQ(r->Lives, 49) << "the 181st blocked frame";
  EXPECT_EQ(r->StuckOnWallCounter, 0);
  EXPECT_EQ(r->x, -96);
  EXPECT_EQ(starts("sfxBitPunish"), 1);
}

// The samples fit a change each 6 frames at first (hidden at 66 and 71, shown at 72) and each 3
// from 120 on (hidden at 123, shown at 126, hidden at 129). The counter is set by hand and no step
// runs between cases.
TEST_F(RunnerTest, TheStuckRunnerBlinksFromThe61stFrameFasterAndFaster) {
  struct Case {
    int counter;
    bool hidden;
  } cases[] = {{0, false},   {60, false}, {61, false},  {66, true},  {71, true},   {72, false},
               {120, false}, {123, true}, {126, false}, {129, true}, {180, false}, {182, true}};
  oPixbrat_Player* r = open<oPixbrat_Player>({flat_screen()}, 2);
  for (const Case& k : cases) {
    r->StuckOnWallCounter = k.counter;
    EXPECT_EQ(r->blinked_out(), k.hidden) << k.counter;
  }
}

TEST_F(RunnerTest, ALostLifeRestoresEveryTileOfTheScreen) {
  // A spike, a switch, a dragon, a fireball and a fake floor, all set off before the fall.
  oTestRunner* r = open({flat_screen({{'W', 2, 2}, {'S', 5, 2}, {'X', 7, 3}, {'Q', 8, 0}, {'T', 1, 3}})}, 2);
  // Read before a step runs, so these are the tiles as generate_level makes them, with nothing
  // triggered.
  const std::vector<TileState> fresh = tile_states();
  r->x = 120;
  h->run(30);
  auto* sw = rt::instance_first<game::oPixbrat_Switch>();
  ASSERT_NE(sw, nullptr);
  r->x = sw->x;
  r->y = sw->y;
  h->run(2);
  ASSERT_TRUE(sw->Pressed);
  EXPECT_GT(rt::instance_first<game::oPixbrat_Dragon>()->FallSpeed, 0);
  EXPECT_TRUE(rt::instance_first<game::oPixbrat_SpikeTrap>()->Triggered);
  EXPECT_TRUE(rt::instance_first<game::oPixbrat_FakeFloor>()->Triggered);
  r->y = 170;  // fallen out of the window
  h->run(1);
  EXPECT_EQ(r->Lives, 49);
  // The tiles stepped once since the rebuild; compare them as made.
  rt::instance_destroy(game::oPixbrat_Object::static_type());
  r->generate_level(r->screen_index());
  const std::vector<TileState> rebuilt = tile_states();
  ASSERT_EQ(rebuilt.size(), fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(rebuilt[i].type, fresh[i].type);
    EXPECT_EQ(rebuilt[i].y, fresh[i].y) << rebuilt[i].type->name;
    EXPECT_EQ(rebuilt[i].fields, fresh[i].fields) << rebuilt[i].type->name;
  }
}

TEST_F(RunnerTest, ALostLifeRebuildsTheScreenAsTheStepSeesIt) {
  oTestRunner* r = open({flat_screen({{'W', 2, 2}})}, 2);
  r->x = 120;
  h->run(10);
  auto* spike = rt::instance_first<game::oPixbrat_SpikeTrap>();
  ASSERT_TRUE(spike->Triggered);
  // Row 2 puts the trap at 2 * 32 = 64, so a larger y means that it has left its place.
  ASSERT_GT(spike->y, 64);
  r->y = 170;
  h->run(1);
  // Looked up again because the rebuild replaced the tiles, and the old pointer must not be read
  // any more.
  spike = rt::instance_first<game::oPixbrat_SpikeTrap>();
  ASSERT_NE(spike, nullptr);
  EXPECT_FALSE(spike->Triggered) << "the runner is back at -96, far behind it";
  EXPECT_EQ(spike->y, 64);
  EXPECT_EQ(r->x, -96);
  EXPECT_EQ(r->y, 96);
  EXPECT_EQ(r->YVelocity, 0);
}

TEST_F(RunnerTest, AScreenExitInMidJumpKeepsTheVerticalSpeedAndPaysAToken) {
  oTestRunner* r = open({flat_screen(), flat_screen({{'I', 5, 0}})}, 2);
  r->x = 303.5;
  r->y = 40;
  r->YVelocity = -3;
  // One step of 2 from 303.5 takes the runner past the right edge. Its position is reset to the
  // entrance, but the vertical speed is carried over with one step of gravity, -3 + 0.4 = -2.6.
  h->run(1);
  EXPECT_EQ(r->Level, 1);
  EXPECT_EQ(r->x, -16);
  EXPECT_EQ(r->y, 96);
  EXPECT_NEAR(r->YVelocity, -3 + 0.4, 1e-9);
  EXPECT_EQ(starts("sfxBitCollect"), 1) << "add_tokens(1): outside the office only its sound";
  EXPECT_NE(rt::instance_first<game::oPixbrat_Wall>(), nullptr);
  bool wall_at_5_0 = false;
  // Floor blocks count as walls too, so they are filtered out; column 5 is 5 * 32 = 160.
  for (game::oPixbrat_Wall* w : rt::instances_of<game::oPixbrat_Wall>())
    wall_at_5_0 |= !w->is<game::oPixbrat_Floor>() && w->x == 160 && w->y == 0;
  EXPECT_TRUE(wall_at_5_0) << "the second screen is on show";
}

TEST_F(RunnerTest, LeavingTheLastScreenWithoutTheTrophyWrapsAndALossThereRebuildsTheFirst) {
  std::vector<PixbratLevel> q;
  // Screen i has its wall in column i + 1 of the top row, out of the runner's way, so the column
  // tells which screen is up.
  for (int i = 0; i < 5; ++i) q.push_back(flat_screen({{'I', i + 1, 0}}));
  oTestRunner* r = open(q, 2);
  r->Level = 4;
  r->generate_level(4);
  auto wall_column = [] {
    for (game::oPixbrat_Wall* w : rt::instances_of<game::oPixbrat_Wall>())
      if (!w->is<game::oPixbrat_Floor>()) return static_cast<int>(w->x / 32);
    return -1;
  };
  EXPECT_EQ(wall_column(), 5);
  r->x = 304.5;
  h->run(1);
  // Level keeps counting past the end, and screen_index wraps it: 5 over a queue of 5 gives 0. The
  // fall below rebuilds the first screen and leaves Level at 5.
  EXPECT_EQ(r->Level, 5);
  EXPECT_EQ(r->screen_index(), 0);
  EXPECT_EQ(wall_column(), 1);
  r->y = 170;
  h->run(1);
  EXPECT_EQ(r->Level, 5);
  EXPECT_EQ(wall_column(), 1);
}

TEST_F(RunnerTest, AHazardAndTheTrophyInOneStepCostALifeAndTheTrophyDoesNotCount) {
  oTestRunner* r = open({flat_screen({{'G', 4, 3}})}, 2);
  rt::instance_create_depth<game::oPixbrat_SpikeTrap3>(4 * 32, 3 * 32, 0);
  // At x 116 the right edge is at 140, inside the cell that starts at 128, so trophy and spike are
  // touched in the same step.
  r->x = 4 * 32 - 12;
  h->run(1);
  EXPECT_EQ(r->Lives, 49);
  EXPECT_FALSE(r->Completed);
  EXPECT_NE(rt::instance_first<game::oPixbrat_Trophy>(), nullptr);
}

TEST_F(RunnerTest, TheTrophyClosesTheWindowAndPaysTheRepellingReward) {
  oTestRunner* r = open({flat_screen({{'G', 4, 3}})}, 2);
  h->run(1);
  const int tokens_sound = starts("sfxBitCollect");
  r->x = 4 * 32 - 12;
  h->run(1);
  EXPECT_TRUE(r->Completed);
  EXPECT_EQ(tile_states().size(), 0u);
  EXPECT_EQ(starts("sfxBitBoost"), 2) << "at creation and at the trophy";
  EXPECT_EQ(starts("sfxBitCollect"), tokens_sound) << "the reward is block_tokens, silent";
  // The window shrinks into its middle and the runner goes.
  const double size = r->WindowSize;
  h->run(1);
  EXPECT_LT(r->WindowSize, size);
  // The id is kept because the pointer is of no use once the runner is gone; the lookup by id then
  // gives null.
  const rt::InstanceId id = r->id();
  h->run(60);
  EXPECT_EQ(rt::World::get().find_by_id(id), nullptr);
}

TEST_F(RunnerTest, TheWindowGrowsTowardFullSize) {
  oPixbrat_Player* r = open<oPixbrat_Player>({flat_screen()}, 2, true);
  h->run(1);
  // Each step closes a tenth of what is left: 0.1, then 0.1 + 0.09 = 0.19, and after 102 steps
  // less than 0.0001 is missing.
  EXPECT_NEAR(r->WindowSize, 0.1, 1e-9);
  h->run(1);
  EXPECT_NEAR(r->WindowSize, 0.19, 1e-9);
  h->run(100);
  EXPECT_NEAR(r->WindowSize, 1, 1e-3);
}

TEST_F(RunnerTest, TheQueuesHaveTheirShapes) {
  std::map<std::string, std::string> group;
  for (const game::PixbratScreen& s : game::pixbrat_screens()) group[s.key] = s.group;
  // Finds a screen's key by comparing cells. Groups that begin with P are passed over, and a level
  // matching nothing gives "?", which has no group.
  auto key_of = [&](const PixbratLevel& l) {
    for (const game::PixbratScreen& s : game::pixbrat_screens())
      if (s.cells == l && s.group[0] != 'P') return s.key;
    return std::string("?");
  };
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    rt::rng::seed(seed);
    std::vector<PixbratLevel> normal = game::get_pixbrat_levels(false);
    ASSERT_EQ(normal.size(), 5u);
    const char* groups[] = {"1", "2", "3", "4", "5"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(group[key_of(normal[i])], groups[i]);
    // One screen of group 1, fourteen from the middle and one of group 5; fourteen different keys
    // in the set mean no middle screen came twice.
    std::vector<PixbratLevel> long_queue = game::get_pixbrat_levels(true);
    ASSERT_EQ(long_queue.size(), 16u);
    EXPECT_EQ(group[key_of(long_queue.front())], "1");
    EXPECT_EQ(group[key_of(long_queue.back())], "5");
    std::set<std::string> middle;
    for (size_t i = 1; i < 15; ++i) {
      const std::string k = key_of(long_queue[i]);
      EXPECT_NE(group[k], "1");
      EXPECT_NE(group[k], "5");
      middle.insert(k);
    }
    EXPECT_EQ(middle.size(), 14u) << "every middle screen exactly once";
  }
}

TEST_F(RunnerTest, TheQueueCrossesTheRegistryAsTileNamesWithNullForEmptyCells) {
  oPixbrat_Player* r = open<oPixbrat_Player>({screen("1-1")}, 2);
  auto v = r->get_field("LevelQueue");
  ASSERT_TRUE(v && v->is_array());
  // The value is nested as screens, rows, cells, so index 0 picks the first screen and row 4 is
  // the floor.
  const rt::Value& rows = v->array()[0];
  ASSERT_EQ(rows.array().size(), 5u);
  EXPECT_EQ(rows.array()[0].array()[9].str(), "oPixbrat_Wall");
  EXPECT_EQ(rows.array()[2].array()[5].str(), "oPixbrat_SpikeTrap");
  EXPECT_TRUE(rows.array()[0].array()[0].is_undefined());
  EXPECT_EQ(rows.array()[4].array()[3].str(), "oPixbrat_Floor");
  // A name that is no tile is refused and the queue stays.
  rt::ValueArray bad = v->array();
  // The bad name goes into one cell and each layer is put back into the one around it, so the rest
  // of the queue stays valid and the refusal can come from that cell alone.
  rt::ValueArray bad_rows = bad[0].array();
  rt::ValueArray bad_row = bad_rows[0].array();
  bad_row[0] = rt::Value(std::string("oCamera"));
  bad_rows[0] = rt::Value(bad_row);
  bad[0] = rt::Value(bad_rows);
  std::string err;
  EXPECT_FALSE(r->set_field("LevelQueue", rt::Value(bad), &err));
  EXPECT_NE(err.find("oCamera"), std::string::npos) << err;
  EXPECT_EQ(r->LevelQueue[0], screen("1-1"));
}

TEST_F(RunnerTest, AtTheChallengeLevelTheFirstLossIsTheAttack) {
  global::AILevels[game::anim::Pixbrat] = 21;
  oTestRunner* r = open({flat_screen()}, 2.5);
  r->Lives = 1;
  // Set to -1 first, so the id checked below must come from this step.
  global::Jumpscare = -1;
  r->y = 170;
  h->run(1);
  EXPECT_EQ(global::Jumpscare, game::anim::Pixbrat);
}

TEST_F(RunnerTest, AtTheChallengeLevelEachExitSpeedsUpAndTheTrophyMovesTheClockTo558) {
  global::AILevels[game::anim::Pixbrat] = 21;
  oTestRunner* r = open({flat_screen(), flat_screen({{'G', 4, 3}})}, 2.5);
  r->x = 304.5;
  h->run(1);
  EXPECT_NEAR(r->Speed, 2.5 + 1.0 / 30, 1e-12);
  struct Case {
    double before, after;
  } cases[] = {{100, 358}, {359, 359}};
  // The trophy moves the clock forward only: 100 becomes 358, while 359 is already later and
  // stays.
  for (const Case& k : cases) {
    // Reaching the trophy clears the tiles and sets Completed, so both are put back for the next
    // case.
    r->Completed = false;
    r->Level = 1;
    r->generate_level(1);
    global::Timer = k.before;
    r->x = 4 * 32 - 12;
    r->y = 96;
    h->run(1);
    ASSERT_TRUE(r->Completed);
    EXPECT_EQ(global::Timer, k.after);
  }
}

TEST_F(RunnerTest, BelowTheChallengeLevelExitsKeepTheSpeedAndTheTrophyLeavesTheClock) {
  global::AILevels[game::anim::Pixbrat] = 20;
  oTestRunner* r = open({flat_screen({{'G', 4, 3}})}, 3);
  r->x = 304.5;
  // With a queue of one screen the exit wraps to the same screen, so the trophy is there again.
  h->run(1);
  EXPECT_EQ(r->Speed, 3);
  global::Timer = 100;
  r->x = 4 * 32 - 12;
  h->run(1);
  ASSERT_TRUE(r->Completed);
  EXPECT_NEAR(global::Timer, 100, 0.1);
}

TEST_F(RunnerTest, ItsCleanUpFreesThePictureAndStopsTheMusic) {
  oPixbrat_Player* r = open<oPixbrat_Player>({flat_screen()}, 2, true);
  h->run(181);
  ASSERT_TRUE(rt::surface_exists(r->PixbratSurf));
  ASSERT_TRUE(rt::audio_is_playing(kMusic));
  // Copied out first, as the runner must not be read after it is destroyed.
  const int surf = r->PixbratSurf;
  rt::instance_destroy(r);
  h->run(1);
  EXPECT_FALSE(rt::surface_exists(surf));
  EXPECT_FALSE(rt::audio_is_playing(kMusic));
  EXPECT_EQ(tile_states().size(), 0u);
}

}  // namespace
}  // namespace runnertest
