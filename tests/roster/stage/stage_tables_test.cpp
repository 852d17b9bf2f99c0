// The stage family's tables as the game reads them: every sound they name is in a manifest, Coilwick's
// route runs from the parts room to the left door, and every walker's stage on a camera has its picture.
#include <gtest/gtest.h>

#include "rooms/game_boot.h"
#include "roster/stage/stage_data.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"

namespace {

TEST(StageTables, EverySoundTheTablesNameIsInAManifest) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  ASSERT_EQ(game::coilwick_route().size(), 5u);
  for (const game::RouteStop& s : game::coilwick_route())
    EXPECT_GE(rt::audio_get_index(s.sound), 0) << s.sound;
  ASSERT_EQ(game::skarvo_blocked_lines().size(), 3u);
  for (const game::WeightedLine& l : game::skarvo_blocked_lines())
    EXPECT_GE(rt::audio_get_index(l.sound), 0) << l.sound;
}

TEST(StageTables, CoilwicksRouteRunsFromThePartsRoomDownTheLeftHall) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  std::vector<int> cams;
  for (const game::RouteStop& s : game::coilwick_route()) cams.push_back(s.camera);
  EXPECT_EQ(cams, (std::vector<int>{8, 1, 2, 4, 4}));
  // Closer stops are drawn over farther ones on the shared hall camera.
  EXPECT_LT(game::coilwick_route()[4].depth, game::coilwick_route()[3].depth);
}

TEST(StageTables, EachWalkerShowsOnTheCameraOfEveryStageItCanBeSeenIn) {
  rt::Harness h(game::boot());
  ASSERT_TRUE(h.boot()) << h.error();
  struct Case {
    int id;
    const char* stage;
    int side, camera;
  } cases[] = {{0, "ShowStage", -1, 1}, {0, "DiningArea", 1, 2}, {0, "Hallway", -1, 4},
               {0, "Blocked", 1, 5},    {1, "ShowStage", -1, 1}, {1, "DiningArea", -1, 2},
               {1, "Hallway", -1, 4},   {2, "ShowStage", 1, 1},  {2, "DiningArea", 1, 2},
               {2, "Hallway", 1, 5}};
  for (const Case& c : cases) {
    const game::WalkerArt* art = game::walker_art(c.id, c.stage, c.side);
    ASSERT_NE(art, nullptr) << c.id << " " << c.stage;
    EXPECT_EQ(art->camera, c.camera) << c.id << " " << c.stage;
  }
  // Out of sight between rooms and in the doorway for the two with eyes.
  for (const char* stage : {"TransitionA", "TransitionB", "TransitionC", "Doorway", "Kill"})
    EXPECT_EQ(game::walker_art(1, stage, -1), nullptr) << stage;
  EXPECT_EQ(game::walker_art(0, "Kill", -1), nullptr);
}

}  // namespace
